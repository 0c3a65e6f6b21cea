// The current task sheet: every item the client does now, page by page of
// the survey area list, with its three marks.
#include "reports/sheets/TaskSheets.h"

#include "core/PublicVariables.h"
#include "reports/sheets/SheetItems.h"
#include "reports/sheets/SurveyAreaWalk.h"
#include "reports/sheets/TaskSheetLayout.h"
#include "reports/sheets/TaskSheetParts.h"

#include <vector>

namespace TaskSheets {

using namespace Spreadsheet;
using namespace TaskSheetParts;
namespace PV = PublicVariables;

// Collects the current items page by page, has TaskSheetLayout::CurrentSheet place all pages
// together, and then writes them. The column widths of two blocks are set beforehand, those of
// further blocks only when a placement reaches them. Returns null when the run does not start.
std::unique_ptr<Workbook> mnuCurrentStuff_Click()
{
    WorkbookFrame::Run run(Settings("Current_HR_Functions.xls", "$1:$4", 7, 0));
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    // A block: the gap before it (from block 2 on), the names and the marks.
    const auto setBlockWidths = [&](int block) {
        // Blocks count from 1: block 1 starts in column 1, and each later one CurrentBlockStep
        // columns further right.
        const int column = 1 + TaskSheetLayout::CurrentBlockStep * (block - 1);
        // Block 1 has no gap, since its column - 1 would be column 0, which does not exist.
        if (block > 1)
            run.Do([&] { sheet.Columns(column - 1).SetColumnWidth(1); });
        run.Do([&] { sheet.Columns(column).SetColumnWidth(33); });
        for (int mark = 1; mark <= 3; ++mark)
            run.Do([&] { sheet.Columns(column + mark).SetColumnWidth(4); });
    };
    setBlockWidths(1);
    setBlockWidths(2);
    run.PlaceLogo();

    WriteTitleRows(run, sheet, "Current Profile");
    WriteBoldLine(run, sheet.Range("A5"),
                  PV::IsSalesEdition ? "Your Current Effort / Services / Products Where " + PV::PEOnameslang +
                                           " Will Save You Time and Money"
                                     : std::string("Your Current Effort / Services / Products That Take You Time and Money"),
                  6, 7);
    WriteLegend(run, sheet.Range("A6"));

    const std::vector<SurveyAreaWalk::Page> pages = SurveyAreaWalk::Pages(SurveyAreaWalk::SurveyAreaList());
    // items, lines and placed all follow the order of pages, so index p means the same page in
    // each of them. A page without current items still needs its empty entry.
    std::vector<std::vector<int>> items;
    std::vector<TaskSheetLayout::CurrentPage> lines;
    for (const SurveyAreaWalk::Page& page : pages) {
        items.push_back(SheetItems::Rows(page.firstRow, page.lastRow, [](int row) { return SheetItems::IsCurrent(row); }));
        // A page that continues the previous entry asks for no heading.
        lines.push_back({!page.continuedEntry, static_cast<int>(items.back().size())});
    }
    const std::vector<TaskSheetLayout::CurrentPlacement> placed = TaskSheetLayout::CurrentSheet(lines);
    int widthsSetUpTo = 2;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const TaskSheetLayout::CurrentPlacement& at = placed[p];
        // Pages are placed one after another, so remembering the highest block reached is enough
        // to set the widths once per block and not once per page.
        if (at.block > widthsSetUpTo) {
            // A list too long for two blocks goes on to the right.
            setBlockWidths(at.block);
            widthsSetUpTo = at.block;
        }
        // The heading and the mark labels are decided separately, and row 0 leaves either of them
        // out. The labels start one column to the right of the names, over the marks.
        if (at.headingRow)
            WriteHeading(run, sheet.Cells(at.headingRow, at.column), pages[p].text);
        if (at.labelRow)
            WriteMarkLabels(run, sheet.Cells(at.labelRow, at.column + 1));
        // The layout reserved as many rows from here as items[p] has entries, so both must come
        // from the same list.
        int row = at.firstItemRow;
        for (int item : items[p])
            WriteCurrentItem(run, sheet.Cells(row++, at.column), PV::Qendraarray, item);
    }
    return run.Finish();
}

}  // namespace TaskSheets
