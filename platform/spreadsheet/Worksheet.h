#pragma once

#include "platform/spreadsheet/CellStyle.h"
#include "platform/spreadsheet/FormatCondition.h"
#include "platform/spreadsheet/Range.h"
#include "platform/spreadsheet/Shape.h"
#include "platform/spreadsheet/Sheet.h"
#include "platform/spreadsheet/Validation.h"
#include "platform/spreadsheet/ValidationList.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A worksheet: its cells, row, column and sheet formats, sizes, merges,
// validations, format conditions, shapes, protection and window settings.
namespace Spreadsheet {

// The default column width (characters) and row height (points) of a sheet.
inline constexpr double StandardColumnWidth = 8.43;
inline constexpr double StandardRowHeight = 15.0;
// The height in points a row needs for a font of this size in points.
double RowHeightForFont(double points);

class Worksheet;
// Gives a row the height of `lines` lines of that font size, unless it is
// already that high: the spreadsheet application grows a row of wrapped
// text by itself, the model sizes rows by their fonts only.
void GrowRowToLines(Worksheet& sheet, int row, int lines, double points);

class Worksheet : public Sheet {
public:
    // All cells.
    CellRange Cells();
    CellRange Cells(int row, int column);
    // "B7", "A1:D8", "2:15", "a:a"; AutomationError for anything else.
    CellRange Range(const std::string& address);
    CellRange Range(int row1, int column1, int row2, int column2);
    // The rectangle spanned by two ranges, as Range(Cells(..), Cells(..)).
    CellRange Range(const CellRange& first, const CellRange& last);
    CellRange Rows(int row);
    CellRange Rows(const std::string& rows);  // "2:15"
    CellRange Columns(int column);
    CellRange Columns(const std::string& columns);  // "a:k"

    // The shapes in order of insertion, from 1.
    int ShapesCount() const { return static_cast<int>(shapes_.size()); }
    Shape& Shapes(int index);
    Shape& AddShape(int type, double left, double top, double width, double height);
    // Pictures.Insert: the picture goes to the top-left corner of the
    // selection's first cell at its own size (pixels at 96 dpi).
    struct PicturesRef {
        Worksheet* sheet;
        Shape& Insert(const std::string& file);
    };
    PicturesRef Pictures() { return {this}; }

    // Sheet protection without a password.
    void Protect() { protected_ = true; }
    void Unprotect() { protected_ = false; }
    bool ProtectContents() const { return protected_; }

    CellRange Selection();

    // Inspection of what was written.
    const CellData* cellAt(int row, int column) const;
    // The style a cell shows: its own, or that of its row, its column or
    // the sheet.
    CellStyle styleAt(int row, int column) const;
    const CellStyle& defaultStyle() const { return defaultStyle_; }
    const std::map<std::pair<int, int>, CellData>& cells() const { return cells_; }
    const std::map<int, CellStyle>& rowStyles() const { return rowStyles_; }
    const std::map<int, CellStyle>& columnStyles() const { return columnStyles_; }
    const std::vector<Area>& merges() const { return merges_; }
    std::optional<Area> mergeAreaAt(int row, int column) const;
    const ValidationList& validations() const { return validations_; }
    const std::list<FormatCondition>& formatConditions() const { return conditions_; }
    const std::vector<std::unique_ptr<Shape>>& shapes() const { return shapes_; }
    double columnWidth(int column) const;  // characters
    double rowHeight(int row) const;       // points
    // The width of columns and the height of rows not set one by one.
    double defaultColumnWidth() const { return defaultColumnWidth_; }
    // Rows without a height of their own are as high as their largest font
    // needs (at least the standard height, which follows the sheet's font
    // unless it was set), as the spreadsheet application sizes them.
    double defaultRowHeight() const;
    // Every row whose height differs from the standard one: set one by one,
    // or grown for a larger font.
    std::map<int, double> rowHeightsBeyondStandard() const;
    bool columnHidden(int column) const { return hiddenColumns_.count(column) > 0; }
    bool rowHidden(int row) const { return hiddenRows_.count(row) > 0; }
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::map<int, double>& rowHeights() const { return rowHeights_; }
    const std::set<int>& hiddenRows() const { return hiddenRows_; }
    const std::set<int>& hiddenColumns() const { return hiddenColumns_; }
    // Positions in pixels at 96 dpi, as the saved file lays the sheet out.
    long long columnLeftPixels(int column) const;
    long long rowTopPixels(int row) const;
    // The same with the sheet's rowHeightsBeyondStandard() at hand, for
    // looking up many rows.
    long long rowTopPixels(int row, const std::map<int, double>& heightsBeyondStandard) const;
    static int columnPixels(double width);
    static int rowPixels(double height);

    // Window settings kept with the sheet.
    bool displayGridlines() const { return gridlines_; }
    int windowZoom() const { return windowZoom_; }
    // The first scrolling cell when panes are frozen.
    std::optional<std::pair<int, int>> frozenAt() const { return frozen_; }
    const Area& selection() const { return selection_; }

private:
    friend class Workbook;
    friend class Window;
    friend class CellRange;
    friend class BordersRef;
    friend class CharactersRef;
    friend class ValidationRef;
    friend class FormatConditionsRef;
    Worksheet(Workbook& workbook, std::string name) : Sheet(workbook, std::move(name), false, xlPortrait) {}

    using StyleEdit = std::function<void(CellStyle&, CellData*)>;
    // Applies a format change to every cell of the area, and to the row,
    // column or sheet formats that whole rows, columns or all cells carry.
    void applyStyle(const Area& area, const StyleEdit& edit, bool expandMerges = true);
    Area expandToMerges(const Area& area) const;
    CellData& cell(int row, int column);
    void forEachCell(const Area& area, const std::function<void(int, int)>& visit);
    void setValueAt(int row, int column, const Variant& value);
    void setFormulaAt(int row, int column, const std::string& formula, ReferenceStyle style);
    void merge(const Area& area);
    void unmerge(const Area& area);
    void renameReferences(const std::string& oldName, const std::string& newName);
    RichTextAccess cellText(int row, int column);

    using CellMap = std::map<std::pair<int, int>, CellData>;
    // Erases a cell, and forgets it as the last one reached.
    CellMap::iterator eraseCell(CellMap::iterator it);
    // The style of a cell not written yet, from its row, its column or the sheet.
    CellStyle styleOfEmptyCell(int row, int column) const;

    CellMap cells_;
    // The last cell cell() reached (end: none): generators mostly go on to
    // the same cell or the next.
    CellMap::iterator lastCell_ = cells_.end();
    CellStyle defaultStyle_;
    std::map<int, CellStyle> rowStyles_;
    std::map<int, CellStyle> columnStyles_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    double defaultColumnWidth_ = StandardColumnWidth;
    double defaultRowHeight_ = StandardRowHeight;
    bool defaultRowHeightSet_ = false;
    std::set<int> hiddenRows_;
    std::set<int> hiddenColumns_;
    std::vector<Area> merges_;
    ValidationList validations_;
    std::list<FormatCondition> conditions_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    bool protected_ = false;
    bool gridlines_ = true;
    int windowZoom_ = 100;
    std::optional<std::pair<int, int>> frozen_;
    Area selection_{1, 1, 1, 1};
};

}  // namespace Spreadsheet
