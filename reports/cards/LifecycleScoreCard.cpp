// The lifecycle impact score card: how much of the offering the client does
// in each of the 11 lifecycle areas, then in each survey service area.
#include "reports/cards/ReportCards.h"

#include "core/PublicVariables.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "reports/cards/CardLayout.h"
#include "reports/cards/ScoreBar.h"

#include <string>

namespace ReportCards {
namespace {

using namespace Spreadsheet;
namespace PV = PublicVariables;
using CardLayout::Ranked;
using CardLayout::Step;

// One row of the lifecycle block. `available` is the address of a global counter, not its value,
// so the figure is read when the card is built rather than when the table is initialised.
struct LifecycleArea {
    const char* label;
    int column;
    const int16_t* available;
};

// The order is the order on the card: the first entry lands on row 26 and the last on row 46.
// `column` is the catalogue flag column that TickedItems counts in. The loop in
// WriteLifecycleBlock runs to a fixed 11, so an entry added here is drawn only when that bound and
// the rows below the block change too.
const LifecycleArea LifecycleAreas[] = {
    {"Recruiting", 33, &PV::NmbrOfRecruitingItems},
    {"Hiring", 34, &PV::NmbrOfHiringItems},
    {"Compensation", 35, &PV::NmbrOfCompensationItems},
    {"Employee Benefits", 36, &PV::NmbrOfBenefitsItems},
    {"Payroll & Tax Administration", 37, &PV::NmbrOfPayrollAndTaxItems},
    {"Performance Management", 38, &PV::NmbrOfPerformanceMgmntItems},
    {"Workplace Liability Mgmt.", 39, &PV::NmbrOfWorkplaceLiabilityItems},
    {"Workplace Safety & WC", 40, &PV::NmbrOfSafetyWCItems},
    {"Employment Compliance", 41, &PV::NmbrOfComplianceItems},
    {"Record Keeping & HRIS", 42, &PV::NmbrOfRecordsHRISItems},
    {"Separation", 43, &PV::NmbrOfSeparationItems},
};

std::string Introduction()
{
    return "The following dashboard indicates how many initiatives included in " + PV::PEOnameslang + "'s offering " +
           CardLayout::Client() +
           " is currently doing in the 11 essential parts of the Employee Lifecycle that, if not done properly or to "
           "their fullest extent, can hold back a company's cashflow, growth, and profits.\n\n"
           "Not all employment, employee, and HR initiatives have equal \"impact weight\" against the shown "
           "objectives.  So the illustration is simply a preliminary visual gauge to assist you in examining key "
           "business objectives that can aid in your success and help you protect your company.\n\n\n\n";
}

// Each step stands on its own, so a heading that fails does not hold back the next ones. The order
// matters around column A: the shared ColumnA format comes before the A23 heading, which then sets
// its own size, weight and alignment.
void WriteHeading(Worksheet& sheet, const Step& step)
{
    step([&] {
        CellRange title = sheet.Range("A1");
        title.SetValue("Employee Lifecycle Impact Assessment Score Card");
        title.Font().SetBold(true);
        title.Font().SetSize(16);
    });
    step([&] {
        sheet.Range("A2").SetValue(CardLayout::PreparedBy());
        sheet.Range("A2").Font().SetSize(12);
    });
    step([&] {
        CellRange date = sheet.Range("A3");
        date.SetValue(Today());
        // A date value shows as a date, as the spreadsheet application
        // formats a date it is given.
        date.SetNumberFormat("mmmm d, yyyy");
        date.Font().SetSize(11);
        date.SetHorizontalAlignment(xlLeft);
        sheet.Rows(3).SetRowHeight(14);
    });
    step([&] {
        CellRange block = sheet.Range("A4:AA21");
        block.Merge();
        block.SetWrapText(true);
        block.SetVerticalAlignment(xlTop);
        sheet.Range("A4").SetValue(Introduction());
        sheet.Range("A4").Font().SetSize(11);
    });
    step([&] {
        sheet.Range("D22").SetValue("Your Current Initiatives, out of All Available");
        sheet.Range("D22").Font().SetSize(10);
    });
    step([&] { CardLayout::ColumnA(sheet, 57); });
    step([&] {
        CellRange heading = sheet.Range("A23");
        heading.SetValue("Employee Lifecycle Impact Areas:");
        heading.Font().SetUnderline(xlUnderlineStyleSingle);
        heading.Font().SetSize(15);
        heading.Font().SetBold(true);
        heading.SetHorizontalAlignment(xlLeft);
    });
    step([&] { CardLayout::Legend(sheet); });
    step([&] {
        CardLayout::Scale(sheet);
        sheet.Rows(24).SetRowHeight(12);
    });
    if (Ranked() && !PV::ShowSelectedSolutionsAndImpact)
        step([&] { CardLayout::ImpactFactorCaption(sheet); });
    step([&] { CardLayout::Marks(sheet, 45); });
}

void WriteLifecycleBlock(Worksheet& sheet, const Step& step)
{
    for (int k = 1; k <= 11; ++k) {
        const LifecycleArea& area = LifecycleAreas[k - 1];
        // k = 1 gives row 26 and k = 11 gives row 46; the odd row after each bar is a narrow gap.
        const int row = 24 + 2 * k;
        const int available = *area.available;
        // Both figures are numbers of items even when a ranking mode is on, which is why
        // AreaWording is asked for the "available" text and not the "maximum" one.
        const int doing = CardLayout::TickedItems(area.column);
        step([&] { CardLayout::AreaLabel(sheet, row, area.label); });
        step([&] { ScoreBar::Draw(sheet, row, doing, available, CardLayout::AreaWording(available, false)); });
        step([&] { sheet.Rows(row + 1).SetRowHeight(6); });
    }
}

void WriteServiceBlock(Worksheet& sheet, const Step& step)
{
    // Row 47 got 6 points as the gap after the last lifecycle row; running this afterwards is what
    // leaves it at 5.
    step([&] {
        for (int row : {47, 48, 50})
            sheet.Rows(row).SetRowHeight(5);
    });
    // ColumnA gave rows 22 to 57 a 14-point font, so this has to come later to bring A49 to A57
    // down to 12.
    step([&] { sheet.Range("A49:A71").Font().SetSize(12); });
    step([&] {
        CellRange heading = sheet.Range("A49");
        heading.SetValue(PV::PEOnameslang + " Service Delivery Areas:");
        heading.Font().SetUnderline(xlUnderlineStyleSingle);
        heading.SetHorizontalAlignment(xlLeft);
        heading.Font().SetBold(false);
    });
    // Starting at row 51 leaves row 50 as the gap under the heading in A49.
    CardLayout::ServiceAreaRows(sheet, step, 51);
}

}  // namespace

std::unique_ptr<Workbook> mnuCreateYarrelreportCard_Click()
{
    // The three parts run from top to bottom because the later ones override row heights and fonts
    // set by the earlier ones. The finished workbook belongs to the caller.
    return CardLayout::BuildCard("Yarrel_Report_Card.xls", CardLayout::Pages::OneSheet, [](Worksheet& sheet, const Step& step) {
        WriteHeading(sheet, step);
        WriteLifecycleBlock(sheet, step);
        WriteServiceBlock(sheet, step);
    });
}

}  // namespace ReportCards
