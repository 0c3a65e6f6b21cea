#pragma once

#include "platform/Variant.h"
#include "platform/spreadsheet/Codes.h"
#include "platform/spreadsheet/Formula.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What a cell holds and how it looks: its font, its borders, its whole
// style and its data.
namespace Spreadsheet {

struct CellFont {
    std::string name = "Calibri";
    double size = 11;
    std::optional<long> color;  // nothing: automatic
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    int underline = xlUnderlineStyleNone;
    bool operator==(const CellFont&) const = default;
};

struct CellBorder {
    int lineStyle = xlLineStyleNone;
    int weight = xlThin;
    std::optional<long> color;  // nothing: automatic
    bool visible() const { return lineStyle != xlLineStyleNone; }
    bool operator==(const CellBorder&) const = default;
};

// Index into CellStyle::borders.
enum BorderSide { SideLeft = 0, SideTop = 1, SideBottom = 2, SideRight = 3 };

struct CellStyle {
    CellFont font;
    std::optional<long> fill;  // nothing: no fill
    std::array<CellBorder, 4> borders{};
    int horizontalAlignment = xlGeneral;  // as written (2 and xlLeft both mean left)
    int verticalAlignment = xlBottom;
    bool wrapText = false;
    int indentLevel = 0;
    int orientation = 0;  // degrees from -90 to 90, or xlVertical
    std::string numberFormat = "General";
    bool locked = true;
    bool operator==(const CellStyle&) const = default;
};

struct CellData {
    Variant value;
    std::string formula;  // as written; empty when the cell holds no formula
    ReferenceStyle formulaStyle = ReferenceStyle::A1;
    CellStyle style;
    // One font per character (UTF-16 unit) of the text when Characters() gave
    // parts of it fonts of their own; empty otherwise.
    std::vector<CellFont> characterFonts;
};

// Hashes of a font and a style for looking them up without building a key:
// equal ones hash alike.
struct CellFontHash {
    std::size_t operator()(const CellFont& font) const;
};
struct CellStyleHash {
    std::size_t operator()(const CellStyle& style) const;
};

}  // namespace Spreadsheet
