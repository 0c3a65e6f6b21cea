#pragma once

#include "core/PublicVariables.h"
#include "platform/Variant.h"
#include "platform/spreadsheet/Workbook.h"
#include "reports/frame/WorkbookFrame.h"

#include <string>
#include <utility>

// What the value impact reports and the value pictures share: the item
// classes of the profile (one test each, so a headline count and the list
// under it always agree), the title-block cells and the mark cells.
namespace ImpactParts {

// The last catalogue row that can hold an item (the band depths of the
// lifecycle pictures count up to it).
inline constexpr int LastItemRow = 450;

inline constexpr long GoldColor = Spreadsheet::Rgb(255, 204, 0);
inline constexpr long WhiteColor = Spreadsheet::Rgb(255, 255, 255);

using Profile = PublicVariables::ProfileTable;

// One catalogue row of the profile, or of the ranked list for the ranked
// sheets; the answer columns are those of the survey.
struct Item {
    const Profile* table;
    int row;

    const Variant& cell(int column) const { return (*table)(row, column); }
    std::string name() const { return cell(0).toString(); }
    bool named() const;
    bool done() const;     // column 1 ticked
    bool notDone() const;  // column 1 empty
    bool flagged(int column) const;
    bool starred() const;  // the fee-extra or affiliate asterisk ends the name
    bool interest() const; // column 5 ticked: the client wants to discuss it
    bool proposed() const; // the comment begins with "proposed"
    // Done now, but no executive time, administrative time or cost marked.
    bool open() const;
};
Item ProfileItem(int row);
Item RankedItem(int row);

// Connected with the flag column, named and done now.
bool IsCurrentItem(const Item& item, int flagColumn);
// Connected with the flag column, named and not done now (column 1 empty).
bool IsNewItem(const Item& item, int flagColumn);

// The first and last catalogue row of section slot k of the section table,
// kept within the catalogue.
std::pair<int, int> SectionRows(int k);

// The text in upper case (letters A to Z; other characters unchanged).
std::string UCase(const std::string& text);

// The start of every command here: its error stage starts afresh, so no
// step is judged by the stage an earlier report left.
void BeginCommand();

// The frame of the value impact reports: staged errors, the auto-save
// notice, every cell 8 pt, the standard footer, the logo ending at G1.
WorkbookFrame::GeneratorSettings ReportSettings(const std::string& fileName);
// Widths of the list columns A to G: 38, 5, 5, 5, `e`, 38, `g`.
void ListColumnWidths(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, double e, double g);

// A text in the size given, bold when asked.
void TextCell(Spreadsheet::CellRange cell, const std::string& text, double size, bool bold = false);
// "Business Impact Objective:", bold, 13 pt.
void ObjectiveLabel(Spreadsheet::CellRange cell);

// "Prepared by:  " and the firm, with "    for    " and the client when
// there is one.
std::string PreparedBy();
// Today's date as a date value, left-aligned, in the size given.
void DateCell(Spreadsheet::CellRange cell, double size, bool bold = false);
// The count, then the text; the word "New" that follows the count and its
// blank is underlined.
void CountWithUnderlinedNew(Spreadsheet::CellRange cell, int count, const std::string& rest);
// The objective's title cell: bold, 12 pt, centred, wrapped, gold, medium
// borders.
void ObjectiveTitle(Spreadsheet::CellRange cell, const std::string& title);
// "Tactical Employee Lifecycle Area:   " and the area's title in upper
// case, bold, 13 pt, the label up to its colon underlined.
void LifecycleAreaLabel(Spreadsheet::CellRange cell, const std::string& title);
// The three mark labels over B to D ("Exec", "Admin", "Fees /" with their
// second word on a line of its own, or on one line), bottom-aligned, 6 pt.
void MarkLabels(Spreadsheet::Worksheet& sheet, int row, bool twoLines);

// A current item on the left, at the row: the name in A, the marks of
// columns 2 to 4 in B to D in the tick font, hairline borders over A:D,
// A:D yellow when the client wants to discuss it and, with `openMark`, B:D
// yellow when it is done without any time or cost marked.
void CurrentItemRow(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, int row, const Item& item, bool openMark);
// A new item on the right, at the row: the name in F with a hairline frame,
// a blank in G so that a long name stops at the cell's edge, yellow when
// `yellow`.
void NewItemRow(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, int row, const Item& item, bool yellow);

}  // namespace ImpactParts
