/*
 * Gives the workbook model one shared set of conversions and checks: palette indexes to colours,
 * text between encodings and cases, corner numbers to ordered areas, and names against the rules
 * for sheets. The functions keep no state. Bad colour indexes and ranges outside the sheet end in
 * an AutomationError, while a bad sheet name is just answered with false.
 */
#pragma once

#include "platform/spreadsheet/Codes.h"
#include "platform/spreadsheet/Formula.h"

#include <QString>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Helpers the workbook model's sources share: the palette, text
// conversions and area arithmetic. Not for callers of the model.
namespace Spreadsheet::ModelInternals {

// A range of more cells than this is refused rather than filled cell by cell.
inline constexpr long long MaxCellsPerOperation = 2'000'000;

// The spreadsheet application's standard 56-colour palette (0xRRGGBB).
inline constexpr unsigned Palette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

inline long PaletteColor(int index)
{
    if (index < 1 || index > 56)
        throw AutomationError("Invalid colour index " + std::to_string(index));
    // Indexes count from 1, so 3 reads entry 2, 0xFF0000, and gives Rgb(255, 0, 0).
    const unsigned rgb = Palette[index - 1];
    return Rgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

inline std::u16string ToUtf16(const std::string& text)
{
    return QString::fromStdString(text).toStdU16String();
}

inline std::string FromUtf16(const std::u16string& text)
{
    return QString::fromStdU16String(text).toStdString();
}

// Lowers letters beyond ASCII too, by Qt's Unicode rules.
inline std::string Lower(const std::string& text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

inline Area AllCells()
{
    return {1, 1, MaxRows, MaxColumns};
}

inline bool IsAll(const Area& a)
{
    return a.wholeRows() && a.wholeColumns();
}

inline Area Normalised(int r1, int c1, int r2, int c2)
{
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    // Once the corners are in order, the smaller ones need testing only against 1 and the larger
    // ones only against the limits.
    if (r1 < 1 || c1 < 1 || r2 > MaxRows || c2 > MaxColumns)
        throw AutomationError("The range lies outside the sheet");
    return {r1, c1, r2, c2};
}

// The parts of `a` outside `cut`.
inline std::vector<Area> Subtract(const Area& a, const Area& cut)
{
    // The strips above and below the cut take the full width, and those beside it only the shared
    // rows, so no cell lands in two parts. A1:D4 without B2:C3 gives A1:D1, A4:D4, A2:A3 and
    // D2:D3. An area wholly covered by the cut gives an empty list.
    if (!a.intersects(cut))
        return {a};
    std::vector<Area> parts;
    if (a.row1 < cut.row1)
        parts.push_back({a.row1, a.column1, cut.row1 - 1, a.column2});
    if (a.row2 > cut.row2)
        parts.push_back({cut.row2 + 1, a.column1, a.row2, a.column2});
    const int top = std::max(a.row1, cut.row1);
    const int bottom = std::min(a.row2, cut.row2);
    if (a.column1 < cut.column1)
        parts.push_back({top, a.column1, bottom, cut.column1 - 1});
    if (a.column2 > cut.column2)
        parts.push_back({top, cut.column2 + 1, bottom, a.column2});
    return parts;
}

inline int NormalisedHorizontal(int code)
{
    switch (code) {
    case 2: return xlLeft;
    case 3: return xlCenter;
    case 4: return xlRight;
    // Other codes pass through unchanged.
    default: return code;
    }
}

inline bool ValidSheetName(const std::string& name)
{
    const QString q = QString::fromStdString(name);
    // The size counts UTF-16 units, so a character outside the basic plane uses two of the 31.
    if (q.isEmpty() || q.size() > 31 || q.startsWith('\'') || q.endsWith('\''))
        return false;
    for (QChar c : q)
        if (QString("[]:*?/\\").contains(c))
            return false;
    return true;
}

}  // namespace Spreadsheet::ModelInternals
