/*
 * Checks how the full-view pyramid answers clicks. Pressing a box lights the boxes connected to
 * it, greys the others, and refills the list, the headline and, for some boxes, a note; clicking a
 * list item lights the boxes that item affects instead. The window keeps its state from one press
 * to the next, so many checks go through several presses in a row and also show that each one
 * undoes the last. Two event filters record paint events, to show that a press repaints no more
 * than it has to.
 */
#include "screens/pyramid/frmHRVPyr.h"

#include "core/CoreTestSupport.h"
#include "platform/Settings.h"
#include "platform/forms/Twips.h"
#include "screens/pyramid/PyramidTestSupport.h"
#include "support/Doubles.h"

#include <QApplication>
#include <QEvent>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace PyramidTestSupport;
using TestDoubles::dialogs;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Back colour of a lit box by tier: Green for boxes 0 to 6, Yellow for 7 to 13, Blue for 14 to 24.
// Grey marks a box of any tier that is not lit.
const long Green = Colors::RGB(0, 128, 0);
const long Yellow = Colors::RGB(255, 255, 153);
const long Blue = Colors::RGB(153, 204, 255);
const long Grey = Colors::RGB(221, 221, 221);

// The one-time prompt of the list is taken as seen, unless a test wants it.
frmHRVPyr& OpenForSelection(EditionPreset preset = EditionPreset::Korvex)
{
    Settings::SaveSetting("Vureder7", "Mode", "ClickedHRPyramidList", "True");
    return OpenPyramid(true, preset);
}

// ---------------------------------------------------------------------------
// The box selection on the catalogue.

TEST(PyramidSelection, ABoxLightsItsConnectionsAndListsItsItems)
{
    frmHRVPyr& pyramid = OpenForSelection();
    // The markers leave out the pressed box, and "listed" counts items only, without the heading
    // that a tactic puts above them.
    struct Case {
        int box;
        std::vector<int> markers;  // the connected boxes
        int listed;
        const char* headline;
        bool note;
    };
    const std::vector<int> allTactics = Range(14, 24);
    const Case cases[] = {
        {0, Join({8, 11, 12, 13}, allTactics), 124,
         "124 of 187 HR Tasks, Products, or Services may impact the objective of \"Increase Revenue\".", true},
        {5, {9, 14, 15, 16, 17, 18, 21, 22, 23, 24}, 42,
         "42 of 187 HR Tasks, Products, or Services may impact the objective of \"Cost Avoidance - Fines\".", false},
        {8, Join(Range(0, 6), allTactics), 171,
         "171 of 187 HR Tasks, Products, or Services may impact the objective of \"Leveraging HR Time\".", true},
        {11, Join({0, 1, 2, 3, 4, 6}, {14, 15, 16, 17, 19, 20, 21, 22, 23, 24}), 97,
         "97 of 187 HR Tasks, Products, or Services may impact the objective of \"Turnover Reduction\".", false},
        {12, {0, 6, 14, 15, 16, 17, 19, 21, 22, 23, 24}, 79,
         "79 of 187 HR Tasks, Products, or Services may impact the objective of \"Attract\nBest Talent\".", false},
        {20, {0, 1, 2, 3, 4, 6, 9, 10, 11, 13}, 35,
         "35 of 187 HR Tasks, Products, or Services can reasonably affect or be affected by the HR Tactic of "
         "\"Workplace Liability Management\".",
         false},
        {18, {0, 3, 5, 6, 9, 10, 13}, 43,
         "43 of 187 HR Tasks, Products, or Services can reasonably affect or be affected by the HR Tactic of "
         "\"Payroll / Tax Administration\".",
         false},
    };
    // The cases run on one window with no reset between them, so markers, colours or a note left
    // over from the box before would fail the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        PressBox(pyramid, c.box);
        std::vector<int> markers = c.markers;
        std::sort(markers.begin(), markers.end());
        EXPECT_EQ(ShownMarkers(pyramid), markers);
        EXPECT_EQ(pyramid.ListedItemCount, c.listed);
        // A tactic's list opens with its heading: box 20 has 35 items and 36 entries.
        EXPECT_EQ(pyramid.List1->ListCount(), c.listed + (c.box >= 14 ? 1 : 0));
        EXPECT_EQ(pyramid.Label3->Caption(), c.headline);
        EXPECT_EQ(pyramid.Frame1->Visible(), c.note);
        EXPECT_EQ(pyramid.List1->ForeColor(), Colors::RGB(0, 0, 255));
        EXPECT_EQ(pyramid.SelectedBox, c.box);
        EXPECT_TRUE(pyramid.ObjectiveSelected);
        // Grouping is offered for objectives and strategies only; a tactic's list already stands
        // under a single heading.
        EXPECT_EQ(Menus::IsEnabled(&pyramid, "mnuGroupByEmployeeLifecycle"), c.box <= 13);
        for (int k = 0; k < 25; ++k) {
            // The pressed box is lit but keeps its own marker hidden, so it has to be named apart
            // from the connected ones.
            const bool lit = k == c.box || pyramid.Label8[k]->Visible();
            const long tier = k <= 6 ? Green : k <= 13 ? Yellow : Blue;
            EXPECT_EQ(pyramid.Label2[k]->BackColor(), lit ? tier : Grey) << "box " << k;
        }
    }
}

TEST(PyramidSelection, TheClickedBoxStandsOutAndTheArrowsPointTheWayOfTheFlow)
{
    frmHRVPyr& pyramid = OpenForSelection();
    const struct {
        int box;
        long text;
        double points;
    } clicked[] = {{0, Colors::RGB(0, 255, 255), 12}, {3, Colors::RGB(0, 255, 255), 11},
                   {9, Colors::RGB(0, 0, 255), 12}, {14, Colors::RGB(0, 0, 255), 10}};
    for (const auto& c : clicked) {
        PressBox(pyramid, c.box);
        EXPECT_EQ(pyramid.Label2[c.box]->ForeColor(), c.text) << c.box;
        EXPECT_EQ(pyramid.Label2[c.box]->font().pointSizeF(), c.points) << c.box;
        EXPECT_FALSE(pyramid.Label8[c.box]->Visible()) << "its own marker stays hidden";
    }
    EXPECT_EQ(pyramid.Label2[0]->font().pointSizeF(), 11) << "the next click resets the sizes";
    // Connections do not run both ways: pressing box 8 lights all tactics, recruiting among them,
    // yet pressing recruiting leaves box 8 unlit.
    EXPECT_EQ(pyramid.Label2[8]->ForeColor(), Colors::RGB(192, 192, 192)) << "not connected to recruiting";

    // A tactic lights the strategies with upward arrows below them ...
    PressBox(pyramid, 20);
    EXPECT_EQ(pyramid.Label8[9]->ShownText().toStdString(), "\xE2\x96\xB2");  // ▲
    EXPECT_EQ(Twips::Top(pyramid.Label8[9]), 3180);
    EXPECT_EQ(pyramid.Label8[9]->Caption(), "p") << "the Wingdings 3 glyph stays the caption";
    EXPECT_EQ(pyramid.Label8[0]->ShownText().toStdString(), "\xE2\x96\xB2");
    EXPECT_EQ(Twips::Top(pyramid.Label8[0]), 1680);
    // ... and the next box puts them back above, pointing down.
    PressBox(pyramid, 1);
    EXPECT_EQ(pyramid.Label8[9]->ShownText().toStdString(), "\xE2\x96\xBC");  // ▼
    // The marker moves as well as turns: its top is at 3180 when the flow comes from below and at
    // 2140 when it comes from above.
    EXPECT_EQ(Twips::Top(pyramid.Label8[9]), 2140);
    EXPECT_EQ(pyramid.Label8[9]->font().family().toStdString(), "Wingdings 3");
}

// The boxes (0-24) and markers (100-124) painted while it records.
class PaintedBoxes : public QObject {
public:
    // Watches 50 widgets and maps each one to its number, markers from 100 up, so a single set
    // tells which kind was painted. Qt drops an event filter whose object is destroyed, so nothing
    // has to be removed when recording ends.
    explicit PaintedBoxes(frmHRVPyr& pyramid)
    {
        for (int k = 0; k < 25; ++k) {
            watched_[pyramid.Label2[k]] = k;
            watched_[pyramid.Label8[k]] = 100 + k;
            pyramid.Label2[k]->installEventFilter(this);
            pyramid.Label8[k]->installEventFilter(this);
        }
    }
    std::set<int> painted;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The lookup throws for an unknown object, which cannot happen as long as the filter sits
        // only on widgets entered in the map.
        if (event->type() == QEvent::Paint)
            painted.insert(watched_.at(object));
        return false;
    }

private:
    std::map<QObject*, int> watched_;
};

// A click repaints the boxes whose look it changes and no other: the same
// box clicked again repaints none.
TEST(PyramidSelection, AClickRepaintsOnlyTheBoxesItChanges)
{
    frmHRVPyr& pyramid = OpenForSelection();
    // A window not yet on screen gets no paint events, and the check for no repaint would then
    // pass without proving anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pyramid));
    PressBox(pyramid, 8);
    // Lets the paints of the first press happen now, so that they are not recorded as caused by
    // the second.
    QApplication::processEvents();
    {
        // The block ends this recorder before the next one is made, so the second press starts
        // with an empty set.
        PaintedBoxes boxes(pyramid);
        PressBox(pyramid, 8);
        QApplication::processEvents();
        EXPECT_THAT(boxes.painted, IsEmpty());
    }
    PaintedBoxes boxes(pyramid);
    PressBox(pyramid, 2);
    QApplication::processEvents();
    // Only these two are required; other boxes whose connection changes between box 8 and box 2
    // may be painted too.
    EXPECT_TRUE(boxes.painted.count(2) && boxes.painted.count(8)) << "the clicked box and the one clicked before";
    EXPECT_EQ(pyramid.Label2[8]->BackColor(), Grey);
}

// The paints of every widget in a window while it records.
class WindowPaints : public QObject {
public:
    // Sits on the application, not on single widgets, so it also sees paints of child widgets that
    // the test does not know about. That is why it has to be taken off again when recording ends.
    explicit WindowPaints(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~WindowPaints() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Events of every object in the program pass through here. The type is checked before the
        // cast, and paints in other windows are not counted.
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window_)
            ++count;
        return false;
    }

private:
    QWidget* window_;
};

// The same box clicked again repaints nothing at all: not its list, which
// is filled with the same items, nor its note, which stays up. From one box
// with a note to another the note stays up with the other's text; its
// button loses the focus as it did when the note was hidden and shown.
TEST(PyramidSelection, TheSameBoxAgainRepaintsNothingAndANoteStaysUpForTheNext)
{
    frmHRVPyr& pyramid = OpenForSelection();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pyramid));
    PressBox(pyramid, 8);
    QApplication::processEvents();
    ASSERT_TRUE(pyramid.Frame1->Visible());
    {
        WindowPaints paints(&pyramid);
        PressBox(pyramid, 8);
        QApplication::processEvents();
        EXPECT_EQ(paints.count, 0);
    }
    EXPECT_TRUE(pyramid.Frame1->Visible());
    EXPECT_EQ(pyramid.List1->ListCount(), 171);

    PressBox(pyramid, 7);
    EXPECT_TRUE(pyramid.Frame1->Visible());
    EXPECT_THAT(pyramid.Label6->Caption(), StartsWith("An organization may be spending money on 177 of"));
    PressBox(pyramid, 5);
    EXPECT_FALSE(pyramid.Frame1->Visible()) << "a box without a note hides it";

    // Box 5 has just hidden the note, so a box with a note comes first: its button must be on
    // screen to take the focus.
    PressBox(pyramid, 0);
    // A widget reports the focus only in the active window.
    QApplication::setActiveWindow(&pyramid);
    pyramid.Command1->setFocus();
    ASSERT_TRUE(pyramid.Command1->hasFocus());
    PressBox(pyramid, 6);
    EXPECT_TRUE(pyramid.Frame1->Visible());
    EXPECT_FALSE(pyramid.Command1->hasFocus());
}

TEST(PyramidSelection, FiveBoxesShowTheirImpactNote)
{
    frmHRVPyr& pyramid = OpenForSelection();
    const struct {
        int box;
        const char* starts;
    } notes[] = {
        {0, "This screen is just a general illustration of HR's impact, and shows all the HR issues under Turnover OR "
            "Talent Attraction OR Employee Productivity that could impact Increasing Revenue.\r\rLeveraging Time"},
        {6, "This screen is just a general illustration of HR's impact, and shows all the HR issues under Turnover OR "
            "Talent Attraction OR Employee Productivity that could impact Business Productivity.\r\r"},
        {2, "An organization may be spending money on 177 of these 187 items.\r\rThis screen is just a general "
            "illustration of HR's impact.\r\rAfter documenting"},
        {7, "An organization may be spending money on 177 of these 187 items.\r\r"},
        {8, "An organization may be spending HR time on  171  of these 187 items.\r\rThis screen"},
    };
    // The notes follow each other with no box between them that lacks one, so each text has to
    // replace the last and still fit the frame.
    for (const auto& n : notes) {
        PressBox(pyramid, n.box);
        ASSERT_TRUE(pyramid.Frame1->Visible()) << n.box;
        EXPECT_THAT(pyramid.Label6->Caption(), StartsWith(n.starts));
        // The whole note fits in its frame, above the button.
        const double textBottom = Twips::Top(pyramid.Label6) + Twips::Height(pyramid.Label6);
        EXPECT_LE(textBottom, Twips::Top(pyramid.Command1));
        EXPECT_LE(Twips::Top(pyramid.Command1) + Twips::Height(pyramid.Command1), Twips::Height(pyramid.Frame1));
    }
    QTest::mouseClick(pyramid.Command1, Qt::LeftButton);
    EXPECT_FALSE(pyramid.Frame1->Visible());
    EXPECT_EQ(pyramid.SelectedBox, 8) << "the button only hides the note";
    PressBox(pyramid, 1);
    EXPECT_FALSE(pyramid.Frame1->Visible());
}

TEST(PyramidSelection, TheSalesLayoutScansOnlyItsFourAreas)
{
    frmHRVPyr& pyramid = OpenForSelection(EditionPreset::Dunmere);
    PressBox(pyramid, 20);  // no area behind it: nothing lit above
    EXPECT_THAT(ShownMarkers(pyramid), IsEmpty());
    // Box 20 is the seventh tactic, so the heading keeps its number, but this edition has no name
    // to put after it.
    EXPECT_EQ(pyramid.List1->List(0), "  7) ");
    EXPECT_EQ(pyramid.ListedItemCount, 35) << "the lifecycle flag still lists its items";
    // In the other edition the same box lights ten tactics; here only three of the four areas have
    // a turnover item, so three tactic markers show beside the six P&L ones.
    PressBox(pyramid, 11);
    EXPECT_EQ(ShownMarkers(pyramid), (std::vector<int>{0, 1, 2, 3, 4, 6, 14, 15, 16}))
        << "no turnover item among payroll and tax";
}

// ---------------------------------------------------------------------------
// The list.

TEST(PyramidList, ColumnsFollowTheItemsAColumnHolds)
{
    // A list 4180 twips high holds 20 entries a column.
    const struct {
        int entries;
        int columns;
    } cases[] = {{0, 1}, {20, 1}, {21, 2}, {39, 2}, {40, 3}, {61, 4}, {79, 4}, {99, 5}, {100, 5}, {187, 5}};
    // At 209 twips an entry, 4180 twips hold 20. Up to 20 entries take one column, but the third
    // comes at 40 already, not at 41, and the number stays at five: 187 entries get no more,
    // though five columns of 20 hold only 100 at a time.
    for (const auto& c : cases)
        EXPECT_EQ(frmHRVPyr::ColumnCountFor(c.entries, 4180), c.columns) << c.entries;
    // At the design height of 4020 twips (19.2 entries a column).
    EXPECT_EQ(frmHRVPyr::ColumnCountFor(19, 4020), 1);
    // 4020 / 209 is about 19.2, so the twentieth entry no longer fits the first column.
    EXPECT_EQ(frmHRVPyr::ColumnCountFor(20, 4020), 2);

    // A box counts its items, a tactic its items and its heading.
    frmHRVPyr& pyramid = OpenForSelection();
    // Makes the list exactly 24 entries high. The 24 items of box 1 then just fill one column,
    // while the heading of box 16 makes its 24 items 25 entries and brings a second.
    Twips::SetHeight(pyramid.List1, 24 * 209);
    PressBox(pyramid, 1);  // 24 items
    EXPECT_EQ(pyramid.List1->Columns(), 1);
    PressBox(pyramid, 16);  // 24 items under one heading
    EXPECT_EQ(pyramid.List1->Columns(), 2);
}

TEST(PyramidList, FontAndColumnLinksChangeTheListUntilTheNextFill)
{
    frmHRVPyr& pyramid = OpenForSelection();
    // The starting values are read from the window, so the checks follow the changes and not fixed
    // sizes.
    const double points = pyramid.List1->FontSize();
    const int columns = pyramid.List1->Columns();
    const double height = Twips::Height(pyramid.List1);
    QTest::mouseClick(pyramid.Label7[0], Qt::LeftButton);
    EXPECT_DOUBLE_EQ(pyramid.List1->FontSize(), points + 1);
    QTest::mouseClick(pyramid.Label7[1], Qt::LeftButton);
    QTest::mouseClick(pyramid.Label7[1], Qt::LeftButton);
    // One click up and two down leave the size one point below its start, while the list keeps its
    // height.
    EXPECT_DOUBLE_EQ(pyramid.List1->FontSize(), points - 1);
    EXPECT_EQ(Twips::Height(pyramid.List1), height);
    QTest::mouseClick(pyramid.Label7[3], Qt::LeftButton);
    EXPECT_EQ(pyramid.List1->Columns(), columns - 1);
    QTest::mouseClick(pyramid.Label7[2], Qt::LeftButton);
    QTest::mouseClick(pyramid.Label7[2], Qt::LeftButton);
    // From one column fewer, two clicks lead to one more than at the start, which shows that each
    // click counts one column.
    EXPECT_EQ(pyramid.List1->Columns(), columns + 1);

    PressBox(pyramid, 1);
    EXPECT_DOUBLE_EQ(pyramid.List1->FontSize(), points - 1) << "the font size outlasts the fill";
    // Unlike the font size, the column number set by hand is lost: the new fill works it out again
    // from the box's 24 items and the list's height.
    EXPECT_EQ(pyramid.List1->Columns(), frmHRVPyr::ColumnCountFor(24, Twips::Height(pyramid.List1)));
    // Ten clicks are more than the number of columns, so the last ones meet the lower limit.
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(pyramid.Label7[3], Qt::LeftButton);
    EXPECT_EQ(pyramid.List1->Columns(), 1) << "a list keeps at least one column";
}

TEST(PyramidList, GroupedUnderTheSectionsThatHaveItems)
{
    frmHRVPyr& pyramid = OpenForSelection();
    PressBox(pyramid, 11);  // Turnover Reduction: nothing of payroll and tax
    const std::vector<std::string> ungrouped = Entries(pyramid);
    ASSERT_EQ(ungrouped.size(), 97u);

    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuGroupByEmployeeLifecycle"));
    EXPECT_EQ(Menus::Caption(&pyramid, "mnuGroupByEmployeeLifecycle"), "Show List Ungrouped");
    const std::vector<std::string> grouped = Entries(pyramid);
    std::vector<std::string> headings;
    std::vector<std::string> items;
    // Sorts the entries by indentation: one that begins with ten blanks is an item, one with fewer
    // is a heading.
    for (const std::string& entry : grouped)
        (entry.rfind("          ", 0) == 0 ? items : headings).push_back(entry);
    // Section 5 is missing because it has no item for this box; the others keep their numbers and
    // are not counted anew.
    EXPECT_THAT(headings, ElementsAre("  1) RECRUITING", "  2) HIRING", "  3) COMPENSATION", "  4) EMPLOYEE BENEFITS",
                                      "  6) PERFORMANCE MANAGEMENT", "  7) WORKPLACE LIABILITY MANAGEMENT",
                                      "  8) WORKPLACE SAFETY / WORKERS COMP", "  9) \"OTHER\" EMPLOYMENT COMPLIANCE",
                                      "  10) RECORD KEEPING / HRIS TECHNOLOGY", "  11) SEPARATION"));
    EXPECT_EQ(items, ungrouped) << "the same items in the same order";
    EXPECT_EQ(pyramid.ListedItemCount, 97) << "headings are not counted";
    EXPECT_EQ(pyramid.Label3->Caption(),
              "97 of 187 HR Tasks, Products, or Services may impact the objective of \"Turnover Reduction\".\r"
              "(Shown where they INITIALLY fall (task-wise) in the Employee Lifecycle.)");
    // The second section of Employee Benefits is one of its pages: the
    // heading after it is payroll's, which has no item here.
    const auto benefits = std::find(grouped.begin(), grouped.end(), "  4) EMPLOYEE BENEFITS");
    const auto performance = std::find(grouped.begin(), grouped.end(), "  6) PERFORMANCE MANAGEMENT");
    // A distance above 1 means that at least one item stands between the two headings.
    EXPECT_GT(performance - benefits, 1);

    // A tactic keeps its one heading while grouped.
    PressBox(pyramid, 16);
    EXPECT_EQ(pyramid.List1->List(0), "  3) COMPENSATION");
    EXPECT_EQ(pyramid.List1->ListCount(), 25);

    PressBox(pyramid, 11);
    // One more trigger ends the grouping, which shows that it was still on after the tactic was
    // pressed in between.
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuGroupByEmployeeLifecycle"));
    EXPECT_EQ(Menus::Caption(&pyramid, "mnuGroupByEmployeeLifecycle"), "Group By Employee Lifecycle");
    EXPECT_EQ(Entries(pyramid), ungrouped);
}

TEST(PyramidList, AnItemShowsItsValueFlowUpThePyramid)
{
    frmHRVPyr& pyramid = OpenForSelection();
    struct Case {
        const char* item;
        std::vector<int> lit;
        const char* headline;
    };
    const Case cases[] = {
        {"DFWA compliance / guidance (Fed Cntrtr's)", {4, 5, 9, 15, 19, 20, 21, 22, 23},
         "The item \"DFWA compliance / guidance (Fed Cntrtr's)\" generally falls INITIALLY under the HR Tactic of "
         "\"Hiring\", but has effects in other blue Tactical areas shown too."},
        // Flagged only for expense and time: nothing above its tactics.
        {"Job posting ad / job board discounts", {14, 19, 23},
         "The item \"Job posting ad / job board discounts\" generally falls INITIALLY under the HR Tactic of "
         "\"Recruiting\",\r but has effects in other blue Tactical areas shown too."},
        // Protect revenue, fines and lawsuits: box 9 once, three P&L boxes.
        {"Employee files management - HIPAA compliance (1+)", {1, 4, 5, 9, 20, 22, 23},
         "The item \"Employee files management - HIPAA compliance (1+)\" generally falls INITIALLY under the HR "
         "Tactic of \"Record Keeping / HRIS Technology\", but has effects in other blue Tactical areas shown too."},
        // 37 characters: the rest on a new line; 38: one paragraph.
        {"Job posting ad / job board placements", {0, 1, 2, 3, 4, 6, 11, 12, 14, 15, 22, 23},
         "The item \"Job posting ad / job board placements\" generally falls INITIALLY under the HR Tactic of "
         "\"Recruiting\",\r but has effects in other blue Tactical areas shown too."},
        {"Recruiter / Headhunter firm assistance", {0, 1, 2, 3, 4, 6, 11, 12, 14, 15, 19, 23},
         "The item \"Recruiter / Headhunter firm assistance\" generally falls INITIALLY under the HR Tactic of "
         "\"Recruiting\", but has effects in other blue Tactical areas shown too."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The item as the one entry of a list, so that it is in view.
        pyramid.List1->Clear();
        // The ten blanks are the indentation of an item in the real list. Each case stands at
        // index 0 and still gets its own flow, so the item is found by its text and not by its
        // place in the list.
        pyramid.List1->AddItem(std::string("          ") + c.item);
        ClickEntry(pyramid, 0);
        EXPECT_EQ(ShownMarkers(pyramid), c.lit);
        for (int k = 0; k < 25; ++k) {
            const long tier = k <= 6 ? Green : k <= 13 ? Yellow : Blue;
            // No box is pressed here, so a box is lit exactly when its marker shows; even the
            // tactic the item falls under has one.
            EXPECT_EQ(pyramid.Label2[k]->BackColor(), pyramid.Label8[k]->Visible() ? tier : Grey) << k;
            if (pyramid.Label8[k]->Visible() && k >= 14) {
                EXPECT_EQ(Twips::Top(pyramid.Label8[k]), 4620);
            }
        }
        EXPECT_EQ(pyramid.Label3->Caption(), c.headline);
        // An item is not an objective, and the print command refuses to work while this is false.
        EXPECT_FALSE(pyramid.ObjectiveSelected);
        EXPECT_FALSE(Menus::IsEnabled(&pyramid, "mnuGroupByEmployeeLifecycle"));
    }
}

TEST(PyramidList, AHeadingGreysEverythingAndTheOneTimePromptComesOnce)
{
    Settings::SaveSetting("Vureder7", "Mode", "ClickedHRPyramidList", "False");
    frmHRVPyr& pyramid = OpenPyramid(true);
    // Grouping puts a heading at index 0, where the ungrouped list would have an item.
    Menus::Trigger(&pyramid, "mnuGroupByEmployeeLifecycle");
    ASSERT_EQ(pyramid.List1->List(0), "  1) RECRUITING");

    dialogs().answer(Dialogs::vbOK);
    ClickEntry(pyramid, 0);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].title, "One-Time Menu Instruction Prompt");
    EXPECT_EQ(dialogs().boxes[0].buttons(), Dialogs::vbOKOnly);
    EXPECT_THAT(dialogs().boxes[0].text,
                StartsWith("Since doing or having any or all of the listed HR Items takes either Time and/or "
                           "Money,\r\rClicking on any Item"));
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "ClickedHRPyramidList"), "True");
    // Boxes takes a plain function pointer, so the lambda passed to it must not capture anything.
    EXPECT_EQ(Boxes(pyramid, [](const FormLabel* box) { return box->BackColor() == Colors::RGB(221, 221, 221); }),
              Range(0, 24));
    EXPECT_THAT(ShownMarkers(pyramid), IsEmpty());
    EXPECT_EQ(pyramid.Label3->Caption(), "");

    // Entry 1 is the first item under the heading; it lights its boxes at once, with no message in
    // the way.
    ClickEntry(pyramid, 1);
    EXPECT_EQ(dialogs().boxes.size(), 1u) << "no second prompt";
    EXPECT_FALSE(ShownMarkers(pyramid).empty());

    // During the walk-through the list takes no click; code that selects an
    // entry still disables the group-by menu and does nothing else.
    Menus::Trigger(&pyramid, "mnuResetShow");
    // Sets the selection from code, past the mouse, to reach the list's handler in a mode where a
    // click would not.
    pyramid.List1->SetListIndex(3);
    EXPECT_FALSE(Menus::IsEnabled(&pyramid, "mnuGroupByEmployeeLifecycle"));
    EXPECT_THAT(Boxes(pyramid, Readable), IsEmpty());
    EXPECT_EQ(dialogs().boxes.size(), 1u);
}

}  // namespace
