/*
 * Checks two hours estimates, the full one with current and proposed items and the one with
 * proposed items alone, down to cells, formulas and look. The Profile fixture gives catalogue rows
 * a role, a tick or comment, and yearly hours. An estimate reads the factors from the time-factor
 * form's boxes, works out the hours, lists the items under their roles, sums them in rows 17 to 19
 * and prices them in the summary in rows 4 to 10. Boxes, ticks and flags therefore have to be set
 * before the menu call.
 */
#include "reports/pricing/ServiceHoursEstimates.h"

#include "PricingTestSupport.h"
#include "home/HomeTestSupport.h"
#include "platform/DesktopNumbers.h"
#include "platform/forms/Menus.h"
#include "platform/spreadsheet/ShowWorkbook.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace PricingTest;
using namespace Spreadsheet;
using testing::HasSubstr;

// Shown gives a number as "#n", so the text "20" cannot pass for the number 20. Only the cells
// named are looked at, which is why the lists name empty cells with "" where a list must end or a
// block must be absent. After a mismatch the remaining cells are still compared.
void ExpectCells(const ReadSheet& sheet, const std::vector<CellCase>& cases)
{
    for (const CellCase& c : cases)
        EXPECT_EQ(Shown(sheet, c.address), c.shown) << c.address;
}

// The page set-up and look both estimates share.
void ExpectSharedLook(const Worksheet& sheet)
{
    const PageSettings& page = sheet.pageSetup();
    EXPECT_EQ(page.Orientation(), xlLandscape);
    EXPECT_DOUBLE_EQ(page.TopMargin(), 0.5 * 72);
    EXPECT_DOUBLE_EQ(page.BottomMargin(), 0.6 * 72);
    EXPECT_DOUBLE_EQ(page.LeftMargin(), 0.5 * 72);
    EXPECT_DOUBLE_EQ(page.RightMargin(), 0.5 * 72);
    // Zoom has to be off: in Excel the fit to one page wide and two tall takes effect only then.
    EXPECT_FALSE(page.Zoom());
    EXPECT_EQ(page.FitToPagesWide(), 1);
    EXPECT_EQ(page.FitToPagesTall(), 2);
    EXPECT_TRUE(page.CenterHorizontally());
    EXPECT_TRUE(page.RightFooter().empty());
    EXPECT_TRUE(page.CenterHeader().empty());
    // Wide columns hold the item texts and the narrow one after each its hours. Columns 5 and 6
    // break the pattern because the summary uses them for New and Total, so the third role's block
    // starts at column 7, not 5.
    const double widths[] = {35, 4, 29, 6.5, 6.5, 6.5, 29, 4, 29, 4, 29, 4, 29, 4};
    for (int column = 1; column <= 14; ++column)
        EXPECT_DOUBLE_EQ(sheet.columnWidth(column), widths[column - 1]) << column;
    // Row 40 lies below the lists of this profile, so the font found there belongs to the sheet
    // and not to a filled cell.
    EXPECT_EQ(sheet.styleAt(40, 12).font.size, 10);
    EXPECT_EQ(sheet.styleAt(40, 12).font.name, PV::ReportFontName);
    EXPECT_TRUE(sheet.styleAt(1, 1).font.bold);
    EXPECT_EQ(sheet.styleAt(1, 1).font.size, 18);
    EXPECT_TRUE(sheet.styleAt(21, 13).font.bold);
    EXPECT_EQ(sheet.styleAt(21, 13).font.underline, xlUnderlineStyleSingle);
    EXPECT_EQ(sheet.styleAt(4, 3).horizontalAlignment, xlRight);
    EXPECT_EQ(sheet.styleAt(3, 4).horizontalAlignment, xlRight);
    EXPECT_EQ(sheet.styleAt(9, 7).horizontalAlignment, xlCenter);
    EXPECT_EQ(sheet.styleAt(10, 9).horizontalAlignment, xlCenter);
    EXPECT_EQ(sheet.styleAt(4, 7).numberFormat, "$#,##0");  // a typed "$75"
    EXPECT_EQ(sheet.styleAt(10, 9).numberFormat, "General");
    EXPECT_EQ(sheet.styleAt(9, 5).font.underline, xlUnderlineStyleSingle);
}

// The factor rows as the time-factor form shows them, the typed 20 included.
const std::vector<CellCase> FactorRows = {
    {"A2", "Total number of Employees:"},
    {"B2", Num(20)},
    {"A5", "Currently Use a Payroll Service?"},
    {"B5", ""},
    {"A12", "Workplace Safety Risk Factor (Scale of 1 to 10):"},
    {"B12", Num(1)},
    {"A14", "Executive Portion (%) of Shared Activities:"},
    {"B14", Num(20)},
    {"A15", "Percentage Relief Your Services Offer:"},
    {"B15", Num(75)},
    {"A16", ""},
};

using ServiceEstimate = Profile;

// Rounding differs between the blocks. Payroll has 2.6 current and 3.6 new: the rows below show 2
// and 3 but a total of 6, because 6.2 is rounded after adding. In the summary 75% of 2.6 is 1.95,
// so 1, and with 3 new makes 4: there the rounded figures are added. HR shows that the relief is
// taken before rounding: 75% of 10.9 is 8.175, so 8, where the rounded 10 would give 7.
TEST_F(ServiceEstimate, RoleBlocksFloorsTotalsAndReliefLineReadBack)
{
    // A made-up path, so that the one compared below can only come from this run's save.
    PV::LastSavedFilePath = "earlier";
    const auto book = ServiceHoursEstimates::mnuServiceHoursEstimate_Click();
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/Service_Hours_Estimate.xlsx");
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    const ReadSheet s = Saved("Service_Hours_Estimate.xlsx");

    // The roles take the column pairs A/B, C/D, G/H, I/J, K/L and M/N, and rows 4 to 9 of the
    // summary in the same order, so role 6 is M/N and row 9. The headings of the new lists share
    // one row, so a longer current list in one role moves them in the other blocks too.
    ExpectCells(s, FactorRows);
    // The longest current list (HR) has three items: every NEW heading in
    // row 25 + 3.
    ExpectCells(s, {
                       {"A1", "Ambervale Time / Services Estimate For Pricing Purposes for:  Acme"},
                       {"A21", "Current Initiatives"},
                       {"A22", Item(a)},
                       {"B22", Num(2.6)},
                       {"A23", ""},
                       {"A28", "NEW Proposed Initiatives"},
                       {"A29", Item(p)},
                       {"B29", Num(3.6)},
                       {"A30", ""},
                       {"C21", "Current Initiatives"},
                       {"C22", Item(b1)},
                       {"D22", Num(6.5)},
                       {"C23", Item(b2)},
                       {"D23", Num(0.4)},
                       {"C24", Item(b3)},
                       {"D24", Num(4)},
                       {"C28", "NEW Proposed Initiatives"},
                       {"C29", ""},
                       {"G21", "Current Initiatives"},
                       {"G22", Item(z)},
                       {"H22", Num(0)},
                       {"G28", "NEW Proposed Initiatives"},
                       {"I21", "Current Initiatives"},
                       {"I22", ""},
                       {"K28", "NEW Proposed Initiatives"},
                       {"M22", Item(r)},
                       {"N22", Num(1)},
                       {"M23", ""},
                       {"M28", "NEW Proposed Initiatives"},
                       {"M29", Item(q1)},
                       {"N29", Num(12.5)},
                       {"M30", Item(q2)},
                       {"N30", Num(3.75)},
                       {"M31", ""},
                   });

    // Rows 17 to 19: each rounded down on its own; row 19 rounds the sum
    // (2.6 + 3.6 gives 2, 3 and 6).
    ExpectCells(s, {
                       {"A17", "Current 'Payroll' functions / hours:"},
                       {"B17", Num(2)},
                       {"A18", "New 'Payroll' functions/hours:"},
                       {"B18", Num(3)},
                       {"A19", "Total 'Payroll' hours:"},
                       {"B19", Num(6)},
                       {"C17", "Current 'HR' functions / hours:"},
                       {"D17", Num(10)},
                       {"D18", Num(0)},
                       {"D19", Num(10)},
                       {"G19", "Total 'Risk/Safety' hours:"},
                       {"H19", Num(0)},
                       {"K18", "New 'Trainer' functions/hours:"},
                       {"M17", "Current 'Recruiter' functions / hours:"},
                       {"N17", Num(1)},
                       {"N18", Num(16)},
                       {"M19", "Total 'Recruiter' hours:"},
                       {"N19", Num(17)},
                   });

    // The summary: 75% of the current hours as a whole, rounded down
    // (10.9 gives 8), the new hours, and the two added.
    ExpectCells(s, {
                       {"D3", "Replace"},
                       {"E3", "New"},
                       {"F3", "Total"},
                       {"C4", "Total Payroll Hours:"},
                       {"D4", Num(1)},
                       {"E4", Num(3)},
                       {"F4", Num(4)},
                       {"C5", "Total PHR/SPHR Hours:"},
                       {"D5", Num(8)},
                       {"E5", Num(0)},
                       {"F5", Num(8)},
                       {"C6", "Total Risk/Safety Hours:"},
                       {"F6", Num(0)},
                       {"C9", "Total Recruiter Hours:"},
                       {"D9", Num(0)},
                       {"E9", Num(16)},
                       {"F9", Num(16)},
                       {"D10", "=SUM(d4:d9)"},
                       {"E10", "=SUM(e4:e9)"},
                       {"F10", "=SUM(F4:F9)"},
                       {"G3", "Hourly Billing Rate"},
                       {"G4", Num(75)},
                       {"G5", Num(110)},
                       {"G9", Num(95)},
                       {"I3", "Total Cost"},
                       {"I4", "=+F4*G4"},
                       {"I9", "=+F9*G9"},
                       {"I10", "=SUM(I4:I9)"},
                       {"D11", "(Remember, these hours reflect 75% of the time of REPLACE things, and 100% of time on "
                               "NEW things.)"},
                   });

    // A comment has to begin with "proposed" in lower case; "Proposed soon", " proposed" and "not
    // proposed" fail that. The other two items are ticked but lack a section or a role. The search
    // goes through the whole sheet, so an item in an unexpected place is found too.
    for (int row : {n1, n2, n3, outside, noRole})
        for (const auto& [at, cell] : s.cells)
            EXPECT_NE(cell.text, Item(row)) << "listed in row " << at.first << ", column " << at.second;

    const Worksheet& sheet = book->Worksheets(1);
    ExpectSharedLook(sheet);
    // This format shows a zero cost as a bare "$"; the NEW estimate uses "$#,##0", which shows
    // "$0".
    EXPECT_EQ(sheet.styleAt(4, 9).numberFormat, "$#,###");
    // D9 and F9 are underlined above the sums because Replace and Total are filled here; the NEW
    // estimate fills column E alone.
    EXPECT_EQ(sheet.styleAt(9, 4).font.underline, xlUnderlineStyleSingle);
    EXPECT_EQ(sheet.styleAt(9, 6).font.underline, xlUnderlineStyleSingle);
    EXPECT_EQ(sheet.styleAt(22, 2).numberFormat, "General");
}

TEST_F(ServiceEstimate, HoursAreTheFormulasOfTheBoxesJoinedByText)
{
    // An empty catalogue row keeps its hours even where an empty time row
    // exists; the item without numeric coefficients gets 0.
    const int emptyRow = PublicVariables::LastProfileRow;
    // This row has hours but no text, and the time row set next gets an empty text as well.
    // Matched by text, the two would pair up and the 7 would be lost.
    PV::Qendraarray(emptyRow, 50) = Variant(7.0);
    PV::TimeArray(emptyRow, 0) = Variant("");
    PV::Qendraarray(z, 50) = Variant("stale");
    ServiceHoursEstimates::mnuServiceHoursEstimate_Click();

    // With 20 employees a task's hours are its first coefficient. The result goes to two places:
    // column 50 of the catalogue row and column 18 of the time row.
    EXPECT_EQ(PV::Qendraarray(a, 50), Variant(2.6));
    EXPECT_EQ(PV::TimeArray(Task(a), 18), Variant(2.6));
    EXPECT_EQ(PV::Qendraarray(q2, 50), Variant(3.75));
    // The two places differ for an item without numeric coefficients: the time row stays empty,
    // while the catalogue row gets 0 in place of "stale".
    EXPECT_TRUE(PV::TimeArray(Task(z), 18).isEmpty());
    EXPECT_TRUE(CoreTestSupport::SameCell(PV::Qendraarray(z, 50), Variant(0.0)));
    EXPECT_EQ(PV::Qendraarray(emptyRow, 50), Variant(7.0));
    // The typed 20 is seen through the form, while cell (0, 7), which holds the stored employee
    // count, stays empty and no change is flagged: running an estimate leaves the stored factors
    // alone.
    EXPECT_EQ(frmTimeWksht::instance().FactorText(7), "20");
    EXPECT_EQ(PV::Qendraarray(0, 7), Variant()) << "the typed factor is used, not stored";
    EXPECT_FALSE(PV::TimeFactorsChanged);
}

// On a German desktop the boxes are read as their checks read them: the
// hours are those of the 20 employees typed "20,0", and the relief "75,5"
// is 75.5 percent in its factor row and its line.
TEST_F(ServiceEstimate, OnAGermanDesktopTheBoxesAreReadAsTyped)
{
    // The comma is the decimal sign in this locale, so it is set before the boxes are filled and
    // read. The profile's hours hold for 20 employees, so 2.6 in B22 fits "20,0" read as 20. The
    // relief line still prints 75.5 with a point.
    DesktopNumbers::UseLocale("de_DE.UTF-8");
    frmTimeWksht::instance().Text1[0]->setText("20,0");
    frmTimeWksht::instance().Text1[10]->setText("75,5");
    ServiceHoursEstimates::mnuServiceHoursEstimate_Click();
    const ReadSheet s = Saved("Service_Hours_Estimate.xlsx");
    ExpectCells(s, {
                       {"B2", Num(20)},
                       {"B22", Num(2.6)},
                       {"B15", Num(75.5)},
                       {"D11", "(Remember, these hours reflect 75.5% of the time of REPLACE things, and 100% of time "
                               "on NEW things.)"},
                   });
}

// With nothing current the new headings stand in row 24, one row higher than 25 plus a longest
// list of 0 would put them.
TEST_F(ServiceEstimate, WithoutCurrentItemsOrReliefTheNewHeadingsStandInRow24)
{
    // Removing every tick empties the current lists and also moves r: its comment "proposed
    // anyway" had no effect while it was ticked, and now puts it first among the proposed.
    // Recruiter becomes 1 + 12.5 + 3.75 = 17.25, so 17.
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
        PV::Qendraarray(row, 1) = Variant();
    // A relief that is not a number counts as 0 in the sentence of D11, while its factor row
    // repeats the typed words.
    frmTimeWksht::instance().Text1[10]->setText("a lot");
    ServiceHoursEstimates::mnuServiceHoursEstimate_Click();
    const ReadSheet s = Saved("Service_Hours_Estimate.xlsx");
    ExpectCells(s, {
                       {"A21", "Current Initiatives"},
                       {"A22", ""},
                       {"A24", "NEW Proposed Initiatives"},
                       {"A25", Item(p)},
                       {"M24", "NEW Proposed Initiatives"},
                       {"M25", Item(r)},  // no longer done now: its comment proposes it
                       {"M26", Item(q1)},
                       {"B17", Num(0)},
                       {"B18", Num(3)},
                       {"B19", Num(3)},
                       {"D4", Num(0)},
                       {"F4", Num(3)},
                       {"N18", Num(17)},
                       {"B15", "a lot"},
                       {"D11", "(Remember, these hours reflect 0% of the time of REPLACE things, and 100% of time on "
                               "NEW things.)"},
                   });
}

TEST_F(ServiceEstimate, AFailedSaveIsReportedAndKeepsTheLastSavedPath)
{
    // A folder where the workbook should go: the save cannot replace it.
    const std::string target = TestDoubles::programFolder() + "/Service_Hours_Estimate.xlsx";
    std::filesystem::create_directory(target);
    PV::LastSavedFilePath = "earlier";
    TestDoubles::dialogs().answer(Dialogs::vbOK);

    ServiceHoursEstimates::mnuServiceHoursEstimate_Click();

    EXPECT_EQ(PV::LastSavedFilePath, "earlier");
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    EXPECT_THAT(TestDoubles::dialogs().boxes[0].text, HasSubstr("could not be saved as\r" + target));
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].icon(), Dialogs::vbExclamation);
}

// With saving off the workbook is still opened through the shell once, but no file of that name
// appears and the last path stays.
TEST_F(ServiceEstimate, AutoSaveOffLeavesTheLastSavedPath)
{
    PV::AutoSaveExcelFiles = false;
    PV::LastSavedFilePath = "earlier";
    ASSERT_TRUE(ServiceHoursEstimates::mnuServiceHoursEstimate_Click());
    EXPECT_EQ(PV::LastSavedFilePath, "earlier");
    EXPECT_FALSE(std::filesystem::exists(TestDoubles::programFolder() + "/Service_Hours_Estimate.xlsx"));
    EXPECT_EQ(TestDoubles::shell().opened.size(), 1u);
}

// The role is read as a number, whatever kind of cell holds it: an item
// of role 2 follows the HR items of its section (C24, before b3 of the next
// section), of role 1 the payroll one, of role 6 the recruiter one; any
// other reading lists it under no role.
TEST_F(ServiceEstimate, AnItemIsListedUnderTheRoleItsCellReadsAs)
{
    // The workbook is inspected in memory, so the runs in the loop need no file.
    PV::AutoSaveExcelFiles = false;
    struct Case {
        Variant role;
        const char* listedAt;  // "" for nowhere
    };
    // A text counts when it reads as a whole role number, with blanks around it or as "2.0" too.
    // "2.5" is neither cut to 2 nor rounded, and 0, 7, a word or an empty cell give no role.
    const Case cases[] = {
        {Variant("2"), "C24"},        {Variant(" 2 "), "C24"},  {Variant(int16_t{2}), "C24"},
        {Variant(2.0), "C24"},        {Variant("2.0"), "C24"},  {Variant("1"), "A23"},
        {Variant(int16_t{6}), "M23"}, {Variant("2.5"), ""},     {Variant("HR"), ""},
        {Variant(int16_t{7}), ""},    {Variant(int16_t{0}), ""}, {Variant(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role.toString());
        PV::Qendraarray(noRole, 25) = c.role;
        const auto book = ServiceHoursEstimates::mnuServiceHoursEstimate_Click();
        ASSERT_TRUE(book);
        const Worksheet& sheet = book->Worksheets(1);
        std::string listedAt;
        for (const auto& [at, cell] : sheet.cells())
            if (cell.value.isText() && cell.value.text() == Item(noRole))
                listedAt = ColumnLetters(at.second) + std::to_string(at.first);
        EXPECT_EQ(listedAt, c.listedAt);
        // the HR items of the next section move down past it, or stay
        const CellData* b3Cell = sheet.cellAt(std::string(c.listedAt) == "C24" ? 25 : 24, 3);
        // Lists follow catalogue order: b1 and b2 take rows 22 and 23, and b3 the next one. As an
        // HR item noRole comes before b3, so it takes row 24 and b3 moves to 25.
        ASSERT_TRUE(b3Cell);
        EXPECT_EQ(b3Cell->value.text(), Item(b3));
    }
}

using NewServicesEstimate = Profile;

// Without a current part the headings stay in row 21, rows 17 and 19 are empty and the summary
// fills New alone. Costs are therefore column E times the rate, not F, and remain 0 until a rate
// is typed, as the rates start at 0. Item r is missing from column M because its tick outweighs
// its comment.
TEST_F(NewServicesEstimate, OnlyProposedItemsFromRow22WithTheirTotalsReadBack)
{
    const auto book = ServiceHoursEstimates::mnuNEWservicesHrsEst_Click();
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/NEW_Services_Hours_Estimate.xlsx");
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    const ReadSheet s = Saved("NEW_Services_Hours_Estimate.xlsx");

    ExpectCells(s, FactorRows);
    ExpectCells(s, {
                       {"A1", "Ambervale Time / NEW Services Estimate For Pricing Purposes for:  Acme"},
                       {"A21", "NEW Proposed Initiatives"},
                       {"A22", Item(p)},
                       {"B22", Num(3.6)},
                       {"A23", ""},
                       {"C21", "NEW Proposed Initiatives"},
                       {"C22", ""},
                       {"M21", "NEW Proposed Initiatives"},
                       {"M22", Item(q1)},
                       {"N22", Num(12.5)},
                       {"M23", Item(q2)},
                       {"N23", Num(3.75)},
                       {"M24", ""},
                       {"A17", ""},
                       {"A18", "New 'Payroll' functions/hours:"},
                       {"B18", Num(3)},
                       {"C18", "New 'HR' functions/hours:"},
                       {"D18", Num(0)},
                       {"M18", "New 'Recruiter' functions/hours:"},
                       {"N18", Num(16)},  // 12.5 + 3.75 rounded down
                       {"A19", ""},
                       {"D3", ""},
                       {"E3", "New"},
                       {"F3", ""},
                       {"C4", "Total Payroll Hours:"},
                       {"D4", ""},
                       {"E4", Num(3)},
                       {"F4", ""},
                       {"E5", Num(0)},
                       {"E9", Num(16)},
                       {"E10", "=SUM(e4:e9)"},
                       {"D10", ""},
                       {"G3", "Full Loaded Hrly Bill or Cost Rate"},
                       {"G4", Num(0)},
                       {"G9", Num(0)},
                       {"I3", "Total Cost"},
                       {"I4", "=+E4*G4"},
                       {"I9", "=+E9*G9"},
                       {"I10", "=SUM(I4:I9)"},
                       {"D11", ""},
                   });

    const Worksheet& sheet = book->Worksheets(1);
    ExpectSharedLook(sheet);
    EXPECT_EQ(sheet.styleAt(4, 9).numberFormat, "$#,##0");
    EXPECT_EQ(sheet.styleAt(9, 4).font.underline, xlUnderlineStyleNone);
}

// Both menu items of the hidden tools menu, in each edition: the fixed
// file names in the program folder.
class PricingMenus : public testing::TestWithParam<EditionPreset> {};

TEST_P(PricingMenus, SaveUnderTheirFixedNames)
{
    frmHome& home = HomeTestSupport::LoadHome(GetParam());
    PV::AutoSaveExcelFiles = true;
    // The value has to be stored before the first trigger, because that call loads the form. Both
    // estimates then show 35 in B2.
    PV::Qendraarray(0, 7) = Variant("35");  // stored; the time-factor form shows it when it loads
    struct Case {
        const char* item;
        const char* file;
        const char* title;
    } cases[] = {
        {"mnuServiceHoursEstimate", "Service_Hours_Estimate.xlsx",
         "Ambervale Time / Services Estimate For Pricing Purposes for:  "},
        {"mnuNEWservicesHrsEst", "NEW_Services_Hours_Estimate.xlsx",
         "Ambervale Time / NEW Services Estimate For Pricing Purposes for:  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The item is triggered by its name, so the test needs no visible menu; a false result
        // ends it for this edition.
        ASSERT_TRUE(Menus::Trigger(&home, c.item));
        const std::string path = TestDoubles::programFolder() + "/" + c.file;
        EXPECT_EQ(PV::LastSavedFilePath, path);
        const ReadResult read = ReadWorkbook(path);
        ASSERT_TRUE(read.ok()) << read.message;
        EXPECT_EQ(Shown(read.sheets.front(), "A1"), c.title);  // no client name
        EXPECT_EQ(Shown(read.sheets.front(), "B2"), Num(35));
    }
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    EXPECT_FALSE(frmTimeWksht::instance().Visible()) << "loaded hidden";
}

// Another edition is covered only once it is added to this list.
INSTANTIATE_TEST_SUITE_P(Editions, PricingMenus, testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex));

}  // namespace
