/*
 * Checks the byte form in which a read result travels from the reader program, and the text form
 * in which a block of cells is asked for. Pack turns a ReadResult into bytes and Unpack rebuilds
 * it, reporting by its return value whether the bytes were well formed. That is separate from the
 * result's own ok(), since a failed read is also packed and has to arrive with its error. The
 * block argument goes through CellsArgument and ParseCellsArgument, which have to agree on the A1
 * form.
 */
#include "platform/spreadsheet/ReadResultPack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Spreadsheet;

// Every part of a result crosses from the reader program: sheet names and
// chart sheets, each kind of cell with its text, number, logical value and
// formula, texts holding any byte.
TEST(ReadResultPack, ResultsComeBackWholeAndCutOnesAreRefused)
{
    ReadResult sent;
    sent.sheets.resize(2);
    sent.sheets[0].name = "Survey";
    // One table serves both to fill the cells and to check them after the crossing, so the two
    // cannot drift apart.
    struct Cell {
        int row, column;
        ReadCell::Kind kind;
        std::string text;
        double number;
        bool boolean;
        const char* formula;
    };
    // The text cell is built with an explicit length of 6, because a plain literal would end at
    // its zero byte. The formulas show that a cell carries its result and its formula side by
    // side.
    const Cell cells[] = {
        {4, 1, ReadCell::Kind::Number, "", 12.5, false, ""},
        {4, 2, ReadCell::Kind::Text, std::string("a\0b \xC3\xBC", 6), 0, false, ""},
        {4, 3, ReadCell::Kind::Boolean, "", 0, true, "=1=1"},
        {65536, 256, ReadCell::Kind::Error, "#N/A", 0, false, "=NA()"},
    };
    for (const Cell& c : cells) {
        ReadCell& cell = sent.sheets[0].cells[{c.row, c.column}];
        cell.kind = c.kind;
        cell.text = c.text;
        cell.number = c.number;
        cell.boolean = c.boolean;
        cell.formula = c.formula;
    }
    sent.sheets[1].name = "Chart";
    sent.sheets[1].chart = true;

    const std::string bytes = Pack(sent);
    ReadResult back;
    ASSERT_TRUE(Unpack(bytes, back));
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back.sheets.size(), 2u);
    EXPECT_EQ(back.sheets[0].name, "Survey");
    EXPECT_FALSE(back.sheets[0].chart);
    EXPECT_EQ(back.sheets[1].name, "Chart");
    EXPECT_TRUE(back.sheets[1].chart);
    EXPECT_TRUE(back.sheets[1].cells.empty());
    ASSERT_EQ(back.sheets[0].cells.size(), 4u);
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        const ReadCell* cell = back.sheets[0].at(c.row, c.column);
        // A cell that is not there comes back as a null pointer, so this check must stop the test
        // before the fields are read.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->kind, c.kind);
        EXPECT_EQ(cell->text, c.text);
        EXPECT_EQ(cell->number, c.number);
        EXPECT_EQ(cell->boolean, c.boolean);
        EXPECT_EQ(cell->formula, c.formula);
    }

    // Every shorter beginning of the bytes must be refused, from the empty text to one byte short
    // of the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        ReadResult cut;
        EXPECT_FALSE(Unpack(bytes.substr(0, size), cut)) << size;
    }
    ReadResult longer;
    // One byte too many is refused as well: the content has to end exactly where the bytes do.
    EXPECT_FALSE(Unpack(bytes + '\0', longer));

    // An error comes back as such, without sheets.
    ReadResult failed;
    failed.error = ReadError::Damaged;
    failed.message = "The workbook is damaged and cannot be read: its file structure is broken.";
    ReadResult failedBack;
    // Unpacking succeeds here although the result it carries is an error.
    ASSERT_TRUE(Unpack(Pack(failed), failedBack));
    EXPECT_EQ(failedBack.error, ReadError::Damaged);
    EXPECT_EQ(failedBack.message, failed.message);
    EXPECT_TRUE(failedBack.sheets.empty());
}

// The cells of one shared text carry it once, and share one copy of it
// again when unpacked; texts of their own stay apart.
TEST(ReadResultPack, ASharedTextCrossesOnce)
{
    ReadResult sent;
    sent.sheets.resize(1);
    const auto shared = std::make_shared<const std::string>(10000, 'x');
    // All these cells hold the same string object. Written out for each cell it would take ten
    // million bytes.
    for (int row = 1; row <= 1000; ++row)
        sent.sheets[0].cells[{row, 1}].text = CellText(shared);
    // Equal letters, but two separate strings. Sharing goes by the string object and not by its
    // content, which the last check confirms.
    sent.sheets[0].cells[{1, 2}].text = "own";
    sent.sheets[0].cells[{2, 2}].text = "own";

    const std::string bytes = Pack(sent);
    // 1,002 cells of 26 bytes, the long text once and "own" twice
    EXPECT_LT(bytes.size(), 40000u);
    ReadResult back;
    ASSERT_TRUE(Unpack(bytes, back));
    const ReadSheet& sheet = back.sheets[0];
    ASSERT_EQ(sheet.cells.size(), 1002u);
    EXPECT_EQ(sheet.at(1000, 1)->text, *shared);
    // Comparing addresses shows that both cells use one string in memory, which equal contents
    // alone would not prove.
    EXPECT_EQ(&sheet.at(1, 1)->text.str(), &sheet.at(1000, 1)->text.str());
    EXPECT_EQ(sheet.at(2, 2)->text, "own");
    EXPECT_NE(&sheet.at(1, 2)->text.str(), &sheet.at(2, 2)->text.str());
}

// The block of cells the reader program is asked for, in A1 form; anything
// else is no block.
TEST(ReadResultPack, TheBlockOfCellsAsAnArgument)
{
    // The scope lists whether just the first sheet is read, then first row, first column, last
    // row, last column. Columns 1 and 8 become A and H.
    EXPECT_EQ(CellsArgument(ReadScope{true, 4, 1, 453, 8}), "A4:H453");
    EXPECT_EQ(CellsArgument(ReadScope{}), "A1:XFD1048576");
    // AA is 27 and IV is 9 * 26 + 22 = 256. Refused are corners in the wrong order, row 0, small
    // letters, a single cell, a trailing colon, rows without columns, a row number too large and
    // the empty text.
    const struct {
        const char* text;
        bool block;
        int firstRow, firstColumn, lastRow, lastColumn;
    } cases[] = {
        {"A4:H453", true, 4, 1, 453, 8},
        {"B2:B2", true, 2, 2, 2, 2},
        {"AA10:IV65536", true, 10, 27, 65536, 256},
        {"H453:A4", false, 0, 0, 0, 0},
        {"A0:B2", false, 0, 0, 0, 0},
        {"a4:h453", false, 0, 0, 0, 0},
        {"A4", false, 0, 0, 0, 0},
        {"A4:H453:", false, 0, 0, 0, 0},
        {"4:453", false, 0, 0, 0, 0},
        {"A4:H99999999999", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The fields start at 7, a value no accepted case expects, so a refused text can be seen
        // to leave the first row alone. The flag for the first sheet is not part of the text and
        // must survive either way.
        ReadScope scope{true, 7, 7, 7, 7};
        EXPECT_EQ(ParseCellsArgument(c.text, scope), c.block) << c.text;
        if (c.block) {
            EXPECT_EQ(scope.firstRow, c.firstRow) << c.text;
            EXPECT_EQ(scope.firstColumn, c.firstColumn) << c.text;
            EXPECT_EQ(scope.lastRow, c.lastRow) << c.text;
            EXPECT_EQ(scope.lastColumn, c.lastColumn) << c.text;
        } else {
            EXPECT_EQ(scope.firstRow, 7) << c.text;
        }
        EXPECT_TRUE(scope.firstSheetOnly) << c.text;
    }
}

}  // namespace
