// Fuzzing target of the workbook reader and the survey import's use of it:
// any bytes end in a clean result or a clear error, never in a crash, a
// hang or exhausted memory.
//
// An input whose first byte is 'P' (a zip) or 0xD0 (an old binary
// workbook) is taken whole as a file. Any other
// input is the parts of a workbook: the sheet's XML, then, after a line
// "--sharedStrings--", the shared strings' XML; they are packed into a
// workbook here, so that changes to them reach the XML reading instead of
// ending at the archive's checksums.
#include "ImportSheet.h"
#include "platform/spreadsheet/XlsxReader.h"

#include <zip.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view Separator = "\n--sharedStrings--\n";

const char* const PackageRels =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";
const char* const WorkbookXml =
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"Survey\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const char* const WorkbookRels =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
    "Target=\"sharedStrings.xml\"/></Relationships>";

// The entries packed, stored without compression, as the bytes of a zip.
std::string Packed(const std::vector<std::pair<const char*, std::string_view>>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    std::string bytes;
    if (!buffer)
        return bytes;
    zip_source_keep(buffer);
    if (zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error)) {
        for (const auto& [name, data] : entries) {
            zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
            const zip_int64_t index = source ? zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) : -1;
            if (index >= 0)
                zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
            else if (source)
                zip_source_free(source);
        }
        if (zip_close(archive) != 0)
            zip_discard(archive);
    }
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            bytes.resize(static_cast<std::size_t>(std::max<zip_int64_t>(0, zip_source_read(buffer, bytes.data(), size))));
        }
        zip_source_close(buffer);
    }
    zip_error_fini(&error);
    zip_source_free(buffer);
    return bytes;
}

std::string Workbook(std::string_view input)
{
    if (!input.empty() && (input.front() == 'P' || input.front() == '\xD0'))
        return std::string(input);
    const std::size_t split = input.find(Separator);
    const std::string_view sheet = input.substr(0, split);
    const std::string_view strings = split == std::string_view::npos ? std::string_view() : input.substr(split + Separator.size());
    return Packed({{"_rels/.rels", PackageRels},
                   {"xl/workbook.xml", WorkbookXml},
                   {"xl/_rels/workbook.xml.rels", WorkbookRels},
                   {"xl/worksheets/sheet1.xml", sheet},
                   {"xl/sharedStrings.xml", strings}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ImportFirstSheet(
        Spreadsheet::ReadWorkbookBytes(Workbook(std::string_view(reinterpret_cast<const char*>(data), size))));
    return 0;
}
