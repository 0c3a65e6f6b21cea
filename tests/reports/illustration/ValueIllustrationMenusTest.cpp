#include "IllustrationTestSupport.h"
#include "core/Preferences.h"
#include "home/HomeTestSupport.h"
#include "platform/forms/Menus.h"

#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace Spreadsheet;
namespace PV = PublicVariables;

// Every menu item of the home and the survey form that makes one of the
// sheets, in each edition: the sheet's fixed file name in the program folder.
class ValueIllustrationMenus : public testing::TestWithParam<EditionPreset> {};

TEST_P(ValueIllustrationMenus, EachItemSavesItsSheet)
{
    struct Case {
        EditionPreset preset;
        bool survey;
        const char* item;
        const char* file;
    } cases[] = {
        {EditionPreset::Korvex, false, "mnuCreateHRValuePyramid", "HRValuePyramid.xlsx"},
        {EditionPreset::Dunmere, false, "mnuCreateHRValuePyramid", "HRoutsourcingValuePyramid.xlsx"},
        {EditionPreset::Korvex, false, "mnuCreateYarrelvaluePyr", "YarrelvaluePyramid.xlsx"},
        {EditionPreset::Dunmere, false, "mnuCreateYarrelvaluePyr", "YarrelvaluePyramid.xlsx"},
        {EditionPreset::Korvex, false, "mnuCreateHRValueMatrix", "HR_Value_Matrix.xlsx"},
        {EditionPreset::Dunmere, false, "mnuCreateHRValueMatrix", "HR_Value_Matrix.xlsx"},
        {EditionPreset::Korvex, false, "mnuHRValueMatrix", "HR_Value_Matrix.xlsx"},
        {EditionPreset::Dunmere, false, "mnuHRValueMatrix", "HR_Value_Matrix.xlsx"},
        {EditionPreset::Korvex, true, "mnuHRvalueMatrix", "HR_Value_Matrix.xlsx"},
        {EditionPreset::Dunmere, true, "mnuHRvalueMatrix", "HR_Value_Matrix.xlsx"},
    };
    frmHome& home = HomeTestSupport::LoadHome(GetParam());
    PV::AutoSaveExcelFiles = true;
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    for (const Case& c : cases) {
        if (c.preset != GetParam())
            continue;
        SCOPED_TRACE(c.item);
        const std::string path = TestDoubles::programFolder() + "/" + c.file;
        std::filesystem::remove(path);
        // By the action's name; some of the items are on menus that the
        // edition's layout or the hidden tools' gesture keeps out of sight.
        QAction* action = Menus::Find(c.survey ? static_cast<QWidget*>(&frmSurvey::instance()) : &home, c.item);
        ASSERT_TRUE(action);
        action->trigger();
        EXPECT_EQ(PV::LastSavedFilePath, path);
        const ReadResult read = ReadWorkbook(path);
        ASSERT_TRUE(read.ok()) << read.message;
    }
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, ValueIllustrationMenus,
                         testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex));

}  // namespace
