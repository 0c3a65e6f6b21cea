#pragma once

#include "platform/Variant.h"
#include "platform/spreadsheet/FormatCondition.h"
#include "platform/spreadsheet/Formula.h"
#include "platform/spreadsheet/RangeFormat.h"
#include "platform/spreadsheet/Validation.h"

#include <string>

// A range of cells: values and formulas, formats, merges, sizes and
// positions, as the object model's Range has them.
namespace Spreadsheet {

class Worksheet;

class CellRange {
public:
    CellRange(Worksheet& sheet, Area area) : sheet_(&sheet), area_(area) {}

    Worksheet& Parent() const { return *sheet_; }
    const Area& area() const { return area_; }
    int Row() const { return area_.row1; }
    int Column() const { return area_.column1; }
    int RowsCount() const { return area_.row2 - area_.row1 + 1; }
    int ColumnsCount() const { return area_.column2 - area_.column1 + 1; }
    // Cells counted from the range's top-left cell, from 1.
    CellRange Cells(int row, int column) const;
    CellRange Offset(int rows, int columns) const;
    CellRange Resize(int rows, int columns) const;
    CellRange EntireRow() const;
    CellRange EntireColumn() const;
    std::string Address() const { return AbsoluteAddress(area_); }

    // Value of the first cell; a formula cell reads as empty (nothing is
    // calculated here).
    Variant Value() const;
    // Every cell of the range gets the value. A text stays a text cell, also
    // one that reads as a number; only numbers become number cells.
    void SetValue(const Variant& value);
    // The cell gets what typing the text would give (InterpretTypedText).
    void SetTypedText(const std::string& text);
    // A text beginning with "=" is a formula; any other text is taken as
    // typed. A1 formulas written into several cells move their relative
    // references as filling does.
    void SetFormula(const std::string& formula);
    void SetFormulaR1C1(const std::string& formula);
    // The first cell's formula in A1 form, or its value as text.
    std::string Formula() const;
    std::string FormulaR1C1() const;
    bool HasFormula() const;
    void ClearContents();
    // Contents and formats.
    void Clear();

    FontRef Font();
    InteriorRef Interior();
    BordersRef Borders() { return BordersRef(*sheet_, area_, 0); }
    BordersRef Borders(int index) { return BordersRef(*sheet_, area_, index); }
    int HorizontalAlignment() const;
    void SetHorizontalAlignment(int alignment);
    int VerticalAlignment() const;
    void SetVerticalAlignment(int alignment);
    bool WrapText() const;
    void SetWrapText(bool wrap);
    int Orientation() const;
    void SetOrientation(int degrees);
    int IndentLevel() const;
    void SetIndentLevel(int level);
    void InsertIndent(int levels);
    std::string NumberFormat() const;
    void SetNumberFormat(const std::string& format);
    bool Locked() const;
    void SetLocked(bool locked);

    void Merge();
    void UnMerge();
    bool MergeCells() const;
    void SetMergeCells(bool merge);
    CellRange MergeArea() const;

    // Characters of the first cell's text.
    CharactersRef Characters(int start, int length);
    CharactersRef Characters();

    ValidationRef Validation() { return ValidationRef(*sheet_, area_); }
    FormatConditionsRef FormatConditions() { return FormatConditionsRef(*sheet_, area_); }

    // Records the selection (and the active cell: its first cell).
    void Select();

    double ColumnWidth() const;
    void SetColumnWidth(double characters);
    double RowHeight() const;
    void SetRowHeight(double points);
    // Hides or shows the range's rows (a range of whole rows) or columns (a
    // range of whole columns); a range of cells hides its rows.
    bool Hidden() const;
    void SetHidden(bool hidden);

    // Position and size in points from the sheet's top-left corner.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;

    // Moves contents, formats and merges to the destination (its top-left
    // cell counts); the source cells are left empty.
    void Cut(const CellRange& destination);

private:
    Worksheet* sheet_;
    Area area_;
};

}  // namespace Spreadsheet
