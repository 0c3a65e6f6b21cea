/*
 * Loads the home form under the edition presets and checks its start-up captions, step panels,
 * pointer reactions, menu commands and exits. The form and much of its state are global, so tests
 * set the edition and flags in PublicVariables before they touch instance(). Message boxes, opened
 * web pages and program ends go to test doubles: answers are queued before an action, and the
 * recorded boxes, pages and end count are read after it. Positions are compared in twips where the
 * form's own layout is meant, and in pixels where Qt geometry or font metrics are involved.
 */
#include "home/frmHome.h"

#include "core/ClientDataFileTestSupport.h"
#include "core/RankingTaskList.h"
#include "home/HomeTestSupport.h"
#include "platform/EndProgram.h"
#include "platform/ProgramFolder.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "support/Doubles.h"
#include "support/PaintedCaptions.h"
#include "timeestimate/frmTimeWksht.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace DataFileTestSupport;
using HomeTestSupport::Hover;
using HomeTestSupport::LoadHome;
using TestDoubles::dialogs;
using TestDoubles::endCalls;

// Carries the preset for the TEST_P below, which runs once per edition. The plain TESTs that share
// the suite name do not derive from this class, so they have no GetParam() and run once.
class HomeLoad : public testing::TestWithParam<EditionPreset> {};

TEST_P(HomeLoad, CaptionsPanelsCountsAndItemList)
{
    // The preset goes to StartProgram before instance() is called, so the captions are judged on a
    // form that meets the edition and the client's answers already in place.
    const EditionPreset preset = GetParam();
    const bool sales = preset == EditionPreset::Dunmere;
    StartProgram(preset, FillClientAnswers);
    frmHome& home = frmHome::instance();

    EXPECT_EQ(home.Caption(), PublicVariables::ProductLongName +
                                  "     Licensed To: Ambervale            Profile for:   Acme Widgets, Inc.");
    EXPECT_EQ(Menus::Caption(&home, "mnuClientsName"), "Clear Client's Name");
    EXPECT_EQ(home.Label9[0]->Caption(), sales ? "1) Teaching, Illustrating, and             Selling Yarrel Value"
                                               : "1) Understanding HR's Value and     Connections to Profits");
    EXPECT_EQ(home.Label9[7]->Caption(), sales ? "4) Custom Yarrel-Impact                           Proposal Sheets"
                                               : "4) Custom Business-Solution                Documents");
    const std::string body = sales ? "Use the above Menu Button \"Yarrel Value Sales Sheets\" to create:\r\r"
                                   : "Use the above Menu Button \"HR Value Illustrations (General)\" to:\r\r";
    EXPECT_EQ(home.Label9[1]->Caption().substr(0, body.size()), body);
    EXPECT_EQ(home.Label9[2]->Caption().find("for THEM to functionally identify:") != std::string::npos, true);
    // The doubled ampersand is the caption's escape for one visible "&"; a single one would mark
    // the next character as a shortcut.
    EXPECT_EQ(home.Label3->Caption(), "187 Employment Tasks, Products, && Services...");
    // The expected count is taken from column 1 of the profile itself. With 12 ticked rows the
    // label must read "( 12 of 187 Items Currently Checked )". The check for more than zero keeps
    // an unfilled profile from passing with a count of 0.
    int ticked = 0;
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
        ticked += PublicVariables::IsTicked(Qendraarray(row, 1));
    EXPECT_GT(ticked, 0);
    EXPECT_EQ(home.Label8->Caption(), "( " + std::to_string(ticked) + " of 187 Items Currently Checked )");
    // isVisibleTo(&home) tells whether the button would show together with its form, so the answer
    // does not depend on the window being on screen.
    EXPECT_EQ(home.Option1[0]->isVisibleTo(&home), !sales);
    EXPECT_EQ(home.Option1[1]->isVisibleTo(&home), !sales);
    EXPECT_FALSE(home.Label13->Visible());
    EXPECT_EQ(Twips::Left(home.Label13), 10530);
    EXPECT_EQ(Twips::Top(home.Label13), 1565);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Twips::Height(home.Frame1[i]), frmHome::ClosedHeight);
    EXPECT_EQ(Twips::Top(home.Label1), 1515);

    // Every item name of rows 1-540, separated by ", " only between names.
    const std::string& list = home.Label14->Caption();
    // The first name is checked with its separator, the last two characters must not be a
    // separator, and ", , " must not occur, which would betray an empty name in the middle.
    EXPECT_EQ(list.rfind(PublicVariables::Qendraarray(1, 0).text() + ", ", 0), 0u);
    EXPECT_NE(list.substr(list.size() - 2), ", ");
    EXPECT_EQ(list.find(", , "), std::string::npos);
    // The height grows with the text at 167 twips per 176 characters, without rounding up to full
    // lines: 3520 characters give 3340 twips. The length is taken from the QString because a
    // std::string counts the bytes of a non-ASCII character separately.
    EXPECT_NEAR(Twips::Height(home.Label14), QString::fromStdString(list).size() / 176.0 * 167, 15);
    // The list grows upwards: its bottom edge stays 100 twips above Label3, so a longer list gets
    // a smaller top.
    EXPECT_NEAR(Twips::Top(home.Label14), Twips::Top(home.Label3) - Twips::Height(home.Label14) - 100, 15);
}

INSTANTIATE_TEST_SUITE_P(Presets, HomeLoad, testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex));

// The ranking checks follow the mode read at start-up: exactly one of three.
TEST(HomeLoad, RankingChecksFollowTheMode)
{
    // Both values are set before instance() so that the form finds them when it loads and sets its
    // menu checks.
    PublicVariables::CreateImpactSheets = -3;
    PublicVariables::ShowSelectedSolutionsAndImpact = true;
    frmHome& home = frmHome::instance();
    EXPECT_FALSE(Menus::IsChecked(&home, "mnuNotRankedLists"));
    EXPECT_FALSE(Menus::IsChecked(&home, "mnuNumberRankedLists"));
    EXPECT_TRUE(Menus::IsChecked(&home, "mnuWeightedValueRankedLists"));
    EXPECT_TRUE(Menus::IsChecked(&home, "mnuShowSelectedSolutionsAndImpact"));
}

// On the shown home form the ranking's progress label is painted once for
// every ranked item, each time with that item's count, and hidden after.
TEST(HomeLoad, RankingPaintsTheCountOfEveryItem)
{
    frmHome& home = LoadHome(EditionPreset::Korvex);
    // Captions are recorded as they are painted, so the form has to be on screen and its first
    // paint events handled before the ranking starts.
    home.Show();
    QApplication::processEvents();
    for (const bool byNumber : {false, true}) {
        // The recorder lives for one pass of the loop, so the second ranking does not inherit the
        // captions of the first.
        PaintedCaptions painted(home.Label13);
        RankingTaskList::RankTaskList(byNumber);
        const std::string lead = byNumber ? "Wait... Ranking By HR Strategic/Tactical Impact': "
                                          : "Wait... Sorting By 'Weighted' HR Business Impact Factor: ";
        // (a caption may be painted twice running, as when the label shows)
        std::vector<std::string>& shown = painted.captions;
        // std::unique merges neighbours only: 1, 1, 2 becomes 1, 2, while 1, 2, 1 keeps three
        // entries. A count that comes back later therefore still breaks the size or order checks.
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        // This has to be an ASSERT, because the loop below indexes up to element 186 and a shorter
        // list would be read past its end.
        ASSERT_EQ(shown.size(), 187u);
        for (int j = 1; j <= 187; ++j)
            EXPECT_EQ(shown[static_cast<std::size_t>(j - 1)], lead + std::to_string(j) + "/187");
        EXPECT_FALSE(home.Label13->Visible());
    }
}

class StepPanels : public testing::TestWithParam<EditionPreset> {};

// Header clicks work as an accordion; "Show All 4 Steps" opens every panel.
TEST_P(StepPanels, AccordionAndShowAll)
{
    frmHome& home = LoadHome(GetParam());
    // The height of the first and fourth panels when open. It depends on the edition, while the
    // second and third open to 3900 and 2900 in both.
    const double tall = GetParam() == EditionPreset::Dunmere ? 4900 : 6900;
    const double closed = frmHome::ClosedHeight;
    struct Case {
        const char* name;
        std::vector<int> clicks;  // header indexes; -1 ticks "Show All 4 Steps"
        std::array<double, 4> heights;
        double label1Top;
        bool showAll;
    };
    // An open second panel moves Label1 to its height plus 600, so 4500; with everything open the
    // tallest panel counts, giving 5500 for Dunmere and 7500 for Korvex. The third or fourth panel
    // alone leaves Label1 at 1515. In the last case a header click while all are open closes all
    // four and clears the check box, rather than leaving the clicked panel open.
    const Case cases[] = {
        {"panel 2 opens", {1}, {closed, 3900, closed, closed}, 3900 + 600, false},
        {"panel 2 twice", {1, 1}, {closed, closed, closed, closed}, 1515, false},
        {"panel 1 then 3", {0, 2}, {closed, closed, 2900, closed}, 1515, false},
        {"panel 4 alone", {3}, {closed, closed, closed, tall}, 1515, false},
        {"show all", {-1}, {tall, 3900, 2900, tall}, tall + 600, true},
        {"header after show all", {-1, 2}, {closed, closed, closed, closed}, 1515, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passing through vbChecked makes the step to vbUnchecked a real change whatever the
        // previous case left behind. The two clicks on one header then open and close it, as in
        // "panel 2 twice", so each case starts from four closed panels.
        home.Check1->SetValue(vbChecked);
        home.Check1->SetValue(vbUnchecked);
        home.Label6_Click(0);
        home.Label6_Click(0);  // every marker closed
        for (int click : c.clicks) {
            if (click < 0)
                QTest::mouseClick(home.Check1, Qt::LeftButton);
            else
                QTest::mouseClick(home.Label6[click], Qt::LeftButton);
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Twips::Height(home.Frame1[i]), c.heights[i]) << i;
            EXPECT_EQ(Twips::Height(home.Frame2[i]), c.heights[i]) << i;
            // The marker picture must show exactly while its panel is open, so the expected height
            // serves as the test for "open" here and for the header caption below.
            EXPECT_EQ(home.Image3[i]->Visible(), c.heights[i] != closed) << i;
            if (!c.showAll) {
                EXPECT_EQ(home.Label6[i]->Caption(), c.heights[i] != closed ? "\r\xE2\x96\xB2" : "\r\xE2\x96\xBC");
            }
        }
        EXPECT_EQ(Twips::Top(home.Label1), c.label1Top);
        // Label10 is stacked directly under Label1, so it has to move along whenever a panel
        // pushes Label1 down.
        EXPECT_EQ(Twips::Top(home.Label10), Twips::Top(home.Label1) + Twips::Height(home.Label1));
        EXPECT_EQ(home.Check1->Value(), c.showAll ? vbChecked : vbUnchecked);
    }
    // The first panel's body reaches under the second panel's left edge;
    // the ends of its lines stay in view.
    home.Label6_Click(0);
    // The last case ended with all panels closed, so the single click above opens the first.
    // childAt returns the topmost child at that point, which may be a label inside the frame,
    // hence the ancestor check. A neighbouring panel lying on top would be returned instead and
    // fail the test.
    const QWidget* hit = home.client()->childAt(Twips::ToPixels(3900), Twips::ToPixels(1300));
    EXPECT_TRUE(hit && (hit == home.Frame1[0] || home.Frame1[0]->isAncestorOf(hit)));
}

// The marker of an open panel stands under the menu the panel names.
TEST_P(StepPanels, EachMarkerPointsAtTheMenuItsPanelNames)
{
    frmHome& home = LoadHome(GetParam());
    // The menu bar has to be laid out before actionGeometry gives usable rectangles, so the form
    // is shown and its events are handled first.
    home.Show();
    QApplication::processEvents();
    const char* const menus[4] = {"mnuParentValueIllustrationsGeneric", "mnuParentHRProfileDocumentationBeta",
                                  "mnuParentTimeAndCostsMenu", "mnuExcelReportsParent"};
    QTest::mouseClick(home.Check1, Qt::LeftButton);  // all four open
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(menus[i]);
        QAction* menu = Menus::Find(&home, menus[i]);
        ASSERT_TRUE(menu && menu->isVisible());
        // This rectangle is in the menu bar's coordinates and the marker's is in those of its own
        // parent. Heights are therefore not comparable, and only the horizontal centres are
        // compared, with one pixel allowed for rounding.
        const QRect place = home.menuBar()->actionGeometry(menu);
        ASSERT_FALSE(place.isEmpty()) << "the menu stands on the bar";
        const QRect marker = home.Image3[i]->geometry();
        ASSERT_TRUE(home.Image3[i]->Visible());
        EXPECT_NEAR(marker.center().x(), place.center().x(), 1);
    }
}

// The option buttons below the heading stay at their places while the texts
// under the panels leave them room, and never cover those texts: the
// assessment edition's first panel pushes the texts down to where the
// buttons stand, and the buttons then stand side by side under the texts.
TEST_P(StepPanels, OptionButtonsStayClearOfTheLinkTexts)
{
    frmHome& home = LoadHome(GetParam());
    // geometry() is relative to the parent widget, so the overlap checks hold only as long as the
    // option buttons and the three texts share one parent.
    const auto place = [](const QWidget* w) { return w->geometry(); };
    struct Case {
        const char* name;
        int click;  // header index; -1 ticks "Show All 4 Steps"; -2 nothing
        bool designPlaces;
    };
    const bool korvex = GetParam() == EditionPreset::Korvex;
    // With all panels open the texts start at 7500 twips in the Korvex edition, 520 above the
    // buttons' usual 8020, but at 5500 in the Dunmere edition. That is why only Korvex gives up
    // the usual places, for the first panel and for "show all". Dunmere hides the buttons, yet
    // their positions are checked there too.
    const Case cases[] = {
        {"all closed", -2, true}, {"panel 1", 0, !korvex}, {"panel 2", 1, true},
        {"panel 3", 2, true},     {"panel 4", 3, true},    {"show all", -1, !korvex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        home.Check1->SetValue(vbUnchecked);
        home.Label6_Click(0);
        home.Label6_Click(0);  // every panel closed
        if (c.click == -1)
            QTest::mouseClick(home.Check1, Qt::LeftButton);
        else if (c.click >= 0)
            QTest::mouseClick(home.Label6[c.click], Qt::LeftButton);
        // Each button is tested against each text, whichever layout is expected, so the rule
        // against covering a text holds for both branches below.
        for (const QRadioButton* option : home.Option1)
            for (const QWidget* text : {static_cast<QWidget*>(home.Label1), static_cast<QWidget*>(home.Label10),
                                        static_cast<QWidget*>(home.Label12)})
                EXPECT_FALSE(place(option).intersects(place(text)))
                    << option->objectName().toStdString() << " over " << text->objectName().toStdString();
        if (c.designPlaces) {
            EXPECT_EQ(Twips::Top(home.Option1[0]), 8020);
            EXPECT_EQ(Twips::Top(home.Option1[1]), 8370);
            EXPECT_EQ(Twips::Left(home.Option1[1]), 120);
        } else {
            // Side by side means one common top and no overlap. Together with the check against
            // Label12's top this rules out a pair that has slipped above the texts.
            EXPECT_EQ(Twips::Top(home.Option1[0]), Twips::Top(home.Option1[1]));
            EXPECT_FALSE(place(home.Option1[0]).intersects(place(home.Option1[1])));
            EXPECT_GT(Twips::Top(home.Option1[0]), Twips::Top(home.Label12));
        }
    }
}

// The runs of blanks that end the lines of the panels' texts at fixed places.
const QRegularExpression RunOfBlanks(" {3,}");

// The texts of a panel's title up to each run of blanks:
// "3) Quantify Time & Costs Spent", "On HR".
QStringList LinesOfTitle(const FormLabel* title)
{
    // One or two blanks stay inside a piece and three or more end it, so "a  b   c" gives "a  b"
    // and "c". The first piece is the title's first line.
    return CaptionText(title->Caption()).split(RunOfBlanks);
}

// With its panel open, a marker's shaft stops above the letters of the
// panel's title ("Spent" of the third).
TEST_P(StepPanels, MarkersStayClearOfTheTitles)
{
    frmHome& home = LoadHome(GetParam());
    home.Show();
    QApplication::processEvents();
    QTest::mouseClick(home.Check1, Qt::LeftButton);  // all four open
    // These are the Label9 indexes of the four titles in panel order, so titles[i] belongs to
    // Image3[i].
    const int titles[4] = {0, 3, 4, 7};
    for (int i = 0; i < 4; ++i) {
        const FormLabel* title = home.Label9[titles[i]];
        const QFontMetrics metrics(title->font());
        const QString first = LinesOfTitle(title).front();
        // tightBoundingRect measures from the baseline, so the origin needed is the label's top
        // left corner moved down by the font's ascent and mapped to the form's client area. The
        // check covers the letters themselves, not the label's whole box, which a marker may
        // cross.
        const QPoint baseline = title->mapTo(home.client(), QPoint(0, metrics.ascent()));
        const QRect letters = metrics.tightBoundingRect(first).translated(baseline);
        ASSERT_TRUE(home.Image3[i]->Visible());
        EXPECT_FALSE(home.Image3[i]->geometry().intersects(letters))
            << "Image3(" << i << ") over \"" << first.toStdString() << "\"";
    }
    const FormLabel* third = home.Label9[4];
    const QFontMetrics metrics(third->font());
    // "Spent" is measured alone and shifted right by the advance width of the words before it,
    // which puts its rectangle where the word stands within the title's first line.
    const QRect spent = metrics.tightBoundingRect("Spent").translated(
        third->mapTo(home.client(), QPoint(metrics.horizontalAdvance("3) Quantify Time & Costs "), metrics.ascent())));
    EXPECT_FALSE(home.Image3[2]->geometry().intersects(spent));
}

// The width of a line of text as a label lays it out.
double LaidOutWidth(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The line is made far wider than a caption needs, so nothing wraps and naturalTextWidth gives
    // the full width of the text.
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.naturalTextWidth();
}

// Where a panel's text holds a run of blanks, its line ends in that run:
// the words before it fit the label's width, and the run pushes the next
// word onto the next line ("... Score Card /" then "Dashboard'").
TEST_P(StepPanels, PanelTextsBreakInTheirRunsOfBlanks)
{
    frmHome& home = LoadHome(GetParam());
    for (int k = 0; k < 8; ++k) {
        const FormLabel* label = home.Label9[k];
        const double width = label->width();
        for (const QString& paragraph : CaptionText(label->Caption()).split(u'\n')) {
            // Marks where the current line begins. It moves to the end of a run of blanks once
            // that run has been checked as a line break.
            qsizetype lineStart = 0;
            for (auto run = RunOfBlanks.globalMatch(paragraph); run.hasNext();) {
                const QRegularExpressionMatch blank = run.next();
                // A run at the very start of a line has no words before it to measure. lineStart
                // stays where it is, so the indent still counts towards the width of the line that
                // follows.
                if (blank.capturedStart() == lineStart)
                    continue;  // an indent
                const QString before = paragraph.mid(lineStart, blank.capturedStart() - lineStart);
                // Finds the end of the word after the run, or -1 if that word ends the paragraph.
                // In "aaa     bbb ccc" the run covers 3 to 8 and next is 11, so before is "aaa"
                // and withNext is "aaa     bbb". The first must fit the label and the second must
                // not.
                const qsizetype next = paragraph.indexOf(u' ', blank.capturedEnd());
                const QString withNext = paragraph.mid(lineStart, (next < 0 ? paragraph.size() : next) - lineStart);
                EXPECT_LE(LaidOutWidth(before, label->font()), width)
                    << "Label9(" << k << "): \"" << before.toStdString() << "\" fits";
                EXPECT_GT(LaidOutWidth(withNext, label->font()), width)
                    << "Label9(" << k << "): \"" << withNext.toStdString() << "\" breaks";
                lineStart = blank.capturedEnd();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, StepPanels, testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex));

// One row of the hover table: the two edition settings and the tier pictures they allow.
struct PointerCase {
    const char* name;
    EditionPreset preset;
    bool timeSavings;
    std::array<bool, 3> tierShown;  // Image6, Image5, Image4 after hovering areas 0, 1, 2
};

// GoogleTest finds this overload by its argument's namespace and prints the case name in messages;
// without it a failing case would appear as raw bytes.
void PrintTo(const PointerCase& c, std::ostream* os)
{
    *os << c.name;
}

class HomePointer : public testing::TestWithParam<PointerCase> {};

// The tier pictures, the item list and the links follow the pointer.
TEST_P(HomePointer, HoverShowsAndTheBareFormHides)
{
    const PointerCase& c = GetParam();
    PublicVariables::SetEdition(c.preset);
    PublicVariables::IsTimeSavingsEdition = c.timeSavings;
    frmHome& home = frmHome::instance();
    // The order matches tierShown, so area 0 belongs to Image6, area 1 to Image5 and area 2 to
    // Image4.
    const std::array<FormImage*, 3> tiers = {home.Image6, home.Image5, home.Image4};
    for (int area = 0; area < 3; ++area) {
        Hover(home.Label2[area]);
        EXPECT_EQ(tiers[area]->Visible(), c.tierShown[area]) << area;
    }
    Hover(home.Label3);
    EXPECT_TRUE(home.Label14->Visible() && home.Label15->Visible());
    Hover(home.Label12);
    EXPECT_TRUE(home.Label12->font().underline());
    EXPECT_EQ(home.Label12->ForeColor(), 0xFF0000);
    // Moving onto the bare client area has to undo every hover effect at once, including the
    // link's underline and colour.
    Hover(home.client());
    for (const FormControl* hidden :
         std::initializer_list<const FormControl*>{home.Image4, home.Image5, home.Image6, home.Label14, home.Label15})
        EXPECT_FALSE(hidden->Visible());
    EXPECT_FALSE(home.Label12->font().underline());
    EXPECT_EQ(home.Label12->ForeColor(), 0);
    // Where the edition shows the middle tier, Image5 is visible again at this point, so the next
    // hover really has something to hide. In the TimeSavings case it never appears.
    Hover(home.Label2[1]);
    Hover(home.Image1[0]);
    EXPECT_FALSE(home.Image5->Visible()) << "the pyramid picture hides the tiers";
    // Label3 opens the list, and moving on to the list itself closes it again.
    Hover(home.Label3);
    Hover(home.Label14);
    EXPECT_FALSE(home.Label14->Visible());
}

// Dunmere and TimeSavings share a preset and differ only in the flag, which also takes away the
// middle tier. The lambda turns the case name into the test name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Editions, HomePointer,
    testing::Values(PointerCase{"Korvex", EditionPreset::Korvex, false, {true, true, true}},
                    PointerCase{"Dunmere", EditionPreset::Dunmere, false, {false, true, false}},
                    PointerCase{"TimeSavings", EditionPreset::Dunmere, true, {false, false, false}}),
    [](const testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.name); });

TEST(HomeLinks, FolderLinkCopiesThePathAndNamesTheProgram)
{
    // The form is not unloaded between the presets, so the program name in the box must come from
    // the edition in force at the click.
    for (EditionPreset preset : {EditionPreset::Korvex, EditionPreset::Dunmere}) {
        PublicVariables::SetEdition(preset);
        dialogs().reset();
        // The answer is queued before the click because the box is answered during the click
        // itself.
        dialogs().answer(Dialogs::vbOK);
        frmHome::instance().Label10_Click();
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        const std::string program = preset == EditionPreset::Korvex ? "Korvex" : "Dunmere";
        EXPECT_EQ(dialogs().boxes[0].title, "Current " + program + ".exe application and reports folder");
        EXPECT_EQ(dialogs().boxes[0].text,
                  "Location of current application running and Folder in which data and reports will be saved:\n\n" +
                      ProgramFolder() + "\n\n(This pathname has been copied to the clipboard, for your convenience.)");
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), ProgramFolder());
    }
    TestDoubles::shell().reset();
    frmHome::instance().Image7_Click();
    frmHome::instance().Label12_Click();
    EXPECT_EQ(TestDoubles::shell().opened.size(), 2u);
}

// Menu commands reach what they stand for.
TEST(HomeCommands, ItemsReachTheirTargets)
{
    frmHome& home = LoadHome(EditionPreset::Korvex);
    home.Show();
    const std::string calculator = "https://service.vantorel.example/gristova/calc_link_processor.php?punfkorvex=";
    // An empty effect is an empty std::function, which tests as false and is skipped below. Empty
    // titles and opened still count: they demand that no box and no page appears.
    struct Case {
        const char* item;
        std::vector<int> answers;
        std::vector<std::string> titles;  // of the boxes shown
        std::vector<std::string> opened;  // web pages
        std::function<bool()> effect;     // what else must hold afterwards
    };
    // The order matters in two places. The full-pyramid item sets the flag that the item after it
    // must clear, and the last item leaves the home form hidden, so a case added behind it would
    // start from a hidden form.
    const Case cases[] = {
        {"mnuCalcTA", {Dialogs::vbOK}, {"Talent Attraction ROI"}, {}, {}},
        {"mnuCalcTC", {Dialogs::vbOK}, {"Velquor"}, {calculator + "tc"}, {}},
        {"mnuCalcROI", {}, {}, {calculator + "roi"}, {}},
        {"mnuHelp", {}, {}, {calculator + "train"}, {}},
        {"mnuFillSample", {Dialogs::vbOK}, {"Fill Sample options"}, {}, {}},
        {"mnuCreateNewProspectFolder", {Dialogs::vbNo}, {"New Client Folder"}, {}, {}},
        {"mnuCreateSalesSheetTemplateFolder", {Dialogs::vbCancel}, {"Create Value Illustration Sheets Template Folder?"},
         {}, {}},
        {"mnuImportWebSurvey", {Dialogs::vbNo}, {"Vantorel software"}, {}, {}},
        {"mnuNameSizeProfileFactors", {}, {}, {}, [] { return frmTimeWksht::instance().isVisible(); }},
        {"mnuShowFullHRValuePyramid", {}, {}, {}, [] { return PublicVariables::ShowFullHRValuePyramid; }},
        {"mnuHRValuePyramid", {}, {}, {}, [] { return !PublicVariables::ShowFullHRValuePyramid; }},
        {"mnuParentHRProfileDocumentationBeta", {}, {}, {}, {}},  // a parent: nothing happens
        {"mnuDetailedActivityDocumentation", {}, {}, {},
         [] { return frmSurvey::instance().isVisible() && !frmHome::instance().isVisible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The records are cleared for each item, so the comparisons below see just the boxes and
        // pages of this command.
        dialogs().reset();
        TestDoubles::shell().reset();
        for (int answer : c.answers)
            dialogs().answer(answer);
        ASSERT_TRUE(Menus::Trigger(&home, c.item));
        std::vector<std::string> titles;
        for (const auto& box : dialogs().boxes)
            titles.push_back(box.title);
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(TestDoubles::shell().opened, c.opened);
        if (c.effect) {
            EXPECT_TRUE(c.effect());
        }
    }
    // The time-factor form's turnover label goes through the web links too.
    TestDoubles::shell().reset();
    frmTimeWksht::instance().Label5_Click();
    EXPECT_EQ(TestDoubles::shell().opened, std::vector<std::string>{calculator + "to"});
    // The request flag must be down again once the page has been opened.
    EXPECT_FALSE(PublicVariables::OpenTurnoverCalc);
}

// Every way out of the home form, with and without a change.
TEST(HomeForm, ExitsGoThroughSaveAndExit)
{
    StartProgram(EditionPreset::Dunmere, FillClientAnswers);
    const std::string file = ReadBytes(PublicVariables::ProfileDataFile);
    // A copy of the profile as loaded, taken before any case alters it, so that each case can
    // start from the same data.
    const auto started = std::make_unique<ClientDataFile::Profile>(Qendraarray);

    struct Case {
        const char* name;
        std::function<void()> exit;
        bool changed;
        int answer;  // 0: no question expected
        bool saved;
        bool ended;
    };
    // A window that closed is loaded afresh by the next touch.
    const auto closeWindow = [] { frmHome::instance().close(); };
    // Returns a function that looks up the form when it runs, not when the table is built, because
    // an earlier case may have closed the form. The name is captured as a pointer, which is fine
    // for string literals.
    const auto command = [](const char* name) { return [name] { Menus::Trigger(&frmHome::instance(), name); }; };
    // With a change pending, closing the window asks first, while the two menu commands decide
    // without a question: one saves, the other drops the change. Cancel is the one outcome that
    // does not end the program.
    const Case cases[] = {
        {"window closed unchanged", closeWindow, false, 0, false, true},
        {"window closed, Cancel", closeWindow, true, Dialogs::vbCancel, false, false},
        {"window closed, No", closeWindow, true, Dialogs::vbNo, false, true},
        {"window closed, Yes", closeWindow, true, Dialogs::vbYes, true, true},
        {"Exit / Save Changes unchanged", command("mnuExitandSave"), false, 0, false, true},
        {"Exit / Save Changes", command("mnuExitandSave"), true, 0, true, true},
        {"Exit / Don't Save Changes", command("mnuExitWithoutSave"), true, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case may have left: the saved file, the profile, both exit
        // flags, the ending state, the end count and the recorded boxes. A leftover exit flag or a
        // file already changed would decide the next case before its exit runs.
        WriteBytes(PublicVariables::ProfileDataFile, file);
        bool cleanStart = false;
        ClientDataFile::ReadProfile(cleanStart);  // the file as a new start reads it
        Qendraarray = *started;
        PublicVariables::CancelExit = false;
        PublicVariables::ExitWithoutSave = false;
        ClearProgramEnding();
        endCalls() = 0;
        dialogs().reset();
        // One tick in the profile is the whole change; the unchanged cases leave the data as it
        // was copied.
        if (c.changed)
            Qendraarray(100, 4) = Variant(PublicVariables::Tick);
        if (c.answer)
            dialogs().answer(c.answer);
        frmHome::instance().Show();

        c.exit();
        EXPECT_EQ(dialogs().boxes.size(), c.answer ? 1u : 0u);
        EXPECT_EQ(endCalls(), c.ended ? 1 : 0);
        // Saving is recognised by the file's bytes differing from the starting copy, so this shows
        // that something was written, not that its content is right.
        EXPECT_EQ(ReadBytes(PublicVariables::ProfileDataFile) != file, c.saved);
        if (!c.ended) {
            EXPECT_TRUE(frmHome::isLoaded() && frmHome::instance().isVisible()) << "the window stays open";
        }
    }
}

}  // namespace
