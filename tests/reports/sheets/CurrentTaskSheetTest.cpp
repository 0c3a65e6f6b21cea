/*
 * Checks the sheet that lists only the items a client already has, under their section headings.
 * The tests prepare an edition with Start, tick items, run the menu handler and read the saved
 * file back. The list runs down a block of four columns from row 7 and goes on in a new block to
 * the right once a page of 25 array rows ends beyond row 107. The cases go from no current items
 * through three items to full lists, so both the headings alone and the change of block are
 * covered.
 */
#include "reports/sheets/TaskSheets.h"

#include "TaskSheetsTestSupport.h"
#include "reports/frame/WorkbookFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace TaskSheetsTest;
using namespace Spreadsheet;

// The constant tail of the line in A6. The words before it name the kind of service and differ by
// edition.
const std::string Legend =
    " services.  Items highlighted in yellow are those you expressed specific interest in.)";

TEST(CurrentTaskSheet, FourAreaListWithThreeCurrentItemsReadsBack)
{
    Start(EditionPreset::Dunmere);
    const std::vector<int> first = Items(1, 25);
    const int marked = first[0], unmarked = first[1], interest = first[2];
    // The digits are the columns to tick: 1 for current, 2 to 4 for the marks in B to D, 5 for
    // interest. "123" therefore shows marks in B8 and C8 and leaves D8 empty.
    Tick(marked, "123");
    Tick(unmarked, "1");
    Tick(interest, "145");
    Tick(Items(26, 50)[0], "5");  // interest alone: not listed

    const auto book = TaskSheets::mnuCurrentStuff_Click();
    ASSERT_TRUE(book);
    // Creating the list must not bring up a message box.
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/Current_HR_Functions.xlsx");
    const ReadSheet s = Saved("Current_HR_Functions.xlsx");
    ExpectCells(s, {
                       {"A1", "HRO Business Value Assessment - Current Profile"},
                       {"A2", "Prepared by:  Ambervale    for    Acme"},
                       {"A4", ""},
                       {"A5", "Your Current Effort / Services / Products Where Ambervale Will Save You Time and Money"},
                       {"A6", "(Asterisks (*) indicate Fee-Extra" + Legend},
                       {"A7", "   1) Human Resources"},
                       {"B7", "Exec Time"},
                       {"C7", "Admin Time"},
                       {"D7", "Fees / Costs"},
                       {"A8", Item(marked)},
                       {"B8", PV::Tick},
                       {"C8", PV::Tick},
                       {"D8", ""},
                       {"A9", Item(unmarked)},
                       {"B9", ""},
                       {"A10", Item(interest)},
                       {"D10", PV::Tick},
                       // The continued pages leave no rows; no labels on later headings.
                       {"A11", "   2) Benefits Management"},
                       {"B11", ""},
                       {"A12", "   3) Workers Comp / Safety"},
                       {"A13", "   4) Payroll and Tax Administration"},
                       {"A14", ""},
                       {"F7", ""},
                   });

    const Worksheet& sheet = book->Worksheets(1);
    ExpectTaskSheetPage(sheet, "$1:$4");
    EXPECT_EQ(sheet.pageSetup().Zoom(), 100);
    // The second block has its widths even though the list is too short to reach it. Column 10
    // keeps the default width, as no third block is opened.
    ExpectWidths(sheet, {33, 4, 4, 4, 1, 33, 4, 4, 4});
    EXPECT_EQ(sheet.columnWidth(10), sheet.defaultColumnWidth());

    EXPECT_TRUE(StyleAt(sheet, "A1").font.bold);
    EXPECT_EQ(StyleAt(sheet, "A1").font.size, 13);
    EXPECT_EQ(StyleAt(sheet, "A2").font.size, 12);
    // Only the format and alignment of A3 are checked, not its value.
    EXPECT_EQ(StyleAt(sheet, "A3").numberFormat, "m/d/yyyy");
    EXPECT_EQ(StyleAt(sheet, "A3").horizontalAlignment, 2);
    // Characters are counted from 1, and "Your " takes the first five.
    EXPECT_EQ(UnderlinedCharacters(sheet, "A5"), Span(6, 12)) << "the word \"Current\"";
    EXPECT_TRUE(StyleAt(sheet, "A6").font.italic);
    EXPECT_FALSE(StyleAt(sheet, "A6").font.bold);
    EXPECT_EQ(StyleAt(sheet, "A6").font.size, 6);

    // The heading: only its cell, filled, no border.
    const CellStyle heading = StyleAt(sheet, "A7");
    EXPECT_TRUE(heading.font.bold);
    EXPECT_EQ(heading.fill, PV::ReportsColor);
    EXPECT_EQ(heading.font.color, PV::ReportHeadingFontColor);
    EXPECT_TRUE(NoBorder(heading));
    const CellStyle label = StyleAt(sheet, "C7");
    EXPECT_EQ(label.font.size, 6);
    EXPECT_TRUE(label.font.bold && label.wrapText);
    EXPECT_EQ(label.horizontalAlignment, 3);
    EXPECT_EQ(label.verticalAlignment, 3);
    // The heading's colour stops at column A; the labels beside it in the same row have no fill.
    EXPECT_FALSE(label.fill);
    // The labels' row holds their two wrapped lines, as the spreadsheet
    // application grows it; the other rows keep their font's height.
    EXPECT_DOUBLE_EQ(sheet.rowHeight(7), 16.5);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(11), sheet.rowHeight(8));
    EXPECT_LT(sheet.rowHeight(8), 16.5);

    // Marks in Wingdings, bold, centred; every edge of the four cells.
    for (const char* cell : {"A8", "B8", "C8", "D8"})
        EXPECT_TRUE(HairlineBox(StyleAt(sheet, cell))) << cell;
    EXPECT_EQ(StyleAt(sheet, "B8").font.name, "Wingdings");
    EXPECT_TRUE(StyleAt(sheet, "D8").font.bold);
    EXPECT_EQ(StyleAt(sheet, "C8").horizontalAlignment, 3);
    EXPECT_EQ(StyleAt(sheet, "A8").font.name, PV::ReportFontName);
    // Yellow: the marks of an item without any, the whole row of an item
    // of interest, nothing else.
    const std::vector<std::pair<const char*, bool>> yellow = {
        {"A8", false}, {"B8", false}, {"A9", false}, {"B9", true}, {"C9", true}, {"D9", true},
        {"A10", true}, {"B10", true}, {"D10", true}, {"E10", false}};
    // Row 8 has marks and no interest, so it stays plain. Row 9 was ticked with "1" alone, which
    // fills B to D but not the item. Row 10 is filled up to D and not into the gap column E.
    for (const auto& [cell, filled] : yellow)
        EXPECT_EQ(StyleAt(sheet, cell).fill == WorkbookFrame::InterestColor, filled) << cell;
}

// One edition with its client name and the texts expected in A1, A2, A5, A6 and A7. For A6 only
// the varying words are given.
struct EditionTexts {
    EditionPreset preset;
    const char* client;
    const char* a1;
    const char* a2;
    const char* a5;
    const char* legendKind;
    const char* firstHeading;
};

// GoogleTest finds this function through the type's namespace and uses it to show the parameter in
// messages. Without it the struct would be printed as raw bytes.
void PrintTo(const EditionTexts& e, std::ostream* os)
{
    *os << CoreTestSupport::PresetName(e.preset);
}

class CurrentTaskSheetTexts : public testing::TestWithParam<EditionTexts> {};

// No item is ticked here, so the first heading in A7 appears without any current item under it.
TEST_P(CurrentTaskSheetTexts, FollowTheEdition)
{
    const EditionTexts& e = GetParam();
    Start(e.preset, e.client);
    ASSERT_TRUE(TaskSheets::mnuCurrentStuff_Click());
    const ReadSheet s = Saved("Current_HR_Functions.xlsx");
    ExpectCells(s, {{"A1", e.a1},
                    {"A2", e.a2},
                    {"A5", e.a5},
                    {"A6", std::string("(Asterisks (*) indicate ") + e.legendKind + Legend},
                    {"A7", e.firstHeading}});
}

// The second case also has an empty client name, so it covers the shorter A2 as well as the other
// edition's wording.
INSTANTIATE_TEST_SUITE_P(
    Editions, CurrentTaskSheetTexts,
    testing::Values(EditionTexts{EditionPreset::Dunmere, "Acme", "HRO Business Value Assessment - Current Profile",
                                 "Prepared by:  Ambervale    for    Acme",
                                 "Your Current Effort / Services / Products Where Ambervale Will Save You Time and Money",
                                 "Fee-Extra", "   1) Human Resources"},
                    EditionTexts{EditionPreset::Korvex, "", "HR Business Value Assessment - Current Profile",
                                 "Prepared by:  Ambervale",
                                 "Your Current Effort / Services / Products That Take You Time and Money",
                                 "Affiliate-Provided", "  1) Recruiting"}));

TEST(CurrentTaskSheet, NothingCurrentLeavesTheHeadingsOneUnderTheOther)
{
    Start(EditionPreset::Korvex);
    const auto book = TaskSheets::mnuCurrentStuff_Click();
    ASSERT_TRUE(book);
    const ReadSheet s = Saved("Current_HR_Functions.xlsx");
    const std::vector<std::string> headings = SectionHeadings(EditionPreset::Korvex);
    ASSERT_EQ(headings.size(), 11u);
    // Headings of empty sections take one row each with no gap, so the eleven of them fill A7 to
    // A17 and A18 is the first empty cell.
    for (std::size_t i = 0; i < headings.size(); ++i)
        EXPECT_EQ(At(s, "A" + std::to_string(7 + i)), headings[i]);
    ExpectCells(s, {{"B7", "Exec Time"}, {"B8", ""}, {"A18", ""}});
}

// Everything done: with the built-in catalogue block 1 ends at the first
// page boundary past row 107 and block 2 takes the rest; every item and
// every section heading stands exactly once.
class CurrentTaskSheetFull : public testing::TestWithParam<LayoutCase> {};

TEST_P(CurrentTaskSheetFull, EveryItemOnceAndTheRestartBetweenPages)
{
    Start(GetParam().preset);
    // Only column 1 is ticked, which is enough to list an item; the number of rows depends on
    // nothing else.
    TickAll("1");
    ASSERT_TRUE(TaskSheets::mnuCurrentStuff_Click());
    const ReadSheet s = Saved("Current_HR_Functions.xlsx");
    // The expected cells are worked out here, after Start, because they read item texts from the
    // shared array.
    ExpectCells(s, GetParam().cells());
    // No third block with the built-in catalogue.
    ExpectEachOnce(s, SectionHeadings(GetParam().preset), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CurrentTaskSheetFull,
    testing::Values(
        // Pages of 25, 24, 25, 16 and 15 items: row 113 after page 5.
        LayoutCase{EditionPreset::Dunmere,
                 [] {
                     // A function and not a ready list, because parameters are created before any
                     // test body has run and Start has not yet filled the items. Block 1 holds the
                     // heading in row 7 and 105 items in rows 8 to 112.
                     return std::vector<CellCase>{{"A7", "   1) Human Resources"},
                  {"A112", Item(Items(101, 125).back())},
                  {"A113", ""},
                  {"F7", "   2) Benefits Management"},
                  {"G7", "Exec Time"},
                  {"F8", Item(Items(126, 150).front())}};
                 }},
        // Row 106 after the second Benefits page; Payroll's heading on row
        // 106 and its 18 items down to row 124, then the restart.
        LayoutCase{EditionPreset::Korvex,
                 [] {
                     // At row 106 the limit of 107 is not yet passed, so the Payroll page still
                     // goes into block 1 as a whole. Block 2 then takes the remaining 74 items and
                     // six headings, 80 rows from 7 to 86, which leaves F87 empty.
                     return std::vector<CellCase>{{"A106", "  5) Payroll / Tax Administration"},
                  {"A124", Item(Items(126, 150).back())},
                  {"A125", ""},
                  {"F7", "  6) Performance Management"},
                  {"G7", "Exec Time"},
                  {"F87", ""}};
                 }}),
    LayoutCaseName);

TEST(CurrentTaskSheet, ALongerListGoesOnIntoAThirdBlock)
{
    // Every row of the nine pages an item, done now: block 2 begins with a
    // continued page (labels alone on row 7) and block 3 opens to the right
    // of block 2 with the same widths.
    Start(EditionPreset::Dunmere);
    for (int row = 1; row <= 225; ++row) {
        // Only empty rows get a new text; existing items keep theirs, so the expected cells can
        // name any row from 1 to 225.
        if (Item(row).empty())
            PV::Qendraarray(row, 0) = Variant("Added item " + std::to_string(row));
        Tick(row, "1");
    }
    const auto book = TaskSheets::mnuCurrentStuff_Click();
    ASSERT_TRUE(book);
    const ReadSheet s = Saved("Current_HR_Functions.xlsx");
    // Four pages end at row 107 and the next row, 108, is past the limit, so item 101 opens block
    // 2. There 100 items and two headings fill F8 to F109, and the next page boundary is past the
    // limit again, so item 201 goes to block 3.
    ExpectCells(s, {{"A107", Item(100)},
                    {"F7", ""},
                    {"G7", "Exec Time"},
                    {"F8", Item(101)},
                    {"F33", "   2) Benefits Management"},
                    {"F84", "   3) Workers Comp / Safety"},
                    {"F109", Item(200)},
                    {"K7", "   4) Payroll and Tax Administration"},
                    {"L7", "Exec Time"},
                    {"K8", Item(201)},
                    {"K32", Item(225)}});
    // Three blocks of four columns with a narrow gap column between them.
    ExpectWidths(book->Worksheets(1), {33, 4, 4, 4, 1, 33, 4, 4, 4, 1, 33, 4, 4, 4});
}

TEST(CurrentTaskSheet, AutoSaveOffWritesNothingIntoTheProgramFolder)
{
    Start(EditionPreset::Korvex);
    PV::AutoSaveExcelFiles = false;
    // A marker value: if the handler saved anything under a new path, it would be overwritten.
    PV::LastSavedFilePath = "earlier";
    ASSERT_TRUE(TaskSheets::mnuCurrentStuff_Click());
    EXPECT_EQ(PV::LastSavedFilePath, "earlier");
    // Other tests save under the same name, so this check needs a program folder that holds no
    // such file after Start.
    EXPECT_FALSE(std::filesystem::exists(TestDoubles::programFolder() + "/Current_HR_Functions.xlsx"));
}

}  // namespace
