// The functional offering list: the whole catalogue by the areas of the
// survey area list, the "*" items last in each area, flowing down four list
// columns of a landscape page, under the firm's title, the two boxes on
// time and money, the item count and the asterisk legend.
#include "reports/sheets/OfferingLists.h"

#include "core/PublicVariables.h"
#include "reports/sheets/OfferingListLayout.h"
#include "reports/sheets/SheetItems.h"
#include "reports/sheets/SurveyAreaWalk.h"
#include "reports/sheets/TaskSheetParts.h"
#include "reports/sheets/YarrelsheetCreator.h"

#include <string>
#include <vector>

namespace OfferingLists {

using namespace Spreadsheet;
namespace PV = PublicVariables;
using WorkbookFrame::Run;

namespace {

// Starts from the common task sheet settings and overrides only what this denser landscape page
// needs. The protection mode set here belongs with the Protect call at the end of the command.
WorkbookFrame::GeneratorSettings FunctionalSettings()
{
    WorkbookFrame::GeneratorSettings settings = TaskSheetParts::Settings("Functional_Service_List.xls", "", 8, 0);
    settings.look.fontSize = 6;
    settings.look.margins = {0.25, 0.5, 0.5, 0.5, 0.3, 0.3};
    settings.look.orientation = WorkbookFrame::Orientation::Landscape;
    settings.protection = WorkbookFrame::Protection::WhenProtectForZellan;
    return settings;
}

// A yellow box with its caption and the merged, framed sentence beside it.
void WriteBox(Run& run, Worksheet& sheet, int row, const char* caption, const std::string& sentence)
{
    TaskSheetParts::WriteYellowBox(run, sheet.Cells(row, 1), caption);
    // The sentence spans columns 3 to 6, two list columns with their gaps. The range is merged
    // before the value is set, so the text belongs to the one merged cell.
    run.Do([&] {
        CellRange text = sheet.Range(row, 3, row, 6);
        text.Merge();
        text.SetValue(sentence);
        text.SetWrapText(true);
        text.SetHorizontalAlignment(3);
        text.SetVerticalAlignment(2);
        text.Font().SetSize(7);
        text.Font().SetItalic(true);
        text.Borders().SetWeight(xlHairline);
    });
    // The height is set explicitly because the wrapped sentence needs several lines. Both boxes
    // lie above row 8, so the list's row height does not touch them.
    run.Do([&] { sheet.Rows(row).SetRowHeight(40); });
}

// Fills rows 1 to 8, above the first list row 9. Rows 3 and 5 hold the boxes, and the count in A7
// is the catalogue total, not a count of what this client lacks.
void WriteHeaderBlock(Run& run, Worksheet& sheet)
{
    run.Do([&] {
        CellRange title = sheet.Range("A1");
        title.SetValue(PV::IsSalesEdition ? PV::PEOorHRO + " Business Value - " + PV::PEOnameslang + "'s Offering"
                                          : "HR's Business Value - " + PV::PEOnameslang + "'s Offering");
        title.Font().SetBold(true);
        title.Font().SetSize(14);
    });
    WriteBox(run, sheet, 3, "Save Time",
             PV::PEOnameslang +
                 " can SAVE YOU EXECUTIVE TIME and ADMINISTRATIVE TIME on many of the Items listed below.  In order to "
                 "determine that potential impact, we'll need to document what your company is currently doing and "
                 "spending time on now.");
    WriteBox(run, sheet, 5, "Manage Employment Costs",
             PV::PEOnameslang +
                 " can SAVE YOU MONEY on many of the Items listed below.  In order to determine that potential "
                 "financial impact, we'll need to document what your company is currently doing and spending money "
                 "on now.");
    TaskSheetParts::WriteBoldLine(run, sheet.Range("A7"),
                                  std::to_string(PV::TotalNoItems) +
                                      " Employment Services / Functions / Products You'll Have Access To With " +
                                      PV::PEOnameslang);
    // Set after WriteBoldLine, so that this size is the one that stays.
    run.Do([&] { sheet.Range("A7").Font().SetSize(11); });
    TaskSheetParts::WriteLegend(run, sheet.Range("A8"),
                                "(Asterisks (*) indicate " + TaskSheetParts::AsteriskKind() +
                                    " services and are at the end of list in each Category.)");
}

// One line of the list: an area heading or an item of the area.
struct Line {
    // Points into the vector of areas and does not own it. That vector must outlive the lines and
    // must not grow once lines have been made.
    const SurveyAreaWalk::Section* area;
    // Zero can serve as the heading's mark because catalogue rows count from 1.
    int item;  // its row, or 0 for the heading
};

}  // namespace

// Turns areas and items into one flat run of lines, asks FunctionalFlow for a cell per line and
// writes them in that order. The lifecycle sales edition leaves before a run is created, so only
// one workbook is ever built. Returns null when the run does not start.
std::unique_ptr<Workbook> mnuWhatWeDoFunctionally_Click()
{
    // The lifecycle sales edition's what-we-do sheet is the all-services list.
    if (PV::IsSalesEdition && PV::IsYarrelEdition)
        return YarrelsheetCreator::CreateAllServicesList();

    Run run(FunctionalSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    // The wide columns 1, 3, 5 and 7 carry the list, which matches the step of two columns in
    // FunctionalFlow. The narrow ones between them are gaps.
    static const double widths[] = {29, 1, 29, 1, 29, 1, 29, 1, 1};
    for (int column = 1; column <= 9; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(widths[column - 1]); });
    run.PlaceLogo();
    // Taller rows for a shorter list, so the list keeps its page.
    const double rowHeight = 14.5 - static_cast<double>((PV::TotalNoItems - 85) * 6) / 92;
    // At 85 items the height is 14.5. At 131 items it is 14.5 - 46 * 6 / 92 = 11.5, and fewer than
    // 85 items give more than 14.5. The conversion to double comes before the division, so
    // fractions are kept.
    run.Do([&] { sheet.Range("8:60").SetRowHeight(rowHeight); });
    WriteHeaderBlock(run, sheet);

    const std::vector<SurveyAreaWalk::Section> areas = SurveyAreaWalk::Sections(SurveyAreaWalk::SurveyAreaList());
    // Headings and items take one line each, so the flow needs only their number. An area without
    // items still contributes its heading.
    std::vector<Line> lines;
    for (const SurveyAreaWalk::Section& area : areas) {
        lines.push_back({&area, 0});
        for (int row : SheetItems::PlainThenStarred(area.firstRow, area.lastRow,
                                                    [](int r) { return SheetItems::IsItem(r); }))
            lines.push_back({&area, row});
    }
    // Returns one entry per line in the same order, which is why flow[i] and lines[i] belong
    // together below. The limit assumes about NumberOfKeyAreas + TotalNoItems lines; a longer list
    // would run past the fourth column.
    const std::vector<OfferingListLayout::FlowLine> flow = OfferingListLayout::FunctionalFlow(
        static_cast<int>(lines.size()), OfferingListLayout::FunctionalLimit(PV::NumberOfKeyAreas, PV::TotalNoItems));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        CellRange cell = sheet.Cells(flow[i].at.row, flow[i].at.column);
        // Items are written without a highlight, as this list does not look at the client's
        // answers.
        if (line.item)
            TaskSheetParts::WriteNewItem(run, cell, SheetItems::Text(line.item), false, true);
        else
            TaskSheetParts::WriteHeading(run, cell, line.area->text);
        if (flow[i].markBelow)
            run.Do([&] {
                // The row below is free, because the flow has sent the next line to the top of
                // another column.
                CellRange mark = cell.Offset(1, 0);
                // Uses the area's name without its number, or the whole text when no such name can
                // be taken from it.
                mark.SetValue(SurveyAreaWalk::NameAfterNumber(line.area->text).value_or(line.area->text) +
                              " continued >");
                mark.SetHorizontalAlignment(4);
                mark.Font().SetItalic(true);
                mark.Font().SetSize(6);
            });
    }

    // Protection comes after the last cell is written, so that none of the writes above meets a
    // protected sheet.
    run.Protect(sheet);
    return run.Finish();
}

}  // namespace OfferingLists
