#pragma once

// Helpers for the workbook and document tests: writing zip packages by hand
// (as other writers make them) and looking into saved ones.
#include "platform/spreadsheet/XlsxReader.h"
#include "platform/spreadsheet/ZipArchive.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace PackageTest {

using Entries = std::vector<std::pair<std::string, std::string>>;

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Writes a zip archive with the entries (deflated, or stored when asked).
inline bool WriteZip(const std::string& path, const Entries& entries, bool store = false)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& [name, data] : entries) {
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
        if (index < 0)
            return false;
        if (store)
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    return zip_close(archive) == 0;
}

// One entry of a saved package, or the empty text.
inline std::string Entry(const std::string& path, const std::string& name)
{
    Spreadsheet::ZipReader zip;
    std::string error;
    std::string data;
    if (!zip.open(ReadBytes(path), error) || !zip.read(name, data, error))
        return {};
    return data;
}

inline const char* ContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"></Types>";

inline const char* PackageRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";

// A one-sheet workbook whose sheet XML is given.
inline Entries OneSheetWorkbook(const std::string& sheetXml, const std::string& sharedStrings = {})
{
    Entries e = {
        {"[Content_Types].xml", ContentTypes},
        {"_rels/.rels", PackageRels},
        {"xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
         "<sheet name=\"Survey\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + sheetXml +
             "</sheetData></worksheet>"},
    };
    if (!sharedStrings.empty())
        e.push_back({"xl/sharedStrings.xml",
                     "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + sharedStrings +
                         "</sst>"});
    return e;
}

// Every truncation and many byte flips of a good workbook (from byte `from`
// on) end in a result or a clear error, never in a crash or a hang, read by
// `reader` (the workbook reader unless told).
inline void ExpectDamagedCopiesEndCleanly(
    const std::string& good, std::size_t from = 0,
    const std::function<Spreadsheet::ReadResult(const std::string&)>& reader = [](const std::string& bytes) {
        return Spreadsheet::ReadWorkbookBytes(bytes);
    })
{
    auto check = [&reader](const std::string& bytes, const std::string& what) {
        const Spreadsheet::ReadResult read = reader(bytes);
        if (!read.ok()) {
            EXPECT_FALSE(read.message.empty()) << what;
            EXPECT_TRUE(read.sheets.empty()) << what;
        }
    };
    for (std::size_t length = from; length < good.size(); length += 1 + length / 16)
        check(good.substr(0, length), "truncated at " + std::to_string(length));
    for (std::size_t at = from; at < good.size(); at += 37) {
        std::string flipped = good;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x5A);
        check(flipped, "flipped at " + std::to_string(at));
    }
}

}  // namespace PackageTest
