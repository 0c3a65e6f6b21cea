// The time savings report: the current items that take executive time on
// the left and those that take administrative time on the right, by survey
// section, each list numbered through.
#include "reports/impact/ValueImpactReports.h"

#include "core/PublicVariables.h"
#include "reports/frame/WorkbookFrame.h"
#include "reports/impact/ImpactParts.h"

#include <algorithm>
#include <utility>

namespace ValueImpactReports {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using namespace ImpactParts;
using WorkbookFrame::Run;

// The title block fills the rows above, so the lists begin here; the freeze position "A10" in
// FrameSettings has to move with this value.
constexpr int FirstListRow = 10;
// Each entry of the section list stands for this many catalogue rows. LeverageTimeResources counts
// its row ranges from it; the entries themselves hold no row numbers.
constexpr int PageRows = 25;

WorkbookFrame::GeneratorSettings FrameSettings()
{
    WorkbookFrame::GeneratorSettings s = ReportSettings("Leveraging_Time_Resources.xls");
    s.look.margins = {0.25, 0.6, 0.5, 0.5, 0.3, 0.3};
    s.look.zoom = 100;
    s.look.printTitleRows = "$1:$8";
    s.look.freezePanesAt = "A10";
    return s;
}

void WriteTitleBlock(Run& run, Worksheet& sheet)
{
    run.Do([&] { ObjectiveLabel(sheet.Range("A1")); });
    run.Do([&] { ObjectiveTitle(sheet.Range("A2"), "Leverage Time Resources"); });
    run.Do([&] {
        TextCell(sheet.Range("A3"), "Assessment of Executive Time and Administrative Support Time Spent on HR", 12);
    });
    run.Do([&] { TextCell(sheet.Range("A4"), PreparedBy(), 11); });
    run.Do([&] { DateCell(sheet.Range("A5"), 10); });
    run.Do([&] { sheet.Range("7:10").SetRowHeight(12.75); });
    const std::string relief = PV::PEOnameslang + " Could Provide Relief";
    const std::pair<const char*, std::string> blocks[] = {
        {"A7:A9", "Current Employer Activities (Owner / Executive) Where " + relief},
        {"F7:F9", "Current Employer Activities (Administrative Support) Where " + relief},
    };
    for (const auto& [address, text] : blocks)
        run.Do([&, address = address, &text = text] {
            // The text goes into the first cell because a merged area shows only that one;
            // wrapping lets the long sentence use all three rows.
            CellRange block = sheet.Range(address);
            block.Merge();
            block.Cells(1, 1).SetValue(text);
            block.Font().SetBold(true);
            block.Font().SetSize(10);
            block.SetWrapText(true);
        });
}

// One side of the report: column A with the executive-time items, or
// column F with the administrative-time ones.
struct Side {
    int column;
    int markColumn;  // 2 executive time, 3 administrative time
    int row = FirstListRow;
    int number = 1;
    int headingRow = 0;
};

// Writes at the side's next free row, then advances row and number, so the caller passes the same
// Side again for the next item. The number runs on across sections.
void WriteItem(Run& run, Worksheet& sheet, Side& side, const Item& item)
{
    run.Do([&] { sheet.Cells(side.row, side.column).SetValue(WorkbookFrame::ItemLabel(side.number, item.name())); });
    // A cell holding a blank is not empty, so a long label cannot spill over it.
    run.Do([&] { sheet.Cells(side.row, side.column + 1).SetValue(" "); });
    run.Do([&] { sheet.Cells(side.row, side.column).Borders().SetWeight(xlHairline); });
    if (item.interest())
        run.Do([&] { WorkbookFrame::InterestFill(sheet.Cells(side.row, side.column)); });
    ++side.number;
    ++side.row;
}

// An index past the end gives false, so the caller can look ahead without its own bounds check.
// The word is matched case-sensitively, anywhere in the entry.
bool IsContinuation(const std::vector<std::string>& list, std::size_t index)
{
    return index < list.size() && list[index].find("continued") != std::string::npos;
}

}  // namespace

// Fills both lists in one walk over the sections. Each Side keeps its own row and number, so the
// same section can stand at different heights left and right.
std::unique_ptr<Workbook> LeverageTimeResources(const std::vector<std::string>& sectionList)
{
    BeginCommand();
    Run run(FrameSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    ListColumnWidths(run, sheet, 0.5, 0.5);
    run.PlaceLogo();
    WriteTitleBlock(run, sheet);

    // A section's heading entry is followed by one "continued" entry per
    // further page; a heading that gets no item gives its row to the next.
    Side sides[2] = {{1, 2}, {6, 3}};
    int first = 1;
    int last = PageRows;
    const std::size_t entries = sectionList.size();
    for (std::size_t i = 0; i < entries; ++i) {
        int continued = 0;
        while (IsContinuation(sectionList, i + 1 + continued))
            ++continued;
        // With one continuation entry after the first section, last goes from 25 to 50 and rows 1
        // to 50 come under one heading.
        last += PageRows * continued;
        for (Side& side : sides) {
            side.headingRow = side.row;
            run.Do([&] { WorkbookFrame::SectionHeading(sheet.Cells(side.row, side.column), sectionList[i]); });
            ++side.row;
        }
        // The cap keeps a long section list from reading past the end of the catalogue.
        for (int r = first; r <= std::min(last, PV::LastProfileRow); ++r) {
            const Item item = ProfileItem(r);
            // The sides are tested separately: an item ticked in both mark columns appears in both
            // lists, with each list's own number.
            for (Side& side : sides)
                if (item.named() && item.done() && PV::IsTicked(item.cell(side.markColumn)))
                    WriteItem(run, sheet, side, item);
        }
        // Continuing that example, first becomes 51 and last 75 for the next section.
        first += PageRows * (continued + 1);
        last += PageRows;
        for (Side& side : sides)
            if (side.row == side.headingRow + 1)
                side.row = side.headingRow;
        // Skips the continuation entries already covered; the loop's own increment then moves to
        // the next section.
        i += static_cast<std::size_t>(continued);
    }
    // Row and headingRow are equal here only if the last section gave this side no item. No later
    // heading overwrites that one, so it is cleared. A headingRow of 0 means the section list was
    // empty and nothing was written.
    for (Side& side : sides)
        if (side.row == side.headingRow && side.headingRow != 0)
            run.Do([&] { sheet.Cells(side.headingRow, side.column).Clear(); });

    return run.Finish();
}

}  // namespace ValueImpactReports
