// The prioritization worksheet: the second, ranked sheet of the strategic
// and the lifecycle area value impact reports.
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

// The row right below the column labels in row 10. Both lists start here, so moving the labels
// means moving this as well.
constexpr int FirstListRow = 11;

// The strategic sheet prints at a fixed 100 percent. The lifecycle sheet is fitted to one page in
// width and two in height, and repeats the titles, the note and the two list headings of row 9 on
// each page.
WorkbookFrame::SheetLook Look(Layout layout)
{
    WorkbookFrame::SheetLook look;
    look.fontSize = 8;
    look.footer = WorkbookFrame::Footer::Standard;
    if (layout == Layout::Strategic) {
        look.margins = {0.5, 0.6, 0.5, 0.5, 0.5, 0.3};
        look.zoom = 100;
    } else {
        look.margins = {0.25, 0.6, 0.5, 0.5, 0.3, 0.3};
        look.fitPagesWide = 1;
        look.fitPagesTall = 2;
        look.printTitleRows = "$1:$9";
    }
    return look;
}

// The layouts differ in rows 1 to 4 and in the last argument for the mark labels. The note and the
// list headings are common to both, so the rows above must leave row 5 onwards free.
void WriteHead(Run& run, Worksheet& sheet, const std::string& areaTitle, const std::string& sheetTitle, Layout layout)
{
    if (layout == Layout::Strategic) {
        run.Do([&] { ObjectiveLabel(sheet.Range("A1")); });
        run.Do([&] { ObjectiveTitle(sheet.Range("A2"), areaTitle); });
        run.Do([&] { TextCell(sheet.Range("A3"), sheetTitle, 12); });
    } else {
        run.Do([&] { LifecycleAreaLabel(sheet.Range("A1"), areaTitle); });
        run.Do([&] { TextCell(sheet.Range("A2"), sheetTitle, 12); });
        run.Do([&] { sheet.Rows(4).SetRowHeight(27); });
    }
    run.Do([&] {
        CellRange note = sheet.Range("A5:G7");
        note.Merge();
        sheet.Range("A5").SetValue(
            "Numbers in parenthesis by each listed Task/Service indicate how many Strategic and Tactical areas, "
            "respectively, may be impacted.  ALL listed tasks and initiatives have business impact and are "
            "important.  Even those that may impact only one Strategic area.  So use \"business sense\" and HR "
            "expertise to develop a plan appropriate to the unique total circumstances of the client company.");
        note.SetWrapText(true);
        note.Font().SetSize(9);
        // Rows don't grow by themselves for wrapped text in merged cells. The three rows are
        // therefore given a fixed height, 45 points together, and a longer note would need more.
        sheet.Range("5:7").SetRowHeight(15);
    });
    // The pair members are captured by name because a C++17 lambda can't capture structured
    // bindings through a plain reference default.
    for (const auto& [address, text] : {std::pair{"A9", "Current Effort / Initiatives"},
                                        std::pair{"F9", "New Tasks / Services / Initiative Options"}})
        run.Do([&, address = address, text = text] { TextCell(sheet.Range(address), text, 10, true); });
    for (const char* address : {"A10", "F10"})
        run.Do([&] { WorkbookFrame::SectionHeading(sheet.Range(address), "Tasks, Products, Services by Impact Rank"); });
    run.Do([&] { MarkLabels(sheet, 10, layout == Layout::Strategic); });
}

// Rows past the ranked items are never read.
int LastRankedRow()
{
    // A negative total gives 0, so the loops don't run at all, and a total above the profile size
    // stops at the last profile row. The explicit int lets the arguments have different integer
    // types.
    return std::clamp<int>(PV::TotalNoItems, 0, PV::LastProfileRow);
}

}  // namespace

// Needs a run that has been started and a ranked list that is already filled, since the rows are
// read from the ranked items. The new sheet goes behind the first one and belongs to the same
// workbook, so the caller still finishes the run.
void AddPrioritizationWorksheet(Run& run, const std::string& areaTitle, int16_t flagColumn,
                                const std::string& sheetTitle, Layout layout)
{
    if (run.ended())
        return;
    Workbook& book = run.Book();
    // Stays null when the step that adds the sheet doesn't complete. It is checked before the
    // reference is taken, and the workbook then keeps its first sheet only.
    Worksheet* added = nullptr;
    run.Do([&] { added = &book.AddSheetAfter(book.Sheets(1)); });
    if (!added)
        return;
    Worksheet& sheet = *added;
    run.SetUpSheet(sheet, Look(layout));
    const bool lifecycle = layout == Layout::Lifecycle;
    ListColumnWidths(run, sheet, lifecycle ? 1 : 0.5, lifecycle ? 3 : 0.5);
    run.PlaceLogo(sheet);
    WriteHead(run, sheet, areaTitle, sheetTitle, layout);

    // The ranked rows in the order the ranking last computed; the lifecycle
    // layout also marks current items without any time or cost mark.
    int row = FirstListRow;
    // The row advances only for a match, so the list has no gaps: if ranks 1, 3 and 4 match, they
    // take rows 11, 12 and 13 and keep their ranking order.
    for (int r = 1; r <= LastRankedRow(); ++r)
        if (IsCurrentItem(RankedItem(r), flagColumn))
            CurrentItemRow(run, sheet, row++, RankedItem(r), lifecycle);
    // The new items start level with the current ones. Their row counter is independent, so items
    // side by side in one row have no relation to each other.
    row = FirstListRow;
    for (int r = 1; r <= LastRankedRow(); ++r) {
        const Item item = RankedItem(r);
        if (IsNewItem(item, flagColumn))
            NewItemRow(run, sheet, row++, item,
                       PV::ShowSelectedSolutionsAndImpact ? item.proposed() : item.interest());
    }

    // Spreadsheet sheet names may have at most 31 characters. These two have 28 and 30, which
    // leaves hardly any room for longer wording.
    run.Do([&] { book.Sheets(1).SetName("by Employee Lifecycle groups"); });
    run.Do([&] { sheet.SetName("by ranked HR Biz Impact Factor"); });
}

}  // namespace ValueImpactReports
