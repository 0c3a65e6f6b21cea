/*
 * Lays out and fills a one-page pyramid sheet in stages that a generator calls in order. Begin
 * starts the run, sets the column grid and writes the header; bands of boxes are then drawn from a
 * Band description and a label callback, and their counts restyled in a second pass. The catalogue
 * list is planned first as a vector of cell positions and only then written, so the column
 * breaking is plain arithmetic apart from the sheet. Begin must come first, since its sheet-wide
 * widths and alignment would override later settings.
 */
#include "reports/illustration/PyramidSheet.h"

#include "core/PublicVariables.h"
#include "platform/Numbers.h"
#include "reports/illustration/IllustrationParts.h"

#include <algorithm>
#include <cmath>

namespace PyramidSheet {

using namespace Spreadsheet;
using WorkbookFrame::Run;
namespace PV = PublicVariables;

// Gives the frame settings for a pyramid sheet; callers choose only the file name and the two side
// margins. The size 6 set here is what text keeps unless a later step sets its own.
WorkbookFrame::GeneratorSettings FrameSettings(const char* fileName, double leftMargin, double rightMargin)
{
    WorkbookFrame::GeneratorSettings settings;
    settings.errorForm = WorkbookFrame::ErrorForm::Skipping;
    settings.look.fontSize = 6;
    settings.look.reportFont = WorkbookFrame::ReportFont::NameOnly;
    settings.look.orientation = WorkbookFrame::Orientation::Portrait;
    settings.look.margins = {0.35, 0.5, leftMargin, rightMargin, 6, 0.3};
    settings.look.footer = WorkbookFrame::Footer::ProductOnly;
    // A one-page sheet: at 100 % the outsourcing pyramid's 187 items run two
    // rows onto a second letter page, so the page is fitted (which leaves a
    // sheet that fits as it is).
    settings.look.fitPagesWide = 1;
    settings.look.fitPagesTall = 1;
    settings.watermark = true;
    settings.fileName = fileName;
    return settings;
}

namespace {

void WriteHeader(Run& run, Worksheet& sheet, const Header& header)
{
    // H1 the title band
    run.Do([&] { sheet.Cells(1, 1).SetValue(header.title); });
    run.Do([&] { sheet.Range(1, 1, 1, header.titleLastColumn).Merge(); });
    run.Do([&] {
        FontRef font = sheet.Cells(1, 1).Font();
        font.SetBold(true);
        font.SetSize(16);
        font.SetColor(White);
    });
    run.Do([&] { sheet.Cells(1, 1).Interior().SetColor(Navy); });

    // H2 the lead-in
    run.Do([&] { sheet.Cells(3, 1).SetValue(header.leadIn); });
    run.Do([&] { sheet.Range(3, 1, 4, 1).Font().SetSize(11); });
    // The text was put in the top left cell beforehand, which is the one whose content survives a
    // merge.
    run.Do([&] { sheet.Range(3, 1, 4, LastDrawingColumn).Merge(); });
    run.Do([&] { sheet.Range(3, 1, 4, LastDrawingColumn).SetWrapText(true); });

    // H3 the promise
    const int first = header.promiseFirstColumn;
    run.Do([&] { IllustrationParts::SetText(sheet.Cells(6, first), header.promise); });
    run.Do([&] { sheet.Cells(6, first).Font().SetSize(11); });
    run.Do([&] { sheet.Range(6, first, 7, header.promiseLastColumn).Merge(); });
    run.Do([&] { sheet.Range(6, first, 7, header.promiseLastColumn).SetWrapText(true); });
    // Set explicitly because spreadsheets do not fit row heights to wrapped text in merged cells.
    run.Do([&] { sheet.Rows("6:7").SetRowHeight(header.promiseRowHeight); });

    // H4 the spacer
    run.Do([&] { sheet.Rows(8).SetRowHeight(6); });

    // H5 the apex box
    CellRange apex = sheet.Range(9, header.apexFirstColumn, 9, header.apexLastColumn);
    run.Do([&] { apex.Merge(); });
    run.Do([&] { apex.Interior().SetColor(Green); });
    run.Do([&] { apex.Borders().SetWeight(xlHairline); });
    run.Do([&] { apex.SetWrapText(true); });
    run.Do([&] {
        CellRange cell = sheet.Cells(9, header.apexFirstColumn);
        cell.SetValue(header.apex);
        FontRef font = cell.Font();
        font.SetColor(White);
        font.SetSize(13);
        font.SetBold(true);
    });
    run.Do([&] { sheet.Rows(9).SetRowHeight(20); });
}

}  // namespace

// False means the run did not start or ended while the header was written; the caller should then
// draw nothing more.
bool Begin(Run& run, const Header& header)
{
    if (!run.Start())
        return false;
    Worksheet& sheet = run.ReportSheet();
    run.PlaceWatermark(sheet);
    // The whole grid first, then column 1: the other way round, the caption column would lose its
    // own width.
    run.Do([&] { sheet.Cells().SetColumnWidth(GridColumnWidth); });
    run.Do([&] { sheet.Columns(1).SetColumnWidth(FirstColumnWidth); });
    // Centring applies to every cell, which is why notes spread to both sides of their column and
    // why the list rows are set back later.
    run.Do([&] { sheet.Cells().SetHorizontalAlignment(CentreAcross); });
    run.Do([&] { sheet.Cells().SetVerticalAlignment(CentreDown); });
    WriteHeader(run, sheet, header);
    return !run.ended();
}

void WriteNote(Run& run, Worksheet& sheet, int row, int column, const std::string& text, std::optional<long> color,
               std::optional<double> size)
{
    run.Do([&] { sheet.Cells(row, column).SetValue(text); });
    run.Do([&] { sheet.Cells(row, column).Font().SetItalic(true); });
    if (color)
        run.Do([&] { sheet.Cells(row, column).Font().SetColor(*color); });
    if (size)
        run.Do([&] { sheet.Cells(row, column).Font().SetSize(*size); });
}

// Joins the name lines with line feeds and puts the count on a line of its own: "Increase",
// "Revenue", 12 and "*" give "Increase", "Revenue" and " (12*)" on three lines. The space before
// the parenthesis is part of what EmphasiseCount looks for, so both must change together.
std::string Label(const std::vector<std::string>& nameLines, int count, const std::string& suffix)
{
    std::string label;
    for (const std::string& line : nameLines)
        label += (label.empty() ? "" : "\n") + line;
    return label + "\n (" + std::to_string(count) + suffix + ")";
}

std::vector<int> FirstColumns(const Band& band)
{
    std::vector<int> columns;
    // The last column is included. A step of zero or less yields no columns instead of looping
    // forever.
    for (int c = band.first; band.step > 0 && c <= band.last; c += band.step)
        columns.push_back(c);
    return columns;
}

void DrawBox(Run& run, Worksheet& sheet, const Band& band, int row, int firstColumn, const std::string& label)
{
    CellRange box = sheet.Range(row, firstColumn, row, firstColumn + band.width - 1);
    run.Do([&] { box.Merge(); });
    run.Do([&] { box.Interior().SetColor(band.fill); });
    run.Do([&] { box.Borders().SetWeight(xlHairline); });
    run.Do([&] { box.SetWrapText(true); });
    if (band.fontSize)
        run.Do([&] { box.Font().SetSize(*band.fontSize); });
    if (band.bold)
        run.Do([&] { box.Font().SetBold(true); });
    if (band.fontColor)
        run.Do([&] { box.Font().SetColor(*band.fontColor); });
    // The label goes into the first cell, which stands for the merged box. SetText is used because
    // a label from Label contains a line feed.
    run.Do([&] { IllustrationParts::SetText(sheet.Cells(row, firstColumn), label); });
}

// The callback receives a box's first column, not its index, and has to work out the entry itself.
void DrawBand(Run& run, Worksheet& sheet, const Band& band, const std::function<std::string(int)>& label)
{
    for (int c : FirstColumns(band)) {
        DrawBox(run, sheet, band, band.row, c, label(c));
        if (band.height)
            run.Do([&] { sheet.Rows(band.row).SetRowHeight(*band.height); });
    }
}

void EmphasiseCount(Run& run, Worksheet& sheet, const Band& band, int row, int firstColumn)
{
    run.Do([&] {
        CellRange cell = sheet.Cells(row, firstColumn);
        // Finds the first " (", so a name that itself contained one would lose its bold from there
        // on. With "Increase", "Revenue" and the count on separate lines, the position is 8 + 1 +
        // 7 + 1 + 1 = 18.
        const int p = IllustrationParts::InStr(cell.Value().toString(), " (");
        if (p == 0)
            return;
        FontRef font = cell.Characters(p, -1).Font();
        font.SetBold(false);
        if (band.countSize)
            font.SetSize(*band.countSize);
    });
}

void EmphasiseCounts(Run& run, Worksheet& sheet, const Band& band)
{
    for (int c : FirstColumns(band))
        EmphasiseCount(run, sheet, band, band.row, c);
}

void BandCaption(Run& run, Worksheet& sheet, int firstRow, int lastRow, const std::string& text)
{
    CellRange block = sheet.Range(firstRow, 1, lastRow, 1);
    // A caption for a single row, such as 12 to 12, needs no merge.
    if (lastRow > firstRow)
        run.Do([&] { block.Merge(); });
    run.Do([&] { sheet.Cells(firstRow, 1).SetValue(text); });
    run.Do([&] {
        FontRef font = block.Font();
        font.SetBold(true);
        font.SetSize(8);
    });
    // Turned by 90 degrees so that the caption runs along the band's height in the narrow first
    // column.
    run.Do([&] { block.SetOrientation(90); });
    run.Do([&] { block.SetHorizontalAlignment(CentreAcross); });
    run.Do([&] { block.SetVerticalAlignment(CentreDown); });
    run.Do([&] { block.SetWrapText(true); });
    run.Do([&] { block.Borders().SetWeight(xlHairline); });
}

// ---------------------------------------------------------------------------

int RowsPerColumn(int totalNoItems)
{
    // In single precision, as the count was always taken.
    const float quarter = static_cast<float>(totalNoItems) / 4.0f;
    // Rounds up: 187 items give 46.75 and so 47 rows, while 188 give exactly 47.
    const int whole = static_cast<int>(std::floor(quarter));
    return static_cast<float>(whole) >= quarter ? whole : whole + 1;
}

// Plans the list down each column in catalogue order, skipping rows with an empty name.
// totalNoItems should equal the number of named rows; if it is lower, the columns get too short
// and the list runs on past the fourth.
std::vector<ListCell> FourColumnList(int totalNoItems)
{
    constexpr int firstRow = 24;
    const int rows = RowsPerColumn(totalNoItems);
    std::vector<ListCell> cells;
    int row = firstRow;
    int column = 4;
    for (int r = 1; r <= PV::LastProfileRow; ++r) {
        if (!PV::Qendraarray(r, 0).toString().empty()) {
            cells.push_back({ListCell::Kind::Item, row, column, r});
            ++row;
        }
        // row already points at the next free row here. With 47 rows per column, items fill rows
        // 24 to 70; at 71 the difference is 48, and the next item starts at row 24 of the next
        // column.
        if (row - (firstRow - 1) > rows) {
            column += ListColumnStep;
            row = firstRow;
        }
    }
    return cells;
}

namespace {
// A row of the section table, kept within the catalogue.
int SectionRow(const Variant& cell)
{
    // A cell that gives no number counts as 0. As a stop row this leaves the section without
    // items, since the loop starts at 1 or later.
    return std::clamp<int>(Numbers::ToInteger16(cell).value_or(0), 0, PV::LastProfileRow);
}
}  // namespace

// Plans the list section by section, using the table's name, start row and stop row for each.
// Catalogue rows covered by two sections are listed twice.
std::vector<ListCell> SectionList(int totalNoItems, bool withHeadings)
{
    constexpr int firstRow = 18;
    const int rows = withHeadings ? RowsPerColumn(totalNoItems + 8) : totalNoItems / 4 + 1;
    std::vector<ListCell> cells;
    int row = firstRow;
    int column = 4;
    const auto nextColumnWhenFull = [&] {
        if (row - (firstRow - 1) > rows) {
            column += ListColumnStep;
            row = firstRow;
        }
    };
    const auto& sections = PV::TacticsArrayAndStartStopNumbers;
    for (int k = 0; k < sections.columns; ++k) {
        if (sections(0, k).toString().empty())
            continue;
        // For a heading the last field holds the section's index, not a catalogue row. There is no
        // test for a full column before the section's first row, so a heading at the bottom keeps
        // a named first row with it, even one row past the limit.
        if (withHeadings)
            cells.push_back({ListCell::Kind::Heading, row++, column, k});
        const int last = SectionRow(sections(2, k));
        for (int r = std::max(SectionRow(sections(1, k)), 1); r <= last; ++r) {
            if (!PV::Qendraarray(r, 0).toString().empty())
                cells.push_back({ListCell::Kind::Item, row++, column, r});
            nextColumnWhenFull();
        }
        if (withHeadings)
            ++row;
        nextColumnWhenFull();
    }
    return cells;
}

std::optional<double> OutsourcingListRowHeight(int totalNoItems)
{
    // The bounds are exclusive: 160 items give a height of 10, 161 give 9. Up to 80 items there is
    // no value, and the caller gets no height to set.
    if (totalNoItems > 160)
        return 9;
    if (totalNoItems > 140)
        return 10;
    if (totalNoItems > 120)
        return 11;
    if (totalNoItems > 100)
        return 12;
    if (totalNoItems > 80)
        return 13;
    return std::nullopt;
}

void WriteItems(Run& run, Worksheet& sheet, const std::vector<ListCell>& cells)
{
    for (const ListCell& cell : cells) {
        // Headings are left to the caller, because their index must not be used to look up a
        // catalogue row.
        if (cell.kind != ListCell::Kind::Item)
            continue;
        run.Do([&] { sheet.Cells(cell.row, cell.column).SetValue(PV::Qendraarray(cell.profileRow, 0).toString()); });
        // Long text spills over empty neighbours; a cell holding a space stops it before it
        // reaches the next list column.
        run.Do([&] { sheet.Cells(cell.row, cell.column + ListStopOffset).SetValue(" "); });
    }
}

void WriteFourColumnList(Run& run, Worksheet& sheet)
{
    run.Do([&] { sheet.Rows(21).SetRowHeight(12); });
    run.Do([&] { sheet.Rows(23).SetRowHeight(4); });
    // Undoes the centring from Begin, so that item names start at the left edge of their column.
    // It covers 77 rows; a longer column would be centred again below row 100.
    run.Do([&] { sheet.Rows("24:100").SetHorizontalAlignment(xlGeneral); });
    WriteItems(run, sheet, FourColumnList(PV::TotalNoItems));
}

void WriteListHeading(Run& run, Worksheet& sheet, int row, int firstColumn, int lastColumn, const std::string& text)
{
    CellRange heading = sheet.Range(row, firstColumn, row, lastColumn);
    run.Do([&] { heading.Merge(); });
    run.Do([&] { heading.Borders().SetWeight(xlHairline); });
    run.Do([&] {
        // Alignment is set again on this cell, so the heading stays centred even if its row lies
        // within rows set to general alignment.
        CellRange cell = sheet.Cells(row, firstColumn);
        IllustrationParts::SetText(cell, text);
        cell.Font().SetBold(true);
        cell.Font().SetSize(8);
        cell.SetHorizontalAlignment(CentreAcross);
        cell.SetVerticalAlignment(CentreDown);
    });
}

std::unique_ptr<Workbook> Finish(Run& run)
{
    return run.Finish();
}

}  // namespace PyramidSheet
