// The new task sheet: every item the client does not do now, section by
// section of the survey area list, the "*" items last, under their count.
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

std::unique_ptr<Workbook> mnuNewStuff_Click()
{
    WorkbookFrame::Run run(Settings("New_HR_Services.xls", "$1:$4", 5, 5));
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    // A block: the names and the narrow gap after them.
    const auto setBlockWidths = [&](int block) {
        const int column = 1 + TaskSheetLayout::NewBlockStep * (block - 1);
        run.Do([&] { sheet.Columns(column).SetColumnWidth(38); });
        run.Do([&] { sheet.Columns(column + 1).SetColumnWidth(2); });
    };
    for (int block = 1; block <= 3; ++block)
        setBlockWidths(block);
    run.PlaceLogo();

    WriteTitleRows(run, sheet, "New Services/Products");
    WriteCountLine(run, sheet.Range("A5"), SheetItems::CountNew(),
                   " New Services / Initiatives / Products You'll Have Access To With " + PV::PEOnameslang);
    WriteLegend(run, sheet.Range("A6"));

    const std::vector<SurveyAreaWalk::Section> sections = SurveyAreaWalk::Sections(SurveyAreaWalk::SurveyAreaList());
    std::vector<std::vector<int>> items;
    std::vector<TaskSheetLayout::NewSection> lines;
    for (const SurveyAreaWalk::Section& section : sections) {
        items.push_back(SheetItems::PlainThenStarred(section.firstRow, section.lastRow,
                                                     [](int row) { return SheetItems::IsNew(row); }));
        lines.push_back({!section.continuedEntry, static_cast<int>(items.back().size())});
    }
    const std::vector<TaskSheetLayout::NewPlacement> placed = TaskSheetLayout::NewSheet(lines);
    int widthsSetUpTo = 3;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const TaskSheetLayout::NewPlacement& at = placed[s];
        if (at.block > widthsSetUpTo) {
            // A list too long for three blocks goes on to the right.
            setBlockWidths(at.block);
            widthsSetUpTo = at.block;
        }
        if (at.headingRow)
            WriteHeading(run, sheet.Cells(at.headingRow, at.column), sections[s].text);
        int row = at.firstItemRow;
        for (int item : items[s])
            WriteNewItem(run, sheet.Cells(row++, at.column), SheetItems::Text(item), SheetItems::WantsDiscussion(item),
                         true);
    }
    return run.Finish();
}

}  // namespace TaskSheets
