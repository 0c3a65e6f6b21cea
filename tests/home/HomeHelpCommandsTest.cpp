// The menu items and links of the home and survey forms that open the
// instruction pages, the help form, the printout, the About box and the
// create-all run, chosen by their names as the user chooses them.
#include "home/HomeTestSupport.h"

#include "home/Instructions.h"
#include "home/frmHelp.h"
#include "home/frmInstructions.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "support/Doubles.h"
#include "home/CreateAllRunner.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using TestDoubles::dialogs;

// Chooses a menu item by its name. Several of these items sit in menus that
// the edition hides; the wiring behind them is what is checked here.
void Choose(const QWidget* form, const char* name)
{
    QAction* action = Menus::Find(form, name);
    ASSERT_NE(action, nullptr) << name;
    if (QMenu* menu = action->menu())
        emit menu->aboutToShow();
    else
        action->trigger();
}

TEST(HomeHelpCommands, InstructionItemsOpenTheirTopics)
{
    frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Korvex);
    frmSurvey& survey = frmSurvey::instance();
    const struct {
        const QWidget* form;
        const char* item;
        int topic;
    } cases[] = {
        {&home, "mnuInstructions", 1},
        {&home, "mnuCreateGraphInstructionsFile", 2},
        {&home, "mnuExampleCompletedHRTimeEstimate", 3},
        {&home, "mnuGeneralInstructionsForSalesSheets", 4},
        {&survey, "mnuHRprofileDocumentation", 5},  // while the one-time prompt is due
        {&home, "mnuInstructionsForRankedWrkshts", 6},
        {&home, "mnuHRTimeInstructions", 7},
        {&home, "mnuSelectSolutionsInstructions", 8},
        {&survey, "mnuSurveyInstructions", 9},
        {&home, "mnuCustomSolutionsInstructions", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        survey.DocumentProfilePrompt = true;
        frmInstructions::unload();
        Choose(c.form, c.item);
        ASSERT_TRUE(frmInstructions::isLoaded());
        EXPECT_TRUE(frmInstructions::instance().isVisible());
        EXPECT_EQ(frmInstructions::instance().Label1->ShownText().toStdString(), Instructions::TopicText(c.topic));
    }
}

TEST(HomeHelpCommands, HelpItemsReachHelpPrintoutAboutAndCreateAll)
{
    frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Korvex);

    Choose(&frmSurvey::instance(), "mnuHelp");
    ASSERT_TRUE(frmHelp::isLoaded());
    EXPECT_TRUE(frmHelp::instance().isVisible());

    // The printout, from the Help item and from the home form's link.
    const std::function<void()> printouts[] = {
        [&home] { Choose(&home, "mnuPrintStartUpInstructions"); },
        [&home] { QTest::mouseClick(home.Label7, Qt::LeftButton); },
    };
    for (const auto& print : printouts) {
        TestDoubles::printer() = Printing::RecordingPrinter();
        dialogs().reset();
        dialogs().answer(Dialogs::vbOK);
        print();
        EXPECT_EQ(TestDoubles::printer().jobs.size(), 1u);
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().boxes[0].text,
                  "Basic Instructions should have printed on your computer's default printer.");
    }

    dialogs().reset();
    dialogs().answer(Dialogs::vbOK);
    Choose(&home, "mnuAbout");
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].title, PublicVariables::ProductLongName);
    EXPECT_EQ(dialogs().boxes[0].icon(), Dialogs::vbInformation);

    int steps = 0;
    CreateAllRunner::SetStepRunner([&steps](const CreateAllRunner::Step&) { ++steps; });
    dialogs().reset();
    dialogs().answer(Dialogs::vbYes);
    Choose(&home, "mnuCreateAllReports");
    CreateAllRunner::SetStepRunner(nullptr);
    EXPECT_EQ(steps, 38);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].title, "Create all reports now?");
}

}  // namespace
