/*
 * Drives the HR value pyramid screen through its menus, keys, mouse and close event, and checks
 * the boxes, prompts, list and menus it leaves behind. The screen has two ways in:
 * OpenPyramid(true) shows the finished pyramid at step 30, while OpenPyramid(false) starts a
 * walk-through at step 0 that reveals it press by press. The forms, the PublicVariables flags and
 * the Qendraarray answers are shared by the whole program, so each test sets up its own start
 * before it checks anything. Boxes run from 0 to 24 in three levels (0 to 6, 7 to 13 and 14 to
 * 24), and a SelectedBox of 25 means that none is selected.
 */
#include "screens/pyramid/frmHRVPyr.h"

#include "core/ClientDataFileTestSupport.h"
#include "platform/EndProgram.h"
#include "platform/forms/Twips.h"
#include "screens/matrix/frmHRVRM.h"
#include "screens/pyramid/PyramidTestSupport.h"
#include "support/Doubles.h"
#include "support/PixelScan.h"
#include "survey/frmSurvey.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace PyramidTestSupport;
using DataFileTestSupport::Qendraarray;
using TestDoubles::dialogs;
using TestDoubles::endCalls;
using testing::ElementsAre;
using testing::IsEmpty;

// Prompt of step 0. The reset test expects the same text again after mnuResetShow.
const char* const StartText = "Click the 'Next >' button on the menu bar above.";
const char* const ContinueText =
    "( Continue to click the 'Next >' button on the menu bar above to 'walk thru' the connectivity. )";
// Prompt of step 8, the one step in the table below with a 14-point font, which is why the reset
// and show-all checks start from there.
const char* const ExtentText = "( if not done properly or to their fullest extent )";
// Prompt of step 29, the last one before the screen becomes interactive. It is compared as a
// whole, so the leading and trailing \r and the spaces around them count too.
const char* const InstructionsText =
    "\rClick on any box to see\rits 'How' and/or 'Why' impact.\r\rClick on top Profits box or\r on gray screen to "
    "clear a selection.\r\rAdjust bottom box font size and\rnumber of columns to get\rthe best view of your "
    "selection.\r\r ( Click 'Next >' first to hide this box. ) \r";

// ---------------------------------------------------------------------------
// Opening, the moves to the other screens, closing.

TEST(PyramidOpening, FullViewShowsEverythingForAllTasks)
{
    // In full view the screen must open in the same end state that the walk-through reaches: step
    // 30, all boxes readable, the list enabled and the objective selected.
    frmHRVPyr& pyramid = OpenPyramid(true);
    EXPECT_TRUE(pyramid.isVisible());
    EXPECT_FALSE(frmHome::instance().isVisible());
    EXPECT_FALSE(frmSurvey::instance().isVisible());
    EXPECT_EQ(pyramid.Caption(), "HR Value Pyramid - offered by " + PublicVariables::PEOnameFormal);
    // Range includes both ends, so this is all 25 boxes.
    EXPECT_EQ(Boxes(pyramid, Readable), Range(0, 24));
    // One box from each level is checked, as each level has its own colour: 0 for the first, 7 for
    // the second and 14 for the third.
    EXPECT_EQ(pyramid.Label2[0]->BackColor(), Colors::RGB(0, 128, 0));
    EXPECT_EQ(pyramid.Label2[7]->BackColor(), Colors::RGB(255, 255, 153));
    EXPECT_EQ(pyramid.Label2[14]->BackColor(), Colors::RGB(153, 204, 255));
    EXPECT_EQ(pyramid.Label2[14]->Caption(), "Recruiting");
    EXPECT_EQ(pyramid.Label2[24]->Caption(), "Separation");
    EXPECT_THAT(ShownMarkers(pyramid), IsEmpty());
    EXPECT_TRUE(pyramid.List1->isEnabled());
    EXPECT_EQ(pyramid.List1->ListCount(), 187);
    EXPECT_EQ(pyramid.Label3->Caption(), "187 HR Tasks, Products, or Services that can impact Profitability in many ways.");
    // Nothing is left to reveal in full view, so both walk-through menu items must be off.
    EXPECT_FALSE(Menus::IsEnabled(&pyramid, "mnuShowNext"));
    EXPECT_FALSE(Menus::IsEnabled(&pyramid, "mnuRevealAll"));
    EXPECT_FALSE(Menus::IsEnabled(&pyramid, "mnuSepBar1"));
    EXPECT_EQ(Menus::Caption(&pyramid, "mnuSepBar1"), "|     ");
    EXPECT_EQ(pyramid.PyramidStep, 30);
    EXPECT_TRUE(pyramid.ObjectiveSelected);

    // These are the three keys that advance the walk-through. At step 30 they must neither push
    // the counter further nor change the boxes.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(&pyramid, key);
    EXPECT_EQ(pyramid.PyramidStep, 30) << "the keys do nothing after the walk-through";
    EXPECT_EQ(Boxes(pyramid, Readable), Range(0, 24));
}

TEST(PyramidOpening, TheSalesLayoutNamesFourAreasAndKeepsTheOtherCaptions)
{
    // The edition preset changes only captions here. The other tests that check captions or counts
    // rely on the default preset of OpenPyramid.
    frmHRVPyr& pyramid = OpenPyramid(true, EditionPreset::Dunmere);
    const char* const expected[11] = {"Human Resources",    "Benefits Management", "Workers Comp / Safety",
                                      "Payroll and Tax Administration", "perf mgmt", "workplace liability",
                                      "workplace safety",   "other compliance",    "HRIS",
                                      "separation",         "payroll and tax"};
    // Box numbers matching expected[] entry by entry. Box 18 comes last: expected[4], "perf mgmt",
    // belongs to box 19, and expected[10], "payroll and tax", to box 18.
    const int order[11] = {14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 18};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(pyramid.Label2[order[i]]->Caption(), expected[i]) << "box " << order[i];
    // Box 18 has a changed caption in this layout, so it can show that the hover text does not
    // follow the caption.
    EXPECT_EQ(pyramid.Label2[18]->toolTip().toStdString(),
              "The highly regulated arena of paying employees \"properly\" under IRS regs, along with doing so in a "
              "timely and accurate manner.")
        << "the hover texts stay the lifecycle ones";
}

TEST(PyramidMoves, EachScreenIsShownBeforeThePyramidHidesAndComesBackFresh)
{
    frmHRVPyr& pyramid = OpenPyramid(true);
    frmHome& home = frmHome::instance();
    // A selection is made first so that the return to the screen has something to clear. Without
    // it the checks for box 25 and for the white text of box 3 would prove nothing.
    PressBox(pyramid, 3);
    ASSERT_EQ(pyramid.SelectedBox, 3);

    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuGoToMainScreen"));
    EXPECT_TRUE(home.isVisible());
    EXPECT_FALSE(pyramid.isVisible());
    // Leaving by the menu also drops the full-view flag; the menu item used next on the home
    // screen has to bring the full view back by itself.
    EXPECT_FALSE(PublicVariables::ShowFullHRValuePyramid);

    // Back in full view: the whole pyramid again, the selection gone.
    ASSERT_TRUE(Menus::Trigger(&home, "mnuShowFullHRValuePyramid"));
    EXPECT_TRUE(pyramid.isVisible());
    EXPECT_FALSE(home.isVisible());
    EXPECT_EQ(pyramid.SelectedBox, 25);
    EXPECT_EQ(Boxes(pyramid, Readable), Range(0, 24));
    EXPECT_EQ(pyramid.Label2[3]->ForeColor(), Colors::RGB(255, 255, 255));
    EXPECT_THAT(ShownMarkers(pyramid), IsEmpty());

    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuGoToMainSurveyScreen"));
    EXPECT_TRUE(frmSurvey::instance().isVisible());
    EXPECT_FALSE(pyramid.isVisible());

    // Back through the walk-through way in, then to the matrix screen, which
    // opens in the mode its own flag holds.
    frmSurvey::instance().Hide();
    home.Show();
    ASSERT_TRUE(Menus::Trigger(&home, "mnuHRValuePyramid"));
    EXPECT_EQ(pyramid.PyramidStep, 0);
    EXPECT_THAT(Boxes(pyramid, Readable), IsEmpty());
    // Both flags are set by hand because the walk-through way in was used. The move must then
    // clear the pyramid's own flag and leave the matrix flag alone, which decides how the matrix
    // screen opens.
    PublicVariables::ShowFullHRValuePyramid = true;
    PublicVariables::ShowFullHRVM = true;
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuGoToHRVM"));
    EXPECT_FALSE(PublicVariables::ShowFullHRValuePyramid);
    EXPECT_TRUE(PublicVariables::ShowFullHRVM);
    EXPECT_TRUE(frmHRVRM::instance().isVisible());
    EXPECT_TRUE(frmHRVRM::instance().FullViewShown);
    EXPECT_FALSE(pyramid.isVisible());
}

// Closes the window once with unchanged answers and once for each reply to the save question. Only
// Cancel keeps the program running, and only Yes changes the file.
TEST(PyramidClosing, GoesThroughSaveAndExitAndCancelKeepsItAsItWas)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex, DataFileTestSupport::FillClientAnswers);
    // Baseline for the loop: the file bytes and a copy of the answers in memory. Both are put back
    // before each case, since a case may alter either one.
    const std::string file = DataFileTestSupport::ReadBytes(PublicVariables::ProfileDataFile);
    const auto started = std::make_unique<ClientDataFile::Profile>(Qendraarray);
    struct Case {
        const char* name;
        bool changed;
        // Doubles as the number of dialogs to expect: any nonzero reply means exactly one
        // question, 0 means none.
        int answer;  // 0: no question expected
        bool saved;
        bool ended;
    };
    const Case cases[] = {
        {"unchanged", false, 0, false, true},
        {"Cancel", true, Dialogs::vbCancel, false, false},
        {"No", true, Dialogs::vbNo, false, true},
        {"Yes", true, Dialogs::vbYes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what an earlier case may have written, so that the byte comparison at the end of
        // the loop speaks for this case alone.
        DataFileTestSupport::WriteBytes(PublicVariables::ProfileDataFile, file);
        bool cleanStart = false;
        ClientDataFile::ReadProfile(cleanStart);  // the file as a new start reads it
        // Takes back the tick that a changed case puts into the answers, so they match the file
        // again until this case makes its own change.
        Qendraarray = *started;
        // The cancel flag, the ending state, the count of end calls and the recorded dialogs all
        // outlive a case. They are cleared here, or the Cancel case would leak into No and Yes.
        PublicVariables::CancelExit = false;
        ClearProgramEnding();
        endCalls() = 0;
        dialogs().reset();
        // One altered answer is enough to make memory differ from the file and bring up the save
        // question.
        if (c.changed)
            Qendraarray(100, 4) = Variant(PublicVariables::Tick);
        if (c.answer)
            dialogs().answer(c.answer);
        PublicVariables::ShowFullHRValuePyramid = true;
        frmHRVPyr::ShowInsteadOf(frmHome::instance());
        // Gives the window a selection whose survival the Cancel case checks below.
        PressBox(frmHRVPyr::instance(), 11);

        frmHRVPyr::instance().close();
        // An assertion that stops the test, because the title check below reads boxes[0] and needs
        // that entry to exist.
        ASSERT_EQ(dialogs().boxes.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(dialogs().boxes[0].title, "Save profile changes?");
        }
        EXPECT_EQ(endCalls(), c.ended ? 1 : 0);
        // True when the file differs from the baseline. It must hold for Yes and fail for the
        // other three cases, including No, where the change is dropped.
        EXPECT_EQ(DataFileTestSupport::ReadBytes(PublicVariables::ProfileDataFile) != file, c.saved);
        if (!c.ended) {
            ASSERT_TRUE(frmHRVPyr::isLoaded());
            EXPECT_TRUE(frmHRVPyr::instance().isVisible()) << "the window stays open";
            EXPECT_EQ(frmHRVPyr::instance().SelectedBox, 11) << "with its selection";
        }
    }
}

// The shifts follow from a design width of 15360 twips: 16380 - 15360 = 1020 extra, half of which
// is 510 and a twentieth 51. Each expected value is written as the design position plus its shift.
TEST(PyramidResize, WideWindowsMoveThePyramidByHalfAndTheStripsByATwentieth)
{
    frmHRVPyr& pyramid = OpenPyramid(true);
    pyramid.SetWindowState(FormBase::vbNormal);
    pyramid.SetClientSize(16380, 9990);
    // All the sums below depend on this exact width, so the test stops here if the window did not
    // take it.
    ASSERT_EQ(pyramid.ScaleWidth(), 16380);
    EXPECT_EQ(Twips::Left(pyramid.Label1), 5955 + 510);
    EXPECT_EQ(Twips::Left(pyramid.Label2[14]), 375 + 510);
    EXPECT_EQ(Twips::Left(pyramid.Label8[0]), 2205 + 510);
    EXPECT_EQ(Twips::Left(pyramid.List1), 375 + 510);
    EXPECT_EQ(Twips::Left(pyramid.Label5), 14580 + 510);
    EXPECT_EQ(Twips::Left(pyramid.Frame1), 3010 + 510);
    EXPECT_EQ(Twips::Left(pyramid.Image1), 0 + 51);
    EXPECT_EQ(Twips::Left(pyramid.Label10[1]), 260 + 51);
    // Command1 is placed relative to Frame1, which has already moved by 510. A shift of its own
    // would move it twice.
    EXPECT_EQ(Twips::Left(pyramid.Command1), 4245) << "inside the frame nothing moves";
    // The list reaches down to the window's inner edge.
    EXPECT_EQ(Twips::Height(pyramid.List1), 9990 - 5490);
    EXPECT_EQ(Twips::Top(pyramid.Label1), 45) << "tops never move";

    // Narrower than 15360, so the shift must stop at 0 and not go negative. The height is too
    // small as well: 5010 - 5490 = -480 is no usable list height, and the earlier 4500 stays.
    pyramid.SetClientSize(15000, 5010);
    EXPECT_EQ(Twips::Left(pyramid.Label1), 5955);
    EXPECT_EQ(Twips::Left(pyramid.Image1), 0);
    EXPECT_EQ(Twips::Height(pyramid.List1), 9990 - 5490) << "too low a window leaves the list as it was";
}

// ---------------------------------------------------------------------------
// The walk-through.

TEST(PyramidWalkThrough, EachNextRevealsItsStepUntilTheScreenIsInteractive)
{
    // Walks one window through the table from step 0, so the rows build on each other and must
    // stay in rising order of presses.
    frmHRVPyr& pyramid = OpenPyramid(false);
    enum By { Menu, Right, Down, Space };
    struct Step {
        // The count is cumulative. Going from the row for 4 to the row for 7 makes three more
        // presses, and only the third uses the row's own way of pressing.
        int presses;  // from the start; the last one made as `by` says
        By by;
        std::vector<int> readable;
        // Boxes that are visible but whose captions cannot be read yet. Boxes in neither list are
        // still hidden.
        std::vector<int> blank;
        int heading;         // Label11 0-3 shown, -1 none
        const char* prompt;  // nullptr: hidden
        double points;
        bool bold;
        double promptTop;  // 0: not checked
    };
    const std::vector<int> none;
    // The levels appear blank at steps 3, 9 and 17 and then fill up. The last level fills one box
    // per step: box 14 at step 18, box 24 at step 28. Steps 29 and 30 show the instructions and
    // then hand the screen over. The row for 31 checks that a further press has no effect.
    const Step steps[] = {
        {0, Menu, none, none, -1, StartText, 12, true, 2370},
        {1, Right, none, none, 0, ContinueText, 12, false, 4095},
        {2, Down, none, none, 1, nullptr, 12, false, 0},
        {3, Space, none, Range(0, 6), -1, nullptr, 12, false, 0},
        {4, Menu, {0, 1}, Range(2, 6), -1, nullptr, 12, false, 0},
        {7, Menu, Range(0, 6), none, -1, nullptr, 12, false, 0},
        {8, Menu, Range(0, 6), none, 2, ExtentText, 14, false, 2805},
        {9, Menu, Range(0, 6), Range(7, 13), -1, nullptr, 12, false, 0},
        {10, Menu, Range(0, 8), Range(9, 13), -1, nullptr, 12, false, 0},
        {13, Menu, Join(Range(0, 8), {11, 12, 13}), {9, 10}, -1, nullptr, 12, false, 0},
        {15, Menu, Range(0, 13), none, -1, nullptr, 12, false, 0},
        {16, Menu, Range(0, 13), none, 3, nullptr, 12, false, 0},
        {17, Menu, Range(0, 13), Range(14, 24), -1, nullptr, 12, false, 0},
        {18, Menu, Range(0, 14), Range(15, 24), -1, nullptr, 12, false, 0},
        {28, Menu, Range(0, 24), none, -1, nullptr, 12, false, 0},
        {29, Menu, Range(0, 24), none, -1, InstructionsText, 12, true, 660},
        {30, Right, Range(0, 24), none, -1, nullptr, 12, true, 3900},
        {31, Space, Range(0, 24), none, -1, nullptr, 12, true, 3900},
    };
    // Lives outside the loop so that each row continues from the presses already made.
    int pressed = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.presses);
        for (; pressed < s.presses; ++pressed) {
            // Presses on the way to a row go through the menu. Only the last one may be a key, so
            // each key is shown to advance by exactly one step.
            if (pressed + 1 < s.presses || s.by == Menu)
                Menus::Trigger(&pyramid, "mnuShowNext");  // disabled from step 30 on
            else
                QTest::keyClick(&pyramid, s.by == Right ? Qt::Key_Right : s.by == Down ? Qt::Key_Down : Qt::Key_Space);
        }
        EXPECT_EQ(Boxes(pyramid, Readable), s.readable);
        EXPECT_EQ(Boxes(pyramid, Blank), s.blank);
        // a blank box keeps its border; only its caption cannot be read
        for (const FormLabel* box : pyramid.Label2)
            if (box->Visible()) {
                EXPECT_EQ(box->BorderStyle(), FormControl::FixedSingle) << box->objectName().toStdString();
            }
        // A heading of -1 equals no index, so all four labels must then be hidden.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pyramid.Label11[i]->Visible(), i == s.heading) << "Label11(" << i << ")";
        const FormLabel* prompt = pyramid.Label11[4];
        EXPECT_EQ(prompt->Visible(), s.prompt != nullptr);
        if (s.prompt) {
            EXPECT_EQ(prompt->Caption(), s.prompt);
        }
        // Font and position are checked even when the prompt is hidden. At step 30, for instance,
        // it is invisible but must already be bold and at 3900.
        EXPECT_EQ(prompt->font().pointSizeF(), s.points);
        EXPECT_EQ(prompt->font().bold(), s.bold);
        if (s.promptTop) {
            EXPECT_EQ(Twips::Top(prompt), s.promptTop);
        }
        EXPECT_THAT(ShownMarkers(pyramid), IsEmpty());
        const bool over = s.presses >= 30;
        // The counter stops at 30, so the row with 31 presses still expects 30.
        EXPECT_EQ(pyramid.PyramidStep, std::min(s.presses, 30));
        EXPECT_EQ(pyramid.List1->isEnabled(), over);
        EXPECT_EQ(pyramid.ObjectiveSelected, over);
        EXPECT_EQ(Menus::IsEnabled(&pyramid, "mnuShowNext"), !over);
        EXPECT_EQ(Menus::IsEnabled(&pyramid, "mnuRevealAll"), !over);
    }
}

TEST(PyramidWalkThrough, ListAndHeadlineFadeDuringTheStoryAndClicksDoNothing)
{
    frmHRVPyr& pyramid = OpenPyramid(false);
    // The list starts at mid grey, fades to a lighter one by step 2 and must be back at the first
    // grey by step 29.
    EXPECT_EQ(pyramid.List1->ForeColor(), Colors::RGB(100, 100, 100));
    for (int i = 0; i < 2; ++i)
        Menus::Trigger(&pyramid, "mnuShowNext");
    EXPECT_EQ(pyramid.List1->ForeColor(), Colors::RGB(230, 230, 230));
    EXPECT_EQ(pyramid.Label3->ForeColor(), Colors::RGB(210, 210, 210));
    for (int i = 0; i < 3; ++i)
        Menus::Trigger(&pyramid, "mnuShowNext");

    // Boxes, apex and background do nothing before the end.
    Menus::SetEnabled(&pyramid, "mnuGroupByEmployeeLifecycle", false);
    PressBox(pyramid, 0);
    QTest::mouseClick(pyramid.Label1, Qt::LeftButton);
    pyramid.Form_MouseDown(1, 0, 10, 10);
    // Still the value for no selection, after a click on a box, on the apex and on the background.
    EXPECT_EQ(pyramid.SelectedBox, 25);
    EXPECT_FALSE(pyramid.ObjectiveSelected);
    EXPECT_EQ(Boxes(pyramid, Readable), Range(0, 3));
    // The item was switched off by hand above because clearing a selection switches it on. Had one
    // of the clicks run that code, it would be enabled now.
    EXPECT_FALSE(Menus::IsEnabled(&pyramid, "mnuGroupByEmployeeLifecycle"));

    // Five presses are already made, so these 24 lead to step 29, one short of the end.
    for (int i = 5; i < 29; ++i)
        Menus::Trigger(&pyramid, "mnuShowNext");
    EXPECT_EQ(pyramid.List1->ForeColor(), Colors::RGB(100, 100, 100));
    EXPECT_EQ(pyramid.Label3->ForeColor(), Colors::RGB(0, 0, 0));
}

TEST(PyramidWalkThrough, ShowAllEndsItAtOnceAndResetStartsAgain)
{
    frmHRVPyr& pyramid = OpenPyramid(false);
    for (int i = 0; i < 5; ++i)
        Menus::Trigger(&pyramid, "mnuShowNext");
    // Jumps from step 5 straight to the end. The checks below ask for the same state as a full
    // view or 30 single presses.
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuRevealAll"));
    EXPECT_EQ(Boxes(pyramid, Readable), Range(0, 24));
    for (const FormLabel* text : pyramid.Label11)
        EXPECT_FALSE(text->Visible());
    EXPECT_THAT(ShownMarkers(pyramid), IsEmpty());
    EXPECT_TRUE(pyramid.List1->isEnabled());
    EXPECT_EQ(pyramid.List1->ListCount(), 187);
    EXPECT_FALSE(Menus::IsEnabled(&pyramid, "mnuShowNext"));
    EXPECT_FALSE(Menus::IsEnabled(&pyramid, "mnuRevealAll"));
    EXPECT_EQ(pyramid.PyramidStep, 30);

    // A tactic selection with its note frame, arrows and disabled group-by
    // menu: Reset 'Show' clears it all.
    PressBox(pyramid, 8);
    ASSERT_TRUE(pyramid.Frame1->Visible());
    PressBox(pyramid, 20);
    ASSERT_FALSE(Menus::IsEnabled(&pyramid, "mnuGroupByEmployeeLifecycle"));
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuResetShow"));
    EXPECT_THAT(Boxes(pyramid, Readable), IsEmpty());
    EXPECT_THAT(Boxes(pyramid, Blank), IsEmpty());
    EXPECT_THAT(ShownMarkers(pyramid), IsEmpty());
    EXPECT_FALSE(pyramid.Frame1->Visible());
    EXPECT_EQ(pyramid.SelectedBox, 25);
    EXPECT_EQ(pyramid.List1->ListCount(), 187);
    EXPECT_FALSE(pyramid.List1->isEnabled());
    EXPECT_EQ(pyramid.Label11[4]->Caption(), StartText);
    EXPECT_TRUE(pyramid.Label11[4]->Visible());
    EXPECT_TRUE(Menus::IsEnabled(&pyramid, "mnuGroupByEmployeeLifecycle")) << "enabled again";
    // One box per level against its opening colour; 8 and 20 are the two that were clicked before
    // the reset.
    for (int k : {0, 8, 20})
        EXPECT_EQ(pyramid.Label2[k]->BackColor(), k == 0 ? Colors::RGB(0, 128, 0)
                                                 : k == 8 ? Colors::RGB(255, 255, 153)
                                                          : Colors::RGB(153, 204, 255));

    // Reset right after the 14-point prompt: the start text at 12 points.
    for (int i = 0; i < 8; ++i)
        Menus::Trigger(&pyramid, "mnuShowNext");
    ASSERT_EQ(pyramid.Label11[4]->font().pointSizeF(), 14);
    Menus::Trigger(&pyramid, "mnuResetShow");
    EXPECT_EQ(pyramid.Label11[4]->font().pointSizeF(), 12);
    // The same eight presses bring back the 14-point prompt, this time to leave it through Show
    // All, which must also restore 12 points.
    for (int i = 0; i < 8; ++i)
        Menus::Trigger(&pyramid, "mnuShowNext");
    Menus::Trigger(&pyramid, "mnuRevealAll");
    EXPECT_EQ(pyramid.Label11[4]->font().pointSizeF(), 12);
}

TEST(PyramidApex, AClickOnTheApexOrTheBackgroundSelectsAllTasksAgain)
{
    frmHRVPyr& pyramid = OpenPyramid(true);
    // Two ways to clear a selection: a real mouse click on the apex and a direct call of the
    // form's handler, here with button 2 where the walk-through test passes 1.
    for (const std::function<void()>& clear :
         std::vector<std::function<void()>>{[&] { QTest::mouseClick(pyramid.Label1, Qt::LeftButton); },
                                            [&] { pyramid.Form_MouseDown(2, 0, 10, 10); }}) {
        PressBox(pyramid, 20);
        // Box 20 narrows the list from 187 tasks to 36. This proves that the count of 187 after
        // clearing is a change and not what was there all along.
        ASSERT_EQ(pyramid.List1->ListCount(), 36);
        clear();
        EXPECT_EQ(pyramid.SelectedBox, 25);
        EXPECT_TRUE(pyramid.ObjectiveSelected);
        EXPECT_EQ(pyramid.List1->ListCount(), 187);
        EXPECT_EQ(Boxes(pyramid, Readable), Range(0, 24));
        EXPECT_THAT(ShownMarkers(pyramid), IsEmpty());
        EXPECT_TRUE(Menus::IsEnabled(&pyramid, "mnuGroupByEmployeeLifecycle"));
    }
}

// ---------------------------------------------------------------------------
// Drawing.

// The apex, every box and the item list's frame show their four lines on
// screens of every pixel ratio.
TEST(PyramidDrawing, EveryBoxLineIsDrawnAtEveryPixelRatio)
{
    frmHRVPyr& pyramid = OpenPyramid(true);
    // 24000 twips at 15 to the pixel are the 1600 pixels of width. The size is set once, and only
    // the ratio of the rendering varies in the loop.
    pyramid.SetClientSize(24000, 14000);  // the 1600 by 1000 of a 2560 by 1600 screen at 1.6
    QWidget* area = pyramid.client();
    for (const double ratio : PixelScan::Ratios) {
        // The image and the box positions both refer to the same client area, so they can be
        // compared without an offset.
        const QImage image = PixelScan::Render(area, ratio);
        EXPECT_THAT(PixelScan::MissingEdges(image, PixelScan::BoxIn(pyramid.Label1, area)), IsEmpty())
            << "Label1 at ratio " << ratio;
        for (int k = 0; k < 25; ++k)
            EXPECT_THAT(PixelScan::MissingEdges(image, PixelScan::BoxIn(pyramid.Label2[k], area)), IsEmpty())
                << "Label2(" << k << ") at ratio " << ratio;
        // the style's frame is a light grey
        EXPECT_THAT(PixelScan::MissingEdges(image, PixelScan::BoxIn(pyramid.List1, area), 215), IsEmpty())
            << "List1 at ratio " << ratio;
    }
}

}  // namespace
