#pragma once

#include "platform/spreadsheet/CellStyle.h"

#include <string>

// How a wrapped text fills its cell. The spreadsheet application grows a row
// to the lines of a wrapped text written into it; the workbook keeps a
// font's one-line height, so the generators that wrap long texts ask here
// how many lines the text takes.
namespace Spreadsheet {

// The lines a text takes when wrapped in a column `columnWidth` characters
// wide, in the cell's font (its name, size and boldness, at 96 dpi): broken
// at line feeds and between words; a word longer than the column breaks
// within itself. At least 1.
int WrappedLines(const std::string& text, const CellFont& font, double columnWidth);

class Worksheet;
// The one rule for rows of wrapped text: grows the row to the lines of its
// wrapped texts as written (each text cell that wraps and is not merged over
// several rows, measured in its font across its columns), unless it is
// already that high. Called once the row's texts and formats are in place.
void GrowRowToWrappedText(Worksheet& sheet, int row);

}  // namespace Spreadsheet
