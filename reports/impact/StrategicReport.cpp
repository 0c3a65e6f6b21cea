// The strategic value impact report of one objective, the survey form's
// five objective entries, the Expense Management entry and the inactive one.
#include "reports/impact/ValueImpactReports.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/Dialogs.h"
#include "reports/frame/WorkbookFrame.h"
#include "reports/impact/ImpactParts.h"
#include "timeestimate/HRCostsWorksheet.h"
#include "timeestimate/WorksheetParts.h"

namespace ValueImpactReports {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using namespace ImpactParts;
using WorkbookFrame::Run;

// The row under the merged headings in rows 7 to 10. The freeze position in the frame settings is
// the same row written as text, so the two must be changed together.
constexpr int FirstListRow = 11;

// Starts from the settings shared by the impact reports and replaces only the margins, the zoom
// and the freeze position. Freezing at a cell in column A holds the rows above it and no columns.
WorkbookFrame::GeneratorSettings FrameSettings(const std::string& fileName)
{
    WorkbookFrame::GeneratorSettings s = ReportSettings(fileName);
    s.look.margins = {0.5, 0.6, 0.5, 0.5, 0.5, 0.3};
    s.look.zoom = 100;
    s.look.freezePanesAt = "A11";
    return s;
}

// The item count is printed as the caller passes it and isn't checked against the lists below.
void WriteTitleBlock(Run& run, Worksheet& sheet, const std::string& title, int16_t itemCount)
{
    run.Do([&] { ObjectiveLabel(sheet.Range("A1")); });
    run.Do([&] { ObjectiveTitle(sheet.Range("A2"), title); });
    run.Do([&] {
        TextCell(sheet.Range("A3"), std::to_string(itemCount) + " Issue-Specific Tasks, Products, or Services", 12);
    });
    run.Do([&] { TextCell(sheet.Range("A4"), PreparedBy(), 11); });
    run.Do([&] { DateCell(sheet.Range("A5"), 10); });
    // These rows carry the merged headings on both sides. Merged cells don't grow with wrapped
    // text, so the four heights, 51 points together, set the room for the heading here and for the
    // one in column F.
    run.Do([&] { sheet.Range("7:10").SetRowHeight(12.75); });
    run.Do([&] {
        CellRange block = sheet.Range("A7:A10");
        block.Merge();
        block.SetWrapText(true);
        // The value goes into the top left cell of the merged block. The sales edition promises
        // savings, while the other editions ask the reader to assess time, money and
        // effectiveness.
        sheet.Range("A7").SetValue(PV::IsSalesEdition
                                       ? "Your Current Effort / Initiatives Impacting " + title + " Where " +
                                             PV::PEOnameslang + " Will Save You Time and Money"
                                       : "Your Current Effort / Initiatives Impacting " + title +
                                             ".  Assess:  Time Spent, Money Spent, and Current Effectiveness");
        block.Font().SetBold(true);
        block.Font().SetSize(10);
    });
}

// The counterpart of the block in A7 to A10. It relies on the row heights that WriteTitleBlock has
// set.
void WriteNewHeading(Run& run, Worksheet& sheet, const std::string& title, int newCount)
{
    run.Do([&] {
        CellRange block = sheet.Range("F7:F10");
        block.Merge();
        block.SetWrapText(true);
        CountWithUnderlinedNew(sheet.Range("F7"), newCount,
                               " New Services / Initiatives Impacting " + title + " You'll Have Access To" + " With " +
                                   PV::PEOnameslang);
        // Bold and size apply to the whole block and leave underlining alone, so the emphasis on
        // one word survives them.
        block.Font().SetBold(true);
        block.Font().SetSize(10);
    });
}

// Section by section: the current items on the left, the new items on the
// right (fee-extra items after the others of their section); a section
// shows its heading only on the side that lists something of it.
void WriteLists(Run& run, Worksheet& sheet, int column)
{
    // The labels go into the first list row itself, which the first section heading on either side
    // shares with them.
    run.Do([&] { MarkLabels(sheet, FirstListRow, true); });
    int row = FirstListRow;
    WorksheetParts::ForEachSection([&](const std::string& name, int first, int last) {
        // Looks ahead for one matching item and stops at the first, so no heading has to be taken
        // back later. The return below leaves only the callback of this section, and the next
        // section continues at the same row.
        bool any = false;
        for (int r = first; r <= last && !any; ++r)
            any = IsCurrentItem(ProfileItem(r), column);
        if (!any)
            return;
        run.Do([&] { WorkbookFrame::SectionHeading(sheet.Cells(row, 1), name); });
        // Sections follow each other without an empty row. A first section with 3 current items
        // has its heading in row 11 and items in rows 12 to 14, and the next heading is in row 15.
        ++row;
        for (int r = first; r <= last; ++r)
            if (IsCurrentItem(ProfileItem(r), column))
                CurrentItemRow(run, sheet, row++, ProfileItem(r), true);
    });

    // The right side starts again at the top and is filled independently, so the same section can
    // stand at different heights on the two sides.
    row = FirstListRow;
    WorksheetParts::ForEachSection([&](const std::string& name, int first, int last) {
        bool any = false;
        for (int r = first; r <= last && !any; ++r)
            any = IsNewItem(ProfileItem(r), column);
        if (!any)
            return;
        run.Do([&] { WorkbookFrame::SectionHeading(sheet.Cells(row, 6), name); });
        ++row;
        // Two passes over the section put the starred items last and keep the profile order within
        // each group. If rows 20 and 22 are starred and 21 is not, the order is 21, 20, 22. Each
        // new item matches exactly one pass, so none is listed twice.
        for (const bool starred : {false, true})
            for (int r = first; r <= last; ++r) {
                const Item item = ProfileItem(r);
                if (IsNewItem(item, column) && item.starred() == starred)
                    NewItemRow(run, sheet, row++, item, item.interest() || item.proposed());
            }
    });
}

}  // namespace

// Builds the report sheet from the head down and adds the ranked sheet on request. The flag column
// alone decides which items are listed; the name and the item count only supply text. The result
// is null when the run can't start.
std::unique_ptr<Workbook> HRvalueReportGenerator(const std::string& StrategyName, int16_t NmbrOfStrategyItems,
                                                 int16_t StrategyColumn, const std::string& ReportFileSaveName)
{
    BeginCommand();
    Run run(FrameSettings(ReportFileSaveName));
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    ListColumnWidths(run, sheet, 0.5, 0.5);
    run.PlaceLogo();

    WriteTitleBlock(run, sheet, StrategyName, NmbrOfStrategyItems);
    // The heading above the new items states their number, so they are counted before WriteLists
    // places any of them.
    int newCount = 0;
    for (int r = 1; r <= PV::LastProfileRow; ++r)
        if (IsNewItem(ProfileItem(r), StrategyColumn))
            ++newCount;
    WriteNewHeading(run, sheet, StrategyName, newCount);
    WriteLists(run, sheet, StrategyColumn);

    if (PV::CreateImpactSheets > 0) {
        // The second sheet reads the ranked items and not the profile, so this step must come
        // first. Otherwise the sheet would be built from whatever the ranked list held before.
        run.Do([] { RankingTaskList::CopyAnswersToRankedList(); });
        AddPrioritizationWorksheet(run, StrategyName, StrategyColumn, "Task and Services Prioritization Worksheet",
                                   Layout::Strategic);
    }
    // Adding a sheet makes it the active one. This brings the main report back to the front, and
    // it does no harm when there is only one sheet.
    run.Do([&] { sheet.Activate(); });
    return run.Finish();
}

// The table is built once, on the first call, and the returned reference stays valid until the
// program ends. It stores the addresses of the item counts and not their values, so whoever reads
// a count through it gets the present number.
const std::vector<Objective>& Objectives()
{
    static const std::vector<Objective> objectives = {
        {"mnuAssetProtection_Click", "Business Protection", &PV::NmbrOfAssetProtectionItems, 13,
         "Business_Protection.xls"},
        {"mnuLongTermCostContain_Click", "Long Term Cost Containment\n(Health, WC, SUI)",
         &PV::NmbrOfLongTermCostContainItems, 15, "Long_Term_Cost_Containment.xls"},
        {"mnuTurnover_Click", "Turnover Reduction", &PV::NmbrOfTurnoverItems, 16, "Turnover_Reduction.xls"},
        {"mnuTalentAttract_Click", "Talent Attraction", &PV::NmbrOfTalentAttractItems, 17, "Talent_Attraction.xls"},
        {"mnuEmployeeProductivity_Click", "Employee Productivity", &PV::NmbrOfEmployeeProductivityItems, 18,
         "Employee_Productivity.xls"},
    };
    return objectives;
}

std::unique_ptr<Workbook> ExpenseManagement()
{
    BeginCommand();
    // This entry sets up no run of its own, so it asks for the notice directly.
    WorkbookFrame::ShowAutoSaveNoticeOnce();
    const int answer =
        Dialogs::MsgBox("The 'Expense Management' impact of our Service is essentially the financial impact on the "
                        "'today costs' you have now that will either be eliminated or otherwise impacted by our "
                        "Service.\n\nYour list of activities, services or products that fall into this category can "
                        "best be seen by printing the 'HR Costs Worksheet' under the 'Create HR Function Reports' "
                        "menu button.\n\nWould you like to generate that report now?",
                        Dialogs::vbYesNo + Dialogs::vbInformation, PV::ProductLongName);
    // A null result is the normal outcome of answering No and not a sign of failure. Callers have
    // to accept it.
    if (answer != Dialogs::vbYes)
        return nullptr;
    return HRCostsWorksheet::Create();
}

void InactiveEntry()
{
    Dialogs::MsgBox("inactive button on this screen", Dialogs::vbOKOnly);
}

}  // namespace ValueImpactReports
