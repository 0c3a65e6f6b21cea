/*
 * Drives the survey's menus, a mouse gesture and the ways of closing the form, and checks the
 * results in the shared tables, the stored settings, the data file and the captions and check
 * marks of the survey and home forms. A test that expects a question queues the answer in the
 * dialog doubles first, then triggers a menu by name, clicks a control or calls the handler, and
 * often counts the boxes afterwards, so that a question too many or too few fails. Tests that need
 * the grid or the window on screen start through ShowSurvey, the others through StartProgram.
 */
#include "survey/frmSurvey.h"

#include "core/RankingTaskList.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "survey/SurveyTestSupport.h"
#include "timeestimate/frmTimeWksht.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace SurveyTestSupport;
using DataFileTestSupport::ReadBytes;
using TestDoubles::dialogs;
using PublicVariables::LastProfileRow;
using PublicVariables::ProfileColumns;
using PublicVariables::ProfileTable;

std::string Setting(const char* key)
{
    // The fallback "(none)" shows up in a failure when a key was never stored, and cannot be taken
    // for True, False or an empty value.
    return Settings::GetSetting("Vureder7", "Mode", key, "(none)");
}

TEST(SurveyMenus, StandInFormOrderUnderTheirNames)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    // The whole list is compared, so an added, dropped or moved entry fails. Hidden menus count
    // too: mnuZellansTools is listed although it is hidden at the start.
    EXPECT_EQ(Menus::Names(&frmSurvey::instance()),
              (std::vector<std::string>{
                  "mnuFile", "mnuExitAndSave", "mnuExitWithoutSave", "mnuSepBar1", "mnuCreateNewProspectFolder",
                  "mnuGoToMainScreen", "mnuHRprofileDocumentation", "mnuEditClientProfile", "mnuCreateExcelSurvey",
                  "mnuCreateCleanSurvey", "mnuCreateCompletedSurvey", "mnuTimeQuestionsPage", "mnuSepBar2",
                  "mnuClearCheckmarks", "mnuClearThisSection", "mnuClearAll", "mnuSepBar3", "mnuClientsName",
                  "mnuImportExcelSurvey", "mnuSepBar6", "mnuFillSample", "mnuFillSample20ee", "mnuFillSample100ee",
                  "mnuFillSampleTimeOnlyProfile", "mnuParentValueIllustrationsGeneric", "mnuWhatWeDoFunctionally",
                  "mnuWhatWeDoStrategically", "mnuWhatWeDoStrategicallyLandscape2page", "mnuTimeAndCostsParentMenu",
                  "mnuHRtimeWrksht", "mnuHRcostsWrksht", "mnuExcelReportsParent", "mnuCreateValueReports",
                  "mnuSystemizationVersion2", "mnuSepBar7", "mnuAssetProtection", "mnuExpenseMgmt",
                  "mnuLongTermCostContain", "mnuTurnover", "mnuTalentAttract", "mnuEmployeeProductivity",
                  "mnuLeverageResources", "mnuCreateServiceBreakout", "mnuRecruitingReport", "mnuHiringReport",
                  "mnuCompensationReport", "mnuBenefitsReport", "mnuPayrollAndTax", "mnuPerformanceMgmntReport",
                  "mnuWorkplaceLiabilityReport", "mnuSafetyWCreport", "mnuComplianceReport", "mnuRecordsHRISreport",
                  "mnuSeparationReport", "mnuFunctional", "mnuCurrentStuff", "mnuNewStuff",
                  "mnuCurrentAndNewStuff", "mnuSurveyInstructions", "mnuHelpParent", "mnuHelp",
                  "mnuPrintStartUpInstructions", "mnuShowInstructionPrompts", "mnuAutoSaveExcelReports",
                  "mnuUserTools", "mnuCreateAllReports", "mnuAbout", "mnuZellansTools",
                  "mnuValuePicLowerHalfConsolidated", "mnuValuePicLowerHalfAligned", "mnuHRvalueMatrix",
                  "mnuFillSampleUnderTools", "mnuFillSample20EmployeesUnderTools",
                  "mnuFillSample100EmployeesUnderTools"}));
}

// One use of the client name menu. It asks for a name when none is stored and clears the name when
// there is one, so the stored field decides which half of the test applies.
struct NameCase {
    const char* name;
    const char* stored;                 // nullptr: no name stored
    std::optional<std::string> answer;  // nullopt: the box is cancelled; not asked when a name is stored
    const char* storedAfter;            // nullptr: no name
    const char* prospectAfter;
    // nullptr: the menu keeps the caption it had
    const char* menuAfter;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClientName : public testing::TestWithParam<NameCase> {};

TEST_P(ClientName, IsEnteredOrClearedOnBothForms)
{
    const NameCase& c = GetParam();
    DataFileTestSupport::StartProgram(EditionPreset::Korvex, [&] {
        if (c.stored)
            Qendraarray(0, 6) = Variant(c.stored);
    });
    frmSurvey& survey = frmSurvey::instance();
    frmHome& home = frmHome::instance();
    // Input is queued only when the box will come up, and the optional is read only when it holds
    // a value; an empty one stands for pressing Cancel.
    if (!c.stored)
        c.answer ? dialogs().type(*c.answer) : dialogs().cancelInput();
    const std::string menuBefore = Menus::Caption(&survey, "mnuClientsName");

    ASSERT_TRUE(Menus::Trigger(&survey, "mnuClientsName"));

    ASSERT_EQ(dialogs().inputBoxes.size(), c.stored ? 0u : 1u);
    if (!c.stored) {
        EXPECT_EQ(dialogs().inputBoxes[0].prompt, "Client's Company Name?");
        EXPECT_EQ(dialogs().inputBoxes[0].title, PublicVariables::ProductLongName);
        EXPECT_EQ(dialogs().inputBoxes[0].defaultText, "None Entered");
    }
    // isText tells a stored name, even one of blanks, from a cell with no name in it.
    EXPECT_EQ(Qendraarray(0, 6).isText(), c.storedAfter != nullptr);
    if (c.storedAfter) {
        EXPECT_EQ(Qendraarray(0, 6), Variant(c.storedAfter));
    }
    EXPECT_EQ(PublicVariables::ProspectName, c.prospectAfter);
    const std::string plain = PublicVariables::ProductLongName + "     Licensed To: Ambervale";
    const std::string caption =
        c.storedAfter ? plain + "            Profile for:   " + c.storedAfter : plain;
    EXPECT_EQ(survey.Caption(), caption);
    EXPECT_EQ(home.Caption(), caption);
    EXPECT_EQ(Menus::Caption(&survey, "mnuClientsName"), c.menuAfter ? c.menuAfter : menuBefore);
}

// The suggested text itself counts as no answer, but only in its exact spelling: "None Entered"
// stores nothing while "none entered" becomes the name. After a clear the menu reads "Enter
// Client's Name", not the longer caption it has at start-up.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClientName,
    testing::Values(NameCase{"Entered", nullptr, "Acme Widgets", "Acme Widgets", "Acme Widgets", "Clear Client's Name"},
                    NameCase{"Cancelled", nullptr, std::nullopt, nullptr, "", nullptr},
                    NameCase{"EmptiedAnswer", nullptr, "", nullptr, "", nullptr},
                    NameCase{"SuggestionAccepted", nullptr, "None Entered", nullptr, "", nullptr},
                    NameCase{"SuggestionInOtherCase", nullptr, "none entered", "none entered", "none entered",
                             "Clear Client's Name"},
                    NameCase{"BlanksAreAName", nullptr, "  ", "  ", "  ", "Clear Client's Name"},
                    NameCase{"StoredNameIsCleared", "Acme Widgets", std::nullopt, nullptr, "", "Enter Client's Name"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// The name box refuses what the data file cannot hold, naming it, and asks
// again with the rest; what is stored is what was asked for.
TEST(ClientNameBox, RefusesCharactersTheDataFileCannotHold)
{
    // The second case types a name with two characters that the file's Windows-1252 text lacks.
    // The message names the first, and the suggestion drops both but keeps the o with an acute
    // accent, which that character set has. Its literals are split because a hex escape takes in
    // every hex digit after it, and the d that follows is one.
    struct Case {
        const char* typed;
        const char* message;
        const char* suggested;  // the second box's text
        // Differs from the suggestion in two cases, which shows that the second answer is stored
        // and not the suggested text.
        const char* retyped;
    } cases[] = {
        {"Acme \"Best\" Ltd",
         "Quotation marks cannot be used in the client's name.  Please retype the name without any quotes.",
         "Acme Best Ltd", "Acme Best Ltd"},
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA Works",
         "The character \"\xC5\x81\" cannot be saved in the profile's data file, so it cannot be used here.  "
         "Please retype the text without it.",
         "\xC3\xB3" "d Works", "Lodz Works"},
        {"Acme\tInc",
         "A control character (such as a tab or a line break; here U+0009) cannot be used in the client's name.  "
         "Please retype the name without it.",
         "AcmeInc", "Acme Inc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DataFileTestSupport::StartProgram(EditionPreset::Korvex);
        // The menu clears a stored name instead of asking for one, so the cell must be empty here
        // whatever the case before it stored; the reset starts the box counts at zero again.
        PublicVariables::Qendraarray(0, 6) = Variant();
        dialogs().reset();
        dialogs().type(c.typed);
        // Answered between the two inputs: the refusal is a message box, and the name box comes
        // back after it.
        dialogs().answer(Dialogs::vbOK);
        dialogs().type(c.retyped);
        ASSERT_TRUE(Menus::Trigger(&frmSurvey::instance(), "mnuClientsName"));
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().boxes[0].text, c.message);
        ASSERT_EQ(dialogs().inputBoxes.size(), 2u);
        EXPECT_EQ(dialogs().inputBoxes[1].defaultText, c.suggested);
        EXPECT_EQ(PublicVariables::Qendraarray(0, 6), Variant(c.retyped));
        EXPECT_EQ(PublicVariables::ProspectName, c.retyped);
    }
}

TEST(ClearSurvey, AllEmptiesEveryAnswerAndShowsTheFirstPage)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex, DataFileTestSupport::FillClientAnswers);
    const auto before = std::make_unique<ProfileTable>(Qendraarray);
    // The ranked table gets a tick and a proposal in each of these rows, to show that the clear
    // reaches its column 6 and leaves its column 1.
    for (int row = 1; row <= LastProfileRow; ++row) {
        RankingTaskList::QendraarrayRanked(row, 1) = Variant(Tick);
        RankingTaskList::QendraarrayRanked(row, 6) = Variant("proposed");
    }
    // A tick far beyond the first page, so that clearing just the rows on screen would not pass.
    Qendraarray(300, 5) = Variant(Tick);
    survey.List1->setCurrentRow(3);

    ASSERT_TRUE(Menus::Trigger(&survey, "mnuClearAll"));

    EXPECT_EQ(survey.List1->currentRow(), 0);
    // One character for each of columns 1 to 5, a dot for no tick and v for a tick.
    EXPECT_EQ(GridTicks(survey, 1), ".....");
    for (int row = 0; row <= LastProfileRow; ++row)
        for (int column = 0; column < ProfileColumns; ++column) {
            // Answers are columns 1 to 6 of rows 1 and up. Row 0, with the client's name in column
            // 6, and the other columns must come through unchanged.
            const bool answer = row >= 1 && column >= 1 && column <= 6;
            ASSERT_TRUE(answer ? Qendraarray(row, column).isEmpty()
                               : CoreTestSupport::SameCell(Qendraarray(row, column), (*before)(row, column)))
                << "row " << row << " column " << column;
        }
    EXPECT_TRUE(RankingTaskList::QendraarrayRanked(9, 6).isEmpty());
    EXPECT_EQ(RankingTaskList::QendraarrayRanked(9, 1), Variant(Tick)) << "the ranked ticks stay";
}

TEST(ClearSurvey, ThisSectionEmptiesOnlyThePageOnScreen)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Dunmere);
    // Fills the page before, the page itself and the page after, so that a clear running over
    // either end would show: entry 2 covers rows 2 x 25 + 1 = 51 to 75, and rows 50 and 76 must
    // keep their notes.
    for (int row = 26; row <= 100; ++row) {
        Qendraarray(row, 1) = Variant(Tick);
        Qendraarray(row, 6) = Variant("note");
    }
    survey.List1->setCurrentRow(2);  // the area's third page, rows 51-75
    ASSERT_TRUE(Menus::Trigger(&survey, "mnuClearThisSection"));
    EXPECT_EQ(survey.List1->currentRow(), 2);
    for (int row = 26; row <= 100; ++row) {
        const bool cleared = row >= 51 && row <= 75;
        EXPECT_EQ(Qendraarray(row, 1).isEmpty(), cleared) << "row " << row;
        EXPECT_EQ(Qendraarray(row, 6) == Variant("note"), !cleared) << "row " << row;
    }
    EXPECT_EQ(survey.CellText(1, 6), "");
}

struct GestureCase {
    const char* name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    // true: this press shows the tools, and a second one hides them
    bool toggles;
};

void PrintTo(const GestureCase& c, std::ostream* os)
{
    *os << c.name;
}

class ToolsGesture : public testing::TestWithParam<GestureCase> {};

TEST_P(ToolsGesture, ShowsAndHidesTheDemoTools)
{
    const GestureCase& c = GetParam();
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    ASSERT_FALSE(Menus::IsVisible(&survey, "mnuZellansTools"));
    Click(survey.Image1, c.button, c.modifiers);
    EXPECT_EQ(Menus::IsVisible(&survey, "mnuZellansTools"), c.toggles);
    Click(survey.Image1, c.button, c.modifiers);
    // Holds for each case: the right gesture hides the tools again, and the wrong ones did not
    // show them.
    EXPECT_FALSE(Menus::IsVisible(&survey, "mnuZellansTools"));
}

constexpr Qt::KeyboardModifiers ShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;

// The match is exact: the right button with Shift and Ctrl both held, and nothing else. A missing
// key, an added Alt or the left button does nothing.
INSTANTIATE_TEST_SUITE_P(
    Presses, ToolsGesture,
    testing::Values(GestureCase{"ShiftCtrlRight", Qt::RightButton, ShiftCtrl, true},
                    GestureCase{"CtrlRight", Qt::RightButton, Qt::ControlModifier, false},
                    GestureCase{"ShiftRight", Qt::RightButton, Qt::ShiftModifier, false},
                    GestureCase{"ShiftCtrlAltRight", Qt::RightButton, ShiftCtrl | Qt::AltModifier, false},
                    GestureCase{"ShiftCtrlLeft", Qt::LeftButton, ShiftCtrl, false}),
    [](const testing::TestParamInfo<GestureCase>& info) { return info.param.name; });

TEST(SurveyMenus, TheDocumentationMenuPromptsOnlyTheFirstTime)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    frmSurvey& survey = frmSurvey::instance();
    ASSERT_TRUE(survey.DocumentProfilePrompt);
    ASSERT_TRUE(Menus::Trigger(&survey, "mnuHRprofileDocumentation"));
    EXPECT_FALSE(survey.DocumentProfilePrompt);
    EXPECT_EQ(Setting("DocumentProfilePrompt"), "False");

    // The first opening stored False, so a second write of False could not be seen; the marker
    // would be overwritten by any write.
    Settings::SaveSetting("Vureder7", "Mode", "DocumentProfilePrompt", "marker");
    ASSERT_TRUE(Menus::Trigger(&survey, "mnuHRprofileDocumentation"));
    EXPECT_EQ(Setting("DocumentProfilePrompt"), "marker") << "later openings do nothing";

    dialogs().answer(Dialogs::vbOK);
    survey.mnuShowInstructionPrompts_Click();
    EXPECT_TRUE(survey.DocumentProfilePrompt) << "until the prompts are reset";
}

TEST(SurveyMenus, ResettingThePromptsWritesEachOneBack)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    // Set against the value the reset should give, so that the change can be seen. The auto-save
    // setting is False for a like reason: a reset that wrongly took it in and turned it to True
    // would show.
    PublicVariables::ClickedHRPyramidList = true;
    Settings::SaveSetting("Vureder7", "Mode", "AutoSaveExcelFiles", "False");
    dialogs().answer(Dialogs::vbOK);
    frmSurvey::instance().mnuShowInstructionPrompts_Click();
    EXPECT_EQ(Setting("ShowInstructions"), "True");
    EXPECT_EQ(Setting("ShowWhatToDoNext"), "True");
    EXPECT_EQ(Setting("CheckedForAutoSave"), "False");
    EXPECT_EQ(Setting("DocumentProfilePrompt"), "True");
    EXPECT_EQ(Setting("ClickedHRPyramidList"), "False");
    EXPECT_FALSE(PublicVariables::ClickedHRPyramidList);
    EXPECT_EQ(Setting("AutoSaveExcelFiles"), "False") << "auto-save is no prompt";
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].title, "Instruction Prompts");
    EXPECT_EQ(dialogs().boxes[0].text, "Instruction prompts will now show again upon opening the " +
                                           PublicVariables::ProductLongName +
                                           " and when the end of the Service Category list is selected.");
}

TEST(SurveyMenus, AutoSaveTogglesBothCheckMarksAndTheSetting)
{
    DataFileTestSupport::StartProgram(EditionPreset::Dunmere);
    frmSurvey& survey = frmSurvey::instance();
    dialogs().answer(Dialogs::vbOK);
    dialogs().answer(Dialogs::vbOK);
    // With no setting stored the program starts with auto-save on, so the first click turns it off
    // and the second turns it on.
    for (bool on : {false, true}) {
        survey.mnuAutoSaveExcelReports_Click();
        EXPECT_EQ(PublicVariables::AutoSaveExcelFiles, on);
        EXPECT_EQ(Menus::IsChecked(&survey, "mnuAutoSaveExcelReports"), on);
        EXPECT_EQ(Menus::IsChecked(&frmHome::instance(), "mnuAutoSaveExcelReports"), on);
        EXPECT_EQ(Setting("AutoSaveExcelFiles"), on ? "True" : "False");
    }
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[0].title, "Auto File Name/Save Is Off");
    EXPECT_EQ(dialogs().boxes[1].title, "Auto File Name/Save Is On");
}

TEST(SurveyMenus, GoingHomeHidesTheSurveyAndTheHomeScreenCountsTheTicks)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    // This tick is made on screen after the load, so the home screen has to count again when it
    // opens to give 1.
    Click(Cell(survey, 3, 2));
    ASSERT_TRUE(Menus::Trigger(&survey, "mnuGoToMainScreen"));
    EXPECT_FALSE(survey.isVisible());
    EXPECT_TRUE(frmHome::instance().isVisible());
    EXPECT_EQ(frmHome::instance().Label8->Caption(), "( 1 of 187 Items Currently Checked )");
}

TEST(SurveyMenus, EditClientProfileOpensTheTimeFactorsBesideTheSurvey)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    ASSERT_TRUE(Menus::Trigger(&survey, "mnuEditClientProfile"));
    EXPECT_TRUE(frmTimeWksht::isLoaded() && frmTimeWksht::instance().isVisible());
    EXPECT_TRUE(survey.isVisible());
}

// A way of closing and what it should lead to: ended means that the end of the program was called
// once, saved that the data file's bytes changed.
struct CloseCase {
    const char* name;
    bool change;
    int answer;  // 0: no question
    std::function<void(frmSurvey&)> act;
    bool ended;
    bool saved;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClosingTheSurvey : public testing::TestWithParam<CloseCase> {};

TEST_P(ClosingTheSurvey, EndsThroughSaveAndExit)
{
    const CloseCase& c = GetParam();
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex, DataFileTestSupport::FillClientAnswers);
    // The bytes before the act tell whether it saved, whatever the dialogs said.
    const std::string file = ReadBytes(PublicVariables::ProfileDataFile);
    if (c.change)
        Click(Cell(survey, 5, 5));
    if (c.answer)
        dialogs().answer(c.answer);

    c.act(survey);

    ASSERT_EQ(dialogs().boxes.size(), c.answer ? 1u : 0u);
    if (c.answer) {
        EXPECT_EQ(dialogs().boxes[0].title, "Save profile changes?");
    }
    EXPECT_EQ(TestDoubles::endCalls(), c.ended ? 1 : 0);
    EXPECT_EQ(ReadBytes(PublicVariables::ProfileDataFile) != file, c.saved);
    // Only the Cancel case comes here, so the form must look as it did before the attempt, with
    // the click on row 5, column 5 as the last of the five marks.
    if (!c.ended) {
        EXPECT_TRUE(survey.isVisible()) << "the survey stays open";
        EXPECT_EQ(GridTicks(survey, 5), "....v") << "with the tick in place";
    }
}

const auto CloseWindow = [](frmSurvey& survey) { survey.close(); };

// The two exit menus carry the decision in themselves, so they close a changed profile without the
// question, one with saving and one without. A failed ASSERT in these lambdas leaves just the
// lambda, and the test body goes on to its own checks.
INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingTheSurvey,
    testing::Values(CloseCase{"Unchanged", false, 0, CloseWindow, true, false},
                    CloseCase{"Yes", true, Dialogs::vbYes, CloseWindow, true, true},
                    CloseCase{"No", true, Dialogs::vbNo, CloseWindow, true, false},
                    CloseCase{"Cancel", true, Dialogs::vbCancel, CloseWindow, false, false},
                    CloseCase{"ExitAndSave", true, 0,
                              [](frmSurvey& s) { ASSERT_TRUE(Menus::Trigger(&s, "mnuExitAndSave")); }, true, true},
                    CloseCase{"ExitWithoutSave", true, 0,
                              [](frmSurvey& s) { ASSERT_TRUE(Menus::Trigger(&s, "mnuExitWithoutSave")); }, true,
                              false}),
    [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

}  // namespace
