// The service time estimate for pricing: per provider role the items the
// client does now and the proposed new ones, with the hours to replace, the
// new hours, rates and costs in the summary block.
#include "reports/pricing/ServiceHoursEstimates.h"

#include "platform/Numbers.h"
#include "reports/pricing/PricingSheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ServiceHoursEstimates {
namespace {

using namespace Spreadsheet;
using namespace PricingSheet;
using WorkbookFrame::Run;

void WriteSummaryHeadings(Run& run, Worksheet& sheet)
{
    run.Do([&] { sheet.Range("D3").SetValue("Replace"); });
    run.Do([&] { sheet.Range("E3").SetValue("New"); });
    run.Do([&] { sheet.Range("F3").SetValue("Total"); });
    WriteSummaryLabels(run, sheet);
    run.Do([&] { sheet.Range("D10").SetFormula("=SUM(d4:d9)"); });
    run.Do([&] { sheet.Range("E10").SetFormula("=SUM(e4:e9)"); });
    run.Do([&] { sheet.Range("F10").SetFormula("=SUM(F4:F9)"); });
    WriteCostColumns(run, sheet, {"Hourly Billing Rate", {75, 110, 95, 95, 95, 95}, "=+RC[-3]*RC[-2]", "$#,###"});
}

void WriteReliefLine(Run& run, Worksheet& sheet, double relief)
{
    run.Do([&] {
        sheet.Range("D11").SetValue("(Remember, these hours reflect " + Numbers::NumberToText(relief * 100) +
                                    "% of the time of REPLACE things, and 100% of time on NEW things.)");
    });
}

}  // namespace

std::unique_ptr<Workbook> mnuServiceHoursEstimate_Click()
{
    Run run(FrameSettings("Service_Hours_Estimate.xls"));
    if (!Begin(run))
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    const double relief = ReliefFactor();
    WriteSummaryHeadings(run, sheet);
    WriteReliefLine(run, sheet, relief);

    const RoleItems current = ItemsOfRoles(ItemKind::Current);
    const RoleItems proposed = ItemsOfRoles(ItemKind::Proposed);
    std::size_t longest = 0;
    for (const std::vector<int>& rows : current)
        longest = std::max(longest, rows.size());
    // Three empty rows below the longest current list, the same row for
    // every role.
    const int newHeadingRow = longest == 0 ? 24 : 25 + static_cast<int>(longest);

    for (std::size_t k = 0; k < Roles.size(); ++k) {
        const Role& role = Roles[k];
        WriteHeading(run, sheet, FirstBlockRow, role.textColumn, "Current Initiatives");
        const double currentHours = WriteItems(run, sheet, FirstBlockRow + 1, role, current[k]);
        WriteHeading(run, sheet, newHeadingRow, role.textColumn, "NEW Proposed Initiatives");
        const double proposedHours = WriteItems(run, sheet, newHeadingRow + 1, role, proposed[k]);

        WriteTotalLine(run, sheet, 17, role, role.currentCaption, currentHours);
        WriteTotalLine(run, sheet, 18, role, role.newCaption, proposedHours);
        // Rounded down as one sum, so it can exceed rows 17 and 18 together.
        WriteTotalLine(run, sheet, 19, role, role.totalCaption, currentHours + proposedHours);

        // The relief share of the role's current hours as a whole.
        const double replace = std::floor(relief * currentHours);
        const double added = std::floor(proposedHours);
        run.Do([&] { sheet.Cells(role.summaryRow, 4).SetValue(Variant(replace)); });
        run.Do([&] { sheet.Cells(role.summaryRow, 5).SetValue(Variant(added)); });
        run.Do([&] { sheet.Cells(role.summaryRow, 6).SetValue(Variant(replace + added)); });
    }
    run.Do([&] { sheet.Range("D9:F9").Font().SetUnderline(xlUnderlineStyleSingle); });

    WriteTitle(run, sheet, " Time / Services Estimate For Pricing Purposes for:  ");
    return run.Finish();
}

}  // namespace ServiceHoursEstimates
