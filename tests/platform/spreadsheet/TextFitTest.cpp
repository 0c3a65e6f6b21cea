/*
 * Checks how many lines a text takes when wrapped in a column, and how a row grows to hold them.
 * WrappedLines is tested alone with a text, a font and a width in characters; GrowRowToWrappedText
 * is then tested on a real sheet, where merges, heights already set and mixed font sizes come in.
 * The expected heights follow from the line counts, so a change in measuring shows in both.
 */
#include "platform/spreadsheet/TextFit.h"

#include "platform/spreadsheet/Workbook.h"

#include <gtest/gtest.h>

namespace {

using Spreadsheet::CellFont;
using Spreadsheet::GrowRowToWrappedText;
using Spreadsheet::Workbook;
using Spreadsheet::Worksheet;
using Spreadsheet::WrappedLines;

// Sets only name, size and weight; the other properties keep the defaults of CellFont.
CellFont Calibri(double size, bool bold = false)
{
    CellFont font;
    font.name = "Calibri";
    font.size = size;
    font.bold = bold;
    return font;
}

TEST(TextFit, LinesOfAWrappedText)
{
    struct Case {
        const char* text;
        double size;
        double width;
        int lines;
    };
    const Case cases[] = {
        {"", 8, 32, 1},
        {"Payroll run", 8, 32, 1},
        {"one\ntwo\nthree", 8, 67, 3},
        {"one\n\nthree", 8, 67, 3},  // an empty line takes its place
        // the name whose second line the time-assumption sheet cut off
        {"ERISA reporting / disclosure (Form 5500, SARs, etc)", 8, 32, 2},
        {"ERISA reporting / disclosure (Form 5500, SARs, etc)", 8, 67, 1},
        {"Employment Costs Management\n(Short Term)", 11, 21, 3},
        {"Turnover Reduction", 11, 21, 1},
    };
    // Measured in bold throughout. The ERISA name has 51 characters: one line at width 67, two at
    // 32. "Employment Costs Management" has 27, so at width 21 it takes two lines, and the part
    // after the line break makes three.
    for (const Case& c : cases)
        EXPECT_EQ(WrappedLines(c.text, Calibri(c.size, true), c.width), c.lines) << c.text << " in " << c.width;
}

TEST(TextFit, LongerTextsAndWordsTakeMoreLines)
{
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "hours per new hire / ";
    const int once = WrappedLines(words, Calibri(8), 20);
    EXPECT_GT(once, 5);
    const int twice = WrappedLines(words + words, Calibri(8), 20);
    // Doubling the text may miss twice the count by one line, because the second copy begins on
    // the first one's unfinished last line.
    EXPECT_GE(twice, 2 * once - 1);
    EXPECT_LE(twice, 2 * once + 1);
    // Bold letters are no narrower, so they can only keep or raise the count.
    EXPECT_GE(WrappedLines(words, Calibri(8, true), 20), once);
    // a word wider than the column breaks within itself
    EXPECT_GT(WrappedLines(std::string(200, 'x'), Calibri(8), 8), 3);
}

// The row of B2 (Calibri 11 bold, column B 21 characters wide) as the
// spreadsheet application shows it: grown to the lines of a wrapped text,
// never shrunk, and left alone under a merge of several rows.
TEST(TextFit, RowsGrowToTheLinesOfTheirWrappedTexts)
{
    const std::string twoParts = "Employment Costs Management\n(Short Term)";
    enum class Merge { None, ThreeColumns, TwoRows };
    struct Case {
        const char* name;
        std::string text;
        bool wrap;
        Merge merge;
        double setHeight;  // 0: none set
        double bigPart;    // a 14-point first word; 0: none
        double height;
    };
    // A line of 11 points takes 15, so three lines make 45 and the two left across three merged
    // columns make 30. With a 14-point part each line takes 18.75, and three make 56.25.
    const Case cases[] = {
        {"three lines", twoParts, true, Merge::None, 0, 0, 45},
        {"not wrapped", twoParts, false, Merge::None, 0, 0, 15},
        {"one line", "Turnover Reduction", true, Merge::None, 0, 0, 15},
        {"across the merged columns", twoParts, true, Merge::ThreeColumns, 0, 0, 30},
        {"merged over two rows", twoParts, true, Merge::TwoRows, 0, 0, 15},
        {"higher already", twoParts, true, Merge::None, 60, 0, 60},
        {"lower already", twoParts, true, Merge::None, 20, 0, 45},
        {"lines of its largest part", twoParts, true, Merge::None, 0, 14, 56.25},
    };
    for (const Case& c : cases) {
        Workbook book;
        Worksheet& sheet = book.Worksheets(1);
        sheet.Columns("B:D").SetColumnWidth(21);
        auto cell = sheet.Range("B2");
        if (c.merge == Merge::ThreeColumns)
            sheet.Range("B2:D2").Merge();
        if (c.merge == Merge::TwoRows)
            sheet.Range("B2:B3").Merge();
        cell.SetValue(c.text);
        cell.Font().SetBold(true);
        cell.SetWrapText(c.wrap);
        // Comes after the value and the bold, since a new value drops the fonts of single
        // characters. The ten characters are the word "Employment".
        if (c.bigPart > 0)
            cell.Characters(1, 10).Font().SetSize(c.bigPart);
        if (c.setHeight > 0)
            sheet.Rows(2).SetRowHeight(c.setHeight);
        // An unwrapped neighbour outside the merges, which must not change the height found for
        // row 2.
        sheet.Range("E2").SetValue("no wrap, one line");
        GrowRowToWrappedText(sheet, 2);
        EXPECT_EQ(sheet.rowHeight(2), c.height) << c.name;
        // The row below keeps its default, even where the merge reaches into it.
        EXPECT_EQ(sheet.rowHeight(3), 15) << c.name;
    }
}

}  // namespace
