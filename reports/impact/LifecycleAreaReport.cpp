// The lifecycle area value impact report of one of the 11 lifecycle areas.
#include "reports/impact/ValueImpactReports.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "reports/frame/WorkbookFrame.h"
#include "reports/impact/ImpactParts.h"

#include <optional>

namespace ValueImpactReports {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using namespace ImpactParts;
using WorkbookFrame::Run;

// Rows 1 to 9 hold the title block and row 10 the section headings and mark labels, so both lists
// start just below.
constexpr int FirstListRow = 11;

struct Area {
    // Points at the global counter, so the constant table still gives the count as it stands when
    // the report is made.
    const int16_t* count;
    const char* title;  // the fixed title
    const char* fileName;
};

// Area k (1 to 11) at index k - 1; its flag column is 32 + k.
const Area Areas[11] = {
    {&PV::NmbrOfRecruitingItems, "Recruiting", "Recruiting_Issues.xls"},
    {&PV::NmbrOfHiringItems, "Hiring", "Hiring_Issues.xls"},
    {&PV::NmbrOfCompensationItems, "Compensation", "Compensation_Issues.xls"},
    {&PV::NmbrOfBenefitsItems, "Employee Benefits", "Benefits_Issues.xls"},
    {&PV::NmbrOfPayrollAndTaxItems, "Payroll & Tax Administration", "Payroll_Issues.xls"},
    {&PV::NmbrOfPerformanceMgmntItems, "Performance Management", "Performance_Issues.xls"},
    {&PV::NmbrOfWorkplaceLiabilityItems, "Workplace Liability Management", "Workplace_Liability_Issues.xls"},
    {&PV::NmbrOfSafetyWCItems, "Workplace Safety & Workers Comp", "Safety_WC_Issues.xls"},
    {&PV::NmbrOfComplianceItems, "Employment Compliance", "Compliance_Issues.xls"},
    {&PV::NmbrOfRecordsHRISItems, "Record Keeping & HRIS", "Recordkeeping_HRIS_Issues.xls"},
    {&PV::NmbrOfSeparationItems, "Separation", "Separation_Issues.xls"},
};

std::optional<int> AreaNumber(const Variant& selected)
{
    const std::optional<double> number = selected.asNumber();
    // The range is tested before the cast, so a number too large for int is never converted. 3 is
    // accepted; 0, 12 and 3.5 give nothing.
    if (!number || *number < 1 || *number > 11 || *number != static_cast<int>(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

// The section table holds the 11 lifecycle sections when exactly its first
// 11 slots are named; the 4 service areas of the sales layout are no
// lifecycle areas.
bool HoldsLifecycleSections()
{
    // Each slot must be blank exactly when k is 11 or more. With four names the test fails at k =
    // 4, which is blank too early; with twelve it fails at k = 11, which is named.
    for (int k = 0; k < 18; ++k)
        if ((PV::TacticsArrayAndStartStopNumbers(0, k) == Variant("")) != (k >= 11))
            return false;
    return true;
}

WorkbookFrame::GeneratorSettings FrameSettings(const std::string& fileName)
{
    WorkbookFrame::GeneratorSettings s = ReportSettings(fileName);
    s.look.margins = {0.25, 0.6, 0.5, 0.5, 0.3, 0.3};
    s.look.fitPagesWide = 1;
    s.look.fitPagesTall = 2;
    // The printed title rows and the frozen pane both end at row 9, the last line of the title
    // block; a longer or shorter block means changing both, and FirstListRow too.
    s.look.printTitleRows = "$1:$9";
    s.look.freezePanesAt = "A10";
    return s;
}

void BoldLine(Run& run, Worksheet& sheet, const char* address, const std::string& text)
{
    run.Do([&] { TextCell(sheet.Range(address), text, 10, true); });
}

// itemCount is the area's catalogue count, whatever the answers; newCount covers only the items
// not done now, and the caller must have counted them before this runs.
void WriteTitleBlock(Run& run, Worksheet& sheet, const std::string& title, int16_t itemCount, int newCount)
{
    run.Do([&] { LifecycleAreaLabel(sheet.Range("A1"), title); });
    run.Do([&] {
        TextCell(sheet.Range("A2"),
                 "Assessment of " + std::to_string(itemCount) + "  Issue-Specific Tasks, Products, or Services", 12);
    });
    run.Do([&] { TextCell(sheet.Range("A3"), PreparedBy(), 11); });
    run.Do([&] { DateCell(sheet.Range("A4"), 10); });
    BoldLine(run, sheet, "A6", "Your Current Effort / Initiatives That Affect");
    BoldLine(run, sheet, "A7", "Or Are Affected By " + title);
    BoldLine(run, sheet, "A8", PV::IsSalesEdition ? "Where " + PV::PEOnameslang : "Assess: Time Spent, Money Spent");
    BoldLine(run, sheet, "A9", PV::IsSalesEdition ? "Will Save You Time and Money" : "And Current Effectiveness");
    run.Do([&] {
        CellRange cell = sheet.Range("F6");
        // The leading blank and "New" are what CountWithUnderlinedNew relies on to place its
        // underline.
        CountWithUnderlinedNew(cell, newCount, " New Services / Initiatives That Affect");
        cell.Font().SetBold(true);
        cell.Font().SetSize(10);
    });
    BoldLine(run, sheet, "F7", "Or Are Affected By " + title);
    BoldLine(run, sheet, "F8", "You'll Have Access To With");
    BoldLine(run, sheet, "F9", PV::PEOnameslang);
    for (const char* address : {"A10", "F10"})
        run.Do([&] { WorkbookFrame::SectionHeading(sheet.Range(address), title); });
    // The labels fill B10 to D10, between the two headings, and row 10 grows to fit them.
    run.Do([&] { MarkLabels(sheet, 10, false); });
}

// One pass in catalogue order, the current items on the left and the new
// ones on the right; without the selected solutions the fee-extra new items
// follow all the others.
void WriteLists(Run& run, Worksheet& sheet, int column)
{
    // The two sides advance separately, so a current and a new item on the same row have nothing
    // to do with each other. New items turn yellow when proposed if the selected solutions are
    // shown, otherwise when the client wants to discuss them.
    const bool selected = PV::ShowSelectedSolutionsAndImpact;
    int left = FirstListRow;
    int right = FirstListRow;
    const auto writeNew = [&](const Item& item) {
        NewItemRow(run, sheet, right++, item, selected ? item.proposed() : item.interest());
    };
    for (int r = 1; r <= PV::LastProfileRow; ++r) {
        const Item item = ProfileItem(r);
        if (IsCurrentItem(item, column))
            CurrentItemRow(run, sheet, left++, item, true);
        else if (IsNewItem(item, column) && (selected || !item.starred()))
            writeNew(item);
    }
    // Takes just the starred items the first pass held back, so no new item is written twice. If
    // rows 20, 21 and 22 are new and 21 is starred, F11 gets row 20, F12 row 22 and F13 row 21.
    if (!selected)
        for (int r = 1; r <= PV::LastProfileRow; ++r) {
            const Item item = ProfileItem(r);
            if (IsNewItem(item, column) && item.starred())
                writeNew(item);
        }
}

}  // namespace

// Gives the section table's own name for the area where that can be relied on, otherwise the fixed
// title. Area 9 and the sales edition always use the fixed one. Area 3 reads slot 2 of the table,
// and a number outside 1 to 11 gives an empty text.
std::string AreaTitle(int area)
{
    if (area < 1 || area > 11)
        return {};
    if (area == 9 || PV::IsSalesEdition || !HoldsLifecycleSections())
        return Areas[area - 1].title;
    return PV::TacticsArrayAndStartStopNumbers(0, area - 1).toString();
}

std::string AreaFileName(int area)
{
    // The range test guards the array index; any other number gives an empty name.
    return area >= 1 && area <= 11 ? Areas[area - 1].fileName : "";
}

// Checks the selection before any workbook exists, then counts, writes the title block and fills
// the lists. Returns nothing when the selection is no area number or the frame cannot start.
std::unique_ptr<Workbook> TacticalEeLifeCycleReports(const Variant& TacticReportSelected)
{
    BeginCommand();
    const std::optional<int> k = AreaNumber(TacticReportSelected);
    if (!k)
        return nullptr;
    const Area& area = Areas[*k - 1];
    // Area 1 reads flag column 33 and area 11 column 43.
    const int column = 32 + *k;
    const std::string title = AreaTitle(*k);

    Run run(FrameSettings(area.fileName));
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    ListColumnWidths(run, sheet, 1, 3);
    run.PlaceLogo();

    int newCount = 0;
    // Uses the same IsNewItem test as WriteLists, so the number in F6 agrees with the list under
    // it. It needs a pass of its own because the heading is written first.
    for (int r = 1; r <= PV::LastProfileRow; ++r)
        if (IsNewItem(ProfileItem(r), column))
            ++newCount;
    WriteTitleBlock(run, sheet, title, *area.count, newCount);
    WriteLists(run, sheet, column);

    if (PV::CreateImpactSheets > 0) {
        // The answers are copied to the ranked list first, so that the prioritization worksheet
        // added next can draw on current ones.
        run.Do([] { RankingTaskList::CopyAnswersToRankedList(); });
        AddPrioritizationWorksheet(run, title, static_cast<int16_t>(column), "Tasks and Services Prioritization Worksheet",
                                   Layout::Lifecycle);
    }
    // Makes the report sheet the active one before finishing, whether or not the worksheet was
    // added.
    run.Do([&] { sheet.Activate(); });
    return run.Finish();
}

}  // namespace ValueImpactReports
