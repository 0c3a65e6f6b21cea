/*
 * Turns format properties of cells and text into small change functions and hands them to whoever
 * owns the data. FontRef and InteriorRef know nothing of sheets: they were given one function to
 * write and one to read, so the same classes serve cells, character spans and other owners.
 * BordersRef works on the sheet itself, translating a border index into parts of the area and
 * sides of their cells. CharactersRef reaches its text through RichTextAccess and keeps the list
 * of character fonts in step with the text. Positions in such text count UTF-16 units.
 */
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ModelInternals.h"

#include <algorithm>

namespace Spreadsheet {

using namespace ModelInternals;

// ---------------------------------------------------------------- FontRef

void FontRef::SetName(const std::string& name)
{
    edit_([&](CellFont& f) { f.name = name; });
}

void FontRef::SetSize(double points)
{
    // Written as a negated range test so that NaN, for which each comparison is false, is refused
    // too.
    if (!(points >= 1 && points <= 409))
        throw AutomationError("Unable to set the font size");
    edit_([&](CellFont& f) { f.size = points; });
}

long FontRef::Color() const
{
    // An automatic colour is stored as no value and reads as 0, so a caller can't tell it from a
    // black that was set.
    return read_().color.value_or(0);
}

void FontRef::SetColor(long color)
{
    edit_([&](CellFont& f) { f.color = color & 0xFFFFFF; });
}

void FontRef::SetColorIndex(int index)
{
    // Automatic removes the stored colour instead of writing black, so the font goes back to
    // having none of its own.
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
    // Callers may pass a truth value as a number: 0 means none, and -1 or 1 means single. Other
    // numbers must be one of the named styles, so just those codes get stored.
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
    // The words are searched for in the lower-cased text, so "Bold Italic" sets both. Both flags
    // are written each time: "Regular" contains neither word and so turns both off.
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
    // All three codes take the fill away; unlike a font, a fill has no separate automatic colour
    // here.
    if (index == xlNone || index == xlAutomatic || index == 0)
        set_(std::nullopt);
    else
        set_(PaletteColor(index));
}

// ------------------------------------------------------------- BordersRef

void BordersRef::apply(const std::function<void(CellBorder&)>& change)
{
    // The area first grows to take in merges it touches, so that the edges below are those of the
    // merged block and not lines through its middle.
    const Area a = sheet_->expandToMerges(area_);
    auto side = [&](const Area& part, std::initializer_list<BorderSide> sides) {
        // A part can be empty: the inside lines of a single column would run from column1 to
        // column1 - 1. There is nothing to draw then, and the sheet must not be given a reversed
        // area.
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
    // The indexes 0 to 4 work on every cell of the area, whereas the xlEdge ones touch just the
    // outer row or column.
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
    // An inside line belongs to both cells beside it, so it is written on both. For A1:C1 the
    // right side goes on columns 1 to 2 and the left side on columns 2 to 3, and the outer edges
    // stay untouched.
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
// Picks the one side that Weight() and LineStyle() read, where apply may write several. Inside
// lines are read from the right or bottom side, and index 0, for all edges, is answered by the
// left one.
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
    // A weight alone would not show on a border without a line, so such a border becomes
    // continuous. One that is already visible keeps its line style, for instance a dashed one.
    // SetColor does the same.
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
    // Start is raised to 1 before the cast, since a negative number would turn into a huge
    // unsigned one. Both ends are cut to the text: start 3 and length 4 in 5 characters give begin
    // 2 and end min(6, 5) = 5. A start past the end gives an empty span, and a negative length
    // runs to the end.
    const std::size_t begin = std::min<std::size_t>(static_cast<std::size_t>(std::max(start, 1) - 1), size);
    const std::size_t end = length < 0 ? size : std::min<std::size_t>(begin + static_cast<std::size_t>(length), size);
    return {begin, end};
}
}  // namespace

FontRef CharactersRef::Font()
{
    // The access functions and the span are copied, so the FontRef may outlive this object.
    RichTextAccess access = access_;
    const int start = start_;
    const int length = length_;
    return FontRef(
        [access, start, length](const std::function<void(CellFont&)>& change) {
            // The size is taken at each edit and not when the FontRef is made, because the text
            // may have changed in between.
            const std::size_t size = ToUtf16(access.text()).size();
            // named, not bound: the lambda below captures them
            const auto span = Span(start, length, size);
            const std::size_t begin = span.first;
            const std::size_t end = span.second;
            if (begin >= end)
                return;
            access.edit([&](CellFont& base, std::vector<CellFont>& characters) {
                // The list must hold one font per UTF-16 unit before single ones can change. If it
                // doesn't fit the text, for example because it is empty, it is filled with the
                // base font, so characters outside the span look as before.
                if (characters.size() != size)
                    characters.assign(size, base);
                for (std::size_t i = begin; i < end; ++i)
                    change(characters[i]);
            });
        },
        [access, start, length]() {
            // The span is cut to the font list here and not to the text. Text without character
            // fonts has an empty list, so the span is empty and the base font answers.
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
    const auto span = Span(start_, length_, text.size());
    const std::size_t begin = span.first;  // named, not bound: the lambda below captures them
    const std::size_t end = span.second;
    const std::u16string inserted = ToUtf16(replacement);
    access_.edit([&](CellFont& base, std::vector<CellFont>& characters) {
        // Without one font per character there is nothing to keep in step; the list is emptied and
        // the base font applies to the whole text.
        if (characters.size() != text.size()) {
            characters.clear();
            return;
        }
        // The new characters take the font of the first one replaced, or the base font when the
        // span begins at the end of the text. It has to be a copy, because the erase below removes
        // or overwrites that element.
        const CellFont font = begin < characters.size() ? characters[begin] : base;
        characters.erase(characters.begin() + static_cast<long>(begin), characters.begin() + static_cast<long>(end));
        characters.insert(characters.begin() + static_cast<long>(begin), inserted.size(), font);
    });
    // Built from the old text read at the top, with the same span as the fonts. Replacing 3
    // characters from position 2 of "abcde" with "XY" gives "aXYe", and the font list goes from 5
    // to 5 - 3 + 2 = 4 entries as well.
    access_.setText(FromUtf16(text.substr(0, begin) + inserted + text.substr(end)));
}

}  // namespace Spreadsheet
