#pragma once

#include "platform/spreadsheet/Workbook.h"
#include "reports/cards/ScoreBar.h"
#include "reports/frame/WorkbookFrame.h"

#include <functional>
#include <memory>
#include <string>

// What the report cards and summary pages share: their frame values and
// steps; and of the two score cards (the report card and the lifecycle
// score card) the grid of the bar track, the legend, the scale, the 40 % and
// 80 % marks, the "Prepared by" line and the wording of the bar rows by
// ranking mode.
namespace CardLayout {

// Runs one statement of a generator's content; the generator passes its
// frame's error policy, so a statement that fails is passed over.
using Step = std::function<void(const std::function<void()>&)>;

// The fill of the title bands and box titles of the summary pages.
inline constexpr long TitleGold = Spreadsheet::Rgb(255, 204, 0);

// The frame values these pages share: skipping form, the cell font size,
// orientation and margins given, zoom 100 and the standard right footer.
WorkbookFrame::GeneratorSettings PageSettings(double fontSize, WorkbookFrame::Orientation orientation,
                                              const WorkbookFrame::Margins& margins, const std::string& fileName);
// The frame's statements as the content's steps.
Step StepsOf(WorkbookFrame::Run& run);

// A score card saved under `fileName`: the answers copied onto the ranked
// list first, then on the frame (8-point cells, portrait, the card margins,
// the logo floating left of AB1 with a 2-point gap) the grid, the logo and
// the card's own content. A card meant for one page is printed on one page:
// its rows grow with their fonts, which would push its last lines onto a
// second sheet of paper at full scale.
enum class Pages { OneSheet, AsLong };
std::unique_ptr<Spreadsheet::Workbook> BuildCard(
    const std::string& fileName, Pages pages,
    const std::function<void(Spreadsheet::Worksheet&, const Step&)>& content);

// Column widths A 32, B 8, C 1, D to Z 1, AA 12; row 3 14 and row 25 6
// points high.
void Grid(Spreadsheet::Worksheet& sheet);

// "Prepared by " and the firm, then "    for    " and the client when there
// is a client name.
std::string PreparedBy();
// The client's name, or "your company" without one.
std::string Client();

// The colour legend in D23:W23: 8 red, 8 yellow and 4 green cells with
// hairline sides and thin tops, bottoms and outer edges.
void Legend(Spreadsheet::Worksheet& sheet);
// The numbers 0 to 10 in row 24 under the right edge of each 10 % of the
// track; W24:X24 merged and left-aligned.
void Scale(Spreadsheet::Worksheet& sheet);
// Hairlines down the right edges of K24:K(lastRow) and S24:S(lastRow).
void Marks(Spreadsheet::Worksheet& sheet, int lastRow);
// Column A: right-aligned rows 22 to 59, 14-point rows 22 to
// `largeToRow`, bold rows 23 to 45; A23 left-aligned and 15-point.
void ColumnA(Spreadsheet::Worksheet& sheet, int largeToRow);
// The label of an area row in column A, not bold.
void AreaLabel(Spreadsheet::Worksheet& sheet, int row, const std::string& name);
// Y24 "HR Business Impact Factor" (8-point) over the ranked maxima.
void ImpactFactorCaption(Spreadsheet::Worksheet& sheet);

// A ranking mode is on (CreateImpactSheets above 0).
bool Ranked();
// The wording of an area row: "Doing " unranked; ranked, "Score of ", or
// nothing above 0 when the selected solutions are shown; `maximum` picks the
// available text "... maximum" over "... Initiatives available".
ScoreBar::Wording AreaWording(int available, bool maximum);
// The wording of a row that ignores the selected solutions: "Score of "
// ranked, "Doing " unranked.
ScoreBar::Wording PlainWording(int available, bool maximum);

// The number of catalogue rows 1 to 590 with an item flagged "y" in
// `flagColumn`; of those, the ones whose tick (column 1) is set.
int FlaggedItems(int flagColumn);
int TickedItems(int flagColumn);
// The number of catalogue items flagged in `flagColumn` that the client
// does not do yet and whose comment proposes them.
int ProposedItems(int flagColumn);

// The items of survey section slot k (its rows first to last), and of
// those the ones the client does now.
struct SectionCounts {
    int available = 0;
    int current = 0;
};
SectionCounts CountSection(int k);

// The rows of the survey's service areas from `firstRow` on, one every
// second row per section slot: the section's name, its bar of ticked items
// out of its items, and the 40 % and 80 % marks drawn down to it; the row
// after every slot, named or not, 5 points high.
void ServiceAreaRows(Spreadsheet::Worksheet& sheet, const Step& step, int firstRow);

// Int(part / whole x 100) in single precision, followed by "%"; nothing
// when `whole` is 0.
std::string AveragePercent(int part, int whole);

}  // namespace CardLayout
