/*
 * Carries out what a range is asked to do by working on its sheet: a range holds a sheet pointer
 * and an area, no cell data, so copies of it act on the same cells. Questions about content and
 * format are answered from the top-left cell, while writes go over the area through the sheet's
 * forEachCell and applyStyle. Cells, Offset, Resize and the like build a new range and leave the
 * sheet alone. Clear, Cut and the size and hiding setters change the sheet's own containers
 * directly. Setters that check their argument throw before the first write, so a refused value
 * leaves the sheet as it was.
 */
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ModelInternals.h"

#include <algorithm>
#include <iterator>

namespace Spreadsheet {

using namespace ModelInternals;

// -------------------------------------------------------------- CellRange

CellRange CellRange::Cells(int row, int column) const
{
    // Row and column count from 1, hence the - 1: in a range starting at C5, Cells(2, 3) is row 5
    // + 2 - 1 = 6 and column 3 + 3 - 1 = 5, which is E6. The position isn't checked against the
    // range's own size, so it may lie beyond its last cell.
    return CellRange(*sheet_, Normalised(area_.row1 + row - 1, area_.column1 + column - 1, area_.row1 + row - 1,
                                         area_.column1 + column - 1));
}

CellRange CellRange::Offset(int rows, int columns) const
{
    // Both corners move by the same amounts, so the size stays; negative amounts move up or left.
    return CellRange(*sheet_,
                     Normalised(area_.row1 + rows, area_.column1 + columns, area_.row2 + rows, area_.column2 + columns));
}

CellRange CellRange::Resize(int rows, int columns) const
{
    // The top-left cell stays and the counts include it: 3 rows from row 5 end at 5 + 3 - 1 = 7.
    // The old size plays no part.
    return CellRange(*sheet_, Normalised(area_.row1, area_.column1, area_.row1 + rows - 1, area_.column1 + columns - 1));
}

CellRange CellRange::EntireRow() const
{
    return CellRange(*sheet_, {area_.row1, 1, area_.row2, MaxColumns});
}

CellRange CellRange::EntireColumn() const
{
    return CellRange(*sheet_, {1, area_.column1, MaxRows, area_.column2});
}

Variant CellRange::Value() const
{
    // A cell that was never stored has no data; it reads as an empty value and isn't created by
    // the question.
    const CellData* d = sheet_->cellAt(area_.row1, area_.column1);
    return d ? d->value : Variant();
}

void CellRange::SetValue(const Variant& value)
{
    sheet_->forEachCell(area_, [&](int r, int c) { sheet_->setValueAt(r, c, value); });
}

void CellRange::SetTypedText(const std::string& text)
{
    // The text is interpreted once and the result goes into each cell, so all cells of the range
    // agree.
    const TypedEntry entry = InterpretTypedText(text);
    sheet_->forEachCell(area_, [&](int r, int c) {
        sheet_->setValueAt(r, c, entry.value);
        CellData& d = sheet_->cell(r, c);
        // A format that the typed text implies is taken over where the cell still has "General"; a
        // format that was chosen before stays. The style is changed in the cell itself, after its
        // value is written.
        if (!entry.numberFormat.empty() && d.style.numberFormat == "General")
            d.style.numberFormat = entry.numberFormat;
    });
}

void CellRange::SetFormula(const std::string& formula)
{
    // The test for empty comes first because front() must not be called on an empty string. Empty
    // text therefore goes the way of typed text.
    if (formula.empty() || formula.front() != '=') {
        SetTypedText(formula);
        return;
    }
    // The formula is meant for the top-left cell; the others get it shifted by their distance from
    // there. Writing "=A1" into B1:B3 shifts by 0, 1 and 2 rows and gives =A1, =A2 and =A3.
    sheet_->forEachCell(area_, [&](int r, int c) {
        sheet_->setFormulaAt(r, c, ShiftA1Formula(formula, r - area_.row1, c - area_.column1), ReferenceStyle::A1);
    });
}

void CellRange::SetFormulaR1C1(const std::string& formula)
{
    if (formula.empty() || formula.front() != '=') {
        SetTypedText(formula);
        return;
    }
    // R1C1 references are already relative to the cell that holds them, so each cell gets the same
    // text with no shift.
    sheet_->forEachCell(area_, [&](int r, int c) { sheet_->setFormulaAt(r, c, formula, ReferenceStyle::R1C1); });
}

std::string CellRange::Formula() const
{
    const CellData* d = sheet_->cellAt(area_.row1, area_.column1);
    if (!d)
        return {};
    if (d->formula.empty())
        return d->value.toString();
    // A formula is stored in the notation it was written in and converted when the other one is
    // asked for. The conversion needs the cell's position, because relative R1C1 references are
    // distances from it.
    return d->formulaStyle == ReferenceStyle::A1 ? d->formula : R1C1ToA1(d->formula, area_.row1, area_.column1);
}

std::string CellRange::FormulaR1C1() const
{
    const CellData* d = sheet_->cellAt(area_.row1, area_.column1);
    if (!d)
        return {};
    if (d->formula.empty())
        return d->value.toString();
    return d->formulaStyle == ReferenceStyle::R1C1 ? d->formula : A1ToR1C1(d->formula, area_.row1, area_.column1);
}

bool CellRange::HasFormula() const
{
    const CellData* d = sheet_->cellAt(area_.row1, area_.column1);
    return d && !d->formula.empty();
}

// Empties the cells but keeps their entries, since these also carry the style. The loop goes over
// the stored cells and not the area, so clearing whole columns costs no more than the cells in
// use. Character fonts go too, as they belong to the text that is removed.
void CellRange::ClearContents()
{
    for (auto& [key, d] : sheet_->cells_)
        if (area_.contains(key.first, key.second)) {
            d.value = Variant();
            d.formula.clear();
            d.characterFonts.clear();
        }
}

void CellRange::Clear()
{
    Worksheet& s = *sheet_;
    // eraseCell hands back the iterator to go on with; stepping on from an erased entry would be
    // invalid.
    for (auto it = s.cells_.begin(); it != s.cells_.end();)
        it = area_.contains(it->first.first, it->first.second) ? s.eraseCell(it) : std::next(it);
    s.unmerge(area_);
    // Formats can also sit on the sheet, its rows or its columns, and would show through once the
    // cells are gone. The whole sheet is tested first because it also resets the default style,
    // which the row and column branches leave alone.
    if (IsAll(area_)) {
        s.defaultStyle_ = CellStyle();
        s.rowStyles_.clear();
        s.columnStyles_.clear();
    } else if (area_.wholeRows()) {
        for (int r = area_.row1; r <= area_.row2; ++r)
            s.rowStyles_.erase(r);
    } else if (area_.wholeColumns()) {
        for (int c = area_.column1; c <= area_.column2; ++c)
            s.columnStyles_.erase(c);
    }
    ValidationRef(s, area_).Delete();
    FormatConditionsRef(s, area_).Delete();
}

FontRef CellRange::Font()
{
    // The sheet pointer and the area are copied into the functions, so the FontRef stays usable
    // after this range is gone; the sheet itself must outlive it.
    Worksheet* sheet = sheet_;
    const Area area = area_;
    return FontRef(
        [sheet, area](const std::function<void(CellFont&)>& change) {
            sheet->applyStyle(area, [&](CellStyle& s, CellData* d) {
                change(s.font);
                // Text with fonts per character gets the change in each of them as well, or those
                // characters would keep their old look. The cell pointer can be null, and then
                // there is just the style to change.
                if (d)
                    for (CellFont& f : d->characterFonts)
                        change(f);
            });
        },
        [sheet, area]() { return sheet->styleAt(area.row1, area.column1).font; });
}

InteriorRef CellRange::Interior()
{
    Worksheet* sheet = sheet_;
    const Area area = area_;
    return InteriorRef([sheet, area](std::optional<long> color) {
        sheet->applyStyle(area, [&](CellStyle& s, CellData*) {
            // The low 24 bits are kept as the colour; no value at all removes the fill.
            s.fill = color ? std::optional<long>(*color & 0xFFFFFF) : std::nullopt;
        });
    },
                       [sheet, area]() { return sheet->styleAt(area.row1, area.column1).fill; });
}

int CellRange::HorizontalAlignment() const
{
    return sheet_->styleAt(area_.row1, area_.column1).horizontalAlignment;
}

void CellRange::SetHorizontalAlignment(int alignment)
{
    // The normalised code decides whether the value is allowed, but the code as given is stored,
    // so HorizontalAlignment() returns what the caller set.
    switch (NormalisedHorizontal(alignment)) {
    case xlGeneral:
    case xlLeft:
    case xlCenter:
    case xlRight:
    case xlFill:
    case xlJustify:
    case xlCenterAcrossSelection:
    case xlDistributed: break;
    default: throw AutomationError("Unable to set the HorizontalAlignment property");
    }
    sheet_->applyStyle(area_, [&](CellStyle& s, CellData*) { s.horizontalAlignment = alignment; });
}

int CellRange::VerticalAlignment() const
{
    return sheet_->styleAt(area_.row1, area_.column1).verticalAlignment;
}

void CellRange::SetVerticalAlignment(int alignment)
{
    // The codes 1, 2 and 3 are accepted beside the named ones and stored unchanged, so code that
    // reads the alignment must expect both kinds.
    switch (alignment) {
    case 1:
    case 2:
    case 3:
    case xlTop:
    case xlCenter:
    case xlBottom:
    case xlJustify:
    case xlDistributed: break;
    default: throw AutomationError("Unable to set the VerticalAlignment property");
    }
    sheet_->applyStyle(area_, [&](CellStyle& s, CellData*) { s.verticalAlignment = alignment; });
}

bool CellRange::WrapText() const
{
    return sheet_->styleAt(area_.row1, area_.column1).wrapText;
}

void CellRange::SetWrapText(bool wrap)
{
    sheet_->applyStyle(area_, [&](CellStyle& s, CellData*) { s.wrapText = wrap; });
}

int CellRange::Orientation() const
{
    return sheet_->styleAt(area_.row1, area_.column1).orientation;
}

void CellRange::SetOrientation(int degrees)
{
    // The named directions become degrees, for example xlUpward 90 and xlDownward -90. xlVertical
    // has no angle and is stored as its own code, so a stored orientation is either -90 to 90 or
    // xlVertical.
    int value = degrees;
    if (degrees == xlHorizontal)
        value = 0;
    else if (degrees == xlUpward)
        value = 90;
    else if (degrees == xlDownward)
        value = -90;
    else if (degrees != xlVertical && (degrees < -90 || degrees > 90))
        throw AutomationError("Unable to set the Orientation property");
    sheet_->applyStyle(area_, [&](CellStyle& s, CellData*) { s.orientation = value; });
}

int CellRange::IndentLevel() const
{
    return sheet_->styleAt(area_.row1, area_.column1).indentLevel;
}

void CellRange::SetIndentLevel(int level)
{
    if (level < 0 || level > 15)
        throw AutomationError("Unable to set the IndentLevel property");
    sheet_->applyStyle(area_, [&](CellStyle& s, CellData*) { s.indentLevel = level; });
}

void CellRange::InsertIndent(int levels)
{
    // Each style moves from its own level and stops at the limits instead of throwing: 14 plus 3
    // gives 15, and 1 minus 2 gives 0.
    sheet_->applyStyle(area_, [&](CellStyle& s, CellData*) { s.indentLevel = std::clamp(s.indentLevel + levels, 0, 15); });
}

std::string CellRange::NumberFormat() const
{
    return sheet_->styleAt(area_.row1, area_.column1).numberFormat;
}

void CellRange::SetNumberFormat(const std::string& format)
{
    sheet_->applyStyle(area_, [&](CellStyle& s, CellData*) { s.numberFormat = format.empty() ? "General" : format; });
}

bool CellRange::Locked() const
{
    return sheet_->styleAt(area_.row1, area_.column1).locked;
}

void CellRange::SetLocked(bool locked)
{
    sheet_->applyStyle(area_, [&](CellStyle& s, CellData*) { s.locked = locked; });
}

void CellRange::Merge()
{
    sheet_->merge(area_);
}

void CellRange::UnMerge()
{
    sheet_->unmerge(area_);
}

bool CellRange::MergeCells() const
{
    return sheet_->mergeAreaAt(area_.row1, area_.column1).has_value();
}

void CellRange::SetMergeCells(bool merge)
{
    if (merge)
        Merge();
    else
        UnMerge();
}

CellRange CellRange::MergeArea() const
{
    const auto a = sheet_->mergeAreaAt(area_.row1, area_.column1);
    // A cell outside any merge is its own merge area, so the result is a range in either case.
    return CellRange(*sheet_, a ? *a : Area{area_.row1, area_.column1, area_.row1, area_.column1});
}

CharactersRef CellRange::Characters(int start, int length)
{
    return CharactersRef(sheet_->cellText(area_.row1, area_.column1), start, length);
}

CharactersRef CellRange::Characters()
{
    return CharactersRef(sheet_->cellText(area_.row1, area_.column1), 1, -1);
}

void CellRange::Select()
{
    sheet_->selection_ = area_;
}

double CellRange::ColumnWidth() const
{
    return sheet_->columnWidth(area_.column1);
}

void CellRange::SetColumnWidth(double characters)
{
    if (characters < 0 || characters > 255)
        throw AutomationError("Unable to set the ColumnWidth property");
    // A width for all columns becomes the sheet's default. The single widths must be dropped with
    // it, or those columns would keep their old size.
    if (area_.column1 == 1 && area_.column2 == MaxColumns) {
        sheet_->defaultColumnWidth_ = characters;
        sheet_->columnWidths_.clear();
        return;
    }
    for (int c = area_.column1; c <= area_.column2; ++c)
        sheet_->columnWidths_[c] = characters;
}

double CellRange::RowHeight() const
{
    return sheet_->rowHeight(area_.row1);
}

void CellRange::SetRowHeight(double points)
{
    if (points < 0 || points > 409)
        throw AutomationError("Unable to set the RowHeight property");
    // A height for all rows is stored as the default, which also spares an entry per row. This
    // comes before the size limit below, so the whole sheet is accepted.
    if (area_.row1 == 1 && area_.row2 == MaxRows) {
        sheet_->defaultRowHeight_ = points;
        sheet_->defaultRowHeightSet_ = true;
        sheet_->rowHeights_.clear();
        return;
    }
    if (area_.row2 - area_.row1 >= MaxCellsPerOperation)
        throw AutomationError("The range is too large");
    for (int r = area_.row1; r <= area_.row2; ++r)
        sheet_->rowHeights_[r] = points;
}

bool CellRange::Hidden() const
{
    if (area_.wholeColumns() && !area_.wholeRows())
        return sheet_->columnHidden(area_.column1);
    return sheet_->rowHidden(area_.row1);
}

void CellRange::SetHidden(bool hidden)
{
    // A range covering the whole sheet is both whole rows and whole columns; it is treated as rows
    // here, just as Hidden() reads it.
    const bool columns = area_.wholeColumns() && !area_.wholeRows();
    const int first = columns ? area_.column1 : area_.row1;
    const int last = columns ? area_.column2 : area_.row2;
    // The difference is one less than the count, so exactly MaxCellsPerOperation rows or columns
    // still pass.
    if (last - first >= MaxCellsPerOperation)
        throw AutomationError("The range is too large");
    std::set<int>& set = columns ? sheet_->hiddenColumns_ : sheet_->hiddenRows_;
    for (int i = first; i <= last; ++i) {
        if (hidden)
            set.insert(i);
        else
            set.erase(i);
    }
}

double CellRange::Left() const
{
    // Pixels become points at 96 pixels and 72 points to the inch: 72 / 96 = 0.75, so 100 pixels
    // are 75 points.
    return sheet_->columnLeftPixels(area_.column1) * 0.75;
}

double CellRange::Top() const
{
    return sheet_->rowTopPixels(area_.row1) * 0.75;
}

double CellRange::Width() const
{
    // The left edge of the column after the last one is the range's right edge, so the last
    // column's width is included.
    return (sheet_->columnLeftPixels(area_.column2 + 1) - sheet_->columnLeftPixels(area_.column1)) * 0.75;
}

double CellRange::Height() const
{
    return (sheet_->rowTopPixels(area_.row2 + 1) - sheet_->rowTopPixels(area_.row1)) * 0.75;
}

void CellRange::Cut(const CellRange& destination)
{
    if (&destination.Parent() != sheet_)
        throw AutomationError("A range can only be moved within its sheet");
    Worksheet& s = *sheet_;
    const Area from = area_;
    // Just the destination's top-left cell matters. Moving A1:B2 to B2 gives dr = 1 and dc = 1, so
    // the target area is B2:C3.
    const int dr = destination.area().row1 - from.row1;
    const int dc = destination.area().column1 - from.column1;
    const Area to = Normalised(from.row1 + dr, from.column1 + dc, from.row2 + dr, from.column2 + dc);
    if (from.wholeRows() || from.wholeColumns())
        throw AutomationError("Whole rows or columns cannot be moved here");

    // The source cells are lifted out before the target is emptied, because the two areas may
    // overlap. In the move from A1:B2 to B2, the old B2 is already held here as C3 when B2:C3 is
    // cleared.
    std::vector<std::pair<std::pair<int, int>, CellData>> moved;
    for (auto it = s.cells_.begin(); it != s.cells_.end();) {
        if (from.contains(it->first.first, it->first.second)) {
            moved.push_back({{it->first.first + dr, it->first.second + dc}, std::move(it->second)});
            it = s.eraseCell(it);
        } else {
            ++it;
        }
    }
    // Merges wholly inside the source move along, and those that don't touch it stay. One that is
    // only partly inside goes into neither list and is dissolved.
    std::vector<Area> movedMerges;
    std::vector<Area> keptMerges;
    for (const Area& m : s.merges_) {
        if (from.row1 <= m.row1 && m.row2 <= from.row2 && from.column1 <= m.column1 && m.column2 <= from.column2)
            movedMerges.push_back({m.row1 + dr, m.column1 + dc, m.row2 + dr, m.column2 + dc});
        else if (!m.intersects(from))
            keptMerges.push_back(m);
    }
    s.merges_.clear();
    // A merge that stays behind must not overlap the target, where moved merges may land, so any
    // that touches it is dropped.
    for (const Area& m : keptMerges)
        if (!m.intersects(to))
            s.merges_.push_back(m);
    // The target is emptied even where the source had no stored cell, so nothing old remains
    // between the moved cells.
    for (auto it = s.cells_.begin(); it != s.cells_.end();)
        it = to.contains(it->first.first, it->first.second) ? s.eraseCell(it) : std::next(it);
    for (auto& [key, data] : moved)
        s.cells_[key] = std::move(data);
    for (const Area& m : movedMerges)
        s.merges_.push_back(m);
}

}  // namespace Spreadsheet
