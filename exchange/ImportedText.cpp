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

}  // namespace ImportedText
