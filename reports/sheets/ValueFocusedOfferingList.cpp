// The value-focused offering list: the catalogue by the five strategic
// business-value areas, one column each, the items of an area under the
// survey sections that hold any, in catalogue order. Portrait and fitted to
// one page, or landscape at full scale when Landscape2page asks for it.
#include "reports/sheets/OfferingLists.h"

#include "core/PublicVariables.h"
#include "platform/AsciiCase.h"
#include "reports/sheets/SheetItems.h"
#include "reports/sheets/SurveyAreaWalk.h"
#include "reports/sheets/TaskSheetParts.h"

#include <string>
#include <vector>

namespace OfferingLists {

using namespace Spreadsheet;
namespace PV = PublicVariables;
using WorkbookFrame::Run;

namespace {

struct StrategicArea {
    int flagColumn;
    int sheetColumn;
    const char* heading;
};

constexpr StrategicArea StrategicAreas[] = {
    {13, 1, "Business Protection"}, {15, 3, "Long Term Cost Containment"}, {16, 5, "Turnover Reduction"},
    {17, 7, "Talent Attraction"},   {18, 9, "Employee Productivity"},
};

WorkbookFrame::GeneratorSettings ValueFocusedSettings(bool landscape)
{
    WorkbookFrame::GeneratorSettings settings =
        TaskSheetParts::Settings("Value_Focused_Service_List.xls", "$1:$2", 10, 0);
    settings.autoSaveNotice = false;
    // A save that did not reach the program folder ends the list silently.
    settings.saveFailureEndsCommand = true;
    settings.look.fontSize = 6;
    settings.look.margins = {0.25, 0.5, 0.5, 0.5, 0.3, 0.3};
    if (landscape) {
        // Printed at full scale, the columns take the pages they need.
        settings.look.orientation = WorkbookFrame::Orientation::Landscape;
        settings.look.printTitleRows.clear();
    } else {
        settings.look.zoom.reset();
        settings.look.fitPagesWide = 1;
        settings.look.fitPagesTall = 1;
    }
    return settings;
}

// The section's name after its number, or the entry less its first six
// characters where it has no ") ".
std::string SectionHeading(const std::string& entry)
{
    return AsciiCase::Upper(SurveyAreaWalk::NameAfterNumber(entry).value_or(entry.size() > 6 ? entry.substr(6) : ""));
}

// One area's column from row 7: each section that holds flagged items gets
// its heading, its items and an empty row; a section without any leaves no
// trace but a white cell where its heading would have stood.
void WriteAreaColumn(Run& run, Worksheet& sheet, const StrategicArea& area,
                     const std::vector<SurveyAreaWalk::Section>& sections)
{
    const int column = area.sheetColumn;
    int row = 7;
    for (const SurveyAreaWalk::Section& section : sections) {
        run.Do([&] { WorkbookFrame::SectionHeading(sheet.Cells(row, column), SectionHeading(section.text)); });
        run.Do([&] { sheet.Cells(row, column + 1).SetValue(" "); });
        ++row;
        const std::vector<int> items = SheetItems::Rows(section.firstRow, section.lastRow, [&](int r) {
            return SheetItems::IsItem(r) && SheetItems::IsFlagged(r, area.flagColumn);
        });
        for (int item : items) {
            run.Do([&] { sheet.Cells(row, column).SetValue("  " + SheetItems::Text(item)); });
            run.Do([&] { sheet.Cells(row, column + 1).SetValue(" "); });
            ++row;
        }
        ++row;
        if (items.empty()) {
            row -= 2;
            run.Do([&] {
                CellRange heading = sheet.Cells(row, column);
                heading.ClearContents();
                heading.Interior().SetColor(Rgb(255, 255, 255));
            });
        }
    }
}

}  // namespace

std::unique_ptr<Workbook> mnuWhatWeDoStrategically_Click()
{
    const bool landscape = PV::Landscape2page;
    // One landscape request gives one landscape list, however this run ends.
    struct ClearLandscape {
        ~ClearLandscape() { PV::Landscape2page = false; }
    } clear;

    Run run(ValueFocusedSettings(landscape));
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    for (int column = 1; column <= 10; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(column % 2 ? 23 : 1); });
    run.PlaceLogo();
    run.Do([&] {
        CellRange title = sheet.Range("A1");
        title.SetValue("Business Value of " + PV::PEOnameslang + "'s " + std::to_string(PV::TotalNoItems) +
                       " Services, Functions, and Products");
        title.Font().SetBold(true);
        title.Font().SetSize(14);
        title.Font().SetUnderline(xlUnderlineStyleSingle);
    });
    run.Do([&] { sheet.Rows(5).SetRowHeight(32); });
    for (const StrategicArea& area : StrategicAreas)
        TaskSheetParts::WriteYellowBox(run, sheet.Cells(5, area.sheetColumn), area.heading);

    const std::vector<SurveyAreaWalk::Section> sections = SurveyAreaWalk::Sections(SurveyAreaWalk::SurveyAreaList());
    for (const StrategicArea& area : StrategicAreas)
        WriteAreaColumn(run, sheet, area, sections);
    return run.Finish();
}

}  // namespace OfferingLists
