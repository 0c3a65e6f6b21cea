#include "platform/spreadsheet/XlsReader.h"
#include "platform/spreadsheet/XlsxReader.h"

#include "PackageTestSupport.h"
#include "support/Doubles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Spreadsheet;
using testing::HasSubstr;

std::string Fixture(const std::string& name)
{
    return std::string(HRP_SOURCE_DIR) + "/tests/exchange/fixtures/" + name;
}

// The cells of cell_kinds.xls (saved from cell_kinds.fods by a spreadsheet
// application in the old binary format), by position: texts, whole and
// fractional numbers, logical values and a date as their numbers (as the
// application saves them, in .xlsx too), and the results the formulas
// stored: a number, error values, an empty text as an empty cell, and the
// 0 the application stored for the text formula of H1, which it had not
// computed.
void ExpectCellKinds(const ReadResult& read)
{
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& sheet = read.sheets.front();
    EXPECT_EQ(sheet.name, "First");
    EXPECT_FALSE(sheet.chart);
    struct Case {
        int row, column;
        ReadCell::Kind kind;
        const char* text;
        double number;
    } cases[] = {
        {1, 1, ReadCell::Kind::Text, "text", 0},
        {1, 2, ReadCell::Kind::Number, "", 3},
        {1, 3, ReadCell::Kind::Number, "", 2.5},
        {1, 4, ReadCell::Kind::Number, "", 1},       // TRUE
        {1, 5, ReadCell::Kind::Number, "", 2},       // =1+1
        {1, 6, ReadCell::Kind::Error, "#N/A", 0},    // =NA()
        {1, 7, ReadCell::Kind::Number, "", 43832},   // 2020-01-02
        {1, 8, ReadCell::Kind::Number, "", 0},       // ="ab"&"c"
        {2, 1, ReadCell::Kind::Empty, "", 0},        // =""
        {2, 2, ReadCell::Kind::Text, "\xC3\xBC \xE2\x86\x92 x", 0},
        {2, 3, ReadCell::Kind::Number, "", 16},
        {2, 4, ReadCell::Kind::Number, "", 0},       // FALSE
        {2, 5, ReadCell::Kind::Error, "#DIV/0!", 0}, // =1/0
        {2, 6, ReadCell::Kind::Number, "", 123456789},
        {2, 7, ReadCell::Kind::Number, "", -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        const ReadCell* cell = sheet.at(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->kind, c.kind);
        EXPECT_EQ(cell->text, c.text);
        EXPECT_EQ(cell->number, c.number);
    }
    for (const auto& [row, column] : {std::pair{1, 9}, {2, 8}, {3, 1}})
        EXPECT_EQ(sheet.at(row, column), nullptr) << row << "," << column;
}

TEST(XlsReader, ReadsCellsByPositionFromFilesAndBytes)
{
    const ReadResult all = ReadWorkbook(Fixture("cell_kinds.xls"));
    ExpectCellKinds(all);
    ASSERT_EQ(all.sheets.size(), 2u);
    EXPECT_EQ(all.sheets[1].name, "Second");
    EXPECT_EQ(all.sheets[1].at(1, 1)->text, "other");

    const std::string bytes = PackageTest::ReadBytes(Fixture("cell_kinds.xls"));
    const ReadResult first = ReadWorkbookBytes(bytes, true);
    ExpectCellKinds(first);
    EXPECT_EQ(first.sheets.size(), 1u);

    // recognised by its bytes, whatever its name
    const std::string named = TestDoubles::programFolder() + "/survey.xlsx";
    PackageTest::WriteBytes(named, bytes);
    ExpectCellKinds(ReadWorkbook(named, true));
}

TEST(XlsReader, FilesThatAreNoReadableWorkbookSaySo)
{
    const std::string signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    const std::string good = PackageTest::ReadBytes(Fixture("cell_kinds.xls"));
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"signature only", signature, "The workbook is damaged and cannot be read: its file structure is broken."},
        {"zeros", signature + std::string(1016, '\0'), "The workbook is damaged and cannot be read"},
        {"half", good.substr(0, good.size() / 2), "The workbook is damaged and cannot be read"},
    };
    for (const Case& c : cases) {
        const ReadResult read = ReadWorkbookBytes(c.bytes);
        EXPECT_FALSE(read.ok()) << c.name;
        EXPECT_THAT(read.message, HasSubstr(c.message)) << c.name;
        EXPECT_TRUE(read.sheets.empty()) << c.name;
    }
    const ReadResult missing = ReadXlsWorkbook(TestDoubles::programFolder() + "/none.xls");
    EXPECT_EQ(missing.error, ReadError::NotFound);
    EXPECT_THAT(missing.message, HasSubstr("none.xls\" was not found"));
}

// Every truncation and many byte flips of a good file end in a result or a
// clear error, never in a crash or a hang.
TEST(XlsReader, TruncatedAndFlippedFilesNeverCrash)
{
    const std::string good = PackageTest::ReadBytes(Fixture("cell_kinds.xls"));
    ASSERT_TRUE(ReadWorkbookBytes(good).ok());
    // from the ninth byte on, so that each copy still goes to this reader
    PackageTest::ExpectDamagedCopiesEndCleanly(good, 8);
}

}  // namespace
