/*
 * Lays out the HR time worksheet as two halves of one sheet, both drawn by the same functions from
 * a small table of columns and labels. Create opens the run, sets up columns and title, then takes
 * each half through heading, item list and totals; the row where a list ends positions everything
 * below it. The executive half comes first because the closing leveraged-value lines of the
 * administrative half refer to its rate row. In estimate mode FillEstimate then works on the
 * finished layout, finding items and rates by their text, so the wording and row offsets here are
 * shared with it.
 */
#include "timeestimate/HRTimeWorksheet.h"

#include "core/PublicVariables.h"
#include "reports/frame/WorkbookFrame.h"
#include "timeestimate/WorksheetParts.h"

#include <string>

namespace HRTimeWorksheet {

// Read twice in one command, first for the file name and later to decide on the fill, so it must
// keep its value from the start of Create until both are done.
bool TimeWkshtEstimateMode = false;

// The index ties a caption to its factor: FillProfile pairs entry j with Qendraarray(0, 7 + j), so
// entry 3, the payroll question, goes with column 10. Inserting or reordering an entry would put
// captions beside the wrong values.
const std::array<const char*, 18> TimeFactorCaptions = {
    "Total number of Employees:",
    "Number of Work States:",
    "Number of Pay Periods:",
    "Currently Use a Payroll Service?",
    "Number of New Hires / Yr:",
    "Number of Terminations / Yr:",
    "Total Number of Unemployment Claims:",
    "Number of Contested Unemployment Claims:",
    "Number of Injuries / WC Claims / Yr:",
    "Employee Legal / Compliance Actions / Yr:",
    "Workplace Safety Risk Factor (Scale of 1 to 10):",
    "Number of Disciplinary Issues / Yr:",
    "Executive Portion (%) of Shared Activities:",
    "Percentage Relief Your Services Offer:",
    "Average Hourly COST of Executive Time: $",
    "Average Hourly VALUE of Executive Time: $",
    "Avg. Hourly COST of Administrative Time: $",
    "Avg. Hourly VALUE of Administrative Time: $",
};

namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using namespace WorksheetParts;
using WorkbookFrame::Run;

// The estimate fill keeps its own constant of the same value for reading the lists back, so the
// two must change together. Rows 6 and 7 above hold the headings.
constexpr int FirstListRow = 8;

// One half of the sheet: which tick lists an item there, its columns and
// its own labels.
struct Half {
    // Column of the item's row in Qendraarray, not a column of the sheet.
    int tickColumn;
    // Sheet columns. The R1C1 formulas reach them by fixed distances, so in both halves perYear
    // must stay 4 right of hours and 2 right of frequency (2, 4, 6 and 9, 11, 13).
    int name, hours, unit, frequency, perYear;
    const char* heading;
    // FillRates finds the rate rows by searching for the start of this label and of valueRate,
    // such as "Average Cost of Executive Time". With other wording the estimate would leave the
    // rate unfilled, and without the executive value label it would also skip the profile block.
    const char* costRate;
    const char* totalCost;
    const char* valueRate;
    const char* totalValue;
    const char* totalValueUnit;
};

const Half Executive{2,
                     1,
                     2,
                     3,
                     4,
                     6,
                     "Current Owner / Executive Time:",
                     "Average Cost of Executive Time (Wage/hour):",
                     "Total Cost of Executive Time (Dollars/Year):",
                     "Average Value of Executive Time (Profit/hour):",
                     "Total Value of Direct Executive Time (Profits/Year):",
                     "/Year"};
const Half Administrative{3,
                          8,
                          9,
                          10,
                          11,
                          13,
                          "Current Administrator Time:",
                          "Average Cost of Administrative Time (Wage/hour):",
                          "Total Cost of Administrative Time (Dollars/Year):",
                          "Average Value of Administrative Time (Profit/hour):",
                          "Total Value of Administrative Time (Profits/Year):",
                          "/Year (Direct)"};

WorkbookFrame::GeneratorSettings FrameSettings()
{
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Staged;
    s.autoSaveNotice = true;
    s.look.fontSize = 8;
    s.look.orientation = WorkbookFrame::Orientation::Landscape;
    s.look.margins = {0.25, 0.6, 0.5, 0.5, 0.3, 0.3};
    s.look.fitPagesWide = 1;
    s.look.fitPagesTall = 0;
    s.logo = WorkbookFrame::Logo::RightHeader;
    s.logoColumn = 14;
    s.logoGap = 10;
    s.protection = WorkbookFrame::Protection::Always;
    s.fileName = TimeWkshtEstimateMode ? "HR_Time_Wksht_Estimate.xls" : "HR_Time_Wksht.xls";
    return s;
}

void SetColumns(Run& run, Worksheet& sheet)
{
    struct Column {
        int column;
        double width;
        bool centred;
    };
    // Columns 5 and 12 are narrow spacers inside the halves and 7 separates the halves. Removing a
    // spacer would shift the targets of the relative formulas.
    const Column columns[] = {{1, 52, false},   {2, 10.14, true}, {3, 2.57, false}, {4, 5, true},
                              {5, 2, false},    {6, 7.71, false}, {7, 4, false},    {8, 52, false},
                              {9, 10.14, true}, {10, 2.57, false}, {11, 5, true},   {12, 2, false},
                              {13, 7.71, false}};
    for (const Column& c : columns)
        run.Do([&] {
            sheet.Columns(c.column).SetColumnWidth(c.width);
            if (c.centred)
                sheet.Columns(c.column).SetHorizontalAlignment(xlCenter);
        });
}

void WriteTitle(Run& run, Worksheet& sheet)
{
    run.Do([&] {
        CellRange a1 = sheet.Range("A1");
        a1.SetValue("HR Administrative 'Time Cost'  and  'Time Value'  Worksheet:    Current Activities In Your Company "
                    "Where You Could See Relief");
        a1.Font().SetBold(true);
        a1.Font().SetSize(13);
        // The 59 characters run from "HR" through "Worksheet" and stop before the colon, so the
        // count has to follow any change to the title.
        a1.Characters(1, 59).Font().SetUnderline(xlUnderlineStyleSingle);
    });
    run.Do([&] {
        sheet.Range("A3").SetValue(PreparedBy("    for    "));
        sheet.Range("A3").Font().SetSize(12);
    });
    // Row 4 is left empty below these lines; the estimate fill writes its summary to A4 and merges
    // A4:M4.
    run.Do([&] {
        sheet.Range("A2").SetValue(InterestLegend());
        sheet.Range("A2").Font().SetSize(6);
    });
}

void WriteHalfHeading(Run& run, Worksheet& sheet, const Half& half)
{
    run.Do([&] {
        CellRange perYear = sheet.Cells(6, half.perYear);
        perYear.SetValue("Per Year");
        perYear.Font().SetUnderline(xlUnderlineStyleSingle);
        perYear.SetHorizontalAlignment(xlRight);
    });
    run.Do([&] {
        CellRange heading = sheet.Cells(6, half.name);
        heading.SetValue(half.heading);
        heading.Font().SetBold(true);
        heading.Font().SetUnderline(xlUnderlineStyleSingle);
        heading.Font().SetSize(11);
    });
    run.Do([&] { FrequencyCaption(sheet.Range(6, half.frequency, 7, half.frequency)); });
}

// `number` is the running number shown in the label, while `profileRow` is where the item's text
// and ticks are read. The estimate fill recovers the name as the text after the first ") " in the
// label cell, so the label must keep that separator.
void WriteItemRow(Run& run, Worksheet& sheet, const Half& half, int row, int number, int profileRow)
{
    run.Do([&] {
        CellRange name = sheet.Cells(row, half.name);
        name.SetValue(WorkbookFrame::ItemLabel(number, PV::Qendraarray(profileRow, 0).toString()));
        name.Borders().SetWeight(xlHairline);
        if (PV::IsTicked(PV::Qendraarray(profileRow, 5)))
            WorkbookFrame::InterestFill(name);
    });
    run.Do([&] {
        sheet.Cells(row, half.hours).SetValue(HoursMarker);
        // Unlocked so that the hours can still be entered once the sheet is protected.
        sheet.Cells(row, half.hours).SetLocked(false);
    });
    run.Do([&] { sheet.Cells(row, half.unit).SetValue("Hrs/"); });
    run.Do([&] { FrequencyEntry(sheet.Cells(row, half.frequency), "Mnth,Yr,Wk,Qtr"); });
    run.Do([&] {
        CellRange perYear = sheet.Cells(row, half.perYear);
        // Converts hours per period to hours per year: 2 hours with "Wk" give 2 * 52 = 104. A
        // frequency outside the four codes gives 0. The codes must match the choice list above and
        // those PeriodDivisor accepts in the estimate fill.
        perYear.SetFormulaR1C1("=IF(RC[-2]=\"Mnth\",RC[-4]*12,IF(RC[-2]=\"Yr\",RC[-4],IF(RC[-2]=\"Wk\",RC[-4]*52,IF("
                               "RC[-2]=\"Qtr\",RC[-4]*4,0))))");
        perYear.SetNumberFormat("#,##0.0");
    });
}

struct List {
    // The first row after the list, which becomes the total row.
    int totalRow;
    int items;
};

// The sections and their ticked items from row 8 on.
List WriteList(Run& run, Worksheet& sheet, const Half& half)
{
    int row = FirstListRow;
    int number = 1;
    // Sections with 3 and 2 ticked items put headings in rows 8 and 12 and items in rows 9 to 11
    // and 13 to 14, so the total row is 15 with 5 items. The heading is written before any tick is
    // tested, so a section passed in without ticked items still takes a row. Numbering continues
    // across sections.
    ForEachSection([&](const std::string& section, int first, int last) {
        run.Do([&] { WorkbookFrame::SectionHeading(sheet.Cells(row, half.name), section,
                                                      WorkbookFrame::HeadingEdges::Hairline); });
        ++row;
        for (int r = first; r <= last; ++r) {
            if (!PV::IsTicked(PV::Qendraarray(r, half.tickColumn)))
                continue;
            WriteItemRow(run, sheet, half, row, number, r);
            ++row;
            ++number;
        }
    });
    return {row, number - 1};
}

std::string ReliefPercentage()
{
    // An empty relief factor counts as full relief, so the recaptured hours then equal the total;
    // a stored 75 becomes "75%".
    const Variant& relief = PV::Qendraarray(0, 20);
    return relief == Variant("") ? "100%" : relief.toString() + "%";
}

void WriteLabelRow(Run& run, Worksheet& sheet, const Half& half, int row, const char* label, const char* unit)
{
    run.Do([&] { sheet.Cells(row, half.name).SetValue(label); });
    run.Do([&] { sheet.Cells(row, half.unit).SetValue(unit); });
}

void WriteMoneyEntry(Run& run, Worksheet& sheet, const Half& half, int row)
{
    run.Do([&] {
        CellRange rate = sheet.Cells(row, half.hours);
        // WriteMoneyResult and WriteLeveragedValue compare this cell with the marker spelled out
        // in their formulas, so MoneyMarker and those literals must stay identical, leading spaces
        // included.
        rate.SetValue(MoneyMarker);
        rate.SetLocked(false);
        rate.SetNumberFormat("$#,##0");
    });
}

// The money result of a rate row: the recaptured hours times the rate above
// it, or the marker while the rate is still the marker.
void WriteMoneyResult(Run& run, Worksheet& sheet, const Half& half, int row, int rowsUpToRecaptured)
{
    run.Do([&] {
        CellRange result = sheet.Cells(row, half.hours);
        // `rowsUpToRecaptured` is the distance from this result to the recaptured hours in row t +
        // 2: 2 from row t + 4, 5 from row t + 7. C[4] steps from the hours column to the yearly
        // column. With 150 recaptured hours and a rate of 40 the result is $6,000.
        result.SetFormulaR1C1("=IF(R[-1]C=\"  $__________\",\"  $__________\",R[-" + std::to_string(rowsUpToRecaptured) +
                              "]C[4]*R[-1]C)");
        result.SetNumberFormat("$#,##0");
    });
}

void Bold(Run& run, Worksheet& sheet, const Half& half, int row)
{
    run.Do([&] { sheet.Range(row, half.name, row, half.unit).Font().SetBold(true); });
}

// The block has fixed offsets from the total row t: percentage at 1, recaptured hours at 2, cost
// rate and result at 3 and 4, value rate and result at 6 and 7. SummaryFormula in the estimate
// fill addresses the same offsets, so moving a row here means changing it there.
void WriteTotals(Run& run, Worksheet& sheet, const Half& half, const List& list)
{
    const int t = list.totalRow;
    run.Do([&] {
        CellRange total = sheet.Cells(t, half.perYear);
        total.Borders(xlEdgeTop).SetLineStyle(xlContinuous);
        // Leaves only this step, so an empty list gets a bordered blank total and the rows below
        // are still written.
        if (list.items == 0)
            return;
        // The distance t - 8 makes the sum start at the first list row: with t = 15 it covers rows
        // 8 to 14.
        total.SetFormulaR1C1("=SUM(R[-" + std::to_string(t - FirstListRow) + "]C:R[-1]C)");
        total.SetNumberFormat("#,##0.0");
        total.SetLocked(false);
    });

    run.Do([&] {
        sheet.Cells(t + 1, half.name).SetFormula("=\"Estimate (Percentage) of Time Recaptured Due to Services Offered\"");
    });
    run.Do([&] {
        CellRange relief = sheet.Cells(t + 1, half.perYear);
        relief.SetFormula(ReliefPercentage());
        relief.SetLocked(false);
        relief.Borders(xlEdgeBottom).SetLineStyle(xlContinuous);
    });

    run.Do([&] {
        CellRange recaptured = sheet.Cells(t + 2, half.perYear);
        // 200 hours at 75% give 150. A percentage of 0 or a cleared cell does not give 0 but
        // passes the whole total on.
        recaptured.SetFormulaR1C1("=IF(R[-1]C>0,R[-1]C*R[-2]C,R[-2]C)");
        recaptured.SetNumberFormat("#,##0");
    });

    WriteLabelRow(run, sheet, half, t + 3, half.costRate, "/Hour");
    WriteMoneyEntry(run, sheet, half, t + 3);
    WriteLabelRow(run, sheet, half, t + 4, half.totalCost, "/Year");
    WriteMoneyResult(run, sheet, half, t + 4, 2);
    Bold(run, sheet, half, t + 4);

    WriteLabelRow(run, sheet, half, t + 6, half.valueRate, "/Hour");
    // Characters 9 to 13 are the word "Value" in both halves' rate labels; in the result label
    // below, the same word sits at 7 to 11.
    run.Do([&] { sheet.Cells(t + 6, half.name).Characters(9, 5).Font().SetBold(true); });
    WriteMoneyEntry(run, sheet, half, t + 6);
    WriteLabelRow(run, sheet, half, t + 7, half.totalValue, half.totalValueUnit);
    run.Do([&] { sheet.Cells(t + 7, half.name).Characters(7, 5).Font().SetUnderline(xlUnderlineStyleSingle); });
    WriteMoneyResult(run, sheet, half, t + 7, 5);
    Bold(run, sheet, half, t + 7);
}

// The administrative time handed to executives, valued at the executive
// rate in row `executiveValueRow` of column B, and the attribution that
// stands where the page footer would.
void WriteLeveragedValue(Run& run, Worksheet& sheet, int t, int executiveValueRow)
{
    // An absolute reference to column B, because the halves can end on different rows and no
    // relative offset would fit.
    const std::string rate = "R" + std::to_string(executiveValueRow) + "C2";
    const Half& half = Administrative;
    run.Do([&] {
        CellRange label = sheet.Cells(t + 9, half.name);
        label.SetValue("* Total Leveraged Value of Administrative Time (Profits/Yr):");
        label.Characters(9, 9).Font().SetUnderline(xlUnderlineStyleSingle);
    });
    run.Do([&] {
        CellRange value = sheet.Cells(t + 9, half.hours);
        // R[-7]C[4] leads from row t + 9 back to the administrative recaptured hours in row t + 2,
        // column 13. 100 such hours at an executive rate of 200 give $20,000.
        value.SetFormulaR1C1("=IF(" + rate + "=\"  $__________\",\"  $__________\",R[-7]C[4]*" + rate + ")");
        value.SetNumberFormat("$#,##0");
    });
    run.Do([&] { sheet.Cells(t + 9, half.unit).SetValue("/Year"); });
    Bold(run, sheet, half, t + 9);
    run.Do([&] {
        // From row t + 10 and the name column, R[-8]C[5] reaches those same recaptured hours.
        // While the executive rate is still the marker, the sentence says $0 per hour instead of
        // passing the marker to DOLLAR.
        sheet.Cells(t + 10, half.name)
            .SetFormulaR1C1("=IF(" + rate +
                            "=\"  $__________\",\"(\" & ROUND(R[-8]C[5],0) & \" hours given to Revenue Driving "
                            "Executives whose time is 'worth' $0 per hour)\",\"(\" & ROUND(R[-8]C[5],0)&\" hours "
                            "given to Revenue Driving Executives whose time is 'worth' \" & DOLLAR(" +
                            rate + ",0) & \" per hour)\")");
    });
    run.Do([&] {
        CellRange attribution = sheet.Cells(t + 12, half.perYear);
        attribution.SetValue(PV::ProductLongName + " " + PV::PEOnameFormal);
        attribution.Font().SetName("Arial");
        attribution.Font().SetItalic(true);
        attribution.Font().SetSize(4);
        attribution.SetHorizontalAlignment(xlRight);
    });
}

}  // namespace

std::unique_ptr<Workbook> Create()
{
    Run run(FrameSettings());
    std::unique_ptr<Workbook> book;
    if (run.Start()) {
        Worksheet& sheet = run.ReportSheet();
        SetColumns(run, sheet);
        run.PlaceLogo();
        WriteTitle(run, sheet);

        WriteHalfHeading(run, sheet, Executive);
        const List executive = WriteList(run, sheet, Executive);
        WriteTotals(run, sheet, Executive, executive);

        WriteHalfHeading(run, sheet, Administrative);
        const List administrative = WriteList(run, sheet, Administrative);
        WriteTotals(run, sheet, Administrative, administrative);
        // The executive value rate stands 6 rows below that half's total, so a total in row 15
        // gives R21C2.
        WriteLeveragedValue(run, sheet, administrative.totalRow, executive.totalRow + 6);

        // Must follow both halves and their totals, since the fill reads item names from each half
        // to detect shared items and looks up the rate labels.
        if (TimeWkshtEstimateMode)
            FillEstimate(run, sheet, executive.totalRow, administrative.totalRow);
        run.Protect(sheet);
        book = run.Finish();
    }
    // Cleared on every way out, so a later menu run is never an estimate by
    // accident.
    TimeWkshtEstimateMode = false;
    return book;
}

}  // namespace HRTimeWorksheet
