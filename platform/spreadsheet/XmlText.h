#pragma once

#include <string>
#include <string_view>

namespace Spreadsheet {

// Text for an XML document: markup characters escaped; control characters
// other than tab, line feed and carriage return left out, as XML cannot
// hold them.
inline std::string XmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                out += c;
        }
    }
    return out;
}

}  // namespace Spreadsheet
