/*
 * Builds the workbook of a report card and supplies the parts its pages share: column grid, colour
 * legend, 0 to 10 scale, labels, bar wording and item counts. BuildCard sets up the run, lays the
 * grid and hands the sheet to the caller's content function, which draws through the Step it
 * receives. The counts come from the answer catalogue in PublicVariables, whose column 0 is empty
 * for an unused row and whose column 1 holds the tick.
 */
#include "reports/cards/CardLayout.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace CardLayout {
namespace {

using namespace Spreadsheet;
namespace PV = PublicVariables;

// Catalogue rows 1 to 590 holding an item flagged "y" in the column that
// also pass `test`.
template <typename Test>
int CountItems(int flagColumn, Test test)
{
    int count = 0;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (PV::Qendraarray(row, 0) != Variant("") && PV::IsFlagged(PV::Qendraarray(row, flagColumn)) && test(row))
            ++count;
    return count;
}

}  // namespace

WorkbookFrame::GeneratorSettings PageSettings(double fontSize, WorkbookFrame::Orientation orientation,
                                              const WorkbookFrame::Margins& margins, const std::string& fileName)
{
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Skipping;
    s.look.fontSize = fontSize;
    s.look.orientation = orientation;
    s.look.margins = margins;
    s.look.zoom = 100;
    s.look.footer = WorkbookFrame::Footer::Standard;
    s.fileName = fileName;
    return s;
}

Step StepsOf(WorkbookFrame::Run& run)
{
    // The run is captured by reference, so the Step must not be used after the run is gone. In
    // BuildCard both live until Finish returns.
    return [&run](const std::function<void()>& statement) { run.Do(statement); };
}

std::unique_ptr<Workbook> BuildCard(const std::string& fileName, Pages pages,
                                    const std::function<void(Worksheet&, const Step&)>& content)
{
    // First of all, so the ranked sums see today's answers.
    RankingTaskList::CopyAnswersToRankedList();
    WorkbookFrame::GeneratorSettings settings =
        PageSettings(8, WorkbookFrame::Orientation::Portrait, {0.5, 0.6, 0.5, 0.5, 0.5, 0.5}, fileName);
    settings.logo = WorkbookFrame::Logo::RightHeader;
    settings.logoColumn = 28;
    settings.logoGap = 2;
    if (pages == Pages::OneSheet) {
        // fitting only ever shrinks, so a card that fits stays at full size
        settings.look.zoom.reset();
        settings.look.fitPagesWide = 1;
        settings.look.fitPagesTall = 1;
    }
    WorkbookFrame::Run run(settings);
    // When the run does not start, the caller gets null and content is never called, though the
    // answers have already been copied to the ranked list.
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    const Step step = StepsOf(run);
    step([&] { Grid(sheet); });
    run.PlaceLogo();
    content(sheet, step);
    return run.Finish();
}

void Grid(Worksheet& sheet)
{
    sheet.Columns(1).SetColumnWidth(32);
    sheet.Columns(2).SetColumnWidth(8);
    sheet.Columns(3).SetColumnWidth(1);
    // Columns D to Z are narrow because bars and scale are drawn across them, two columns to a
    // point.
    sheet.Columns("d:z").SetColumnWidth(1);
    sheet.Columns(27).SetColumnWidth(12);
    sheet.Rows(3).SetRowHeight(14);
    sheet.Rows(25).SetRowHeight(6);
}

std::string PreparedBy()
{
    std::string text = "Prepared by " + PV::PEOnameslang;
    if (!PV::ProspectName.empty())
        text += "    for    " + PV::ProspectName;
    return text;
}

std::string Client()
{
    return PV::ProspectName.empty() ? "your company" : PV::ProspectName;
}

void Legend(Worksheet& sheet)
{
    // The bands follow the scale at two columns a point: eight red columns cover 0 to 4, eight
    // yellow 4 to 8 and four green 8 to 10.
    sheet.Range("D23:K23").Interior().SetColor(ScoreBar::Red);
    sheet.Range("L23:S23").Interior().SetColor(ScoreBar::Yellow);
    sheet.Range("T23:W23").Interior().SetColor(ScoreBar::Green);
    CellRange legend = sheet.Range("D23:W23");
    for (int index : {1, 2})
        legend.Borders(index).SetWeight(xlHairline);
    // The thin outer edges come after the hairlines, so they replace them at both ends of the
    // legend.
    for (int index : {3, 4, xlEdgeLeft, xlEdgeRight})
        legend.Borders(index).SetWeight(xlThin);
}

void Scale(Worksheet& sheet)
{
    for (int n = 0; n <= 10; ++n)
        sheet.Cells(24, ScoreBar::ZeroColumn + 2 * n).SetValue(Variant(n));
    CellRange last = sheet.Range("W24:X24");
    last.Merge();
    last.SetHorizontalAlignment(xlLeft);
}

void Marks(Worksheet& sheet, int lastRow)
{
    // Columns 11 and 19 are K and S, the last red and last yellow column of the legend, so the
    // lines carry its 4 and 8 down to lastRow.
    for (int column : {11, 19})
        sheet.Range(24, column, lastRow, column).Borders(xlEdgeRight).SetWeight(xlHairline);
}

void ColumnA(Worksheet& sheet, int largeToRow)
{
    // The order matters: the settings for the whole column come first, then A23 gets its own
    // alignment and size over them.
    sheet.Range("A22:A59").SetHorizontalAlignment(xlRight);
    sheet.Range(22, 1, largeToRow, 1).Font().SetSize(14);
    sheet.Range("A23").SetHorizontalAlignment(xlLeft);
    sheet.Range("A23").Font().SetSize(15);
    sheet.Range("A23:A45").Font().SetBold(true);
}

void AreaLabel(Worksheet& sheet, int row, const std::string& name)
{
    CellRange label = sheet.Cells(row, 1);
    label.SetValue(name);
    // ColumnA makes A23 to A45 bold, so a label in those rows has to be written after it to stay
    // plain.
    label.Font().SetBold(false);
}

void ImpactFactorCaption(Worksheet& sheet)
{
    CellRange caption = sheet.Range("Y24");
    caption.SetValue("HR Business Impact Factor");
    caption.Font().SetSize(8);
}

bool Ranked()
{
    return PV::CreateImpactSheets > 0;
}

ScoreBar::Wording AreaWording(int available, bool maximum)
{
    ScoreBar::Wording wording = PlainWording(available, maximum);
    // Only the first of the two prefixes is emptied; the second keeps its "Score of ".
    if (Ranked() && PV::ShowSelectedSolutionsAndImpact)
        wording.prefix.clear();
    return wording;
}

ScoreBar::Wording PlainWording(int available, bool maximum)
{
    const std::string prefix = Ranked() ? "Score of " : "Doing ";
    return {prefix, prefix, ScoreBar::AvailableText(available, maximum)};
}

int FlaggedItems(int flagColumn)
{
    return CountItems(flagColumn, [](int) { return true; });
}

int TickedItems(int flagColumn)
{
    return CountItems(flagColumn, [](int row) { return PV::IsTicked(PV::Qendraarray(row, 1)); });
}

int ProposedItems(int flagColumn)
{
    return CountItems(flagColumn, [](int row) {
        // An item with any entry in column 1 is left out, whatever its comment in column 6.
        return PV::Qendraarray(row, 1) == Variant("") && PV::IsProposedComment(PV::Qendraarray(row, 6));
    });
}

SectionCounts CountSection(int k)
{
    SectionCounts counts;
    const int first = static_cast<int>(PV::TacticsArrayAndStartStopNumbers(1, k).toNumber());
    const int last = static_cast<int>(PV::TacticsArrayAndStartStopNumbers(2, k).toNumber());
    // The section's bounds are clamped to the catalogue: 580 to 600 is read as 580 to 590, and 0
    // to 0 runs no row, leaving both counts at zero.
    for (int row = std::max(first, 1); row <= std::min(last, PV::LastProfileRow); ++row) {
        if (PV::Qendraarray(row, 0) == Variant(""))
            continue;
        ++counts.available;
        if (PV::IsTicked(PV::Qendraarray(row, 1)))
            ++counts.current;
    }
    return counts;
}

void ServiceAreaRows(Worksheet& sheet, const Step& step, int firstRow)
{
    for (int k = 0; k <= 17; ++k) {
        // Areas take every second row: with firstRow 26, area 3 is on row 32 and its spacer on row
        // 33. An area without a name leaves its row empty, but the spacer is still set and later
        // areas keep their places.
        const int row = firstRow + 2 * k;
        const std::string name = PV::TacticsArrayAndStartStopNumbers(0, k).toString();
        if (!name.empty()) {
            const SectionCounts counts = CountSection(k);
            step([&] { AreaLabel(sheet, row, name); });
            step([&] {
                ScoreBar::Draw(sheet, row, counts.current, counts.available, PlainWording(counts.available, Ranked()));
            });
            // The marks start at row 24 on each call, so they also cross the spacer rows and end
            // at the last named area.
            step([&] { Marks(sheet, row); });
        }
        step([&] { sheet.Rows(row + 1).SetRowHeight(5); });
    }
}

std::string AveragePercent(int part, int whole)
{
    // Without a whole there is no percentage, so the text is empty rather than "0%".
    if (whole == 0)
        return {};
    // The fraction is cut off, not rounded: 2 of 3 gives "66%". Single precision matters here: 29
    // of 100 comes to exactly 29, while in double it would be 28.999999999999996 and print as
    // "28%".
    const float ratio = static_cast<float>(part) / static_cast<float>(whole);
    const double percent = Numbers::IntPart(static_cast<double>(ratio * 100.0f));
    return Numbers::NumberToText(percent) + "%";
}

}  // namespace CardLayout
