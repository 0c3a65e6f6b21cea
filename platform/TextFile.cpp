/*
 * Converts between Windows-1252 bytes and UTF-8 through one table for the bytes 0x80-0x9F, and
 * reads and writes whole files on top of that. The functions that take UTF-8 apart walk it with
 * NextCodePoint, which moves on by at least one byte per call, so their loops end. CodePageByte
 * then decides whether a code point fits. The overloads with a plain string error call the IoError
 * ones and copy the reason only on failure.
 */
#include "platform/TextFile.h"

#include "platform/Utf8.h"
#include "platform/files/PlainFile.h"
#include "platform/files/ReplacementFile.h"

namespace TextFile {
namespace {

// Code points of the bytes 0x80-0x9F. The five bytes without a character
// keep the C1 control of the same number, so every byte reads back as written.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Decodes one UTF-8 sequence; a broken sequence yields U+FFFD and one byte.
char32_t NextCodePoint(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    // Gives the low six bits of the k-th byte after the first, or -1 when the text ends before it
    // or it is no continuation byte, so a sequence cut short is not read past the end.
    auto cont = [&](std::size_t k) -> int {
        if (i + k >= s.size())
            return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // Two bytes: 0xC3 0xBC gives (0x03 << 6) | 0x3C = 0xFC, the "ü".
    if ((b0 & 0xE0) == 0xC0) {
        const int c1 = cont(1);
        if (c1 >= 0) {
            i += 2;
            return static_cast<char32_t>(((b0 & 0x1F) << 6) | c1);
        }
    } else if ((b0 & 0xF0) == 0xE0) {
        const int c1 = cont(1), c2 = cont(2);
        if (c1 >= 0 && c2 >= 0) {
            i += 3;
            return static_cast<char32_t>(((b0 & 0x0F) << 12) | (c1 << 6) | c2);
        }
    } else if ((b0 & 0xF8) == 0xF0) {
        const int c1 = cont(1), c2 = cont(2), c3 = cont(3);
        if (c1 >= 0 && c2 >= 0 && c3 >= 0) {
            i += 4;
            return static_cast<char32_t>(((b0 & 0x07) << 18) | (c1 << 12) | (c2 << 6) | c3);
        }
    }
    // Only the first byte is skipped, so a whole character right after a broken sequence is still
    // decoded.
    ++i;
    return 0xFFFD;
}

// The byte of a character in the code page, or -1 when it has none.
int CodePageByte(char32_t cp)
{
    // Here byte and code point are the same number. U+0080 is neither in these ranges nor in the
    // table, so it has no byte.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == cp)
            return 0x80 + k;
    return -1;
}

}  // namespace

std::u32string CodePoints(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += NextCodePoint(utf8, i);
    return out;
}

std::string FirstCharacterOutsideCodePage(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        // NextCodePoint moves i past the character, so start to i spans its original bytes. A
        // broken byte counts as outside the code page, since U+FFFD has no entry.
        const std::size_t start = i;
        if (CodePageByte(NextCodePoint(utf8, i)) < 0)
            return std::string(utf8.substr(start, i - start));
    }
    return {};
}

std::string WithoutCharactersOutsideCodePage(std::string_view utf8)
{
    std::string kept;
    kept.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        if (CodePageByte(NextCodePoint(utf8, i)) >= 0)
            kept.append(utf8.substr(start, i - start));
    }
    return kept;
}

std::string FromWindows1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            Utf8::Append(out, kHigh[b - 0x80]);
        else
            Utf8::Append(out, b);
    }
    return out;
}

std::string ToWindows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const int byte = CodePageByte(NextCodePoint(utf8, i));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

bool Read(const std::string& path, std::string& text, Files::IoError& error, std::size_t maxBytes,
          Files::FileStamp* stamp)
{
    std::string bytes;
    if (!Files::ReadBytes(path, bytes, error, maxBytes, stamp))
        return false;
    // Set only after a successful read; on failure the caller's text stays as it was.
    text = FromWindows1252(bytes);
    return true;
}

bool Read(const std::string& path, std::string& text, std::string& error, std::size_t maxBytes)
{
    Files::IoError failure;
    const bool read = Read(path, text, failure, maxBytes);
    if (!read)
        error = failure.text;
    return read;
}

bool WriteReplacing(const std::string& path, std::string_view text, Files::IoError& error,
                    Files::FileStamp* written, const std::function<bool()>& mayReplace)
{
    return Files::WriteReplacing(path, ToWindows1252(text), error, written, mayReplace);
}

bool WriteReplacing(const std::string& path, std::string_view text, std::string& error)
{
    Files::IoError failure;
    // The qualified name switches off argument-dependent lookup, which would also consider
    // Files::WriteReplacing because of the IoError argument; that one is handed bytes already
    // converted.
    const bool ok = TextFile::WriteReplacing(path, text, failure);
    if (!ok)
        error = failure.text;
    return ok;
}

}  // namespace TextFile
