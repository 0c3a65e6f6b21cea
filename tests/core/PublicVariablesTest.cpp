/*
 * Checks the edition switches with the identity texts derived from them, and the small tests on
 * profile cells. Switches and texts are globals: a preset sets them together, while
 * RunIdentityChain derives the texts from whatever the switches hold at that moment.
 * EditionSwitchesConflict only judges the combination, and the texts are still set when it reports
 * a conflict. The cell tests take a Variant and use no edition state.
 */
#include "core/PublicVariables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace PublicVariables;

// The table holds what differs between the two presets. The literals in the loop are what both
// must share.
TEST(Edition, PresetsSetTheirValues)
{
    struct Case {
        EditionPreset preset;
        bool sales;
        const char* longName;
        const char* code;
        const char* version;
        const char* asterisk;
        int buckets;
        int continueds;
    };
    const Case cases[] = {
        {EditionPreset::Dunmere, true, "Lorrinet Software", "Dunmere", "2.0", "FE", 4, 5},
        {EditionPreset::Korvex, false, "Vantorel software", "Velquor", "3.0", "AP", 11, 1},
    };
    for (const auto& c : cases) {
        SetEdition(c.preset);
        EXPECT_EQ(IsSalesEdition, c.sales);
        EXPECT_FALSE(IsClientRetentionEdition || ShowRetentionTools || IsTimeSavingsEdition || IsFreeVersion);
        EXPECT_TRUE(IncludeYarrelFeatures && IsYarrelEdition && ShowBetaProfileTools);
        EXPECT_FALSE(EditionSwitchesConflict());
        EXPECT_EQ(ProductLongName, c.longName);
        EXPECT_EQ(ProductCode, c.code);
        EXPECT_EQ(EditionVersion, c.version);
        EXPECT_EQ(FeeExtraOrAffiliate, c.asterisk);
        EXPECT_EQ(NumberOfBuckets, c.buckets);
        EXPECT_EQ(NumberOfContinueds, c.continueds);
        EXPECT_EQ(PEOnameFormal, "Ambervale");
        EXPECT_EQ(PEOnameslang, "Ambervale");
        // The stored length has to agree with the name: "Ambervale" has 9 letters.
        EXPECT_EQ(PEOnameslangLen, 9);
        EXPECT_EQ(PEOorHRO, "HRO");
        // rfind with position 0 can match only at the start, so this is a prefix test that leaves
        // the rest of the address open.
        EXPECT_EQ(PEOwebsiteLink.rfind("https://", 0), 0u);
        // Colours are packed with the first component in the lowest byte: 252 + 256 * 252 + 65536
        // * 252 = 16579836.
        EXPECT_EQ(MainColor, 252 + 256 * 252 + 65536 * 252);
        EXPECT_EQ(ReportsColor, 88 + 256 * 127 + 65536 * 143);
        EXPECT_EQ(ReportHeadingFontColor, 0xFFFFFF);
        EXPECT_EQ(ReportFontName, "Calibri");
        EXPECT_EQ(ReportFontColor, "0");
    }
}

TEST(Edition, IdentityChainAndConflictRule)
{
    struct Case {
        const char* name;
        bool sales, retention, yarrelFeatures, yarrel, timeSavings, free;
        const char* longName;
        const char* code;
        const char* version;
        bool conflict;
    };
    // Without the sales switch the other switches do not change the identity: the three assessment
    // rows all give Velquor and 3.0. Those rows conflict because time savings, free version and
    // retention are each combined with a non-sales edition. Retention conflicts with lifecycle
    // features even in a sales edition, though its texts stay those of plain retention.
    const Case cases[] = {
        {"plain sales", true, false, false, false, false, false, "Pellanor Software", "Wexmoor", "2.0", false},
        {"client retention", true, true, false, false, false, false, "Sildrake Software", "Fenwold", "2.0", false},
        {"retention with lifecycle features", true, true, true, false, false, false, "Sildrake Software", "Fenwold",
         "2.0", true},
        {"free time savings", true, false, false, false, true, true, "Mirelle Software (Free Version)", "Quorran",
         "2.0", false},
        {"assessment with time savings", false, false, false, false, true, false, "Vantorel software", "Velquor",
         "3.0", true},
        {"assessment with free version", false, false, true, true, false, true, "Vantorel software", "Velquor",
         "3.0", true},
        {"assessment with retention", false, true, true, true, false, false, "Vantorel software", "Velquor", "3.0",
         true},
    };
    for (const auto& c : cases) {
        // The switches are set one by one because no preset gives these combinations. All six are
        // assigned on each pass, so nothing is left over from the row before, and the chain runs
        // only after the last of them.
        IsSalesEdition = c.sales;
        IsClientRetentionEdition = c.retention;
        IncludeYarrelFeatures = c.yarrelFeatures;
        IsYarrelEdition = c.yarrel;
        IsTimeSavingsEdition = c.timeSavings;
        IsFreeVersion = c.free;
        RunIdentityChain();
        EXPECT_EQ(ProductLongName, c.longName) << c.name;
        EXPECT_EQ(ProductCode, c.code) << c.name;
        EXPECT_EQ(EditionVersion, c.version) << c.name;
        EXPECT_EQ(EditionSwitchesConflict(), c.conflict) << c.name;
    }
}

TEST(ProfileCells, TicksFlagsAndProposedComments)
{
    struct Case {
        Variant cell;
        bool ticked, flagged, proposed;
    };
    // A flag is exactly the lower-case "y". A proposed comment needs only to begin with "proposed"
    // in any case, so "proposeD: new plan" counts, while a leading blank or the shorter "propose"
    // does not. An empty Variant and a number are none of the three.
    const Case cases[] = {
        {Variant(Tick), true, false, false},
        {Variant(""), false, false, false},
        {Variant(), false, false, false},
        {Variant("y"), false, true, false},
        {Variant("Y"), false, false, false},
        {Variant("yes"), false, false, false},
        {Variant("proposed"), false, false, true},
        {Variant("ProPOSED initiative"), false, false, true},
        {Variant("proposeD: new plan"), false, false, true},
        {Variant("propose"), false, false, false},
        {Variant(" proposed"), false, false, false},
        {Variant(int16_t{1}), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsTicked(c.cell), c.ticked) << c.cell.toString();
        EXPECT_EQ(IsFlagged(c.cell), c.flagged) << c.cell.toString();
        EXPECT_EQ(IsProposedComment(c.cell), c.proposed) << c.cell.toString();
    }
}

}  // namespace
