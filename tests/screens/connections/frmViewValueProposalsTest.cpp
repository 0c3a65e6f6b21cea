/*
 * Checks how ticks in List2 of the connections screen become proposals in the profile, and how the
 * bar graph weighs them. Helpers seed a profile and, if wanted, a ranking, then open the screen on
 * one strategy; the tests tick entries, headings or the All box and read the result back from
 * comment column 6, the ranked copy, the box and the graph. Ticks and comments must agree both
 * ways: a tick writes the text, and a refill draws its ticks from it. The ranking supplies the
 * weights, without which the graph stays hidden.
 */
#include "screens/connections/frmViewValue.h"

#include "platform/forms/Twips.h"
#include "screens/connections/ConnectionsLook.h"
#include "screens/connections/ConnectionsTestSupport.h"
#include "support/Doubles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ConnectionsTestSupport;
using testing::ElementsAre;
using testing::IsEmpty;

// The exact text a tick stores. Zeta filings and the graph's second item are seeded with it, so
// they count as proposed before anything is ticked.
const char* const Proposed = "proposed initiative";

// Reads the profile itself, not the ranked copy, whose rows are in ranking order: Kappa plan is
// row 81 here but row 4 there.
Variant Comment(int row)
{
    return PV::Qendraarray(row, 6);
}

// Turnover Reduction (column 16) lists, of the NEW items, Beta checks and
// Theta outreach under Recruiting and Kappa plan under Employee Benefits;
// Iota notes is NEW but not flagged, Alpha review done; Zeta filings stays
// proposed elsewhere.
std::vector<Item> TurnoverItems()
{
    // Each entry gives the profile row, the name, the ticked columns (1 means done), the flagged
    // strategy columns and the comment. The row also decides the section: 2 and 4 fall under
    // Recruiting, 81 under Employee Benefits. Keep the names from containing one another, since an
    // entry finds its row by containment.
    return {
        {1, "Alpha review", {1}, {16}, "done well"},
        {2, "Beta checks", {}, {16}},
        {4, "Theta outreach", {}, {16}},
        {5, "Iota notes", {}, {}, "keep me"},
        {81, "Kappa plan", {}, {16}},
        {140, "Zeta filings", {}, {13}, Proposed},
    };
}

// The same items ranked, so that the graph and the All box show.
void RankTurnoverItems()
{
    // The last number is the weight. Items flagged 16 add up to 5 + 4 + 3 + 2 = 14; Zeta filings,
    // flagged 13, stays out of that sum. The order counts too, because a test reads Kappa plan as
    // the fourth ranked row.
    UseRanking({{"Beta checks (1/0)", {16}, 5},
                {"Alpha review (1/0)", {16}, 4},
                {"Theta outreach (1/0)", {16}, 3},
                {"Kappa plan (1/0)", {16}, 2},
                {"Zeta filings (1/0)", {13}, 1},
                {"Iota notes (0/0)", {}, 0}});
}

frmViewValue& OpenOnTurnover(bool ranked)
{
    frmViewValue& screen = OpenConnections(EditionPreset::Korvex, [ranked] {
        UseProfile(TurnoverItems());
        if (ranked)
            RankTurnoverItems();
    });
    // Strategy 11 goes by the flags in column 16, so this click is what fills the lists.
    ClickStrategy(screen, 11);
    return screen;
}

using ConnectionsTestSupport::Listed::BEN;
using ConnectionsTestSupport::Listed::REC;

// ---------------------------------------------------------------------------
// Ticking entries.

TEST(ProposalMarking, TickingOneEntryMarksItsItemAndKeepsEveryOtherProposal)
{
    frmViewValue& screen = OpenOnTurnover(true);
    // Entry numbers count from 0 and include the headings, so entry 1 is Beta checks, 3 the second
    // heading and 4 Kappa plan.
    ASSERT_THAT(Entries(*screen.List2),
                ElementsAre(REC, Indent + "Beta checks", Indent + "Theta outreach", BEN, Indent + "Kappa plan"));
    ASSERT_EQ(screen.Check3->Value(), vbUnchecked);

    // The first tick turns the All box grey; that change must not untick
    // the entries again.
    TickEntry(*screen.List2, 4, true);
    EXPECT_THAT(Ticked(*screen.List2), ElementsAre(4));
    EXPECT_EQ(Comment(81), Variant(Proposed));
    EXPECT_EQ(screen.Check3->Value(), vbGrayed);
    EXPECT_EQ(RankingTaskList::QendraarrayRanked(4, 6), Variant(Proposed)) << "the ranked copy follows";

    TickEntry(*screen.List2, 1, true);
    EXPECT_THAT(Ticked(*screen.List2), ElementsAre(1, 4));
    EXPECT_EQ(Comment(2), Variant(Proposed));
    EXPECT_EQ(Comment(81), Variant(Proposed));
    EXPECT_EQ(Comment(140), Variant(Proposed));
    EXPECT_EQ(Comment(1), Variant("done well"));

    // Unticking empties the one comment; the ticks survive a refill through
    // the comments alone.
    TickEntry(*screen.List2, 4, false);
    EXPECT_EQ(Comment(81), Variant(""));
    EXPECT_EQ(RankingTaskList::QendraarrayRanked(4, 6), Variant(""));
    ClickStrategy(screen, 14);
    ClickStrategy(screen, 11);
    EXPECT_THAT(Ticked(*screen.List2), ElementsAre(1));
}

// Heading 0 stands for entries 1 and 2, up to the next heading at 3. No ranking is loaded, so this
// also shows that Check3 follows the ticks without one: grey while part of the list is ticked,
// unchecked once nothing is.
TEST(ProposalMarking, AHeadingMarksTheListedNewItemsOfItsSectionOnly)
{
    frmViewValue& screen = OpenOnTurnover(false);
    TickEntry(*screen.List2, 0, true);  // 1) RECRUITING
    EXPECT_THAT(Ticked(*screen.List2), ElementsAre(0, 1, 2));
    EXPECT_EQ(Comment(2), Variant(Proposed));
    EXPECT_EQ(Comment(4), Variant(Proposed));
    EXPECT_EQ(Comment(5), Variant("keep me")) << "not listed for the strategy";
    EXPECT_EQ(Comment(1), Variant("done well")) << "done";
    EXPECT_EQ(Comment(81), Variant("")) << "another section";
    EXPECT_EQ(screen.Check3->Value(), vbGrayed);

    TickEntry(*screen.List2, 0, false);
    EXPECT_THAT(Ticked(*screen.List2), IsEmpty());
    EXPECT_EQ(Comment(2), Variant(""));
    EXPECT_EQ(Comment(4), Variant(""));
    EXPECT_EQ(Comment(5), Variant("keep me"));
    EXPECT_EQ(screen.Check3->Value(), vbUnchecked);
}

TEST(ProposalMarking, TheAllBoxTicksAndClearsTheListedItemsOnly)
{
    frmViewValue& screen = OpenOnTurnover(true);
    ASSERT_TRUE(GraphShown(screen));
    // A partly ticked list turns the box grey, so that rule must not overwrite the box's own value
    // while the box is ticking the list.
    screen.Check3->click();
    EXPECT_EQ(screen.Check3->Value(), vbChecked) << "keeps the value the click gave it";
    EXPECT_THAT(Ticked(*screen.List2), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(screen.List2->ListIndex(), -1);
    for (int row : {2, 4, 81})
        EXPECT_EQ(Comment(row), Variant(Proposed)) << row;
    EXPECT_EQ(Comment(5), Variant("keep me"));
    EXPECT_EQ(Comment(1), Variant("done well"));
    // Alpha review's 4 plus the proposals' 5 + 3 + 2 makes 14 of 14. After the clearing click only
    // the 4 is left, 28.6%, shown as 29%.
    EXPECT_EQ(screen.Label10->Caption(), "Target = 100%") << "the graph follows";

    screen.Check3->click();
    EXPECT_EQ(screen.Check3->Value(), vbUnchecked);
    EXPECT_THAT(Ticked(*screen.List2), IsEmpty());
    for (int row : {2, 4, 81})
        EXPECT_EQ(Comment(row), Variant("")) << row;
    EXPECT_EQ(Comment(140), Variant(Proposed)) << "not listed: kept";
    EXPECT_EQ(Comment(5), Variant("keep me"));
    EXPECT_EQ(screen.Label10->Caption(), "Target = 29%");
}

// Rows are searched from the top for a name contained in the entry's text. "Beta" is part of "Beta
// checks", so row 1 takes the mark although only row 2 is flagged and listed.
TEST(ProposalMarking, TheFirstProfileRowWhoseNameTheEntryHoldsTakesTheMark)
{
    frmViewValue& screen = OpenConnections(EditionPreset::Korvex, [] {
        UseProfile({{1, "Beta", {}, {}}, {2, "Beta checks", {}, {16}}});
    });
    ClickStrategy(screen, 11);
    ASSERT_THAT(Entries(*screen.List2), ElementsAre(REC, Indent + "Beta checks"));
    TickEntry(*screen.List2, 1, true);
    EXPECT_EQ(Comment(1), Variant(Proposed));
    EXPECT_EQ(Comment(2), Variant(""));
}

// Here List2 holds an item that is already done, and a done item takes no proposal: the tick
// leaves its comment empty. The ranking is loaded with weight 3, so the hidden graph is due to the
// strategy and not to missing weights.
TEST(ProposalMarking, LeveragingHrTimeListsDoneItemsWhoseTicksWriteNothing)
{
    frmViewValue& screen = OpenConnections(EditionPreset::Korvex, [] {
        UseProfile({{1, "Alpha review", {1, 3}, {16}}});
        UseRanking({{"Alpha review (1/0)", {16}, 3}});
    });
    ClickStrategy(screen, 8);
    ASSERT_THAT(Entries(*screen.List2), ElementsAre(REC, Indent + "Alpha review"));
    TickEntry(*screen.List2, 1, true);
    EXPECT_EQ(Comment(1), Variant(""));
    EXPECT_FALSE(GraphShown(screen));
}

// The comment is written all the same; just the graph depends on the weights. Both ways of
// ticking, by entry and by All box, are tried because each could bring the graph up.
TEST(ProposalMarking, WithoutARankingTheGraphNeverStaysUp)
{
    frmViewValue& screen = OpenOnTurnover(false);
    EXPECT_FALSE(GraphShown(screen));
    TickEntry(*screen.List2, 1, true);
    EXPECT_EQ(Comment(2), Variant(Proposed));
    EXPECT_FALSE(GraphShown(screen));
    screen.Check3->click();
    EXPECT_FALSE(GraphShown(screen));
}

// ---------------------------------------------------------------------------
// The bar graph.

TEST(BarGraph, BarsAndCaptionsFollowTheWeightedShares)
{
    struct Case {
        // Weights, not item counts. The open item gets what remains, so 8, 1, 3 leaves it 4.
        int total, now, added;
        double nowWidth;
        long nowColor;
        const char* nowCaption;
        double addedWidth;  // 0: the proposals' bar hidden
        long targetColor;
        const char* targetCaption;
    };
    using namespace ConnectionsLook;
    // A full bar is 2000 twips. For 8, 1, 3 the first bar is 1/8 of that, 250, and 12.5% is shown
    // as 13%; the proposals add 3/8, 750, for a target of 4/8 = 50%. The colours change between
    // 33% and 40%, and between 67% and 80%.
    const Case cases[] = {
        {10, 4, 0, 800, Yellow, "Now = 40%", 0, Yellow, "Target = 40%"},
        {8, 1, 3, 250, Red, "Now = 13%", 750, Yellow, "Target = 50%"},
        {7, 7, 0, 2000, Green, "Now = 100%", 0, Green, "Target = 100%"},
        {5, 2, 0, 800, Yellow, "Now = 40%", 0, Yellow, "Target = 40%"},
        {5, 4, 1, 1600, Green, "Now = 80%", 400, Green, "Target = 100%"},
        {3, 1, 1, 666.667, Red, "Now = 33%", 666.667, Yellow, "Target = 67%"},
        {9, 0, 0, 0, Red, "Now = 0%", 0, Red, "Target = 0%"},
    };
    frmViewValue& screen = OpenConnections();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + "/" + std::to_string(c.now) + "/" + std::to_string(c.added));
        UseProfile({{1, "Done item", {1}, {16}}, {2, "Proposed item", {}, {16}, Proposed}, {3, "Open item", {}, {16}}});
        UseRanking({{"Done item (1/0)", {16}, c.now},
                    {"Proposed item (1/0)", {16}, c.added},
                    {"Open item (1/0)", {16}, c.total - c.now - c.added}});
        // The strategy is already chosen from the second case on, so this relies on a repeated
        // click reading the new weights.
        ClickStrategy(screen, 11);
        ASSERT_TRUE(GraphShown(screen));
        EXPECT_NEAR(Twips::Width(screen.Shape2), c.nowWidth, 0.01);
        EXPECT_EQ(screen.Shape2->FillColor(), c.nowColor);
        EXPECT_EQ(screen.Label9->Caption(), c.nowCaption);
        EXPECT_EQ(Twips::Left(screen.Label9), Twips::Left(screen.Shape1));
        EXPECT_EQ(screen.Shape3->Visible(), c.addedWidth > 0);
        if (c.addedWidth > 0) {
            EXPECT_NEAR(Twips::Width(screen.Shape3), c.addedWidth, 0.01);
            EXPECT_NEAR(Twips::Left(screen.Shape3), Twips::Left(screen.Shape2) + c.nowWidth - 5, 0.01)
                << "5 twips inside the end of the first bar";
        }
        // Checked even while the second bar is hidden: its colour goes by the target share, not by
        // the proposals' own share.
        EXPECT_EQ(screen.Shape3->FillColor(), c.targetColor);
        EXPECT_EQ(screen.Label10->Caption(), c.targetCaption);
        EXPECT_DOUBLE_EQ(Twips::Left(screen.Label10) + Twips::Width(screen.Label10),
                         Twips::Left(screen.Shape1) + 2000);
    }
}

TEST(BarGraph, NothingToWeighHidesTheGraph)
{
    frmViewValue& screen = OpenConnections(EditionPreset::Korvex, [] {
        UseProfile(TurnoverItems());
        RankTurnoverItems();
    });
    ClickStrategy(screen, 11);
    // Brings the graph up first, so that the checks below see it being hidden and not merely never
    // shown.
    ASSERT_TRUE(GraphShown(screen));
    // Strategies tested against survey ticks, and Increase Revenue with no
    // choice box ticked, have no flagged items.
    for (int strategy : {2, 7, 8, 14}) {
        SCOPED_TRACE(strategy);
        ClickStrategy(screen, strategy);
        EXPECT_FALSE(GraphShown(screen));
        EXPECT_FALSE(screen.Label9->Visible());
        EXPECT_FALSE(screen.Shape4[0]->Visible());
    }
    ClickStrategy(screen, 0);
    // The boxes start ticked, so one click on each clears them all and leaves no column to weigh.
    for (FormCheckBox* box : screen.Check1)
        box->click();
    EXPECT_EQ(screen.ImpactColumn, 0);
    EXPECT_FALSE(GraphShown(screen));
}

}  // namespace
