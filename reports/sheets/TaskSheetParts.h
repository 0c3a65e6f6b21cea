#pragma once

#include "core/PublicVariables.h"
#include "platform/spreadsheet/Workbook.h"
#include "reports/frame/WorkbookFrame.h"

#include <memory>
#include <string>

// What the task and offering sheets share: their frame settings, the title
// rows, the count headings with their underlined "New", the asterisk
// legend, the section heading cell, the yellow caption box, the mark column
// labels and the item rows.
namespace TaskSheetParts {

// The frame of a task sheet: staged failure handling, the auto-save notice,
// all cells 8 point in the report font, margins 0.25 / 0.6 / 0.5 / 0.5 inch
// with 0.3 inch header and footer, printed at 100 %, the standard footer, and
// the logo floating at row 1 of `logoColumn`, moved left by its width and
// `logoGap` points.
WorkbookFrame::GeneratorSettings Settings(const char* fileName, const char* printTitleRows, int logoColumn,
                                          double logoGap);

// IsSalesEdition: PEOorHRO & " Business Value Assessment - " & subject;
// otherwise "HR Business Value Assessment - " & subject.
std::string Title(const std::string& subject);

// A1 the title (bold, 13 point), A2 "Prepared by" (12 point), A3 today's
// date as a date value (left-aligned, 10 point).
void WriteTitleRows(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, const std::string& subject);

// A bold 10 point line.
void WriteBoldLine(WorkbookFrame::Run& run, Spreadsheet::CellRange cell, const std::string& text);
// A bold 10 point line with characters start to start + length - 1 single
// underlined.
void WriteBoldLine(WorkbookFrame::Run& run, Spreadsheet::CellRange cell, const std::string& text, int start,
                   int length);
// The count as plain digits and `rest`, bold 10 point, with the four
// characters after the digits and a blank ("New" and the blank after it)
// single underlined.
void WriteCountLine(WorkbookFrame::Run& run, Spreadsheet::CellRange cell, int count, const std::string& rest);

// What the asterisk marks: "Fee-Extra" when FeeExtraOrAffiliate is "FE",
// else "Affiliate-Provided".
std::string AsteriskKind();
// "(Asterisks (*) indicate Fee-Extra services.  Items highlighted in yellow
// ...)" when FeeExtraOrAffiliate is "FE", the affiliate-provided sentence
// otherwise; italic, not bold, 6 point.
void WriteLegend(WorkbookFrame::Run& run, Spreadsheet::CellRange cell);
// Any legend sentence in that look.
void WriteLegend(WorkbookFrame::Run& run, Spreadsheet::CellRange cell, const std::string& text);

// A section heading: the text, bold, filled with ReportsColor, in
// ReportHeadingFontColor; only that cell, no border.
void WriteHeading(WorkbookFrame::Run& run, Spreadsheet::CellRange cell, const std::string& text);

// A caption in a yellow box: bold, 11 point, centred both ways, wrapped,
// filled RGB(255, 204, 0), with a medium border.
void WriteYellowBox(WorkbookFrame::Run& run, Spreadsheet::CellRange cell, const std::string& caption);

// "Exec Time", "Admin Time", "Fees / Costs" in the cell and the two right of
// it: centred, bottom-aligned, wrapped, bold, 6 point; the row as high as
// two lines of them.
void WriteMarkLabels(WorkbookFrame::Run& run, Spreadsheet::CellRange first);

// A current item at `name` and its three marks right of it, from row `row`
// of `profile` (Qendraarray or the ranked list): column 0 the text, columns
// 2 to 4 the marks in Wingdings, bold, centred; hairline borders on every
// edge of the four cells; all four pale yellow when column 5 is ticked; the
// three marks pale yellow when the item has none of them.
void WriteCurrentItem(WorkbookFrame::Run& run, Spreadsheet::CellRange name, const PublicVariables::ProfileTable& profile,
                      int row);

// A new item: the text in a hairline box, pale yellow when `highlight`; with
// `blankBeside` a single blank in the cell to its right, so a long text is
// cut at its own cell's edge.
void WriteNewItem(WorkbookFrame::Run& run, Spreadsheet::CellRange name, const std::string& text, bool highlight,
                  bool blankBeside);

// ---- The two comparison sheets (side-by-side and fee-split), which share
// their file name, "Current_and_New_HR_Services.xls".
WorkbookFrame::GeneratorSettings ComparisonSettings();
// Its frame also freezes the panes below row 7 (A8 the first scrolling cell).
// After the frame's start: the column widths
// (A 38, B to D 5, E 0.5, F 38, G 0.5), the logo ending at column G, the
// title rows and A5 "Your Current Efforts / Initiatives" with "Current"
// underlined.
void BeginComparison(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet);

// ---- The ranked sheet of the side-by-side workbook: added after sheet 1
// when the ranking mode is on; it also names both sheets.
void AddRankedSheet(WorkbookFrame::Run& run);

}  // namespace TaskSheetParts
