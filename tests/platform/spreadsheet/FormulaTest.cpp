/*
 * Checks the text side of spreadsheet formulas: changing references between R1C1 and A1 form,
 * shifting them, renaming the sheets they name, reading and writing addresses, and interpreting
 * typed entries. Most tests run tables of input and expected output through free functions, and
 * rows and columns count from 1 throughout. A rule shared by the conversions, shifting and
 * renaming is that texts in quotes stay as they are.
 */
#include "platform/spreadsheet/Formula.h"
#include "support/DesktopLocale.h"

#include <gtest/gtest.h>

namespace {

using namespace Spreadsheet;

// One formula in both notations. The row and column are those of the cell that holds it, from
// which relative references are counted.
struct ConversionCase {
    const char* formula;
    int row;
    int column;
    const char* expected;
};

TEST(Formula, R1C1ToA1)
{
    // Brackets hold offsets and bare numbers are absolute. From row 5, column 3, R[-1]C means row
    // 4 of the same column and gives C4, while R17C2 gives $B$17 from anywhere. An offset that
    // leads to row or column 0 or less gives #REF!.
    const ConversionCase cases[] = {
        {"=R17C2", 1, 1, "=$B$17"},
        {"=R[-1]C", 5, 3, "=C4"},
        {"=RC[2]", 5, 3, "=E5"},
        {"=RC", 5, 3, "=C5"},
        {"=SUM(R[-5]C:R[-1]C)", 10, 6, "=SUM(F5:F9)"},
        {"=Sheet1!R17C2:R17C22", 1, 1, "=Sheet1!$B$17:$V$17"},
        {"='Chart Data'!R18C1", 1, 1, "='Chart Data'!$A$18"},
        {"=IF(RC[-2]=\"mnth\",RC[-4]*12,IF(RC[-2]=\"yr\",RC[-4],0))", 10, 6,
         "=IF(D10=\"mnth\",B10*12,IF(D10=\"yr\",B10,0))"},
        // texts in quotes are left alone, even when they look like references
        {"=\"R1C1 and RC[1]\"&R1C1", 2, 2, "=\"R1C1 and RC[1]\"&$A$1"},
        {"=ROUND(R8C6+R9C13,0)&\" Recovered Hours\"", 4, 1, "=ROUND($F$8+$M$9,0)&\" Recovered Hours\""},
        {"=AND(R4C3<>\"\",R4C4=\"\",R4C5=\"\",R4C6=\"\")", 4, 4, "=AND($C$4<>\"\",$D$4=\"\",$E$4=\"\",$F$4=\"\")"},
        {"=IF(R40C2=\"  $__________\",\"(\" & ROUND(R[-8]C[5],0),DOLLAR(R40C2,0))", 50, 8,
         "=IF($B$40=\"  $__________\",\"(\" & ROUND(M42,0),DOLLAR($B$40,0))"},
        // whole rows and columns
        {"=SUM(R5)", 1, 1, "=SUM($5:$5)"},
        {"=SUM(R17:R19)", 1, 1, "=SUM($17:$19)"},
        {"=SUM(C2:C4)", 1, 1, "=SUM($B:$D)"},
        {"=SUM(C[1])", 1, 1, "=SUM(B:B)"},
        // names and functions that begin with R or C stay
        {"=COUNT(R1C1:R2C2)+RAND()+CHAR(65)", 1, 1, "=COUNT($A$1:$B$2)+RAND()+CHAR(65)"},
        // a reference off the sheet
        {"=R[-1]C", 1, 1, "=#REF!"},
        {"=RC[-3]", 1, 2, "=#REF!"},
        // already A1: unchanged
        {"=$B$17+A1", 3, 3, "=$B$17+A1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R1C1ToA1(c.formula, c.row, c.column), c.expected) << c.formula;
}

TEST(Formula, A1ToR1C1AndBackAgree)
{
    // LOG10 has the shape of a cell address, column LOG and row 10, but it is a function name and
    // must come through unchanged in both directions.
    const ConversionCase cases[] = {
        {"=$B$17", 1, 1, "=R17C2"},
        {"=C4", 5, 3, "=R[-1]C"},
        {"=SUM(F5:F9)", 10, 6, "=SUM(R[-5]C:R[-1]C)"},
        {"=Sheet1!$B$17:$V$17", 1, 1, "=Sheet1!R17C2:R17C22"},
        {"=LOG10(A1)", 1, 2, "=LOG10(RC[-1])"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(A1ToR1C1(c.formula, c.row, c.column), c.expected) << c.formula;
        // The way back starts from the expected text, not from the first result, so a fault in one
        // direction cannot hide one in the other.
        EXPECT_EQ(R1C1ToA1(c.expected, c.row, c.column), c.formula) << c.expected;
    }
}

TEST(Formula, ShiftA1FormulaMovesOnlyRelativeParts)
{
    // The shift is given in rows and columns. Moving $B$3+B$3+$B3 by 2 and 2 changes just the
    // parts without a dollar sign and gives $B$3+D$3+$B5. A1 moved up one row leaves the sheet and
    // becomes #REF!.
    struct Case {
        const char* formula;
        int rows;
        int columns;
        const char* expected;
    } cases[] = {
        {"=B3*2", 1, 0, "=B4*2"},
        {"=$B$3+B$3+$B3", 2, 2, "=$B$3+D$3+$B5"},
        {"=SUM(A1:A5)", 0, 1, "=SUM(B1:B5)"},
        {"=\"A1\"&A1", 1, 1, "=\"A1\"&B2"},
        {"=LOG10(A1)+TRUE", 1, 0, "=LOG10(A2)+TRUE"},
        {"=A1", -1, 0, "=#REF!"},
        {"=SUM(2:3)", 1, 0, "=SUM(3:4)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShiftA1Formula(c.formula, c.rows, c.columns), c.expected) << c.formula;
}

TEST(Formula, RenameSheetInFormula)
{
    // The new name contains spaces, so it gains quotes that the old one did not need.
    EXPECT_EQ(RenameSheetInFormula("=Sheet1!R17C2:R17C22", "Sheet1", "Chart Data and Instructions"),
              "='Chart Data and Instructions'!R17C2:R17C22");
    // Names match without regard to case, and the quotes go when the new name can stand without
    // them. The other sheet keeps its own spelling.
    EXPECT_EQ(RenameSheetInFormula("='Old one'!A1+sheet1!B2", "Old One", "New"), "=New!A1+sheet1!B2");
    EXPECT_EQ(RenameSheetInFormula("=SHEET1!A1&\"Sheet1!A1\"", "Sheet1", "Data"), "=Data!A1&\"Sheet1!A1\"");
    // The whole name has to match: Sheet1 is only the beginning of Sheet10.
    EXPECT_EQ(RenameSheetInFormula("=Sheet10!A1", "Sheet1", "Data"), "=Sheet10!A1");
    EXPECT_EQ(QuotedSheetName("Data"), "Data");
    EXPECT_EQ(QuotedSheetName("It's"), "'It''s'");
    // Bare R2 would read as a row reference in R1C1 form, so it is quoted although it has no space
    // or sign in it.
    EXPECT_EQ(QuotedSheetName("R2"), "'R2'");
    EXPECT_EQ(QuotedSheetName("2020"), "'2020'");
}

TEST(Formula, Addresses)
{
    // An area is first row, first column, last row, last column. D8:A1 therefore comes out in the
    // same order as A1:D8, and whole rows or columns run to the sheet's limits.
    struct Case {
        const char* text;
        Area area;
    } good[] = {
        {"B7", {7, 2, 7, 2}},
        {"$B$7", {7, 2, 7, 2}},
        {"A1:D8", {1, 1, 8, 4}},
        {"D8:A1", {1, 1, 8, 4}},
        {"2:15", {2, 1, 15, MaxColumns}},
        {"$1:$5", {1, 1, 5, MaxColumns}},
        {"a:a", {1, 1, MaxRows, 1}},
        {"A:K", {1, 1, MaxRows, 11}},
        {" XFD1048576 ", {MaxRows, MaxColumns, MaxRows, MaxColumns}},
    };
    for (const auto& c : good) {
        const auto area = ParseA1Area(c.text);
        ASSERT_TRUE(area) << c.text;
        EXPECT_EQ(*area, c.area) << c.text;
    }
    // XFE is one column past the last and 1048577 one row past the last. A1:B and A1:3 mix a cell
    // with a whole column or row, and a sheet name is not part of an address.
    for (const char* bad : {"", "B", "7", "A0", "XFE1", "A1048577", "A1:B", "A1:3", "AAAA1", "A1B2", "Sheet1!A1"})
        EXPECT_FALSE(ParseA1Area(bad)) << bad;

    // An area as wide as the sheet is written as rows alone, and one as high as the sheet as
    // columns alone.
    EXPECT_EQ(AbsoluteAddress({1, 1, 5, MaxColumns}), "$1:$5");
    EXPECT_EQ(AbsoluteAddress({3, 2, 4, 4}), "$B$3:$D$4");
    EXPECT_EQ(RelativeAddress({1, 28, MaxRows, 28}), "AB:AB");
    // These columns lie where the letters carry over: 26 is Z and 27 AA, 52 is AZ and 53 BA, 702
    // is ZZ and 703 AAA.
    for (int column : {1, 26, 27, 52, 53, 702, 703, MaxColumns})
        EXPECT_EQ(ColumnNumber(ColumnLetters(column)), column);
    EXPECT_EQ(ColumnLetters(28), "AB");
    EXPECT_EQ(ColumnNumber("ab"), 28);
}

// Small column letters name the same columns whatever the desktop's
// language (under Turkish the C library gives "i" no capital).
TEST(Formula, SmallColumnLettersUnderTurkish)
{
    const DesktopLocale turkish(TurkishLocale);
    if (!turkish.available())
        GTEST_SKIP() << "the machine has no locale " << TurkishLocale;
    EXPECT_EQ(ColumnNumber("i"), 9);
    // The value is 1 * 26 + 9, with i as the ninth letter.
    EXPECT_EQ(ColumnNumber("ai"), 35);
    const auto area = ParseA1Area("b2:i9");
    ASSERT_TRUE(area);
    EXPECT_EQ(*area, (Area{2, 2, 9, 9}));
    // Matching sheet names without regard to case must hold for the letter i as well, so both list
    // and LIST are renamed.
    EXPECT_EQ(RenameSheetInFormula("=list!i2+LIST!I3", "List", "Items"), "=Items!i2+Items!I3");
}

TEST(Formula, TypedTextBecomesWhatTypingStores)
{
    // The format is the number format that typing brings along, empty when there is none. 75%
    // stores 0.75 with 0%, and 7.5% stores 0.075 with two decimals. A lone point or percent sign,
    // and 1,5 with its comma, stay texts.
    struct Case {
        const char* text;
        Variant value;
        const char* format;
    } cases[] = {
        {"1.67", 1.67, ""},
        {"0.50", 0.5, ""},
        {"12.", 12.0, ""},
        {".5", 0.5, ""},
        {" 40 ", 40.0, ""},
        {"-3", -3.0, ""},
        {"75%", 0.75, "0%"},
        {"100%", 1.0, "0%"},
        {"7.5%", 0.075, "0.00%"},
        {"TRUE", true, ""},
        {"false", false, ""},
        {".", ".", ""},
        {"", "", ""},
        {"  __________", "  __________", ""},
        {"Yr", "Yr", ""},
        {"1,5", "1,5", ""},
        {"%", "%", ""},
    };
    for (const auto& c : cases) {
        const TypedEntry entry = InterpretTypedText(c.text);
        // The kind is compared apart from the value, so a text stored where a number belongs is
        // reported as such.
        EXPECT_EQ(entry.value.kind(), c.value.kind()) << '"' << c.text << '"';
        EXPECT_TRUE(entry.value == c.value) << '"' << c.text << '"';
        EXPECT_EQ(entry.numberFormat, c.format) << '"' << c.text << '"';
    }
}

}  // namespace
