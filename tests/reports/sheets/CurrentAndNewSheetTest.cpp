/*
 * Checks the workbook that sets a client's current items in columns A to D beside the new ones in
 * column F. The first two tests cover the sheet grouped by section, where the longer side of a
 * section decides the row of the next heading on both sides. The RankedSheet fixture also ranks
 * the items, which adds a second sheet listing them by rank. In each test the marks must be in
 * place before the menu handler runs, and in the fixture before the ranking too. Texts come from
 * the saved file, styles and page settings from the returned workbook.
 */
#include "reports/sheets/TaskSheets.h"

#include "TaskSheetsTestSupport.h"
#include "core/RankingTaskList.h"
#include "reports/frame/WorkbookFrame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <set>

namespace {

using namespace TaskSheetsTest;
using namespace Spreadsheet;
using RankingTaskList::QendraarrayRanked;

const char* const File = "Current_and_New_HR_Services.xlsx";

TEST(CurrentAndNewSheet, SectionsSideBySideRealignedReadBack)
{
    // Recruiting: two current items (one without marks, one of interest
    // with a mark), a "*" item among the new ones; Employee Benefits: one
    // current item on its second page.
    Start(EditionPreset::Korvex);
    const std::vector<int> recruiting = Items(1, 25);
    const int unmarked = recruiting[0], interest = recruiting[1], starred = recruiting[2];
    // Each digit names a column of the item's row to tick: 1 makes the item current, 2, 3 and 4
    // are the marks shown in B, C and D, and 5 is interest. So "135" gives a current item with a
    // mark in C and a yellow row.
    Tick(unmarked, "1");
    Tick(interest, "135");
    PV::Qendraarray(starred, 0) = Variant(Item(starred) + "*");
    // Interest alone does not make an item current, so this one stays among the new items. It
    // comes first in F9, because indexes 0 and 1 are current and the starred index 2 moves to the
    // end.
    Tick(recruiting[3], "5");
    const int secondPage = Items(101, 125)[0];
    Tick(secondPage, "14");
    const std::vector<int> hiring = Items(26, 50);

    const auto book = TaskSheets::mnuCurrentAndNewStuff_Click();
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + File);
    // F5 shows 184 because three of the 187 items are current. In Employee Benefits the 42 new
    // items fill F65 to F106, so the next heading stands at 65 + 42 + 1 = 108, although column A
    // has just one item there.
    const ReadSheet s = Saved(File);
    // Recruiting's 22 new items (F9 to F30, the "*" item last) set the next
    // headings' row: 9 + 22 + 1 = 32. Hiring 22 new: 56. Compensation 6: 64.
    ExpectCells(s, {{"A1", "HR Business Value Assessment - Comparison of Current and New"},
                    {"A2", "Prepared by:  Ambervale    for    Acme"},
                    {"A4", ""},
                    {"A5", "Your Current Efforts / Initiatives"},
                    {"A6", "Assess: Time Spent, Money Spent"},
                    {"A7", "and Current Effectiveness"},
                    {"F5", "184 New Services / Initiatives"},
                    {"F6", "You'll Have Access To"},
                    {"F7", "With Ambervale"},
                    {"A8", "  1) Recruiting"},
                    {"B8", "Exec Time"},
                    {"C8", "Admin Time"},
                    {"D8", "Fees / Costs"},
                    {"F8", "  1) Recruiting"},
                    {"A9", Item(unmarked)},
                    {"A10", Item(interest)},
                    {"C10", PV::Tick},
                    {"A11", ""},
                    {"F9", Item(recruiting[3])},
                    {"G9", " "},
                    {"F29", Item(recruiting.back())},
                    {"G29", " "},
                    {"F30", Item(starred)},
                    {"G30", ""},
                    {"F31", ""},
                    {"A32", "  2) Hiring"},
                    {"B32", "Exec Time"},
                    {"F32", "  2) Hiring"},
                    {"F33", Item(hiring[0])},
                    {"A56", "  3) Compensation"},
                    {"A64", "  4) Employee Benefits"},
                    {"F64", "  4) Employee Benefits"},
                    {"A65", Item(secondPage)},
                    {"D65", PV::Tick},
                    {"A66", ""},
                    {"F106", Item(Items(101, 125).back())},
                    {"A108", "  5) Payroll / Tax Administration"}});

    ASSERT_EQ(book->SheetsCount(), 1) << "no ranked sheet while not ranked";
    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_EQ(sheet.Name(), "Sheet1");
    EXPECT_EQ(&book->ActiveSheet(), &book->Sheets(1));
    ExpectTaskSheetPage(sheet, "$1:$7");
    EXPECT_EQ(sheet.pageSetup().Zoom(), 100);
    // Row 8 is the first row below the seven title rows that are repeated in print.
    EXPECT_EQ(sheet.frozenAt(), std::make_pair(8, 1));
    ExpectWidths(sheet, {38, 5, 5, 5, 0.5, 38, 0.5});
    // Positions count from 1 and both ends are included: "Current" is characters 6 to 12 of "Your
    // Current Efforts / Initiatives". In F5 the span 5 to 8 covers "New" and the blank after it,
    // behind the three digits of 184 and their blank.
    EXPECT_EQ(UnderlinedCharacters(sheet, "A5"), Span(6, 12));
    EXPECT_EQ(UnderlinedCharacters(sheet, "F5"), Span(5, 8));
    for (const char* cell : {"A6", "A7", "F6", "F7"})
        EXPECT_TRUE(StyleAt(sheet, cell).font.bold && StyleAt(sheet, cell).font.size == 10) << cell;
    EXPECT_EQ(StyleAt(sheet, "F8").fill, PV::ReportsColor);
    EXPECT_TRUE(NoBorder(StyleAt(sheet, "F8")));
    EXPECT_EQ(StyleAt(sheet, "C8").font.size, 6);
    // A9 has no marks, so only its mark cells are filled. Row 10 is of interest and filled from A
    // to D. The item in row 65 has a mark and no interest, so it stays plain. Among the new items
    // only F9 is of interest.
    const std::vector<std::pair<const char*, bool>> yellow = {
        {"A9", false}, {"B9", true}, {"D9", true}, {"A10", true}, {"D10", true}, {"A65", false},
        {"B65", false}, {"F9", true}, {"G9", false}, {"F10", false}};
    for (const auto& [cell, filled] : yellow)
        EXPECT_EQ(StyleAt(sheet, cell).fill == WorkbookFrame::InterestColor, filled) << cell;
    EXPECT_EQ(StyleAt(sheet, "C10").font.name, "Wingdings");
    EXPECT_TRUE(HairlineBox(StyleAt(sheet, "D9")));
    EXPECT_TRUE(HairlineBox(StyleAt(sheet, "F30")));
    EXPECT_TRUE(NoBorder(StyleAt(sheet, "G29")));
}

TEST(CurrentAndNewSheet, SalesTitlesAndTheFourAreas)
{
    // The empty client name drops the "for" part from A2.
    Start(EditionPreset::Dunmere, "");
    // With all items current, the left side alone sets the rows: 105 items fill A9 to A113, row
    // 114 stays empty and the second heading comes at 115 on both sides.
    TickAll("1");
    ASSERT_TRUE(TaskSheets::mnuCurrentAndNewStuff_Click());
    const ReadSheet s = Saved(File);
    // Every item done: the headings of the four sections, each pair
    // followed by the current items and one empty row.
    ExpectCells(s, {{"A1", "HRO Business Value Assessment - Comparison of Current and New"},
                    {"A2", "Prepared by:  Ambervale"},
                    {"A6", "Where Ambervale"},
                    {"A7", "Will Save You Time and Money"},
                    {"F5", "0 New Services / Initiatives"},
                    {"F7", "With Ambervale"},
                    {"A8", "   1) Human Resources"},
                    {"F8", "   1) Human Resources"},
                    {"F9", ""},
                    {"A115", "   2) Benefits Management"},
                    {"F115", "   2) Benefits Management"}});
}

// ---- The ranked sheet.

class RankedSheet : public testing::Test {
protected:
    // Runs anew before each test of the fixture, so a test may change the PV switches without
    // affecting the next one.
    void SetUp() override
    {
        Start(EditionPreset::Korvex);
        // Spreads the marks by row number: an item in row 6 gets "15", in row 9 "1" and in row 10
        // "5". Row 15 would get "1", because the test for 3 comes before the test for 5.
        for (int row : Items(1, PV::LastProfileRow))
            if (row % 3 == 0)
                Tick(row, row % 2 ? "1" : "15");
            else if (row % 5 == 0)
                Tick(row, "5");
        const std::vector<int> open = Items(26, 50);
        proposed = {open[0], open[1]};
        notProposed = open[3];
        // Column 6 holds the proposal text. The three values differ in capitals and in a leading
        // blank, to pin down which of them count as proposed.
        PV::Qendraarray(proposed[0], 6) = Variant("Proposed for next year");
        PV::Qendraarray(proposed[1], 6) = Variant("proposed");
        PV::Qendraarray(notProposed, 6) = Variant(" proposed");
        // The loop above may have made these rows current. Clearing column 1 turns them into new
        // items, the only ones whose highlight depends on the proposal.
        for (int row : proposed)
            PV::Qendraarray(row, 1) = Variant();
        PV::Qendraarray(notProposed, 1) = Variant();
        PV::CreateImpactSheets = 1;
        // Ranking comes last, so that the ranked rows reflect the marks and proposals set above. A
        // change to the item array after this call would leave the two out of step.
        RankingTaskList::RankTaskList(true);
    }

    // The ranked rows of the items listed in a column from row 11 down.
    static std::vector<int> ListedRanks(const ReadSheet& sheet, int column)
    {
        std::vector<int> ranked;
        // Stops at the first empty cell, so a gap in the column shortens the result and makes the
        // size checks of the caller fail.
        for (int row = 11; !At(sheet, Address(row, column)).empty(); ++row) {
            const std::string text = At(sheet, Address(row, column));
            int found = 0;
            // Looks the text up from rank 1 and stops at the first match. A text that is not found
            // is reported and enters the result as 0, which also breaks the rising order.
            for (int r = 1; r <= PV::TotalNoItems && !found; ++r)
                if (QendraarrayRanked(r, 0).toString() == text)
                    found = r;
            EXPECT_GT(found, 0) << text;
            ranked.push_back(found);
        }
        return ranked;
    }
    // Works for columns 1 to 26, which have a single letter: row 11 and column 6 give "F11".
    static std::string Address(int row, int column)
    {
        return std::string(1, static_cast<char>('A' + column - 1)) + std::to_string(row);
    }

    std::vector<int> proposed;
    int notProposed = 0;
};

TEST_F(RankedSheet, ListsBothColumnsInTheRankingsOrder)
{
    // With this switch on, the proposal text decides which new items are highlighted, and interest
    // has no say in column F.
    PV::ShowSelectedSolutionsAndImpact = true;
    const auto book = TaskSheets::mnuCurrentAndNewStuff_Click();
    ASSERT_TRUE(book);
    ASSERT_EQ(book->SheetsCount(), 2);
    EXPECT_EQ(book->Sheets(1).Name(), "by Employee Lifecycle groups");
    EXPECT_EQ(book->Sheets(2).Name(), "by ranked HR Biz Impact Factor");
    EXPECT_EQ(&book->ActiveSheet(), &book->Sheets(1)) << "the workbook opens on the first sheet";

    // The sheet index of Saved counts from 0 while Worksheets counts from 1, so this is the sheet
    // that the checks below call Worksheets(2).
    const ReadSheet s = Saved(File, 1);
    ExpectCells(s, {{"A1", "Tactical Employee Lifecycle Area:   ALL"},
                    {"A2", "Tasks and Services Prioritization Worksheet"},
                    {"A3", ""},
                    {"A9", "Current Effort / Initiatives"},
                    {"F9", "New Tasks / Services / Initiative Options"},
                    {"A10", "Tasks, Products, Services by Impact Rank"},
                    {"B10", "Exec Time"},
                    {"D10", "Fees / Costs"},
                    {"F10", "Tasks, Products, Services by Impact Rank"},
                    {"G11", " "}});
    EXPECT_THAT(At(s, "A5"), testing::StartsWith("Numbers in parenthesis by each listed Task/Service"));

    // Each column dense, in rank order, every current and every new item
    // once; the ranked texts carry their counts.
    const std::vector<int> current = ListedRanks(s, 1);
    const std::vector<int> fresh = ListedRanks(s, 6);
    EXPECT_TRUE(std::is_sorted(current.begin(), current.end()));
    EXPECT_TRUE(std::is_sorted(fresh.begin(), fresh.end()));
    // Counted from the unranked array, so the expected sizes do not depend on the ranking under
    // test.
    int currentItems = 0, newItems = 0;
    for (int row : Items(1, PV::LastProfileRow)) {
        if (PV::IsTicked(PV::Qendraarray(row, 1)))
            ++currentItems;
        else
            ++newItems;
    }
    EXPECT_EQ(static_cast<int>(current.size()), currentItems);
    EXPECT_EQ(static_cast<int>(fresh.size()), newItems);
    EXPECT_EQ(static_cast<int>(current.size() + fresh.size()), PV::TotalNoItems);
    EXPECT_THAT(At(s, "A11"), testing::MatchesRegex(".* \\([0-9]+/[0-9]+\\)"));

    // Highlighted new items: the proposed ones only ("Proposed" counts, a
    // blank before the word does not); current items keep their fills.
    const Worksheet& sheet = book->Worksheets(2);
    std::set<std::string> highlighted;
    for (int row = 11; row < 11 + static_cast<int>(fresh.size()); ++row)
        if (sheet.styleAt(row, 6).fill == WorkbookFrame::InterestColor)
            highlighted.insert(At(s, Address(row, 6)));
    std::set<std::string> expected;
    // A ranked text is the item's text followed by its counts in parentheses. Searching backwards
    // from position 0 matches only at the start, and the added " (" keeps an item from matching a
    // longer one that begins with the same words.
    for (int row : proposed)
        for (int r = 1; r <= PV::TotalNoItems; ++r)
            if (QendraarrayRanked(r, 0).toString().rfind(Item(row) + " (", 0) == 0)
                expected.insert(QendraarrayRanked(r, 0).toString());
    EXPECT_EQ(highlighted, expected);
    bool currentInterest = false;
    // One filled cell is enough here: current items in even rows were ticked with "15" and so
    // carry interest even while proposals rule column F.
    for (int row = 11; row < 11 + static_cast<int>(current.size()); ++row)
        currentInterest |= sheet.styleAt(row, 1).fill == WorkbookFrame::InterestColor;
    EXPECT_TRUE(currentInterest);

    ExpectWidths(sheet, {38, 5, 5, 5, 1, 38, 3});
    const PageSettings& page = sheet.pageSetup();
    EXPECT_FALSE(page.Zoom());
    EXPECT_EQ(page.FitToPagesWide(), 1);
    EXPECT_EQ(page.FitToPagesTall(), 2);
    EXPECT_EQ(page.PrintTitleRows(), "$1:$9");
    EXPECT_FALSE(sheet.frozenAt());
    EXPECT_FALSE(sheet.displayGridlines());
    // Asking for G6, the last cell, must give the whole merged block A5 to G6.
    EXPECT_EQ(sheet.mergeAreaAt(6, 7), (Area{5, 1, 6, 7}));
    EXPECT_TRUE(StyleAt(sheet, "A5").wrapText);
    EXPECT_EQ(StyleAt(sheet, "A5").font.size, 9);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(4), 27);
    for (int row : {5, 6, 7})
        EXPECT_DOUBLE_EQ(sheet.rowHeight(row), 15) << row;
    // Characters 1 to 33 are the label up to and including its colon; "ALL" is not underlined.
    EXPECT_EQ(UnderlinedCharacters(sheet, "A1"), Span(1, 33));
}

TEST_F(RankedSheet, InterestHighlightsTheNewItemsWithoutSelectedSolutions)
{
    // With the switch off, interest alone decides the fill of new items. The proposal texts from
    // SetUp are still there and must have no effect.
    PV::ShowSelectedSolutionsAndImpact = false;
    const auto book = TaskSheets::mnuCurrentAndNewStuff_Click();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(2);
    for (int row = 11; sheet.cellAt(row, 6); ++row) {
        const std::string text = sheet.cellAt(row, 6)->value.toString();
        int r = 1;
        // Finds the rank that belongs to the cell by its text, since the new items skip the ranks
        // of the current ones and the sheet row does not give the rank.
        while (r <= PV::TotalNoItems && QendraarrayRanked(r, 0).toString() != text)
            ++r;
        EXPECT_EQ(sheet.styleAt(row, 6).fill == WorkbookFrame::InterestColor,
                  PV::IsTicked(QendraarrayRanked(r, 5)))
            << text;
    }
}

}  // namespace
