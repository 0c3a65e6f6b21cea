/*
 * Drives the offering lists from two sides. The frame tests call a list's function directly and
 * inspect the workbook it returns in memory, while the entry tests fire a menu item by name and
 * read the file it saved. Both work from tables of cases and begin with Start, which is given the
 * edition. Preferences, PublicVariables flags and queued dialog answers are shared global state,
 * so a test sets them after Start and before the list runs.
 */
#include "TaskSheetsTestSupport.h"
#include "home/frmHome.h"
#include "reports/sheets/OfferingLists.h"
#include "reports/sheets/YarrelsheetCreator.h"
#include "platform/forms/Menus.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "survey/frmSurvey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace TaskSheetsTest;
using testing::HasSubstr;

// The parent menu is invisible, yet the items must keep their names and captions, because the
// entry cases below reach them by name.
TEST(OfferingListMenus, TheSurveyFormKeepsThemUnderItsHiddenMenu)
{
    Start(EditionPreset::Korvex);
    const frmSurvey& survey = frmSurvey::instance();
    EXPECT_FALSE(Menus::IsVisible(&survey, "mnuParentValueIllustrationsGeneric"));
    EXPECT_EQ(Menus::Caption(&survey, "mnuParentValueIllustrationsGeneric"), "HR Value Illustrations (Generic)");
    EXPECT_EQ(Menus::Caption(&survey, "mnuWhatWeDoFunctionally"), "What We Do - Functions / Tactics (Excel)");
    EXPECT_EQ(Menus::Caption(&survey, "mnuWhatWeDoStrategically"),
              "What We Do - Strategic Impact (1 page portrait Excel)");
    EXPECT_EQ(Menus::Caption(&survey, "mnuWhatWeDoStrategicallyLandscape2page"),
              "What We Do - Strategic Impact (2 page landscape Excel)");
}

// The frame's steps each list takes: the one-time notice where it has one,
// the floating logo ending where its anchor column begins.
struct FrameCase {
    const char* name;
    EditionPreset preset;
    // One signature for every list. A function that takes an argument is wrapped in a lambda, as
    // the tiered sheets are.
    std::function<std::unique_ptr<Spreadsheet::Workbook>()> run;
    // True means exactly one box and CheckedForAutoSave going from false to true. False means no
    // box and the preference left as it was.
    bool notice;
    int logoColumn;  // 0: no logo
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failures instead of the struct's raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.name;
}

class OfferingListFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(OfferingListFrame, NoticeAndLogo)
{
    const FrameCase& c = GetParam();
    Start(c.preset);
    // Makes the notice due in every case, so a list without one is shown to leave the preference
    // alone rather than to find it already set.
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);
    PV::CreatingAllReports = true;  // the tiered sheets' opening message aside
    // A logo is on offer in every case too. A logoColumn of 0 therefore proves that the list
    // places none, not that none was found.
    PV::LogoFound = true;
    PV::LogoFile = WorksheetTest::WritePicture("logo.bmp");
    // The box opens inside run(), so its answer has to be queued beforehand.
    if (c.notice)
        TestDoubles::dialogs().answer(Dialogs::vbOK);
    const auto book = c.run();
    ASSERT_TRUE(book);
    EXPECT_EQ(TestDoubles::dialogs().boxes.size(), c.notice ? 1u : 0u);
    EXPECT_EQ(Preferences::Read(Preferences::Key::CheckedForAutoSave), c.notice);
    Spreadsheet::Worksheet& sheet = book->Worksheets(1);
    // Fatal on a wrong count, because Shapes(1) is read next.
    ASSERT_EQ(sheet.ShapesCount(), c.logoColumn ? 1 : 0);
    if (c.logoColumn) {
        const Spreadsheet::Shape& logo = sheet.Shapes(1);
        // Left plus width is the logo's right edge, so the check holds for a picture of any width.
        // With logoColumn 8 that edge must meet the left edge of column H.
        EXPECT_DOUBLE_EQ(logo.Left() + logo.Width(), sheet.Cells(1, c.logoColumn).Left());
        EXPECT_EQ(sheet.selection(), (Spreadsheet::Area{1, 1, 1, 1}));
    }
}

// The last argument names each test after its case, as in
// Lists/OfferingListFrame.NoticeAndLogo/Functional. GoogleTest needs these names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Lists, OfferingListFrame,
    testing::Values(FrameCase{"Functional", EditionPreset::Korvex, OfferingLists::mnuWhatWeDoFunctionally_Click, true, 8},
                    FrameCase{"ValueFocused", EditionPreset::Korvex, OfferingLists::mnuWhatWeDoStrategically_Click,
                              false, 10},
                    FrameCase{"AllServices", EditionPreset::Dunmere, YarrelsheetCreator::CreateAllServicesList, true, 0},
                    FrameCase{"Tiered", EditionPreset::Korvex,
                              [] { return YarrelsheetCreator::CreateTieredLifecycleSheets(Variant("Velquor")); }, false,
                              0},
                    FrameCase{"ThreeTypes", EditionPreset::Korvex, OfferingLists::mnuShow3GroupedList_Click, false, 0}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// Every entry that reaches an offering list writes its workbook: the survey
// form's items (by name, as their menu would) and the home form's.
struct EntryCase {
    const char* name;
    EditionPreset preset;
    bool home;
    const char* item;
    const char* file;
    // The portrait and the landscape strategic items write the same file name, so only the
    // orientation tells which of them ran.
    const char* orientation;  // of the saved sheet
    int boxes;                // the tiered sheets' opening message
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class OfferingListEntries : public testing::TestWithParam<EntryCase> {};

TEST_P(OfferingListEntries, WriteTheirWorkbook)
{
    const EntryCase& c = GetParam();
    Start(c.preset);
    // One answer for each expected box. The count is compared again after the run, so a missing
    // box fails as well as an extra one.
    for (int i = 0; i < c.boxes; ++i)
        TestDoubles::dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(TriggerEntry(c.home, c.item));
    EXPECT_EQ(TestDoubles::dialogs().boxes.size(), static_cast<std::size_t>(c.boxes));
    // The flag is global and would carry over into later lists, so it must be false once the entry
    // returns, also after the two-page landscape items.
    EXPECT_FALSE(PV::Landscape2page);
    const std::string saved = TestDoubles::programFolder() + "/" + c.file;
    ASSERT_TRUE(std::filesystem::exists(saved));
    // An .xlsx file is a zip package. The page setup is read as plain text from the first sheet's
    // XML, for example orientation="landscape".
    EXPECT_THAT(PackageTest::Entry(saved, "xl/worksheets/sheet1.xml"),
                HasSubstr(std::string("orientation=\"") + c.orientation + "\""));
}

// The edition can change what an item writes: mnuWhatWeDoFunctionally on the home form gives
// Functional_Service_List.xlsx under Korvex but All_Services_List.xlsx under Dunmere.
INSTANTIATE_TEST_SUITE_P(
    Menus, OfferingListEntries,
    testing::Values(
        EntryCase{"SurveyFunctional", EditionPreset::Korvex, false, "mnuWhatWeDoFunctionally",
                  "Functional_Service_List.xlsx", "landscape", 0},
        EntryCase{"SurveyStrategic", EditionPreset::Korvex, false, "mnuWhatWeDoStrategically",
                  "Value_Focused_Service_List.xlsx", "portrait", 0},
        EntryCase{"SurveyStrategicLandscape", EditionPreset::Korvex, false, "mnuWhatWeDoStrategicallyLandscape2page",
                  "Value_Focused_Service_List.xlsx", "landscape", 0},
        EntryCase{"HomeFunctional", EditionPreset::Korvex, true, "mnuWhatWeDoFunctionally",
                  "Functional_Service_List.xlsx", "landscape", 0},
        EntryCase{"HomeFunctionalLifecycleSales", EditionPreset::Dunmere, true, "mnuWhatWeDoFunctionally",
                  "All_Services_List.xlsx", "portrait", 0},
        EntryCase{"HomeStrategic", EditionPreset::Dunmere, true, "mnuWhatWeDoStrategically",
                  "Value_Focused_Service_List.xlsx", "portrait", 0},
        EntryCase{"HomeStrategicLandscape", EditionPreset::Dunmere, true, "mnuWhatWeDoStrategicallyLandscape2page",
                  "Value_Focused_Service_List.xlsx", "landscape", 0},
        EntryCase{"HomeTieredSales", EditionPreset::Dunmere, true, "mnu11tieredValuePages",
                  "11_Tiered_EE_Lifecycle_Sheets.xlsx", "portrait", 1},
        EntryCase{"HomeTiered", EditionPreset::Korvex, true, "mnu11tieredValuePages",
                  "11_Tiered_EE_Lifecycle_Sheets.xlsx", "portrait", 1},
        EntryCase{"HomeThreeTypes", EditionPreset::Korvex, true, "mnuShow3GroupedList", "3_types_of_HR.xlsx",
                  "portrait", 0}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

}  // namespace
