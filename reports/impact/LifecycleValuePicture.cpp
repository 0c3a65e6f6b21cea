// The lifecycle value pictures of new, unused and existing services: the 11
// lifecycle areas side by side in two bands, laid out for two facing
// landscape pages.
#include "reports/impact/ValuePictures.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/spreadsheet/TextFit.h"
#include "reports/frame/WorkbookFrame.h"
#include "reports/impact/ImpactParts.h"

#include <algorithm>

namespace ValuePictures {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using namespace ImpactParts;
using WorkbookFrame::Run;

constexpr long HeadingColor = Rgb(153, 204, 255);
// This one area can outgrow a single column, so its number is tested three times in BuildPicture:
// for counting its items ahead, for merging its heading, and for moving to the second column
// halfway.
constexpr int SplitArea = 10;

// The band decides the heading row and the first item row. The sheet column is the 1-based column
// of the item texts. These are odd numbers throughout, because the even column to the right of
// each is the narrow spacer.
struct Area {
    const char* heading;
    int band;
    int sheetColumn;
};

// Area k (1 to 11) at index k - 1; its flag column is 32 + k. Area 10 takes
// G and I under one heading over G to I.
const Area Areas[11] = {
    {"Recruiting", 1, 1},
    {"Hiring", 1, 3},
    {"Compensation", 1, 5},
    {"Employee Benefits", 1, 7},
    {"Payroll / Tax Administration", 1, 9},
    {"Performance Management", 1, 11},
    {"Workplace Liability Management", 2, 1},
    {"Workplace Safety / Workers Comp", 2, 3},
    {"Employment Compliance", 2, 5},
    {"Record Keeping / HRIS Technology", 2, 7},
    {"Separation", 2, 11},
};

// Only Existing changes which items are listed. The other three pick the same items and differ in
// the count sentence, the file name, the notice and the shading.
enum class Variation { New, UnusedOfNew, Unused, Existing };

struct Wording {
    bool notice;
    bool shades;
    std::string countLine;
    const char* fileName;
};

// Reads the global totals at the moment of the call, so they must be up to date before a picture
// is started. The result is a copy and doesn't follow later changes.
Wording WordingOf(Variation variation)
{
    // The number comes from the two totals and not from counting list entries: with 120 items and
    // 45 checked it is 75. An item flagged for several areas is listed in each of them, so the
    // entries on the sheet need not add up to this number.
    const std::string unused = std::to_string(static_cast<int16_t>(PV::TotalNoItems - PV::TotalItemsChecked));
    switch (variation) {
    case Variation::New:
        // The notice is a modal box, so it is left out while all reports are being created, where
        // it would hold up the batch.
        return {!PV::CreatingAllReports, true,
                "Value of NEW Assistance / Initiatives - " + unused +
                    " things you are NOT doing now that you'll have access to from " + PV::PEOnameslang,
                "NEW_Services_Yarrel_Value.xls"};
    case Variation::UnusedOfNew:
        return {false, true,
                "UNUSED Assistance / Initiatives (" + unused + " things you are NOT doing now)you have access to from " +
                    PV::PEOnameslang,
                "UNUSED_Services_Yarrel_Value.xls"};
    case Variation::Unused:
        return {false, false,
                "UNUSED Assistance / Initiatives (" + unused +
                    " things you are NOT doing now) you have access to from " + PV::PEOnameslang,
                "UNUSED_Services_Yarrel_Value.xls"};
    case Variation::Existing:
        return {true, false,
                "Value of EXISTING Assistance / Initiatives - " + std::to_string(PV::TotalItemsChecked) +
                    " things you ARE receiving now from " + PV::PEOnameslang,
                "EXISTING_Service_Tactical_Yarrel_Value.xls"};
    }
    return {};
}

// An item must carry the flag in the area's own column, which is 33 for area 1 and 43 for area 11,
// and must also have the matching answer. The areas are tested independently of each other, so one
// item may qualify for several.
bool Qualifies(Variation variation, int row, int area)
{
    const Item item = ProfileItem(row);
    if (!(item.cell(32 + area) == Variant(PV::Flag)))
        return false;
    return variation == Variation::Existing ? item.done() : item.notDone();
}

// Used for the layout before anything is listed: it shows how deep the first band gets and where
// area 10 has to be divided.
int QualifyingCount(Variation variation, int area)
{
    int count = 0;
    for (int r = 1; r <= LastItemRow; ++r)
        if (Qualifies(variation, r, area))
            ++count;
    return count;
}

WorkbookFrame::GeneratorSettings FrameSettings(const std::string& fileName)
{
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Staged;
    s.look.fontSize = 6;
    s.look.margins = {0.25, 0.5, 0.14, 0.14, 0.3, 0.3};
    s.look.zoom = 100;
    // Repeats the title and the prepared-by line on each printed page, so the second of the two
    // facing pages is headed too.
    s.look.printTitleRows = "$1:$2";
    s.look.orientation = WorkbookFrame::Orientation::Landscape;
    s.look.footer = WorkbookFrame::Footer::FirmOnly;
    s.logo = WorkbookFrame::Logo::RightHeader;
    s.logoColumn = 12;
    s.fileName = fileName;
    return s;
}

// Takes either a single cell or the merged range of area 10. The text goes to the top left cell
// because that is the one cell of a merged range that holds a value, while the borders and the
// colour go to the whole range.
void FormatHeading(CellRange cell, const char* text)
{
    cell.Font().SetBold(true);
    cell.Font().SetSize(11);
    cell.SetHorizontalAlignment(3);
    cell.SetVerticalAlignment(xlCenter);
    cell.Interior().SetColor(HeadingColor);
    cell.SetWrapText(true);
    cell.Borders().SetWeight(3);
    cell.Cells(1, 1).SetValue(text);
}

void WriteTitleBlock(Run& run, Worksheet& sheet, const Wording& wording)
{
    run.Do([&] {
        CellRange cell = sheet.Range("A1");
        cell.SetValue("Employee Lifecycle Value of Employment and Employee Related Tasks, Products, or Services");
        cell.Font().SetBold(true);
        cell.Font().SetSize(13);
        // The 24 characters are exactly "Employee Lifecycle Value". The count must be changed
        // together with the title text.
        cell.Characters(1, 24).Font().SetUnderline(xlUnderlineStyleSingle);
    });
    run.Do([&] { TextCell(sheet.Range("A2"), PreparedBy(), 12, true); });
    run.Do([&] { DateCell(sheet.Range("A3"), 11, true); });
    run.Do([&] { TextCell(sheet.Range("A5"), wording.countLine, 11, true); });
}

// An item at row R of an area column: its name with a thin left edge
// (none in the right half of area 10), shaded when the wording shades and
// the client wants to discuss it, and a blank in the spacer column.
void ListItem(Run& run, Worksheet& sheet, int row, int column, int profileRow, bool leftEdge, bool shades)
{
    const Item item = ProfileItem(profileRow);
    run.Do([&] { sheet.Cells(row, column).SetValue(item.cell(0)); });
    if (leftEdge)
        run.Do([&] { sheet.Cells(row, column).Borders(xlEdgeLeft).SetWeight(xlThin); });
    if (shades && item.interest())
        run.Do([&] { WorkbookFrame::InterestFill(sheet.Cells(row, column)); });
    // Spreadsheet text runs over into an empty neighbour cell. The blank makes the spacer
    // non-empty, so a long item name is cut off at its column and doesn't spill into the next
    // area.
    run.Do([&] { sheet.Cells(row, column + 1).SetValue(" "); });
}

// Shows the notice, starts the run, writes the head, measures the first band and then fills the
// areas one by one. The result is null when the run can't start.
std::unique_ptr<Workbook> BuildPicture(Variation variation)
{
    // Whatever way the run ends, the two-page variant of the strategic
    // offering list is not asked for any more.
    struct ClearLandscape {
        ~ClearLandscape() { PV::Landscape2page = false; }
    } clearLandscape;

    BeginCommand();
    const Wording wording = WordingOf(variation);
    if (wording.notice)
        Dialogs::MsgBox(FormattingNoticeText(), Dialogs::vbOKOnly + Dialogs::vbInformation, PV::ProductLongName);

    Run run(FrameSettings(wording.fileName));
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    // Odd columns are wide enough for item texts and even ones are thin gaps, which is what the
    // odd sheet columns in the area table rely on.
    for (int column = 1; column <= 24; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(column % 2 == 1 ? 21 : 0.5); });
    run.PlaceLogo();
    WriteTitleBlock(run, sheet, wording);

    // The second band starts below the longest column of the first, so the six areas of band 1
    // must be counted before any heading of band 2 can be placed.
    int depth = 0;
    for (int area = 1; area <= 6; ++area)
        depth = std::max(depth, QualifyingCount(variation, area));
    const int splitCount = QualifyingCount(variation, SplitArea);

    // With a depth of 14, the first band lists its items in rows 8 to 21, rows 22 and 23 stay
    // empty, the second heading is in row 24 and its items start in row 26. With no items in the
    // first band the heading is in row 10.
    const int band2Heading = depth + 10;
    for (int area = 1; area <= 11; ++area) {
        const Area& a = Areas[area - 1];
        const int headingRow = a.band == 1 ? 6 : band2Heading;
        const int firstRow = a.band == 1 ? 8 : band2Heading + 2;
        const int column = a.sheetColumn;
        if (area == SplitArea)
            run.Do([&] {
                CellRange merged = sheet.Range(headingRow, column, headingRow, column + 2);
                merged.Merge();
                FormatHeading(merged, a.heading);
            });
        else
            run.Do([&] { FormatHeading(sheet.Cells(headingRow, column), a.heading); });

        int row = firstRow;
        bool split = false;
        for (int r = 1; r <= PV::LastProfileRow; ++r) {
            if (!Qualifies(variation, r, area))
                continue;
            // The first half (rounded up) of area 10 goes into G, the rest
            // into I from the top again.
            if (area == SplitArea && !split && row - firstRow >= splitCount / 2.0) {
                // Half of the count is compared as a fraction. With 5 items the limit is 2.5, so
                // offsets 0, 1 and 2 stay in G and the item at offset 3 starts column I, which
                // gets the remaining 2. Integer division would make the limit 2 and leave G the
                // shorter half. The flag keeps the row from being reset again further down.
                split = true;
                row = firstRow;
            }
            ListItem(run, sheet, row++, split ? column + 2 : column, r, !split, wording.shades);
        }
    }
    // The longer area names take two lines in both bands.
    for (const int row : {6, band2Heading})
        run.Do([&] { GrowRowToWrappedText(sheet, row); });
    return run.Finish();
}

}  // namespace

std::string FormattingNoticeText()
{
    return "There is typically A LOT of information on this report, which warrants some manual formatting once it's "
           "exported.\n\nIt is initially formatted in anticipation of showing/presenting it on two facing landscape "
           "pieces of paper, and will probably need need a manual pagebreak inserted at the appropriate spot.";
}

std::unique_ptr<Workbook> mnuNewEElifecycleValue_Click()
{
    // Either setting is enough to choose the unused wording. The listed items are the same in both
    // cases.
    const bool retention = PV::ShowRetentionTools || PV::IsClientRetentionEdition;
    return BuildPicture(retention ? Variation::UnusedOfNew : Variation::New);
}

// Also runs as the follow-on of the strategic picture for a client, so it has to work without any
// preparation by its caller.
std::unique_ptr<Workbook> CreateUnusedEElifecycleValue()
{
    return BuildPicture(Variation::Unused);
}

std::unique_ptr<Workbook> mnuExistingEElifecycleValue_Click()
{
    return BuildPicture(Variation::Existing);
}

}  // namespace ValuePictures
