// The fee-split side-by-side sheet: the current items beside the new ones,
// these split into the fee-inclusive items and those available at a reduced
// rate (names ending in "*"), section by section of the section table.
#include "reports/sheets/TaskSheets.h"

#include "core/PublicVariables.h"
#include "reports/sheets/SheetItems.h"
#include "reports/sheets/TaskSheetParts.h"
#include "timeestimate/WorksheetParts.h"

#include <functional>
#include <string>

namespace TaskSheets {

using namespace Spreadsheet;
using namespace TaskSheetParts;
namespace PV = PublicVariables;

namespace {

// Every named section of the table: its heading at (row, column), then its
// rows that pass the test, each written by `write` one row further down.
// Returns the row after the last line.
int WalkSections(WorkbookFrame::Run& run, Worksheet& sheet, int row, int column,
                 const std::function<void(int sheetRow, bool firstHeading)>& heading,
                 const SheetItems::RowTest& test, const std::function<void(int sheetRow, int item)>& write)
{
    bool first = true;
    WorksheetParts::ForEachSection([&](const std::string& name, int firstRow, int lastRow) {
        WriteHeading(run, sheet.Cells(row, column), name);
        if (heading)
            heading(row, first);
        first = false;
        ++row;
        for (int item : SheetItems::Rows(firstRow, lastRow, test))
            write(row++, item);
    });
    return row;
}

}  // namespace

std::unique_ptr<Workbook> mnuCurrentAndNewStuff_Click2()
{
    WorkbookFrame::Run run(ComparisonSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    BeginComparison(run, sheet);
    WriteBoldLine(run, sheet.Range("A6"), "Assessment Focus: Time Spent, Money Spent");
    WriteBoldLine(run, sheet.Range("A7"), "and Current Effectiveness");
    WriteCountLine(run, sheet.Range("F5"), SheetItems::CountNew(), " New Services / Initiatives You'll Have Access To");
    run.Do([&] {
        sheet.Range("F6").SetValue("(Fee Inclusive)");
        sheet.Range("F6").Font().SetSize(8);
        sheet.Range("F6").Font().SetBold(false);
    });

    // The mark labels stand beside the heading of the table's first slot
    // only, when that slot is named.
    const bool firstSlotNamed = !SheetItems::IsBlank(PV::TacticsArrayAndStartStopNumbers(0, 0));
    WalkSections(
        run, sheet, 8, 1,
        [&](int row, bool first) {
            if (first && firstSlotNamed)
                WriteMarkLabels(run, sheet.Cells(row, 2));
        },
        [](int row) { return SheetItems::IsCurrent(row); },
        [&](int row, int item) {
            run.Do([&] { sheet.Cells(row, 1).SetValue(SheetItems::Text(item)); });
            CellRange cells = sheet.Range(row, 1, row, 4);
            run.Do([&] { cells.Borders().SetWeight(xlHairline); });
            if (SheetItems::WantsDiscussion(item))
                run.Do([&] { WorkbookFrame::InterestFill(cells); });
        });

    const auto newItem = [&](int row, int item) {
        WriteNewItem(run, sheet.Cells(row, 6), SheetItems::Text(item), SheetItems::WantsDiscussion(item), true);
    };
    int row = WalkSections(
        run, sheet, 8, 6, {}, [](int r) { return SheetItems::IsNew(r) && !SheetItems::IsStarred(SheetItems::Text(r)); },
        newItem);
    ++row;
    run.Do([&] {
        CellRange legend = sheet.Cells(row, 6);
        legend.SetValue("(Available at a reduced rate due to our buying power)");
        legend.Font().SetSize(8);
        legend.Font().SetBold(false);
    });
    ++row;
    WalkSections(
        run, sheet, row, 6, {}, [](int r) { return SheetItems::IsNew(r) && SheetItems::IsStarred(SheetItems::Text(r)); },
        newItem);
    return run.Finish();
}

}  // namespace TaskSheets
