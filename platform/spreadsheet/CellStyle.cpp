/*
 * Folds the fields of a font or a style into one number, in a fixed order, for hashed lookup. A
 * style starts from its font's hash and mixes in the rest. Only fields that equality compares may
 * enter, or equal values could hash apart.
 */
#include "platform/spreadsheet/CellStyle.h"

#include <functional>

namespace Spreadsheet {
namespace {

// Mixes one more value into a running hash.
void Mix(std::size_t& hash, std::size_t value)
{
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

std::size_t OfColor(const std::optional<long>& color)
{
    // No colour becomes all one bits, which keeps automatic apart from black, whose number is 0.
    return color ? static_cast<std::size_t>(*color) : ~std::size_t{0};
}

}  // namespace

std::size_t CellFontHash::operator()(const CellFont& f) const
{
    std::size_t h = std::hash<std::string>()(f.name);
    Mix(h, std::hash<double>()(f.size));
    Mix(h, OfColor(f.color));
    // The flags share one value, a bit each: bold with strikethrough gives 1 + 4 = 5.
    Mix(h, static_cast<std::size_t>(f.bold) | static_cast<std::size_t>(f.italic) << 1 |
               static_cast<std::size_t>(f.strikethrough) << 2);
    Mix(h, static_cast<std::size_t>(f.underline));
    return h;
}

std::size_t CellStyleHash::operator()(const CellStyle& s) const
{
    std::size_t h = CellFontHash()(s.font);
    Mix(h, OfColor(s.fill));
    for (const CellBorder& b : s.borders) {
        Mix(h, static_cast<std::size_t>(b.lineStyle));
        Mix(h, static_cast<std::size_t>(b.weight));
        Mix(h, OfColor(b.color));
    }
    Mix(h, static_cast<std::size_t>(s.horizontalAlignment));
    Mix(h, static_cast<std::size_t>(s.verticalAlignment));
    Mix(h, static_cast<std::size_t>(s.wrapText) | static_cast<std::size_t>(s.locked) << 1);
    Mix(h, static_cast<std::size_t>(s.indentLevel));
    Mix(h, static_cast<std::size_t>(s.orientation));
    Mix(h, std::hash<std::string>()(s.numberFormat));
    return h;
}

}  // namespace Spreadsheet
