/*
 * Converts between numbers and text in a form that does not depend on the desktop's language, and
 * holds the rounding rules. ParseNumber checks a text's shape by hand before converting it. Format
 * cuts a pattern into sections, parses them into tokens, picks one by the value's sign and has
 * FormatSection write the magnitude; the minus sign is added by Format itself. Input that is not
 * finite is refused or shown as 0 by the text functions, while the rounding functions that return
 * a double hand it back unchanged.
 */
#include "platform/Numbers.h"

#include "platform/Variant.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace Numbers {

// Accepts blanks or tabs around an optional sign, digits with an optional point, and an optional
// exponent: " +1.5e3 " gives 1500. Whatever does not fit this shape to its last character gives
// nothing, so "1,000" and "12 kg" are refused.
std::optional<double> ParseNumber(std::string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    std::string_view s = text.substr(b, e - b);
    if (s.empty())
        return std::nullopt;

    // Check the shape by hand so that "inf", "nan", hex and the like are refused.
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." does
    // not.
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;

    std::string_view body = s;
    // std::from_chars accepts a leading minus but no plus.
    if (!body.empty() && body.front() == '+')
        body.remove_prefix(1);
    double value = 0;
    auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    // A well-formed text can still be out of a double's range, as "1e999" is.
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string NumberToText(double value)
{
    if (!std::isfinite(value))
        return "0";
    // Negative zero compares equal to 0 too, so it is shown without a sign.
    if (value == 0)
        return "0";
    // The C library's "%.15g" would follow the desktop's decimal comma.
    char buffer[64];
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3".
    // to_chars writes no terminating null, so the text is built from its end pointer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    std::string out(buffer, end);
    for (char& c : out)
        if (c == 'e')
            c = 'E';
    return out;
}

std::string FixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0;
    // The cap keeps the text inside the buffer: 1 + 309 + 1 + 100 = 411 characters at most.
    decimals = std::clamp(decimals, 0, 100);
    // room for the sign, the 309 digits of the largest double's whole part,
    // the point and the decimals
    char buffer[420];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    return std::string(buffer, end);
}

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. It works from the floor, so for
// -2.5 the floor is -3, which is odd, and the result is -2.
double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floorValue = std::floor(value);
    const double diff = value - floorValue;
    if (diff > 0.5)
        return floorValue + 1;
    if (diff < 0.5)
        return floorValue;
    return std::fmod(floorValue, 2.0) == 0 ? floorValue : floorValue + 1;
}

// A tie moves away from zero: -2.5 with no decimals gives -3. The sign is taken off first and put
// back at the end, so both signs round alike.
double RoundHalfAway(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    // A small nudge keeps values like 2.675 (stored just below) rounding the
    // way they are written.
    const double scaled = std::fabs(value) * scale;
    const double rounded = std::floor(scaled + 0.5 + scaled * 1e-15);
    return std::copysign(rounded / scale, value);
}

std::optional<int16_t> ToInteger16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5 becomes
    // 32768 and gives nothing.
    const double r = RoundHalfEven(value);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int16_t> ToInteger16(const Variant& value)
{
    const auto number = value.asNumber();
    if (!number)
        return std::nullopt;
    return ToInteger16(*number);
}

double IntPart(double value)
{
    // Rounds towards minus infinity, so -2.5 gives -3, not -2.
    return std::floor(value);
}

double SafeDivide(double numerator, double denominator)
{
    if (denominator == 0 || !std::isfinite(denominator))
        return 0;
    return numerator / denominator;
}

namespace {

// One token of a pattern section.
struct Token {
    enum Kind { Literal, IntDigit, Point, FracDigit, Percent } kind;
    char placeholder = 0;  // '0' or '#'
    std::string text;      // for literals
};

// What a section asks for: intZeros is the least number of whole digits, fracZeros the least and
// fracDigits the greatest number of decimals. "0.0#" gives 1, 1 and 2.
struct Section {
    std::vector<Token> tokens;
    bool grouping = false;
    int percent = 0;
    int intZeros = 0;
    int fracZeros = 0;
    int fracDigits = 0;
    bool hasPoint = false;
    bool hasIntDigits = false;
};

// Cuts the pattern at semicolons outside quotes. Quotes and backslashes are kept for ParseSection
// to interpret. The result has at least one section, even for an empty pattern, which Format
// relies on.
std::vector<std::string> SplitSections(std::string_view pattern)
{
    std::vector<std::string> sections(1);
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"')
            quoted = !quoted;
        // An escaped character is copied together with its backslash, so "\;" does not split and
        // an escaped quote does not open a quoted part.
        if (c == '\\' && !quoted && i + 1 < pattern.size()) {
            sections.back() += c;
            sections.back() += pattern[++i];
            continue;
        }
        if (c == ';' && !quoted) {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

Section ParseSection(const std::string& text)
{
    Section s;
    bool afterPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            std::string lit;
            ++i;
            // A quote that is not closed runs to the end of the section.
            while (i < text.size() && text[i] != '"')
                lit += text[i++];
            s.tokens.push_back({Token::Literal, 0, lit});
        } else if (c == '\\' && i + 1 < text.size()) {
            s.tokens.push_back({Token::Literal, 0, std::string(1, text[++i])});
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                s.tokens.push_back({Token::FracDigit, c, {}});
                ++s.fracDigits;
                // In "0.#0" the last zero is the second decimal, so both decimals show, the '#'
                // included.
                if (c == '0')
                    s.fracZeros = s.fracDigits;  // zeros up to the last '0' always show
            } else {
                s.tokens.push_back({Token::IntDigit, c, {}});
                s.hasIntDigits = true;
                if (c == '0')
                    ++s.intZeros;
            }
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            s.hasPoint = true;
            s.tokens.push_back({Token::Point, 0, {}});
        } else if (c == ',' && !afterPoint) {
            // a comma between digit placeholders asks for thousands separators
            bool digitBefore = false;
            // With "#,##0" the comma has placeholders on both sides and 1234567 becomes
            // "1,234,567". Other commas before the point are dropped; after the point a comma is a
            // literal.
            for (const auto& t : s.tokens)
                if (t.kind == Token::IntDigit)
                    digitBefore = true;
            bool digitAfter = i + 1 < text.size() && (text[i + 1] == '0' || text[i + 1] == '#');
            if (digitBefore && digitAfter)
                s.grouping = true;
        } else if (c == '%') {
            // Counted because each sign multiplies the value by 100 once more.
            ++s.percent;
            s.tokens.push_back({Token::Percent, 0, {}});
        } else {
            s.tokens.push_back({Token::Literal, 0, std::string(1, c)});
        }
    }
    return s;
}

// Puts a comma wherever the number of digits still to come is a multiple of three: in "1234567"
// after the 1 (six left) and after the 4 (three left). Expects digits without a sign.
std::string Group(const std::string& digits)
{
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<std::size_t>(i)];
        const int left = n - i - 1;
        if (left > 0 && left % 3 == 0)
            out += ',';
    }
    return out;
}

// Scales, rounds, splits the number into whole and fraction digits, then walks the tokens to place
// them. 0.125 with "0.0%" becomes 12.5, then "12" and "5", and comes out as "12.5%". The value
// passed in must not be negative.
std::string FormatSection(double magnitude, const Section& s)
{
    double v = magnitude;
    for (int i = 0; i < s.percent; ++i)
        v *= 100;
    // Rounded here so that ties follow RoundHalfAway; FixedText then has just to print the result.
    v = RoundHalfAway(v, s.fracDigits);

    // Split into whole and fraction digits as decimal text.
    const std::string all = FixedText(v, s.fracDigits);
    std::string whole = all;
    std::string frac;
    if (const auto p = all.find('.'); p != std::string::npos) {
        whole = all.substr(0, p);
        frac = all.substr(p + 1);
    }
    // A lone zero is removed so that the pattern decides: 0.5 shows as ".50" with "#.00", while
    // "0.00" puts the zero back below.
    if (whole == "0")
        whole.clear();
    // Padding comes before grouping so that the added zeros are grouped too: 5 with "0,000"
    // becomes "0005" and then "0,005".
    while (static_cast<int>(whole.size()) < s.intZeros)
        whole.insert(whole.begin(), '0');
    if (s.grouping)
        whole = Group(whole);
    // Trailing optional fraction digits are dropped when they are zero.
    while (static_cast<int>(frac.size()) > s.fracZeros && !frac.empty() && frac.back() == '0')
        frac.pop_back();

    std::string out;
    bool wholeWritten = false;
    std::size_t fracIndex = 0;
    for (const auto& t : s.tokens) {
        switch (t.kind) {
        case Token::Literal: out += t.text; break;
        case Token::Percent: out += '%'; break;
        case Token::IntDigit:
            // The first placeholder writes all the whole digits and later ones write none, so 7
            // with "000" gives "007" once.
            if (!wholeWritten) {
                out += whole;
                wholeWritten = true;
            }
            break;
        case Token::Point:
            // A pattern such as ".00" has no whole-digit placeholder, so the whole digits go in
            // front of the point: 12.5 gives "12.50".
            if (!wholeWritten) {
                out += whole;
                wholeWritten = true;
            }
            out += '.';
            break;
        case Token::FracDigit:
            // Placeholders whose optional zero was dropped write nothing.
            if (fracIndex < frac.size())
                out += frac[fracIndex];
            ++fracIndex;
            break;
        }
    }
    if (!wholeWritten && !s.hasIntDigits && !s.hasPoint && s.fracDigits == 0) {
        // a pattern without digit placeholders shows only its literals
    }
    return out;
}

// Tells Format whether any digit other than zero would show. Scaling and rounding must stay the
// same as in FormatSection, or the sign would not match the digits.
bool RoundsToZero(double magnitude, const Section& s)
{
    double v = magnitude;
    for (int i = 0; i < s.percent; ++i)
        v *= 100;
    return RoundHalfAway(v, s.fracDigits) == 0;
}

}  // namespace

// The sections serve, in order, positive, negative and zero values. A missing or empty second or
// third section falls back to the first.
std::string Format(double value, std::string_view pattern)
{
    if (!std::isfinite(value))
        value = 0;
    if (pattern.empty())
        return NumberToText(value);
    const auto texts = SplitSections(pattern);
    std::vector<Section> sections;
    sections.reserve(texts.size());
    for (const auto& t : texts)
        sections.push_back(ParseSection(t));

    // The magnitude is passed without a minus, as the section supplies its own marking: -5 with
    // "0;(0)" gives "(5)".
    if (value < 0 && sections.size() >= 2 && !texts[1].empty())
        return FormatSection(-value, sections[1]);
    // Tests the value before rounding, so 0.001 still uses the first section even if it shows as
    // zero.
    if (value == 0 && sections.size() >= 3 && !texts[2].empty())
        return FormatSection(0, sections[2]);
    const Section& first = sections[0];
    // Keeps a minus off a result that rounds to nothing: -0.001 with "0.00" gives "0.00", not
    // "-0.00".
    if (value < 0 && !RoundsToZero(-value, first))
        return "-" + FormatSection(-value, first);
    return FormatSection(std::fabs(value), first);
}

}  // namespace Numbers
