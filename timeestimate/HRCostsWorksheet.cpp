/*
 * Builds a workbook in which current HR costs are entered and summed up per year. Create starts
 * the run, sizes the columns, writes the title block and then lists the items ticked in column 4
 * of the profile table, section by section from FirstListRow down. The row counter it carries
 * decides where the total goes and what its formula covers. Protection follows the last write, and
 * Finish hands out the workbook.
 */
#include "timeestimate/HRCostsWorksheet.h"

#include "core/PublicVariables.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "reports/frame/WorkbookFrame.h"
#include "timeestimate/WorksheetParts.h"

#include <string>

namespace HRCostsWorksheet {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using namespace WorksheetParts;
using WorkbookFrame::Run;

// The total's formula in Create is worked out for a list that starts at row 10, so the two have to
// change together.
constexpr int FirstListRow = 10;

WorkbookFrame::GeneratorSettings FrameSettings()
{
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Staged;
    s.autoSaveNotice = true;
    s.look.fontSize = 8;
    s.look.margins = {0.25, 0.6, 0.5, 0.5, 0.3, 0.3};
    s.look.zoom = 100;
    // Rows 1 to 5 repeat on every printed page; the headings in rows 6 to 8 do not.
    s.look.printTitleRows = "$1:$5";
    s.look.footer = WorkbookFrame::Footer::Standard;
    s.logo = WorkbookFrame::Logo::RightHeader;
    s.logoColumn = 8;
    s.logoGap = 5;
    s.protection = WorkbookFrame::Protection::Always;
    s.fileName = "HR_Costs_Wksht.xls";
    return s;
}

void WriteTitle(Run& run, Worksheet& sheet)
{
    run.Do([&] { sheet.Range("A1:A3").Font().SetBold(true); });
    run.Do([&] { sheet.Range("A1:A2").Font().SetSize(13); });
    run.Do([&] {
        sheet.Range("A1").SetValue("Employment Costs Worksheet:");
        sheet.Range("A1").Font().SetUnderline(xlUnderlineStyleSingle);
    });
    run.Do([&] { sheet.Range("A2").SetValue(PreparedBy("  for  ")); });
    run.Do([&] {
        CellRange date = sheet.Range("A3");
        date.Font().SetSize(12);
        // Today() is evaluated here, so the sheet keeps the day it was made. Excel would set a
        // date to the right, hence the left alignment.
        date.SetValue(Today());
        date.SetNumberFormat("m/d/yyyy");
        date.SetHorizontalAlignment(xlLeft);
    });
    run.Do([&] {
        sheet.Range("A4").Font().SetSize(6);
        sheet.Range("A4").SetValue(InterestLegend());
    });
    run.Do([&] {
        CellRange heading = sheet.Range("A6");
        heading.Font().SetSize(12);
        heading.Font().SetBold(true);
        heading.Font().SetUnderline(xlUnderlineStyleSingle);
        heading.SetValue("Current HR Costs Within Your Company Where You Could See Relief:");
    });
    run.Do([&] { FrequencyCaption(sheet.Range("D7:D8")); });
    run.Do([&] {
        CellRange heading = sheet.Range("A8");
        heading.Font().SetUnderline(xlUnderlineStyleSingle);
        heading.Font().SetSize(11);
        heading.Font().SetBold(true);
        heading.SetValue("Current Fees and Transactional Costs:");
    });
    run.Do([&] {
        CellRange perYear = sheet.Range("F8");
        perYear.Font().SetUnderline(xlUnderlineStyleSingle);
        perYear.SetHorizontalAlignment(xlRight);
        perYear.SetValue("Per Year");
    });
}

void WriteItemRow(Run& run, Worksheet& sheet, int row, int number, int profileRow)
{
    run.Do([&] { sheet.Cells(row, 1).SetValue(WorkbookFrame::ItemLabel(number, PV::Qendraarray(profileRow, 0).toString())); });
    run.Do([&] {
        CellRange amount = sheet.Cells(row, 2);
        amount.SetValue(MoneyMarker);
        amount.SetNumberFormat("_($* #,##0_)");
        // Stays open for typing once the sheet is protected.
        amount.SetLocked(false);
    });
    run.Do([&] { sheet.Cells(row, 3).SetValue("per"); });
    run.Do([&] { FrequencyEntry(sheet.Cells(row, 4), "Yr,Mnth"); });
    run.Do([&] {
        CellRange yearly = sheet.Cells(row, 6);
        // RC[-4] is the amount in column B and RC[-2] the frequency in column D: 100 per mnth
        // gives 1200, 100 per yr gives 100, and other entries give 0. Excel ignores case here, so
        // "Mnth" matches. A further frequency needs a branch of its own.
        yearly.SetFormulaR1C1("=IF(RC[-2]=\"mnth\",RC[-4]*12,IF(RC[-2]=\"yr\",RC[-4],0))");
        yearly.SetNumberFormat("$#,##0");
    });
    run.Do([&] { sheet.Cells(row, 1).Borders().SetWeight(xlHairline); });
    if (PV::IsTicked(PV::Qendraarray(profileRow, 5)))
        run.Do([&] { WorkbookFrame::InterestFill(sheet.Cells(row, 1)); });
}

bool Starred(int profileRow)
{
    const std::string text = PV::Qendraarray(profileRow, 0).toString();
    // The empty check comes first, as back() on an empty string is undefined.
    return !text.empty() && text.back() == '*';
}

}  // namespace

std::unique_ptr<Workbook> Create()
{
    Run run(FrameSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    const double widths[] = {52, 10.14, 2.57, 5, 2, 7.71, 8};
    for (int column = 1; column <= 7; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(widths[column - 1]); });
    run.PlaceLogo();
    WriteTitle(run, sheet);

    int row = FirstListRow;
    int number = 1;
    ForEachSection([&](const std::string& section, int first, int last) {
        // Written before the items are looked at, so a section with nothing ticked still gets its
        // heading.
        run.Do([&] { WorkbookFrame::SectionHeading(sheet.Cells(row, 1), section, WorkbookFrame::HeadingEdges::Hairline); });
        ++row;
        // Within a section the starred items follow all plain ones.
        for (const bool starred : {false, true})
            for (int r = first; r <= last; ++r)
                if (PV::IsTicked(PV::Qendraarray(r, 4)) && Starred(r) == starred)
                    WriteItemRow(run, sheet, row++, number++, r);
    });

    run.Do([&] { sheet.Cells(row + 2, 2).SetValue("Total Annual Costs"); });
    run.Do([&] {
        CellRange total = sheet.Cells(row + 2, 6);
        // From row + 2 the range goes back to row 10 and ends at the blank row under the list:
        // with row at 15 the total stands in F17 and sums F10 to F15. Without a section it covers
        // F10 alone.
        total.SetFormulaR1C1("=SUM(R[-" + std::to_string(row - 8) + "]C:R[-2]C)");
        total.SetNumberFormat("$#,##0");
    });

    run.Protect(sheet);
    return run.Finish();
}

}  // namespace HRCostsWorksheet
