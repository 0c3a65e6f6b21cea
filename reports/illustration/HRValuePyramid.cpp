// The HR value pyramid: "Maximize Profits" at the apex, seven business
// strategies, seven HR strategies and the 11 lifecycle areas as HR tactics,
// each box with the number of catalogue items that may impact it, and the
// catalogue in four columns below.
#include "reports/illustration/ValueIllustrations.h"

#include "core/PublicVariables.h"
#include "reports/illustration/IllustrationParts.h"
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

// A box's name already split into lines, a pointer to its counter and the marks printed after the
// number. Label is given the counter's value while the sheet is drawn, so the box shows the number
// current at that moment, not the one at program start. The asterisks refer to the notes in rows
// 13 and 17.
struct StrategyBox {
    std::vector<std::string> nameLines;
    const int16_t* count;
    const char* suffix;
};

// By first column 5, 20, 35, ... 95. Three pairs share a counter, so they
// always show one number.
const std::array<StrategyBox, 7> BusinessStrategies = {{
    {{"Increase", "Revenue"}, &PV::NmbrOfIncreaseRevenueItems, "*"},
    {{"Protect", "Revenue"}, &PV::NmbrOfProtectRevenueItems, ""},
    {{"Business Expense Management"}, &PV::NmbrOfExpenseMgmtItems, "**"},
    {{"Long Term Business Cost Containment"}, &PV::NmbrOfLongTermCostContainItems, ""},
    {{"Cost Avoidance - Lawsuits"}, &PV::NmbrOfCostAvoidLawsuitsItems, ""},
    {{"Cost Avoidance - Fines"}, &PV::NmbrOfCostAvoidFinesItems, ""},
    {{"Business Productivity"}, &PV::NmbrOfBusinessProductivityItems, "*"},
}};

// Position alone decides where a box lands, left to right, so reordering entries moves boxes on
// the sheet.
const std::array<StrategyBox, 7> HRStrategies = {{
    {{"HR Expense Management"}, &PV::NmbrOfExpenseMgmtItems, "**"},
    {{"Leveraging HR Time"}, &PV::NmbrOfLeverageResourcesItems, "**"},
    {{"Attract Best", "Talent"}, &PV::NmbrOfTalentAttractItems, ""},
    {{"Employee Productivity"}, &PV::NmbrOfEmployeeProductivityItems, ""},
    {{"Turnover Reduction"}, &PV::NmbrOfTurnoverItems, ""},
    {{"Business and Asset Protection"}, &PV::NmbrOfAssetProtectionItems, ""},
    {{"Long Term HR Cost Containment"}, &PV::NmbrOfLongTermCostContainItems, ""},
}};

// Row 12, first columns 5 to 95 in steps of 15: (95 - 5) / 15 + 1 = 7 boxes, one per table entry.
// Each is 14 columns wide, so the first covers columns 5 to 18 and column 19 stays free as a gap.
const Band BusinessBand{12, 5, 15, 95, 14, Green, 9, true, White, 50, 7};
const Band HRBand{16, 5, 15, 95, 14, Amber, 8, true, std::nullopt, 40, 7};
// Steps of 10 from 3 to 103 give 11 boxes, matching LifecycleAreas. Without a count size, the
// number loses its bold but keeps the box's size 6.
const Band TacticsBand{20, 3, 10, 103, 9, LightBlue, 6, true, std::nullopt, 35, std::nullopt};

std::string StrategyLabel(const std::array<StrategyBox, 7>& boxes, const Band& band, int firstColumn)
{
    // Turns a column back into a table index: 50 in HRBand gives (50 - 5) / 15 = 3, "Employee
    // Productivity". The index is not checked, so firstColumn must come from the same band, and a
    // band and its table must change together.
    const StrategyBox& box = boxes[static_cast<std::size_t>((firstColumn - band.first) / band.step)];
    return Label(box.nameLines, *box.count, box.suffix);
}

// The lifecycle area's own name beside its own counter, whatever sections
// the survey was divided into.
std::string TacticLabel(int firstColumn)
{
    // Column 43 gives (43 - 3) / 10 = 4, the payroll area.
    const IllustrationParts::LifecycleArea& area = IllustrationParts::LifecycleAreas[static_cast<std::size_t>(
        (firstColumn - TacticsBand.first) / TacticsBand.step)];
    return Label({area.sectionName}, *area.count);
}

}  // namespace

// Works down the sheet: Begin fills rows 1 to 9, then come the bands in rows 12, 16 and 20 with
// notes in rows 11, 13 and 17, and the list from row 22. Returns null when Begin reports that the
// run cannot go on.
std::unique_ptr<Workbook> CreateHRValuePyramid()
{
    Run run(FrameSettings("HRValuePyramid.xls", 0.45, 0.35));
    const Header header{
        .title = "HR Value Pyramid",
        .leadIn = "Human Resources (employees) impact every single part of a company's P&L, with small HR "
                  "improvements offering dramatically increased profits, and small HR mistakes capable of "
                  "devastating the bottom line.",
        .promise = "Identify your Business Objectives, and " + PV::PEOnameslang +
                   " will show you how HR will help you achieve them.\n(Use the 'interactive' HR Value Pyramid "
                   "screen in our Vantorel (Velquor) software for custom impact illustrations in your areas of "
                   "interest.)",
        .apex = "Maximize Profits",
        .apexFirstColumn = 43,
        .apexLastColumn = 70,
    };
    if (!Begin(run, header))
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    run.Do([&] {
        // A merged block keeps its text in its top left cell, so this must be the cell where Begin
        // wrote the promise. If the promise is moved or no longer holds "(U", nothing is found and
        // its font stays as it was.
        CellRange promise = sheet.Cells(6, 1);
        const int p = IllustrationParts::InStr(promise.Value().toString(), "(U");
        if (p == 0)
            return;
        FontRef font = promise.Characters(p, -1).Font();
        font.SetSize(7);
        font.SetItalic(true);
    });

    WriteNote(run, sheet, 11, 57,
              "Numbers in parentheses in each Strategy or Tactics box indicate how many of the listed " +
                  std::to_string(PV::TotalNoItems) + " HR Tasks, Products, and Services MAY impact that area.");

    DrawBand(run, sheet, BusinessBand, [](int c) { return StrategyLabel(BusinessStrategies, BusinessBand, c); });
    WriteNote(run, sheet, 13, 57,
              "* \"Increasing Revenue\" and \"Business Productivity\" can be impacted by any or all of 3 major HR "
              "areas of \"Turnover\", \"Talent Attraction\", and \"Employee Productivity\".");
    run.Do([&] { sheet.Rows(13).SetRowHeight(6); });
    DrawBand(run, sheet, HRBand, [](int c) { return StrategyLabel(HRStrategies, HRBand, c); });
    WriteNote(run, sheet, 17, 57,
              "** ALL HR Tasks, Products, and/or Services take Money and/or Time to implement.  How much Money and "
              "Time are being spent on HR depends on what is currently being done.");
    run.Do([&] { sheet.Rows(17).SetRowHeight(6); });
    DrawBand(run, sheet, TacticsBand, TacticLabel);

    // Has to follow the drawing of the bands, because it searches the finished cell texts for the
    // count and undoes part of the font that DrawBox gave the whole box.
    for (const Band* band : {&BusinessBand, &HRBand, &TacticsBand})
        EmphasiseCounts(run, sheet, *band);

    BandCaption(run, sheet, 12, 12, "Business Strategies");
    BandCaption(run, sheet, 16, 16, "HR Strategies");
    BandCaption(run, sheet, 20, 20, "HR Tactics");

    WriteFourColumnList(run, sheet);
    WriteListHeading(run, sheet, 22, 4, 110, std::to_string(PV::TotalNoItems) + " HR Tasks, Products, and Services");
    return PyramidSheet::Finish(run);
}

}  // namespace ValueIllustrations
