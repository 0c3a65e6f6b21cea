#pragma once

#include "platform/spreadsheet/Workbook.h"
#include "reports/frame/WorkbookFrame.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The drawing technique the three value pyramid sheets share. The sheet is a
// grid of very narrow columns (0.5 characters, column 1 3.57) on which every
// shape is a merged, filled and bordered range of cells: a header block of
// title band, lead-in, promise and apex box; boxes in horizontal bands, each
// labelled with its name lines and, on its last line, the count of catalogue
// items flagged for its area (set off in a lighter font); band captions
// rotated in column 1; notes in single cells that spread over their empty
// neighbours; and, under the picture, the catalogue in four columns.
//
// Every step runs under the frame's skipping form: a failing statement is
// passed over and nothing is ever shown but the finished workbook.
namespace PyramidSheet {

inline constexpr long Navy = Spreadsheet::Rgb(0, 0, 128);
inline constexpr long Green = Spreadsheet::Rgb(0, 128, 0);
inline constexpr long Amber = Spreadsheet::Rgb(255, 204, 0);
inline constexpr long LightBlue = Spreadsheet::Rgb(153, 205, 255);
inline constexpr long White = Spreadsheet::Rgb(255, 255, 255);

// The narrow grid's columns; the list columns and the title band stop at the
// drawing's last column.
inline constexpr double GridColumnWidth = 0.5;
inline constexpr double FirstColumnWidth = 3.57;
inline constexpr int LastDrawingColumn = 111;

// The spreadsheet application's codes for centred text: 3 across, 2 down.
inline constexpr int CentreAcross = 3;
inline constexpr int CentreDown = 2;

// The frame of a pyramid sheet: skipping failures, no notice; all cells in
// ReportFontName (colour left automatic) at size 6; portrait; margins top
// 0.35, bottom 0.5, header 6 (which puts the watermark over the middle of
// the drawing), footer 0.3 inch, left and right as given; the right footer
// names the product in Arial italic 4 point; gridlines hidden; the
// watermark as the centre header picture; the page fitted to one page.
WorkbookFrame::GeneratorSettings FrameSettings(const char* fileName, double leftMargin, double rightMargin);

// The header block: the title band in row 1 (white bold 16 on navy, merged
// from column 1 to titleLastColumn), the lead-in in rows 3 and 4 (size 11,
// wrapped, to column 111), the promise in rows 6 and 7 (size 11, wrapped,
// from promiseFirstColumn to promiseLastColumn, both rows promiseRowHeight
// high), the spacer row 8 (6 points) and the apex box in row 9 (white bold
// 13 on green, hairline border, 20 points high).
struct Header {
    std::string title = {};
    int titleLastColumn = LastDrawingColumn;
    std::string leadIn = {};
    std::string promise = {};
    int promiseFirstColumn = 1;
    int promiseLastColumn = LastDrawingColumn;
    double promiseRowHeight = 22;
    std::string apex = {};
    int apexFirstColumn = 0;
    int apexLastColumn = 0;
};

// The frame's start, the watermark, the grid, all cells centred both ways,
// and the header block. False when the command has ended (no workbook could
// be made).
bool Begin(WorkbookFrame::Run& run, const Header& header);

// A note in one unmerged cell, italic; being centred in a narrow cell, its
// text spreads evenly over the empty cells on both sides. Colour and size
// only where given.
void WriteNote(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, int row, int column, const std::string& text,
               std::optional<long> color = {}, std::optional<double> size = {});

// The label of a box: its name lines joined by line feeds, then a line feed
// and " (" count suffix ")".
std::string Label(const std::vector<std::string>& nameLines, int count, const std::string& suffix = {});

// A row of equally spaced boxes of one kind. The box font is set on each
// box where given (a sheet that formats the whole band row instead leaves
// it empty); the count font is not bold, at countSize where given.
struct Band {
    int row = 0;
    int first = 0;  // the first box's first column
    int step = 0;   // between the boxes' first columns
    int last = 0;   // the last box's first column
    int width = 0;  // columns per box
    long fill = 0;
    std::optional<double> fontSize = {};
    bool bold = false;
    std::optional<long> fontColor = {};
    std::optional<double> height = {};
    std::optional<double> countSize = {};
};

// The first columns of the band's boxes, left to right.
std::vector<int> FirstColumns(const Band& band);

// One box: the range merged; fill, hairline border, wrap and the band's box
// font on it; the label in its top-left cell.
void DrawBox(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, const Band& band, int row, int firstColumn,
             const std::string& label);

// Every box of the band, its label chosen by its first column, and the band
// row's height.
void DrawBand(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, const Band& band,
              const std::function<std::string(int firstColumn)>& label);

// Count emphasis on one box (from the first " (" of its text to the end)
// and on every box of a band.
void EmphasiseCount(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, const Band& band, int row,
                    int firstColumn);
void EmphasiseCounts(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, const Band& band);

// A band caption in column 1, rows firstRow to lastRow (merged when they
// are several): bold, size 8, reading upwards, centred both ways, wrapped,
// a hairline border around it.
void BandCaption(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, int firstRow, int lastRow,
                 const std::string& text);

// ---------------------------------------------------------------------------
// The catalogue under the picture.

// A cell of a list: a catalogue item's text (with the blank that stops it
// running on into the next list column), or a section heading.
struct ListCell {
    enum class Kind { Item, Heading };
    Kind kind = Kind::Item;
    int row = 0;
    int column = 0;
    int profileRow = 0;  // the catalogue row of an item; the section entry of a heading
    bool operator==(const ListCell&) const = default;
};

// The list's column width in sheet columns, and the column of the blank
// after each item.
inline constexpr int ListColumnStep = 27;
inline constexpr int ListStopOffset = 25;

// Rows per list column of the four-column list: TotalNoItems / 4, taken up
// to the next whole number when it is not whole.
int RowsPerColumn(int totalNoItems);

// The four-column list: the items of catalogue rows 1 to 590 in order, from
// row 24 of column 4; a column holds RowsPerColumn items, then the list goes
// on at row 24 of the column 27 further right.
std::vector<ListCell> FourColumnList(int totalNoItems);

// The lifecycle pyramid's list by survey section, from row 18 of column 4,
// R rows per list column (headings and blank rows included). With headings
// (the sales editions) R = (N + 8) / 4 taken up to the next whole number,
// and each section begins with a heading (its section entry) and ends with a
// blank row; without them R = Int(N / 4) + 1. A column is full when its row
// passes 17 + R, checked after every catalogue row and after every section
// but not after a heading; the list then goes on at row 18 of the column 27
// further right.
std::vector<ListCell> SectionList(int totalNoItems, bool withHeadings);

// The outsourcing pyramid's list row height by TotalNoItems: 9 above 160, 10
// above 140, 11 above 120, 12 above 100, 13 above 80, else none.
std::optional<double> OutsourcingListRowHeight(int totalNoItems);

// Writes the list's cells: each item's text as the catalogue holds it and a
// blank ListStopOffset columns right of it. Headings are the caller's.
void WriteItems(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, const std::vector<ListCell>& cells);

// The four-column list with its rows: row 21 12 and row 23 4 points high,
// rows 24 to 100 aligned general, the items.
void WriteFourColumnList(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet);

// The list heading: the range merged, a hairline border around it, bold,
// size 8, centred both ways.
void WriteListHeading(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, int row, int firstColumn,
                      int lastColumn, const std::string& text);

// Save rule S: no stage 3; with AutoSaveExcelFiles the workbook is saved
// under its fixed name in the program folder (LastSavedFilePath), and it is
// opened for the user.
std::unique_ptr<Spreadsheet::Workbook> Finish(WorkbookFrame::Run& run);

}  // namespace PyramidSheet
