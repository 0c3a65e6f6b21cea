#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <array>
#include <cstdint>
#include <string>

// What the value illustration sheets share beside the pyramid layout: the
// 11 employee lifecycle areas with their counters, writing a text into a
// cell as it is entered, and finding a text in a cell's text by character,
// as spans of a cell's text are addressed.
namespace IllustrationParts {

// A lifecycle area: its survey section name, its box label on the lifecycle
// pyramid and the counter of catalogue items flagged for it.
struct LifecycleArea {
    const char* sectionName;
    const char* boxLabel;
    const int16_t* count;
};
extern const std::array<LifecycleArea, 11> LifecycleAreas;

// Writes a text into a cell. A text with a line feed also turns the cell's
// wrapping on, as the spreadsheet application does when such a text is
// entered, so that its lines show and a long line wraps in its cell.
void SetText(Spreadsheet::CellRange cell, const std::string& text);

// The position, counted in characters from 1, of the first occurrence of
// `what` in `text`; 0 when there is none.
int InStr(const std::string& text, const std::string& what);
// The length of a text in characters, counted the same way.
int Len(const std::string& text);

}  // namespace IllustrationParts
