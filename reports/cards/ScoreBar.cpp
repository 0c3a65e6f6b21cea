/*
 * Turns a current and an available count into a coloured bar of 5 % cells on one worksheet row,
 * and can then extend that bar to a target. Compute serves both drawings: it forms the ratio,
 * finds the end column from it and takes the colour from that column. Draw comes first, because
 * DrawTarget continues from the Score it returns and clears the available text it wrote. The text
 * helpers only build strings and touch no sheet.
 */
#include "reports/cards/ScoreBar.h"

#include "platform/Numbers.h"

namespace ScoreBar {
namespace {

using namespace Spreadsheet;

// The 5 % marks as single-precision constants, each the float nearest its
// decimal, so a ratio on a mark stays in that mark's step.
constexpr float Marks[20] = {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f,
                             0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f};

}  // namespace

int EndColumn(float ratio)
{
    if (ratio == 0.0f)
        return ZeroColumn;
    // A ratio on a mark stays in the lower step: 6 of 40 gives 0.15, equal to Marks[2], so k is 3
    // and the bar ends in column 6. Ratios above 1 fall through to the last column.
    for (int k = 1; k <= 19; ++k)
        if (ratio <= Marks[k - 1])
            return ZeroColumn + k;
    return LastColumn;
}

long ColourOf(int endColumn)
{
    if (endColumn <= 11)
        return Red;
    if (endColumn <= 19)
        return Yellow;
    return Green;
}

Score Compute(int current, int available)
{
    Score score;
    // Nothing available has no ratio: the row is drawn as a zero score.
    if (available != 0)
        score.ratio = static_cast<float>(current) / static_cast<float>(available);
    score.endColumn = EndColumn(score.ratio);
    // The colour follows the column, not the rounded percentage: 17 of 42 reads 40% but passes the
    // 0.4 mark, ends in column 12 and is yellow.
    score.colour = ColourOf(score.endColumn);
    return score;
}

std::string Percent(float ratio)
{
    return Numbers::Format(static_cast<double>(ratio), "#0%");
}

std::string ScoreText(const std::string& prefix, int current, float ratio)
{
    return prefix + std::to_string(current) + " now (" + Percent(ratio) + ")";
}

std::string AvailableText(int available, bool maximum)
{
    if (maximum)
        return Numbers::Format(available, "#,##0") + " maximum";
    return std::to_string(available) + " Initiatives available";
}

Score Draw(Worksheet& sheet, int row, int current, int available, const Wording& wording)
{
    const Score score = Compute(current, available);
    sheet.Range(row, FirstColumn, row, LastColumn).Interior().SetColor(TrackGrey);
    CellRange availableCell = sheet.Cells(row, AvailableColumn);
    availableCell.SetValue(wording.available);
    availableCell.Font().SetSize(7);
    if (score.endColumn == ZeroColumn) {
        sheet.Cells(row, ZeroColumn).Interior().SetColor(score.colour);
        CellRange text = sheet.Cells(row, FirstColumn);
        text.SetValue(ScoreText(wording.zeroPrefix, current, score.ratio));
        text.Font().SetSize(7);
        return score;
    }
    CellRange bar = sheet.Range(row, FirstColumn, row, score.endColumn);
    bar.Interior().SetColor(score.colour);
    // Right-aligned text spills leftwards over the empty cells of the bar, so the score fits
    // although one cell is narrow.
    CellRange text = sheet.Cells(row, score.endColumn);
    text.SetValue(ScoreText(wording.prefix, current, score.ratio));
    text.SetHorizontalAlignment(xlRight);
    text.Font().SetSize(7);
    for (int edge : {xlEdgeTop, xlEdgeBottom, xlEdgeRight})
        bar.Borders(edge).SetWeight(xlThin);
    return score;
}

int DrawTarget(Worksheet& sheet, int row, const Score& bar, int current, int proposed, int available,
               const std::string& targetWord)
{
    const auto smallLeftText = [&](int column, const std::string& text) {
        CellRange cell = sheet.Cells(row, column);
        cell.SetValue(text);
        cell.SetHorizontalAlignment(xlLeft);
        cell.Font().SetSize(7);
    };
    if (proposed < 1) {
        smallLeftText(bar.endColumn + 1, "no change");
        return 0;
    }
    const int target = current + proposed;
    const Score aim = Compute(target, available);
    const std::string text = Numbers::Format(target, "#,##0") + targetWord + "(" + Percent(aim.ratio) + ")";
    // With 6 of 40 and 4 proposed, the bar ends in column 6 and the target of 25% in column 8:
    // columns 7 and 8 are coloured and the text goes into column 9.
    if (aim.endColumn > bar.endColumn) {
        smallLeftText(aim.endColumn + 1, text);
        // Target text near the right end can only spill across column Y while that cell is empty.
        sheet.Cells(row, AvailableColumn).SetValue(Variant());
        CellRange extension = sheet.Range(row, bar.endColumn + 1, row, aim.endColumn);
        extension.Interior().SetColor(aim.colour);
        for (int edge : {xlEdgeTop, xlEdgeBottom, xlEdgeRight})
            extension.Borders(edge).SetWeight(xlHairline);
    } else {
        smallLeftText(bar.endColumn + 1, text);
        sheet.Cells(row, AvailableColumn).SetValue(Variant());
    }
    return proposed;
}

}  // namespace ScoreBar
