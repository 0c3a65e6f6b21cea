// The HR dashboard of the home form and its printable page.
#include "home/Dashboard.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "home/HomeTestSupport.h"
#include "home/frmHome.h"
#include "home/frmPictures.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"
#include "support/Doubles.h"

#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PublicVariables;
using RankingTaskList::QendraarrayRanked;

// The bar colours by share done: in the table below 35 % is red, 40 % is already yellow and 80 %
// already green. Yellow also marks a factor that has not been filled in.
const long Red = Colors::RGB(255, 0, 0);
const long Yellow = Colors::RGB(255, 255, 0);
const long Green = Colors::RGB(0, 255, 0);

// A profile of `items` rows flagged for the first strategic area (column
// 17) and the first lifecycle area (column 33), the first `done` of them
// ticked; in the ranked modes each row carries its impact factor.
struct Row {
    // Read only when the profile is ranked; counted profiles leave it at 0.
    double factor;
    bool done;
};

// Replaces the whole global profile, so it has to run before the form or page that shows it is
// updated or loaded.
void MakeProfile(const std::vector<Row>& rows, bool ranked)
{
    Qendraarray.clear();
    QendraarrayRanked.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Items start at row 1; row 0 of the array holds the company's factors.
        const int row = static_cast<int>(i) + 1;
        const std::string name = "Item " + std::to_string(row);
        for (int column : {17, 33}) {
            Qendraarray(row, column) = Variant("y");
            QendraarrayRanked(row, column) = Variant("y");
        }
        Qendraarray(row, 0) = Variant(name);
        // The tick is put only in this array and the factor only in the ranked one, so a weighted
        // score has to bring the two together.
        if (rows[i].done)
            Qendraarray(row, 1) = Variant(Tick);
        if (ranked) {
            // The ranked name carries a suffix that the plain name lacks, so the two texts are not
            // equal for the same item.
            QendraarrayRanked(row, 0) = Variant(name + " (2/1)");
            QendraarrayRanked(row, 24) = Variant(rows[i].factor);
        }
    }
    TotalNoItems = static_cast<int16_t>(rows.size());
    // Selects the mode: 2 gives weighted scores, 0 plain counts.
    CreateImpactSheets = ranked ? 2 : 0;
}

// Counted(20, 9) ticks the items at index 0 to 8. If done exceeds items, all of them are ticked.
std::vector<Row> Counted(int items, int done)
{
    std::vector<Row> rows;
    for (int i = 0; i < items; ++i)
        rows.push_back({0, i < done});
    return rows;
}

// A full bar is 2760 twips wide, so 9 of 20 gives 2760 x 0.45 = 1242. With nothing available the
// share is 0 rather than a division by zero.
TEST(HomeDashboard, BarsFromCountsAndImpactFactors)
{
    struct Case {
        const char* name;
        std::vector<Row> rows;
        bool ranked;
        float width;
        long color;
        // The percentage is rounded here but cut off in the average: 2 of 3 reads 67% on the bar
        // and 66% as the average, and 579 of 1000 reads 58% and 57%.
        std::string text;
        // Empty for counted rows, where the average is hidden and its caption is not checked.
        std::string average;  // strategic average, ranked modes
    };
    const Case cases[] = {
        {"9 of 20", Counted(20, 9), false, 1242, Yellow, "45%  (9 of 20 available)", ""},
        {"8 of 20 is exactly 40 %", Counted(20, 8), false, 1104, Yellow, "40%  (8 of 20 available)", ""},
        {"16 of 20 is exactly 80 %", Counted(20, 16), false, 2208, Green, "80%  (16 of 20 available)", ""},
        {"7 of 20", Counted(20, 7), false, 966, Red, "35%  (7 of 20 available)", ""},
        {"none done", Counted(20, 0), false, 0, Red, "0%  (0 of 20 available)", ""},
        {"all done", Counted(3, 3), false, 2760, Green, "100%  (3 of 3 available)", ""},
        {"nothing available", {}, false, 0, Red, "0%  (0 of 0 available)", ""},
        {"weighted 579 of 1000", {{579, true}, {421, false}}, true, 2760 * 0.579f, Yellow,
         "58%  (579 of 1,000 max)", "Avg Score:  57%"},
        {"weighted 10 of 40", {{30, false}, {10, true}}, true, 690, Red, "25%  (10 of 40 max)", "Avg Score:  25%"},
        // The average agrees with the bar where double precision falls just
        // short of the whole number.
        {"weighted 29 of 50", {{29, true}, {21, false}}, true, 1600.8f, Yellow, "58%  (29 of 50 max)",
         "Avg Score:  58%"},
        {"weighted 57 of 100", {{30, true}, {27, true}, {31, false}, {12, false}}, true, 1573.2f, Yellow,
         "57%  (57 of 100 max)", "Avg Score:  57%"},
        {"weighted 14 of 25", {{14, true}, {11, false}}, true, 1545.6f, Yellow, "56%  (14 of 25 max)",
         "Avg Score:  56%"},
        {"weighted 2 of 3", {{2, true}, {1, false}}, true, 1840, Yellow, "67%  (2 of 3 max)", "Avg Score:  66%"},
        {"weighted, nothing available", {}, true, 0, Red, "0%  (0 of 0 max)", "Avg Score:  0%"},
    };
    SetEdition(EditionPreset::Korvex);
    frmHome& home = frmHome::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeProfile(c.rows, c.ranked);
        home.UpdateDashboardHome();
        for (int k : {0, 5}) {  // the first strategic and the first lifecycle area
            // Track and bar alternate in the shape array while the labels count by area: area 5
            // has shapes 10 and 11 and label 5.
            const FormShape* track = home.Shape2[2 * k];
            const FormShape* bar = home.Shape2[2 * k + 1];
            EXPECT_NEAR(Twips::Width(bar), c.width, 0.01) << k;
            EXPECT_EQ(bar->FillColor(), c.color) << k;
            // The bar sits 15 twips, one pixel, above its track.
            EXPECT_EQ(Twips::Top(bar), Twips::Top(track) - 15);
            EXPECT_EQ(home.Label19[k]->Caption(), c.text) << k;
            // The text follows the end of the bar at a distance of 20 twips. That is not a whole
            // number of pixels, so one pixel of tolerance is allowed.
            EXPECT_NEAR(Twips::Left(home.Label19[k]), Twips::Left(bar) + c.width + 20, 15);
        }
        // No item is flagged for the second area, so it must stay at zero whatever the first one
        // shows.
        EXPECT_EQ(home.Label19[1]->Caption(), c.ranked ? "0%  (0 of 0 max)" : "0%  (0 of 0 available)");
        EXPECT_EQ(home.Label24[0]->Visible(), c.ranked);
        EXPECT_EQ(home.Label24[1]->Visible(), c.ranked);
        EXPECT_EQ(home.Label25->Visible(), c.ranked);
        if (c.ranked) {
            EXPECT_EQ(home.Label24[0]->Caption(), c.average);
            EXPECT_EQ(home.Label24[1]->Caption(), c.average) << "the lifecycle areas hold the same items";
        }
        EXPECT_EQ(home.Label26->Caption(), c.ranked
                                               ? "Your Current \"Weighted Impact\"* Initiatives, out of All Available"
                                               : "Your Current Initiatives, out of All Available");
        // Compares the midpoints, because the heading changes its text with the mode and must stay
        // centred under either wording.
        EXPECT_NEAR(Twips::Left(home.Label26) + Twips::Width(home.Label26) / 2,
                    Twips::Left(home.Label18) + Twips::Width(home.Label18) / 2, 15);
    }
}

// Only items that are done count towards the hours. One with both time ticks is divided by the
// executive share, one with a single tick goes wholly to that side, and one with neither is left
// out of both.
TEST(HomeDashboard, ProfileCountsAndYearlyHours)
{
    SetEdition(EditionPreset::Korvex);
    Qendraarray.clear();
    TimeArray.clear();
    struct Item {
        const char* name;
        // Zero means that no row is written to the time table, so the item has no hours to be
        // found.
        double hours;
        bool done, executive, administrative, costs;
    };
    const Item items[] = {
        {"Both kinds of time", 100, true, true, true, true},
        {"Executive time", 50, true, true, false, false},
        {"Administrative time", 30, true, false, true, false},
        {"No time ticks", 70, true, false, false, true},
        {"Not done now", 90, false, true, true, false},
        {"Without hours row", 0, true, true, false, false},
    };
    int row = 0;
    for (const Item& item : items) {
        ++row;
        Qendraarray(row, 0) = Variant(item.name);
        if (item.hours > 0) {
            TimeArray(row + 10, 0) = Variant(item.name);  // rows are joined by text
            TimeArray(row + 10, 8) = Variant(item.hours);
        }
        // In the order of columns 1 to 4, so ticks[column - 1] belongs to the column being
        // written.
        const bool ticks[] = {item.done, item.executive, item.administrative, item.costs};
        for (int column = 1; column <= 4; ++column)
            if (ticks[column - 1])
                Qendraarray(row, column) = Variant(Tick);
    }
    TotalNoItems = row;
    // With 20 employees the formula gives back the coefficient itself, which lets the expected
    // sums be read straight from the item table.
    Qendraarray(0, 7) = Variant("20");  // hours = employees x coefficient / 20
    Qendraarray(0, 19) = Variant("20");  // executive share in percent
    Qendraarray(0, 8) = Variant("3");
    frmHome& home = frmHome::instance();
    home.ShowItemsChecked();

    struct Case {
        const char* name;
        const char* share;
        const char* client;
        std::string executive, administrative, total;
    };
    // At 20 % the 100 shared hours split into 20 and 80: executive 50 + 20 = 70, administrative 30
    // + 80 = 110. An empty share or one that is not a number counts as 0, so all 100 go to the
    // administrative side. The total stays 180.
    const Case cases[] = {
        {"share of 20 %", "20", "", "70", "110", "180"},
        {"no share", "", "Acme", "50", "130", "180"},
        {"share that is no number", "lots", "", "50", "130", "180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Share and client name are read afresh by the profile update, so the items need not be
        // counted again between rows.
        Qendraarray(0, 19) = Variant(c.share);
        ProspectName = c.client;
        home.UpdateDashboardProfile();
        EXPECT_EQ(home.Label23[15]->Caption(), c.executive);
        EXPECT_EQ(home.Label23[16]->Caption(), c.administrative);
        EXPECT_EQ(home.Label23[17]->Caption(), c.total);
        // An empty client name is replaced by a placeholder in brackets.
        EXPECT_EQ(home.Label22[0]->Caption(), std::string(*c.client ? c.client : "[Client Company]") + " HR Profile:");
    }
    // Item 1 has its hours in row 11; the computed result goes to column 18: 20 x 100 / 20.
    EXPECT_EQ(TimeArray(11, 18).toNumber(), 100);
    // Five items are done, one is not, and two carry the costs tick.
    EXPECT_EQ(home.Label23[12]->Caption(), "5");
    EXPECT_EQ(home.Label23[13]->Caption(), "1");
    EXPECT_EQ(home.Label23[14]->Caption(), "2");
    // Counts all the items of the profile, ticked or not.
    EXPECT_EQ(home.Label22[1]->Caption(), "6 HR Tasks, Products, and Services:");

    // Factors: the employee count with separators, a filled factor on grey,
    // an empty one marked on yellow.
    struct Factor {
        const char* employees;
        std::string shown;
    };
    // Text that is not a number is shown as typed and still counts as filled in.
    for (const Factor& f : {Factor{"12500", "12,500"}, Factor{"many", "many"}, Factor{"", "_______"}}) {
        Qendraarray(0, 7) = Variant(f.employees);
        home.UpdateDashboardProfile();
        EXPECT_EQ(home.Label23[0]->Caption(), f.shown);
        EXPECT_EQ(home.Label23[0]->BackColor(), *f.employees ? Colors::RGB(240, 240, 240) : Yellow);
    }
    EXPECT_EQ(home.Label23[1]->Caption(), "3");
    // This factor has been empty since the array was cleared at the start of the test.
    EXPECT_EQ(home.Label23[2]->Caption(), "_______");
    EXPECT_EQ(home.Label23[2]->BackColor(), Yellow);
}

// The view switch of the assessment edition, and the score explanation.
TEST(HomeDashboard, ViewSwitchAndExplanation)
{
    SetEdition(EditionPreset::Korvex);
    MakeProfile(Counted(10, 4), false);
    frmHome& home = frmHome::instance();
    home.ShowItemsChecked();
    // The form has to be shown first: isVisible() is false for a child of a hidden window,
    // whatever the view switch did.
    home.Show();
    // click() acts as the user would, so the button's own signal makes the switch.
    home.Option1[1]->click();
    EXPECT_TRUE(home.Frame3->isVisible());
    // The element type is spelled out because the controls are of different classes and the list
    // could not be deduced from them.
    for (const QWidget* gone : std::initializer_list<const QWidget*>{home.Image1[1], home.Label2[0], home.Label3,
                                                                     home.Image7, home.Label7, home.Check1})
        EXPECT_FALSE(gone->isVisible());
    EXPECT_EQ(home.Label19[0]->Caption(), "40%  (4 of 10 available)");
    home.Option1[0]->click();
    EXPECT_FALSE(home.Frame3->isVisible());
    for (const QWidget* back : std::initializer_list<const QWidget*>{
             home.Image1[1], home.Label2[0], home.Label2[2], home.Label3, home.Image7, home.Label7, home.Check1})
        EXPECT_TRUE(back->isVisible());
    // Switching back restores only what belongs to this view: these three pictures must stay
    // hidden.
    EXPECT_FALSE(home.Image4->isVisible() || home.Image5->isVisible() || home.Image6->isVisible());

    EXPECT_EQ(home.Label25->Caption(), "*Score based on HR Business Impact Factor    (click to read more)");
    // A click opens the long explanation in the same label and the next one closes it again.
    home.Label25_Click();
    // The 4 is the number of ticked items, and further on the 10 is the number available. The
    // bracketed placeholder appears only while no client name is set.
    const std::string lead = "This Dashboard / Score Card uses a proprietary \"HR Business Impact Factor\" to reflect "
                             "the potential business-impact weight of each of the 4 HR \"things\" [Client Company] is "
                             "currently doing.";
    EXPECT_EQ(home.Label25->Caption().substr(0, lead.size()), lead);
    EXPECT_NE(home.Label25->Caption().find("from all 10 \"things\" available."), std::string::npos);
    home.Label25_Click();
    EXPECT_EQ(home.Label25->Caption(), "*Score base on HR Business Impact Factor    (click to read more)");
}

// Prints once with success and once without a printer. The second run also serves to read the
// page, since a failed print leaves it loaded.
TEST(PrintableDashboard, PrintsTheCurrentProfileOrWarns)
{
    SetEdition(EditionPreset::Korvex);
    MakeProfile({{579, true}, {421, false}}, true);
    frmHome& home = frmHome::instance();

    home.Label20_Click();
    ASSERT_EQ(TestDoubles::printer().widgets.size(), 1u);
    // isLoaded() is asked without touching instance(), so that the check itself does not bring the
    // page up.
    EXPECT_FALSE(frmPictures::isLoaded()) << "unloaded after printing";

    TestDoubles::printer().noPrinter = true;
    // The answer to the warning has to be queued before the click that raises it.
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    home.Label20_Click();
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].title, "Velquor");
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].icon(), Dialogs::vbExclamation);
    const std::string lead = "There appears to be a connection problem to this computer's default printer.\r\r";
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].text.substr(0, lead.size()), lead);
    ASSERT_TRUE(frmPictures::isLoaded()) << "the page stays loaded after a failed print";

    const frmPictures& page = frmPictures::instance();
    // The page must show the same figures as the home form for this profile: 57.9 is rounded on
    // the bar and cut off in the average.
    EXPECT_EQ(page.Label6[0]->Caption(), "58%  (579 of 1,000 max)");
    EXPECT_EQ(page.Label4[0]->Caption(), "Avg Score:  57%");
    EXPECT_TRUE(page.Label1->Visible());
    // One of the two items is ticked, hence "each of the 1".
    EXPECT_NE(page.Label1->Caption().find("each of the 1 HR \"things\" [Client Company] is currently doing"),
              std::string::npos);
    EXPECT_EQ(page.Label3[2]->Caption(), "Minimizing Costly Turnover");
    // In a caption a doubled ampersand stands for one visible "&"; a single one would mark a
    // shortcut key.
    EXPECT_EQ(page.Label3[9]->Caption(), "Payroll && Tax Admin");
    EXPECT_FALSE(page.Image1->Picture().isNull()) << "the word cloud in the assessment edition";
    // The right edge of the picture lies 200 twips inside the page width of 11880, give or take a
    // pixel.
    EXPECT_NEAR(Twips::Left(page.Image1) + Twips::Width(page.Image1), 11880 - 200, 15);
}

TEST(PrintableDashboard, SalesEditionPageHasNoPictureAndCountsItems)
{
    SetEdition(EditionPreset::Dunmere);
    MakeProfile(Counted(4, 1), false);
    // Edition and profile are set before this, since the test makes no separate call to fill the
    // page.
    frmPictures& page = frmPictures::instance();
    EXPECT_TRUE(page.Image1->Picture().isNull());
    EXPECT_EQ(page.Label6[0]->Caption(), "25%  (1 of 4 available)");
    // Explanation and averages belong to weighted scores and are hidden when items are only
    // counted.
    EXPECT_FALSE(page.Label1->Visible());
    EXPECT_FALSE(page.Label4[0]->Visible());
    EXPECT_FALSE(page.Label4[3]->Visible());
    EXPECT_EQ(page.Label2->Caption(), "Your Current Initiatives, out of All Available");
    EXPECT_EQ(page.Caption(), "HR Value Pictures");
}

// The page is a portrait sheet, taller than many screens: shown as a window
// its whole frame stands on the screen, while loaded only to be printed it
// keeps the sheet's size.
TEST(PrintableDashboard, TheShownPageHasItsWholeFrameOnTheScreen)
{
    SetEdition(EditionPreset::Dunmere);
    MakeProfile(Counted(4, 1), false);
    frmPictures& page = frmPictures::instance();
    // Checked before Show(), while the page still has the full height of the sheet.
    EXPECT_DOUBLE_EQ(page.ScaleHeight(), 14790);

    page.Show();
    const QRect screen = page.screen()->availableGeometry();
    // At 15 twips to the pixel the page is 986 pixels high. On a taller screen nothing would have
    // to shrink and the checks below would prove nothing.
    ASSERT_LT(screen.height(), 14790 / 15) << "the test screen is smaller than the page";
    // Reads the geometry anew on each call. The window handle it uses is there only once the page
    // has been shown.
    const auto onScreen = [&] { return screen.contains(page.windowHandle()->frameGeometry()); };
    // The window system may place and frame the window some time after Show(). Events are
    // processed in steps of 5 ms, for about a second at most, and the loop ends as soon as the
    // frame fits.
    for (int i = 0; i < 200 && !onScreen(); ++i)
        QTest::qWait(5);
    const QRect frame = page.windowHandle()->frameGeometry();
    EXPECT_TRUE(onScreen()) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // Without a frame the check above would test only the content, so a frame higher than the page
    // is required.
    EXPECT_GT(frame.height(), page.height()) << "the platform draws a frame";
    // The width stays at 792 pixels: only the height was too much for the screen.
    EXPECT_EQ(page.width(), 11880 / 15) << "only as much smaller as the screen asks";
}

}  // namespace
