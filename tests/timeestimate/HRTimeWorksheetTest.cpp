/*
 * Checks the HR time worksheet in its two modes: a blank form to fill in, and an estimate computed
 * from the client's figures. The sheet has two halves, executive time in columns A to F and
 * administrative time in H to M, each with its own list, numbering and totals. Create reads the
 * ticks and the client figures in row 0 of PV::Qendraarray, and in estimate mode also the yearly
 * hours and periods in PV::TimeArray. TimeWkshtEstimateMode selects the mode and the file name;
 * Create clears it, so it must be set before each estimate.
 */
#include "reports/frame/WorkbookFrame.h"
#include "timeestimate/HRTimeWorksheet.h"

#include "WorksheetTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace WorksheetTest;
using namespace Spreadsheet;
using HRTimeWorksheet::TimeWkshtEstimateMode;


// Executive half: Recruiting (row 8) with a, b; Hiring (row 11) with e;
// total row 13. Administrative half: Recruiting with b, c, d; Hiring (row
// 12) with f; total row 14. b is in both halves; b and e are of interest.
class TimeWorksheet : public TwoSections {
protected:
    void SetUp() override
    {
        TwoSections::SetUp();
        a = first[0], b = first[1], c = first[2], d = first[3], e = second[0], f = second[1];
        // Column 2 lists an item in the executive half, column 3 in the administrative half, and
        // column 5 highlights it where it is listed.
        Tick(a, {1, 2});
        Tick(b, {1, 2, 3, 5});
        Tick(c, {1, 3});
        Tick(d, {1, 3});
        Tick(e, {1, 2, 5});
        Tick(f, {1, 3});
        PV::Qendraarray(first[4], 5) = PV::Tick;  // interest alone lists nothing
        PV::ProspectName = "Acme";
    }
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

TEST_F(TimeWorksheet, BlankLayoutReadsBackCellForCell)
{
    const auto book = HRTimeWorksheet::Create();
    ASSERT_TRUE(book);
    const ReadSheet s = Saved("HR_Time_Wksht.xlsx");

    EXPECT_EQ(Text(s, 3, 1), "Prepared by:  Ambervale    for    Acme");
    EXPECT_EQ(Text(s, 2, 1),
              "( Yellow highlights indicate where you expressed specific additional interest.   Asterisk (*) indicate "
              "'affiliate-provided' services. )");
    EXPECT_EQ(Text(s, 6, 1), "Current Owner / Executive Time:");
    EXPECT_EQ(Text(s, 6, 8), "Current Administrator Time:");
    EXPECT_EQ(Text(s, 6, 4), "Choose Frequency Below");
    EXPECT_EQ(Text(s, 6, 13), "Per Year");
    EXPECT_FALSE(s.at(4, 1));  // no summary in blank mode

    // sections and items; numbers run on across sections, per half
    struct Label {
        int row, column;
        std::string text;
    } labels[] = {
        {8, 1, "Recruiting"}, {9, 1, "1) " + Item(a)}, {10, 1, "2) " + Item(b)}, {11, 1, "Hiring"},
        {12, 1, "3) " + Item(e)}, {8, 8, "Recruiting"}, {9, 8, "1) " + Item(b)}, {10, 8, "2) " + Item(c)},
        {11, 8, "3) " + Item(d)}, {12, 8, "Hiring"}, {13, 8, "4) " + Item(f)},
    };
    for (const Label& l : labels)
        EXPECT_EQ(Text(s, l.row, l.column), l.text) << l.row << "," << l.column;
    EXPECT_EQ(Text(s, 9, 2), "  __________");
    EXPECT_EQ(Text(s, 9, 3), "Hrs/");
    EXPECT_EQ(Text(s, 9, 4), "_______");
    // Turns the entry into hours per year: 2 hours per "Wk" become 104. The untouched line in
    // column D matches no period and gives 0.
    EXPECT_EQ(Formula(s, 9, 6), "=IF(D9=\"Mnth\",B9*12,IF(D9=\"Yr\",B9,IF(D9=\"Wk\",B9*52,IF(D9=\"Qtr\",B9*4,0))))");
    // The same formula seven columns to the right, so B, D and F become I, K and M.
    EXPECT_EQ(Formula(s, 13, 13), "=IF(K13=\"Mnth\",I13*12,IF(K13=\"Yr\",I13,IF(K13=\"Wk\",I13*52,IF(K13=\"Qtr\",I13*4,0))))");

    // the totals blocks, each below its own list
    struct FormulaCell {
        int row, column;
        const char* formula;
    } formulas[] = {
        {13, 6, "=SUM(F8:F12)"},
        {14, 1, "=\"Estimate (Percentage) of Time Recaptured Due to Services Offered\""},
        {15, 6, "=IF(F14>0,F14*F13,F13)"},
        {17, 2, "=IF(B16=\"  $__________\",\"  $__________\",F15*B16)"},
        {20, 2, "=IF(B19=\"  $__________\",\"  $__________\",F15*B19)"},
        {14, 13, "=SUM(M8:M13)"},
        {16, 13, "=IF(M15>0,M15*M14,M14)"},
        {18, 9, "=IF(I17=\"  $__________\",\"  $__________\",M16*I17)"},
        {21, 9, "=IF(I20=\"  $__________\",\"  $__________\",M16*I20)"},
        {23, 9, "=IF($B$19=\"  $__________\",\"  $__________\",M16*$B$19)"},
    };
    for (const FormulaCell& c : formulas)
        EXPECT_EQ(Formula(s, c.row, c.column), c.formula) << c.row << "," << c.column;
    EXPECT_EQ(Number(s, 14, 6), 1.0);  // relief empty: 100%
    EXPECT_EQ(Text(s, 16, 1), "Average Cost of Executive Time (Wage/hour):");
    EXPECT_EQ(Text(s, 16, 2), "  $__________");
    EXPECT_EQ(Text(s, 20, 1), "Total Value of Direct Executive Time (Profits/Year):");
    EXPECT_EQ(Text(s, 21, 10), "/Year (Direct)");
    EXPECT_EQ(Text(s, 23, 8), "* Total Leveraged Value of Administrative Time (Profits/Yr):");
    EXPECT_NE(Formula(s, 24, 8).find("DOLLAR($B$19,0)"), std::string::npos) << Formula(s, 24, 8);
    EXPECT_EQ(Text(s, 26, 13), "Vantorel software Ambervale");

    // what the reader cannot see: styles, entry cells and the drop-down
    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_EQ(sheet.styleAt(8, 1).fill, PV::ReportsColor);
    EXPECT_TRUE(sheet.styleAt(8, 1).font.bold);
    EXPECT_EQ(sheet.styleAt(8, 1).font.color, PV::ReportHeadingFontColor);
    EXPECT_EQ(sheet.styleAt(8, 1).borders[SideBottom].weight, xlHairline);
    EXPECT_EQ(sheet.styleAt(10, 1).fill, WorkbookFrame::InterestColor);
    EXPECT_EQ(sheet.styleAt(9, 8).fill, WorkbookFrame::InterestColor);
    EXPECT_EQ(sheet.styleAt(12, 1).fill, WorkbookFrame::InterestColor);
    EXPECT_FALSE(sheet.styleAt(9, 1).fill);
    EXPECT_FALSE(sheet.styleAt(10, 2).fill);
    // Hours, frequency, relief and rates are open for entry. So are the total hours in F13 and
    // M14, although they hold a formula, which lets a user type a known total over the sum.
    // Results such as F15, B17 and I23 stay locked.
    struct Entry {
        int row, column;
        bool locked;
    } entries[] = {{9, 2, false}, {9, 4, false}, {13, 6, false}, {14, 6, false}, {16, 2, false}, {19, 2, false},
                   {9, 1, true},  {9, 3, true},  {9, 6, true},   {15, 6, true},  {17, 2, true},  {14, 13, false},
                   {17, 9, false}, {23, 9, true}};
    for (const Entry& c : entries)
        EXPECT_EQ(sheet.styleAt(c.row, c.column).locked, c.locked) << c.row << "," << c.column;
    EXPECT_TRUE(sheet.ProtectContents());
    // Three items on the left and four on the right; b is in both halves and counts twice.
    ASSERT_EQ(sheet.validations().size(), 7u);  // one per listed item
    const ValidationRule& rule = sheet.validations().front().rule;
    EXPECT_EQ(rule.formula1, "Mnth,Yr,Wk,Qtr");
    EXPECT_EQ(rule.alertStyle, xlValidAlertInformation);
    EXPECT_EQ(rule.errorMessage, "Choose a frequency from the dropdown box");
    EXPECT_FALSE(rule.showInput);
    EXPECT_TRUE(rule.showError);

    const PageSettings& page = sheet.pageSetup();
    EXPECT_EQ(page.Orientation(), xlLandscape);
    // Excel applies the fit-to-page values when Zoom is off. One page wide and 0 tall means the
    // width is fixed and the length may run over several pages.
    EXPECT_FALSE(page.Zoom());
    EXPECT_EQ(page.FitToPagesWide(), 1);
    EXPECT_EQ(page.FitToPagesTall(), 0);
    // In points: 18 is a quarter of an inch, and 0.6 inch is 43.2.
    EXPECT_DOUBLE_EQ(page.TopMargin(), 18);
    EXPECT_DOUBLE_EQ(page.BottomMargin(), 0.6 * 72);
    EXPECT_EQ(page.RightFooter(), "");
    EXPECT_FALSE(sheet.displayGridlines());
    // Row 30 lies below the last block, so the font size must reach beyond the filled cells.
    EXPECT_EQ(sheet.styleAt(30, 5).font.size, 8);
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/HR_Time_Wksht.xlsx");
}

TEST_F(TimeWorksheet, HalfWithoutItemsAndGivenRelief)
{
    // Takes the three items out of the executive half. b stays on the right through column 3, so
    // that half keeps its rows.
    for (int row : {a, b, e})
        PV::Qendraarray(row, 2) = "";
    // Stored as a percentage, 75, and written to the sheet as the share 0.75 in both halves.
    PV::Qendraarray(0, 20) = 75.0;
    const auto book = HRTimeWorksheet::Create();
    ASSERT_TRUE(book);
    const ReadSheet s = Saved("HR_Time_Wksht.xlsx");
    EXPECT_EQ(Text(s, 8, 1), "Recruiting");
    EXPECT_EQ(Text(s, 9, 1), "Hiring");
    // total row 10: only its line, no formula, locked
    EXPECT_FALSE(s.at(10, 6) && s.at(10, 6)->hasFormula());
    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_TRUE(sheet.styleAt(10, 6).locked);
    EXPECT_EQ(sheet.styleAt(10, 6).borders[SideTop].lineStyle, xlContinuous);
    // The recovered hours keep their formula although F10 holds none; an empty F10 counts as 0.
    EXPECT_EQ(Formula(s, 12, 6), "=IF(F11>0,F11*F10,F10)");
    EXPECT_DOUBLE_EQ(Number(s, 11, 6), 0.75);
    EXPECT_DOUBLE_EQ(Number(s, 15, 13), 0.75);
}

// TimeArray's row of a profile row's item.
int TimeRow(int profileRow)
{
    // The two tables do not share row numbers, so the item is found by its text.
    return CoreTestSupport::TimeRowOf(Item(profileRow));
}

TEST_F(TimeWorksheet, EstimateTakesTheTaskHoursOfTheClient)
{
    // Thirteen figures for columns 7 to 19 of row 0. The first twelve feed CalcTaskHoursPerYear,
    // and the last, 20, is the executive portion in percent.
    const Variant factors[] = {Variant(50.0), Variant(3.0), Variant(26.0), Variant("No"), Variant(12.0),
                               Variant(8.0),  Variant(2.0), Variant(1.0),  Variant(3.0),  Variant(1.0),
                               Variant(5.0),  Variant(4.0), Variant(20.0)};
    for (int j = 0; j < 13; ++j)
        PV::Qendraarray(0, 7 + j) = factors[j];
    PV::Qendraarray(0, 21) = 60.0;
    // Given as text on purpose: the sheet must still hold the number 150 in B19.
    PV::Qendraarray(0, 22) = "150";
    PV::Qendraarray(0, 23) = 25.0;
    // the value of administrative time left empty
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
        if (!PV::TimeArray(row, 0).toString().empty())
            PV::TimeArray(row, 18) = PV::CalcTaskHoursPerYear(
                Variant(int16_t(row)), factors[0], factors[1], factors[2], factors[3], factors[4], factors[5],
                factors[6], factors[7], factors[8], factors[9], factors[10], factors[11]);
    // The yearly hours have to be in column 18 by now, because Create takes them from the table.
    TimeWkshtEstimateMode = true;
    const auto book = HRTimeWorksheet::Create();
    ASSERT_TRUE(book);
    EXPECT_FALSE(TimeWkshtEstimateMode);
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    const ReadSheet s = Saved("HR_Time_Wksht_Estimate.xlsx");

    // Works out the expected cell as yearly hours times share, divided by the periods in a year.
    // The frequency stands two columns right of the hours, D for B and K for I. The tolerance of
    // 0.005 allows for the two decimals on the sheet, where 100 hours a year show as 8.33 per
    // month.
    const auto expectHours = [&](int sheetRow, int hoursColumn, int profileRow, double share) {
        const int k = TimeRow(profileRow);
        // A fatal assertion in a lambda leaves just the lambda, so the calls for the other items
        // still run.
        ASSERT_GT(k, 0);
        const double divisor = std::map<std::string, double>{{"Yr", 1}, {"Qtr", 4}, {"Mnth", 12}, {"Wk", 52}}.at(
            PV::TimeArray(k, 19).toString());
        EXPECT_EQ(Text(s, sheetRow, hoursColumn + 2), PV::TimeArray(k, 19).toString());
        EXPECT_NEAR(Number(s, sheetRow, hoursColumn), PV::TimeArray(k, 18).toNumber() * share / divisor, 0.005)
            << Item(profileRow);
    };
    expectHours(9, 2, a, 1);
    expectHours(10, 2, b, 0.2f);  // shared: the executive portion
    expectHours(12, 2, e, 1);
    // The administrative half gets the rest of the shared item, so the two portions add up to the
    // whole.
    expectHours(9, 9, b, 1 - 0.2f);
    expectHours(10, 9, c, 1);
    expectHours(13, 9, f, 1);

    EXPECT_EQ(Number(s, 16, 2), 60);
    EXPECT_EQ(Number(s, 19, 2), 150);
    EXPECT_EQ(Number(s, 17, 9), 25);
    // A rate that was not given leaves the cell blank in an estimate, without the placeholder line
    // of the blank form.
    EXPECT_FALSE(s.at(20, 9) && s.at(20, 9)->kind != ReadCell::Kind::Empty);

    // the profile block four rows below the executive value rate (row 19)
    EXPECT_EQ(Text(s, 23, 1), "Acme Unique Employment Profile:");
    EXPECT_EQ(Text(s, 24, 1), "Total number of Employees:");
    // Factor j stands in row 24 + j: the employees in row 24, the fourth factor, "No", in row 27
    // and the portion in row 36.
    EXPECT_EQ(Number(s, 24, 2), 50);
    EXPECT_EQ(Text(s, 27, 2), "No");
    EXPECT_EQ(Text(s, 36, 1), "Executive Portion (%) of Shared Activities:");
    EXPECT_EQ(Number(s, 36, 2), 20);

    // A part of the summary disappears when its rates are zero or empty. Here I20 is empty, which
    // Excel treats as 0, so the last part adds B20 and I23 and is called leveraged; with a rate in
    // I20 it would add B20 and I21.
    EXPECT_EQ(Formula(s, 4, 1),
              "=\"~\"&ROUND(F$15+M$16,0)&\" Recovered Hours\"&IF($B$16+$I$17<=0,\"\",\",    ~\"&DOLLAR(B$17+I$18,0)&"
              "\" Internal Cost\") & IF($B$19+$I$20<=0,\"\",\",     ~\"&IF(I$20=0,DOLLAR(ROUND(B$20+I$23,0),0) &\" "
              "Potential Leveraged* Value\",DOLLAR(ROUND(B$20+I$21,0),0) &\" Potential Value\"))");
    const Worksheet& sheet = book->Worksheets(1);
    // Looks up the last column, M, and finds an area that begins in column A, so the summary spans
    // the sheet.
    EXPECT_TRUE(sheet.mergeAreaAt(4, 13));
    EXPECT_EQ(sheet.mergeAreaAt(4, 13)->column1, 1);
    EXPECT_EQ(sheet.styleAt(4, 1).font.size, 18);
}

TEST_F(TimeWorksheet, EstimateSplitsSharedItemsByTheExecutivePortion)
{
    // With a portion of 20, 100 hours a year make 8.33 a month for a, while b is split into 1.67
    // and 6.67. A portion that was not set counts as 0 without a word, and an empty text also
    // counts as 0 but raises a warning. The text "100" is accepted as a number and leaves nothing
    // for the administrator.
    struct Case {
        const char* name;
        Variant portion;
        double hours;
        const char* period;
        double alone;        // hours per period of a, executive time only
        double left, right;  // hours per period of b, both kinds of time
        bool warning;
    } cases[] = {
        {"portion 20", Variant(20.0), 100, "Mnth", 8.33, 1.67, 6.67, false},
        {"portion never set", Variant(), 100, "Mnth", 8.33, 0, 8.33, false},
        {"portion 100", Variant("100"), 52, "Wk", 1, 1, 0, false},
        {"portion no number", Variant(""), 100, "Qtr", 25, 0, 25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the boxes of the previous case, so the count below is this case's own. The ticks
        // from SetUp survive it, but the preference for automatic saving is written again.
        TestDoubles::resetAll();
        Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
        PV::Qendraarray(0, 19) = c.portion;
        // Sets the hours by hand, so the expected values depend on period and portion and not on
        // the client factors.
        for (int row : {a, b}) {
            PV::TimeArray(TimeRow(row), 18) = c.hours;
            PV::TimeArray(TimeRow(row), 19) = c.period;
        }
        // An answer is queued for the warning case alone; the other cases must finish without a
        // box.
        if (c.warning)
            TestDoubles::dialogs().answer(Dialogs::vbOK);
        TimeWkshtEstimateMode = true;
        HRTimeWorksheet::Create();
        const ReadSheet s = Saved("HR_Time_Wksht_Estimate.xlsx");
        EXPECT_DOUBLE_EQ(Number(s, 9, 2), c.alone);
        EXPECT_EQ(Text(s, 9, 4), c.period);
        EXPECT_DOUBLE_EQ(Number(s, 10, 2), c.left);
        EXPECT_DOUBLE_EQ(Number(s, 9, 9), c.right);
        EXPECT_EQ(TestDoubles::dialogs().boxes.size(), c.warning ? 1u : 0u);
        EXPECT_EQ(PV::ErrorOccurred, c.warning);
    }
}

}  // namespace
