// The HR outsourcing value pyramid of the sales editions: the business's
// cashflow at the apex, seven business-impact areas (five broken down by
// service area), the four service areas, and the catalogue in four columns
// below.
#include "reports/illustration/ValueIllustrations.h"

#include "core/PublicVariables.h"
#include "reports/illustration/PyramidSheet.h"

#include <array>
#include <string>
#include <vector>

namespace ValueIllustrations {
namespace {

using namespace Spreadsheet;
using namespace PyramidSheet;
using WorkbookFrame::Run;
namespace PV = PublicVariables;

constexpr long NoteGrey = Rgb(128, 128, 128);

struct ImpactBox {
    std::vector<std::string> nameLines;
    const int16_t* count;
    const char* suffix;
    int matrixColumn;  // of HRVMarray for the service-area rows; 0: none
};

// By first column 5, 20, 35, ... 95.
const std::array<ImpactBox, 7> ImpactAreas = {{
    {{"HR Expense Management"}, &PV::NmbrOfExpenseMgmtItems, "*", 0},
    {{"Leveraging HR Time"}, &PV::NmbrOfLeverageResourcesItems, "*", 0},
    {{"Attract Best", "Talent"}, &PV::NmbrOfTalentAttractItems, "", 6},
    {{"Employee Productivity"}, &PV::NmbrOfEmployeeProductivityItems, "", 7},
    {{"Turnover Reduction"}, &PV::NmbrOfTurnoverItems, "", 5},
    {{"Business Protection"}, &PV::NmbrOfAssetProtectionItems, "", 3},
    {{"Long Term HR Cost Containment"}, &PV::NmbrOfLongTermCostContainItems, "", 4},
}};

// The band rows are formatted as whole rows (size, bold, wrap), so the
// boxes carry no font of their own.
const Band ImpactBand{12, 5, 15, 95, 14, Amber, std::nullopt, false, std::nullopt, std::nullopt, 7};
const Band ServiceBand{20, 8, 26, 86, 20, LightBlue, std::nullopt, false, std::nullopt, std::nullopt, 6};

// The service-area rows 13 to 16 under an impact box: sections 0 to 3 of
// the survey, each by the short name of its service area.
struct ServiceArea {
    const char* sectionName;
    const char* shortLabel;
};
const std::array<ServiceArea, 4> ServiceAreas = {{
    {"Human Resources", "HR ("},
    {"Benefits Management", "Benefits ("},
    {"Workers Comp / Safety", "Workers Comp ("},
    {"Payroll and Tax Administration", "Payroll ("},
}};

// The label of a service-area row: the short name when section k is that
// service area; a survey divided otherwise (the edition switched at run
// time) names the section itself, so a count never stands under another
// section's name.
std::string ServiceAreaLabel(int k)
{
    const std::string name = PV::TacticsArrayAndStartStopNumbers(0, k).toString();
    const ServiceArea& area = ServiceAreas[static_cast<std::size_t>(k)];
    return name == area.sectionName ? area.shortLabel : name + " (";
}

void DrawServiceAreaRows(Run& run, Worksheet& sheet)
{
    for (std::size_t box = 0; box < ImpactAreas.size(); ++box) {
        const int column = ImpactBand.first + static_cast<int>(box) * ImpactBand.step;
        const int matrixColumn = ImpactAreas[box].matrixColumn;
        if (matrixColumn == 0)
            continue;
        for (int row = 13; row <= 16; ++row) {
            const int k = row - 13;
            run.Do([&] { sheet.Range(row, column, row, column + ImpactBand.width - 1).Merge(); });
            run.Do([&] {
                sheet.Cells(row, column)
                    .SetValue(ServiceAreaLabel(k) + PV::HRVMarray(k, matrixColumn).toString() + ")");
            });
        }
    }
}

}  // namespace

std::unique_ptr<Workbook> HROutsourcingValuePyramid()
{
    Run run(FrameSettings("HRoutsourcingValuePyramid.xls", 0.45, 0.35));
    const Header header{
        .title = "HR Outsourcing Value Pyramid",
        .leadIn = "Employment and Employees impact every single part of a company's success, with small Employee "
                  "improvements offering dramatically increased profits, and small Employment mistakes capable of "
                  "devastating the bottom line.",
        .promise = "Identify your Business Objectives, and " + PV::PEOnameslang +
                   " will show you how we can help you achieve them.",
        .apex = "Your Business Cashflow, Growth, Profits",
        .apexFirstColumn = 32,
        .apexLastColumn = 81,
    };
    if (!Begin(run, header))
        return nullptr;
    Worksheet& sheet = run.ReportSheet();

    WriteNote(run, sheet, 11, 57,
              "Numbers in parentheses in each box indicate how many of the listed " +
                  std::to_string(PV::TotalNoItems) + " HR Tasks, Products, and Services MAY impact that area.",
              NoteGrey, 6);

    DrawBand(run, sheet, ImpactBand, [](int c) {
        const ImpactBox& box = ImpactAreas[static_cast<std::size_t>((c - ImpactBand.first) / ImpactBand.step)];
        return Label(box.nameLines, *box.count, box.suffix);
    });
    run.Do([&] {
        CellRange row = sheet.Rows(12);
        row.Font().SetSize(10);
        row.Font().SetBold(true);
        row.SetWrapText(true);
        row.SetRowHeight(56);
    });

    run.Do([&] {
        CellRange rows = sheet.Rows("13:17");
        rows.Font().SetColor(NoteGrey);
        rows.Font().SetItalic(true);
    });
    run.Do([&] { sheet.Range(13, 5, 17, 33).Merge(); });
    run.Do([&] { sheet.Range(13, 5, 17, 33).SetWrapText(true); });
    run.Do([&] {
        sheet.Cells(13, 5).SetValue("* ALL HR Tasks, Products, and/or Services take Money and/or Time to implement.  "
                                    "How much Money and Time are being spent depends on what is currently being "
                                    "done.");
    });

    DrawBand(run, sheet, ServiceBand, [](int c) {
        const int k = (c - ServiceBand.first) / ServiceBand.step;
        return PV::TacticsArrayAndStartStopNumbers(0, k).toString() + "\n (" + PV::HRVMarray(k, 2).toString() + ")";
    });
    run.Do([&] {
        CellRange row = sheet.Rows(20);
        row.Font().SetBold(true);
        row.Font().SetSize(9);
        row.SetWrapText(true);
        row.SetRowHeight(39);
    });

    EmphasiseCounts(run, sheet, ImpactBand);
    if (!PV::IsClientRetentionEdition)
        DrawServiceAreaRows(run, sheet);
    run.Do([&] { sheet.Rows("17:18").SetRowHeight(3); });
    EmphasiseCounts(run, sheet, ServiceBand);

    WriteFourColumnList(run, sheet);
    run.Do([&] { sheet.Rows("24:100").Font().SetSize(7); });
    if (const auto height = OutsourcingListRowHeight(PV::TotalNoItems))
        run.Do([&] { sheet.Rows("24:100").SetRowHeight(*height); });

    BandCaption(run, sheet, 11, 13, "Your Business-Impact Areas");
    BandCaption(run, sheet, 19, 21, "Service / Product Areas");
    WriteListHeading(run, sheet, 22, 4, 110, std::to_string(PV::TotalNoItems) + " HR Tasks, Products, and Services");
    return PyramidSheet::Finish(run);
}

}  // namespace ValueIllustrations
