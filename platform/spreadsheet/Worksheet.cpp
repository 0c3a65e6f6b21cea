/*
 * Keeps the cells, styles, sizes, merges and shapes of one sheet. The cells are a sparse map
 * ordered by row and then column, in which cell() creates a missing entry and cellAt() only looks.
 * A cell without an entry takes its look from its row, its column or the sheet default, so a new
 * entry copies that style and applyStyle() has to keep these layers in step. Positions in pixels
 * are built from the stored sizes and, for rows, also from font sizes. Entries must be erased
 * through eraseCell(), because cell() remembers the last one it gave.
 */
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ModelInternals.h"
#include "platform/spreadsheet/PictureCache.h"


#include <algorithm>
#include <cctype>
#include <cmath>

namespace Spreadsheet {

using namespace ModelInternals;

// -------------------------------------------------------------- Worksheet

CellRange Worksheet::Cells()
{
    return CellRange(*this, AllCells());
}

CellRange Worksheet::Cells(int row, int column)
{
    return CellRange(*this, Normalised(row, column, row, column));
}

CellRange Worksheet::Range(const std::string& address)
{
    const auto area = ParseA1Area(address);
    if (!area)
        throw AutomationError("Invalid range address \"" + address + "\"");
    return CellRange(*this, *area);
}

CellRange Worksheet::Range(int row1, int column1, int row2, int column2)
{
    return CellRange(*this, Normalised(row1, column1, row2, column2));
}

CellRange Worksheet::Range(const CellRange& first, const CellRange& last)
{
    // The result is the smallest area holding both ranges, whichever comes first: C5 and A2 give
    // A2:C5.
    const Area& a = first.area();
    const Area& b = last.area();
    return CellRange(*this, {std::min(a.row1, b.row1), std::min(a.column1, b.column1), std::max(a.row2, b.row2),
                             std::max(a.column2, b.column2)});
}

CellRange Worksheet::Rows(int row)
{
    return CellRange(*this, Normalised(row, 1, row, MaxColumns));
}

CellRange Worksheet::Rows(const std::string& rows)
{
    // Plain digits such as "12" name one row; at most eight of them are used, so std::stoi cannot
    // overflow.
    if (!rows.empty() && std::all_of(rows.begin(), rows.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return Rows(std::stoi(rows.substr(0, 8)));
    const auto area = ParseA1Area(rows);
    if (!area || !area->wholeRows())
        throw AutomationError("Invalid rows \"" + rows + "\"");
    return CellRange(*this, *area);
}

CellRange Worksheet::Columns(int column)
{
    return CellRange(*this, Normalised(1, column, MaxRows, column));
}

CellRange Worksheet::Columns(const std::string& columns)
{
    // A result of 0 means the text is no single column, and it is then tried as an area such as
    // "B:D".
    if (const int c = ColumnNumber(columns))
        return Columns(c);
    const auto area = ParseA1Area(columns);
    if (!area || !area->wholeColumns())
        throw AutomationError("Invalid columns \"" + columns + "\"");
    return CellRange(*this, *area);
}

Shape& Worksheet::Shapes(int index)
{
    if (index < 1 || index > ShapesCount())
        throw AutomationError("The shape " + std::to_string(index) + " does not exist");
    return *shapes_[static_cast<std::size_t>(index - 1)];
}

Shape& Worksheet::AddShape(int type, double left, double top, double width, double height)
{
    auto shape = std::unique_ptr<Shape>(new Shape());
    shape->kind_ = Shape::Kind::AutoShape;
    shape->autoShapeType_ = type;
    // The number counts shapes of every kind, so a shape added after one picture is "Rectangle 2".
    shape->name_ = "Rectangle " + std::to_string(shapes_.size() + 1);
    shape->left_ = left;
    shape->top_ = top;
    shape->width_ = width;
    shape->height_ = height;
    shapes_.push_back(std::move(shape));
    return *shapes_.back();
}

Shape& Worksheet::PicturesRef::Insert(const std::string& file)
{
    std::string error;
    const PreparedPicture picture = PreparePicture(file, 0.5, 0.5, &error, true);
    if (!picture.bytes)
        throw AutomationError("Unable to insert the picture \"" + file + "\": " + error);
    auto shape = std::unique_ptr<Shape>(new Shape());
    shape->kind_ = Shape::Kind::Picture;
    shape->name_ = "Picture " + std::to_string(sheet->shapes_.size() + 1);
    shape->pictureFile_ = file;
    shape->pictureData_ = picture.bytes;
    // The picture's size follows its own resolution.
    shape->naturalWidth_ = picture.width * 72.0 / picture.dpiX;
    // An image 300 pixels high at 150 dpi becomes 144 points.
    shape->naturalHeight_ = picture.height * 72.0 / picture.dpiY;
    shape->width_ = shape->naturalWidth_;
    shape->height_ = shape->naturalHeight_;
    // The picture lands at the top-left corner of the selection; 0.75 turns pixels at 96 dpi into
    // points.
    shape->left_ = sheet->columnLeftPixels(sheet->selection_.column1) * 0.75;
    shape->top_ = sheet->rowTopPixels(sheet->selection_.row1) * 0.75;
    shape->line_.visible = false;
    sheet->shapes_.push_back(std::move(shape));
    return *sheet->shapes_.back();
}

CellRange Worksheet::Selection()
{
    return CellRange(*this, selection_);
}

const CellData* Worksheet::cellAt(int row, int column) const
{
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? nullptr : &it->second;
}

CellStyle Worksheet::styleAt(int row, int column) const
{
    if (const CellData* d = cellAt(row, column))
        return d->style;
    return styleOfEmptyCell(row, column);
}

CellStyle Worksheet::styleOfEmptyCell(int row, int column) const
{
    // A row style wins over a column style where they cross, and applyStyle() depends on this
    // order.
    if (const auto it = rowStyles_.find(row); it != rowStyles_.end())
        return it->second;
    if (const auto it = columnStyles_.find(column); it != columnStyles_.end())
        return it->second;
    return defaultStyle_;
}

std::optional<Area> Worksheet::mergeAreaAt(int row, int column) const
{
    // merge() keeps the stored areas from overlapping, so the first hit is the only one.
    for (const Area& m : merges_)
        if (m.contains(row, column))
            return m;
    return std::nullopt;
}

double Worksheet::columnWidth(int column) const
{
    const auto it = columnWidths_.find(column);
    return it == columnWidths_.end() ? defaultColumnWidth_ : it->second;
}

double RowHeightForFont(double points)
{
    // Row heights in pixels at 96 dpi for the usual sizes, in between by
    // straight lines.
    static const std::pair<double, double> table[] = {
        {6, 11},  {8, 15},  {9, 16},  {10, 17}, {11, 20}, {12, 21}, {14, 25}, {16, 28},
        {18, 31}, {20, 35}, {24, 42}, {28, 49}, {36, 62}, {48, 84}, {72, 125}, {409, 546},
    };
    double pixels = table[0].second;
    if (points >= table[std::size(table) - 1].first) {
        pixels = table[std::size(table) - 1].second;
    } else {
        for (std::size_t i = 1; i < std::size(table); ++i) {
            const auto [p0, h0] = table[i - 1];
            const auto [p1, h1] = table[i];
            if (points <= p1) {
                // Size 13 lies halfway between 12 and 14, so it gives 21 + 4 * 1 / 2 = 23 pixels,
                // or 17.25 points.
                pixels = points <= p0 ? h0 : h0 + (h1 - h0) * (points - p0) / (p1 - p0);
                break;
            }
        }
    }
    return std::round(pixels) * 0.75;
}

void GrowRowToLines(Worksheet& sheet, int row, int lines, double points)
{
    // The row can only grow: two lines at size 11 ask for 2 * 15 = 30 points, and a row already
    // that high keeps its height.
    const double height = lines * RowHeightForFont(points);
    if (height > sheet.rowHeight(row))
        sheet.Rows(row).SetRowHeight(height);
}

double Worksheet::defaultRowHeight() const
{
    return defaultRowHeightSet_ ? defaultRowHeight_ : RowHeightForFont(defaultStyle_.font.size);
}

double Worksheet::rowHeight(int row) const
{
    // A height set for the row itself comes first, then a default set by hand; only without both
    // do the fonts decide.
    const auto it = rowHeights_.find(row);
    if (it != rowHeights_.end())
        return it->second;
    if (defaultRowHeightSet_)
        return defaultRowHeight_;  // every row was given this height by hand
    // The row's style, its cells and the fonts of single characters all count; 0 is left when the
    // row has neither a style nor cells, and the standard height then applies.
    double largest = 0;
    const auto rowStyle = rowStyles_.find(row);
    if (rowStyle != rowStyles_.end())
        largest = rowStyle->second.font.size;
    for (auto c = cells_.lower_bound({row, 0}); c != cells_.end() && c->first.first == row; ++c) {
        largest = std::max(largest, c->second.style.font.size);
        for (const CellFont& f : c->second.characterFonts)
            largest = std::max(largest, f.size);
    }
    const double standard = defaultRowHeight();
    return largest > 0 ? std::max(standard, RowHeightForFont(largest)) : standard;
}

std::map<int, double> Worksheet::rowHeightsBeyondStandard() const
{
    std::map<int, double> heights = rowHeights_;
    const double standard = defaultRowHeight();
    auto consider = [&](int row) {
        if (heights.count(row))
            return;
        const double h = rowHeight(row);
        if (h != standard)
            heights[row] = h;
    };
    for (const auto& [r, style] : rowStyles_)
        consider(r);
    // The step jumps to the first cell of a later row, so each row is considered once however many
    // cells it holds.
    for (auto c = cells_.begin(); c != cells_.end(); c = cells_.lower_bound({c->first.first + 1, 0}))
        consider(c->first.first);
    return heights;
}

int Worksheet::columnPixels(double width)
{
    // the writer's conversion: 7-pixel digits and 5 pixels of padding
    if (width < 1.0)
        return static_cast<int>(width * 12 + 0.5);
    // A width of 8.43 gives 59 + 5 = 64 pixels. Both formulas meet at width 1 with 12 pixels.
    return static_cast<int>(width * 7 + 0.5) + 5;
}

int Worksheet::rowPixels(double height)
{
    // The fraction is dropped, not rounded: 15.5 points are 20.67 pixels and give 20.
    return static_cast<int>(4.0 / 3.0 * height);
}

namespace {
// Where column (or row) `index` starts, in pixels: the standard size for
// every one before it, corrected for those of their own size or hidden.
long long StartPixels(int index, double standardSize, const std::map<int, double>& sizes, const std::set<int>& hidden,
                      int (*pixels)(double))
{
    // With a standard of 64 pixels, column 2 at 100 and column 3 hidden, column 4 starts at 192 +
    // 36 - 64 = 164.
    const int standard = pixels(standardSize);
    long long start = static_cast<long long>(index - 1) * standard;
    for (const auto& [i, size] : sizes) {
        if (i >= index)
            break;
        start += (hidden.count(i) ? 0 : pixels(size)) - standard;
    }
    for (int i : hidden) {
        if (i >= index)
            break;
        // A hidden entry with a size of its own was already taken off in the loop above.
        if (!sizes.count(i))
            start -= standard;
    }
    return start;
}
}  // namespace

long long Worksheet::columnLeftPixels(int column) const
{
    return StartPixels(column, defaultColumnWidth_, columnWidths_, hiddenColumns_, &Worksheet::columnPixels);
}

long long Worksheet::rowTopPixels(int row) const
{
    // Collecting the heights walks the rows that have a style or cells; a caller asking for many
    // rows can collect them once and use the other overload.
    return rowTopPixels(row, rowHeightsBeyondStandard());
}

long long Worksheet::rowTopPixels(int row, const std::map<int, double>& heightsBeyondStandard) const
{
    return StartPixels(row, defaultRowHeight(), heightsBeyondStandard, hiddenRows_, &Worksheet::rowPixels);
}

CellData& Worksheet::cell(int row, int column)
{
    const std::pair<int, int> key{row, column};
    CellMap::iterator it = cells_.end();
    bool found = false;  // `it` is the cell, or the one a new cell goes before
    // The entry given last is tried first, which saves the search when cells are asked for in
    // reading order. After (3, 2), a request for (3, 3) finds that the following entry, say (4,
    // 1), comes later, so the new cell goes just before it.
    if (lastCell_ != cells_.end() && lastCell_->first <= key) {
        if (lastCell_->first == key)
            return lastCell_->second;
        it = std::next(lastCell_);
        found = it == cells_.end() || key <= it->first;
    }
    if (!found)
        it = cells_.lower_bound(key);
    if (it == cells_.end() || it->first != key) {
        CellData d;
        // The new entry copies the look the empty cell had, so creating it does not change how the
        // cell looks.
        d.style = styleOfEmptyCell(row, column);
        it = cells_.emplace_hint(it, key, std::move(d));
    }
    lastCell_ = it;
    return it->second;
}

Worksheet::CellMap::iterator Worksheet::eraseCell(CellMap::iterator it)
{
    // cell() reads lastCell_ on its next call, so it must not point to an erased entry.
    if (it == lastCell_)
        lastCell_ = cells_.end();
    return cells_.erase(it);
}

void Worksheet::forEachCell(const Area& area, const std::function<void(int, int)>& visit)
{
    // The limit is checked before the first visit, so a refused range stays unchanged.
    if (area.cellCount() > MaxCellsPerOperation)
        throw AutomationError("The range is too large");
    for (int r = area.row1; r <= area.row2; ++r)
        for (int c = area.column1; c <= area.column2; ++c)
            visit(r, c);
}

void Worksheet::setValueAt(int row, int column, const Variant& value)
{
    CellData& d = cell(row, column);
    d.value = value;
    // A cell holds a value or a formula, not both, and the fonts of single characters belonged to
    // the old text. The cell's style stays.
    d.formula.clear();
    d.characterFonts.clear();
}

void Worksheet::setFormulaAt(int row, int column, const std::string& formula, ReferenceStyle style)
{
    CellData& d = cell(row, column);
    d.value = Variant();
    d.formula = formula;
    d.formulaStyle = style;
    d.characterFonts.clear();
}

Area Worksheet::expandToMerges(const Area& area) const
{
    Area a = area;
    // A merge taken in can bring the area onto another one already passed, so the walk repeats
    // until nothing grows. With merges B2:C2 and A1:A2 in this order, A1:B1 becomes A1:B2 in the
    // first pass and A1:C2 in the second.
    bool grown = true;
    while (grown) {
        grown = false;
        for (const Area& m : merges_) {
            if (!m.intersects(a))
                continue;
            const Area b{std::min(a.row1, m.row1), std::min(a.column1, m.column1), std::max(a.row2, m.row2),
                         std::max(a.column2, m.column2)};
            if (!(b == a)) {
                a = b;
                grown = true;
            }
        }
    }
    return a;
}

void Worksheet::applyStyle(const Area& area, const StyleEdit& edit, bool expandMerges)
{
    const Area a = expandMerges ? expandToMerges(area) : area;
    // For all cells the edit goes into every layer, because an existing row, column or cell style
    // hides the default.
    if (IsAll(a)) {
        edit(defaultStyle_, nullptr);
        for (auto& [r, s] : rowStyles_)
            edit(s, nullptr);
        for (auto& [c, s] : columnStyles_)
            edit(s, nullptr);
        for (auto& [key, d] : cells_)
            edit(d.style, &d);
        return;
    }
    if (a.wholeRows()) {
        if (a.row2 - a.row1 >= MaxCellsPerOperation)
            throw AutomationError("The range is too large");
        for (int r = a.row1; r <= a.row2; ++r) {
            // cells where a formatted column crosses the row keep the column's look
            for (const auto& [c, s] : columnStyles_)
                if (!cellAt(r, c))
                    cell(r, c);
            // The crossing cells must exist by now: created after the row has a style, they would
            // copy that instead of the column's.
            if (!rowStyles_.count(r))
                rowStyles_[r] = defaultStyle_;
            edit(rowStyles_[r], nullptr);
        }
        for (auto it = cells_.lower_bound({a.row1, 0}); it != cells_.end() && it->first.first <= a.row2; ++it)
            edit(it->second.style, &it->second);
        return;
    }
    if (a.wholeColumns()) {
        if (a.column2 - a.column1 >= MaxCellsPerOperation)
            throw AutomationError("The range is too large");
        for (int c = a.column1; c <= a.column2; ++c) {
            // The row style wins for an empty cell, so without an entry of its own a crossing cell
            // would not show the column's edit.
            for (const auto& [r, s] : rowStyles_)
                if (!cellAt(r, c))
                    cell(r, c);
            if (!columnStyles_.count(c))
                columnStyles_[c] = defaultStyle_;
            edit(columnStyles_[c], nullptr);
        }
        for (auto& [key, d] : cells_)
            if (key.second >= a.column1 && key.second <= a.column2)
                edit(d.style, &d);
        return;
    }
    forEachCell(a, [&](int r, int c) {
        CellData& d = cell(r, c);
        edit(d.style, &d);
    });
}

void Worksheet::merge(const Area& area)
{
    // Growing the area first means that each old merge it touches lies wholly inside it and can be
    // dropped, so the stored merges never overlap.
    Area a = expandToMerges(area);
    if (a.cellCount() > MaxCellsPerOperation)
        throw AutomationError("The range is too large");
    merges_.erase(std::remove_if(merges_.begin(), merges_.end(), [&](const Area& m) { return m.intersects(a); }),
                  merges_.end());
    if (a.row1 == a.row2 && a.column1 == a.column2)
        return;
    // The merged cell keeps the first value of the range in reading order
    // (a label written into the lower cell of a pair before merging shows),
    // with that cell's text look; every other value goes.
    auto holdsValue = [](const CellData& d) { return !d.formula.empty() || !(d.value.isEmpty() || d.value == Variant("")); };
    CellData& first = cell(a.row1, a.column1);
    // Only the rows of the range hold its cells.
    const auto begin = cells_.lower_bound({a.row1, a.column1});
    // Between these bounds also lie cells beside the range, such as E2 for a merge of B2:C3, hence
    // the contains() tests below.
    const auto end = cells_.upper_bound({a.row2, a.column2});
    if (!holdsValue(first)) {
        for (auto it = begin; it != end; ++it) {
            const auto& [key, d] = *it;
            if (!a.contains(key.first, key.second) || &d == &first || !holdsValue(d))
                continue;
            first.value = d.value;
            first.formula = d.formula;
            first.formulaStyle = d.formulaStyle;
            first.characterFonts = d.characterFonts;
            first.style.font = d.style.font;
            first.style.horizontalAlignment = d.style.horizontalAlignment;
            first.style.verticalAlignment = d.style.verticalAlignment;
            first.style.wrapText = d.style.wrapText;
            first.style.orientation = d.style.orientation;
            first.style.indentLevel = d.style.indentLevel;
            first.style.numberFormat = d.style.numberFormat;
            break;  // the map runs in reading order
        }
    }
    // Clearing comes after the copy, which reads a cell that is emptied here. The styles of the
    // emptied cells stay.
    for (auto it = begin; it != end; ++it)
        if (auto& [key, d] = *it; a.contains(key.first, key.second) && &d != &first) {
            d.value = Variant();
            d.formula.clear();
            d.characterFonts.clear();
        }
    merges_.push_back(a);
}

void Worksheet::unmerge(const Area& area)
{
    merges_.erase(std::remove_if(merges_.begin(), merges_.end(), [&](const Area& m) { return m.intersects(area); }),
                  merges_.end());
}

RichTextAccess Worksheet::cellText(int row, int column)
{
    // The functions look the cell up on each call, so they also work for a cell that has no entry
    // yet and see later changes. Only setText and edit create the entry. They hold a plain pointer
    // to the sheet and must not outlive it.
    Worksheet* sheet = this;
    RichTextAccess a;
    a.text = [sheet, row, column]() {
        const CellData* d = sheet->cellAt(row, column);
        return d && d->value.isText() ? d->value.text() : std::string();
    };
    a.setText = [sheet, row, column](const std::string& text) {
        CellData& d = sheet->cell(row, column);
        d.value = Variant(text);
        d.formula.clear();
    };
    a.edit = [sheet, row, column](const std::function<void(CellFont&, std::vector<CellFont>&)>& change) {
        CellData& d = sheet->cell(row, column);
        change(d.style.font, d.characterFonts);
    };
    a.base = [sheet, row, column]() { return sheet->styleAt(row, column).font; };
    a.characters = [sheet, row, column]() {
        const CellData* d = sheet->cellAt(row, column);
        return d ? d->characterFonts : std::vector<CellFont>();
    };
    return a;
}

void Worksheet::renameReferences(const std::string& oldName, const std::string& newName)
{
    // Workbook::rename() calls this on each worksheet, because a formula can name another sheet.
    // Cells without a formula are skipped, so a text that happens to hold the old name stays.
    for (auto& [key, d] : cells_)
        if (!d.formula.empty())
            d.formula = RenameSheetInFormula(d.formula, oldName, newName);
    validations_.forEach([&](ValidationRule& rule) {
        rule.formula1 = RenameSheetInFormula(rule.formula1, oldName, newName);
        rule.formula2 = RenameSheetInFormula(rule.formula2, oldName, newName);
    });
    for (FormatCondition& c : conditions_) {
        c.formula1 = RenameSheetInFormula(c.formula1, oldName, newName);
        c.formula2 = RenameSheetInFormula(c.formula2, oldName, newName);
    }
}

}  // namespace Spreadsheet
