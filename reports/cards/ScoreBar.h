#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <string>

// The score bar of the report cards: one area's current value against what
// is available, drawn as 20 cells of 5 % (columns D to W) on a grey track,
// red up to and including 40 %, yellow up to and including 80 %, green
// above, with its score text at the bar's end and the available text in
// column Y.
namespace ScoreBar {

inline constexpr int ZeroColumn = 3;   // C: the cell of a zero score
inline constexpr int FirstColumn = 4;  // D
inline constexpr int LastColumn = 23;  // W
inline constexpr int AvailableColumn = 25;  // Y

inline constexpr long Red = 255;
inline constexpr long Yellow = 65535;
inline constexpr long Green = 65280;
inline constexpr long TrackGrey = Spreadsheet::Rgb(200, 200, 200);

// Where a ratio ends the bar: 3 (C) for 0, else 3 + k for the least step k
// of 1 to 19 whose single-precision 5 % mark the ratio does not pass, and 23
// (W) above 95 %.
int EndColumn(float ratio);
// Red to column K (40 %), yellow to S (80 %), green beyond.
long ColourOf(int endColumn);

struct Score {
    float ratio = 0;  // current / available in single precision; 0 when nothing is available
    int endColumn = ZeroColumn;
    long colour = Red;
};
Score Compute(int current, int available);

// The ratio as a whole percentage, "#0%".
std::string Percent(float ratio);
// prefix, current, " now (", the percentage, ")".
std::string ScoreText(const std::string& prefix, int current, float ratio);
// "12 Initiatives available", or with `maximum` "1,234 maximum".
std::string AvailableText(int available, bool maximum);

// The texts of one bar row: the prefix of a score above 0, that of a zero
// score, and the text in column Y.
struct Wording {
    std::string prefix;
    std::string zeroPrefix;
    std::string available;
};

// Draws the bar on `row`: the grey track, the available text, and either the
// red zero cell C with the score text in D, or the coloured run from D to
// the end column with thin top, bottom and right edges and the score text
// right-aligned in its last cell. Returns the score it drew.
Score Draw(Spreadsheet::Worksheet& sheet, int row, int current, int available, const Wording& wording);

// The target after a drawn bar, where the proposed items would take the
// area: "no change" when nothing is proposed, else the target text after
// the bar (replacing the available text), with a hairline-edged extension
// in the target's colour when the target reaches a further 5 % step. The
// target text is the target "#,##0", `targetWord` and the percentage in
// parentheses. Returns the proposed value that counts towards a total (0
// for "no change").
int DrawTarget(Spreadsheet::Worksheet& sheet, int row, const Score& bar, int current, int proposed, int available,
               const std::string& targetWord);

}  // namespace ScoreBar
