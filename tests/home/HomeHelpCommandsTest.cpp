// The commands of the home and survey forms that open the instruction pages,
// the printout, the About box and the create-all run.
#include "home/HomeTestSupport.h"

#include "home/Instructions.h"
#include "home/frmInstructions.h"
#include "platform/forms/Controls.h"
#include "support/Doubles.h"
#include "survey/CreateAllRunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using TestDoubles::dialogs;

TEST(HomeHelpCommands, InstructionItemsOpenTheirTopics)
{
    frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Korvex);
    frmSurvey& survey = frmSurvey::instance();
    const auto onHome = [&home](void (frmHome::*command)()) { return [&home, command] { (home.*command)(); }; };
    const struct {
        std::function<void()> command;
        int topic;
    } cases[] = {
        {onHome(&frmHome::mnuInstructions_Click), 1},
        {onHome(&frmHome::mnuCreateGraphInstructionsFile_Click), 2},
        {onHome(&frmHome::mnuExampleCompletedHRTimeEstimate_Click), 3},
        {onHome(&frmHome::mnuGeneralInstructionsForSalesSheets_Click), 4},
        {[&survey] {
             survey.DocumentProfilePrompt = true;
             survey.mnuHRprofileDocumentation_Click();
         },
         5},
        {onHome(&frmHome::mnuInstructionsForRankedWrkshts_Click), 6},
        {onHome(&frmHome::mnuHRTimeInstructions_Click), 7},
        {onHome(&frmHome::mnuSelectSolutionsInstructions_Click), 8},
        {[&survey] { survey.mnuSurveyInstructions_Click(); }, 9},
        {onHome(&frmHome::mnuCustomSolutionsInstructions_Click), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        c.command();
        ASSERT_TRUE(frmInstructions::isLoaded());
        EXPECT_TRUE(frmInstructions::instance().isVisible());
        EXPECT_EQ(frmInstructions::instance().Label1->ShownText().toStdString(), Instructions::TopicText(c.topic));
    }
}

TEST(HomeHelpCommands, HelpMenuReachesPrintoutAboutAndCreateAll)
{
    frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Korvex);

    dialogs().answer(Dialogs::vbOK);
    home.mnuPrintStartUpInstructions_Click();
    EXPECT_EQ(TestDoubles::printer().jobs.size(), 1u);

    dialogs().answer(Dialogs::vbOK);
    home.mnuAbout_Click();

    int steps = 0;
    CreateAllRunner::SetStepRunner([&steps](const CreateAllRunner::Step&) { ++steps; });
    dialogs().answer(Dialogs::vbYes);
    home.mnuCreateAllReports_Click();
    CreateAllRunner::SetStepRunner(nullptr);
    EXPECT_EQ(steps, 38);

    ASSERT_EQ(dialogs().boxes.size(), 3u);
    EXPECT_EQ(dialogs().boxes[0].text, "Basic Instructions should have printed on your computer's default printer.");
    EXPECT_EQ(dialogs().boxes[1].title, PublicVariables::ProductLongName);
    EXPECT_EQ(dialogs().boxes[2].title, "Create all reports now?");
}

}  // namespace
