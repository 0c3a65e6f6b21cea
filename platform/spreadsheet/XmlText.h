#pragma once

// Texts made fit for the XML parts of a package.

#include <cstddef>
#include <string>
#include <string_view>

namespace Spreadsheet {

// Whether the UTF-8 text at `at` starts a character XML 1.0 forbids: a
// control character other than tab, line feed and carriage return, or one
// of the non-characters U+FFFE and U+FFFF. `length` receives its bytes.
inline bool XmlForbiddenAt(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto b = static_cast<unsigned char>(text[at]);
    length = 1;
    if (b < 0x20)
        return b != '\t' && b != '\n' && b != '\r';
    if (b == 0xEF && at + 2 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0xBF &&
        (static_cast<unsigned char>(text[at + 2]) == 0xBE || static_cast<unsigned char>(text[at + 2]) == 0xBF)) {
        length = 3;
        return true;
    }
    return false;
}

// The text without the characters XML 1.0 forbids, which a strict reader
// refuses the whole file for; every text the writer hands on passes here.
inline std::string XmlAllowed(std::string_view text)
{
    // Nearly every text has none: it is copied whole, in runs between them.
    std::string out;
    out.reserve(text.size());
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        if (XmlForbiddenAt(text, at, length)) {
            out.append(text.substr(run, at - run));
            run = at + length;
        }
        at += length;
    }
    out.append(text.substr(run));
    return out;
}

// Text for an XML document: markup characters escaped; the characters XML
// forbids (XmlForbiddenAt) left out.
inline std::string XmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        std::size_t length = 1;
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (!XmlForbiddenAt(text, at, length))
                out.append(text.substr(at, length));
        }
        at += length;
    }
    return out;
}

}  // namespace Spreadsheet
