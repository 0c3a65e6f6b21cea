/*
 * Swaps single characters of a symbol font for Unicode look-alikes, chosen by the font's family
 * name. ToScreen picks the mapping, ignoring the case of the name, and Replaced walks the text
 * once against it; a family without a mapping gets its text back unchanged.
 */
#include "platform/forms/SymbolFonts.h"

#include "platform/forms/Ticks.h"

namespace SymbolFonts {
namespace {

QString Replaced(const QString& text, std::initializer_list<std::pair<QChar, QString>> map)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        bool mapped = false;
        // The first matching pair wins, and what it puts in is not looked up again.
        for (const auto& [from, to] : map)
            if (c == from) {
                out += to;
                mapped = true;
                break;
            }
        if (!mapped)
            out += c;
    }
    return out;
}

}  // namespace

QString ToScreen(const QString& text, const QString& fontFamily)
{
    if (fontFamily.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0) {
        static const QString tick = QString::fromUtf8(Ticks::Shown.data(), static_cast<qsizetype>(Ticks::Shown.size()));
        return Replaced(text, {{QChar(0xFC), tick}});
    }
    if (fontFamily.compare(QLatin1String("Wingdings 3"), Qt::CaseInsensitive) == 0)
        return Replaced(text, {{QChar('p'), QString(QChar(0x25B2))}, {QChar('q'), QString(QChar(0x25BC))}});
    return text;
}

}  // namespace SymbolFonts
