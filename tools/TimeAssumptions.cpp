// Each task's hour factors as one readable line: appended to the items'
// comments, where the filled-in survey prints them, or listed on a sheet of
// their own.
#include "tools/HiddenTools.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/spreadsheet/TextFit.h"
#include "reports/frame/WorkbookFrame.h"
#include "reports/impact/ImpactParts.h"
#include "tools/ToolsParts.h"

#include <algorithm>
#include <array>
#include <string>

namespace HiddenTools {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using WorkbookFrame::Run;

constexpr double NameWidth = 32;
constexpr double FactorsWidth = 67;

// What factor j of TimeArray counts, in the terms of the task-hours formula.
const std::array<const char*, 17> FactorLabels = {
    "",
    "hours per year per 20 employees",
    "hours per payperiod per 20 employees for internal payroll",
    "hours per payperiod per 20 employees for payroll service",
    "hours per year per state for internal payroll",
    "hours per year per state for payroll service",
    "hours per year per 20 employees for internal payroll",
    "hours per year per 20 employees for payroll service",
    "hours per year per 20 employees for routine non-claim compliance",
    "hours per new hire",
    "hours per termination",
    "hours per SUI claim",
    "hours per contested SUI claim",
    "hours per year per 20 employees per safety risk factor multiple",
    "hours per injury",
    "hours per significant EE claim",
    "hours per disciplinary issue",
};

WorkbookFrame::GeneratorSettings SheetSettings()
{
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Staged;
    s.save = WorkbookFrame::SaveMode::ShowOnly;
    s.look.fontSize = 8;
    s.look.reportFont = WorkbookFrame::ReportFont::NameOnly;
    s.look.margins = {0.4, 0.5, 0.4, 0.3, {}, {}};
    s.look.printGridlines = true;
    s.look.gridlinesOff = false;
    return s;
}

// The tasks of the catalogue in row order, each with its time row.
template <class Visit>
void ForEachTimedItem(Visit visit)
{
    // The order is that of the profile, not of TimeArray. A row without a name, or whose name has
    // no time row (0), is passed over, so the visitor can rely on a task number that is not 0.
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        const std::string name = PV::Qendraarray(row, 0).toString();
        if (name.empty())
            continue;
        if (const int task = ToolsParts::TimeRowNamed(name))
            visit(row, task);
    }
}

void PutIntoComments()
{
    // The factors go behind whatever comment the item already has. The cell is written only when
    // the text grew, so an item without positive factors keeps its stored value as it is instead
    // of getting it back converted to text.
    ForEachTimedItem([](int row, int task) {
        const std::string before = PV::Qendraarray(row, 6).toString();
        std::string comment = before;
        AppendTimeFactors(comment, task);
        if (comment != before)
            PV::Qendraarray(row, 6) = Variant(comment);
    });
}

std::unique_ptr<Workbook> StandAloneSheet()
{
    Run run(SheetSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    run.Do([&] { sheet.Columns(1).SetColumnWidth(NameWidth); });
    run.Do([&] { sheet.Columns(2).SetColumnWidth(FactorsWidth); });
    run.Do([&] {
        CellRange title = sheet.Range("A1");
        title.SetValue(PV::ProductCode + " HR Time Estimate Assumptions");
        title.Font().SetBold(true);
        title.Font().SetUnderline(xlUnderlineStyleSingle);
        title.Font().SetSize(12);
    });
    // Wrapping is set for the whole sheet first and then taken back for A1. In the other order the
    // title would wrap within the narrow name column; unwrapped, it can run on over the empty B1.
    run.Do([&] { sheet.Cells().SetWrapText(true); });
    run.Do([&] { sheet.Range("A1").SetWrapText(false); });
    run.Do([&] { sheet.Cells().SetVerticalAlignment(xlTop); });

    int sheetRow = 2;
    // Only the time row is needed here, and the name is taken from TimeArray's own column 0. A
    // task without positive factors is still listed, with its second cell left empty.
    ForEachTimedItem([&](int, int task) {
        const std::string name = PV::TimeArray(task, 0).toString();
        std::string factors;
        AppendTimeFactors(factors, task);
        run.Do([&] { sheet.Cells(sheetRow, 1).SetValue(name); });
        if (!factors.empty())
            run.Do([&] { sheet.Cells(sheetRow, 2).SetValue(factors); });
        // The row grows to the lines of its wrapped texts, as the
        // spreadsheet application grows it.
        run.Do([&] { Spreadsheet::GrowRowToWrappedText(sheet, sheetRow); });
        // Moves on only after the row's height has been fitted, which in turn needs both texts in
        // place. Since it stands outside the guarded steps, a failed write does not make the next
        // task overwrite this row.
        ++sheetRow;
    });
    return run.Finish();
}

}  // namespace

// Works on the text passed in, so the same code serves both uses: a comment that already has text
// gets each piece behind " / ", while an empty one starts with the first piece. With 1.5 in factor
// 9 and 2.25 in factor 10, an empty target becomes "1.5 hours per new hire / 2.25 hours per
// termination".
void AppendTimeFactors(std::string& target, int timeRow)
{
    // The factor number is both the column of TimeArray and the index of its label, so the labels
    // must stay in column order. Entry 0 is only a filler, because column 0 holds the task's name.
    for (int factor = 1; factor < static_cast<int>(FactorLabels.size()); ++factor) {
        const double value = PV::TimeArray(timeRow, factor).toNumber();
        // Written as a negated comparison so that a value that is not a number is skipped along
        // with zero and negative ones.
        if (!(value > 0))
            continue;
        // Tested anew for each piece: what counts is whether any text stands there yet, not which
        // factor it is. If factors 1 to 8 are zero, factor 9 is the one that opens the line.
        if (target.empty())
            target = Numbers::Format(value, "##.0#") + " " + FactorLabels[factor];
        else
            target += " / " + Numbers::Format(value, "##.00") + " " + FactorLabels[factor];
    }
}

std::unique_ptr<Workbook> ExportTimeAssumptionsArray()
{
    const int answer = Dialogs::MsgBox("Put in array? (So it'll print in HR Survey format)\n(alternatively create a "
                                       "stand-alone excel sheet)",
                                       Dialogs::vbYesNo);
    // Yes changes the profile in memory and returns no workbook, so a null result does not by
    // itself mean failure. Any other answer builds the sheet and leaves the comments alone.
    if (answer == Dialogs::vbYes) {
        PutIntoComments();
        return nullptr;
    }
    return StandAloneSheet();
}

}  // namespace HiddenTools
