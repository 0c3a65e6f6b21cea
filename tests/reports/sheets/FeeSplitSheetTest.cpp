/*
 * Checks the sheet that lists done items in column A and new ones in column F, the latter split
 * into a fee-inclusive and a reduced-rate block. Each test calls Start for an edition first,
 * changes the PV globals where needed and only then runs a click handler, because the handlers
 * take no arguments and work from those globals. Texts are checked in the file read back from the
 * program folder, formatting on the workbook the handler returns. Two tests also run neighbouring
 * sheets, for the shared file name and for the edition switch.
 */
#include "reports/sheets/TaskSheets.h"

#include "TaskSheetsTestSupport.h"
#include "reports/frame/WorkbookFrame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace TaskSheetsTest;
using namespace Spreadsheet;
using testing::HasSubstr;

const char* const File = "Current_and_New_HR_Services.xlsx";

TEST(FeeSplitSheet, CurrentBesideFeeInclusiveAndReducedRateBlocks)
{
    // Everything done but four items: three of Recruiting (a "*" item, one
    // of interest, one with a "*" inside its name) and one of Hiring. Among
    // the done items a "*" item and one of interest with a mark, which shows
    // nowhere.
    Start(EditionPreset::Korvex);
    TickAll("1");
    const std::vector<int> recruiting = Items(1, 25);
    const std::vector<int> hiring = Items(26, 50);
    const int plainNew = recruiting[5], starredNew = recruiting[2], hiringNew = hiring[4];
    // A "*" at the end of a new item's name sends it to the reduced-rate block (F25). A done item
    // with the same mark keeps its place, directly under Hiring in A31, and a "*" in the middle of
    // a name leaves the item in the fee-inclusive block (F9).
    PV::Qendraarray(starredNew, 0) = Variant(Item(starredNew) + "*");
    const int starredDone = hiring[0], interestDone = recruiting[0], midStar = recruiting[1];
    PV::Qendraarray(starredDone, 0) = Variant(Item(starredDone) + "*");
    PV::Qendraarray(midStar, 0) = Variant("Half*way item");
    // Column 1 holds the done mark. It has to be emptied after TickAll, which would otherwise set
    // it again; these four rows are the 4 in the F5 title.
    for (int row : {plainNew, starredNew, hiringNew, midStar})
        PV::Qendraarray(row, 1) = Variant();
    // The "5" shows up as the interest colour in F10. The "25" below adds a mark to a done item,
    // and B9 still has to stay empty.
    Tick(plainNew, "5");
    Tick(interestDone, "25");

    const auto book = TaskSheets::mnuCurrentAndNewStuff_Click2();
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + File);
    // Recruiting has 24 items; less the three new ones, 21 are done and fill rows 9 to 29, which
    // puts Hiring in A30. In column F, 11 headings and 3 items take rows 8 to 21, and 11 headings
    // and 1 item take rows 24 to 35.
    const ReadSheet s = Saved(File);
    // Fee-inclusive: 11 headings and three items from row 8 to 21; an empty
    // row; the legend; the reduced-rate block from row 24.
    ExpectCells(s, {{"A1", "HR Business Value Assessment - Comparison of Current and New"},
                    {"A2", "Prepared by:  Ambervale    for    Acme"},
                    {"A5", "Your Current Efforts / Initiatives"},
                    {"A6", "Assessment Focus: Time Spent, Money Spent"},
                    {"A7", "and Current Effectiveness"},
                    {"F5", "4 New Services / Initiatives You'll Have Access To"},
                    {"F6", "(Fee Inclusive)"},
                    {"F7", ""},
                    {"A8", "Recruiting"},
                    {"B8", "Exec Time"},
                    {"C8", "Admin Time"},
                    {"D8", "Fees / Costs"},
                    {"A9", Item(interestDone)},
                    {"B9", ""},
                    {"A10", Item(recruiting[3])},
                    {"A30", "Hiring"},
                    {"B30", ""},
                    {"A31", Item(starredDone)},
                    {"F8", "Recruiting"},
                    {"F9", "Half*way item"},
                    {"G9", " "},
                    {"F10", Item(plainNew)},
                    {"F11", "Hiring"},
                    {"F12", Item(hiringNew)},
                    {"F13", "Compensation"},
                    {"F21", "Separation"},
                    {"F22", ""},
                    {"F23", "(Available at a reduced rate due to our buying power)"},
                    {"F24", "Recruiting"},
                    {"F25", Item(starredNew)},
                    {"G25", " "},
                    {"F26", "Hiring"},
                    {"F35", "Separation"},
                    {"F36", ""}});

    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_EQ(book->SheetsCount(), 1);
    EXPECT_EQ(sheet.Name(), "Sheet1");
    ExpectTaskSheetPage(sheet, "$1:$7");
    // Row 8 is the first one below the repeated title rows 1 to 7, so scrolling and printing keep
    // the same heading.
    EXPECT_EQ(sheet.frozenAt(), std::make_pair(8, 1));
    ExpectWidths(sheet, {38, 5, 5, 5, 0.5, 38, 0.5});
    // In "4 New " the N is the third character and the blank after the word the sixth. The span
    // moves with the number of digits in the count.
    EXPECT_EQ(UnderlinedCharacters(sheet, "F5"), Span(3, 6));
    EXPECT_EQ(StyleAt(sheet, "F6").font.size, 8);
    EXPECT_FALSE(StyleAt(sheet, "F6").font.bold);
    EXPECT_FALSE(StyleAt(sheet, "F23").font.bold);
    EXPECT_TRUE(NoBorder(StyleAt(sheet, "A8")));
    EXPECT_EQ(StyleAt(sheet, "F24").fill, PV::ReportsColor);
    // The interest colour covers the item and its three mark cells on the left, but on the right
    // only the item, not the gap cell G10.
    for (const char* cell : {"A9", "B9", "C9", "D9"}) {
        EXPECT_TRUE(HairlineBox(StyleAt(sheet, cell))) << cell;
        EXPECT_EQ(StyleAt(sheet, cell).fill, WorkbookFrame::InterestColor) << cell;
    }
    EXPECT_FALSE(StyleAt(sheet, "B10").fill) << "no missing-marks fill here";
    EXPECT_EQ(StyleAt(sheet, "F10").fill, WorkbookFrame::InterestColor);
    EXPECT_FALSE(StyleAt(sheet, "G10").fill);
    EXPECT_TRUE(HairlineBox(StyleAt(sheet, "F10")));
}

TEST(FeeSplitSheet, SectionNamesComeFromTheTableAndEmptySlotsArePassedOver)
{
    Start(EditionPreset::Dunmere);
    // The reference matters: a copy would leave the global table, and so the sheet, unchanged.
    auto& table = PV::TacticsArrayAndStartStopNumbers;
    // Slot 0 without a name: no mark labels anywhere.
    table(0, 0) = Variant("");
    ASSERT_TRUE(TaskSheets::mnuCurrentAndNewStuff_Click2());
    const ReadSheet s = Saved(File);
    // Nothing is done here, so the left side is headings alone. Three of the four sections still
    // have a name and fill rows 8 to 10, with no blank row where the first one was.
    ExpectCells(s, {{"A8", "Benefits Management"},
                    {"B8", ""},
                    {"A9", "Workers Comp / Safety"},
                    {"A10", "Payroll and Tax Administration"},
                    {"A11", ""},
                    {"F8", "Benefits Management"}});
}

// The fee-split sheet and the side-by-side sheet share their file: the later
// run asks before it replaces the earlier one's workbook.
struct ReplaceCase {
    // Also becomes the suffix of the generated test name, so it must be unique and free of blanks
    // and punctuation.
    const char* name;
    bool feeSplitLast;
    int answer;
    // F6 tells the two sheets apart, which shows whose workbook the file holds in the end.
    const char* f6;  // of the file afterwards
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const ReplaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedFileName : public testing::TestWithParam<ReplaceCase> {};

TEST_P(SharedFileName, TheLaterRunAsksBeforeReplacing)
{
    const ReplaceCase& c = GetParam();
    Start(EditionPreset::Korvex);
    const auto first = c.feeSplitLast ? TaskSheets::mnuCurrentAndNewStuff_Click : TaskSheets::mnuCurrentAndNewStuff_Click2;
    const auto second = c.feeSplitLast ? TaskSheets::mnuCurrentAndNewStuff_Click2 : TaskSheets::mnuCurrentAndNewStuff_Click;
    ASSERT_TRUE(first());
    // The first run has nothing to replace and must not ask. This also makes the single box
    // counted below belong to the second run.
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    // The box opens inside the second run, so its answer has to be queued beforehand.
    TestDoubles::dialogs().answer(c.answer);
    // A workbook comes back even when the answer is No; only the file on disk keeps the earlier
    // content.
    ASSERT_TRUE(second());
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    const TestDoubles::ShownBox& box = TestDoubles::dialogs().boxes[0];
    EXPECT_THAT(box.text, HasSubstr(TestDoubles::programFolder() + "/" + File));
    EXPECT_THAT(box.text, HasSubstr("Do you want to replace it?"));
    EXPECT_EQ(box.buttons(), Dialogs::vbYesNo);
    EXPECT_EQ(At(Saved(File), "F6"), c.f6);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SharedFileName,
    testing::Values(ReplaceCase{"FeeSplitReplaces", true, Dialogs::vbYes, "(Fee Inclusive)"},
                    ReplaceCase{"FeeSplitKeeps", true, Dialogs::vbNo, "You'll Have Access To"},
                    ReplaceCase{"SideBySideReplaces", false, Dialogs::vbYes, "You'll Have Access To"}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

// The hidden tools menu's edition switch turns IsSalesEdition on without
// rebuilding the area list or the section table: only the titles follow the
// switch; every heading stays with its own section's rows and the counts
// stay those of the items listed.
TEST(TaskSheets, TheEditionSwitchChangesTitlesNotSections)
{
    Start(EditionPreset::Korvex);
    const int hiringItem = Items(26, 50)[0];
    Tick(hiringItem, "1");
    // Set after Start, so that the section table is still the one of the other edition when the
    // handlers run.
    PV::IsSalesEdition = true;

    ASSERT_TRUE(TaskSheets::mnuCurrentStuff_Click());
    ExpectCells(Saved("Current_HR_Functions.xlsx"), {{"A1", "HRO Business Value Assessment - Current Profile"},
                                                      {"A7", "  1) Recruiting"},
                                                      {"A8", "  2) Hiring"},
                                                      {"A9", Item(hiringItem)},
                                                      {"A10", "  3) Compensation"}});
    // One of the 187 items is done, which leaves 186. This sheet has a different file name from
    // the one before, so no answer is queued.
    ASSERT_TRUE(TaskSheets::mnuCurrentAndNewStuff_Click2());
    ExpectCells(Saved(File), {{"F5", "186 New Services / Initiatives You'll Have Access To"},
                              {"A8", "Recruiting"},
                              {"A9", "Hiring"},
                              {"A10", Item(hiringItem)},
                              {"A11", "Compensation"}});
}

}  // namespace
