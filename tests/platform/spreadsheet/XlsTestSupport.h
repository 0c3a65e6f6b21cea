#pragma once

// Old binary workbooks (.xls) written record by record for the tests, as
// other writers may write them, and put in a compound file by libgsf, a
// writer independent of the program's own reader.
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace XlsTest {

// The records' fields in little-endian order.
inline std::string U16(unsigned value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

inline std::string U32(std::uint32_t value)
{
    return U16(value & 0xFFFF) + U16(value >> 16);
}

inline std::string F64(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return U32(static_cast<std::uint32_t>(bits)) + U32(static_cast<std::uint32_t>(bits >> 32));
}

inline std::string Rec(unsigned type, const std::string& data)
{
    return U16(type) + U16(static_cast<unsigned>(data.size())) + data;
}

inline const std::string Eof = Rec(0x000A, "");

inline std::string Bof(unsigned kind, unsigned version = 0x0600)
{
    return Rec(0x0809, U16(version) + U16(kind) + std::string(version == 0x0600 ? 12 : 4, '\0'));
}

// A cell's row and column (from 1) and its format.
inline std::string At(int row, int column)
{
    return U16(static_cast<unsigned>(row - 1)) + U16(static_cast<unsigned>(column - 1)) + U16(15);
}

// A text of one-byte characters, its count in two bytes (or one).
inline std::string Narrow(const std::string& latin1, bool shortCount = false)
{
    const unsigned n = static_cast<unsigned>(latin1.size());
    return (shortCount ? std::string(1, static_cast<char>(n)) : U16(n)) + '\0' + latin1;
}

// A text of two-byte characters.
inline std::string Wide(const std::u16string& text, bool shortCount = false)
{
    const unsigned n = static_cast<unsigned>(text.size());
    std::string out = (shortCount ? std::string(1, static_cast<char>(n)) : U16(n)) + '\1';
    for (const char16_t c : text)
        out += U16(c);
    return out;
}

inline std::string Label(int row, int column, const std::string& text)
{
    return Rec(0x0204, At(row, column) + Narrow(text));
}

inline std::string LabelSst(int row, int column, std::uint32_t index)
{
    return Rec(0x00FD, At(row, column) + U32(index));
}

inline std::string Number(int row, int column, double value)
{
    return Rec(0x0203, At(row, column) + F64(value));
}

inline std::string Rk(int row, int column, std::uint32_t rk)
{
    return Rec(0x027E, At(row, column) + U32(rk));
}

inline std::string BoolErr(int row, int column, unsigned value, bool error)
{
    return Rec(0x0205, At(row, column) + static_cast<char>(value) + static_cast<char>(error));
}

// A formula cell with the result as the file stores it; the formula itself
// (=1, in tokens) is never read.
inline std::string Formula(int row, int column, const std::string& result)
{
    return Rec(0x0006, At(row, column) + result + U16(0) + U32(0) + U16(3) + "\x1E\x01" + std::string(1, '\0'));
}

inline std::string Special(unsigned type, unsigned value = 0)
{
    return std::string(1, static_cast<char>(type)) + '\0' + static_cast<char>(value) + std::string(3, '\0') +
           "\xFF\xFF";
}

inline std::string SharedTexts(const std::vector<std::string>& texts, std::uint32_t unique)
{
    std::string data = U32(unique) + U32(unique);
    for (const std::string& text : texts)
        data += text;
    return Rec(0x00FC, data);
}

struct Sheet {
    std::string name;  // as written, count and flags included
    std::string records;
    unsigned kind = 0;  // 0 worksheet, 2 chart, 6 module of macros
};

// The workbook stream: the globals (BOF, `globals`, one BOUNDSHEET a sheet,
// EOF), then each sheet between its BOF and EOF.
inline std::string Stream(const std::string& globals, const std::vector<Sheet>& sheets, unsigned version = 0x0600)
{
    std::size_t boundSheets = 0;
    for (const Sheet& sheet : sheets)
        boundSheets += 4 + 6 + sheet.name.size();
    const std::string head = Bof(5, version) + globals;
    std::string bound, tail;
    for (const Sheet& sheet : sheets) {
        const std::size_t position = head.size() + boundSheets + Eof.size() + tail.size();
        bound += Rec(0x0085, U32(static_cast<std::uint32_t>(position)) + '\0' + static_cast<char>(sheet.kind) + sheet.name);
        tail += Bof(sheet.kind == 2 ? 0x20 : 0x10, version) + sheet.records + Eof;
    }
    return head + bound + Eof + tail;
}

inline std::string OneSheet(const std::string& records, const std::string& globals = {})
{
    return Stream(globals, {{Narrow("S", true), records}});
}

// The stream in a compound file, as the file's bytes.
inline std::string CompoundFile(const std::string& stream, const char* name = "Workbook")
{
    GsfOutput* sink = gsf_output_memory_new();
    GsfOutfile* ole = gsf_outfile_msole_new(sink);
    GsfOutput* child = gsf_outfile_new_child(ole, name, FALSE);
    gsf_output_write(child, stream.size(), reinterpret_cast<const guint8*>(stream.data()));
    gsf_output_close(child);
    g_object_unref(child);
    gsf_output_close(GSF_OUTPUT(ole));
    g_object_unref(ole);
    const std::string bytes(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink))),
                            static_cast<std::size_t>(gsf_output_size(sink)));
    g_object_unref(sink);
    return bytes;
}

// `rows` rows of `columns` cells from A1 on, every one naming the shared
// text `text`: a sheet whose cells are many and whose text is small.
inline std::string ManyCellsNamingOneText(int rows, int columns, const std::string& text)
{
    std::string records;
    records.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns) * 14);
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
            records += LabelSst(row, column, 0);
    return CompoundFile(OneSheet(records, SharedTexts({Narrow(text)}, 1)));
}

}  // namespace XlsTest
