#include "platform/spreadsheet/ReadResultPack.h"

#include <gtest/gtest.h>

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
    struct Cell {
        int row, column;
        ReadCell::Kind kind;
        std::string text;
        double number;
        bool boolean;
        const char* formula;
    };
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
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->kind, c.kind);
        EXPECT_EQ(cell->text, c.text);
        EXPECT_EQ(cell->number, c.number);
        EXPECT_EQ(cell->boolean, c.boolean);
        EXPECT_EQ(cell->formula, c.formula);
    }

    for (std::size_t size = 0; size < bytes.size(); ++size) {
        ReadResult cut;
        EXPECT_FALSE(Unpack(bytes.substr(0, size), cut)) << size;
    }
    ReadResult longer;
    EXPECT_FALSE(Unpack(bytes + '\0', longer));

    // An error comes back as such, without sheets.
    ReadResult failed;
    failed.error = ReadError::Damaged;
    failed.message = "The workbook is damaged and cannot be read: its file structure is broken.";
    ReadResult failedBack;
    ASSERT_TRUE(Unpack(Pack(failed), failedBack));
    EXPECT_EQ(failedBack.error, ReadError::Damaged);
    EXPECT_EQ(failedBack.message, failed.message);
    EXPECT_TRUE(failedBack.sheets.empty());
}

}  // namespace
