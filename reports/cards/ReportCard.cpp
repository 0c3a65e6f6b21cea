// The HR business impact report card: title, explanation, the factor table,
// the five strategic score rows, then the service-area or lifecycle block
// with its targets, average and the proposed deliverables.
#include "reports/cards/ReportCards.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/Numbers.h"
#include "reports/cards/CardLayout.h"
#include "reports/cards/ScoreBar.h"

#include <algorithm>
#include <string>

namespace ReportCards {
namespace {

using namespace Spreadsheet;
namespace PV = PublicVariables;
namespace RTL = RankingTaskList;
using CardLayout::Ranked;
using CardLayout::Step;

const std::string TwoLF = "\n\n";

// One strategic score row: the bar and label go on `row`, `profitLine` on the row below. `column`
// serves both modes, as the catalogue flag column for counting and as the column of the ranked
// sums. `count` points at a global counter and is read only when no ranking is on.
struct StrategicArea {
    const char* label;
    int column;
    int row;
    const int16_t* count;
    const char* profitLine;
};

constexpr const char* RevenueLine = "P&L Impact:  Increase Revenue, Business Productivity";

// Rows go up in twos from 26 to 34, which leaves the odd rows 27 to 35 for the profit lines. The
// columns follow no such order, so they cannot be worked out from the row.
const StrategicArea StrategicAreas[] = {
    {"Talent Attraction", 17, 26, &PV::NmbrOfTalentAttractItems, RevenueLine},
    {"Employee Productivity", 18, 28, &PV::NmbrOfEmployeeProductivityItems, RevenueLine},
    {"Turnover Reduction", 16, 30, &PV::NmbrOfTurnoverItems,
     "P&L Impact:  Increase Revenue, Protect Revenue, Expense Management, Long Term Cost Containment, Avoid "
     "Lawsuits, Business Productivity"},
    {"Business Protection", 13, 32, &PV::NmbrOfAssetProtectionItems,
     "P&L Impact:  Protect Revenue, Avoid Lawsuits, Avoid Fines"},
    {"Long Term Cost Containment", 15, 34, &PV::NmbrOfLongTermCostContainItems,
     "P&L Impact:  Long Term Cost Containment (SUI, Benefits Costs Increases, WC)"},
};

// Block totals; 32-bit so that eleven areas of impact factors cannot
// overflow them.
struct Totals {
    int available = 0;
    int current = 0;
    int proposed = 0;
};

bool CountingText()
{
    return PV::IsSalesEdition || PV::CreateImpactSheets == 0;
}

// A sum that does not convert to a 16-bit integer counts as 0, so one bad value leaves its area at
// nothing instead of stopping the card.
int SumAsInteger(const Variant& sum)
{
    return Numbers::ToInteger16(sum).value_or(0);
}

// Takes the sum as a function pointer so that available, current and proposed points all go
// through the same conversion.
int RankedSum(Variant (*sum)(const Variant&), int column)
{
    return SumAsInteger(sum(Variant(static_cast<int16_t>(column))));
}

// The proposed value of an area: impact-factor points when ranked, else the
// number of proposed items, so the target always adds like to like.
int Proposed(int column)
{
    return Ranked() ? RankedSum(RTL::SumHRBIFProposed, column) : CardLayout::ProposedItems(column);
}

// The sales edition and the unranked card are settled first, so the last two titles are reached
// only with a ranking on. BarHeading decides in the same order.
std::string Title()
{
    if (PV::IsSalesEdition || PV::CreateImpactSheets < 1)
        return PV::PEOorHRO + " Business Impact Assessment Score Card";
    if (PV::ShowSelectedSolutionsAndImpact)
        return "HR Business Impact Factor Improvement Targets";
    return "HR Business Impact Factor Score Card";
}

constexpr const char* DrainSentence =
    " that, if not done properly or to their fullest extent, can drain, restrain or threaten cash flow, profits, "
    "and/or the ultimate success of your company.";

std::string CountingExplanation()
{
    const std::string& firm = PV::PEOnameslang;
    return "The following dashboard indicates how many initiatives included in " + firm + "'s offering " +
           CardLayout::Client() + " is currently doing in the 5 " +
           (PV::IsSalesEdition ? "critical Business Impact areas" : "essential HR Strategic objective areas") +
           DrainSentence + TwoLF +
           "Not all employment, employee, and HR initiatives have equal \"impact weight\" against the shown "
           "objectives.  So the illustration is simply a preliminary visual gauge to assist you in examining key "
           "business objectives that can aid in your success and help you protect your company. " +
           TwoLF + "Your company-specific, detailed HR Profile Assessment reports, available from " + firm +
           ", will more specifically highlight a plan to improve upon your desired objectives." + TwoLF;
}

// Used when a ranking is on, outside the sales edition and without the selected solutions. In that
// case WriteBarHeading adds the caption over the maxima, which are the figures the text places to
// the right of the score bars.
std::string WeightedExplanation()
{
    const std::string& firm = PV::PEOnameslang;
    return "The following dashboard indicates how the HR initiatives included in " + firm + "'s offering that " +
           CardLayout::Client() + " is currently doing (" + std::to_string(PV::TotalItemsChecked) + " of " +
           std::to_string(PV::TotalNoItems) + " things) impact the 5 essential HR Strategic objective areas" +
           DrainSentence + TwoLF +
           "Different employment, employee, and HR tasks and initiatives have different \"business impact weight\" "
           "against the shown objectives.  This dashboard illustrates the \"weighted impact value\" of what your "
           "company is currently doing (assuming that each task and initiative is being done at its optimum "
           "level), compared to the maximum HR Business Impact Factor possible (listed to the right of the score "
           "bars).  It is a preliminary visual gauge to assist you in examining key business objectives that can "
           "aid in your success and help you protect your company." +
           TwoLF + "Your company-specific, detailed HR Solution documents, available from " + firm +
           ", will more specifically highlight a plan to improve upon your desired objectives.";
}

std::string TargetsExplanation()
{
    const std::string& firm = PV::PEOnameslang;
    return "Based on your documentation of what HR tasks, initiatives, and products " + CardLayout::Client() +
           " currently does or has, your average \"HR Business Impact Factor\" scores are shown in the table "
           "below." +
           TwoLF +
           "Also shown are the targeted improvement increases in those scores, resulting from the recommended list "
           "of deliverables from " +
           firm + "." + TwoLF + "(If desired, additional assistance and services are available from " + firm +
           " to further improve areas of your choice.)";
}

void WriteTitleBlock(Worksheet& sheet, const Step& step)
{
    step([&] {
        CellRange title = sheet.Range("A1");
        title.SetValue(Title());
        title.Font().SetBold(true);
        title.Font().SetSize(18);
    });
    step([&] {
        sheet.Range("A2").SetValue(CardLayout::PreparedBy());
        sheet.Range("A2").Font().SetSize(12);
    });
    // The explanation starts in A3 or A4, depending on the mode, and WriteTextBlock sets no font
    // size. Both cells are therefore given 11 points beforehand.
    step([&] { sheet.Range("A3:A4").Font().SetSize(11); });
}

// The explanation goes into the first cell of its merged block; the block
// wraps its text, as a cell does that is given line breaks.
void WriteTextBlock(Worksheet& sheet, const std::string& block, const std::string& text)
{
    CellRange range = sheet.Range(block);
    range.Merge();
    range.SetWrapText(true);
    range.SetVerticalAlignment(xlTop);
    // Cells(1, 1) counts from the corner of the range, so "A3:AA21" puts the text in A3, the one
    // cell whose content a merged range keeps.
    range.Cells(1, 1).SetValue(text);
}

// Writes labels and formats only. The percentages come later from WriteAverage, in columns B and D
// of row 18 for the strategic rows and row 19 for the lifecycle areas. D to G are merged because
// the grid makes each of them only 1 wide, too narrow for "Target" or a percentage.
void WriteFactorTable(Worksheet& sheet, const Step& step)
{
    step([&] {
        sheet.Range("A17").SetValue("HR Business Impact Factor");
        sheet.Range("B17").SetValue("Current");
        sheet.Range("D17:G17").Merge();
        sheet.Range("D17").SetValue("Target");
        sheet.Range("A17:G17").Font().SetUnderline(xlUnderlineStyleSingle);
    });
    step([&] {
        sheet.Range("A18").SetValue("Strategic P&L Impact Level");
        sheet.Range("D18:G18").Merge();
    });
    step([&] {
        sheet.Range("A19").SetValue("Tactical Employee Lifecycle Level");
        sheet.Range("D19:G19").Merge();
    });
    step([&] {
        CellRange table = sheet.Range("A17:G19");
        table.SetHorizontalAlignment(xlRight);
        table.Font().SetSize(11);
        sheet.Rows(20).SetRowHeight(5);
        sheet.Rows(21).SetRowHeight(5);
    });
}

// The targets text stops at row 15 to leave rows 17 to 19 for the factor table; the other two
// texts have no table and run down to row 21.
void WriteExplanation(Worksheet& sheet, const Step& step)
{
    if (CountingText()) {
        step([&] { WriteTextBlock(sheet, "A4:AA21", CountingExplanation()); });
    } else if (!PV::ShowSelectedSolutionsAndImpact) {
        step([&] { WriteTextBlock(sheet, "A3:AA21", WeightedExplanation()); });
    } else {
        step([&] { WriteTextBlock(sheet, "A4:AA15", TargetsExplanation()); });
        WriteFactorTable(sheet, step);
    }
}

std::string BarHeading()
{
    if (PV::IsSalesEdition || PV::CreateImpactSheets < 1)
        return "Your Current Initiatives, out of All Available";
    if (PV::ShowSelectedSolutionsAndImpact)
        return "\"Weighted Impact\" Initiatives, out of All Available";
    return "Your Current \"Weighted Impact\" Initiatives, out of All Available";
}

void WriteBarHeading(Worksheet& sheet, const Step& step)
{
    step([&] {
        CellRange heading = sheet.Range("A23");
        heading.SetValue(PV::IsSalesEdition ? "5 Key Business Impact Areas:" : "5 Key P&L Impact Areas:");
        heading.Font().SetUnderline(xlUnderlineStyleSingle);
    });
    step([&] {
        sheet.Range("D22").SetValue(BarHeading());
        sheet.Range("D22").Font().SetSize(10);
    });
    step([&] { CardLayout::Legend(sheet); });
    // This also gives A23 its size and left alignment, so the heading step above sets only text
    // and underline. WriteStrategicRows and WriteAreaBlock override parts of this format and have
    // to run after it.
    step([&] { CardLayout::ColumnA(sheet, 45); });
    step([&] { CardLayout::Marks(sheet, 45); });
    step([&] { CardLayout::Scale(sheet); });
    // The caption sits in Y24, right under the average that WriteAverage puts in Y23 in this same
    // mode.
    if (Ranked() && !PV::ShowSelectedSolutionsAndImpact)
        step([&] { CardLayout::ImpactFactorCaption(sheet); });
}

// Draws one area row with its target; adds the row's values to the totals.
void WriteAreaRow(Worksheet& sheet, const Step& step, int row, int column, int available, int current,
                  double gapHeight, const std::string& targetWord, Totals& totals)
{
    // The totals are added outside the steps, so a bar that fails to draw still counts in the
    // average.
    totals.available += available;
    totals.current += current;
    // Declared outside the step because the target below continues from the bar's result; if
    // drawing fails, it keeps its default value.
    ScoreBar::Score bar;
    step([&] { bar = ScoreBar::Draw(sheet, row, current, available, CardLayout::AreaWording(available, Ranked())); });
    step([&] { sheet.Rows(row + 1).SetRowHeight(gapHeight); });
    if (PV::ShowSelectedSolutionsAndImpact) {
        const int proposed = Proposed(column);
        step([&] {
            // What is added is DrawTarget's own result and not `proposed`, so a target that fails
            // adds nothing to the target average.
            totals.proposed += ScoreBar::DrawTarget(sheet, row, bar, current, proposed, available, targetWord);
        });
    }
}

// A ranked block's average: with the selected solutions its current and
// target percentages in B and D of its factor-table row, else "AVG SCORE:"
// in `averageCell`. Nothing available gives no average, only its format.
void WriteAverage(Worksheet& sheet, const Step& step, const Totals& totals, int tableRow,
                  const std::string& averageCell)
{
    const bool computable = totals.available != 0;
    if (PV::ShowSelectedSolutionsAndImpact) {
        if (computable)
            step([&] {
                // For example, 45 current and 30 proposed out of 200 give 22.5 and 37.5, shown as
                // "22%" and "37%": the fraction is cut off, not rounded.
                sheet.Cells(tableRow, 2).SetValue(CardLayout::AveragePercent(totals.current, totals.available));
                sheet.Cells(tableRow, 4).SetValue(
                    CardLayout::AveragePercent(totals.current + totals.proposed, totals.available));
            });
        return;
    }
    step([&] {
        CellRange average = sheet.Range(averageCell);
        if (computable)
            average.SetValue("AVG SCORE:  " + CardLayout::AveragePercent(totals.current, totals.available));
        average.Font().SetSize(10);
        average.Font().SetBold(true);
        average.Font().SetUnderline(xlUnderlineStyleSingle);
    });
}

void WriteStrategicRows(Worksheet& sheet, const Step& step)
{
    Totals totals;
    for (const StrategicArea& area : StrategicAreas) {
        // Ranked, both figures are impact points summed over the column; unranked, they are item
        // counts. The two must come from the same mode, or the bar would compare points with
        // items.
        const int available = Ranked() ? RankedSum(RTL::SumHRBIFAvailable, area.column) : *area.count;
        const int current =
            Ranked() ? RankedSum(RTL::SumHRBIFCurrent, area.column) : CardLayout::TickedItems(area.column);
        step([&] { sheet.Cells(area.row, 1).SetValue(area.label); });
        if (!PV::IsSalesEdition)
            step([&] {
                CellRange line = sheet.Cells(area.row + 1, 1);
                line.SetValue(area.profitLine);
                // ColumnA gave this row the look of a label, 14-point, bold and right-aligned, so
                // each of these settings has to be undone for the profit line.
                line.Font().SetSize(7);
                line.Font().SetBold(false);
                line.SetHorizontalAlignment(xlGeneral);
                line.SetVerticalAlignment(xlTop);
            });
        WriteAreaRow(sheet, step, area.row, area.column, available, current, 14, " target ", totals);
    }
    if (Ranked())
        WriteAverage(sheet, step, totals, 18, "Y23");
}

void CloseStrategicBlock(Worksheet& sheet, const Step& step)
{
    step([&] {
        // Row 35 was set to 14 points with the last strategic row. The sales edition has no profit
        // line there, so it shrinks to 5; otherwise it keeps its height and row 36 alone is the
        // gap. Run before WriteStrategicRows, the change to row 35 would be lost.
        if (PV::IsSalesEdition) {
            sheet.Rows(35).SetRowHeight(5);
            sheet.Rows(36).SetRowHeight(5);
        } else {
            sheet.Rows(36).SetRowHeight(5);
            sheet.Rows(4).SetRowHeight(5);
        }
    });
}

// Follows the heading in A37 and the gap in row 38. The ranges and row numbers written out in
// WriteLifecycleAreas rest on this value and have to move with it.
constexpr int FirstAreaRow = 39;

void WriteLifecycleAreas(Worksheet& sheet, const Step& step)
{
    step([&] { CardLayout::Marks(sheet, 59); });
    step([&] { sheet.Range("A39:A59").SetHorizontalAlignment(xlRight); });
    step([&] { sheet.Rows(38).SetRowHeight(5); });
    Totals totals;
    for (int k = 0; k <= 17; ++k) {
        const std::string name = PV::TacticsArrayAndStartStopNumbers(0, k).toString();
        // A slot without a name is skipped but keeps its row, since row and column come from k and
        // not from a running count. Slot 0 is column 33 on row 39, slot 10 is column 43 on row 59.
        if (name.empty())
            continue;
        const int column = 33 + k;
        const int row = FirstAreaRow + 2 * k;
        const int available =
            Ranked() ? RankedSum(RTL::SumHRBIFAvailable, column) : CardLayout::FlaggedItems(column);
        const int current = Ranked() ? RankedSum(RTL::SumHRBIFCurrent, column) : CardLayout::TickedItems(column);
        step([&] { CardLayout::AreaLabel(sheet, row, name); });
        WriteAreaRow(sheet, step, row, column, available, current, 5, " target  ", totals);
    }
    if (Ranked())
        WriteAverage(sheet, step, totals, 19, "Y37");
    // The list runs as one step: if it fails part way, the names so far stay and the headings,
    // written last, are missing. It belongs to the lifecycle block, so a card with four service
    // areas has no list.
    if (PV::ShowSelectedSolutionsAndImpact)
        step([&] { WriteProposedDeliverables(sheet); });
}

void WriteAreaBlock(Worksheet& sheet, const Step& step)
{
    const bool fourAreas = PV::NumberOfBuckets == 4;
    step([&] { sheet.Range("A37:A59").Font().SetSize(12); });
    step([&] {
        CellRange heading = sheet.Range("A37");
        heading.SetValue(PV::PEOnameslang +
                         (fourAreas ? " Service Delivery Areas:" : " Employee Lifecycle Services:"));
        heading.Font().SetUnderline(xlUnderlineStyleSingle);
        heading.SetHorizontalAlignment(xlLeft);
        heading.Font().SetBold(false);
    });
    if (fourAreas)
        CardLayout::ServiceAreaRows(sheet, step, FirstAreaRow);
    else
        WriteLifecycleAreas(sheet, step);
}

}  // namespace

std::unique_ptr<Workbook> mnuCreateReportCard_Click()
{
    const bool beforeAfter = PV::ShowSelectedSolutionsAndImpact && Ranked();
    // The card with targets lists its deliverables on further pages.
    return CardLayout::BuildCard(beforeAfter ? "Report_Card_Before_After.xls" : "Report_Card.xls",
                                 beforeAfter ? CardLayout::Pages::AsLong : CardLayout::Pages::OneSheet,
                                 [](Worksheet& sheet, const Step& step) {
                                     WriteTitleBlock(sheet, step);
                                     WriteExplanation(sheet, step);
                                     WriteBarHeading(sheet, step);
                                     WriteStrategicRows(sheet, step);
                                     CloseStrategicBlock(sheet, step);
                                     WriteAreaBlock(sheet, step);
                                 });
}

// Writes the names first and the two headings above them last, and returns the number of items
// with the sum of their impact points. An item qualifies when its tick is not set and its comment
// in column 6 proposes it.
Deliverables WriteProposedDeliverables(Worksheet& sheet)
{
    constexpr int FirstRow = 63;
    constexpr int LastRowOfFirstColumn = 122;
    Deliverables list;
    int row = FirstRow;
    int column = 1;
    // Ranked, the list follows the ranking; otherwise the ranked list may be
    // empty or stale, and the list comes, in catalogue order, from the
    // profile whose proposed items the targets above were drawn from.
    const bool ranked = Ranked();
    const PV::ProfileTable& items = ranked ? RTL::QendraarrayRanked : PV::Qendraarray;
    // The cap keeps j from running past LastProfileRow even when TotalNoItems is larger.
    const int last = ranked ? std::min<int>(PV::TotalNoItems, PV::LastProfileRow) : PV::LastProfileRow;
    for (int j = 1; j <= last; ++j) {
        if (items(j, 1) != Variant("") || !PV::IsProposedComment(items(j, 6)))
            continue;
        sheet.Cells(row, column).SetValue(items(j, 0).toString());
        ++list.count;
        // Ranked rows carry their points in column 24, cut to whole numbers here. In catalogue
        // order j is the catalogue row itself, so ImpactFactorOf can look the points up by it.
        list.points += ranked ? static_cast<int>(items(j, 24).toNumber()) : RTL::ImpactFactorOf(j);
        // The list fills column A, then goes on in F; F keeps every further
        // name rather than starting over at its top.
        if (++row > LastRowOfFirstColumn && column == 1) {
            // Column A takes 60 names, rows 63 to 122. The 61st goes to F63; from then on `column`
            // is 6, the condition stays false and `row` runs on past 122.
            row = FirstRow;
            column = 6;
        }
    }
    // Written after the loop because both headings state its totals. With nothing proposed they
    // still appear, with 0 items and 0 points.
    CellRange heading = sheet.Cells(61, 1);
    heading.SetValue(std::to_string(list.count) + " HR Business Impact Factor Improvement Deliverables");
    heading.Font().SetSize(18);
    heading.Font().SetBold(true);
    CellRange points = sheet.Cells(62, 1);
    points.SetValue("(" + Numbers::Format(list.points, "#,##0") + " HR Business Impact Factors points)");
    points.Font().SetSize(14);
    return list;
}

}  // namespace ReportCards
