/*
 * Checks the sheet of new services, which lists the items not done under numbered section headings
 * in up to three blocks, columns A, C and E, from row 7. Each test starts an edition, marks items
 * in the PV table where needed, runs the click handler and reads the saved file back. The first
 * two tests pin down which items count as new and in what order they come, with the total in the
 * title as a cross-check. The parameterised one leaves the full catalogue undone to show where
 * sections change column.
 */
#include "reports/sheets/TaskSheets.h"

#include "TaskSheetsTestSupport.h"
#include "reports/frame/WorkbookFrame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace TaskSheetsTest;
using namespace Spreadsheet;

TEST(NewTaskSheet, FourAreaListWithTwoNewItemsReadsBack)
{
    // Everything done but one item on each of the two Benefits pages.
    Start(EditionPreset::Dunmere);
    TickAll("1");
    const int onFirstPage = Items(126, 150)[3];
    const int onSecondPage = Items(151, 175)[0];
    // The two items are made new in different ways, one with an empty Variant and one with an
    // empty string, and both have to be listed and counted.
    PV::Qendraarray(onFirstPage, 1) = Variant();
    PV::Qendraarray(onSecondPage, 1) = Variant("");
    Tick(onSecondPage, "5");

    const auto book = TaskSheets::mnuNewStuff_Click();
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/New_HR_Services.xlsx");
    const ReadSheet s = Saved("New_HR_Services.xlsx");
    // Sections without new items keep their headings, so four headings and two items fill rows 7
    // to 12.
    ExpectCells(s, {{"A1", "HRO Business Value Assessment - New Services/Products"},
                    {"A2", "Prepared by:  Ambervale    for    Acme"},
                    {"A5", "2 New Services / Initiatives / Products You'll Have Access To With Ambervale"},
                    {"A6", "(Asterisks (*) indicate Fee-Extra services.  Items highlighted in yellow are those you "
                           "expressed specific interest in.)"},
                    {"A7", "   1) Human Resources"},
                    {"B7", ""},
                    {"A8", "   2) Benefits Management"},
                    {"A9", Item(onFirstPage)},
                    {"B9", " "},
                    {"A10", Item(onSecondPage)},
                    {"B10", " "},
                    {"A11", "   3) Workers Comp / Safety"},
                    {"A12", "   4) Payroll and Tax Administration"},
                    {"A13", ""}});

    const Worksheet& sheet = book->Worksheets(1);
    ExpectTaskSheetPage(sheet, "$1:$4");
    ExpectWidths(sheet, {38, 2, 38, 2, 38, 2});
    // The column after the third block keeps its default width, which shows that no fourth block
    // was set up.
    EXPECT_EQ(sheet.columnWidth(7), sheet.defaultColumnWidth());
    EXPECT_EQ(UnderlinedCharacters(sheet, "A5"), Span(3, 6)) << "\"New\" and the blank after it";
    EXPECT_TRUE(StyleAt(sheet, "A5").font.bold);
    EXPECT_EQ(StyleAt(sheet, "A5").font.size, 10);
    EXPECT_TRUE(NoBorder(StyleAt(sheet, "A8")));
    EXPECT_EQ(StyleAt(sheet, "A8").fill, PV::ReportsColor);
    EXPECT_TRUE(HairlineBox(StyleAt(sheet, "A9")));
    EXPECT_TRUE(NoBorder(StyleAt(sheet, "B9")));
    EXPECT_FALSE(StyleAt(sheet, "A9").fill);
    // The yellow comes from the "5" ticked above; the other new item, in A9, stays without fill.
    EXPECT_EQ(StyleAt(sheet, "A10").fill, WorkbookFrame::InterestColor);
    EXPECT_FALSE(StyleAt(sheet, "B10").fill) << "the gap cell stays plain";
}

TEST(NewTaskSheet, StarItemsLastAndOneTestOfNewForCountAndList)
{
    // Employee Benefits covers two pages. Two of its items carry a "*",
    // one of them before plain items; a done item, and one whose done
    // column holds something other than the tick, are neither listed nor
    // counted.
    Start(EditionPreset::Korvex);
    // Slots 76 to 125 are two pages of one section, so the "*" items have to go to the end of both
    // pages together, not of each page.
    const std::vector<int> benefits = Items(76, 125);
    const int starredEarly = benefits[0], starredLate = benefits[30];
    PV::Qendraarray(starredEarly, 0) = Variant(Item(starredEarly) + "*");
    PV::Qendraarray(starredLate, 0) = Variant(Item(starredLate) + "*");
    const int done = benefits[1], odd = benefits[2];
    Tick(done, "1");
    // An item is new only while its done column is empty. The "x" is not the tick, yet it takes
    // the item out of both list and total, hence 187 - 2 = 185.
    PV::Qendraarray(odd, 1) = Variant("x");

    const auto book = TaskSheets::mnuNewStuff_Click();
    ASSERT_TRUE(book);
    // The three sections before it take 3 headings and 24 + 22 + 6 items, 55 rows from row 7 on,
    // so the next heading lands on row 62.
    const ReadSheet s = Saved("New_HR_Services.xlsx");
    // Recruiting 24, Hiring 22, Compensation 6: Employee Benefits' heading on
    // row 62, its 41 listed items from row 63, the "*" items last.
    ExpectCells(s, {{"A5", "185 New Services / Initiatives / Products You'll Have Access To With Ambervale"},
                    {"A62", "  4) Employee Benefits"}});
    std::vector<int> expected;
    for (int row : benefits)
        if (row != starredEarly && row != starredLate && row != done && row != odd)
            expected.push_back(row);
    // The "*" items keep their own order among themselves, the one from the first page before the
    // one from the second.
    expected.push_back(starredEarly);
    expected.push_back(starredLate);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(At(s, "A" + std::to_string(63 + i)), Item(expected[i])) << i;
    // The 41 items run from row 63 to 103, well past row 64. The section is not broken there; the
    // next one starts at the top of column C instead.
    EXPECT_EQ(At(s, "A" + std::to_string(63 + expected.size())), "") << "the restart past row 64";
    EXPECT_EQ(At(s, "C7"), "  5) Payroll / Tax Administration");
    // Counts over the whole sheet, so that the two left-out items cannot turn up in another column
    // either.
    const std::map<std::string, int> counts = TextCounts(s);
    EXPECT_EQ(counts.count(Item(done)), 0u);
    EXPECT_EQ(counts.count(Item(odd)), 0u);
    // A three-digit count moves the N of "New" to the fifth character.
    EXPECT_EQ(UnderlinedCharacters(book->Worksheets(1), "A5"), Span(5, 8));
}

// Nothing done: the whole catalogue in three blocks; a section stays in its
// column however far below row 64 it runs.
class NewTaskSheetBlocks : public testing::TestWithParam<LayoutCase> {};

TEST_P(NewTaskSheetBlocks, SectionsStayInTheirColumn)
{
    Start(GetParam().preset);
    ASSERT_TRUE(TaskSheets::mnuNewStuff_Click());
    const ReadSheet s = Saved("New_HR_Services.xlsx");
    // The blank after the number keeps a longer count with the same first digits from passing.
    EXPECT_EQ(At(s, "A5").substr(0, 4), "187 ");
    // The expected cells are built here, after Start, because Items and Item need the edition's
    // catalogue; at registration time it would not be set up yet.
    ExpectCells(s, GetParam().cells());
    // At most three blocks with the built-in catalogue.
    ExpectEachOnce(s, SectionHeadings(GetParam().preset), 6);
}

// The two editions divide the same 187 items into four and eleven sections, so the columns change
// at different places.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NewTaskSheetBlocks,
    testing::Values(
        // Human Resources' 105 items fill rows 8 to 112 of column A.
        LayoutCase{EditionPreset::Dunmere,
                   [] {
                       // Benefits Management's 45 items fill rows 8 to 52 of column C. The next
                       // heading, on row 53, is still above row 64, so its 17 items stay there
                       // down to row 70, and only the section after that moves to column E.
                       return std::vector<CellCase>{{"A7", "   1) Human Resources"},
                                                    {"A112", Item(Items(101, 125).back())},
                                                    {"A113", ""},
                                                    {"C7", "   2) Benefits Management"},
                                                    {"C53", "   3) Workers Comp / Safety"},
                                                    {"E7", "   4) Payroll and Tax Administration"},
                                                    {"E27", Item(Items(201, 225).back())},
                                                    {"E28", ""}};
                   }},
        LayoutCase{EditionPreset::Korvex,
                   [] {
                       // Employee Benefits starts on row 62 and its 43 items run to row 105, after
                       // which the fifth section opens column C. In column E the last heading is
                       // on row 31 and its nine items end on row 40.
                       return std::vector<CellCase>{{"A62", "  4) Employee Benefits"},
                                                    {"A105", Item(Items(101, 125).back())},
                                                    {"C7", "  5) Payroll / Tax Administration"},
                                                    {"C54", "  8) Workplace Safety / Workers Comp"},
                                                    {"E7", "  9) \"Other\" Employment Compliance"},
                                                    {"E31", "11) Separation"},
                                                    {"E40", Item(Items(276, 300).back())}};
                   }}),
    LayoutCaseName);

}  // namespace
