// The tiered lifecycle sheets: one workbook of eleven sheets, one per
// employee-lifecycle area, each listing the items linked to its area under
// their survey sections in two columns, under the area's title and count.
#include "reports/sheets/YarrelsheetCreator.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "reports/sheets/OfferingListLayout.h"
#include "reports/sheets/SheetItems.h"
#include "reports/sheets/SurveyAreaWalk.h"
#include "reports/sheets/TaskSheetParts.h"

#include <string>
#include <vector>

namespace YarrelsheetCreator {

using namespace Spreadsheet;
namespace PV = PublicVariables;
using WorkbookFrame::Run;

namespace {

// The sheets' tab names and titles, lifecycle areas 1 to 11 in order.
const char* const LifecycleAreas[] = {
    "Recruiting",
    "Hiring",
    "Compensation",
    "Employee Benefits",
    "Payroll & Tax Administration",
    "Performance Management",
    "Workplace Liability Management",
    "Workplace Safety & Workers Comp",
    "Employment Compliance",
    "Record Keeping & HRIS",
    "Separation",
};
// "Record Keeping & HRIS" has lower rows, so its long list keeps its page.
constexpr int ShortRowsSheet = 10;

constexpr const char* OpeningText =
    "The Excel file to be created will contain 11 separate sheets, rather than the application creating 11 separate "
    "files for each sheet.\n\nTo print all the sheets at once from Excel, choose \"Print Entire Workbook\", and then "
    "after tweaking margins/formats/etc, cut them accordingly in a 'tiered' formation.";

// Starts from the shared task-sheet look and replaces only the orientation and the margins, so the
// other print settings follow TaskSheetParts. It is used twice, in the run's settings and for the
// sheets added later, which keeps them all alike.
WorkbookFrame::SheetLook TierLook()
{
    WorkbookFrame::SheetLook look = TaskSheetParts::Settings("", "", 1, 0).look;
    look.orientation = WorkbookFrame::Orientation::Portrait;
    look.margins = {0.25, 0.6, 0.75, 0.75, 2.5, 0.6};
    return look;
}

WorkbookFrame::GeneratorSettings TierSettings()
{
    WorkbookFrame::GeneratorSettings settings;
    settings.errorForm = WorkbookFrame::ErrorForm::Staged;
    settings.look = TierLook();
    settings.watermark = true;
    settings.fileName = "11_Tiered_EE_Lifecycle_Sheets.xls";
    // The workbook's path stays with this command; the last saved report
    // remains the one before it.
    settings.save = WorkbookFrame::SaveMode::AutoSaveKeepLastPath;
    return settings;
}

// Lifecycle area `area` (1 to 11).
void WriteTitleRows(Run& run, Worksheet& sheet, int area)
{
    run.Do([&] {
        // Areas count from 1 and the array from 0: area 10 reads LifecycleAreas[9], "Record
        // Keeping & HRIS". The area must therefore lie in 1 to 11.
        sheet.Range("A1").SetValue(LifecycleAreas[area - 1]);
        sheet.Range("A1").Font().SetBold(true);
        sheet.Range("A1").Font().SetSize(16);
        CellRange title = sheet.Range("A1:E1");
        title.Merge();
        title.SetHorizontalAlignment(3);
        title.SetVerticalAlignment(2);
        title.Interior().SetColor(Rgb(153, 205, 255));
    });
    run.Do([&] {
        CellRange count = sheet.Range("A2");
        // The number comes from the same call that WriteList passes to TierSplit, so the headline
        // and the layout work from one count.
        count.SetValue(std::to_string(PV::LifecycleItemCount(area)) + " things in " + PV::PEOnameslang +
                       "'s offering can either affect or be affected by this Employee-Lifecycle area");
        count.Font().SetBold(true);
        count.Font().SetSize(11);
        count.Font().SetItalic(true);
        sheet.Range("A2:E2").Merge();
        sheet.Range("A2:E2").SetHorizontalAlignment(3);
    });
}

// The sections that hold items of the area, each with its linked items,
// split over columns B and D.
void WriteList(Run& run, Worksheet& sheet, int area)
{
    const int column = PV::LifecycleFlagColumn(area);
    // The two vectors grow together: linkedRows[s] holds the row flags of sections[s], and the
    // layout's placed[s] is read with the same index. An entry added to one alone would put
    // headings and items in the wrong cells.
    std::vector<SurveyAreaWalk::TableSection> sections;
    std::vector<std::vector<bool>> linkedRows;
    for (const SurveyAreaWalk::TableSection& section : SurveyAreaWalk::SectionTable()) {
        // A section with no linked row enters neither vector, so it gets no heading and takes no
        // place in the layout.
        if (SheetItems::Rows(section.firstRow, section.lastRow, [&](int r) {
                return SheetItems::IsLinked(r, column);
            }).empty())
            continue;
        sections.push_back(section);
        // One flag for every catalogue row of the section, unlinked rows included. A section on
        // rows 20 to 24 with linked items on 21 and 23 gives false, true, false, true, false.
        linkedRows.emplace_back();
        for (int row = section.firstRow; row <= section.lastRow; ++row)
            linkedRows.back().push_back(SheetItems::IsItem(row) && SheetItems::IsLinked(row, column));
    }
    // The split depends on the number of sections kept, so it can be worked out only after the
    // loop.
    const float split = OfferingListLayout::TierSplit(static_cast<int>(sections.size()), PV::LifecycleItemCount(area));
    const std::vector<OfferingListLayout::AreaCells> placed = OfferingListLayout::TierFlow(linkedRows, split);
    for (std::size_t s = 0; s < sections.size(); ++s) {
        TaskSheetParts::WriteHeading(run, sheet.Cells(placed[s].heading.row, placed[s].heading.column),
                                     sections[s].name);
        // This must stay the same test, in the same row order, as the flags in linkedRows, because
        // items[i] is written to the cell at placed[s].items[i].
        const std::vector<int> items = SheetItems::Rows(sections[s].firstRow, sections[s].lastRow, [&](int r) {
            return SheetItems::IsItem(r) && SheetItems::IsLinked(r, column);
        });
        for (std::size_t i = 0; i < items.size(); ++i)
            TaskSheetParts::WriteNewItem(run, sheet.Cells(placed[s].items[i].row, placed[s].items[i].column),
                                         SheetItems::Text(items[i]), false, true);
    }
}

}  // namespace

std::unique_ptr<Workbook> CreateTieredLifecycleSheets(const Variant& ApCode)
{
    if (!PV::CreatingAllReports)
        Dialogs::MsgBox(OpeningText, Dialogs::vbOKOnly, PV::ProductCode);
    // The list is written before this command's own Run is made, and the workbook it returns is
    // dropped at once.
    if (ApCode == Variant("Wexmoor") && PV::IncludeYarrelFeatures && !PV::IsYarrelEdition)
        CreateAllServicesList();

    Run run(TierSettings());
    if (!run.Start())
        return nullptr;
    Workbook& book = run.Book();
    for (int position = 1; position <= 11; ++position) {
        // Stays null if the step that adds the sheet ends before its assignment; that area is then
        // skipped and the loop goes on.
        Worksheet* sheet = nullptr;
        if (position == 1) {
            sheet = &run.ReportSheet();
        } else {
            // A new sheet goes behind the one before it, so the tab order follows LifecycleAreas.
            run.Do([&] { sheet = &book.AddSheetAfter(book.Sheets(position - 1)); });
            if (!sheet)
                continue;
            run.SetUpSheet(*sheet, TierLook());
        }
        run.PlaceWatermark(*sheet);
        // Columns B and D carry the list; A, C and E are narrow gaps around it.
        static const double widths[] = {1, 42, 1, 42, 1};
        for (int column = 1; column <= 5; ++column)
            run.Do([&] { sheet->Columns(column).SetColumnWidth(widths[column - 1]); });
        WriteTitleRows(run, *sheet, position);
        // The range begins at row 4, so the title and count rows keep their height.
        if (position == ShortRowsSheet)
            run.Do([&] { sheet->Range("4:100").SetRowHeight(10); });
        WriteList(run, *sheet, position);
        run.Do([&] { sheet->SetName(LifecycleAreas[position - 1]); });
    }
    // The sheet is looked up by its tab name, which the first pass of the loop gave it.
    run.Do([&] { book.Sheets(LifecycleAreas[0]).Select(); });
    return run.Finish();
}

}  // namespace YarrelsheetCreator
