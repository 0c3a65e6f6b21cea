#include "platform/spreadsheet/TextFit.h"

#include <gtest/gtest.h>

namespace {

using Spreadsheet::CellFont;
using Spreadsheet::WrappedLines;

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
    EXPECT_GE(twice, 2 * once - 1);
    EXPECT_LE(twice, 2 * once + 1);
    EXPECT_GE(WrappedLines(words, Calibri(8, true), 20), once);
    // a word wider than the column breaks within itself
    EXPECT_GT(WrappedLines(std::string(200, 'x'), Calibri(8), 8), 3);
}

}  // namespace
