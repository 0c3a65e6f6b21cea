/*
 * Writes a sheet's shapes as DrawingML anchors, one XML text for each. ShapeAnchors goes through
 * the shapes and leaves out pictures; Anchor joins the frame, fill, outline, shadow, default style
 * and text of one shape. Positions go from points to whole pixels in BoxOf, then to cells and
 * offsets in Marker, which searches the sheet's column and row starts. An obscured shadow of an
 * unfilled text box becomes an anchor of its own, placed ahead of its box.
 */
#include "platform/spreadsheet/ShapeDrawing.h"

#include "platform/AsciiCase.h"
#include "platform/spreadsheet/XmlText.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace Spreadsheet {
namespace {

constexpr long long EmuPerPoint = 12700;
// There are 96 pixels and 72 points to the inch, so a point is 4/3 pixels and 12700 * 3 / 4 =
// 9525.
constexpr long long EmuPerPixel = 9525;

// The last index from 1 to `last` whose start lies at or before `pixels`.
template <typename Start>
int LastStartingAtOrBefore(long long pixels, int last, Start start)
{
    // A binary search, so the starts must not decrease with the index. The middle is rounded up
    // because low = middle has to make progress: with low 4 and high 5, rounding down would try 4
    // forever. The result is 1 even when the first start lies beyond `pixels`.
    int low = 1;
    int high = last;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (start(middle) <= pixels)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The colour number holds red in its lowest byte while the text begins with red, so 0x0000FF
// becomes "FF0000". The buffer fits six digits and the closing null.
std::string Hex(long color)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", static_cast<int>(color & 0xFF),
                  static_cast<int>((color >> 8) & 0xFF), static_cast<int>((color >> 16) & 0xFF));
    return buffer;
}

// The file holds opacity, not transparency, in thousandths of a percent: 0.25 becomes 75000.
// ShadowXml cuts the outer element off by its length, so a change to that wrapper has to be made
// there too.
std::string SolidFill(long color, double transparency = 0)
{
    std::string fill = "<a:solidFill><a:srgbClr val=\"" + Hex(color) + "\"";
    if (transparency > 0)
        fill += "><a:alpha val=\"" + std::to_string(std::lround((1 - std::clamp(transparency, 0.0, 1.0)) * 100000)) +
                "\"/></a:srgbClr></a:solidFill>";
    else
        fill += "/></a:solidFill>";
    return fill;
}

// A cell corner in the anchor: column and row from 0, offsets in EMU.
std::string Marker(const char* tag, const Worksheet& sheet, long long x, long long y)
{
    const int column = ColumnAtPixels(sheet, x);
    const int row = RowAtPixels(sheet, y);
    // The offset is what remains within the cell: x = 70 in a column that starts at 64 gives 6 *
    // 9525 = 57150.
    return std::string("<xdr:") + tag + "><xdr:col>" + std::to_string(column - 1) + "</xdr:col><xdr:colOff>" +
           std::to_string((x - sheet.columnLeftPixels(column)) * EmuPerPixel) + "</xdr:colOff><xdr:row>" +
           std::to_string(row - 1) + "</xdr:row><xdr:rowOff>" +
           std::to_string((y - sheet.rowTopPixels(row)) * EmuPerPixel) + "</xdr:rowOff></xdr:" + tag + ">";
}

std::string ShadowXml(const ShadowFormat& s)
{
    if (!s.visible)
        return {};
    const double distance = std::hypot(s.offsetX, s.offsetY);
    // the direction runs clockwise from the right, in 60,000ths of a degree
    double degrees = std::atan2(s.offsetY, s.offsetX) * 180.0 / M_PI;
    // atan2 gives -180 to 180, but the direction is counted from 0 to 360: a shadow straight up
    // comes out as -90 and becomes 270.
    if (degrees < 0)
        degrees += 360;
    std::string xml = "<a:effectLst><a:outerShdw blurRad=\"" + std::to_string(std::llround(s.blur * EmuPerPoint)) +
                      "\" dist=\"" + std::to_string(std::llround(distance * EmuPerPoint)) + "\" dir=\"" +
                      std::to_string(std::llround(degrees * 60000)) + "\"";
    // A size of 100 percent is the format's default and is left out; 102 is written as 102000.
    if (s.size != 100) {
        const std::string scale = std::to_string(std::lround(s.size * 1000));
        xml += " sx=\"" + scale + "\" sy=\"" + scale + "\"";
    }
    xml += " algn=\"ctr\" rotWithShape=\"" + std::string(s.rotateWithShape ? "1" : "0") + "\">";
    // A shadow without a colour is mid grey. The 13 and 14 below are the lengths of the opening
    // and closing solidFill tags.
    const std::string fill = SolidFill(s.foreColor.value_or(0x808080), s.transparency);
    // the colour element without its solidFill wrapper
    xml += fill.substr(13, fill.size() - 13 - 14);
    return xml + "</a:outerShdw></a:effectLst>";
}

// The tag is "rPr" for a run or "endParaRPr" for the end of an empty paragraph, with the same
// content. Sizes are in hundredths of a point, so 10.5 becomes 1050. The schema fixes the order of
// the children: fill, latin, sym.
std::string RunProperties(const CellFont& f, const char* tag)
{
    std::string xml = std::string("<a:") + tag + " lang=\"en-US\" sz=\"" + std::to_string(std::lround(f.size * 100)) +
                      "\" b=\"" + (f.bold ? "1" : "0") + "\" i=\"" + (f.italic ? "1" : "0") + "\"";
    if (f.underline == xlUnderlineStyleDouble || f.underline == xlUnderlineStyleDoubleAccounting)
        xml += " u=\"dbl\"";
    else if (f.underline != xlUnderlineStyleNone)
        xml += " u=\"sng\"";
    if (f.strikethrough)
        xml += " strike=\"sngStrike\"";
    xml += ">";
    // Without a colour of its own the text takes the one of the style's fontRef, which Anchor
    // writes.
    if (f.color)
        xml += SolidFill(*f.color);
    const std::string face = XmlEscaped(f.name);
    xml += "<a:latin typeface=\"" + face + "\"" + (IsSymbolFont(f.name) ? " pitchFamily=\"2\" charset=\"2\"" : "") +
           "/>";
    if (IsSymbolFont(f.name))
        xml += "<a:sym typeface=\"" + face + "\" pitchFamily=\"2\" charset=\"2\"/>";
    return xml + "</a:" + tag + ">";
}

const char* Across(int alignment)
{
    // Two numberings are accepted, the xl constants and small numbers. The small ones differ
    // between the directions: 3 is the centre here but the bottom in Down.
    switch (alignment) {
    case xlCenter:
    case 3: return "ctr";
    case xlRight:
    case 4: return "r";
    case xlJustify: return "just";
    case xlDistributed: return "dist";
    default: return "l";
    }
}

const char* Down(int alignment)
{
    switch (alignment) {
    case xlCenter:
    case 2: return "ctr";
    case xlBottom:
    case 3: return "b";
    case xlJustify: return "just";
    case xlDistributed: return "dist";
    default: return "t";
    }
}

// The text as paragraphs (one per line feed) of runs (one per stretch of
// characters in one font).
std::string TextBody(const ShapeText& text)
{
    // Fonts are matched to UTF-16 units, so a character outside the basic plane takes two entries.
    const std::u16string chars = QString::fromStdString(text.text).toStdU16String();
    // The characters' fonts count only when there is one for each unit; otherwise the whole text
    // takes the frame's font.
    const bool ownFonts = text.characterFonts.size() == chars.size();
    const auto fontAt = [&](std::size_t i) -> const CellFont& { return ownFonts ? text.characterFonts[i] : text.font; };
    std::string xml = std::string("<xdr:txBody><a:bodyPr vertOverflow=\"clip\" wrap=\"square\" rtlCol=\"0\" anchor=\"") +
                      Down(text.verticalAlignment) + "\"/><a:lstStyle/>";
    const std::string paragraph = std::string("<a:p><a:pPr algn=\"") + Across(text.horizontalAlignment) + "\"/>";
    xml += paragraph;
    // `start` is the first character not yet written, and `empty` tells whether the current
    // paragraph still has no run.
    std::size_t start = 0;
    bool empty = true;
    const auto run = [&](std::size_t end) {
        if (end <= start)
            return;
        xml += "<a:r>" + RunProperties(fontAt(start), "rPr") + "<a:t>" +
               XmlEscaped(QString::fromStdU16String(chars.substr(start, end - start)).toStdString()) + "</a:t></a:r>";
        empty = false;
    };
    // Goes one step past the last character to write the final stretch. "a\n\nb" gives three
    // paragraphs: a run, an empty one with only its end properties, and another run.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i == chars.size()) {
            run(i);
            break;
        }
        if (chars[i] == u'\n' || chars[i] == u'\r') {
            run(i);
            // Taken before i may move on to the line feed of a CR LF. An empty line has no run, so
            // the font of its break is what gives it a height.
            const CellFont& font = fontAt(i);
            if (chars[i] == u'\r' && i + 1 < chars.size() && chars[i + 1] == u'\n')
                ++i;  // CR LF is one break
            xml += (empty ? RunProperties(font, "endParaRPr") : std::string()) + "</a:p>" + paragraph;
            start = i + 1;
            empty = true;
            continue;
        }
        // A change of font ends the stretch, and the character at i begins the next.
        if (i > start && !(fontAt(i) == fontAt(start))) {
            run(i);
            start = i;
        }
    }
    // Reached with an empty text or one that ends in a break, so the last paragraph keeps the
    // frame's font size.
    if (empty)
        xml += RunProperties(text.font, "endParaRPr");
    return xml + "</a:p></xdr:txBody>";
}

// A rectangle in pixels from the sheet's top-left corner.
struct PixelBox {
    long long left, top, right, bottom;
    long long width() const { return right - left; }
    long long height() const { return bottom - top; }
};

PixelBox BoxOf(const Shape& shape)
{
    // Position and size are limited separately, so a shape beyond the left edge is moved in, not
    // cropped: Left -9 and Width 30 give 0 to 40 pixels.
    const long long left = std::max<long long>(0, std::llround(shape.Left() * 4.0 / 3.0));
    const long long top = std::max<long long>(0, std::llround(shape.Top() * 4.0 / 3.0));
    const long long width = std::max<long long>(0, std::llround(shape.Width() * 4.0 / 3.0));
    const long long height = std::max<long long>(0, std::llround(shape.Height() * 4.0 / 3.0));
    return {left, top, left + width, top + height};
}

// The anchor and the shape's frame, up to its geometry.
std::string AnchorStart(const Worksheet& sheet, const PixelBox& box, const std::string& name)
{
    // Leaves the sp and spPr elements and the anchor open; both callers add geometry and fill and
    // then close them.
    return "<xdr:twoCellAnchor>" + Marker("from", sheet, box.left, box.top) +
           Marker("to", sheet, box.right, box.bottom) +
           "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"0\" name=\"" + XmlEscaped(name) +
           "\"/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr><a:xfrm><a:off x=\"" + std::to_string(box.left * EmuPerPixel) +
           "\" y=\"" + std::to_string(box.top * EmuPerPixel) + "\"/><a:ext cx=\"" +
           std::to_string(box.width() * EmuPerPixel) + "\" cy=\"" + std::to_string(box.height() * EmuPerPixel) +
           "\"/></a:xfrm>";
}

// A text box whose shadow is obscured by it although it has no fill: an
// outer shadow would fall on its text, which the obscured shadow never does.
bool ShadowDrawnApart(const Shape& shape)
{
    return shape.shadow().visible && shape.shadow().obscured && !shape.fill().visible && !shape.text().text.empty();
}

// Such a shadow as a shape of its own behind the box: the shadow's
// rectangle without the part the box covers, filled with the shadow's
// colour.
std::string ObscuredShadowAnchor(const Worksheet& sheet, const Shape& shape)
{
    const PixelBox box = BoxOf(shape);
    const ShadowFormat& s = shape.shadow();
    const long long dx = std::llround(s.offsetX * 4.0 / 3.0);
    const long long dy = std::llround(s.offsetY * 4.0 / 3.0);
    // Here each edge is limited by itself, so a shadow that passes the sheet's top or left edge is
    // cropped, unlike the box in BoxOf.
    const PixelBox shadow{std::max<long long>(0, box.left + dx), std::max<long long>(0, box.top + dy),
                          std::max<long long>(0, box.right + dx), std::max<long long>(0, box.bottom + dy)};
    // The overlap of box and shadow. A box of 100 by 40 at 0, 0 with a shadow moved by 4, 4 has
    // the shadow at 4 to 104 and 4 to 44, and the overlap at 4 to 100 and 4 to 40: a strip of 4
    // pixels stays at the right and the bottom. Without an overlap its width or height is zero or
    // less.
    const PixelBox hidden{std::max(box.left, shadow.left), std::max(box.top, shadow.top),
                          std::min(box.right, shadow.right), std::min(box.bottom, shadow.bottom)};
    // Nothing would show: the shadow has no area or lies wholly under the box, as with no offset.
    if (shadow.width() <= 0 || shadow.height() <= 0 ||
        (hidden.left == shadow.left && hidden.top == shadow.top && hidden.right == shadow.right &&
         hidden.bottom == shadow.bottom))
        return {};
    // Path points count from the shadow's own corner, in the units of the path's w and h.
    const auto point = [&](long long x, long long y) {
        return "<a:pt x=\"" + std::to_string((x - shadow.left) * EmuPerPixel) + "\" y=\"" +
               std::to_string((y - shadow.top) * EmuPerPixel) + "\"/>";
    };
    // The outline clockwise, the covered part against it: a hole.
    std::string path = "<a:moveTo>" + point(shadow.left, shadow.top) + "</a:moveTo><a:lnTo>" +
                       point(shadow.right, shadow.top) + "</a:lnTo><a:lnTo>" + point(shadow.right, shadow.bottom) +
                       "</a:lnTo><a:lnTo>" + point(shadow.left, shadow.bottom) + "</a:lnTo><a:close/>";
    if (hidden.width() > 0 && hidden.height() > 0)
        path += "<a:moveTo>" + point(hidden.left, hidden.top) + "</a:moveTo><a:lnTo>" +
                point(hidden.left, hidden.bottom) + "</a:lnTo><a:lnTo>" + point(hidden.right, hidden.bottom) +
                "</a:lnTo><a:lnTo>" + point(hidden.right, hidden.top) + "</a:lnTo><a:close/>";
    return AnchorStart(sheet, shadow, shape.Name() + " Shadow") +
           "<a:custGeom><a:avLst/><a:gdLst/><a:ahLst/><a:cxnLst/><a:rect l=\"0\" t=\"0\" r=\"r\" b=\"b\"/>"
           "<a:pathLst><a:path w=\"" + std::to_string(shadow.width() * EmuPerPixel) + "\" h=\"" +
           std::to_string(shadow.height() * EmuPerPixel) + "\">" + path + "</a:path></a:pathLst></a:custGeom>" +
           SolidFill(s.foreColor.value_or(0x808080), s.transparency) +
           "<a:ln><a:noFill/></a:ln></xdr:spPr></xdr:sp><xdr:clientData/></xdr:twoCellAnchor>";
}

std::string Anchor(const Worksheet& sheet, const Shape& shape)
{
    std::string xml = AnchorStart(sheet, BoxOf(shape), shape.Name()) + "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>";
    const FillFormat& fill = shape.fill();
    // A visible fill without a colour writes nothing here, which leaves the choice to the fillRef
    // of the style below.
    if (!fill.visible)
        xml += "<a:noFill/>";
    else if (fill.foreColor)
        xml += SolidFill(*fill.foreColor);
    const LineFormat& line = shape.line();
    if (!line.visible)
        xml += "<a:ln><a:noFill/></a:ln>";
    else
        xml += "<a:ln w=\"" + std::to_string(std::llround(line.weight * EmuPerPoint)) + "\">" +
               (line.foreColor ? SolidFill(*line.foreColor) : std::string()) + "</a:ln>";
    // The schema wants the effects after the fill and the outline. A shadow drawn apart is left
    // out here, or it would appear twice.
    if (!ShadowDrawnApart(shape))
        xml += ShadowXml(shape.shadow());
    xml += "</xdr:spPr>";
    // what is not given follows the application's default shape look
    xml += "<xdr:style><a:lnRef idx=\"2\"><a:schemeClr val=\"accent1\"><a:shade val=\"50000\"/></a:schemeClr>"
           "</a:lnRef><a:fillRef idx=\"1\"><a:schemeClr val=\"accent1\"/></a:fillRef><a:effectRef idx=\"0\">"
           "<a:schemeClr val=\"accent1\"/></a:effectRef><a:fontRef idx=\"minor\"><a:schemeClr val=\"lt1\"/>"
           "</a:fontRef></xdr:style>";
    xml += TextBody(shape.text());
    return xml + "</xdr:sp><xdr:clientData/></xdr:twoCellAnchor>";
}

}  // namespace

int ColumnAtPixels(const Worksheet& sheet, long long pixels)
{
    return LastStartingAtOrBefore(pixels, MaxColumns, [&](int c) { return sheet.columnLeftPixels(c); });
}

int RowAtPixels(const Worksheet& sheet, long long pixels)
{
    // the rows' heights are gathered once, not at every step of the search
    const std::map<int, double> heights = sheet.rowHeightsBeyondStandard();
    // Passing the gathered heights keeps each step of the search from collecting them again.
    return LastStartingAtOrBefore(pixels, MaxRows, [&](int r) { return sheet.rowTopPixels(r, heights); });
}

bool IsSymbolFont(const std::string& name)
{
    // Kept in lower case, since only the letters of the given name are lowered in the comparison.
    static const char* const symbolFonts[] = {"wingdings", "wingdings 2", "wingdings 3", "webdings", "symbol"};
    for (const char* font : symbolFonts) {
        const std::size_t n = std::char_traits<char>::length(font);
        if (name.size() == n && std::equal(name.begin(), name.end(), font, [](char a, char b) {
                return AsciiCase::Lower(a) == b;
            }))
            return true;
    }
    return false;
}

std::vector<std::string> ShapeAnchors(const Worksheet& sheet)
{
    std::vector<std::string> anchors;
    for (const auto& shape : sheet.shapes()) {
        if (shape->kind() != Shape::Kind::AutoShape)
            continue;
        // Later anchors are drawn over earlier ones, so the shadow has to go in before its box.
        if (ShadowDrawnApart(*shape))
            if (std::string shadow = ObscuredShadowAnchor(sheet, *shape); !shadow.empty())
                anchors.push_back(std::move(shadow));
        anchors.push_back(Anchor(sheet, *shape));
    }
    return anchors;
}

}  // namespace Spreadsheet
