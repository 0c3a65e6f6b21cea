// The four service-area pages: for each of the first four survey sections a
// page with the section's name, its value-matrix count and its items in two
// columns, saved under the section's name in the program folder.
#include "tools/zTestModuleForStuff.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "reports/frame/WorkbookFrame.h"
#include "reports/impact/ImpactParts.h"

#include <string>
#include <string_view>

namespace zTestModuleForStuff {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using WorkbookFrame::Run;

constexpr int Pages = 4;
// Rows 1 and 2 carry the title band and the sentence with the count; row 3 stays free above the
// items.
constexpr int FirstItemRow = 4;
constexpr int LeftItemColumn = 2;   // B
constexpr int RightItemColumn = 4;  // D
constexpr long TitleColor = Rgb(153, 205, 255);

WorkbookFrame::GeneratorSettings Settings(const std::string& fileName)
{
    WorkbookFrame::GeneratorSettings s;
    // Every failing step is passed over; what failed is reported once the
    // page is done (the closing warning), and a failed save by the save.
    s.errorForm = WorkbookFrame::ErrorForm::Staged;
    s.fileName = fileName;
    s.watermark = true;
    s.look.fontSize = 8;
    s.look.orientation = WorkbookFrame::Orientation::Portrait;
    s.look.margins = {0.25, 0.6, 0.75, 0.75, 2.5, 0.6};
    s.look.zoom = 100;
    s.look.footer = WorkbookFrame::Footer::Standard;
    return s;
}

// Only the last character counts here; an asterisk elsewhere in the name does not move the item to
// the second pass.
bool EndsWithAsterisk(const std::string& name)
{
    return !name.empty() && name.back() == '*';
}

// Walks the section's rows twice, first for names without a closing asterisk and then for those
// with one, so the latter come last. Row and column carry over between the passes, which makes
// both groups one continuous list over the two columns.
void WriteItems(Run& run, Worksheet& sheet, int firstRow, int lastRow, int16_t count)
{
    int row = FirstItemRow;
    int column = LeftItemColumn;
    // The split is tested in single precision after every catalogue row,
    // taken or not, and happens once.
    const float splitAfter = static_cast<float>(count) / 2.0f + 3.0f;
    for (const bool asteriskPass : {false, true})
        for (int item = firstRow; item <= lastRow; ++item) {
            const std::string name = PV::Qendraarray(item, 0).toString();
            if (!name.empty() && EndsWithAsterisk(name) == asteriskPass) {
                run.Do([&] { sheet.Cells(row, column).SetValue(name); });
                // The blank keeps the cell to the right from being empty, so a name wider than its
                // column is cut off at the edge instead of running on into the neighbouring
                // column.
                run.Do([&] { sheet.Cells(row, column + 1).SetValue(" "); });
                run.Do([&] { sheet.Cells(row, column).Borders().SetWeight(xlHairline); });
                ++row;
            }
            // With a count of 10 the limit is 8: the fifth item fills row 8, the row becomes 9,
            // and the list goes on at the top of the right column. With 11 the limit is 8.5, so
            // the left column again takes five and the right one gets six. The test on the column
            // keeps a long right column from being sent back to the top.
            if (static_cast<float>(row) > splitAfter && column == LeftItemColumn) {
                column = RightItemColumn;
                row = FirstItemRow;
            }
        }
}

// The same k picks the section's name (a column of row 0), its count (a row of HRVMarray) and its
// catalogue rows, so these three must stay in the same section order.
std::unique_ptr<Workbook> Page(int k)
{
    const std::string title = PV::TacticsArrayAndStartStopNumbers(0, k).toString();
    // A count that does not convert to a 16-bit number becomes 0; the page is still made and its
    // sentence then says 0 parts.
    const int16_t count = Numbers::ToInteger16(PV::HRVMarray(k, 2)).value_or(0);
    Run run(Settings(BucketPageFileName(title)));
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    run.PlaceWatermark(sheet);

    for (const int spacer : {1, 3, 5})
        run.Do([&] { sheet.Columns(spacer).SetColumnWidth(1); });
    for (const int items : {LeftItemColumn, RightItemColumn})
        run.Do([&] { sheet.Columns(items).SetColumnWidth(42); });
    run.Do([&] { sheet.Rows(1).SetRowHeight(31.5); });
    run.Do([&] {
        CellRange band = sheet.Range("A1:E1");
        band.Merge();
        band.SetValue(title);
        band.Font().SetBold(true);
        band.Font().SetSize(16);
        band.SetHorizontalAlignment(xlCenter);
        band.SetVerticalAlignment(xlCenter);
        band.Interior().SetColor(TitleColor);
    });
    run.Do([&] {
        CellRange sentence = sheet.Range("A2:E2");
        sentence.Merge();
        sentence.SetValue(std::to_string(count) + " parts of " + PV::PEOnameslang +
                          "'s offering are available from this Service Area");
        sentence.Font().SetBold(true);
        sentence.Font().SetItalic(true);
        sentence.Font().SetSize(11);
        sentence.SetHorizontalAlignment(xlCenter);
    });

    // A section without a name still gets its page with the heading rows, but no catalogue rows
    // are looked up or listed for it.
    if (!title.empty()) {
        const auto [firstRow, lastRow] = ImpactParts::SectionRows(k);
        WriteItems(run, sheet, firstRow, lastRow, count);
    }
    return run.Finish();
}

}  // namespace

std::string BucketPageFileName(const std::string& sectionName)
{
    std::string name = sectionName;
    // Characters that Windows does not allow in file names, and control characters, become a dash:
    // "Pay/Benefits" gives "Pay-Benefits Page.xls". The cast to unsigned matters where char is
    // signed, since accented letters would otherwise be negative, count as below 32 and be
    // replaced too.
    for (char& c : name)
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 32)
            c = '-';
    return name + " Page.xls";
}

std::vector<std::unique_ptr<Workbook>> CreateFourBucketPages()
{
    std::vector<std::unique_ptr<Workbook>> pages;
    // The sales edition skips the question, as the first condition already decides. Any answer but
    // Yes returns an empty list.
    if (!PV::IsSalesEdition &&
        Dialogs::MsgBox("Ap is in Korvex mode, and 4 buckets probably won't group right.  Continue?",
                        Dialogs::vbQuestion + Dialogs::vbYesNo, PV::ProductCode) != Dialogs::vbYes)
        return pages;
    // A page that could not be started is added as a null pointer, so the list keeps one entry per
    // section in section order; callers must test each entry before using it.
    for (int k = 0; k < Pages; ++k)
        pages.push_back(Page(k));
    return pages;
}

}  // namespace zTestModuleForStuff
