/*
 * Checks the score bar drawn along one worksheet row: the column it ends at, its colour, its text
 * and the target that may follow it. Column 3 stands for a zero score, columns 4 to 23 form a
 * track of twenty steps, and the available text lies beyond it in column 25. Draw has to run
 * before DrawTarget, because the Score it returns tells DrawTarget where the bar stopped. Compute
 * and AvailableText are tested without a worksheet.
 */
#include "reports/cards/ScoreBar.h"

#include "CardsTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace Spreadsheet;
using CardsTestSupport::TextAt;

// An empty optional means the cell has no fill, which keeps an unpainted cell apart from one
// painted in the track's grey.
std::optional<long> FillAt(const Worksheet& sheet, int row, int column)
{
    return sheet.styleAt(row, column).fill;
}

// The third text reaches column 25 word for word, so its 12 is expected even in the cases with 20
// or 100 available.
const ScoreBar::Wording Wording{"Doing ", "Doing ", "12 Initiatives available"};

TEST(ScoreBar, DrawsEndColumnColourAndText)
{
    // The rows sit close to the colour changes: 40% is still red and 45% yellow, 80% still yellow
    // and 81% green. The printed percentage is rounded, so 39 of 40, which is 97.5%, reads 98%.
    struct Case {
        int current;
        int available;
        int endColumn;
        long colour;
        const char* text;
    } cases[] = {
        {0, 12, 3, ScoreBar::Red, "Doing 0 now (0%)"},
        {1, 20, 4, ScoreBar::Red, "Doing 1 now (5%)"},
        {1, 3, 10, ScoreBar::Red, "Doing 1 now (33%)"},
        {2, 5, 11, ScoreBar::Red, "Doing 2 now (40%)"},
        {9, 20, 12, ScoreBar::Yellow, "Doing 9 now (45%)"},
        {4, 5, 19, ScoreBar::Yellow, "Doing 4 now (80%)"},
        {81, 100, 20, ScoreBar::Green, "Doing 81 now (81%)"},
        {39, 40, 23, ScoreBar::Green, "Doing 39 now (98%)"},
        {12, 12, 23, ScoreBar::Green, "Doing 12 now (100%)"},
        {0, 0, 3, ScoreBar::Red, "Doing 0 now (0%)"},  // nothing available
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.available));
        Workbook book;
        Worksheet& sheet = book.Worksheets(1);
        const ScoreBar::Score score = ScoreBar::Draw(sheet, 26, c.current, c.available, Wording);
        EXPECT_EQ(score.endColumn, c.endColumn);
        EXPECT_EQ(score.colour, c.colour);
        EXPECT_EQ(TextAt(sheet, 26, 25), "12 Initiatives available");
        EXPECT_EQ(sheet.styleAt(26, 25).font.size, 7);

        // A zero score has no bar cell to hold its text, so the text goes to column 4; otherwise
        // it stands in the bar's last cell.
        const int textColumn = c.endColumn == 3 ? 4 : c.endColumn;
        EXPECT_EQ(TextAt(sheet, 26, textColumn), c.text);
        EXPECT_EQ(sheet.styleAt(26, textColumn).font.size, 7);
        EXPECT_EQ(FillAt(sheet, 26, 3), c.endColumn == 3 ? std::optional<long>(ScoreBar::Red) : std::nullopt);
        // With a zero score the end column is 3, so this expects the whole track to be grey.
        for (int column = 4; column <= 23; ++column)
            EXPECT_EQ(FillAt(sheet, 26, column), column <= c.endColumn ? c.colour : ScoreBar::TrackGrey) << column;
        if (c.endColumn > 3) {
            const CellStyle end = sheet.styleAt(26, c.endColumn);
            EXPECT_EQ(end.horizontalAlignment, xlRight);
            EXPECT_EQ(end.borders[SideRight].weight, xlThin);
            EXPECT_TRUE(end.borders[SideRight].visible());
            EXPECT_TRUE(sheet.styleAt(26, 4).borders[SideTop].visible());
            EXPECT_TRUE(sheet.styleAt(26, 4).borders[SideBottom].visible());
            EXPECT_FALSE(sheet.styleAt(26, 4).borders[SideLeft].visible());
        } else {
            EXPECT_FALSE(sheet.styleAt(26, 4).borders[SideTop].visible());
        }
    }
}

// The single-precision marks give the bar the exact step of the ratio:
// ceil(20 x current / available), a ratio on a mark staying in its step.
TEST(ScoreBar, SinglePrecisionMarksGiveTheExactStep)
{
    // The expected step is rounded up in whole numbers, free of floating-point error: 1 of 3 gives
    // (20 + 2) / 3 = 7 and column 10, while 2 of 5 gives (40 + 4) / 5 = 8 and column 11, exactly
    // on a mark.
    for (int available = 1; available <= 700; ++available)
        for (int current = 0; current <= available; ++current) {
            const int exact = current == 0 ? 0 : (20 * current + available - 1) / available;
            // ASSERT ends the test at the first wrong pair instead of reporting up to some 246,000
            // of them.
            ASSERT_EQ(ScoreBar::Compute(current, available).endColumn, 3 + exact)
                << current << " of " << available;
        }
    EXPECT_EQ(ScoreBar::Compute(30, 20).endColumn, 23);  // above 100 % fills the track
}

TEST(ScoreBar, AvailableTexts)
{
    EXPECT_EQ(ScoreBar::AvailableText(12, false), "12 Initiatives available");
    EXPECT_EQ(ScoreBar::AvailableText(1234, false), "1234 Initiatives available");
    // Only the maximum form groups thousands with a comma.
    EXPECT_EQ(ScoreBar::AvailableText(1234, true), "1,234 maximum");
    EXPECT_EQ(ScoreBar::AvailableText(0, true), "0 maximum");
}

TEST(ScoreBar, TargetAfterTheBar)
{
    // Current and proposed are added before the step is taken: 47 + 11 = 58 of 123 is step 10, so
    // the extension runs to column 13 and the text follows in 14. With 48 the step stays 8, the
    // bar's own, and nothing is extended.
    struct Case {
        const char* name;
        int current;
        int proposed;
        int available;
        int textColumn;
        const char* text;
        int extensionTo;  // 0: no extension
        long extensionColour;
        bool availableKept;
    } cases[] = {
        {"nothing proposed", 47, 0, 123, 12, "no change", 0, 0, true},
        {"within the same step", 47, 1, 123, 12, "48 target (39%)", 0, 0, false},
        {"into further steps", 47, 11, 123, 14, "58 target (47%)", 13, ScoreBar::Yellow, false},
        {"from a zero score", 0, 2, 10, 8, "2 target (20%)", 7, ScoreBar::Red, false},
        {"zero score, nothing proposed", 0, 0, 10, 4, "no change", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workbook book;
        Worksheet& sheet = book.Worksheets(1);
        const ScoreBar::Score bar = ScoreBar::Draw(sheet, 30, c.current, c.available, Wording);
        const int counted = ScoreBar::DrawTarget(sheet, 30, bar, c.current, c.proposed, c.available, " target ");
        EXPECT_EQ(counted, c.proposed);
        EXPECT_EQ(TextAt(sheet, 30, c.textColumn), c.text);
        EXPECT_EQ(sheet.styleAt(30, c.textColumn).horizontalAlignment, xlLeft);
        EXPECT_EQ(sheet.styleAt(30, c.textColumn).font.size, 7);
        // The available text in column 25 is emptied as soon as something is proposed, and stays
        // when the target reads "no change".
        EXPECT_EQ(TextAt(sheet, 30, 25).empty(), !c.availableKept);
        if (c.extensionTo) {
            for (int column = bar.endColumn + 1; column <= c.extensionTo; ++column)
                EXPECT_EQ(FillAt(sheet, 30, column), c.extensionColour) << column;
            const CellStyle end = sheet.styleAt(30, c.extensionTo);
            // The extension is outlined in hairlines, which sets it apart from the thin border of
            // the bar itself.
            EXPECT_EQ(end.borders[SideRight].weight, xlHairline);
            EXPECT_EQ(end.borders[SideTop].weight, xlHairline);
            EXPECT_EQ(FillAt(sheet, 30, c.extensionTo + 1), ScoreBar::TrackGrey);
        } else {
            EXPECT_EQ(FillAt(sheet, 30, bar.endColumn + 1), ScoreBar::TrackGrey);
        }
    }
    // From a zero score the score text stays in D, now on the target's colour.
    Workbook book;
    Worksheet& sheet = book.Worksheets(1);
    const ScoreBar::Score bar = ScoreBar::Draw(sheet, 30, 0, 10, Wording);
    // The label is placed unchanged between the sum and the percentage, so its two trailing spaces
    // must show up in the text.
    ScoreBar::DrawTarget(sheet, 30, bar, 0, 2, 10, " target  ");
    EXPECT_EQ(TextAt(sheet, 30, 4), "Doing 0 now (0%)");
    EXPECT_EQ(TextAt(sheet, 30, 8), "2 target  (20%)");
}

}  // namespace
