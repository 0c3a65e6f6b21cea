#pragma once

#include "platform/spreadsheet/Worksheet.h"

#include <string>
#include <vector>

// The drawing markup of a worksheet's shapes (rectangles and text boxes):
// one anchor per shape, fastened to the cells under it, with its fill,
// outline, shadow and text. The writer library cannot store such shapes, so
// the saved package gets them afterwards (XlsxPackage.h).
namespace Spreadsheet {

// The anchors of the sheet's shapes other than pictures, in their order.
// Each drawing object needs an id of its own within its drawing part: the
// anchors carry id="0", which the package numbers when it adds them.
std::vector<std::string> ShapeAnchors(const Worksheet& sheet);

// The column (row) whose left (top) edge lies at or before a position in
// pixels, found by halving: the edges only grow from cell to cell.
int ColumnAtPixels(const Worksheet& sheet, long long pixels);
int RowAtPixels(const Worksheet& sheet, long long pixels);

// Whether a font name is one the spreadsheet application writes with the
// symbol character set ("Wingdings", "Wingdings 2", "Wingdings 3",
// "Webdings", "Symbol", in any case).
bool IsSymbolFont(const std::string& name);

}  // namespace Spreadsheet
