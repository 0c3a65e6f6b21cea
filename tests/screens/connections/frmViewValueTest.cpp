/*
 * Checks the connections screen as a window: what it shows when opened, how it and the matrix load
 * each other, the moves to other screens and back, closing, the hidden report command, the
 * connection marks, the hover highlight and the layout. The tests open the screen, pick a strategy
 * by click and compare the controls. Screens are reached through instance() and shared data
 * through PublicVariables, so a test sets such a value before the step that should read or reset
 * it. Loading and activation are separate steps: a loaded window can exist hidden, and its lists
 * are set up on activation.
 */
#include "screens/connections/frmViewValue.h"

#include "core/ClientDataFileTestSupport.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Twips.h"
#include "screens/connections/ConnectionsLook.h"
#include "screens/connections/ConnectionsTestSupport.h"
#include "screens/matrix/frmHRVRM.h"
#include "screens/pyramid/frmHRVPyr.h"
#include "support/Doubles.h"
#include "support/SaveQuestion.h"
#include "survey/frmSurvey.h"
#include "tools/zTestModuleForStuff.h"

#include <QApplication>
#include <QMouseEvent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ConnectionsTestSupport;
using DataFileTestSupport::Qendraarray;
using TestDoubles::dialogs;
using testing::ElementsAre;
using testing::IsEmpty;

// Returns the visible marks in rising order, so expected lists must be written in that order too.
std::vector<int> ShownMarks(const frmViewValue& screen)
{
    std::vector<int> shown;
    for (int k = 0; k < 15; ++k)
        if (screen.Label7[k]->Visible())
            shown.push_back(k);
    return shown;
}

// Counts hidden windows as well, since topLevelWidgets() returns every top-level widget, shown or
// not. That lets the load order tests prove that two screens which load each other end up with one
// window each.
template <class Form>
int WindowsOf()
{
    int n = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        n += qobject_cast<Form*>(window) != nullptr;
    return n;
}

// ---------------------------------------------------------------------------
// Opening and the load order with the matrix.

TEST(ConnectionsOpening, TheFirstShowingChoosesNothingAndShowsNoNoteOrGraph)
{
    frmViewValue& screen = OpenConnections();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(frmHome::instance().isVisible());
    EXPECT_FALSE(frmSurvey::instance().isVisible());
    EXPECT_EQ(screen.Caption(), "HR Value Illustrations - offered by " + PublicVariables::PEOnameFormal);
    EXPECT_EQ(screen.WindowState(), FormBase::vbMaximized);
    EXPECT_EQ(screen.BackColor(), Colors::RGB(240, 240, 240));
    EXPECT_THAT(Menus::Names(&screen),
                ElementsAre("mnuGoToMainScreen", "mnuGoToParent", "mnuGoToSurvey", "mnuGoToHRVP", "mnuGoToHRVM",
                            "mnuPrintLists", "mnuBetaStuff", "mnuCreateCurrentReport"));
    EXPECT_FALSE(Menus::IsVisible(&screen, "mnuBetaStuff"));

    // -1 stands for no choice, because 0 is a real strategy, Increase Revenue. StrategyChosen is
    // nevertheless true after activation, so it can't be used to tell whether the user has picked
    // something.
    EXPECT_EQ(screen.SelectedStrategy, -1);
    EXPECT_TRUE(screen.StrategyChosen) << "the activation set the lists up";
    EXPECT_EQ(screen.ImpactColumn, 0);
    EXPECT_EQ(screen.List1->ListCount(), 0);
    EXPECT_EQ(screen.List2->ListCount(), 0);
    EXPECT_FALSE(screen.Frame1->Visible());
    EXPECT_FALSE(GraphShown(screen));
    EXPECT_EQ(screen.Check3->Value(), vbUnchecked);
    EXPECT_EQ(screen.Check2->Value(), vbUnchecked);
    EXPECT_THAT(ShownMarks(screen), IsEmpty());
    EXPECT_EQ(screen.Label1->Caption(), "HR Functions, Items, and Products Impact");
    EXPECT_EQ(screen.Label2[0]->Caption(), "1. Increase Revenue");
    EXPECT_EQ(screen.Label2[13]->Caption(), "7. Employee Productivity");
    EXPECT_EQ(screen.Label5[9]->Caption(), "");
    EXPECT_EQ(screen.Label5[10]->Caption(), "(experience related: Health, WC, SUI)");
    EXPECT_EQ(screen.Label2[0]->ForeColor(), Colors::RGB(255, 255, 255));
    EXPECT_EQ(screen.Label2[7]->ForeColor(), Colors::vbButtonText) << "the default text colour";
    EXPECT_EQ(screen.Frame2->BackColor(), Colors::RGB(0, 153, 0));
    EXPECT_EQ(screen.Frame3->BackColor(), Colors::RGB(255, 255, 153));
    EXPECT_EQ(screen.Frame4->BackColor(), Colors::RGB(153, 204, 255));
    EXPECT_EQ(screen.List2->ForeColor(), Colors::RGB(0, 0, 255));
    EXPECT_EQ(screen.Check1[1]->text().toStdString(), "#6. Attracting the Best Talent, and");
}

TEST(ConnectionsOpening, HeadlinesNameTheClientOrYourCompany)
{
    // An empty client name is what brings up the "Your Company" wording in both headlines.
    frmViewValue& screen = OpenConnections(EditionPreset::Korvex, [] { PublicVariables::ProspectName.clear(); });
    EXPECT_EQ(screen.Label3[0]->Caption(), "Current Initiatives Within Your Company");
    EXPECT_EQ(screen.Label3[1]->Caption(),
              "NEW Initiatives Your Company Will Have Access to With " + PublicVariables::PEOnameslang);
    // Guards the comparison above: with an empty name the expected headline would end in a bare
    // "With " and could match a caption that lacks the name.
    EXPECT_FALSE(PublicVariables::PEOnameslang.empty());
    EXPECT_EQ(screen.Label2[14]->Caption(),
              "187 HR Tasks, Products, or Services,\racross the 11 parts of the Employee Lifecycle");
}

TEST(ConnectionsOpening, TheAllItemsCaptionFollowsATrimmedList)
{
    frmViewValue& screen = OpenConnections(EditionPreset::Korvex, [] {
        PublicVariables::ProspectName = "Brightwater Logistics";
    });
    EXPECT_EQ(screen.Label3[0]->Caption(), "Current Initiatives Within Brightwater Logistics");
    // Leaves the screen and shows it again, so that the new count has to be picked up by a window
    // that is already loaded.
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuGoToMainScreen"));
    PublicVariables::TotalNoItems = 150;  // as a trimmed offering list leaves it
    frmViewValue::ShowInsteadOf(frmHome::instance());
    EXPECT_EQ(screen.Label2[14]->Caption(),
              "150 HR Tasks, Products, or Services,\racross the 11 parts of the Employee Lifecycle");
    ClickStrategy(screen, 14);
    // The chosen name drops the leading count: "150 HR Tasks, ..." becomes "HR Tasks, ...", with
    // the line break kept.
    EXPECT_EQ(screen.SelectedStrategyName,
              "HR Tasks, Products, or Services,\racross the 11 parts of the Employee Lifecycle");
}

// The matrix needs this screen loaded, but loading must not show or activate it. StrategyChosen
// tells the two apart: it is false here and true after a normal opening.
TEST(ConnectionsLoadOrder, OpeningTheMatrixFirstLoadsThisWindowHiddenWithoutActivation)
{
    frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Korvex);
    home.Show();
    ASSERT_TRUE(Menus::Trigger(&home, "mnuShowHRVM"));
    frmHRVRM& matrix = frmHRVRM::instance();
    ASSERT_TRUE(frmViewValue::isLoaded());
    frmViewValue& screen = frmViewValue::instance();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.StrategyChosen) << "loaded, not activated";
    EXPECT_TRUE(matrix.isVisible());
    EXPECT_EQ(WindowsOf<frmViewValue>(), 1);
    EXPECT_EQ(WindowsOf<frmHRVRM>(), 1);
}

// The mirror case. The matrix's first label serves as the sign of activation: hidden while the
// matrix is just loaded, visible once the menu has shown it.
TEST(ConnectionsLoadOrder, OpeningThisWindowFirstLoadsTheMatrixHiddenWithoutActivation)
{
    frmViewValue& screen = OpenConnections();
    ASSERT_TRUE(frmHRVRM::isLoaded());
    frmHRVRM& matrix = frmHRVRM::instance();
    EXPECT_FALSE(matrix.isVisible());
    EXPECT_FALSE(matrix.Label2[0]->Visible()) << "loaded, not activated";
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(WindowsOf<frmViewValue>(), 1);
    EXPECT_EQ(WindowsOf<frmHRVRM>(), 1);

    // "Go To HR Value Matrix": the walk-through, whatever the flag held.
    PublicVariables::ShowFullHRVM = true;
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuGoToHRVM"));
    EXPECT_FALSE(PublicVariables::ShowFullHRVM);
    EXPECT_TRUE(matrix.isVisible());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(matrix.MatrixStep, 0);
    EXPECT_TRUE(matrix.Label2[0]->Visible());
}

// ---------------------------------------------------------------------------
// The moves, and coming back.

TEST(ConnectionsMoves, EachMoveShowsItsScreenAndAReturnRefillsTheSameStrategy)
{
    // At the start Alpha review is the one done item listed for strategy 11.
    frmViewValue& screen = OpenOnSmallProfile();
    ClickStrategy(screen, 11);
    ASSERT_THAT(Entries(*screen.List1), ElementsAre("1) RECRUITING", Indent + "Alpha review"));

    ASSERT_TRUE(Menus::Trigger(&screen, "mnuGoToSurvey"));
    EXPECT_TRUE(frmSurvey::instance().isVisible());
    EXPECT_FALSE(screen.isVisible());
    // Column 1 holds the done mark. Changing it while the screen is hidden means the lists can be
    // right only if the return refills them: Beta checks moves from List2 to List1, and List2
    // loses its heading along with its last entry.
    PublicVariables::Qendraarray(2, 1) = Variant(PublicVariables::Tick);  // Beta checks is done now
    frmViewValue::ShowInsteadOf(frmSurvey::instance());
    EXPECT_EQ(screen.SelectedStrategy, 11);
    EXPECT_THAT(Entries(*screen.List1),
                ElementsAre("1) RECRUITING", Indent + "Alpha review", Indent + "Beta checks"));
    EXPECT_THAT(Entries(*screen.List2), IsEmpty());

    // Starts from the opposite value, so the check below sees the command choose the walk-through.
    PublicVariables::ShowFullHRValuePyramid = true;
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuGoToHRVP"));
    frmHRVPyr& pyramid = frmHRVPyr::instance();
    EXPECT_TRUE(pyramid.isVisible());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(PublicVariables::ShowFullHRValuePyramid);
    EXPECT_EQ(pyramid.PyramidStep, 0) << "the walk-through";

    // Back to this screen first, because the next command is a move away from it and must find it
    // showing.
    frmViewValue::ShowInsteadOf(pyramid);
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuGoToMainScreen"));
    EXPECT_TRUE(frmHome::instance().isVisible());
    EXPECT_FALSE(screen.isVisible());
}

TEST(ConnectionsClosing, GoesThroughSaveAndExitAndCancelKeepsTheSelection)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex, DataFileTestSupport::FillClientAnswers);
    frmViewValue::ShowInsteadOf(frmHome::instance());
    frmViewValue& screen = frmViewValue::instance();
    ClickStrategy(screen, 14);
    TickEntry(*screen.List2, 1, true);  // a proposal: the profile changed
    // The callback checks that the window is still loaded with its strategy and its tick. An
    // ASSERT that fails in there leaves the callback alone, not the whole test.
    TestDoubles::CloseCancelCancelYes(screen, [&screen] {
        ASSERT_TRUE(frmViewValue::isLoaded());
        EXPECT_EQ(screen.SelectedStrategy, 14);
        EXPECT_THAT(Ticked(*screen.List2), ElementsAre(1));
    });
}

// ---------------------------------------------------------------------------
// The hidden report command and its gesture.

void PressBackground(frmViewValue& screen, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    const QPoint at = FreePoint(screen.client());
    ASSERT_EQ(screen.client()->childAt(at), nullptr);
    QTest::mousePress(screen.client(), button, keys, at);
    QTest::mouseRelease(screen.client(), button, keys, at);
}

TEST(ConnectionsBeta, ShiftCtrlRightClickOnTheBackgroundTogglesBetaStuff)
{
    frmViewValue& screen = OpenConnections();
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        bool toggles;
    };
    // The keys must match exactly: one missing, Alt added or the left button does nothing. All
    // cases run on one screen, so the state carries over: the first shows the menu, the next four
    // leave it shown and the last hides it.
    const Case cases[] = {
        {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, true},
        {Qt::RightButton, Qt::ShiftModifier, false},
        {Qt::RightButton, Qt::ControlModifier, false},
        {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, false},
        {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, true},
    };
    bool shown = false;
    for (const Case& c : cases) {
        PressBackground(screen, c.button, c.keys);
        // Flips the expected state for a toggling case and keeps it for the others.
        shown ^= c.toggles;
        EXPECT_EQ(Menus::IsVisible(&screen, "mnuBetaStuff"), shown);
    }
    // On a control it does nothing.
    QTest::mousePress(screen.List1->viewport(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(Menus::IsVisible(&screen, "mnuBetaStuff"));
}

// The report hook is a plain function pointer, so the lambda put there can't capture a local
// counter; it reaches the count through this function.
int& reports()
{
    static int count = 0;
    return count;
}

TEST(ConnectionsBeta, TheCurrentReportIsWrittenOnlyForBusinessAndAssetProtection)
{
    // The hook is static and outlives this test, so the old one is kept here and put back at the
    // end.
    void (*previous)() = frmViewValue::CreateBusinessProtectionReport;
    frmViewValue::CreateBusinessProtectionReport = [] { ++reports(); };
    frmViewValue& screen = OpenConnections();
    // -1 triggers the command before anything is chosen; 8 and 10 are the neighbours of 9, the one
    // strategy that writes a report. The others must do nothing, without even a message box.
    for (int strategy : {-1, 8, 10, 14}) {
        if (strategy >= 0)
            ClickStrategy(screen, strategy);
        ASSERT_TRUE(Menus::Trigger(&screen, "mnuCreateCurrentReport"));
    }
    EXPECT_EQ(reports(), 0);
    ClickStrategy(screen, 9);
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuCreateCurrentReport"));
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(screen.SelectedStrategy, 9) << "the screen keeps its state";
    EXPECT_THAT(dialogs().boxes, IsEmpty());
    frmViewValue::CreateBusinessProtectionReport = previous;
}

// ---------------------------------------------------------------------------
// Connection marks and the hover highlight.

TEST(ConnectionMarks, ShowTheConnectedStrategiesTheIndirectOnesInGrey)
{
    frmViewValue& screen = OpenConnections();
    struct Case {
        int strategy;
        std::vector<int> shown;
        std::vector<int> grey;
    };
    // Each case gives the strategy, the marks shown and which of those are grey. Marks sit on the
    // other side of the divide at 7: strategy 11 marks numbers below 7, strategy 2 marks 7 and
    // above. For strategy 1, mark 9 is in the plain colour and 11 in grey. The all-items strategy,
    // 14, has no marks.
    const Case cases[] = {
        {11, {0, 1, 2, 3, 4, 6}, {2}}, {2, {7, 8, 9, 10, 11, 12, 13}, {8, 9, 10, 11, 12, 13}},
        {1, {9, 11}, {11}},           {5, {9}, {}},
        {8, {0, 6}, {}},              {9, {1, 4, 5}, {}},
        {0, {8, 11, 12, 13}, {}},     {14, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strategy);
        ClickStrategy(screen, c.strategy);
        // Compares the whole set, so a mark left over from the case before would fail too.
        EXPECT_EQ(ShownMarks(screen), c.shown);
        for (int k : c.shown) {
            const bool grey = std::find(c.grey.begin(), c.grey.end(), k) != c.grey.end();
            // Plain marks are white below 7 and black from 7 on.
            const long plain = k < 7 ? Colors::RGB(255, 255, 255) : Colors::RGB(0, 0, 0);
            EXPECT_EQ(screen.Label7[k]->ForeColor(), grey ? Colors::vbGrayText : plain) << k;
        }
    }
    // Increase Revenue with only #6: marks 8 and 12; with none, 8 alone.
    ClickStrategy(screen, 0);
    // The three choices start ticked and give marks 8, 11, 12 and 13. Unticking the first and
    // third takes away 11 and 13; unticking #6 then takes away 12. Mark 8 depends on none of them.
    screen.Check1[0]->click();
    screen.Check1[2]->click();
    EXPECT_THAT(ShownMarks(screen), ElementsAre(8, 12));
    screen.Check1[1]->click();
    EXPECT_THAT(ShownMarks(screen), ElementsAre(8));
    EXPECT_EQ(screen.Label7[8]->ShownText(), QString::fromUtf8("\u2714"));
}

TEST(ConnectionsHover, TheLabelUnderThePointerAndTheChosenOneAreBlueAndLarger)
{
    frmViewValue& screen = OpenConnections();
    // Colour and point size are compared as a pair, since the highlight changes both.
    const auto look = [&](int k) {
        return std::pair<long, double>{screen.Label2[k]->ForeColor(), screen.Label2[k]->font().pointSizeF()};
    };
    const long blue = Colors::RGB(0, 0, 255);
    ClickStrategy(screen, 1);
    HomeTestSupport::Hover(screen.Label2[12]);
    EXPECT_EQ(look(12), (std::pair<long, double>{blue, 14}));
    EXPECT_EQ(look(1), (std::pair<long, double>{blue, 14}));
    EXPECT_EQ(look(0), (std::pair<long, double>{Colors::RGB(255, 255, 255), 12}));

    // Moving to the background is what ends the highlight: label 12 goes back to black and 12
    // points.
    HomeTestSupport::Hover(screen.client());
    EXPECT_EQ(look(12), (std::pair<long, double>{Colors::RGB(0, 0, 0), 12}));
    EXPECT_EQ(look(1), (std::pair<long, double>{blue, 14})) << "the choice stays marked";

    HomeTestSupport::Hover(screen.Label2[14]);
    EXPECT_EQ(look(14), (std::pair<long, double>{blue, 12})) << "the all-items box keeps its size";
}

// ---------------------------------------------------------------------------
// Layout.

TEST(ConnectionsLayout, TheListsKeepToTheMiddleAndThePanelsStandApartInALargeWindow)
{
    frmViewValue& screen = OpenConnections();
    // The screen opens maximized, so it is set to normal before sizes are given to it.
    screen.SetWindowState(FormBase::vbNormal);
    struct Case {
        double width, height;
        double list1;
        bool spaced;
    };
    // List1's left edge fits (width - 4260) / 2 with a floor of 5550: 17360 gives 6550, while
    // 12000 would give 3870 and stays at 5550. The panels are spaced only if both sizes are large
    // enough: 16000 x 11000 is, but 16000 x 10960 is too low and 15960 x 12000 too narrow.
    const Case cases[] = {
        {15360, 10260, 5550, false},
        {12000, 9000, 5550, false},
        {17360, 10260, 6550, false},
        {16000, 10960, 5870, false},
        {16000, 11000, 5870, true},
        {15960, 12000, 5850, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        screen.SetClientSize(c.width, c.height);
        // A size between whole pixels is known only once it has been noted,
        // after the window's own resize event.
        screen.Form_Resize();
        ASSERT_EQ(screen.ScaleWidth(), c.width);
        ASSERT_EQ(screen.ScaleHeight(), c.height);
        EXPECT_EQ(Twips::Left(screen.List1), c.list1);
        EXPECT_EQ(Twips::Left(screen.List2), c.list1 + 4935);
        EXPECT_EQ(Twips::Left(screen.Label3[0]), c.list1);
        EXPECT_EQ(Twips::Left(screen.Label3[1]), c.list1 + 4935);
        EXPECT_EQ(Twips::Left(screen.Label1), c.list1);
        EXPECT_EQ(Twips::Left(screen.Frame1), c.list1 + 100);
        // The lists start 1920 twips down and reach the bottom edge, so a height of 10260 leaves
        // them 8340.
        EXPECT_EQ(Twips::Height(screen.List1), c.height - 1920);
        EXPECT_EQ(Twips::Height(screen.List2), c.height - 1920);
        EXPECT_EQ(Twips::Top(screen.Frame1), c.height - 4635 - 400);

        EXPECT_EQ(Twips::Left(screen.Frame2), c.spaced ? 200 : 0);
        EXPECT_EQ(Twips::Top(screen.Frame3), c.spaced ? 4980 : 4580);
        EXPECT_EQ(Twips::Top(screen.Frame4), c.spaced ? 9850 : 9150);
        EXPECT_EQ(Twips::Left(screen.Frame5[2]), c.spaced ? 150 : 0);
        EXPECT_EQ(Twips::Top(screen.Frame5[2]), c.spaced ? 9800 : 9150);
        EXPECT_EQ(Twips::Left(screen.Check2), c.spaced ? 5720 : 5520);
        EXPECT_EQ(Twips::Top(screen.Check2), c.spaced ? 200 : 0);

        // The graph on List2's right end, 60 twips above it.
        const double listRight = c.list1 + 4935 + 4850;
        EXPECT_EQ(Twips::Left(screen.Shape1), listRight - 2000);
        EXPECT_EQ(Twips::Top(screen.Shape1), 1920 - 60 - 330);
        EXPECT_EQ(Twips::Top(screen.Shape3), 1920 - 60 - 315);
        // 800 of the 2000 twips puts this line at 40% of the bar.
        EXPECT_EQ(Twips::Left(screen.Shape4[1]), listRight - 2000 + 800);
        EXPECT_EQ(Twips::Top(screen.Shape4[0]), 1920 - 60 - 25);
        EXPECT_EQ(Twips::Top(screen.Label9), 1920 - 60 - 330 - 180);
        EXPECT_EQ(Twips::Left(screen.Check3), listRight + 10);
    }
}

}  // namespace
