#pragma once

#include <array>
#include <string>
#include <vector>

// Changes to a saved .xlsx package that the writer library cannot make:
// pictures in the headers of chart sheets, shapes on worksheets and the
// character set of symbol fonts.
namespace Spreadsheet {

// The header of a chart sheet with its pictures: the chart sheet's number
// among the chart sheets (from 1), the header text with its "&G" codes
// (already escaped as saved), and the prepared PNG file of each section
// (left, centre, right; empty where there is none).
struct ChartHeaderPictures {
    int chartSheet = 1;
    std::string header;
    std::array<std::string, 3> files;
};

// Puts the headers with their pictures into the chart sheets of the package
// at `path`; returns the reason of a failure, or the empty text.
std::string AddChartHeaderPictures(const std::string& path, const std::vector<ChartHeaderPictures>& headers);

// The shapes of a worksheet: its number among the worksheets (from 1) and
// the drawing anchors of its shapes (ShapeDrawing.h), whose id="0" is
// numbered here.
struct SheetShapes {
    int worksheet = 1;
    std::vector<std::string> anchors;
};

// Adds the shapes to the drawing part of each worksheet: to the one that
// holds its pictures, or to a new drawing part that the sheet refers to.
// Returns the reason of a failure, or the empty text.
std::string AddSheetShapes(const std::string& path, const std::vector<SheetShapes>& sheets);

// Gives every font of the cell styles and of the runs of rich texts whose
// name is a symbol font (IsSymbolFont) the symbol character set, which the
// writer library leaves out. Returns the reason of a failure, or the empty
// text.
std::string MarkSymbolFonts(const std::string& path);

// The same in one part's text: the styles part (`styles`) or the shared
// strings. True when it changed anything.
bool MarkSymbolFontsInPart(std::string& xml, bool styles);

}  // namespace Spreadsheet
