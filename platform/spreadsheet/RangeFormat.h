#pragma once

#include "platform/spreadsheet/CellStyle.h"
#include "platform/spreadsheet/Formula.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The format properties a range hands out: its font (also of a span of
// characters or of a shape's text), its fill, its borders and the
// characters of a text.
namespace Spreadsheet {

class Worksheet;

// Font properties of cells, of a span of characters or of a shape's text.
class FontRef {
public:
    using Editor = std::function<void(const std::function<void(CellFont&)>&)>;
    FontRef(Editor edit, std::function<CellFont()> read) : edit_(std::move(edit)), read_(std::move(read)) {}

    std::string Name() const { return read_().name; }
    void SetName(const std::string& name);
    double Size() const { return read_().size; }
    void SetSize(double points);
    long Color() const;  // black for automatic
    void SetColor(long color);
    // xlAutomatic, or an index of the 56-colour palette.
    void SetColorIndex(int index);
    bool Bold() const { return read_().bold; }
    void SetBold(bool bold);
    bool Italic() const { return read_().italic; }
    void SetItalic(bool italic);
    int Underline() const { return read_().underline; }
    // true is single; the codes xlUnderlineStyle...; -1 (True) is single.
    void SetUnderline(bool underline);
    void SetUnderline(int style);
    bool Strikethrough() const { return read_().strikethrough; }
    void SetStrikethrough(bool on);
    // "Regular", "Bold", "Italic", "Bold Italic".
    void SetFontStyle(const std::string& style);

private:
    Editor edit_;
    std::function<CellFont()> read_;
};

// A fill: the colour of cells, of a format condition or of a chart's plot area.
class InteriorRef {
public:
    using Setter = std::function<void(std::optional<long>)>;
    InteriorRef(Setter set, std::function<std::optional<long>()> read) : set_(std::move(set)), read_(std::move(read)) {}
    // The fill colour; xlNone when there is none.
    long Color() const;
    void SetColor(long color) { set_(color); }
    // xlNone (or xlAutomatic) removes the fill; 1 to 56 pick a palette colour.
    void SetColorIndex(int index);

private:
    Setter set_;
    std::function<std::optional<long>()> read_;
};

// One border index of a range, or (no index) every edge of every cell.
class BordersRef {
public:
    BordersRef(Worksheet& sheet, Area area, int index) : sheet_(&sheet), area_(area), index_(index) {}
    int Weight() const;
    void SetWeight(int weight);
    int LineStyle() const;
    void SetLineStyle(int style);
    void SetColor(long color);

private:
    void apply(const std::function<void(CellBorder&)>& change);
    Worksheet* sheet_;
    Area area_;
    int index_;  // 0: all edges of each cell
};

// Access to a text with per-character fonts (a cell's text or a shape's).
struct RichTextAccess {
    std::function<std::string()> text;
    std::function<void(const std::string&)> setText;
    // Edits the base font and the character fonts in one go.
    std::function<void(const std::function<void(CellFont& base, std::vector<CellFont>& characters)>&)> edit;
    std::function<CellFont()> base;
    std::function<std::vector<CellFont>()> characters;
};

// Characters(start, length) of a text: start counts from 1; the span is cut
// at the end of the text.
class CharactersRef {
public:
    CharactersRef(RichTextAccess access, int start, int length) : access_(std::move(access)), start_(start), length_(length) {}
    FontRef Font();
    std::string Text() const;
    // Replaces the span's characters (the whole text for Characters()).
    void SetText(const std::string& text);

private:
    RichTextAccess access_;
    int start_;
    int length_;  // -1: to the end
};

}  // namespace Spreadsheet
