/*
 * Turns the raw bytes of a survey file into text, then fields, then either visitor details or
 * ticks. The importer passes both files through Decode and Split; the header's fields go on to
 * ReadHeader and the data file's to ReadAnswers, which relies on Split having dropped leading
 * blanks and flagged overflow. No state is kept between calls. Failure travels in the results, as
 * an empty optional or a flag, so the caller picks the message.
 */
#include "exchange/WebSurveyFields.h"

#include "platform/TextFile.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace WebSurveyFields {
namespace {

// Valid UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned low = 0x80, high = 0xBF;  // the range of the second byte
        // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF, so they
        // fall through to the refusal, as does a continuation byte standing where a character
        // should begin.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            if (b0 == 0xE0)
                low = 0xA0;
            else if (b0 == 0xED)
                high = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            if (b0 == 0xF0)
                low = 0x90;
            else if (b0 == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are
        // indexed.
        if (i + length > s.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool EndsWith(const std::string& s, std::string_view suffix)
{
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool StartsWith(const std::string& s, std::string_view prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The text after its first `count` characters.
std::string AfterCharacters(const std::string& s, std::size_t count)
{
    // Counts UTF-8 characters, not bytes: each step takes a lead byte and its continuation bytes
    // (10xxxxxx), so the cut never falls inside a character. A text with too few characters gives
    // an empty result.
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return s.substr(i);
}

// Ends a complete answer; the character just before it is the digit of the chosen column.
constexpr std::string_view AnswerMark = ": on";

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";

// UTF-16 units as UTF-8; nothing for an odd byte or a surrogate without
// its partner.
std::optional<std::string> FromUtf16(std::string_view bytes, bool bigEndian)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unit = [&](std::size_t at) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        char32_t c = unit(at);
        if (c >= 0xDC00 && c <= 0xDFFF)
            return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (at + 2 >= bytes.size())
                return std::nullopt;
            // The size is even, so a unit that starts inside the bytes has both its bytes.
            const char32_t low = unit(at + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            // The extra step then passes over the low half, which would otherwise be refused as a
            // lone one.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
        }
        Utf8::Append(out, c);
    }
    return out;
}

}  // namespace

std::string_view MarkedEncoding(std::string_view bytes)
{
    if (bytes.substr(0, 3) == Utf8Mark)
        return "UTF-8";
    if (bytes.substr(0, 2) == Utf16LittleEndianMark || bytes.substr(0, 2) == Utf16BigEndianMark)
        return "UTF-16";
    return {};
}

Utf16Order UnmarkedUtf16(std::string_view bytes)
{
    constexpr std::size_t SampleUnits = 256;
    constexpr std::size_t FewestUnits = 4;
    const std::size_t units = std::min(bytes.size() / 2, SampleUnits);
    if (units < FewestUnits)
        return Utf16Order::None;
    // NUL is not counted as ASCII, so a unit of two NULs speaks for neither byte order.
    const auto ascii = [](unsigned char b) { return b >= 0x01 && b < 0x80; };
    std::size_t little = 0, big = 0;
    for (std::size_t k = 0; k < units; ++k) {
        const auto first = static_cast<unsigned char>(bytes[2 * k]);
        const auto second = static_cast<unsigned char>(bytes[2 * k + 1]);
        if (second == 0 && ascii(first))
            ++little;
        else if (first == 0 && ascii(second))
            ++big;
    }
    // Multiplied out to avoid rounding: 5 units need 4 matches (16 >= 15), as 3 give only 12. A
    // unit counts for one order at most, so both cannot reach three quarters.
    if (little * 4 >= units * 3)
        return Utf16Order::LittleEndian;
    if (big * 4 >= units * 3)
        return Utf16Order::BigEndian;
    return Utf16Order::None;
}

std::optional<std::string> Decode(std::string_view bytes)
{
    if (bytes.substr(0, 3) == Utf8Mark) {
        bytes.remove_prefix(3);
        return IsValidUtf8(bytes) ? std::optional<std::string>(bytes) : std::nullopt;
    }
    if (bytes.substr(0, 2) == Utf16LittleEndianMark)
        return FromUtf16(bytes.substr(2), false);
    if (bytes.substr(0, 2) == Utf16BigEndianMark)
        return FromUtf16(bytes.substr(2), true);
    // Must come before the UTF-8 test: ASCII text stored as UTF-16 is also valid UTF-8, with NULs
    // between its letters, and would be accepted there as such.
    if (const Utf16Order order = UnmarkedUtf16(bytes); order != Utf16Order::None)
        return FromUtf16(bytes, order == Utf16Order::BigEndian);
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return TextFile::FromWindows1252(bytes);
}

Fields Split(std::string_view text, std::size_t maxFields)
{
    Fields out;
    std::size_t at = 0;
    const std::size_t n = text.size();
    // A comma promises a field, also at the very end of the text.
    bool fieldDue = n > 0;
    while (fieldDue) {
        std::string field;
        while (at < n && IsBlank(text[at]))
            ++at;
        if (at < n && text[at] == '"') {
            // Without a closing quote the field takes the rest of the text, line ends included,
            // and the reading ends with it.
            const std::size_t close = text.find('"', at + 1);
            const std::size_t end = close == std::string_view::npos ? n : close;
            field.assign(text.substr(at + 1, end - at - 1));
            at = end == n ? n : end + 1;
            while (at < n && text[at] != ',' && !IsLineEnd(text[at]))
                ++at;
        } else {
            const std::size_t start = at;
            while (at < n && text[at] != ',' && !IsLineEnd(text[at]))
                ++at;
            std::size_t end = at;
            while (end > start && IsBlank(text[end - 1]))
                --end;
            field.assign(text.substr(start, end - start));
        }
        // Tested only once a further field has been read, so exactly maxFields fields are no
        // overflow. The fields already kept stay in the result.
        if (out.fields.size() == maxFields) {
            out.overflow = true;
            return out;
        }
        out.fields.push_back(std::move(field));
        if (at >= n)
            break;
        if (text[at] == ',') {
            ++at;
            continue;  // the next field, even when nothing follows
        }
        // A line end: CR LF counts once; the text may end after it.
        if (text[at] == '\r' && at + 1 < n && text[at + 1] == '\n')
            ++at;
        // Unlike a comma, a line end at the very end promises no field: "a,b" with a final line
        // end gives two fields, "a,b," gives three.
        ++at;
        fieldDue = at < n;
    }
    return out;
}

Header ReadHeader(const std::vector<std::string>& fields)
{
    Header header;
    struct Marker {
        std::string_view text;
        HeaderEntry Header::*entry;
    };
    static const Marker markers[] = {
        {"Name:", &Header::name}, {"Email:", &Header::email}, {"Company:", &Header::company}};
    const std::size_t count = std::min<std::size_t>(fields.size(), LastHeaderField + 1);
    for (std::size_t k = 0; k < count; ++k)
        for (const Marker& marker : markers) {
            if (!StartsWith(fields[k], marker.text))
                continue;
            // With "Email: x" seven characters go and "x" remains. A bare "Email:" leaves nothing,
            // so the entry is marked seen but an earlier value stands.
            HeaderEntry& entry = header.*marker.entry;
            entry.seen = true;
            // The character after the colon, normally a blank, goes with the marker.
            std::string value = AfterCharacters(fields[k], marker.text.size() + 1);
            if (!value.empty())
                entry.value = std::move(value);
        }
    return header;
}

Answers ReadAnswers(const Fields& fields, const std::vector<std::string>& itemTexts)
{
    Answers out;
    // Refused before any matching, so no ticks come with this failure.
    if (fields.overflow) {
        out.failed = true;
        out.failedField = std::to_string(LastAnswerField + 1);
        return out;
    }
    // Always full size, with empty fields after the last one read, so the loops below can index up
    // to LastAnswerField whatever the file holds.
    std::vector<std::string> table(LastAnswerField + 1);
    std::vector<bool> heldNul(table.size());
    for (std::size_t k = 0; k < fields.fields.size() && k < table.size(); ++k) {
        table[k] = fields.fields[k];
        const auto nul = std::remove(table[k].begin(), table[k].end(), '\0');
        heldNul[k] = nul != table[k].end();
        table[k].erase(nul, table[k].end());
    }

    // Joining begins after the first field that starts with "Subject", or at field 0 without one.
    // The fields before it are left unjoined but are still searched for items.
    int start = 0;
    for (int k = 0; k <= LastAnswerField; ++k)
        if (StartsWith(table[static_cast<std::size_t>(k)], "Subject")) {
            start = k + 1;
            break;
        }

    // An answer split at its commas comes together again: no item text holds
    // more than four of them.
    for (int k = start; k <= LastAnswerField; ++k) {
        std::string& field = table[static_cast<std::size_t>(k)];
        if (field.empty() || EndsWith(field, AnswerMark))
            continue;
        // "Plan", "lead", "coach 4: on" become "Plan, lead, coach 4: on" in the first field; the
        // emptied ones are then skipped. The separator puts back the blank that Split dropped
        // after the comma. After four additions the field stays as it is, even without its mark.
        for (int j = 1; j <= 4; ++j) {
            // The table ended before the mark was found; the number reported is that of the field
            // where the answer began.
            if (k + j > LastAnswerField) {
                out.failed = true;
                out.failedField = std::to_string(k);
                return out;
            }
            std::string& next = table[static_cast<std::size_t>(k + j)];
            const bool last = EndsWith(next, AnswerMark);
            field += ", ";
            field += next;
            next.clear();
            // The NUL note moves with the text, so a joined answer is counted once, under the
            // field that now holds it.
            if (heldNul[static_cast<std::size_t>(k + j)]) {
                heldNul[static_cast<std::size_t>(k)] = true;
                heldNul[static_cast<std::size_t>(k + j)] = false;
            }
            if (last)
                break;
        }
    }
    for (std::size_t k = 0; k < table.size(); ++k)
        if (heldNul[k] && out.answersWithNul++ == 0)
            out.firstWithNul = table[k];

    for (std::size_t row = 1; row < itemTexts.size(); ++row) {
        const std::string& item = itemTexts[row];
        // An empty text would be found in every field.
        if (item.empty())
            continue;
        // The search does not stop at a match: a row can take ticks from several fields, and a
        // field can serve several rows.
        for (int k = 0; k <= LastAnswerField; ++k) {
            const std::string& field = table[static_cast<std::size_t>(k)];
            if (field.size() < item.size() || field.find(item) == std::string::npos)
                continue;
            // In "Planning 3: on" the mark is at 10 and the digit at 9, giving column 3. A missing
            // mark, or one with nothing before it, yields a NUL that fails the digit test; ticks
            // of earlier matches stay in the result.
            const std::size_t mark = field.find(AnswerMark);
            const char digit = mark == std::string::npos || mark == 0 ? '\0' : field[mark - 1];
            if (digit < '0' || digit > '9') {
                out.failed = true;
                out.failedField = std::to_string(k);
                return out;
            }
            // Digits 0 and 6 to 9 name no answer column: passed over.
            const int column = digit - '0';
            if (column < 1 || column > 5)
                continue;
            out.ticks.push_back({static_cast<int>(row), column});
            // Columns 1 to 4 also set column 1, while column 5 stands alone. Digit 3 gives (row,
            // 3) and (row, 1); digit 1 gives the same pair twice, which merely sets one cell
            // again.
            if (column != 5)
                out.ticks.push_back({static_cast<int>(row), 1});
        }
    }
    return out;
}

}  // namespace WebSurveyFields
