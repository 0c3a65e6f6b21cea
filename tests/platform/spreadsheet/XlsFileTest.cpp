/*
 * These tests assemble workbook record streams byte by byte, wrap them in a compound file in
 * memory, hand them to the reader and compare the cells, sheet names or error that come back. Row
 * and column arguments of the record builders count from 1, while records spelled out with Rec
 * hold the file's own numbers, which count from 0. Successful reads are checked cell by cell,
 * refused ones by error code, full message and the absence of sheets. The container tests
 * overwrite single fields of a good file, and the last two tests work on a saved survey from the
 * fixtures folder.
 */
#include "platform/spreadsheet/XlsFile.h"

#include "PackageTestSupport.h"
#include "XlsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Spreadsheet;
using testing::HasSubstr;
using Kind = ReadCell::Kind;
using namespace XlsTest;

// Takes a bare workbook stream and puts it in a container under the default stream name. Tests
// that need another stream name or damaged container bytes call ReadXlsBytes themselves.
ReadResult Read(const std::string& stream, bool firstSheetOnly = false)
{
    return ReadXlsBytes(CompoundFile(stream), firstSheetOnly);
}

// The source folder is compiled in, so the fixtures are found whatever directory the tests are
// started from.
std::string Fixture(const std::string& name)
{
    return std::string(HRP_SOURCE_DIR) + "/tests/exchange/fixtures/" + name;
}

// One cell as the reader must return it. The fields that do not belong to the kind are compared
// too, so a number cell needs an empty text and a text cell needs the number 0; a value left in
// the wrong field fails.
struct Expected {
    int row, column;
    Kind kind;
    const char* text;
    double number;
    bool boolean;
    bool formula;
};

// Looks up each listed cell and compares all its fields, numbers exactly and without a tolerance.
// A missing cell ends this helper but not the calling test. Cells outside the list go unnoticed
// here, which is why callers that must rule them out also check the size of the cell list.
void ExpectCells(const ReadSheet& sheet, const std::vector<Expected>& cells)
{
    for (const Expected& e : cells) {
        SCOPED_TRACE(std::to_string(e.row) + "," + std::to_string(e.column));
        const ReadCell* cell = sheet.at(e.row, e.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->kind, e.kind);
        EXPECT_EQ(cell->text, e.text);
        EXPECT_EQ(cell->number, e.number);
        EXPECT_EQ(cell->boolean, e.boolean);
        EXPECT_EQ(cell->hasFormula(), e.formula);
    }
}

// Every kind of cell record, the shared texts (one of them going on in a
// CONTINUE record with characters of another width) and every error code.
TEST(XlsFile, ReadsEveryKindOfCell)
{
    // The third text has flags 0x0C, so a run count of 1 and a phonetic size of 3 come before its
    // characters, and 4 + 3 bytes follow them. These must be skipped exactly, or the next text
    // starts in the wrong place. The last text claims 6 characters but has only "abc" here; the
    // CONTINUE record starts with its own flag byte, 1 for two-byte characters, and brings "def".
    const std::string sst =
        SharedTexts({Narrow("shared"), Wide(u"\u00fc\u2192\U0001F600"),
                     // formatting runs and phonetic data after the characters
                     U16(4) + '\x0C' + U16(1) + U32(3) + "rich" + U32(0) + "abc", Narrow(""), U16(6) + '\0' + "abc"},
                    5) +
        Rec(0x003C, '\1' + U16('d') + U16('e') + U16('f'));
    // The low two bits of an Rk value say how to read it: 2 marks an integer in the upper 30 bits,
    // 1 a division by 100. So 1234 << 2 | 3 is 1234 / 100 = 12.34, and 0x3FF80000 with both bits
    // clear is the upper half of the double 1.5. Record 0x00BD holds a run of such values: row 1,
    // first column 5 and last column 7, counted from 0, give the cells (2, 6) to (2, 8).
    const std::string records =
        LabelSst(1, 1, 0) + LabelSst(1, 2, 0) + LabelSst(1, 3, 1) + LabelSst(1, 4, 2) + LabelSst(1, 5, 4) +
        LabelSst(1, 6, 3) + Label(2, 1, "label") + Number(2, 2, 2.5) + Rk(2, 3, static_cast<std::uint32_t>(-7 * 4) | 2) +
        Rk(2, 4, 1234 << 2 | 3) + Rk(2, 5, 0x3FF80000) +
        Rec(0x00BD, U16(1) + U16(5) + U16(15) + U32(1 << 2 | 2) + U16(15) + U32(2 << 2 | 2) + U16(15) +
                        U32(3 << 2 | 2) + U16(7)) +
        BoolErr(3, 1, 1, false) + BoolErr(3, 2, 0, false) + BoolErr(3, 3, 0x00, true) + BoolErr(3, 4, 0x07, true) +
        BoolErr(3, 5, 0x0F, true) + BoolErr(3, 6, 0x17, true) + BoolErr(3, 7, 0x1D, true) +
        BoolErr(3, 8, 0x24, true) + BoolErr(3, 9, 0x2A, true) + Formula(4, 1, F64(100)) + Formula(4, 2, Special(0)) +
        Rec(0x04BC, std::string(10, '\0')) + Rec(0x0207, Narrow("Yes")) + Formula(4, 3, Special(1, 1)) +
        Formula(4, 4, Special(2, 0x2A)) + Formula(4, 5, Special(3)) + Formula(4, 6, Special(0)) +
        Rec(0x0207, Narrow("")) + Rec(0x0201, At(5, 1)) + Rec(0x00BE, U16(4) + U16(1) + U16(15) + U16(15) + U16(2)) +
        // a chart inside the sheet keeps its numbers to itself
        Bof(0x20) + Number(6, 1, 9) + Eof;
    // A formula whose result is Special(0) gets its text from a later 0x0207 record. For (4, 2) a
    // 0x04BC record stands in between, and the text must still reach the formula's cell. The Eof
    // after the chart's number closes the chart alone, not the sheet around it.
    const ReadResult read = Read(OneSheet(records, sst));
    // Has to stop the test on failure, because front() on an empty list of sheets is undefined.
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& sheet = read.sheets.front();
    ExpectCells(sheet, {
                           {1, 1, Kind::Text, "shared", 0, false, false},
                           {1, 2, Kind::Text, "shared", 0, false, false},
                           {1, 3, Kind::Text, "\xC3\xBC\xE2\x86\x92\xF0\x9F\x98\x80", 0, false, false},
                           {1, 4, Kind::Text, "rich", 0, false, false},
                           {1, 5, Kind::Text, "abcdef", 0, false, false},
                           {2, 1, Kind::Text, "label", 0, false, false},
                           {2, 2, Kind::Number, "", 2.5, false, false},
                           {2, 3, Kind::Number, "", -7, false, false},
                           {2, 4, Kind::Number, "", 12.34, false, false},
                           {2, 5, Kind::Number, "", 1.5, false, false},
                           {2, 6, Kind::Number, "", 1, false, false},
                           {2, 7, Kind::Number, "", 2, false, false},
                           {2, 8, Kind::Number, "", 3, false, false},
                           {3, 1, Kind::Boolean, "", 0, true, false},
                           {3, 2, Kind::Boolean, "", 0, false, false},
                           {3, 3, Kind::Error, "#NULL!", 0, false, false},
                           {3, 4, Kind::Error, "#DIV/0!", 0, false, false},
                           {3, 5, Kind::Error, "#VALUE!", 0, false, false},
                           {3, 6, Kind::Error, "#REF!", 0, false, false},
                           {3, 7, Kind::Error, "#NAME?", 0, false, false},
                           {3, 8, Kind::Error, "#NUM!", 0, false, false},
                           {3, 9, Kind::Error, "#N/A", 0, false, false},
                           {4, 1, Kind::Number, "", 100, false, true},
                           {4, 2, Kind::Text, "Yes", 0, false, true},
                           {4, 3, Kind::Boolean, "", 0, true, true},
                           {4, 4, Kind::Error, "#N/A", 0, false, true},
                           {4, 5, Kind::Empty, "", 0, false, true},
                           {4, 6, Kind::Empty, "", 0, false, true},
                       });
    // the cells of one shared text share one copy of it
    EXPECT_EQ(&sheet.at(1, 1)->text.str(), &sheet.at(1, 2)->text.str());
    // an empty text, blank cells and the chart's numbers are no cells
    for (const auto& [row, column] : {std::pair{1, 6}, {5, 1}, {5, 2}, {5, 3}, {6, 1}})
        EXPECT_EQ(sheet.at(row, column), nullptr) << row << "," << column;
    // The 5 + 8 + 9 + 6 cells listed above for rows 1 to 4, and nothing else.
    EXPECT_EQ(sheet.cells.size(), 28u);
}

// Sheets come in the workbook's order with their names; a chart sheet is
// flagged, a module of macros is no sheet; Excel 5 and 95 workbooks (the
// "Book" stream) have their texts in the workbook's code page.
TEST(XlsFile, SheetsByNameAndOrder)
{
    // The third value of an entry is the sheet type: 6 for the macro module, 2 for the chart;
    // entries without it are ordinary sheets.
    const std::string stream =
        Stream({}, {{Wide(u"\u00dcbersicht", true), Number(1, 1, 1)},
                    {Narrow("Macros", true), {}, 6},
                    {Narrow("Chart", true), {}, 2},
                    {Narrow("Last", true), Label(2, 2, "end")}});
    const ReadResult all = Read(stream);
    ASSERT_TRUE(all.ok()) << all.message;
    // Four entries give three sheets. The macro module leaves no gap, so the chart moves up to
    // index 1.
    ASSERT_EQ(all.sheets.size(), 3u);
    // The literal is split because the b of "bersicht" is a hex digit and would be taken into the
    // escape before it.
    EXPECT_EQ(all.sheets[0].name, "\xC3\x9C" "bersicht");
    EXPECT_EQ(all.sheets[0].at(1, 1)->number, 1);
    EXPECT_EQ(all.sheets[1].name, "Chart");
    EXPECT_TRUE(all.sheets[1].chart);
    EXPECT_EQ(all.sheets[2].name, "Last");
    EXPECT_FALSE(all.sheets[2].chart);
    EXPECT_EQ(all.sheets[2].at(2, 2)->text, "end");

    // The same stream again, now stopping after the first sheet.
    const ReadResult first = Read(stream, true);
    ASSERT_TRUE(first.ok()) << first.message;
    ASSERT_EQ(first.sheets.size(), 1u);
    EXPECT_EQ(first.sheets[0].name, "\xC3\x9C" "bersicht");

    // Excel 95: one-byte texts without flags, by the code page (Windows 1250 here)
    const std::string old = Stream(Rec(0x0042, U16(1250)),
                                   {{"\x04\x8A\xE8\x65\x6B", Rec(0x0204, At(1, 1) + U16(3) + "\x9A\xE8x")}}, 0x0500);
    // The sheet name has a one-byte length, 4, and the cell text a two-byte length, 3, each
    // followed directly by the characters. In code page 1250 the bytes 0x8A, 0x9A and 0xE8 are S,
    // s and c with a caron, which the expected texts below spell in UTF-8.
    const ReadResult excel95 = ReadXlsBytes(CompoundFile(old, "Book"), false);
    ASSERT_TRUE(excel95.ok()) << excel95.message;
    EXPECT_EQ(excel95.sheets[0].name, "\xC5\xA0\xC4\x8D" "ek");
    EXPECT_EQ(excel95.sheets[0].at(1, 1)->text, "\xC5\xA1\xC4\x8Dx");
}

// Sizes the file claims are taken no further than its bytes go: one cell at
// the sheet's last row and column is one cell, and a count of shared texts
// far beyond those present reads the texts there are.
TEST(XlsFile, ClaimedSizesTakeNoMoreThanTheFileHolds)
{
    // A full grid up to this corner would be 65536 * 256 = 16,777,216 cells. The size check below
    // shows that only the cell present is stored.
    const ReadResult far = Read(OneSheet(Number(65536, 256, 5)));
    ASSERT_TRUE(far.ok()) << far.message;
    ASSERT_EQ(far.sheets[0].cells.size(), 1u);
    EXPECT_EQ(far.sheets[0].at(65536, 256)->number, 5);

    // The table claims 4,294,967,295 texts and holds one. Index 0 is there, so the cell is good.
    const ReadResult counted = Read(OneSheet(LabelSst(1, 1, 0), SharedTexts({Narrow("one")}, 0xFFFFFFFF)));
    ASSERT_TRUE(counted.ok()) << counted.message;
    EXPECT_EQ(counted.sheets[0].at(1, 1)->text, "one");
}

// Files that are no readable workbook end in a clear error, with no sheet.
TEST(XlsFile, HostileAndBrokenFilesEndInAClearError)
{
    // A good one-sheet workbook that several cases below cut, prefix or alter.
    const std::string sheetAt = Stream({}, {{Narrow("S", true), Number(1, 1, 1)}});
    std::string elsewhere = sheetAt;
    // The byte 0x85 begins the sheet's entry in the globals. Two bytes of record type and two of
    // length come before the position, so + 4 reaches its lowest byte.
    elsewhere[elsewhere.find('\x85') + 4] += 2;  // the sheet's position, two bytes on
    std::string twice = Stream(
        {}, {{Narrow("A", true), Number(1, 1, 1) + Number(1, 2, 2) + Number(1, 3, 3)}, {Narrow("B", true), Number(1, 1, 1)}});
    {
        // both names point at the first, longer sheet: read twice, it is more than the stream holds
        const std::size_t first = twice.find('\x85') + 4;
        // The search starts past the first entry's own 0x85, so it finds the second entry. Four
        // bytes replace four, and nothing else in the stream moves.
        twice.replace(twice.find('\x85', first) + 4, 4, twice.substr(first, 4));
    }
    std::string manySheets;
    // Each entry gives position 0, where the globals begin and not a sheet. The expected message
    // therefore needs the number of sheets to be refused before any position is followed.
    for (int k = 0; k < 1001; ++k)
        manySheets += Rec(0x0085, U32(0) + '\0' + '\0' + Narrow("x", true));
    // 530 texts of 65,000 characters, each two bytes in UTF-8: beyond the budget
    std::string wordy;
    // One byte per character keeps each record within its 16-bit length. As UTF-8 the texts grow
    // to 530 * 65,000 * 2 = 68,900,000 bytes, about twice what the file holds, so it is the
    // decoded size that counts.
    for (int k = 0; k < 530; ++k)
        wordy += Label(k + 1, 1, std::string(65000, '\xE9'));
    const std::string damaged = "The workbook is damaged and cannot be read: ";
    // Some cases depend on exact byte counts. Taking 4 bytes off the end removes just the closing
    // Eof record, so the sheet has no end; taking 6 also cuts into the number before it, so a
    // record is short. In the broken row of numbers the last column is 5, which calls for six
    // values, but one is present.
    struct Case {
        const char* name;
        // The whole file, container included. The first case is 1,024 bytes that start with the
        // compound file signature and are zero after it, so it is refused for its structure and
        // not as a file of another kind.
        std::string bytes;
        ReadError error;
        std::string message;
    } cases[] = {
        {"no compound file", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(1016, '\0'),
         ReadError::Damaged, damaged + "its file structure is broken."},
        {"no workbook stream", CompoundFile(sheetAt, "Other"), ReadError::NotAWorkbook, "The file is not a workbook."},
        {"no workbook begins the stream", CompoundFile(Number(1, 1, 1) + sheetAt), ReadError::NotAWorkbook,
         "The file is not a workbook."},
        {"Excel 4", CompoundFile(Stream({}, {{Narrow("S", true), {}}}, 0x0400)), ReadError::NotAWorkbook,
         "The workbook is of a format too old to be read."},
        {"password", CompoundFile(OneSheet(Number(1, 1, 1), Rec(0x002F, U16(0) + U32(0)))), ReadError::Damaged,
         "The workbook is protected by a password and cannot be read."},
        {"no sheet", CompoundFile(Stream({}, {})), ReadError::NotAWorkbook, "The workbook holds no sheet."},
        {"globals without end", CompoundFile(Bof(5)), ReadError::Damaged, damaged + "its sheets are broken."},
        {"record cut short", CompoundFile(sheetAt.substr(0, sheetAt.size() - 6)), ReadError::Damaged,
         damaged + "a record is cut short."},
        {"sheet without end", CompoundFile(sheetAt.substr(0, sheetAt.size() - 4)), ReadError::Damaged,
         damaged + "a sheet is cut short."},
        {"sheet elsewhere", CompoundFile(elsewhere), ReadError::Damaged, damaged + "a sheet is not where the workbook says."},
        {"sheets overlap", CompoundFile(twice), ReadError::Damaged, damaged + "its sheets overlap."},
        {"column 257", CompoundFile(OneSheet(Number(1, 257, 1))), ReadError::Damaged,
         damaged + "a cell lies outside the sheet."},
        {"row of numbers past the last column", CompoundFile(OneSheet(Rec(0x00BD, U16(0) + U16(255) + U16(15) +
                                                                                  U32(2) + U16(15) + U32(2) + U16(256)))),
         ReadError::Damaged, damaged + "a cell lies outside the sheet."},
        {"row of numbers broken", CompoundFile(OneSheet(Rec(0x00BD, U16(0) + U16(0) + U16(15) + U32(2) + U16(5)))),
         ReadError::Damaged, damaged + "a row of numbers is broken."},
        {"no number", CompoundFile(OneSheet(Number(1, 1, std::numeric_limits<double>::quiet_NaN()))),
         ReadError::Damaged, damaged + "a number cell holds no number."},
        {"missing shared text", CompoundFile(OneSheet(LabelSst(1, 1, 1), SharedTexts({Narrow("one")}, 1))),
         ReadError::Damaged, damaged + "a cell names a shared text that does not exist."},
        {"text cut short", CompoundFile(OneSheet(Rec(0x0204, At(1, 1) + U16(50) + '\0' + "abc"))), ReadError::Damaged,
         damaged + "a text is cut short."},
        {"shared text's phonetic data cut short",
         CompoundFile(OneSheet({}, SharedTexts({U16(1) + '\x04' + U32(0xFFFFFFFF) + "a"}, 1))), ReadError::Damaged,
         damaged + "a text is cut short."},
        {"too many sheets", CompoundFile(Bof(5) + manySheets + Eof), ReadError::TooLarge,
         "The workbook holds too many sheets."},
        {"too much text", CompoundFile(OneSheet(wordy)), ReadError::TooLarge, "The workbook is too large to be read."},
    };
    for (const Case& c : cases) {
        // Called directly, since the bytes already are a container and Read would wrap them a
        // second time.
        const ReadResult read = ReadXlsBytes(c.bytes, false);
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(read.message, c.message) << c.name;
        // A refused file returns no sheets at all, not even those read before the fault was met.
        EXPECT_TRUE(read.sheets.empty()) << c.name;
    }
    // The message contains the path, which differs between machines, so just its end is compared.
    const ReadResult missing = ReadXlsFile(Fixture("none.xls"), false);
    EXPECT_EQ(missing.error, ReadError::NotFound);
    EXPECT_THAT(missing.message, HasSubstr("none.xls\" was not found"));
}

// A scope keeps the cells of its block only, and of the first sheet only
// when it says so; every check still reads the whole sheet, so a fault
// outside the block refuses the file with the same message as a whole read.
TEST(XlsFile, AScopeKeepsItsBlockAndChecksTheWholeSheet)
{
    // Both ends of the block belong to it: B2 and C3 are themselves kept.
    const ReadScope block{true, 2, 2, 3, 3};  // B2:C3
    const std::string sst = SharedTexts({Narrow("shared")}, 1);
    // Cells lie above, left of, right of and below the block. The formula at (3, 4) is outside,
    // but its text record must still be consumed with it; otherwise "outside" could end up in the
    // kept formula cell (3, 3).
    const std::string records = LabelSst(1, 1, 0) + Number(2, 1, 1) + LabelSst(2, 2, 0) + Number(2, 3, 2.5) +
                                Label(3, 2, "label") + Formula(3, 3, Special(0)) + Rec(0x0207, Narrow("result")) +
                                Formula(3, 4, Special(0)) + Rec(0x0207, Narrow("outside")) + Number(4, 2, 4) +
                                BoolErr(9, 9, 0x2A, true);
    // The second sheet has a number inside the block as well, so a read that wrongly went on to it
    // would return two sheets.
    const std::string file = CompoundFile(Stream(sst, {{Narrow("S", true), records}, {Narrow("T", true), Number(2, 2, 7)}}));
    const ReadResult read = ReadXlsBytes(file, block);
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_EQ(read.sheets.size(), 1u);
    EXPECT_EQ(read.sheets[0].name, "S");
    ExpectCells(read.sheets[0], {
                                    {2, 2, Kind::Text, "shared", 0, false, false},
                                    {2, 3, Kind::Number, "", 2.5, false, false},
                                    {3, 2, Kind::Text, "label", 0, false, false},
                                    {3, 3, Kind::Text, "result", 0, false, true},
                                });
    EXPECT_EQ(read.sheets[0].cells.size(), 4u);
    // With the flag off, the same block applies to each sheet, and 7 comes from the second one.
    ReadScope everySheet = block;
    everySheet.firstSheetOnly = false;
    const ReadResult both = ReadXlsBytes(file, everySheet);
    ASSERT_TRUE(both.ok()) << both.message;
    ASSERT_EQ(both.sheets.size(), 2u);
    EXPECT_EQ(both.sheets[1].at(2, 2)->number, 7);

    // 7,813 rows of 256 numbers: 2,000,128 cells, the first four in the block
    std::string manyCells;
    // Only four of these cells would be kept, yet the file must be refused: the limit counts the
    // cells read, not those the scope keeps.
    for (int row = 1; row <= 7813; ++row) {
        std::string numbers = U16(static_cast<unsigned>(row - 1)) + U16(0);
        // Each entry is a two-byte format index and a four-byte Rk value; 2 is the integer flag
        // with a value of 0.
        for (int column = 0; column < 256; ++column)
            numbers += U16(15) + U32(2);
        // The record closes with its last column, counted from 0, so 255 matches the 256 entries.
        manyCells += Rec(0x00BD, numbers + U16(255));
    }
    std::string wordy;
    // The texts lie in rows 10 to 539, all below the block. Text that is dropped must still count
    // towards the budget.
    for (int k = 0; k < 530; ++k)
        wordy += Label(k + 10, 1, std::string(65000, '\xE9'));
    const std::string damaged = "The workbook is damaged and cannot be read: ";
    struct Case {
        const char* name;
        // The faults lie outside the block. The column 257 case also has a good cell inside it,
        // which must not be returned once the fault is found.
        std::string records;
        // Records for the workbook's globals; just the shared text case needs them.
        std::string globals;
        ReadError error;
        std::string message;
    } cases[] = {
        {"column 257", Number(2, 2, 1) + Number(2, 257, 1), {}, ReadError::Damaged,
         damaged + "a cell lies outside the sheet."},
        {"no number", Number(1, 1, std::numeric_limits<double>::quiet_NaN()), {}, ReadError::Damaged,
         damaged + "a number cell holds no number."},
        {"missing shared text", LabelSst(9, 1, 1), SharedTexts({Narrow("one")}, 1), ReadError::Damaged,
         damaged + "a cell names a shared text that does not exist."},
        {"text cut short", Rec(0x0204, At(1, 9) + U16(50) + '\0' + "abc"), {}, ReadError::Damaged,
         damaged + "a text is cut short."},
        {"too much text", wordy, {}, ReadError::TooLarge, "The workbook is too large to be read."},
        {"too many cells", manyCells, {}, ReadError::TooLarge, "The workbook holds too many cells to be read."},
    };
    for (const Case& c : cases) {
        // The block is applied to a damaged file here, and the messages must equal those of a
        // whole read.
        const ReadResult refused = ReadXlsBytes(CompoundFile(OneSheet(c.records, c.globals)), block);
        EXPECT_EQ(refused.error, c.error) << c.name;
        EXPECT_EQ(refused.message, c.message) << c.name;
        EXPECT_TRUE(refused.sheets.empty()) << c.name;
    }
}

// The workbook stream comes out of its compound file whether it lies in the
// file's own sectors or, being small, in the mini stream; a chain that loops
// or leaves the file, a circle of directory entries or a size beyond the
// file ends in a clear error.
TEST(XlsFile, TheContainerIsReadThroughItsChainsAndBrokenChainsEndInAClearError)
{
    std::string numbers;
    // A number record takes 18 bytes, so 400 of them make 7,200, well over the limit of 4,096 for
    // the mini stream.
    for (int row = 1; row <= 400; ++row)
        numbers += Number(row, 1, row);
    const std::string big = CompoundFile(OneSheet(numbers));  // over 4096 bytes: in sectors
    const std::string small = CompoundFile(OneSheet(Number(1, 1, 7)));  // in the mini stream
    // Copies the bytes because the offset need not be aligned. The value has the host's byte
    // order, which matches the file's on a little-endian machine.
    const auto u32 = [](const std::string& bytes, std::size_t at) {
        std::uint32_t value;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    };
    // Takes the bytes by value and returns the changed copy, so each case below starts from the
    // undamaged file.
    const auto put = [](std::string bytes, std::size_t at, std::uint32_t value) {
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    // The places of a file as this writer lays it out: 512-byte sectors,
    // the stream's directory entry found by its name.
    const auto entryOf = [](const std::string& bytes) {
        // Names are stored as UTF-16, and the explicit length keeps the zero bytes in the search
        // text. The name is the first field of a directory entry, so the result is also where the
        // entry starts.
        return bytes.find(std::string("W\0o\0r\0k\0b\0o\0o\0k\0", 16));
    };
    // Offset 0x4C of the header names the first sector of the allocation table, and + 1 steps over
    // the header itself. With the table in sector 0, the entry of sector 3 is at 512 + 12 = 524.
    // This works for sectors below 128, as many as one table sector covers.
    const auto fatEntry = [&](const std::string& bytes, std::uint32_t sector) {
        return (u32(bytes, 0x4C) + 1) * 512 + 4 * std::size_t{sector};
    };
    const std::size_t bigEntry = entryOf(big);
    const std::size_t smallEntry = entryOf(small);
    // The offsets below are computed from these positions, so an entry that was not found must end
    // the test here.
    ASSERT_NE(bigEntry, std::string::npos);
    ASSERT_NE(smallEntry, std::string::npos);
    // Offset 0x74 of a directory entry holds the stream's first sector, and 0x78, used below, its
    // size.
    const std::uint32_t bigStart = u32(big, bigEntry + 0x74);
    const std::size_t directory = (u32(big, 0x30) + 1) * 512;
    // Entries are 128 bytes long and refer to each other by index, so the distance from the
    // directory's start becomes an index.
    const auto bigIndex = static_cast<std::uint32_t>((bigEntry - directory) / 128);

    const ReadResult inSectors = ReadXlsBytes(big, false);
    ASSERT_TRUE(inSectors.ok()) << inSectors.message;
    // The last of the 400 rows lies many sectors into the stream, so it comes out right only if
    // the chain was followed in order.
    EXPECT_EQ(inSectors.sheets[0].at(400, 1)->number, 400);
    const ReadResult inMiniStream = ReadXlsBytes(small, false);
    ASSERT_TRUE(inMiniStream.ok()) << inMiniStream.message;
    EXPECT_EQ(inMiniStream.sheets[0].at(1, 1)->number, 7);

    // The loop makes the stream's first sector its own successor. The circle writes the entry's
    // own index into its left sibling field at 0x44, so a walk through the directory would come
    // back to the same entry without end.
    const struct {
        const char* name;
        // The last case writes two 16-bit fields at once: 0xFFFE at 0x1C leaves the byte order
        // mark as it was, and 0x000C at 0x1E gives sectors of 2 to the power 12 = 4,096 bytes
        // where 512 are expected.
        std::string bytes;
    } broken[] = {
        {"chain in a loop", put(big, fatEntry(big, bigStart), bigStart)},
        {"chain out of the file", put(big, fatEntry(big, bigStart), 0x00FFFFF0)},
        {"table sector out of the file", put(big, 0x4C, 0x00FFFFF0)},
        {"entries in a circle", put(big, bigEntry + 0x44, bigIndex)},
        {"size beyond the file", put(big, bigEntry + 0x78, 0x7FFFFFFF)},
        {"mini chain out of the mini stream", put(small, smallEntry + 0x74, 0xFFFF)},
        {"sector size of another version", put(big, 0x1C, 0x000CFFFE)},
    };
    for (const auto& c : broken) {
        const ReadResult read = ReadXlsBytes(c.bytes, false);
        // Whichever part of the container is broken, the caller gets one error and one message.
        EXPECT_EQ(read.error, ReadError::Damaged) << c.name;
        EXPECT_EQ(read.message, "The workbook is damaged and cannot be read: its file structure is broken.") << c.name;
    }
}

// The survey as a spreadsheet application saved it in the old binary format
// with formulas among the answers: the stored results are read.
TEST(XlsFile, ReadsTheResultsAFormulaStored)
{
    const ReadResult read = ReadXlsFile(Fixture("cell_kinds_survey.xls"), true);
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_EQ(read.sheets.size(), 1u);
    // A formula with an empty result is a cell of kind Empty that still reports its formula,
    // unlike a blank cell, for which at() returns null. A date arrives as its plain serial number.
    // The list is a selection, so the number of cells is not checked.
    ExpectCells(read.sheets[0], {
                                    {4, 3, Kind::Text, "X", 0, false, false},
                                    {6, 5, Kind::Number, "", 1, false, false},
                                    {7, 6, Kind::Boolean, "", 0, true, true},  // TRUE typed
                                    {8, 7, Kind::Boolean, "", 0, true, true},  // =1<2
                                    {9, 3, Kind::Empty, "", 0, false, true},   // =""
                                    {9, 8, Kind::Text, "see notes", 0, false, true},
                                    {12, 3, Kind::Number, "", 6, false, true},
                                    {12, 8, Kind::Number, "", 43832, false, false},  // 2020-01-02
                                    {207, 3, Kind::Text, "Yes", 0, false, true},
                                });
    // Compares addresses, not contents: two cells with the same shared text must refer to one
    // string.
    EXPECT_EQ(&read.sheets[0].at(4, 3)->text.str(), &read.sheets[0].at(5, 4)->text.str());
}

// Every truncation and many byte flips of a saved survey end in a result or
// a clear error, read in this process.
TEST(XlsFile, DamagedCopiesEndCleanly)
{
    const std::string good = PackageTest::ReadBytes(Fixture("cell_kinds_survey.xls"));
    // The undamaged file has to be readable first; otherwise its damaged copies could all fail for
    // a reason that has nothing to do with the damage.
    ASSERT_TRUE(ReadXlsBytes(good, false).ok());
    // Each copy is read whole, without a block, so all sheets of the damaged file are gone
    // through.
    PackageTest::ExpectDamagedCopiesEndCleanly(good, 0, [](const std::string& bytes) { return ReadXlsBytes(bytes, false); });
}

}  // namespace
