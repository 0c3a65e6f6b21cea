// The settings commands of the home form's menus.
#include "home/frmHome.h"

#include "core/RankingTaskList.h"
#include "home/HomeTestSupport.h"
#include "platform/Settings.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using TestDoubles::dialogs;

// A key that was not stored is expected to read as empty, which the radio-group test uses to see
// that a setting was left alone.
std::string Stored(const char* key)
{
    return Settings::GetSetting("Vureder7", "Mode", key);
}

TEST(HomeSettings, RankingModesActAsOneRadioGroup)
{
    frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Korvex);
    // A marker in row 0 of the ranked array. Choosing a mode fills or empties the ranked list, and
    // this value must outlast each of those steps.
    RankingTaskList::QendraarrayRanked(0, 5) = Variant("kept");
    struct Case {
        const char* item;
        int16_t mode;
        const char* title;  // empty: the mode was already chosen, nothing happens
        bool ranked;
    };
    // The order matters, as each row starts from the mode the row before it left. Mode 0 holds
    // after the load, so the first row changes nothing, and neither does the repeated mode 1. The
    // last row goes from 2 back to 0 and must empty the ranked list again.
    const Case cases[] = {
        {"mnuNotRankedLists", 0, "", false},
        {"mnuNumberRankedLists", 1, " Rank by NON-WEIGHTED Strategic/Tactical Impact...", true},
        {"mnuNumberRankedLists", 1, "", true},
        {"mnuWeightedValueRankedLists", 2, " Rank by WEIGHTED Strategic/Tactical Impact...", true},
        {"mnuNotRankedLists", 0, " Group Solutions by INITIAL Employee Lifecycle areas...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        dialogs().reset();
        // With an empty title no message is due: no answer is queued and the box count must be 0.
        const bool acts = *c.title != 0;
        if (acts)
            dialogs().answer(Dialogs::vbOK);
        ASSERT_TRUE(Menus::Trigger(&home, c.item));
        ASSERT_EQ(dialogs().boxes.size(), acts ? 1u : 0u);
        if (acts) {
            EXPECT_EQ(dialogs().boxes[0].title, c.title);
            EXPECT_EQ(dialogs().boxes[0].icon(), Dialogs::vbInformation);
            EXPECT_EQ(Stored("CreateImpactSheets"), std::to_string(c.mode));
        }
        EXPECT_EQ(PublicVariables::CreateImpactSheets, c.mode);
        for (const char* item : {"mnuNotRankedLists", "mnuNumberRankedLists", "mnuWeightedValueRankedLists"})
            EXPECT_EQ(Menus::IsChecked(&home, item), std::string(item) == c.item) << item;
        // One cell serves as the sample for the list: filled in modes 1 and 2, empty in mode 0.
        EXPECT_EQ(RankingTaskList::QendraarrayRanked(1, 24).isEmpty(), !c.ranked);
        if (acts) {
            EXPECT_EQ(home.Label24[0]->Visible(), c.ranked) << "the dashboard follows the mode";
        }
        EXPECT_EQ(RankingTaskList::QendraarrayRanked(0, 5), Variant("kept"));
    }
    // The mode commands must not write the setting that belongs to the recommended-solutions
    // toggle.
    EXPECT_TRUE(Stored("ShowSelectedSolutionsAndImpact").empty());
}

TEST(HomeSettings, TogglesStoreTheirValueAndSaySo)
{
    frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Korvex);
    struct Case {
        const char* item;
        const char* key;
        const char* stored;
        const char* title;
        bool checked;
    };
    // Each item is chosen twice and so ends where it began. They start from opposite states:
    // recommended solutions off, so the first choice stores True, and auto-save on, so its first
    // choice stores False. The last row leaves AutoSaveExcelFiles stored as True, which the
    // instruction-prompts check below relies on.
    const Case cases[] = {
        {"mnuShowSelectedSolutionsAndImpact", "ShowSelectedSolutionsAndImpact", "True",
         " Show Recommended Solutions...", true},
        {"mnuShowSelectedSolutionsAndImpact", "ShowSelectedSolutionsAndImpact", "False",
         " Show Recommended Solutions...", false},
        {"mnuAutoSaveExcelReports", "AutoSaveExcelFiles", "False", "Auto File Name/Save Is Off", false},
        {"mnuAutoSaveExcelReports", "AutoSaveExcelFiles", "True", "Auto File Name/Save Is On", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.stored);
        dialogs().reset();
        dialogs().answer(Dialogs::vbOK);
        ASSERT_TRUE(Menus::Trigger(&home, c.item));
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().boxes[0].title, c.title);
        EXPECT_EQ(Stored(c.key), c.stored);
        EXPECT_EQ(Menus::IsChecked(&home, c.item), c.checked);
        // The auto-save item stands on both forms, and choosing it on the home form must move the
        // check mark on the survey form too.
        if (std::string(c.item) == "mnuAutoSaveExcelReports") {
            EXPECT_EQ(Menus::IsChecked(&frmSurvey::instance(), c.item), c.checked);
            EXPECT_EQ(PublicVariables::AutoSaveExcelFiles, c.checked);
        } else {
            EXPECT_EQ(PublicVariables::ShowSelectedSolutionsAndImpact, c.checked);
        }
    }
    EXPECT_EQ(PublicVariables::CreateImpactSheets, 0);

    // Both keys are seeded with the opposite of what the command writes, so the check below cannot
    // pass on values left from before.
    Settings::SaveSetting("Vureder7", "Mode", "CheckedForAutoSave", "True");
    Settings::SaveSetting("Vureder7", "Mode", "DocumentProfilePrompt", "False");
    dialogs().reset();
    dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(Menus::Trigger(&home, "mnuShowInstructionPrompts"));
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].title, "Instruction Prompts");
    // AutoSaveExcelFiles is listed as a control: the command must leave it at the True stored by
    // the last toggle.
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"ShowInstructions", "True"}, {"ShowWhatToDoNext", "True"}, {"CheckedForAutoSave", "False"},
             {"DocumentProfilePrompt", "True"}, {"ClickedHRPyramidList", "False"}, {"AutoSaveExcelFiles", "True"}})
        EXPECT_EQ(Stored(key), value) << key;
    EXPECT_TRUE(frmSurvey::instance().DocumentProfilePrompt);
}

// A settings folder that cannot be written: the command says so instead of
// its success message; the setting holds for the running program.
TEST(HomeSettings, SettingThatCannotBeStoredIsReported)
{
    frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Korvex);
    // A regular file takes the place of a parent folder, so no settings folder can be created
    // beneath it. The temporary stream closes at the end of its statement, so the file exists
    // before the folder is set. The form is loaded earlier, while the usual folder is still in
    // use.
    const std::string blocked = TestDoubles::configFolder() + "/not-a-folder";
    std::ofstream(blocked) << "a file where the settings folder would be";
    Settings::SetConfigFolder(blocked + "/settings");
    const struct {
        const char* item;
        const char* named;  // the settings the message names
    } cases[] = {
        {"mnuShowSelectedSolutionsAndImpact", "\"ShowSelectedSolutionsAndImpact\""},
        {"mnuAutoSaveExcelReports", "\"AutoSaveExcelFiles\""},
        {"mnuShowInstructionPrompts", "\"ShowInstructions\", \"ShowWhatToDoNext\", \"CheckedForAutoSave\", "
                                      "\"DocumentProfilePrompt\", \"ClickedHRPyramidList\""},
        {"mnuWeightedValueRankedLists", "\"CreateImpactSheets\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        dialogs().reset();
        dialogs().answer(Dialogs::vbOK);
        ASSERT_TRUE(Menus::Trigger(&home, c.item));
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().boxes[0].title, "Setting not saved");
        // Searching backwards from position 0 can match only at the very start, so this tests how
        // the text begins and leaves the rest free. The instruction-prompts command must name its
        // five settings in one message, in this order.
        EXPECT_EQ(dialogs().boxes[0].text.rfind(std::string("The setting ") + c.named + " could not be saved", 0), 0u)
            << dialogs().boxes[0].text;
        EXPECT_EQ(dialogs().boxes[0].icon(), Dialogs::vbExclamation);
    }
    // Each value has moved from its start, off to on, on to off and mode 0 to 2, so the failed
    // store did not undo the choice.
    EXPECT_TRUE(PublicVariables::ShowSelectedSolutionsAndImpact);
    EXPECT_FALSE(PublicVariables::AutoSaveExcelFiles);
    EXPECT_EQ(PublicVariables::CreateImpactSheets, 2);
    Settings::SetConfigFolder(TestDoubles::configFolder());
}

}  // namespace
