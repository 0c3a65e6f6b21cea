#include "platform/spreadsheet/Workbook.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Spreadsheet {
namespace {

// A range of more cells than this is refused rather than filled cell by cell.
constexpr long long MaxCellsPerOperation = 2'000'000;

// The spreadsheet application's standard 56-colour palette (0xRRGGBB).
constexpr unsigned Palette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

long PaletteColor(int index)
{
    if (index < 1 || index > 56)
        throw AutomationError("Invalid colour index " + std::to_string(index));
    const unsigned rgb = Palette[index - 1];
    return Rgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

std::u16string ToUtf16(const std::string& text)
{
    return QString::fromStdString(text).toStdU16String();
}

std::string FromUtf16(const std::u16string& text)
{
    return QString::fromStdU16String(text).toStdString();
}

std::string Lower(const std::string& text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

Area AllCells()
{
    return {1, 1, MaxRows, MaxColumns};
}

bool IsAll(const Area& a)
{
    return a.wholeRows() && a.wholeColumns();
}

Area Normalised(int r1, int c1, int r2, int c2)
{
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    if (r1 < 1 || c1 < 1 || r2 > MaxRows || c2 > MaxColumns)
        throw AutomationError("The range lies outside the sheet");
    return {r1, c1, r2, c2};
}

// The parts of `a` outside `cut`.
std::vector<Area> Subtract(const Area& a, const Area& cut)
{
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

int NormalisedHorizontal(int code)
{
    switch (code) {
    case 2: return xlLeft;
    case 3: return xlCenter;
    case 4: return xlRight;
    default: return code;
    }
}

bool ValidSheetName(const std::string& name)
{
    const QString q = QString::fromStdString(name);
    if (q.isEmpty() || q.size() > 31 || q.startsWith('\'') || q.endsWith('\''))
        return false;
    for (QChar c : q)
        if (QString("[]:*?/\\").contains(c))
            return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- FontRef

void FontRef::SetName(const std::string& name)
{
    edit_([&](CellFont& f) { f.name = name; });
}

void FontRef::SetSize(double points)
{
    if (!(points >= 1 && points <= 409))
        throw AutomationError("Unable to set the font size");
    edit_([&](CellFont& f) { f.size = points; });
}

long FontRef::Color() const
{
    return read_().color.value_or(0);
}

void FontRef::SetColor(long color)
{
    edit_([&](CellFont& f) { f.color = color & 0xFFFFFF; });
}

void FontRef::SetColorIndex(int index)
{
    if (index == xlAutomatic || index == 0) {
        edit_([](CellFont& f) { f.color.reset(); });
        return;
    }
    const long color = PaletteColor(index);
    edit_([&](CellFont& f) { f.color = color; });
}

void FontRef::SetBold(bool bold)
{
    edit_([&](CellFont& f) { f.bold = bold; });
}

void FontRef::SetItalic(bool italic)
{
    edit_([&](CellFont& f) { f.italic = italic; });
}

void FontRef::SetUnderline(bool underline)
{
    SetUnderline(underline ? xlUnderlineStyleSingle : xlUnderlineStyleNone);
}

void FontRef::SetUnderline(int style)
{
    int value = style;
    if (style == 0)
        value = xlUnderlineStyleNone;
    else if (style == -1 || style == 1)
        value = xlUnderlineStyleSingle;
    else if (style != xlUnderlineStyleNone && style != xlUnderlineStyleSingle && style != xlUnderlineStyleDouble &&
             style != xlUnderlineStyleSingleAccounting && style != xlUnderlineStyleDoubleAccounting)
        throw AutomationError("Unable to set the Underline property");
    edit_([&](CellFont& f) { f.underline = value; });
}

void FontRef::SetStrikethrough(bool on)
{
    edit_([&](CellFont& f) { f.strikethrough = on; });
}

void FontRef::SetFontStyle(const std::string& style)
{
    const std::string s = Lower(style);
    const bool bold = s.find("bold") != std::string::npos;
    const bool italic = s.find("italic") != std::string::npos;
    edit_([&](CellFont& f) {
        f.bold = bold;
        f.italic = italic;
    });
}

// ------------------------------------------------------------ InteriorRef

long InteriorRef::Color() const
{
    return read_().value_or(xlNone);
}

void InteriorRef::SetColorIndex(int index)
{
    if (index == xlNone || index == xlAutomatic || index == 0)
        set_(std::nullopt);
    else
        set_(PaletteColor(index));
}

// ------------------------------------------------------------- BordersRef

void BordersRef::apply(const std::function<void(CellBorder&)>& change)
{
    const Area a = sheet_->expandToMerges(area_);
    auto side = [&](const Area& part, std::initializer_list<BorderSide> sides) {
        if (part.row1 > part.row2 || part.column1 > part.column2)
            return;
        sheet_->applyStyle(
            part,
            [&](CellStyle& s, CellData*) {
                for (BorderSide b : sides)
                    change(s.borders[b]);
            },
            false);
    };
    switch (index_) {
    case 0: side(a, {SideLeft, SideTop, SideBottom, SideRight}); break;
    case 1: side(a, {SideLeft}); break;
    case 2: side(a, {SideRight}); break;
    case 3: side(a, {SideTop}); break;
    case 4: side(a, {SideBottom}); break;
    case xlDiagonalDown:
    case xlDiagonalUp: break;  // diagonals are not drawn by this layer
    case xlEdgeLeft: side({a.row1, a.column1, a.row2, a.column1}, {SideLeft}); break;
    case xlEdgeTop: side({a.row1, a.column1, a.row1, a.column2}, {SideTop}); break;
    case xlEdgeBottom: side({a.row2, a.column1, a.row2, a.column2}, {SideBottom}); break;
    case xlEdgeRight: side({a.row1, a.column2, a.row2, a.column2}, {SideRight}); break;
    case xlInsideVertical:
        side({a.row1, a.column1, a.row2, a.column2 - 1}, {SideRight});
        side({a.row1, a.column1 + 1, a.row2, a.column2}, {SideLeft});
        break;
    case xlInsideHorizontal:
        side({a.row1, a.column1, a.row2 - 1, a.column2}, {SideBottom});
        side({a.row1 + 1, a.column1, a.row2, a.column2}, {SideTop});
        break;
    default: throw AutomationError("Unable to get the Borders property: index " + std::to_string(index_));
    }
}

namespace {
BorderSide SideOf(int index)
{
    switch (index) {
    case 2:
    case xlEdgeRight:
    case xlInsideVertical: return SideRight;
    case 3:
    case xlEdgeTop: return SideTop;
    case 4:
    case xlEdgeBottom:
    case xlInsideHorizontal: return SideBottom;
    default: return SideLeft;
    }
}
}  // namespace

int BordersRef::Weight() const
{
    return sheet_->styleAt(area_.row1, area_.column1).borders[SideOf(index_)].weight;
}

int BordersRef::LineStyle() const
{
    return sheet_->styleAt(area_.row1, area_.column1).borders[SideOf(index_)].lineStyle;
}

void BordersRef::SetWeight(int weight)
{
    if (weight != xlHairline && weight != xlThin && weight != xlMedium && weight != 3 && weight != xlThick)
        throw AutomationError("Unable to set the Weight property");
    apply([&](CellBorder& b) {
        b.weight = weight;
        if (!b.visible())
            b.lineStyle = xlContinuous;
    });
}

void BordersRef::SetLineStyle(int style)
{
    apply([&](CellBorder& b) { b.lineStyle = style; });
}

void BordersRef::SetColor(long color)
{
    apply([&](CellBorder& b) {
        b.color = color & 0xFFFFFF;
        if (!b.visible())
            b.lineStyle = xlContinuous;
    });
}

// ---------------------------------------------------------- CharactersRef

namespace {
// The span [begin, end) of a text of `size` characters for Characters(start, length).
std::pair<std::size_t, std::size_t> Span(int start, int length, std::size_t size)
{
    const std::size_t begin = std::min<std::size_t>(static_cast<std::size_t>(std::max(start, 1) - 1), size);
    const std::size_t end = length < 0 ? size : std::min<std::size_t>(begin + static_cast<std::size_t>(length), size);
    return {begin, end};
}
}  // namespace

FontRef CharactersRef::Font()
{
    RichTextAccess access = access_;
    const int start = start_;
    const int length = length_;
    return FontRef(
        [access, start, length](const std::function<void(CellFont&)>& change) {
            const std::size_t size = ToUtf16(access.text()).size();
            const auto [begin, end] = Span(start, length, size);
            if (begin >= end)
                return;
            access.edit([&](CellFont& base, std::vector<CellFont>& characters) {
                if (characters.size() != size)
                    characters.assign(size, base);
                for (std::size_t i = begin; i < end; ++i)
                    change(characters[i]);
            });
        },
        [access, start, length]() {
            const auto characters = access.characters();
            const auto [begin, end] = Span(start, length, characters.size());
            return begin < end ? characters[begin] : access.base();
        });
}

std::string CharactersRef::Text() const
{
    const std::u16string text = ToUtf16(access_.text());
    const auto [begin, end] = Span(start_, length_, text.size());
    return FromUtf16(text.substr(begin, end - begin));
}

void CharactersRef::SetText(const std::string& replacement)
{
    const std::u16string text = ToUtf16(access_.text());
    const auto [begin, end] = Span(start_, length_, text.size());
    const std::u16string inserted = ToUtf16(replacement);
    access_.edit([&](CellFont& base, std::vector<CellFont>& characters) {
        if (characters.size() != text.size()) {
            characters.clear();
            return;
        }
        const CellFont font = begin < characters.size() ? characters[begin] : base;
        characters.erase(characters.begin() + static_cast<long>(begin), characters.begin() + static_cast<long>(end));
        characters.insert(characters.begin() + static_cast<long>(begin), inserted.size(), font);
    });
    access_.setText(FromUtf16(text.substr(0, begin) + inserted + text.substr(end)));
}

// ---------------------------------------------------------- ValidationRef

void ValidationRef::Add(int type, int alertStyle, int op, const std::string& formula1, const std::string& formula2)
{
    Delete();
    ValidationRule rule;
    rule.type = type;
    rule.alertStyle = alertStyle;
    rule.op = op;
    rule.formula1 = formula1;
    rule.formula2 = formula2;
    sheet_->validations_.push_back({area_, rule});
}

void ValidationRef::Delete()
{
    std::vector<std::pair<Area, ValidationRule>> kept;
    for (const auto& [area, rule] : sheet_->validations_)
        for (const Area& part : Subtract(area, area_))
            kept.push_back({part, rule});
    sheet_->validations_ = std::move(kept);
}

void ValidationRef::change(const std::function<void(ValidationRule&)>& edit)
{
    bool found = false;
    for (auto& [area, rule] : sheet_->validations_)
        if (area.intersects(area_)) {
            edit(rule);
            found = true;
        }
    if (!found)
        throw AutomationError("The range has no validation");
}

void ValidationRef::SetIgnoreBlank(bool on)
{
    change([&](ValidationRule& r) { r.ignoreBlank = on; });
}
void ValidationRef::SetInCellDropdown(bool on)
{
    change([&](ValidationRule& r) { r.inCellDropdown = on; });
}
void ValidationRef::SetShowInput(bool on)
{
    change([&](ValidationRule& r) { r.showInput = on; });
}
void ValidationRef::SetShowError(bool on)
{
    change([&](ValidationRule& r) { r.showError = on; });
}
void ValidationRef::SetInputTitle(const std::string& text)
{
    change([&](ValidationRule& r) { r.inputTitle = text; });
}
void ValidationRef::SetInputMessage(const std::string& text)
{
    change([&](ValidationRule& r) { r.inputMessage = text; });
}
void ValidationRef::SetErrorTitle(const std::string& text)
{
    change([&](ValidationRule& r) { r.errorTitle = text; });
}
void ValidationRef::SetErrorMessage(const std::string& text)
{
    change([&](ValidationRule& r) { r.errorMessage = text; });
}

std::optional<ValidationRule> ValidationRef::rule() const
{
    for (const auto& [area, rule] : sheet_->validations_)
        if (area.contains(area_.row1, area_.column1))
            return rule;
    return std::nullopt;
}

// -------------------------------------------------------- FormatCondition

InteriorRef FormatCondition::Interior()
{
    return InteriorRef([this](std::optional<long> c) { fill = c; }, [this]() { return fill; });
}

std::string FormatCondition::formulaA1() const
{
    return style == ReferenceStyle::R1C1 ? R1C1ToA1(formula1, area.row1, area.column1) : formula1;
}

FormatCondition& FormatConditionsRef::Add(int type, int op, const std::string& formula1, ReferenceStyle style)
{
    FormatCondition c;
    c.area = area_;
    c.type = type;
    c.op = op;
    c.formula1 = formula1;
    c.style = style;
    sheet_->conditions_.push_back(c);
    return sheet_->conditions_.back();
}

void FormatConditionsRef::Delete()
{
    sheet_->conditions_.remove_if([&](const FormatCondition& c) { return c.area.intersects(area_); });
}

int FormatConditionsRef::Count() const
{
    return static_cast<int>(std::count_if(sheet_->conditions_.begin(), sheet_->conditions_.end(),
                                          [&](const FormatCondition& c) { return c.area.intersects(area_); }));
}

// -------------------------------------------------------------- CellRange

CellRange CellRange::Cells(int row, int column) const
{
    return CellRange(*sheet_, Normalised(area_.row1 + row - 1, area_.column1 + column - 1, area_.row1 + row - 1,
                                         area_.column1 + column - 1));
}

CellRange CellRange::Offset(int rows, int columns) const
{
    return CellRange(*sheet_,
                     Normalised(area_.row1 + rows, area_.column1 + columns, area_.row2 + rows, area_.column2 + columns));
}

CellRange CellRange::Resize(int rows, int columns) const
{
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
    const CellData* d = sheet_->cellAt(area_.row1, area_.column1);
    return d ? d->value : Variant();
}

void CellRange::SetValue(const Variant& value)
{
    sheet_->forEachCell(area_, [&](int r, int c) { sheet_->setValueAt(r, c, value); });
}

void CellRange::SetTypedText(const std::string& text)
{
    const TypedEntry entry = InterpretTypedText(text);
    sheet_->forEachCell(area_, [&](int r, int c) {
        sheet_->setValueAt(r, c, entry.value);
        CellData& d = sheet_->cell(r, c);
        if (!entry.numberFormat.empty() && d.style.numberFormat == "General")
            d.style.numberFormat = entry.numberFormat;
    });
}

void CellRange::SetFormula(const std::string& formula)
{
    if (formula.empty() || formula.front() != '=') {
        SetTypedText(formula);
        return;
    }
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
    sheet_->forEachCell(area_, [&](int r, int c) { sheet_->setFormulaAt(r, c, formula, ReferenceStyle::R1C1); });
}

std::string CellRange::Formula() const
{
    const CellData* d = sheet_->cellAt(area_.row1, area_.column1);
    if (!d)
        return {};
    if (d->formula.empty())
        return d->value.toString();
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
    for (auto it = s.cells_.begin(); it != s.cells_.end();)
        it = area_.contains(it->first.first, it->first.second) ? s.cells_.erase(it) : std::next(it);
    s.unmerge(area_);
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
    Worksheet* sheet = sheet_;
    const Area area = area_;
    return FontRef(
        [sheet, area](const std::function<void(CellFont&)>& change) {
            sheet->applyStyle(area, [&](CellStyle& s, CellData* d) {
                change(s.font);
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
    const bool columns = area_.wholeColumns() && !area_.wholeRows();
    const int first = columns ? area_.column1 : area_.row1;
    const int last = columns ? area_.column2 : area_.row2;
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
    return sheet_->columnLeftPixels(area_.column1) * 0.75;
}

double CellRange::Top() const
{
    return sheet_->rowTopPixels(area_.row1) * 0.75;
}

double CellRange::Width() const
{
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
    const int dr = destination.area().row1 - from.row1;
    const int dc = destination.area().column1 - from.column1;
    const Area to = Normalised(from.row1 + dr, from.column1 + dc, from.row2 + dr, from.column2 + dc);
    if (from.wholeRows() || from.wholeColumns())
        throw AutomationError("Whole rows or columns cannot be moved here");

    std::vector<std::pair<std::pair<int, int>, CellData>> moved;
    for (auto it = s.cells_.begin(); it != s.cells_.end();) {
        if (from.contains(it->first.first, it->first.second)) {
            moved.push_back({{it->first.first + dr, it->first.second + dc}, std::move(it->second)});
            it = s.cells_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<Area> movedMerges;
    std::vector<Area> keptMerges;
    for (const Area& m : s.merges_) {
        if (from.row1 <= m.row1 && m.row2 <= from.row2 && from.column1 <= m.column1 && m.column2 <= from.column2)
            movedMerges.push_back({m.row1 + dr, m.column1 + dc, m.row2 + dr, m.column2 + dc});
        else if (!m.intersects(from))
            keptMerges.push_back(m);
    }
    s.merges_.clear();
    for (const Area& m : keptMerges)
        if (!m.intersects(to))
            s.merges_.push_back(m);
    for (auto it = s.cells_.begin(); it != s.cells_.end();)
        it = to.contains(it->first.first, it->first.second) ? s.cells_.erase(it) : std::next(it);
    for (auto& [key, data] : moved)
        s.cells_[key] = std::move(data);
    for (const Area& m : movedMerges)
        s.merges_.push_back(m);
}

// ------------------------------------------------------------------ Shape

RichTextAccess Shape::textAccess()
{
    Shape* shape = this;
    RichTextAccess a;
    a.text = [shape]() { return shape->text_.text; };
    a.setText = [shape](const std::string& t) { shape->text_.text = t; };
    a.edit = [shape](const std::function<void(CellFont&, std::vector<CellFont>&)>& change) {
        change(shape->text_.font, shape->text_.characterFonts);
    };
    a.base = [shape]() { return shape->text_.font; };
    a.characters = [shape]() { return shape->text_.characterFonts; };
    return a;
}

CharactersRef Shape::TextFrameRef::Characters()
{
    return CharactersRef(shape->textAccess(), 1, -1);
}

CharactersRef Shape::TextFrameRef::Characters(int start, int length)
{
    return CharactersRef(shape->textAccess(), start, length);
}

// ------------------------------------------------------------------ Sheet

void Sheet::SetName(const std::string& name)
{
    workbook_->rename(*this, name);
}

int Sheet::Index() const
{
    return workbook_->indexOf(*this) + 1;
}

void Sheet::Activate()
{
    workbook_->active_ = this;
}

Worksheet& Sheet::AsWorksheet()
{
    if (chart_)
        throw AutomationError("\"" + name_ + "\" is a chart sheet");
    return static_cast<Worksheet&>(*this);
}

ChartSheet& Sheet::AsChart()
{
    if (!chart_)
        throw AutomationError("\"" + name_ + "\" is not a chart sheet");
    return static_cast<ChartSheet&>(*this);
}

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
    QImageReader reader(QString::fromStdString(file));
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        throw AutomationError("Unable to insert the picture \"" + file + "\": " + reader.errorString().toStdString());
    // The picture's size follows its own resolution, 96 dpi when it has none.
    double dpiX = std::round(image.dotsPerMeterX() * 0.0254);
    double dpiY = std::round(image.dotsPerMeterY() * 0.0254);
    if (dpiX < 10 || dpiX > 2400)
        dpiX = 96;
    if (dpiY < 10 || dpiY > 2400)
        dpiY = 96;
    image.setDotsPerMeterX(static_cast<int>(dpiX / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(dpiY / 0.0254 + 0.5));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw AutomationError("Unable to insert the picture \"" + file + "\"");

    auto shape = std::unique_ptr<Shape>(new Shape());
    shape->kind_ = Shape::Kind::Picture;
    shape->name_ = "Picture " + std::to_string(sheet->shapes_.size() + 1);
    shape->pictureFile_ = file;
    shape->pictureData_.assign(png.constData(), static_cast<std::size_t>(png.size()));
    shape->naturalWidth_ = image.width() * 72.0 / dpiX;
    shape->naturalHeight_ = image.height() * 72.0 / dpiY;
    shape->width_ = shape->naturalWidth_;
    shape->height_ = shape->naturalHeight_;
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
    if (const auto it = rowStyles_.find(row); it != rowStyles_.end())
        return it->second;
    if (const auto it = columnStyles_.find(column); it != columnStyles_.end())
        return it->second;
    return defaultStyle_;
}

std::optional<Area> Worksheet::mergeAreaAt(int row, int column) const
{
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
                pixels = points <= p0 ? h0 : h0 + (h1 - h0) * (points - p0) / (p1 - p0);
                break;
            }
        }
    }
    return std::round(pixels) * 0.75;
}

double Worksheet::defaultRowHeight() const
{
    return defaultRowHeightSet_ ? defaultRowHeight_ : RowHeightForFont(defaultStyle_.font.size);
}

double Worksheet::rowHeight(int row) const
{
    const auto it = rowHeights_.find(row);
    if (it != rowHeights_.end())
        return it->second;
    if (defaultRowHeightSet_)
        return defaultRowHeight_;  // every row was given this height by hand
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
    for (auto c = cells_.begin(); c != cells_.end(); c = cells_.lower_bound({c->first.first + 1, 0}))
        consider(c->first.first);
    return heights;
}

int Worksheet::columnPixels(double width)
{
    // the writer's conversion: 7-pixel digits and 5 pixels of padding
    if (width < 1.0)
        return static_cast<int>(width * 12 + 0.5);
    return static_cast<int>(width * 7 + 0.5) + 5;
}

int Worksheet::rowPixels(double height)
{
    return static_cast<int>(4.0 / 3.0 * height);
}

namespace {
// Where column (or row) `index` starts, in pixels: the standard size for
// every one before it, corrected for those of their own size or hidden.
long long StartPixels(int index, double standardSize, const std::map<int, double>& sizes, const std::set<int>& hidden,
                      int (*pixels)(double))
{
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
    return StartPixels(row, defaultRowHeight(), rowHeightsBeyondStandard(), hiddenRows_, &Worksheet::rowPixels);
}

CellData& Worksheet::cell(int row, int column)
{
    auto it = cells_.find({row, column});
    if (it != cells_.end())
        return it->second;
    CellData d;
    d.style = styleAt(row, column);
    return cells_.emplace(std::make_pair(row, column), std::move(d)).first->second;
}

void Worksheet::forEachCell(const Area& area, const std::function<void(int, int)>& visit)
{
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
    if (!holdsValue(first)) {
        for (auto& [key, d] : cells_) {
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
    for (auto& [key, d] : cells_)
        if (a.contains(key.first, key.second) && &d != &first) {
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
    for (auto& [key, d] : cells_)
        if (!d.formula.empty())
            d.formula = RenameSheetInFormula(d.formula, oldName, newName);
    for (auto& [area, rule] : validations_) {
        rule.formula1 = RenameSheetInFormula(rule.formula1, oldName, newName);
        rule.formula2 = RenameSheetInFormula(rule.formula2, oldName, newName);
    }
    for (FormatCondition& c : conditions_) {
        c.formula1 = RenameSheetInFormula(c.formula1, oldName, newName);
        c.formula2 = RenameSheetInFormula(c.formula2, oldName, newName);
    }
}

// ----------------------------------------------------------------- Charts

void Series::Delete()
{
    ChartSheet* chart = chart_;
    auto& list = chart->series_;
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& s) { return s.get() == this; });
    if (it != list.end())
        list.erase(it);  // destroys this series: nothing may follow
}

Series& ChartSheet::NewSeries()
{
    series_.push_back(std::unique_ptr<Series>(new Series(*this)));
    return *series_.back();
}

Series& ChartSheet::SeriesCollection(int index)
{
    if (index < 1 || index > SeriesCount())
        throw AutomationError("The series " + std::to_string(index) + " does not exist");
    return *series_[static_cast<std::size_t>(index - 1)];
}

bool ChartSheet::DeleteSeries(int index)
{
    if (index < 1 || index > SeriesCount())
        return false;
    series_.erase(series_.begin() + (index - 1));
    return true;
}

AxisInfo& ChartSheet::Axes(int type, int group)
{
    if ((type != xlCategory && type != xlValue) || group != xlPrimary)
        throw AutomationError("The chart has no such axis");
    return axes_[static_cast<std::size_t>(type - 1)];
}

void ChartSheet::ApplyDataLabels(bool showValue)
{
    for (auto& s : series_) {
        s->hasDataLabels_ = showValue;
        s->labels_.showValue = showValue;
    }
}

InteriorRef ChartSheet::PlotAreaRef::Interior()
{
    ChartSheet* c = chart;
    return InteriorRef(
        [c](std::optional<long> color) {
            c->plotFill_ = color;
            c->plotNoFill_ = !color.has_value();
        },
        [c]() { return c->plotFill_; });
}

void ChartSheet::SetElement(int element)
{
    elements_.push_back(element);
    switch (element) {
    case msoElementLegendNone: hasLegend_ = false; break;
    case msoElementLegendRight: hasLegend_ = true; legend_.position = xlLegendPositionRight; break;
    case msoElementLegendTop: hasLegend_ = true; legend_.position = xlLegendPositionTop; break;
    case msoElementLegendLeft: hasLegend_ = true; legend_.position = xlLegendPositionLeft; break;
    case msoElementLegendBottom: hasLegend_ = true; legend_.position = xlLegendPositionBottom; break;
    default: break;
    }
}

void ChartSheet::Location(int where, const std::string& name)
{
    if (where != xlLocationAsNewSheet)
        throw AutomationError("A chart can only be placed on a chart sheet here");
    if (!name.empty())
        SetName(name);
}

void ChartSheet::renameReferences(const std::string& oldName, const std::string& newName)
{
    for (auto& s : series_) {
        if (!s->name_.empty() && s->name_.front() == '=')
            s->name_ = RenameSheetInFormula(s->name_, oldName, newName);
        s->values_ = RenameSheetInFormula(s->values_, oldName, newName);
        s->xValues_ = RenameSheetInFormula(s->xValues_, oldName, newName);
    }
}

// ----------------------------------------------------------------- Window

Worksheet* Window::sheet() const
{
    Sheet& s = workbook_->ActiveSheet();
    return s.IsChart() ? nullptr : &static_cast<Worksheet&>(s);
}

bool Window::DisplayGridlines() const
{
    const Worksheet* s = sheet();
    return s ? s->gridlines_ : false;
}

void Window::SetDisplayGridlines(bool on)
{
    if (Worksheet* s = sheet())
        s->gridlines_ = on;
}

int Window::Zoom() const
{
    const Worksheet* s = sheet();
    return s ? s->windowZoom_ : 100;
}

void Window::SetZoom(int percent)
{
    if (percent < 10 || percent > 400)
        throw AutomationError("Unable to set the Zoom property");
    if (Worksheet* s = sheet())
        s->windowZoom_ = percent;
}

void Window::SetFreezePanes(bool on)
{
    Worksheet* s = sheet();
    if (!s)
        return;
    if (!on || (s->selection_.row1 == 1 && s->selection_.column1 == 1))
        s->frozen_.reset();
    else
        s->frozen_ = std::make_pair(s->selection_.row1, s->selection_.column1);
}

bool Window::FreezePanes() const
{
    const Worksheet* s = sheet();
    return s && s->frozen_.has_value();
}

// --------------------------------------------------------------- Workbook

Workbook::Workbook()
{
    sheets_.push_back(std::unique_ptr<Sheet>(new Worksheet(*this, "Sheet1")));
    active_ = sheets_.front().get();
}

std::string Workbook::SavedFileName(const std::string& fileName)
{
    if (ApplicationVersion() > 11 && fileName.size() >= 4 && Lower(fileName.substr(fileName.size() - 4)) == ".xls")
        return fileName + "x";
    return fileName;
}

Sheet& Workbook::Sheets(int index)
{
    if (index < 1 || index > SheetsCount())
        throw AutomationError("Subscript out of range: sheet " + std::to_string(index));
    return *sheets_[static_cast<std::size_t>(index - 1)];
}

Sheet& Workbook::Sheets(const std::string& name)
{
    if (Sheet* s = findSheet(name))
        return *s;
    throw AutomationError("Subscript out of range: sheet \"" + name + "\"");
}

int Workbook::WorksheetsCount() const
{
    return static_cast<int>(std::count_if(sheets_.begin(), sheets_.end(), [](const auto& s) { return !s->IsChart(); }));
}

Worksheet& Workbook::Worksheets(int index)
{
    int n = 0;
    for (auto& s : sheets_)
        if (!s->IsChart() && ++n == index)
            return static_cast<Worksheet&>(*s);
    throw AutomationError("Subscript out of range: worksheet " + std::to_string(index));
}

int Workbook::ChartsCount() const
{
    return SheetsCount() - WorksheetsCount();
}

ChartSheet& Workbook::Charts(int index)
{
    int n = 0;
    for (auto& s : sheets_)
        if (s->IsChart() && ++n == index)
            return static_cast<ChartSheet&>(*s);
    throw AutomationError("Subscript out of range: chart " + std::to_string(index));
}

std::string Workbook::newName(const char* stem, int& counter) const
{
    std::string name;
    do
        name = stem + std::to_string(++counter);
    while (findSheet(name));
    return name;
}

Worksheet& Workbook::AddSheetAfter(Sheet& after)
{
    const int at = indexOf(after) + 1;
    auto* sheet = new Worksheet(*this, newName("Sheet", sheetCounter_));
    sheets_.insert(sheets_.begin() + at, std::unique_ptr<Sheet>(sheet));
    active_ = sheet;
    return *sheet;
}

Worksheet& Workbook::AddSheetBefore(Sheet& before)
{
    const int at = indexOf(before);
    auto* sheet = new Worksheet(*this, newName("Sheet", sheetCounter_));
    sheets_.insert(sheets_.begin() + at, std::unique_ptr<Sheet>(sheet));
    active_ = sheet;
    return *sheet;
}

ChartSheet& Workbook::AddChart()
{
    const int at = indexOf(*active_);
    auto* chart = new ChartSheet(*this, newName("Chart", chartCounter_));
    sheets_.insert(sheets_.begin() + at, std::unique_ptr<Sheet>(chart));
    active_ = chart;
    return *chart;
}

ChartSheet& Workbook::ActiveChart()
{
    return active_->AsChart();
}

int Workbook::indexOf(const Sheet& sheet) const
{
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].get() == &sheet)
            return static_cast<int>(i);
    throw AutomationError("The sheet belongs to another workbook");
}

Sheet* Workbook::findSheet(const std::string& name) const
{
    const std::string lower = Lower(name);
    for (const auto& s : sheets_)
        if (Lower(s->Name()) == lower)
            return s.get();
    return nullptr;
}

void Workbook::rename(Sheet& sheet, const std::string& name)
{
    if (name == sheet.name_)
        return;
    if (!ValidSheetName(name))
        throw AutomationError("\"" + name + "\" is no valid sheet name");
    if (Sheet* other = findSheet(name); other && other != &sheet)
        throw AutomationError("A sheet named \"" + name + "\" already exists");
    const std::string old = sheet.name_;
    sheet.name_ = name;
    for (auto& s : sheets_) {
        if (s->IsChart())
            static_cast<ChartSheet&>(*s).renameReferences(old, name);
        else
            static_cast<Worksheet&>(*s).renameReferences(old, name);
    }
}

}  // namespace Spreadsheet
