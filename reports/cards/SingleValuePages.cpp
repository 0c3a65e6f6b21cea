// The six single-value pages: the whole offering under "Manage Time", then
// one sheet per business-impact area with the items that serve it, each
// grouped by survey section and spread over columns.
#include "reports/cards/ReportCards.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "reports/cards/CardLayout.h"
#include "reports/frame/WorkbookFrame.h"

#include <algorithm>
#include <string>

namespace ReportCards {
namespace {

using namespace Spreadsheet;
namespace PV = PublicVariables;
using CardLayout::Step;

// Describes one sheet. The flag column and the count must belong to the same area, because the
// flag picks the items while the count sets the length of the columns they are spread over. Flag
// column 0 is the item text itself, so on the first page the flag test adds nothing to the item
// test.
struct ValuePage {
    const char* title;
    const char* tabName;
    int flagColumn;  // 0: every item
    const int16_t* count;
};

// The order is the sheet order, and the command relies on it: entry 0 goes on the frame's own
// sheet with the longer heading, and the last entry gets the taller title row. Its tab name leaves
// out the second title line, since Excel allows 31 characters at most and no title of 44.
const ValuePage ValuePages[] = {
    {"Manage Time", "Manage Time", 0, &PV::TotalNoItems},
    {"Business Protection", "Business Protection", 13, &PV::NmbrOfAssetProtectionItems},
    {"Turnover Reduction", "Turnover Reduction", 16, &PV::NmbrOfTurnoverItems},
    {"Employee Productivity", "Employee Productivity", 18, &PV::NmbrOfEmployeeProductivityItems},
    {"Talent Attraction", "Talent Attraction", 17, &PV::NmbrOfTalentAttractItems},
    {"Long Term Cost Containment\n(Health, WC, SUI)", "Long Term Cost Containment", 15,
     &PV::NmbrOfLongTermCostContainItems},
};

constexpr const char* PagesNotice =
    "The Excel file to be created will contain 6 separate sheets, rather than the application creating 6 separate "
    "files for each sheet.\n\nTo print all the sheets at once from Excel, choose \"Print Entire Workbook\", and "
    "then after tweaking margins/formats/etc, cut them accordingly in a 'tiered' formation.";

// A merged heading line across the page; line breaks wrap within it.
CellRange HeadingLine(Worksheet& sheet, int row, int lastColumn, const std::string& text, double size, bool italic)
{
    CellRange line = sheet.Range(row, 1, row, lastColumn);
    line.Merge();
    line.SetHorizontalAlignment(3);
    line.SetWrapText(true);
    // A merged range keeps its value in its first cell, so text and font go there, while alignment
    // and wrapping are set on the whole range. That range is returned so that BandLine can centre
    // and colour all of it.
    CellRange first = sheet.Cells(row, 1);
    first.SetValue(text);
    first.Font().SetBold(true);
    first.Font().SetSize(size);
    first.Font().SetItalic(italic);
    return line;
}

void BandLine(Worksheet& sheet, int row, int lastColumn, const std::string& text)
{
    CellRange band = HeadingLine(sheet, row, lastColumn, text, 16, false);
    band.SetVerticalAlignment(2);
    band.Interior().SetColor(CardLayout::TitleGold);
}

// Fills rows 1 to 6 of the first sheet and formats the list rows from 7 on. The three wide columns
// 2, 4 and 6 are the ones ApplyColumnRule moves through, so the widths and that rule have to
// change together.
void WriteManageTimeHeading(Worksheet& sheet, const Step& step)
{
    step([&] {
        for (int column : {1, 3, 5, 7})
            sheet.Columns(column).SetColumnWidth(1);
        for (int column : {2, 4, 6})
            sheet.Columns(column).SetColumnWidth(27);
    });
    // Two statements under their bands: time, then costs.
    static constexpr const char* Statements[2][2] = {
        {"Manage Time",
         "On average, our Clients recover between _ and _ hours per employee per year using our services.\nWe can "
         "actually show you how much time we can save you."},
        {"Manage Employment Costs",
         "We'll show you how our services impact many of your current costs -\nlike taxes, benefits, current "
         "employment related services you're paying for, WC, etc."},
    };
    for (int i = 0; i < 2; ++i) {
        // Gives rows 1 and 3 for the bands, each with its statement in the row below, 2 and 4.
        const int band = 1 + 2 * i;
        step([&] {
            sheet.Rows(band).SetRowHeight(26);
            BandLine(sheet, band, 7, Statements[i][0]);
        });
        step([&] {
            sheet.Rows(band + 1).SetRowHeight(35.25);
            HeadingLine(sheet, band + 1, 7, Statements[i][1], 11, true);
            sheet.Cells(band + 1, 1).SetVerticalAlignment(1);
        });
    }
    step([&] {
        sheet.Rows(5).SetRowHeight(13.5);
        HeadingLine(sheet, 5, 7,
                    std::to_string(PV::TotalNoItems) +
                        " Employment Services / Functions / Products You'll Have Access To With " + PV::PEOnameslang,
                    11, false);
    });
    step([&] {
        sheet.Rows(6).SetRowHeight(13);
        CellRange legend = sheet.Range("B6");
        // Only the value "FE" gives the fee-extra wording; anything else is described as
        // affiliate-provided.
        legend.SetValue(PV::FeeExtraOrAffiliate == "FE"
                            ? "(Asterisks (*) indicate Fee-Extra services and are at the end of list in each Category.)"
                            : "(Asterisks (*) indicate Affiliate-Provided services and are at the end of list in "
                              "each Category.)");
        legend.Font().SetSize(6);
        legend.Font().SetItalic(true);
    });
    step([&] {
        // Longer lists get lower rows: 99 items give 13.5, 100 to 134 give 11.25, and from 135 on
        // the height is 9.
        const double height = PV::TotalNoItems < 100 ? 13.5 : PV::TotalNoItems < 135 ? 11.25 : 9;
        CellRange listRows = sheet.Rows("7:73");
        listRows.SetRowHeight(height);
        listRows.Font().SetSize(6);
    });
}

// Takes two rows where the first sheet takes six, which is why the lists of these pages start at
// row 4. There are two wide list columns instead of three.
void WriteAreaHeading(Worksheet& sheet, const Step& step, const ValuePage& page, bool lastPage)
{
    step([&] {
        for (int column : {1, 3, 5})
            sheet.Columns(column).SetColumnWidth(1);
        for (int column : {2, 4})
            sheet.Columns(column).SetColumnWidth(42);
    });
    step([&] {
        sheet.Rows(1).SetRowHeight(lastPage ? 31.5 : 26);
        BandLine(sheet, 1, 5, page.title);
        // Character 28 is the opening parenthesis of the second title line: 26 characters of title
        // and one line break come before it. A changed title needs a new start.
        if (lastPage)
            sheet.Range("A1").Characters(28, 18).Font().SetSize(12);
    });
    step([&] {
        HeadingLine(sheet, 2, 5,
                    std::to_string(*page.count) + " things and initiatives in " + PV::PEOnameslang +
                        "'s offering can affect this Business-Impact area",
                    11, true);
    });
}

// Only the very last character counts, so an asterisk followed by a space would leave the item
// among the plain ones.
bool Starred(const std::string& text)
{
    return !text.empty() && text.back() == '*';
}

// Whether catalogue row r belongs on the page: an item, flagged for the
// page's area (on the first page every item is).
bool Listed(int row, const ValuePage& page)
{
    return PV::Qendraarray(row, 0) != Variant("") && PV::Qendraarray(row, page.flagColumn) != Variant("");
}

// Walks the sections in order and writes each heading and its items at one running position, which
// only moves down or, through ApplyColumnRule, to the top of the next list column. A section may
// therefore continue in the next column without a second heading.
void WriteList(Worksheet& sheet, const Step& step, int sheetIndex, const ValuePage& page)
{
    ListPosition at{sheetIndex == 1 ? 7 : 4, 2};
    const int n = *page.count;
    for (int k = 0; k <= 17; ++k) {
        const std::string name = PV::TacticsArrayAndStartStopNumbers(0, k).toString();
        if (name.empty())
            continue;
        // The row bounds are held within 1 and LastProfileRow. If the start then lies beyond the
        // end, no row is looked at and the section is skipped.
        const int first = std::max(1, static_cast<int>(PV::TacticsArrayAndStartStopNumbers(1, k).toNumber()));
        const int last =
            std::min(PV::LastProfileRow, static_cast<int>(PV::TacticsArrayAndStartStopNumbers(2, k).toNumber()));
        bool hasItems = false;
        // Looks ahead for one flagged row, so that a section with nothing for this area writes no
        // heading.
        for (int r = first; r <= last && !hasItems; ++r)
            hasItems = PV::Qendraarray(r, page.flagColumn) != Variant("");
        if (!hasItems)
            continue;
        step([&] {
            CellRange heading = sheet.Cells(at.row, at.column);
            heading.SetValue(name);
            heading.Font().SetBold(true);
            heading.Interior().SetColor(PV::ReportsColor);
            heading.Font().SetColor(PV::ReportHeadingFontColor);
        });
        ++at.row;
        // Each section shows its plain items first, its starred ones last.
        for (const bool starred : {false, true}) {
            for (int r = first; r <= last; ++r) {
                const std::string text = PV::Qendraarray(r, 0).toString();
                if (Listed(r, page) && Starred(text) == starred) {
                    step([&] {
                        CellRange item = sheet.Cells(at.row, at.column);
                        item.SetValue(text);
                        item.Borders().SetWeight(xlHairline);
                        // A filled neighbour stops a long item from spilling into the gap column.
                        sheet.Cells(at.row, at.column + 1).SetValue(" ");
                    });
                    ++at.row;
                }
                // Runs after every row examined, listed or not, and in both passes. A heading does
                // not trigger it by itself: one written on the limit row is still followed by the
                // next row's item, if that is listed, before the column breaks.
                at = ApplyColumnRule(sheetIndex, at, PV::NumberOfBuckets, n);
            }
        }
    }
}

WorkbookFrame::GeneratorSettings FrameSettings()
{
    WorkbookFrame::GeneratorSettings s =
        CardLayout::PageSettings(8, WorkbookFrame::Orientation::Portrait, {0.25, 0.3, 0.75, 0.75, 2.5, 0.3},
                                 "6_Tiered_EE_Lifecycle_Sheets.xls");
    s.watermark = true;
    return s;
}

}  // namespace

std::unique_ptr<Workbook> mnuSingleValuePages_Click()
{
    if (!PV::CreatingAllReports)
        Dialogs::MsgBox(PagesNotice, Dialogs::vbOKOnly, PV::ProductCode);
    // Kept in a variable because the look is needed again for each sheet added below.
    const WorkbookFrame::GeneratorSettings settings = FrameSettings();
    WorkbookFrame::Run run(settings);
    if (!run.Start())
        return nullptr;
    Workbook& book = run.Book();
    const Step step = CardLayout::StepsOf(run);
    // Each page is filled before its tab is named, and a failure in one step leaves the later
    // steps and pages to go on.
    for (int i = 1; i <= 6; ++i) {
        Worksheet* sheet = nullptr;
        if (i == 1) {
            sheet = &run.ReportSheet();
        } else {
            // The new sheet goes behind the page before it, which is at position i - 1 as long as
            // every earlier page got its sheet. A failure is passed over by the step and leaves
            // the pointer null.
            step([&] { sheet = &book.AddSheetAfter(book.Sheets(i - 1)); });
            // Without its own sheet a page is left out rather than written
            // over the one before.
            if (!sheet)
                continue;
            run.SetUpSheet(*sheet, settings.look);
        }
        run.PlaceWatermark(*sheet);
        const ValuePage& page = ValuePages[i - 1];
        if (i == 1)
            WriteManageTimeHeading(*sheet, step);
        else
            WriteAreaHeading(*sheet, step, page, i == 6);
        WriteList(*sheet, step, i, page);
        step([&] { sheet->SetName(page.tabName); });
    }
    // The sheet is looked up by name, so the text must match the tab name of the first entry in
    // ValuePages.
    step([&] { book.Sheets("Manage Time").Select(); });
    return run.Finish();
}

ListPosition ApplyColumnRule(int sheetIndex, ListPosition position, int numberOfBuckets, int n)
{
    // The limit is held in single precision and compared strictly.
    const auto sum = static_cast<int16_t>(numberOfBuckets + n);
    if (sheetIndex == 1) {
        // The sum is the expected number of lines, one heading per bucket plus the items, shared
        // over three columns; the 6 stands for the rows above the list. With 4 buckets and 98
        // items the limit is 40: an item on row 40 moves the position to 41, which passes it, so
        // each column holds rows 7 to 40.
        const float limit = static_cast<float>(sum / 3.0 + 6);
        if (position.column != 6 && static_cast<float>(position.row) > limit)
            return {7, position.column + 2};
    } else {
        // Here the lines are shared over two columns below three heading rows. With 4 buckets and
        // 41 items the limit is 25.5, so row 25 is still filled and position 26 goes to the top of
        // column 4.
        const float limit = static_cast<float>(sum / 2.0 + 3);
        if (static_cast<float>(position.row) > limit && position.column != 4)
            return {4, 4};
    }
    return position;
}

}  // namespace ReportCards
