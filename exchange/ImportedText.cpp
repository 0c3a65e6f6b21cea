#include "exchange/ImportedText.h"

#include "platform/TextFile.h"

namespace ImportedText {

std::string Clean(std::string_view utf8)
{
    // Through the code page and back: what it cannot hold is "?" then.
    std::string bytes = TextFile::ToWindows1252(utf8);
    for (char& ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (ch == '"')
            ch = '\'';
        else if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            ch = ' ';  // controls, and the bytes without a character
    }
    return TextFile::FromWindows1252(bytes);
}

std::string FirstCharacters(std::string_view utf8, std::size_t characters)
{
    std::size_t at = 0;
    for (std::size_t n = 0; n < characters && at < utf8.size(); ++n) {
        ++at;
        while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80)
            ++at;
    }
    return std::string(utf8.substr(0, at));
}

}  // namespace ImportedText
