#pragma once

#include "platform/Variant.h"

#include <optional>
#include <string>
#include <string_view>

// Cell addresses and formula texts of the workbook model: A1 addresses, the
// R1C1 notation the generators write their formulas in, and what a typed
// text turns into.
namespace Spreadsheet {

inline constexpr int MaxRows = 1048576;
inline constexpr int MaxColumns = 16384;

// 1 -> "A", 28 -> "AB"; the empty text outside 1 .. MaxColumns.
std::string ColumnLetters(int column);
// "A" -> 1, "ab" -> 28 (either case); 0 when the text is no column.
int ColumnNumber(std::string_view letters);

// A rectangle of a sheet, rows and columns from 1, inclusive. Whole rows and
// whole columns are areas whose other dimension spans the sheet.
struct Area {
    int row1 = 1;
    int column1 = 1;
    int row2 = 1;
    int column2 = 1;

    bool contains(int row, int column) const
    {
        return row >= row1 && row <= row2 && column >= column1 && column <= column2;
    }
    bool intersects(const Area& other) const
    {
        return row1 <= other.row2 && other.row1 <= row2 && column1 <= other.column2 && other.column1 <= column2;
    }
    bool wholeRows() const { return column1 == 1 && column2 == MaxColumns; }
    bool wholeColumns() const { return row1 == 1 && row2 == MaxRows; }
    long long cellCount() const
    {
        return static_cast<long long>(row2 - row1 + 1) * static_cast<long long>(column2 - column1 + 1);
    }
    bool operator==(const Area&) const = default;
};

// Reads an A1 address: "B7", "$B$7", "A1:D8", "2:15", "$1:$5", "a:a", "A:K".
// Blanks around it are ignored; nothing for anything else.
std::optional<Area> ParseA1Area(std::string_view text);
// "$A$1", "$A$1:$D$8", "$2:$15", "$A:$K".
std::string AbsoluteAddress(const Area& area);
// "A1", "A1:D8" (no dollar signs; whole rows and columns as "2:15", "A:K").
std::string RelativeAddress(const Area& area);

enum class ReferenceStyle { A1, R1C1 };

// Rewrites the references of an R1C1 formula ("=SUM(R[-5]C:R[-1]C)",
// "=Sheet1!R17C2:R17C22", "RC[2]", "R5", "C[1]:C[3]") in A1 form for the
// cell (baseRow, baseColumn): absolute parts get "$", relative parts are
// resolved from the base cell. Texts in double quotes and quoted sheet names
// are left alone; a reference that falls off the sheet becomes "#REF!".
std::string R1C1ToA1(std::string_view formula, int baseRow, int baseColumn);

// The reverse: an A1 formula written for the cell (baseRow, baseColumn)
// with its references in R1C1 form ("$B$17" -> R17C2, "B16" in B17 -> R[-1]C).
std::string A1ToR1C1(std::string_view formula, int baseRow, int baseColumn);

// Moves the relative parts of the A1 references of a formula by the given
// rows and columns, as filling it into another cell does ("=B3*2" one row
// down becomes "=B4*2"; "$B$3" stays).
std::string ShiftA1Formula(std::string_view formula, int rows, int columns);

// Replaces references to a sheet ("Sheet1!A1", "'Old name'!A1") by the new
// name, quoted where the name needs it, as renaming a sheet does.
std::string RenameSheetInFormula(std::string_view formula, const std::string& oldName, const std::string& newName);

// A sheet name as it stands before "!" in a reference: quoted when it holds
// anything but letters, digits, "_" and ".", or begins with a digit.
std::string QuotedSheetName(const std::string& name);

// What a spreadsheet application stores when a text is typed into a cell:
// a text that reads as a number (blanks around it allowed, "." as the
// decimal mark, "12." and ".5" included) becomes that number; a number
// followed by "%" becomes the hundredth part with a percent number format;
// "TRUE" and "FALSE" (any case) become Booleans; anything else, "." alone
// included, stays the text as typed.
struct TypedEntry {
    Variant value;
    std::string numberFormat;  // set only where typing changes the number format ("0%", "0.00%")
};
TypedEntry InterpretTypedText(const std::string& text);

}  // namespace Spreadsheet
