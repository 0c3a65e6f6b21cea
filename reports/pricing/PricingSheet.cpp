/*
 * Prepares the task hours, sorts the catalogue rows by provider role and writes the blocks that
 * the pricing estimates are put together from. Begin has to come first: it starts the workbook,
 * sets up the columns and copies the hours from TimeArray into column 50 of Qendraarray, which
 * ItemHours and WriteItems read later. ItemsOfRoles then picks the rows of each role, and
 * WriteItems returns their unrounded sum for the total lines and the summary. The Roles table ties
 * these steps together, since its order indexes the row lists and its fields place each role's
 * cells.
 */
#include "reports/pricing/PricingSheet.h"

#include "core/PublicVariables.h"
#include "platform/forms/Controls.h"
#include "timeestimate/TimeFactors.h"
#include "timeestimate/WorksheetParts.h"
#include "timeestimate/frmTimeWksht.h"

#include <cmath>
#include <string>

namespace PricingSheet {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using WorkbookFrame::Run;

// The relief percentage's box: the factor of row 0 column 20.
constexpr int ReliefColumn = 20;

// Whether a cell reads as the empty text (nothing, or an empty text; a
// number never does).
bool IsBlank(const Variant& cell)
{
    return cell.isEmpty() || (cell.isText() && cell.text().empty());
}

// Whether the row holds an item of that kind, whatever its role.
bool IsItemOfKind(int row, ItemKind kind)
{
    if (IsBlank(PV::Qendraarray(row, 0)))
        return false;
    // The tick decides first: a ticked row counts as current even when its note begins with
    // "proposed", so no row can be in both kinds.
    const bool ticked = PV::IsTicked(PV::Qendraarray(row, 1));
    if (kind == ItemKind::Current)
        return ticked;
    // Exactly the lower-case word: "Proposed" does not count.
    const Variant& note = PV::Qendraarray(row, 6);
    return !ticked && note.isText() && note.text().starts_with("proposed");
}

void SetUpSheet(Run& run, Worksheet& sheet)
{
    // The wide columns take texts and the narrow ones beside them the hours. D to F are the
    // summary's number columns; D also takes the hours of the role whose texts are in C.
    const double widths[] = {35, 4, 29, 6.5, 6.5, 6.5, 29, 4, 29, 4, 29, 4, 29, 4};
    for (int column = 1; column <= 14; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(widths[column - 1]); });
}

// Rows 2 to 15: the factor captions of the time-factor form in column A and
// the boxes' texts, their numbers in the program's writing, in column B.
void WriteFactorRows(Run& run, Worksheet& sheet)
{
    frmTimeWksht& form = frmTimeWksht::instance();
    for (int row = 2; row <= 15; ++row) {
        // Rows 2 to 15 map to captions 0 to 13 and factors 7 to 20, so row 15 shows factor 20, the
        // number that ReliefColumn holds.
        const int index = row - 2;
        run.Do([&] { sheet.Cells(row, 1).SetValue(form.Label1[static_cast<std::size_t>(index)]->Caption()); });
        run.Do([&] { WorkbookFrame::WriteAsAssigned(sheet.Cells(row, 2), form.FactorValue(7 + index)); });
    }
}

}  // namespace

// The order matters: ItemsOfRoles fills its lists by position in this table, and WriteCostColumns
// puts rate i in row 4 + i, which has to be the summaryRow of entry i. The text columns skip 5
// because D to F belong to the summary.
const std::array<Role, 6> Roles = {{
    {1, 4, "Total Payroll Hours:", 1, "Current 'Payroll' functions / hours:", "New 'Payroll' functions/hours:",
     "Total 'Payroll' hours:", 75},
    {2, 5, "Total PHR/SPHR Hours:", 3, "Current 'HR' functions / hours:", "New 'HR' functions/hours:",
     "Total 'HR' hours:", 110},
    {3, 6, "Total Risk/Safety Hours:", 7, "Current 'Risk/Safety' functions / hours:",
     "New 'Risk/Safety' functions/hours:", "Total 'Risk/Safety' hours:", 95},
    {4, 7, "Total Benefits Hours:", 9, "Current 'Benefits' functions / hours:", "New 'Benefits' functions/hours:",
     "Total 'Benefits' hours:", 95},
    {5, 8, "Total Trainer Hours:", 11, "Current 'Trainer' functions / hours:", "New 'Trainer' functions/hours:",
     "Total 'Trainer' hours:", 95},
    {6, 9, "Total Recruiter Hours:", 13, "Current 'Recruiter' functions / hours:",
     "New 'Recruiter' functions/hours:", "Total 'Recruiter' hours:", 95},
}};

WorkbookFrame::GeneratorSettings FrameSettings(const char* fileName)
{
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Staged;
    s.look.fontSize = 10;
    s.look.reportFont = WorkbookFrame::ReportFont::NameOnly;
    s.look.centerHorizontally = true;
    s.look.orientation = WorkbookFrame::Orientation::Landscape;
    s.look.margins = {0.5, 0.6, 0.5, 0.5, {}, {}};
    s.look.fitPagesWide = 1;
    s.look.fitPagesTall = 2;
    s.look.gridlinesOff = false;
    s.fileName = fileName;
    return s;
}

bool Begin(Run& run)
{
    if (!run.Start()) {
        PrepareServiceHours();
        return false;
    }
    Worksheet& sheet = run.ReportSheet();
    SetUpSheet(run, sheet);
    PrepareServiceHours();
    WriteFactorRows(run, sheet);
    // A step after the start can also end the command, so the callers go on only when the run is
    // still open here.
    return !run.ended();
}

void PrepareServiceHours()
{
    // Has to run before the loop, which copies column 18 of TimeArray; otherwise column 50 would
    // get hours from earlier factors.
    frmTimeWksht::instance().RefreshTaskHoursFromBoxes();
    const TimeFactors::TaskRows tasks;
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row) {
        const Variant& item = PV::Qendraarray(row, 0);
        // A row without an item is never joined to a time row.
        if (IsBlank(item))
            continue;
        // Of gives 0 when no time row matches, and the row is then left as it is.
        if (const int task = tasks.Of(item))
            PV::Qendraarray(row, 50) = Variant(PV::TimeArray(task, 18).toNumber());
    }
}

// A box holding 75 gives 0.75, so 40 current hours count as 30 hours to replace.
double ReliefFactor()
{
    const auto percent = frmTimeWksht::instance().TypedNumber(ReliefColumn);
    return percent ? *percent / 100 : 0;
}

RoleItems ItemsOfRoles(ItemKind kind)
{
    RoleItems rows;
    WorksheetParts::ForEachSection([&](const std::string&, int first, int last) {
        for (int row = first; row <= last; ++row) {
            if (!IsItemOfKind(row, kind))
                continue;
            // the role is a text read as a number
            const double role = PV::Qendraarray(row, 25).toNumber();
            // The role numbers differ, so a row joins at most one list. A value that equals none
            // of them, such as 0 or 2.5, leaves the row out of the estimate.
            for (std::size_t k = 0; k < Roles.size(); ++k)
                if (role == Roles[k].number)
                    rows[k].push_back(row);
        }
    });
    return rows;
}

double ItemHours(int profileRow)
{
    return PV::Qendraarray(profileRow, 50).toNumber();
}

// The sum stays unrounded so that callers round once: two items of 1.6 hours give 3.2 and a total
// of 3, where rounding each item would give 2. An empty list writes nothing and returns 0.
double WriteItems(Run& run, Worksheet& sheet, int firstRow, const Role& role, const std::vector<int>& profileRows)
{
    double sum = 0;
    int row = firstRow;
    for (const int item : profileRows) {
        const double hours = ItemHours(item);
        run.Do([&] { sheet.Cells(row, role.textColumn).SetValue(PV::Qendraarray(item, 0)); });
        run.Do([&] { sheet.Cells(row, role.hoursColumn()).SetValue(Variant(hours)); });
        sum += hours;
        ++row;
    }
    return sum;
}

void WriteTotalLine(Run& run, Worksheet& sheet, int row, const Role& role, const char* caption, double hours)
{
    run.Do([&] { sheet.Cells(row, role.textColumn).SetValue(caption); });
    // The value itself is rounded down, not just its display: 12.9 hours are stored as 12.
    run.Do([&] { sheet.Cells(row, role.hoursColumn()).SetValue(Variant(std::floor(hours))); });
}

void WriteHeading(Run& run, Worksheet& sheet, int row, int column, const char* text)
{
    run.Do([&] {
        CellRange cell = sheet.Cells(row, column);
        cell.SetValue(text);
        cell.Font().SetBold(true);
        cell.Font().SetUnderline(xlUnderlineStyleSingle);
    });
}

void WriteSummaryLabels(Run& run, Worksheet& sheet)
{
    run.Do([&] { sheet.Range("D3:F3").SetHorizontalAlignment(xlRight); });
    for (const Role& role : Roles)
        run.Do([&] { sheet.Cells(role.summaryRow, 3).SetValue(role.summaryLabel); });
    // The fixed range relies on the summaryRow values of Roles running from 4 to 9.
    run.Do([&] { sheet.Range("C4:C9").SetHorizontalAlignment(xlRight); });
}

void WriteCostColumns(Run& run, Worksheet& sheet, const CostColumns& columns)
{
    run.Do([&] { sheet.Range("G3").SetValue(columns.rateCaption); });
    // A number with a currency format, as the spreadsheet application keeps
    // a typed "$75": the cost formulas compute with it.
    for (int i = 0; i < 6; ++i)
        run.Do([&] {
            CellRange rate = sheet.Cells(4 + i, 7);
            rate.SetValue(Variant(columns.rates[static_cast<std::size_t>(i)]));
            rate.SetNumberFormat(RateFormat);
        });
    run.Do([&] { sheet.Range("G3:G9").SetHorizontalAlignment(xlCenter); });
    run.Do([&] { sheet.Range("I3").SetValue("Total Cost"); });
    run.Do([&] {
        CellRange costs = sheet.Range("I4:I9");
        // One relative formula serves all six rows: "=+RC[-3]*RC[-2]" becomes F4*G4 in I4 and
        // F9*G9 in I9. The caller thereby chooses which hours column is priced.
        costs.SetFormulaR1C1(columns.costFormulaR1C1);
        costs.SetNumberFormat(columns.costFormat);
    });
    // From I10 the offsets -6 and -1 reach I4 to I9, so the formula fits only in this cell.
    run.Do([&] { sheet.Range("I10").SetFormulaR1C1("=SUM(R[-6]C:R[-1]C)"); });
    run.Do([&] { sheet.Range("I3:I10").SetHorizontalAlignment(xlCenter); });
}

void WriteTitle(Run& run, Worksheet& sheet, const char* titleText)
{
    run.Do([&] {
        CellRange title = sheet.Range("A1");
        // No separator is added, so titleText has to bring its own blanks at both ends.
        title.SetValue(PV::PEOnameslang + titleText + PV::ProspectName);
        title.Font().SetBold(true);
        title.Font().SetSize(18);
    });
}

}  // namespace PricingSheet
