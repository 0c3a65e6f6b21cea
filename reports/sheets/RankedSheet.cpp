// The ranked sheet of the side-by-side workbook ("Tasks and Services
// Prioritization Worksheet"): the same current and new items as two lists in
// impact-rank order over the whole catalogue.
#include "reports/sheets/TaskSheetParts.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "reports/sheets/SheetItems.h"

#include <algorithm>

namespace TaskSheetParts {

using namespace Spreadsheet;
namespace PV = PublicVariables;
using RankingTaskList::QendraarrayRanked;

namespace {

constexpr const char* Explanation =
    "Numbers in parenthesis by each listed Task/Service indicate how many Strategic and Tactical areas, "
    "respectively, may be impacted.  ALL listed tasks and initiatives have business impact and are important.  "
    "Even those that may impact only one Strategic area.  So use \"business sense\" and HR expertise to develop a "
    "plan appropriate to the unique total circumstances of the client company.";

// Fits the sheet to one page across and two down. Rows 1 to 9 repeat on each printed page, which
// includes the captions of row 9 but not the headings of row 10.
WorkbookFrame::SheetLook RankedLook()
{
    WorkbookFrame::SheetLook look;
    look.fontSize = 8;
    look.margins = {0.25, 0.6, 0.5, 0.5, 0.3, 0.3};
    look.fitPagesWide = 1;
    look.fitPagesTall = 2;
    look.printTitleRows = "$1:$9";
    look.footer = WorkbookFrame::Footer::Standard;
    return look;
}

// Fills rows 1 to 10 with text that does not depend on the answers. The lists in AddRankedSheet
// start on row 11, so a further row here means moving their start as well.
void WriteFixedCells(WorkbookFrame::Run& run, Worksheet& sheet)
{
    run.Do([&] {
        CellRange title = sheet.Range("A1");
        title.SetValue("Tactical Employee Lifecycle Area:   ALL");
        title.Font().SetBold(true);
        title.Font().SetSize(13);
        // The first 33 characters run up to and including the colon, so "ALL" is not underlined.
        // The count has to follow any change to the title.
        title.Characters(1, 33).Font().SetUnderline(xlUnderlineStyleSingle);
    });
    run.Do([&] {
        sheet.Range("A2").SetValue("Tasks and Services Prioritization Worksheet");
        sheet.Range("A2").Font().SetSize(12);
    });
    run.Do([&] { sheet.Rows(4).SetRowHeight(27); });
    run.Do([&] {
        CellRange text = sheet.Range("A5:G6");
        text.Merge();
        // A5 is the top left cell of the merged range, the one that holds its value.
        sheet.Range("A5").SetValue(Explanation);
        text.SetWrapText(true);
        text.Font().SetSize(9);
    });
    run.Do([&] { sheet.Rows("5:7").SetRowHeight(15); });
    WriteBoldLine(run, sheet.Range("A9"), "Current Effort / Initiatives");
    WriteBoldLine(run, sheet.Range("F9"), "New Tasks / Services / Initiative Options");
    WriteHeading(run, sheet.Range("A10"), "Tasks, Products, Services by Impact Rank");
    WriteMarkLabels(run, sheet.Range("B10"));
    WriteHeading(run, sheet.Range("F10"), "Tasks, Products, Services by Impact Rank");
}

}  // namespace

// Adds a second sheet to the workbook of a run that has already started, so it has to be called
// before the run is finished. It walks the ranked list once and deals its rows out to two columns,
// which keeps both lists in rank order.
void AddRankedSheet(WorkbookFrame::Run& run)
{
    // Has to come before the loop below, which reads the answers from the ranked list.
    run.Do([] { RankingTaskList::CopyAnswersToRankedList(); });
    // Stays null unless the sheet was really added. In that case the function leaves early, and
    // the first sheet keeps its content and its name.
    Worksheet* added = nullptr;
    run.Do([&] { added = &run.Book().AddSheetAfter(run.Book().Sheets(1)); });
    if (!added)
        return;
    Worksheet& sheet = *added;
    run.SetUpSheet(sheet, RankedLook());
    static const double widths[] = {38, 5, 5, 5, 1, 38, 3};
    for (int column = 1; column <= 7; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(widths[column - 1]); });
    run.PlaceLogo(sheet);
    WriteFixedCells(run, sheet);

    // Each list has its own next row, so neither has gaps where a rank went to the other.
    int current = 11;
    int fresh = 11;
    // Keeps the loop within the profile rows: a total of 0 or less writes nothing, and one above
    // LastProfileRow is cut to it.
    const int last = std::clamp<int>(PV::TotalNoItems, 0, PV::LastProfileRow);
    for (int r = 1; r <= last; ++r) {
        // A row goes to one list at most: the current test comes first, and a row that passes
        // neither test is left out.
        if (SheetItems::IsCurrent(QendraarrayRanked, r)) {
            WriteCurrentItem(run, sheet.Cells(current++, 1), QendraarrayRanked, r);
        } else if (SheetItems::IsNew(QendraarrayRanked, r)) {
            // With ShowSelectedSolutionsAndImpact on, the highlight follows the comment in column
            // 6 of the ranked row; otherwise it follows the same kind of discussion test as the
            // side-by-side sheet.
            const bool highlight = PV::ShowSelectedSolutionsAndImpact ? PV::IsProposedComment(QendraarrayRanked(r, 6))
                                                                      : SheetItems::WantsDiscussion(QendraarrayRanked, r);
            WriteNewItem(run, sheet.Cells(fresh++, 6), QendraarrayRanked(r, 0).toString(), highlight, true);
        }
    }
    // The new sheet was placed after sheet 1, so index 1 still means the side-by-side sheet.
    run.Do([&] { run.Book().Sheets(1).SetName("by Employee Lifecycle groups"); });
    run.Do([&] { sheet.SetName("by ranked HR Biz Impact Factor"); });
}

}  // namespace TaskSheetParts
