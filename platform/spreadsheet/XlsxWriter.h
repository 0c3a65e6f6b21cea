#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <array>
#include <string>

class QImage;

// Saving the workbook model as an .xlsx file.
namespace Spreadsheet {

struct SaveResult {
    bool ok = false;
    std::string reason;  // why it failed, in words for the user
};

// Writes the workbook to `path`: first to a temporary file beside it, which
// replaces the target only once it is complete, so a failure never leaves a
// half-written file there. Formulas are written without a cached result, so
// a spreadsheet application computes them on opening; shapes become drawing
// shapes of their sheets, and symbol fonts ("Wingdings", "Symbol" ...) get
// the symbol character set, as the spreadsheet application writes them.
// A temporary file whose private folder was removed under the save (another
// copy took it for a leftover) is written once more. Never throws.
SaveResult SaveWorkbook(const Workbook& workbook, const std::string& path);

// A header or footer section as saved: every "&" that starts no code is
// doubled, so it prints as itself ("Smith & Jones" -> "Smith && Jones"; "&G",
// "&P", "&&" and "&"Arial,Italic"&4" stay).
std::string EscapeHeaderText(const std::string& text);

// A picture's brightness and contrast as an office picture has them (0 to 1,
// 0.5 leaves the picture as it is), applied to its pixels.
void AdjustBrightnessContrast(QImage& image, double brightness, double contrast);

}  // namespace Spreadsheet
