/*
 * Opens the value connections screen on a known profile, clicks a strategy, and compares the
 * captions, lists, counts and ticks that follow with expected ones. A strategy selects a profile
 * column; for a flag column, done items go to the current list and the others to the new one,
 * grouped under section headings or, with ranking switched on, in rank order. The grouped lists
 * are covered first, then the ranked ones and the switch between them. Profile, ranking mode and
 * scripted dialog answers are shared program state, so a test sets them before the click that
 * reads them.
 */
#include "screens/connections/frmViewValue.h"

#include "core/Preferences.h"
#include "platform/Settings.h"
#include "screens/connections/ConnectionsTestSupport.h"
#include "support/Doubles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ConnectionsTestSupport;
using TestDoubles::dialogs;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Entries_ = std::vector<std::string>;

using namespace ConnectionsTestSupport::Listed;

// The 6 is the size of the small profile, and n counts current and new items together: strategy 9
// has one current and two new items, so its title ends in CountLine(3). The leading \r puts the
// text on a new caption line.
std::string CountLine(int n)
{
    return "\r(Impacted by " + std::to_string(n) + " of 6 HR Tasks, Products, or Services Offered)";
}

// ---------------------------------------------------------------------------
// The strategies, grouped by survey section on the small profile.

struct StrategyCase {
    // Index of the clicked label in Label2, 0 to 14.
    int strategy;
    // Profile column the screen must choose: 1 to 4 are survey ticks, 13 and up are catalogue
    // flags. Two strategies may share a column, as 0 and 6 share 27.
    int column;
    const char* name;
    Entries_ current;
    // Expected List2. These are items not done yet, except for strategy 8, where the list holds
    // those with the administrative tick in column 3; Epsilon audit, ticked in both 2 and 3,
    // therefore stands in both lists.
    Entries_ fresh;
    // Kept apart from the entries because an empty list can still be in view: strategy 12 has no
    // new item but shows List2, while 2 and 7 hide it.
    bool freshShown;
    // Indices count headings too: in {REC, B, PAY, F} the proposed Zeta filings is 3.
    std::vector<int> ticked;  // the proposed entries of List2
    std::string title;
};

// Has no set-up of its own; the test body opens the screen, so a case starts from a freshly
// applied small profile.
class StrategyTable : public testing::TestWithParam<StrategyCase> {};

// Traced for strategy 5: column 31 is flagged on Beta, Epsilon and Zeta. Epsilon is done and goes
// to List1 under its benefits heading; the other two go to List2 under recruiting and payroll,
// where Zeta is ticked because its comment proposes it.
TEST_P(StrategyTable, ChoosesTheColumnAndListsCurrentAndNewItemsUnderTheirSections)
{
    const StrategyCase& c = GetParam();
    frmViewValue& screen = OpenOnSmallProfile();
    ClickStrategy(screen, c.strategy);
    EXPECT_EQ(screen.SelectedStrategy, c.strategy);
    EXPECT_EQ(screen.ImpactColumn, c.column);
    EXPECT_EQ(screen.SelectedStrategyName, c.name);
    EXPECT_THAT(Entries(*screen.List1), ElementsAreArray(c.current));
    EXPECT_THAT(Entries(*screen.List2), ElementsAreArray(c.fresh));
    EXPECT_EQ(screen.List2->Visible(), c.freshShown);
    EXPECT_EQ(Ticked(*screen.List2), c.ticked);
    EXPECT_EQ(screen.Label1->Caption(), c.title);
    // The counts are of items, never of headings.
    const auto items = [](const Entries_& entries) {
        // rfind from position 0 can match just at the start of the text, so an entry counts when
        // it begins with the ten-space indent: {REC, A, HIR, G} gives 2.
        int n = 0;
        for (const std::string& e : entries)
            n += e.rfind(Indent, 0) == 0;
        return n;
    };
    EXPECT_EQ(screen.CurrentItemCount, items(c.current));
    EXPECT_EQ(screen.NewItemCount, items(c.fresh));
    // -1 means no row is selected: filling the list and restoring its ticks must not leave a
    // selection behind.
    EXPECT_EQ(screen.List2->ListIndex(), -1);
}

// StrategyCase keeps a bare pointer to the name, so this string has to outlive the cases; a
// temporary in the table would leave the pointer dangling.
const std::string AllCaption = "HR Tasks, Products, or Services,\racross the 11 parts of the Employee Lifecycle";

// The last argument names the cases Strategy0 to Strategy14. GoogleTest needs unique names, so a
// strategy can stand in this table once; a second case for the same one would need another naming
// rule.
INSTANTIATE_TEST_SUITE_P(
    ConnectionsLists, StrategyTable,
    testing::Values(
        StrategyCase{0, 27, "Increase Revenue", {REC, A, HIR, G}, {REC, B, BEN, D}, true, {},
                     "Business Strategy:   INCREASE REVENUE\r(By Impacting Turnover, Talent Attraction, and "
                     "Employee Productivity)"},
        StrategyCase{1, 26, "Protect Revenue", {REC, A}, {BEN, D}, true, {},
                     "Business Strategy:   PROTECT REVENUE" + CountLine(2)},
        StrategyCase{2, 4, "Manage Expenses", {REC, A}, {}, false, {}, "Business Strategy:   MANAGE EXPENSES"},
        StrategyCase{3, 15, "Long Term Cost Containment", {HIR, G}, {BEN, D}, true, {},
                     "Business Strategy:   LONG TERM COST CONTAINMENT  (Health Ins., Workers Comp, SUI)" +
                         CountLine(2)},
        StrategyCase{4, 32, "Cost Avoidance - Lawsuits", {REC, A}, {REC, B}, true, {},
                     "Business Strategy:   COST AVOIDANCE - LAWSUITS" + CountLine(2)},
        StrategyCase{5, 31, "Cost Avoidance - Fines", {BEN, E}, {REC, B, PAY, F}, true, {3},
                     "Business Strategy:   COST AVOIDANCE - FINES" + CountLine(3)},
        StrategyCase{6, 27, "Business Productivity", {REC, A, HIR, G}, {REC, B, BEN, D}, true, {},
                     "Business Strategy:   BUSINESS PRODUCTIVITY\r(By Impacting Turnover, Talent Attraction, and "
                     "Employee Productivity)"},
        StrategyCase{7, 4, "HR Expense Management", {REC, A}, {}, false, {},
                     "Business Value:   HR EXPENSE MANAGEMENT"},
        StrategyCase{8, 2, "Leveraging HR Time", {REC, A, BEN, E}, {HIR, G, BEN, E}, true, {},
                     "Business Value:   LEVERAGING HR TIME"},
        StrategyCase{9, 13, "Business and Asset Protection", {BEN, E}, {REC, B, PAY, F}, true, {3},
                     "Business Value:   BUSINESS AND ASSET PROTECTION" + CountLine(3)},
        StrategyCase{10, 15, "Long Term HR Cost Containment", {HIR, G}, {BEN, D}, true, {},
                     "Business Value:   LONG TERM HR COST CONTAINMENT  (Health Ins., Workers Comp, SUI)" +
                         CountLine(2)},
        StrategyCase{11, 16, "Turnover Reduction", {REC, A}, {REC, B}, true, {},
                     "Business Value:   TURNOVER REDUCTION" + CountLine(2)},
        StrategyCase{12, 17, "Attract Best Talent", {HIR, G}, {}, true, {},
                     "Business Value:   ATTRACT BEST TALENT" + CountLine(1)},
        StrategyCase{13, 18, "Employee Productivity", {}, {BEN, D}, true, {},
                     "Business Value:   EMPLOYEE PRODUCTIVITY" + CountLine(1)},
        StrategyCase{14, 1, AllCaption.c_str(), {REC, A, HIR, G, BEN, E}, {REC, B, BEN, D, PAY, F}, true, {5},
                     "Human Resources Functional/Tactical Assessment:\r6 HR Tasks, Products, or Services Offered"}),
    [](const testing::TestParamInfo<StrategyCase>& info) { return "Strategy" + std::to_string(info.param.strategy); });

// The same screen serves the whole run, so the order of cases matters: strategy 1 after 0 must
// hide the choice boxes, and 9 after 1 must hide the note that was open.
TEST(ConnectionsLists, HeadlinesAndImpactNotesFollowTheStrategy)
{
    frmViewValue& screen = OpenOnSmallProfile();
    // Taken from the public variable, so the expected captions follow the name the edition
    // carries. A local plain F would hide the Zeta filings entry of that name.
    const std::string F_ = PV::PEOnameslang;
    struct Case {
        int strategy;
        std::string current;
        std::string fresh;
        bool note;
    };
    // The numbers count items without headings: for strategy 0, Alpha and Gamma are done and Beta
    // and Delta are new, hence 2 and 2. Strategy 2 has an empty second headline because its List2
    // is hidden.
    const Case cases[] = {
        {0,
         "Your Current 2 Initiatives Impacting\rRevenue Generation.\rAssess:  Time Spent, Money Spent,\r and Current "
         "Effectiveness",
         "2 NEW Services / Initiatives That May Impact\rRevenue Generation\rYou'll Have Access To With \r" + F_, true},
        {1,
         "Your Current 1 Initiatives Impacting\rRevenue Protection.\rAssess:  Time Spent, Money Spent,\r and Current "
         "Effectiveness",
         "1 NEW Services / Initiatives That May Impact\rRevenue Protection\rYou'll Have Access To With \r" + F_, true},
        {9,
         "Your Current 1 Initiatives Impacting\rBusiness and Asset Protection.\rAssess:  Time Spent, Money "
         "Spent,\r and Current Effectiveness",
         "2 NEW Services / Initiatives That May Impact\rBusiness and Asset Protection\rYou'll Have Access To With \r" +
             F_,
         false},
        {2, "Your 1 Current Initiatives (out of 6 total)\rYou Spend Money On\rWhere " + F_ + "\rMay Have Financial Impact",
         "", false},
        {8, "The 2 Current Initiatives\rTaking EXECUTIVE TIME\rWhere " + F_ + "\rMay Provide Relief",
         "The 2 Current Initiatives\rTaking ADMINISTRATIVE SUPPORT TIME\rWhere " + F_ + "\rMay Provide Relief", false},
        {14, "Your Current 3 Tactical HR Initiatives.\rAssess:  Time Spent, Money Spent,\r and Current Effectiveness",
         "3 NEW Services / Initiatives\rYou'll Have Access To With \r" + F_, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strategy);
        ClickStrategy(screen, c.strategy);
        EXPECT_EQ(screen.Label3[0]->Caption(), c.current);
        EXPECT_EQ(screen.Label3[1]->Caption(), c.fresh);
        EXPECT_EQ(screen.Frame1->Visible(), c.note);
        // Among these cases the choice boxes belong to strategy 0, although strategy 1 opens the
        // note as well.
        EXPECT_EQ(screen.Check1[0]->Visible(), c.strategy == 0);
    }

    // Strategy 6 lists the same items as 0, both from column 27, but has a note of its own, so the
    // text is compared in full.
    ClickStrategy(screen, 6);
    EXPECT_EQ(screen.Label6->Caption(),
              "The Business Strategy of \"Business Productivity\" can be significantly impacted by 4 of the 7 HR "
              "Strategies shown to the left:\r\r      #1. Leveraging Time  (This report must be generated "
              "separately.)\r\r\r\r\r\r(Check the Strategic HR Impact areas above that you'd like to see in this "
              "combined report.)");
    ClickStrategy(screen, 5);
    EXPECT_EQ(screen.Label6->Caption(),
              "The Business Strategy of \"Cost Avoidance - Fines\" is separated here from \"Cost Avoidance - "
              "Lawsuits\" to show HR issues that can cause or prevent problems TYPICALLY STARTED BY THE GOVERNMENT, "
              "rather than by Employees.  (But nothing's for sure!)\r\rHR Strategy #3:  \"Business and Asset "
              "Protection\" combines both of those Initiatives into a single report.");
    // Strategy 5 shows that the note can open with its text alone, without the choice boxes.
    EXPECT_TRUE(screen.Frame1->Visible());
    EXPECT_FALSE(screen.Check1[0]->Visible());

    // "Okay / Hide" closes the note; the next strategy with a note opens it.
    screen.Command1->click();
    EXPECT_FALSE(screen.Frame1->Visible());
    ClickStrategy(screen, 4);
    EXPECT_TRUE(screen.Frame1->Visible());
}

// The eight rows are the combinations of three boxes. A single box leads to column 16, 17 or 18, a
// combination to one of 27 to 30. Talent with productivity gives 30, which is flagged on Gamma and
// Delta; Gamma is done, so List1 is {HIR, G}.
TEST(ConnectionsLists, TheChoiceBoxesPickTheColumnOfIncreaseRevenue)
{
    frmViewValue& screen = OpenOnSmallProfile();
    ClickStrategy(screen, 0);
    struct Case {
        bool turnover, talent, productivity;
        int column;
        const char* by;
        Entries_ current;
    };
    const Case cases[] = {
        {true, true, true, 27, "(By Impacting Turnover, Talent Attraction, and Employee Productivity)",
         {REC, A, HIR, G}},
        {true, true, false, 28, "(By Impacting Turnover and Talent Attraction)", {REC, A, HIR, G}},
        {true, false, true, 29, "(By Impacting Turnover and Employee Productivity)", {REC, A}},
        {false, true, true, 30, "(By Impacting Talent Attraction, and Employee Productivity)", {HIR, G}},
        {false, true, false, 17, "(By Impacting Talent Attraction)", {HIR, G}},
        {false, false, true, 18, "(By Impacting Employee Productivity)", {}},
        {true, false, false, 16, "(By Impacting Turnover)", {REC, A}},
        {false, false, false, 0, "(Choose one or more HR Strategies listed below to illustrate impact.)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const bool wanted[3] = {c.turnover, c.talent, c.productivity};
        // Clicks just the boxes that differ, so the screen's own click handling picks the column.
        // Where two boxes differ, as between the second and third rows, the screen passes through
        // another combination on the way.
        for (int i = 0; i < 3; ++i)
            if ((screen.Check1[i]->Value() == vbChecked) != wanted[i])
                screen.Check1[i]->click();
        // With no box ticked the column is 0, where the profile keeps the item names. It has to
        // mean "no choice": taken as a real column it would match each named item.
        EXPECT_EQ(screen.ImpactColumn, c.column);
        EXPECT_EQ(screen.Label1->Caption(), std::string("Business Strategy:   INCREASE REVENUE\r") + c.by);
        EXPECT_THAT(Entries(*screen.List1), ElementsAreArray(c.current));
        EXPECT_TRUE(screen.Frame1->Visible()) << "the boxes stay in view";
    }
    // Depends on the last row above, with no box ticked: the lists are empty, yet the headline is
    // still written, with a count of 0.
    EXPECT_THAT(Entries(*screen.List2), IsEmpty());
    EXPECT_THAT(screen.Label3[0]->Caption(), testing::StartsWith("Your Current 0 Initiatives Impacting\r"));
}

// Strategy 11 uses column 16, flagged on Alpha and Beta. Alpha is done, so Beta is the one new
// entry, at index 1 below its heading. The comment has to match in full, letter case and blanks
// included.
TEST(ConnectionsLists, OnlyTheExactProposalCommentTicksAnEntryAgain)
{
    frmViewValue& screen = OpenOnSmallProfile();
    struct Case {
        const char* comment;
        bool ticked;
    };
    const Case cases[] = {{"proposed initiative", true},   {"Proposed initiative", false},
                          {"proposed initiative ", false}, {" proposed initiative", false},
                          {"proposed initiative now", false}, {"proposed", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        // Changed while the screen is open. The click below fills the lists again even though
        // strategy 11 may already be chosen, and that is when the comment is read.
        PV::Qendraarray(2, 6) = Variant(c.comment);  // Beta checks
        ClickStrategy(screen, 11);
        // Fatal on failure, because the fixed indices 1 and 0 below rest on this layout.
        ASSERT_THAT(Entries(*screen.List2), ElementsAre(REC, B));
        EXPECT_EQ(screen.List2->Checked(1), c.ticked);
        EXPECT_FALSE(screen.List2->Checked(0)) << "headings are never ticked again";
        // One ticked row out of two gives grey. A full tick cannot come about here while the
        // heading stays unticked.
        EXPECT_EQ(screen.Check3->Value(), c.ticked ? vbGrayed : vbUnchecked) << "the heading counts as unticked";
        EXPECT_EQ(PV::Qendraarray(2, 6), Variant(c.comment)) << "ticking again writes nothing";
    }
}

// Ticks are matched by text, not by row: the proposed item is "Beta" in row 3, while the entry
// ticked is "Beta checks" from row 2, whose own comment is empty.
TEST(ConnectionsLists, AnEntryIsTickedByAnyProposedItemWhoseWholeNameItHolds)
{
    frmViewValue& screen = OpenConnections(EditionPreset::Korvex, [] {
        std::vector<Item> items = SmallProfileItems();
        items.push_back({3, "Beta", {}, {}, "proposed initiative"});  // no flags: listed nowhere
        UseProfile(items);
    });
    ClickStrategy(screen, 11);
    EXPECT_THAT(Entries(*screen.List2), ElementsAre(REC, B));
    EXPECT_THAT(Ticked(*screen.List2), ElementsAre(1));
}

// ---------------------------------------------------------------------------
// The sales layout's sections.

TEST(ConnectionsLists, TheFourAreaLayoutGroupsByItsServiceAreas)
{
    // The rows probe the area limits: 1 and 125 fall in the first area, 126 opens the second, 201
    // lies in the fourth and 226 is past the last.
    frmViewValue& screen = OpenConnections(EditionPreset::Dunmere, [] {
        UseProfile({{1, "Alpha review", {1}, {16}}, {125, "Omega plans", {1}, {16}}, {126, "Benefit audit", {1}, {16}},
                    {201, "Tax filings", {}, {16}}, {226, "Outside every area", {1}, {16}}});
    });
    // The caption counts 5 items, row 226 included, although that row appears in neither list
    // below.
    EXPECT_EQ(screen.Label2[14]->Caption(), "5 HR Tasks, Products, or Services,\racross 4 HRO Services Areas");
    ClickStrategy(screen, 11);
    EXPECT_THAT(Entries(*screen.List1), ElementsAre("1) HUMAN RESOURCES", A, Indent + "Omega plans",
                                                    "2) BENEFITS MANAGEMENT", Indent + "Benefit audit"));
    EXPECT_THAT(Entries(*screen.List2), ElementsAre("4) PAYROLL AND TAX ADMINISTRATION", Indent + "Tax filings"));
}

// ---------------------------------------------------------------------------
// The ranked lists and the ranking toggle.

TEST(ConnectionsRanked, TheRankedFillsListItemsInImpactOrderWithoutHeadings)
{
    // The order in the callback matters: UseProfile clears the ranked copy, so the ranking has to
    // follow it, and UseRanking copies its answers from the profile just applied. Mode 2 then
    // makes the screen treat the items as ranked.
    frmViewValue& screen = OpenConnections(EditionPreset::Korvex, [] {
        UseProfile(SmallProfileItems());
        UseRanking({{"Zeta filings (3/1)", {13, 14, 31}, 6},
                    {"Epsilon audit (2/1)", {13, 31}, 5},
                    {"Beta checks (2/0)", {13, 16, 27, 28, 29, 31, 32}, 4},
                    {"Alpha review (1/1)", {16, 26, 27, 28, 29, 32}, 3},
                    {"Delta plans (1/0)", {15, 18, 26, 27, 29, 30}, 2},
                    {"Gamma letters (0/1)", {15, 17, 27, 28, 30}, 1}});
        PV::CreateImpactSheets = 2;
    });
    screen.Check2->click();
    EXPECT_THAT(dialogs().boxes, IsEmpty()) << "already ranked: no message";
    // The mode stays 2; ticking the box sets it to 1 just when nothing was ranked before.
    EXPECT_EQ(PV::CreateImpactSheets, 2);

    // Column 13 is flagged on Zeta, Epsilon and Beta, in that rank order. Epsilon is done and
    // moves to List1; the others keep their order. Without headings the proposed Zeta is at index
    // 0, where the grouped list has it at 3.
    ClickStrategy(screen, 9);
    EXPECT_THAT(Entries(*screen.List1), ElementsAre(Indent + "Epsilon audit (2/1)"));
    EXPECT_THAT(Entries(*screen.List2), ElementsAre(Indent + "Zeta filings (3/1)", Indent + "Beta checks (2/0)"));
    EXPECT_THAT(Ticked(*screen.List2), ElementsAre(0));
    EXPECT_EQ(screen.Check3->Value(), vbGrayed);
    EXPECT_EQ(screen.Label1->Caption(), "Business Value:   BUSINESS AND ASSET PROTECTION" + CountLine(3));

    // Order follows the impact factor, not the profile row: Epsilon (5) comes before Alpha (3) on
    // the executive side and before Gamma (1) on the administrative side.
    ClickStrategy(screen, 8);
    EXPECT_THAT(Entries(*screen.List1), ElementsAre(Indent + "Epsilon audit (2/1)", Indent + "Alpha review (1/1)"));
    EXPECT_THAT(Entries(*screen.List2), ElementsAre(Indent + "Epsilon audit (2/1)", Indent + "Gamma letters (0/1)"));

    ClickStrategy(screen, 2);
    EXPECT_THAT(Entries(*screen.List1), ElementsAre(Indent + "Alpha review (1/1)"));
    EXPECT_FALSE(screen.List2->Visible());
    EXPECT_EQ(screen.Label3[1]->Caption(), "");

    // Unticked again: by section.
    screen.Check2->click();
    ClickStrategy(screen, 9);
    EXPECT_THAT(Entries(*screen.List1), ElementsAre(BEN, E));
}

// Runs on the preset's own catalogue with mode 0, so the click on the box has to build the ranking
// itself before it can list by it.
TEST(ConnectionsRanked, TickingTheBoxWhileNothingIsRankedRanksByNumberAndSaysSo)
{
    frmViewValue& screen = OpenConnections();
    frmHome& home = frmHome::instance();
    ASSERT_EQ(PV::CreateImpactSheets, 0);
    ClickStrategy(screen, 11);
    EXPECT_FALSE(GraphShown(screen)) << "nothing ranked: nothing to weigh";
    // Queued before the click, because the message opens during the click and takes its answer
    // from the script.
    dialogs().answer(Dialogs::vbOK);
    screen.Check2->click();

    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].title, PV::ProductCode + " Impact Ranking Options...");
    EXPECT_EQ(dialogs().boxes[0].style, Dialogs::vbOKOnly + Dialogs::vbInformation);
    EXPECT_EQ(dialogs().boxes[0].text,
              "The lists here will now be ranked by how many (non-weighted) Strategic/Tactical areas each HR item "
              "impacts.\n\nIf you want them ranked by their 'weighted value' of the Strategic and Tactical areas they "
              "impact, go to Custom Business Value Solutions (Excel) > 'Impact Rank' Options for Solutions Worksheets "
              "and check By Weighted Value of Strategic/Tactical Inputs.\n\nThen come back and use this Value "
              "Illustration Screen.");
    // The mode lives in three places that must agree: the public variable, the stored setting and
    // the check marks in the home form's menu.
    EXPECT_EQ(PV::CreateImpactSheets, 1);
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "CreateImpactSheets"), "1");
    EXPECT_TRUE(Menus::IsChecked(&home, "mnuNumberRankedLists"));
    EXPECT_FALSE(Menus::IsChecked(&home, "mnuNotRankedLists"));
    // Without this, the loop below would pass on an empty list having checked nothing.
    ASSERT_GT(screen.List2->ListCount(), 0);
    for (const std::string& entry : Entries(*screen.List2))
        EXPECT_THAT(entry, testing::StartsWith(Indent)) << "no headings";
    // Ranked texts have the form "name (s/t)", so the bracket shows that the entry came from the
    // ranked copy.
    EXPECT_THAT(screen.List2->List(0), HasSubstr(" ("));
    EXPECT_TRUE(GraphShown(screen)) << "the graph follows the ranking";
    EXPECT_THAT(screen.Label9->Caption(), testing::StartsWith("Now = "));

    // Unticking keeps the mode, its mark and the stored value.
    screen.Check2->click();
    EXPECT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(PV::CreateImpactSheets, 1);
    EXPECT_TRUE(Menus::IsChecked(&home, "mnuNumberRankedLists"));
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "CreateImpactSheets"), "1");
    EXPECT_EQ(screen.List2->List(0), "1) RECRUITING") << "by section again";
}

TEST(ConnectionsRanked, TheHomeFormsNotRankedUnticksTheBoxAndHidesTheGraph)
{
    frmViewValue& screen = OpenConnections();
    frmHome& home = frmHome::instance();
    // Lets the ranking message through without a scripted answer; its wording is checked in the
    // test above.
    dialogs().acceptUnscripted = true;
    screen.Check2->click();  // ranks by number
    ClickStrategy(screen, 11);
    ASSERT_TRUE(GraphShown(screen));
    // Index 0 is an item here because ranked lists have no headings; in the grouped list it would
    // be "1) RECRUITING".
    const int proposal = 0;
    TickEntry(*screen.List2, proposal, true);

    // The screen is left first, hidden but still loaded, so the home form's menu has to update it
    // in the background without bringing it back.
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuGoToMainScreen"));
    ASSERT_TRUE(Menus::Trigger(&home, "mnuNotRankedLists"));
    EXPECT_EQ(screen.Check2->Value(), vbUnchecked);
    EXPECT_EQ(PV::CreateImpactSheets, 0);
    EXPECT_EQ(screen.List2->List(0), "1) RECRUITING") << "listed by section again";
    // GraphShown reads the controls' own visibility, so this does not pass merely because the
    // window is hidden.
    EXPECT_FALSE(GraphShown(screen)) << "no ranking left to weigh";
    EXPECT_FALSE(screen.isVisible());
}

TEST(ConnectionsRanked, NotRankedLoadsTheScreenHiddenWithoutActivatingIt)
{
    frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Korvex);
    home.Show();
    dialogs().acceptUnscripted = true;
    ASSERT_TRUE(Menus::Trigger(&home, "mnuNumberRankedLists"));
    // Ranking by number leaves the screen unloaded, so the load seen below is the work of
    // mnuNotRankedLists.
    ASSERT_FALSE(frmViewValue::isLoaded());
    ASSERT_TRUE(Menus::Trigger(&home, "mnuNotRankedLists"));
    ASSERT_TRUE(frmViewValue::isLoaded());
    // Taken after isLoaded has been confirmed, so the checks concern the instance the menu loaded.
    frmViewValue& screen = frmViewValue::instance();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.StrategyChosen) << "loaded, not activated";
    EXPECT_EQ(screen.Check2->Value(), vbUnchecked);
}

}  // namespace
