// The NEW services time estimate for pricing: per provider role only the
// proposed new items and their hours, a rate to fill in and the costs.
#include "reports/pricing/ServiceHoursEstimates.h"

#include "reports/pricing/PricingSheet.h"

#include <cmath>

namespace ServiceHoursEstimates {

using namespace Spreadsheet;
using namespace PricingSheet;
using WorkbookFrame::Run;

std::unique_ptr<Workbook> mnuNEWservicesHrsEst_Click()
{
    Run run(FrameSettings("NEW_Services_Hours_Estimate.xls"));
    if (!Begin(run))
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    run.Do([&] { sheet.Range("E3").SetValue("New"); });
    WriteSummaryLabels(run, sheet);

    // The lists come in the order of Roles, so proposed[k] belongs to Roles[k].
    const RoleItems proposed = ItemsOfRoles(ItemKind::Proposed);
    for (std::size_t k = 0; k < Roles.size(); ++k) {
        const Role& role = Roles[k];
        WriteHeading(run, sheet, FirstBlockRow, role.textColumn, "NEW Proposed Initiatives");
        const double hours = WriteItems(run, sheet, FirstBlockRow + 1, role, proposed[k]);
        WriteTotalLine(run, sheet, 18, role, role.newCaption, hours);
        // Each role is rounded down before E10 adds the column, so the total can be below the
        // rounded sum of the hours: 10.6 and 5.6 give 10 + 5 = 15, not 16.
        run.Do([&] { sheet.Cells(role.summaryRow, 5).SetValue(Variant(std::floor(hours))); });
    }
    run.Do([&] { sheet.Range("E9").Font().SetUnderline(xlUnderlineStyleSingle); });
    run.Do([&] { sheet.Range("E10").SetFormula("=SUM(e4:e9)"); });
    // Seen from column I, the formula multiplies the new hours in E by the rate in G. The rates
    // start at 0, so the costs stay 0 until rates are typed in.
    WriteCostColumns(run, sheet, {"Full Loaded Hrly Bill or Cost Rate", {0, 0, 0, 0, 0, 0}, "=+RC[-4]*RC[-2]", "$#,##0"});

    WriteTitle(run, sheet, " Time / NEW Services Estimate For Pricing Purposes for:  ");
    return run.Finish();
}

}  // namespace ServiceHoursEstimates
