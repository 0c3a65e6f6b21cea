#pragma once

#include <QString>

// The symbol fonts of the old desktop (Wingdings, Wingdings 3) are not on
// this one. A label whose font is one of them shows the characters the
// screens use as their Unicode look-alikes: the Wingdings tick "ü" as the
// survey's check mark "✔", the Wingdings 3 arrowheads "p" and "q" as "▲" and
// "▼". Other characters, and other fonts, are shown as they are.
namespace SymbolFonts {

QString ToScreen(const QString& text, const QString& fontFamily);

}  // namespace SymbolFonts
