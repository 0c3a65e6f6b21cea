// The strategic value pictures of new, unused and existing services: the
// five objectives side by side, each column grouped by survey section.
#include "platform/spreadsheet/TextFit.h"
#include "reports/impact/ValuePictures.h"

#include "core/PublicVariables.h"
#include "reports/frame/WorkbookFrame.h"
#include "reports/impact/ImpactParts.h"

namespace ValuePictures {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using namespace ImpactParts;
using WorkbookFrame::Run;

// Leaves row 8 empty between the objective headings in row 7 and the first section.
constexpr int FirstListRow = 9;

// New and Unused list the same items and differ in their texts, footer and file name. Existing
// lists the current items instead.
enum class Kind { New, Unused, Existing };

// The flag column selects the items and the sheet column places them. Sheet columns are odd, since
// the even column after each is a spacer that receives blanks.
struct Objective {
    int flagColumn;
    const char* heading;
    int sheetColumn;
};

// Flag columns 14 (HR expense) and 19 (leveraging time) have no column here.
const Objective Objectives[] = {
    {13, "Business Protection", 1},      {15, "Long Term Cost Containment", 3}, {16, "Turnover Reduction", 5},
    {17, "Talent Attraction", 7},        {18, "Employee Productivity", 9},
};

bool Listed(Kind kind, const Item& item, int flagColumn)
{
    return kind == Kind::Existing ? IsCurrentItem(item, flagColumn) : IsNewItem(item, flagColumn);
}

// Counts over the whole profile, whatever objective an item belongs to, so an item shown under
// three objectives counts once and one shown under none still counts. Rows without a name are left
// out.
int UnusedCount()
{
    int count = 0;
    for (int r = 1; r <= PV::LastProfileRow; ++r) {
        const Item item = ProfileItem(r);
        if (item.named() && item.notDone())
            ++count;
    }
    return count;
}

std::string CountSentence(Kind kind)
{
    switch (kind) {
    case Kind::New:
        return "NEW Assistance / Initiatives (" + std::to_string(UnusedCount()) +
               " things you are NOT doing now) You'll Have Access To With " + PV::PEOnameslang;
    case Kind::Unused:
        return "UNUSED Assistance / Initiatives (" + std::to_string(UnusedCount()) +
               " things you are NOT doing now) You Have Access To With " + PV::PEOnameslang;
    case Kind::Existing:
        // The number is what remains after taking the unused items from the total: 120 items with
        // 75 unused give 45. The existing and the unused pictures therefore always add up to the
        // same total, and a profile item not marked as undone is counted as received.
        return "Value of EXISTING Assistance / Initiatives - " +
               std::to_string(static_cast<int16_t>(PV::TotalNoItems - UnusedCount())) +
               " things you have received or ARE receiving now from " + PV::PEOnameslang;
    }
    return {};
}

std::string Legend(Kind kind)
{
    // Any value other than "FE" selects the affiliate wording.
    const bool feeExtra = PV::FeeExtraOrAffiliate == "FE";
    const std::string yellow = "  Items highlighted in yellow are those you expressed specific interest in.";
    const std::string asterisk =
        feeExtra ? "(Asterisks (*) indicate Fee-Extra services." : "(Asterisks (*) indicate Affiliate-Provided services.";
    // The UNUSED picture of the affiliate wording keeps the sentence about
    // yellow; the existing-services picture never has it.
    const bool withYellow = kind == Kind::New || (kind == Kind::Unused && !feeExtra);
    // Both asterisk sentences open a parenthesis that they don't close. The closing one is added
    // here, so that the sentence about yellow, when present, stays inside it.
    return asterisk + (withYellow ? yellow : "") + ")";
}

WorkbookFrame::GeneratorSettings FrameSettings(Kind kind)
{
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Staged;
    s.autoSaveNotice = true;
    s.look.fontSize = 6;
    s.look.orientation = WorkbookFrame::Orientation::Landscape;
    s.look.margins = {0.25, 0.6, 0.5, 0.5, 0.3, 0.3};
    s.look.zoom = 100;
    s.look.footer = kind == Kind::New ? WorkbookFrame::Footer::Standard : WorkbookFrame::Footer::FirmOnly;
    s.logo = WorkbookFrame::Logo::RightHeader;
    s.logoColumn = 10;
    // Only a setting. It takes effect through the Protect call at the end of BuildPicture.
    s.protection = WorkbookFrame::Protection::WhenProtectForZellan;
    s.fileName = kind == Kind::New      ? "Overall_NEW_Biz_Value.xls"
                 : kind == Kind::Unused ? "Overall_UNUSED_Biz_Value.xls"
                                        : "Overall_EXISTING_Biz_Value.xls";
    return s;
}

void WriteHeader(Run& run, Worksheet& sheet, Kind kind)
{
    run.Do([&] {
        CellRange cell = sheet.Range("A1");
        cell.SetValue(kind == Kind::New      ? "Overall Business-Impact Value Report"
                      : kind == Kind::Unused ? "Business-Impact Value Report"
                                             : "Current Business-Impact Value Report");
        cell.Font().SetBold(true);
        cell.Font().SetSize(13);
        cell.Font().SetUnderline(xlUnderlineStyleSingle);
    });
    run.Do([&] { TextCell(sheet.Range("A2"), PreparedBy(), 11, true); });
    run.Do([&] { DateCell(sheet.Range("A3"), 11, true); });
    run.Do([&] { TextCell(sheet.Range("A5"), CountSentence(kind), 11, true); });
    run.Do([&] {
        CellRange cell = sheet.Range("A6");
        cell.SetValue(Legend(kind));
        cell.Font().SetBold(false);
        cell.Font().SetItalic(true);
        cell.Font().SetSize(6);
    });
    // All five headings are in place before the row is fitted, because the fitting depends on the
    // wrapped text, its size and the column width.
    for (const Objective& objective : Objectives)
        run.Do([&] {
            CellRange cell = sheet.Cells(7, objective.sheetColumn);
            cell.Font().SetBold(true);
            cell.Font().SetSize(11);
            cell.SetHorizontalAlignment(3);
            cell.SetVerticalAlignment(2);
            cell.Interior().SetColor(GoldColor);
            cell.SetWrapText(true);
            cell.Borders().SetWeight(3);
            cell.SetValue(objective.heading);
        });
    // "Long Term Cost Containment" takes two lines.
    run.Do([&] { GrowRowToWrappedText(sheet, 7); });
}

// One objective's column: each section's heading in upper case over its
// listed items, an empty row after each section; a heading without items
// gives its row to the next section.
void WriteObjective(Run& run, Worksheet& sheet, Kind kind, const Objective& objective)
{
    const int c = objective.sheetColumn;
    int r = FirstListRow;
    for (int k = 0; k < 18; ++k) {
        // Kept to tell afterwards whether the section wrote anything below its heading.
        const int start = r;
        const std::string name = PV::TacticsArrayAndStartStopNumbers(0, k).toString();
        if (!name.empty()) {
            // The heading is written before it is known whether any item follows. This avoids a
            // separate search through the section, at the price of clearing the heading again
            // below.
            run.Do([&] {
                WorkbookFrame::SectionHeading(sheet.Cells(r, c), UCase(name));
                // The blank keeps the long text on the left from running over the spacer into the
                // next objective's column.
                sheet.Cells(r, c + 1).SetValue(" ");
            });
            ++r;
            // Both bounds are inclusive.
            const auto [first, last] = SectionRows(k);
            for (int i = first; i <= last; ++i) {
                const Item item = ProfileItem(i);
                if (!Listed(kind, item, objective.flagColumn))
                    continue;
                run.Do([&] {
                    sheet.Cells(r, c).SetValue("  " + item.name());
                    sheet.Cells(r, c + 1).SetValue(" ");
                });
                // With ShowSelectedSolutionsAndImpact set, the proposed items are highlighted;
                // otherwise it is those the client is interested in. The fill must come before the
                // row advances, because it addresses the cell just written.
                if (PV::ShowSelectedSolutionsAndImpact ? item.proposed() : item.interest())
                    run.Do([&] { WorkbookFrame::InterestFill(sheet.Cells(r, c)); });
                ++r;
            }
        }
        // One row used means a heading and nothing else. A section starting in row 9 without items
        // goes back from 10 to 9, and the next heading takes its place. With 3 items it has
        // reached row 13, which stays empty, and the next section starts in 14. An unnamed section
        // has used no row and takes the other branch, which moves down by one.
        if (r == start + 1) {
            --r;
            run.Do([&] {
                CellRange cell = sheet.Cells(r, c);
                // Clearing the contents leaves the formatting behind, so the fill of the heading
                // has to be set back to white separately. Without that, an empty last section
                // would leave a coloured cell.
                cell.ClearContents();
                cell.Font().SetBold(true);
                cell.Interior().SetColor(WhiteColor);
            });
        } else {
            ++r;
        }
    }
}

// The flag is set only when the run can't start and is otherwise left as it was, so the caller has
// to initialise it. It may be null for callers that don't need to know.
std::unique_ptr<Workbook> BuildPicture(Kind kind, bool* ended)
{
    BeginCommand();
    Run run(FrameSettings(kind));
    if (!run.Start()) {
        if (ended)
            *ended = true;
        return nullptr;
    }
    Worksheet& sheet = run.ReportSheet();
    for (int column = 1; column <= 10; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(column % 2 == 1 ? 23 : 1); });
    run.PlaceLogo();
    WriteHeader(run, sheet, kind);
    for (const Objective& objective : Objectives)
        WriteObjective(run, sheet, kind, objective);
    // Comes after the last write, since a protected sheet refuses further changes to its locked
    // cells.
    run.Protect(sheet);
    return run.Finish();
}

}  // namespace

// The text is compared exactly, including case. "Prospect" gives the NEW picture and any other
// value the UNUSED one, but only "Client" adds the lifecycle picture. The two workbooks are built
// one after the other and returned together, and either may be null.
StrategicRun Create_NEW_or_UNUSED_Services_Value_Report(const std::string& ProspectOrClient)
{
    StrategicRun result;
    bool ended = false;
    result.strategic = BuildPicture(ProspectOrClient == "Prospect" ? Kind::New : Kind::Unused, &ended);
    // Without a spreadsheet application there is no follow-on either.
    if (ProspectOrClient == "Client" && !ended)
        result.lifecycle = CreateUnusedEElifecycleValue();
    return result;
}

std::unique_ptr<Workbook> mnuExistingStrategicValue_Click()
{
    // Nothing follows this picture, so there is no need to learn whether the run started.
    return BuildPicture(Kind::Existing, nullptr);
}

}  // namespace ValuePictures
