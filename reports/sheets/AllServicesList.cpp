// The all-services list: every named item under its service area, the plain
// items of an area before its "*" items, flowing down two or three list
// columns; the slogan, the headline and the asterisk legend repeat on every
// printed page, the watermark stands behind the list.
#include "reports/sheets/YarrelsheetCreator.h"

#include "core/PublicVariables.h"
#include "reports/sheets/OfferingListLayout.h"
#include "reports/sheets/SheetItems.h"
#include "reports/sheets/SurveyAreaWalk.h"
#include "reports/sheets/TaskSheetParts.h"

#include <map>
#include <string>
#include <vector>

namespace YarrelsheetCreator {

using namespace Spreadsheet;
namespace PV = PublicVariables;
using WorkbookFrame::Run;

namespace {

// "Save Time...", ten blanks, "Save Money...", ten blanks, "And" and the
// ellipsis, ten blanks and the arrow that Wingdings draws for "è": sixty
// characters.
constexpr const char* Slogan = "Save Time...          Save Money...          And\xE2\x80\xA6          \xC3\xA8";
constexpr int ArrowCharacter = 60;

WorkbookFrame::GeneratorSettings AllServicesSettings()
{
    WorkbookFrame::GeneratorSettings settings = TaskSheetParts::Settings("All_Services_List.xls", "$1:$4", 1, 0);
    settings.logo = WorkbookFrame::Logo::None;
    settings.watermark = true;
    settings.look.fontSize = 7;
    settings.look.margins = {0.25, 0.6, 0.5, 0.5, 2.5, 0.3};
    settings.look.zoom.reset();
    settings.look.fitPagesWide = 1;
    settings.look.fitPagesTall = 3;
    return settings;
}

// The sheet's own wording for the four service areas of the sales layout;
// a section of any other layout keeps its own name, so a heading always
// stands over its own section's items.
std::string AreaHeading(const std::string& section)
{
    static const std::map<std::string, std::string> wording = {
        {"Human Resources", "Human Resources"},
        {"Benefits Management", "Employee Benefits"},
        {"Workers Comp / Safety", "Workplace Safety / Workers Comp"},
        {"Payroll and Tax Administration", "Payroll / Tax Administration"},
    };
    const auto found = wording.find(section);
    return found == wording.end() ? section : found->second;
}

void WriteTitleRows(Run& run, Worksheet& sheet)
{
    run.Do([&] {
        CellRange slogan = sheet.Range("A1");
        slogan.SetValue(Slogan);
        slogan.Characters(ArrowCharacter, 1).Font().SetName("Wingdings");
        slogan.Font().SetItalic(true);
        slogan.Font().SetBold(true);
        slogan.Font().SetSize(22);
    });
    run.Do([&] {
        CellRange headline = sheet.Range("A3");
        headline.SetValue(std::to_string(PV::TotalNoItems) + "  Employment and Employee Related Services Offered By " +
                          PV::PEOnameslang);
        headline.Font().SetBold(true);
        headline.Font().SetSize(14);
    });
    TaskSheetParts::WriteLegend(run, sheet.Range("A4"),
                                "(Asterisks (*) indicate " + TaskSheetParts::AsteriskKind() + " services.)");
}

}  // namespace

std::unique_ptr<Workbook> CreateAllServicesList()
{
    Run run(AllServicesSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    const bool threeColumns = OfferingListLayout::AllServicesColumns(PV::TotalNoItems) == 3;
    for (int column = 1; column <= 6; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(column % 2 ? (threeColumns ? 32 : 45) : (threeColumns ? 1 : 2)); });
    run.PlaceWatermark(sheet);
    WriteTitleRows(run, sheet);

    const std::vector<SurveyAreaWalk::TableSection> areas = SurveyAreaWalk::SectionTable();
    std::vector<std::vector<int>> items;
    std::vector<int> counts;
    for (const SurveyAreaWalk::TableSection& area : areas) {
        items.push_back(
            SheetItems::PlainThenStarred(area.firstRow, area.lastRow, [](int r) { return SheetItems::IsItem(r); }));
        counts.push_back(static_cast<int>(items.back().size()));
    }
    const std::vector<OfferingListLayout::AreaCells> placed =
        OfferingListLayout::AllServicesFlow(counts, OfferingListLayout::AllServicesLimit(PV::TotalNoItems));
    for (std::size_t a = 0; a < areas.size(); ++a) {
        const OfferingListLayout::Cell at = placed[a].heading;
        run.Do([&] {
            CellRange heading = sheet.Cells(at.row, at.column);
            WorkbookFrame::SectionHeading(heading, AreaHeading(areas[a].name));
            heading.Font().SetSize(7);
            heading.SetHorizontalAlignment(3);
        });
        for (std::size_t i = 0; i < items[a].size(); ++i) {
            const OfferingListLayout::Cell cell = placed[a].items[i];
            TaskSheetParts::WriteNewItem(run, sheet.Cells(cell.row, cell.column), SheetItems::Text(items[a][i]), false,
                                         true);
        }
    }
    return run.Finish();
}

}  // namespace YarrelsheetCreator
