/*
 * Tests the task sheet commands, first by calling them and then through the menus. The frame test
 * sets the preference, clock, logo and dialog answer, runs a command and inspects the workbook it
 * returns. The entry test triggers a menu item on the survey or home form and reads one cell of
 * the saved file. All of that setup is global state, so it follows Start and precedes the run.
 */
#include "reports/sheets/TaskSheets.h"

#include "TaskSheetsTestSupport.h"
#include "home/frmHome.h"
#include "platform/Clock.h"
#include "platform/forms/Menus.h"
#include "reports/frame/WorkbookFrame.h"
#include "survey/frmSurvey.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

using namespace TaskSheetsTest;
using namespace Spreadsheet;
using testing::HasSubstr;

struct CommandCase {
    const char* name;
    std::function<std::unique_ptr<Workbook>()> run;
    const char* file;
    // Index from 1 into the returned workbook. With 2, the test also checks that the first sheet
    // has a logo.
    int logoSheet;   // the sheet that carries the logo (the ranked sheet: 2)
    int logoColumn;  // the logo ends where this column begins
    // In points, 0 where the logo touches the column. For the new task sheet, 5 puts its right
    // edge five points left of column 5.
    double gap;      // ... less these points
};

void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class TaskSheetFrame : public testing::TestWithParam<CommandCase> {};

// The frame's steps with each sheet's values: the notice once, the date of
// the clock, the floating logo at its anchor, A1 selected afterwards.
TEST_P(TaskSheetFrame, NoticeDateAndLogo)
{
    const CommandCase& c = GetParam();
    Start(EditionPreset::Korvex);
    // Makes the notice due, so that exactly one box must appear and the preference must be true
    // after the run.
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);
    SetClock([] { return 45351.99; });  // 29 February 2024, just before midnight
    PV::LogoFound = true;
    PV::LogoFile = WorksheetTest::WritePicture("logo.bmp");
    PV::CreateImpactSheets = 1;
    // Queued before the run because the box opens inside the command.
    TestDoubles::dialogs().answer(Dialogs::vbOK);

    const auto book = c.run();
    ASSERT_TRUE(book);
    // Fatal on a wrong count, because boxes[0] is read next.
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].text, WorkbookFrame::AutoSaveNoticeText());
    EXPECT_TRUE(Preferences::Read(Preferences::Key::CheckedForAutoSave));
    // The command itself saves the workbook and records the path, so the file name is checked
    // without opening the file.
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + c.file);

    const Worksheet& first = book->Worksheets(1);
    // The time of day must be cut off, not rounded: 45351.99 has to give 45351, where rounding
    // would give 45352, the next day. It is read from the first sheet in every case, also where
    // the logo is checked on the second.
    EXPECT_EQ(first.cellAt(3, 1)->value, Variant(45351.0));
    Worksheet& sheet = book->Worksheets(c.logoSheet);
    // Fatal as well, since Shapes(1) needs a shape to be there.
    ASSERT_EQ(sheet.ShapesCount(), 1);
    const Shape& logo = sheet.Shapes(1);
    EXPECT_EQ(logo.kind(), Shape::Kind::Picture);
    // Compares the logo's right edge, so the result does not depend on the picture's width.
    EXPECT_DOUBLE_EQ(logo.Left() + logo.Width(), sheet.Cells(1, c.logoColumn).Left() - c.gap);
    EXPECT_EQ(sheet.selection(), (Area{1, 1, 1, 1}));
    if (c.logoSheet == 2) {
        EXPECT_EQ(book->Worksheets(1).ShapesCount(), 1) << "each sheet its own logo";
    }
}

// SideBySide and Ranked run the same command and look at different sheets of its workbook.
// FeeSplit runs another command that saves under the same file name.
INSTANTIATE_TEST_SUITE_P(
    Commands, TaskSheetFrame,
    testing::Values(CommandCase{"Current", TaskSheets::mnuCurrentStuff_Click, "Current_HR_Functions.xlsx", 1, 7, 0},
                    CommandCase{"New", TaskSheets::mnuNewStuff_Click, "New_HR_Services.xlsx", 1, 5, 5},
                    CommandCase{"SideBySide", TaskSheets::mnuCurrentAndNewStuff_Click,
                                "Current_and_New_HR_Services.xlsx", 1, 7, 0},
                    CommandCase{"Ranked", TaskSheets::mnuCurrentAndNewStuff_Click,
                                "Current_and_New_HR_Services.xlsx", 2, 7, 0},
                    CommandCase{"FeeSplit", TaskSheets::mnuCurrentAndNewStuff_Click2,
                                "Current_and_New_HR_Services.xlsx", 1, 7, 0}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// The parent menu is hidden and the breakout item disabled, but the items must still exist with
// their captions, because the entry cases trigger them by name.
TEST(TaskSheetMenus, TheSurveyFormKeepsItsReportMenuHidden)
{
    Start(EditionPreset::Dunmere);
    const frmSurvey& survey = frmSurvey::instance();
    EXPECT_FALSE(Menus::IsVisible(&survey, "mnuExcelReportsParent"));
    EXPECT_EQ(Menus::Caption(&survey, "mnuExcelReportsParent"), "Create Custom Value Reports (Excel)");
    EXPECT_FALSE(Menus::IsEnabled(&survey, "mnuCreateServiceBreakout"));
    EXPECT_EQ(Menus::Caption(&survey, "mnuCreateServiceBreakout"), "Tactical HR Value Reports (Excel)");
    EXPECT_EQ(Menus::Caption(&survey, "mnuFunctional"), "Functional HR Reports");
    EXPECT_EQ(Menus::Caption(&survey, "mnuCurrentStuff"), "All CURRENT Functions and Products");
    EXPECT_EQ(Menus::Caption(&survey, "mnuNewStuff"), "All NEW Functions and Products");
    EXPECT_EQ(Menus::Caption(&survey, "mnuCurrentAndNewStuff"), "Current AND New, Side-by-Side");
    // This item does not exist on the survey form, which is why the entry table lists it for the
    // home form only.
    EXPECT_EQ(Menus::Find(&survey, "mnuOnlineDoDont"), nullptr);
}

// Every entry that reaches a task sheet writes its file: the survey form's
// own items (by name, as their menu would) and the home form's.
struct EntryCase {
    const char* name;
    bool home;
    const char* item;
    const char* file;
    // Expected text of cell F6 on the saved sheet; empty where the sheet has none there.
    const char* f6;  // tells the side-by-side and the fee-split sheets apart
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class TaskSheetEntries : public testing::TestWithParam<EntryCase> {};

TEST_P(TaskSheetEntries, WriteTheirSheet)
{
    const EntryCase& c = GetParam();
    Start(EditionPreset::Korvex);
    ASSERT_TRUE(TriggerEntry(c.home, c.item));
    // Checked before Saved opens the file, so that an entry that wrote nothing fails here with a
    // clear message.
    ASSERT_TRUE(std::filesystem::exists(TestDoubles::programFolder() + "/" + c.file));
    // The side-by-side and fee-split commands share a file name, so its existence does not show
    // which one ran. F6 does: "You'll Have Access To" against "(Fee Inclusive)".
    EXPECT_EQ(At(Saved(c.file), "F6"), c.f6);
}

// The three items found on both forms must lead to the same file and the same F6 from either one.
INSTANTIATE_TEST_SUITE_P(
    Menus, TaskSheetEntries,
    testing::Values(
        EntryCase{"SurveyCurrent", false, "mnuCurrentStuff", "Current_HR_Functions.xlsx", ""},
        EntryCase{"SurveyNew", false, "mnuNewStuff", "New_HR_Services.xlsx", ""},
        EntryCase{"SurveySideBySide", false, "mnuCurrentAndNewStuff", "Current_and_New_HR_Services.xlsx",
                  "You'll Have Access To"},
        EntryCase{"HomeCurrent", true, "mnuCurrentStuff", "Current_HR_Functions.xlsx", ""},
        EntryCase{"HomeNew", true, "mnuNewStuff", "New_HR_Services.xlsx", ""},
        EntryCase{"HomeSideBySide", true, "mnuCurrentAndNewStuff", "Current_and_New_HR_Services.xlsx",
                  "You'll Have Access To"},
        EntryCase{"HomeOnlineDoDont", true, "mnuOnlineDoDont", "Current_and_New_HR_Services.xlsx",
                  "(Fee Inclusive)"}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

}  // namespace
