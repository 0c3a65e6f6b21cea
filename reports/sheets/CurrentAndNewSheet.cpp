// The side-by-side sheet: the client's current items with their marks
// beside the new items, section by section of the survey area list; with
// the ranking mode on, the ranked sheet follows it in the same workbook.
#include "reports/sheets/TaskSheets.h"

#include "core/PublicVariables.h"
#include "reports/sheets/SheetItems.h"
#include "reports/sheets/SurveyAreaWalk.h"
#include "reports/sheets/TaskSheetLayout.h"
#include "reports/sheets/TaskSheetParts.h"

#include <vector>

namespace TaskSheets {

using namespace Spreadsheet;
using namespace TaskSheetParts;
namespace PV = PublicVariables;

// Works in two passes: first it collects the catalogue rows of each section and the line counts
// they need, then it writes them where the layout puts them. The layout sees all sections at once,
// so nothing in the lists can be written while they are being collected. Returns null when the run
// does not start.
std::unique_ptr<Workbook> mnuCurrentAndNewStuff_Click()
{
    WorkbookFrame::Run run(ComparisonSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    BeginComparison(run, sheet);
    // A6 and A7 read as one sentence over two rows, so both have to choose their wording by the
    // same flag.
    WriteBoldLine(run, sheet.Range("A6"),
                  PV::IsSalesEdition ? "Where " + PV::PEOnameslang : std::string("Assess: Time Spent, Money Spent"));
    WriteBoldLine(run, sheet.Range("A7"),
                  PV::IsSalesEdition ? "Will Save You Time and Money" : "and Current Effectiveness");

    WriteCountLine(run, sheet.Range("F5"), SheetItems::CountNew(), " New Services / Initiatives");
    WriteBoldLine(run, sheet.Range("F6"), "You'll Have Access To");
    WriteBoldLine(run, sheet.Range("F7"), "With " + PV::PEOnameslang);

    const std::vector<SurveyAreaWalk::Section> sections = SurveyAreaWalk::Sections(SurveyAreaWalk::SurveyAreaList());
    // These three lists and the placements computed from them share the index of sections. Each
    // section must therefore add exactly one entry to each, even when it has no items.
    std::vector<std::vector<int>> current;
    std::vector<std::vector<int>> fresh;
    std::vector<TaskSheetLayout::SideBySideSection> lines;
    for (const SurveyAreaWalk::Section& section : sections) {
        current.push_back(
            SheetItems::Rows(section.firstRow, section.lastRow, [](int row) { return SheetItems::IsCurrent(row); }));
        fresh.push_back(SheetItems::PlainThenStarred(section.firstRow, section.lastRow,
                                                     [](int row) { return SheetItems::IsNew(row); }));
        // The first value asks for a heading and is false for a section that continues the entry
        // before it. The two counts may differ, as the current and new lists are of independent
        // length.
        lines.push_back({!section.continuedEntry, static_cast<int>(current.back().size()),
                         static_cast<int>(fresh.back().size())});
    }
    const std::vector<TaskSheetLayout::SideBySidePlacement> placed = TaskSheetLayout::SideBySide(lines);
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const TaskSheetLayout::SideBySidePlacement& at = placed[s];
        // Row 0 means that this section gets no heading. Otherwise the same text stands over both
        // lists, in columns 1 and 6, with the mark labels from column 2 on.
        if (at.headingRow) {
            WriteHeading(run, sheet.Cells(at.headingRow, 1), sections[s].text);
            WriteMarkLabels(run, sheet.Cells(at.headingRow, 2));
            WriteHeading(run, sheet.Cells(at.headingRow, 6), sections[s].text);
        }
        int row = at.firstCurrentRow;
        for (int item : current[s])
            WriteCurrentItem(run, sheet.Cells(row++, 1), PV::Qendraarray, item);
        // The new items start from their own row, not from where the current items ended.
        row = at.firstNewRow;
        for (int item : fresh[s]) {
            const std::string text = SheetItems::Text(item);
            // Only the plain items (the first pass) put a blank beside them.
            WriteNewItem(run, sheet.Cells(row++, 6), text, SheetItems::WantsDiscussion(item),
                         !SheetItems::IsStarred(text));
        }
    }

    if (PV::CreateImpactSheets > 0)
        AddRankedSheet(run);
    // Brings the side-by-side sheet to the front, also after a ranked sheet has been added behind
    // it.
    run.Do([&] { run.Book().Sheets(1).Activate(); });
    return run.Finish();
}

}  // namespace TaskSheets
