#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <functional>
#include <string>

// What the HR time and costs worksheets have in common: the entry markers
// that stand in a cell until someone types over it, the interest legend,
// the "Prepared by" line, the frequency entry and its caption, and the walk
// over the survey sections.
namespace WorksheetParts {

inline constexpr const char* HoursMarker = "  __________";
inline constexpr const char* FrequencyMarker = "_______";
inline constexpr const char* MoneyMarker = "  $__________";

// The legend of the yellow fill and the asterisk, by FeeExtraOrAffiliate.
std::string InterestLegend();
// "Prepared by:  " and the firm, then `forText` and the client when there
// is a client name.
std::string PreparedBy(const std::string& forText);

// A frequency entry: the marker, unlocked, with a drop-down of `choices`
// ("Mnth,Yr,Wk,Qtr") that warns but accepts other texts.
void FrequencyEntry(Spreadsheet::CellRange cell, const std::string& choices);
// "Choose Frequency Below" over two merged cells of a frequency column.
void FrequencyCaption(Spreadsheet::CellRange cells);

// Every named slot of the section table in order (slots without a name are
// passed over): its name and its first and last profile row.
void ForEachSection(const std::function<void(const std::string& name, int firstRow, int lastRow)>& visit);

}  // namespace WorksheetParts
