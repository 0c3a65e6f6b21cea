/*
 * Reads addresses and rewrites formula texts without building a syntax tree. One scanner copies a
 * formula, passes over quoted stretches and offers each possible start of a reference to a
 * callback, which appends the replacement. Converting between A1 and R1C1 and shifting a formula
 * differ in that callback. The readers of whole references move the caller's position only on
 * success, so a failed try leaves the text to be copied as it stands. Renaming a sheet scans
 * separately, because it depends on the "!" after a name.
 */
#include "platform/spreadsheet/Formula.h"

#include "platform/AsciiCase.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <functional>

namespace Spreadsheet {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Characters that continue a name, a number or a reference.
bool IsNameChar(char c)
{
    // Bytes from 0x80 up belong to non-ASCII letters and must not split a name. The cast is needed
    // because such a byte is negative where char is signed.
    return IsLetter(c) || IsDigit(c) || c == '_' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

std::string Lower(std::string_view text)
{
    return AsciiCase::Lower(std::string(text));
}

// Reads unsigned digits at pos; false when there are none or they overflow.
bool ReadDigits(std::string_view s, std::size_t& pos, long long& value)
{
    // On overflow pos is left in the middle of the digits, so callers pass a copy or give up the
    // whole reference.
    const std::size_t start = pos;
    value = 0;
    while (pos < s.size() && IsDigit(s[pos])) {
        value = value * 10 + (s[pos] - '0');
        // Checked after every digit, which keeps the value far from overflowing and still leaves
        // room for any row or column number of a sheet.
        if (value > 100000000)
            return false;
        ++pos;
    }
    return pos > start;
}

// One reference, as it stands in a formula.
struct RefPart {
    // A bare letter, as in "RC", is present but not absolute with value 0: the base cell's own row
    // or column.
    bool present = false;
    bool absolute = false;
    long long value = 0;  // the number when absolute, the offset when relative
};

struct R1C1Ref {
    RefPart row;
    RefPart column;
};

// Reads one half of a reference. "R[-5]" gives the offset -5, "R5" the absolute number 5, "R" the
// offset 0, and another character leaves the part absent, which still counts as success. Only a
// malformed bracket fails. The letter must be a capital.
bool ReadR1C1Part(std::string_view s, std::size_t& pos, char letter, RefPart& part)
{
    if (pos >= s.size() || s[pos] != letter)
        return true;  // absent part
    ++pos;
    part.present = true;
    if (pos < s.size() && s[pos] == '[') {
        ++pos;
        bool negative = false;
        if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) {
            negative = s[pos] == '-';
            ++pos;
        }
        long long n = 0;
        if (!ReadDigits(s, pos, n) || pos >= s.size() || s[pos] != ']')
            return false;
        ++pos;
        part.value = negative ? -n : n;
        return true;
    }
    long long n = 0;
    // Digits are tried on a copy. If they overflow, pos stays in front of them, and the caller's
    // end check then refuses the reference because a digit follows.
    std::size_t p = pos;
    if (ReadDigits(s, p, n)) {
        pos = p;
        part.absolute = true;
        part.value = n;
    }
    return true;
}

// A reference must not run into a name, a function call or a sheet prefix.
bool EndsReference(std::string_view s, std::size_t pos)
{
    if (pos >= s.size())
        return true;
    const char c = s[pos];
    // Without this test "LOG10(" would be taken for the cell in column LOG, row 10, and a sheet
    // named Q1 in "Q1!A1" for a cell.
    return !(IsNameChar(c) || c == '(' || c == '!' || c == '$' || c == '[');
}

// Either half may be missing: "R5" is a whole row and "C2" a whole column. Function names that
// begin with these letters fail at the end check: in "COUNT" the "C" is read, but "O" follows.
bool ReadR1C1(std::string_view s, std::size_t& pos, R1C1Ref& ref)
{
    std::size_t p = pos;
    if (!ReadR1C1Part(s, p, 'R', ref.row) || !ReadR1C1Part(s, p, 'C', ref.column))
        return false;
    if (!ref.row.present && !ref.column.present)
        return false;
    if (!EndsReference(s, p))
        return false;
    pos = p;
    return true;
}

// Resolves a part to a row or column number; 0 when it falls off the sheet.
long long Resolve(const RefPart& part, int base, int limit)
{
    // The number is not yet known to fit the sheet. Since the result is 0 or lies within 1 ..
    // limit, callers can narrow it to int.
    const long long n = part.absolute ? part.value : base + part.value;
    return (n >= 1 && n <= limit) ? n : 0;
}

struct A1Ref {
    bool hasColumn = false;
    bool columnAbsolute = false;
    long long column = 0;
    bool hasRow = false;
    bool rowAbsolute = false;
    long long row = 0;
};

// "$B$7", "B7", "B", "$B" (columnOnly), "7", "$7" (rowOnly).
bool ReadA1Part(std::string_view s, std::size_t& pos, A1Ref& ref, bool allowColumnOnly, bool allowRowOnly)
{
    // Reading goes into p and r, so pos and ref keep their old values on every failure.
    std::size_t p = pos;
    A1Ref r;
    // The dollar sign is taken for the column only when a letter follows. In "$7" it is left for
    // the row test below.
    if (p < s.size() && s[p] == '$' && p + 1 < s.size() && IsLetter(s[p + 1])) {
        r.columnAbsolute = true;
        ++p;
    }
    std::size_t letters = 0;
    long long column = 0;
    // Up to four letters are read so that a name such as "Sheet1" is seen to be too long for a
    // column, instead of stopping after three.
    while (p < s.size() && IsLetter(s[p]) && letters < 4) {
        column = column * 26 + (AsciiCase::Upper(s[p]) - 'A' + 1);
        ++p;
        ++letters;
    }
    if (letters > 3 || (p < s.size() && IsLetter(s[p])))
        return false;
    if (letters > 0) {
        r.hasColumn = true;
        r.column = column;
        // The last column is XFD: 24 * 676 + 6 * 26 + 4 = 16384. XFE has three letters too but is
        // refused here.
        if (column > MaxColumns)
            return false;
    } else if (r.columnAbsolute) {
        return false;
    }
    if (p < s.size() && s[p] == '$' && p + 1 < s.size() && IsDigit(s[p + 1])) {
        r.rowAbsolute = true;
        ++p;
    }
    long long row = 0;
    std::size_t q = p;
    if (ReadDigits(s, q, row)) {
        if (row < 1 || row > MaxRows)
            return false;
        r.hasRow = true;
        r.row = row;
        p = q;
    } else if (r.rowAbsolute) {
        return false;
    }
    if (!r.hasColumn && !r.hasRow)
        return false;
    if (r.hasColumn && !r.hasRow && !allowColumnOnly)
        return false;
    if (!r.hasColumn && r.hasRow && !allowRowOnly)
        return false;
    pos = p;
    ref = r;
    return true;
}

// The end (just past the closing quote) of a quoted text or sheet name that
// starts at `start`; a doubled quote stands for itself.
std::size_t QuotedEnd(std::string_view s, std::size_t start)
{
    const char quote = s[start];
    std::size_t i = start + 1;
    while (i < s.size()) {
        if (s[i] == quote) {
            // A doubled quote must be stepped over as a pair, or its second half would look like
            // the end of the text.
            if (i + 1 < s.size() && s[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    // A quote that is never closed runs to the end, so callers copy the rest unchanged.
    return s.size();
}

// Copies a formula, handing each reference-like token to `onToken`. It is
// called at every place a reference may start (not inside a name, a text or
// a quoted sheet name) and returns how many characters it consumed, 0 for
// none, after appending its replacement to out.
void Rewrite(std::string_view s, std::string& out,
             const std::function<std::size_t(std::string_view, std::size_t, std::string&)>& onToken)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            // texts and quoted sheet names are copied as they stand
            const std::size_t end = QuotedEnd(s, i);
            out.append(s.substr(i, end - i));
            i = end;
            continue;
        }
        // Looking at the character before keeps a reference from starting inside a longer name.
        // After "!" or an operator a new token may start, which is how the A1 in "Sheet1!A1" is
        // reached.
        const bool tokenStart = i == 0 || !(IsNameChar(s[i - 1]) || s[i - 1] == '$');
        if (tokenStart && (IsNameChar(c) || c == '$')) {
            // A callback that returns 0 must have left out untouched, since the token is then
            // copied from the source.
            if (const std::size_t used = onToken(s, i, out)) {
                i += used;
                continue;
            }
            // not a reference: copy the whole name or number
            const std::size_t start = i++;
            while (i < s.size() && (IsNameChar(s[i]) || s[i] == '$'))
                ++i;
            out.append(s.substr(start, i - start));
            continue;
        }
        out += c;
        ++i;
    }
}

std::string FormatA1(const A1Ref& r)
{
    std::string out;
    if (r.hasColumn) {
        if (r.columnAbsolute)
            out += '$';
        out += ColumnLetters(static_cast<int>(r.column));
    }
    if (r.hasRow) {
        if (r.rowAbsolute)
            out += '$';
        out += std::to_string(r.row);
    }
    return out;
}

// The whole name has to be read, in either notation: "Q1" and "RC" look like references,
// "Q1.total" does not.
bool LooksLikeReference(const std::string& name)
{
    std::size_t pos = 0;
    A1Ref a;
    if (ReadA1Part(name, pos, a, false, false) && pos == name.size())
        return true;
    pos = 0;
    R1C1Ref r;
    return ReadR1C1(name, pos, r) && pos == name.size();
}

}  // namespace

std::string ColumnLetters(int column)
{
    if (column < 1 || column > MaxColumns)
        return {};
    std::string out;
    while (column > 0) {
        // Letters count from 1 with no zero digit, hence the minus one in both steps. For 52, 51 %
        // 26 = 25 gives "Z" and 51 / 26 = 1 gives "A" in front of it: "AZ".
        const int rem = (column - 1) % 26;
        out.insert(out.begin(), static_cast<char>('A' + rem));
        column = (column - 1) / 26;
    }
    return out;
}

int ColumnNumber(std::string_view letters)
{
    // Three letters at most also keeps the sum below well within int.
    if (letters.empty() || letters.size() > 3)
        return 0;
    int n = 0;
    for (char c : letters) {
        if (!IsLetter(c))
            return 0;
        n = n * 26 + (AsciiCase::Upper(c) - 'A' + 1);
    }
    return n <= MaxColumns ? n : 0;
}

std::optional<Area> ParseA1Area(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::size_t pos = 0;
    A1Ref first;
    if (!ReadA1Part(text, pos, first, true, true))
        return std::nullopt;
    // A single cell is an area whose two ends are the same.
    A1Ref second = first;
    if (pos < text.size()) {
        if (text[pos] != ':')
            return std::nullopt;
        ++pos;
        if (!ReadA1Part(text, pos, second, true, true) || pos != text.size())
            return std::nullopt;
    }
    // both ends must be of one kind: cells, whole columns or whole rows
    if (first.hasColumn != second.hasColumn || first.hasRow != second.hasRow)
        return std::nullopt;
    Area a;
    if (first.hasColumn && first.hasRow) {
        a = {static_cast<int>(first.row), static_cast<int>(first.column), static_cast<int>(second.row),
             static_cast<int>(second.column)};
    } else if (first.hasColumn) {
        if (text.find(':') == std::string_view::npos)
            return std::nullopt;  // "B" alone is a name, not a column
        a = {1, static_cast<int>(first.column), MaxRows, static_cast<int>(second.column)};
    } else {
        if (text.find(':') == std::string_view::npos)
            return std::nullopt;
        a = {static_cast<int>(first.row), 1, static_cast<int>(second.row), MaxColumns};
    }
    // The corners may come in any order. Rows and columns are swapped separately, so "D1:A8" also
    // becomes rows 1 to 8 and columns 1 to 4.
    if (a.row1 > a.row2)
        std::swap(a.row1, a.row2);
    if (a.column1 > a.column2)
        std::swap(a.column1, a.column2);
    return a;
}

static std::string Address(const Area& a, const char* dollar)
{
    // The whole sheet spans all rows and all columns at once, so it is left out of both short
    // forms and written by its corners, "$A$1:$XFD$1048576".
    if (a.wholeRows() && !(a.row1 == 1 && a.row2 == MaxRows))
        return dollar + std::to_string(a.row1) + ":" + dollar + std::to_string(a.row2);
    if (a.wholeColumns() && !(a.column1 == 1 && a.column2 == MaxColumns))
        return dollar + ColumnLetters(a.column1) + ":" + dollar + ColumnLetters(a.column2);
    std::string out = dollar + ColumnLetters(a.column1) + dollar + std::to_string(a.row1);
    if (a.row1 != a.row2 || a.column1 != a.column2)
        out += ":" + (dollar + ColumnLetters(a.column2)) + dollar + std::to_string(a.row2);
    return out;
}

std::string AbsoluteAddress(const Area& area)
{
    return Address(area, "$");
}

std::string RelativeAddress(const Area& area)
{
    return Address(area, "");
}

// With base row 17 and column 2, "=SUM(R[-5]C:R[-1]C)" becomes "=SUM(B12:B16)": 17 - 5 = 12, 17 -
// 1 = 16, and the bare C keeps column 2.
std::string R1C1ToA1(std::string_view formula, int baseRow, int baseColumn)
{
    std::string out;
    out.reserve(formula.size() + 8);
    Rewrite(formula, out, [&](std::string_view s, std::size_t at, std::string& o) -> std::size_t {
        std::size_t pos = at;
        R1C1Ref first;
        if (!ReadR1C1(s, pos, first))
            return 0;
        R1C1Ref second;
        bool range = false;
        if (pos < s.size() && s[pos] == ':') {
            std::size_t p = pos + 1;
            // Both ends are taken as one token when they have the same parts. "R2:R15" thus gives
            // "$2:$15"; handled one by one, each row would be doubled by the rule for lone rows
            // below.
            if (ReadR1C1(s, p, second) && second.row.present == first.row.present &&
                second.column.present == first.column.present) {
                range = true;
                pos = p;
            }
        }
        // Writes the column before the row, the reverse of R1C1 order. On false the text may be
        // half written, and the caller drops it.
        auto cell = [&](const R1C1Ref& r, std::string& text) -> bool {
            if (r.column.present) {
                const long long c = Resolve(r.column, baseColumn, MaxColumns);
                if (!c)
                    return false;
                if (r.column.absolute)
                    text += '$';
                text += ColumnLetters(static_cast<int>(c));
            }
            if (r.row.present) {
                const long long n = Resolve(r.row, baseRow, MaxRows);
                if (!n)
                    return false;
                if (r.row.absolute)
                    text += '$';
                text += std::to_string(n);
            }
            return true;
        };
        std::string a;
        std::string b;
        bool ok = cell(first, a);
        if (range)
            ok = ok && cell(second, b);
        else if (first.row.present != first.column.present)
            ok = ok && cell(first, b);  // a whole row or column needs both ends in A1
        // One end off the sheet spoils the whole range, so a single "#REF!" replaces both ends and
        // the colon.
        if (!ok) {
            o += "#REF!";
            return pos - at;
        }
        o += a;
        if (!b.empty())
            o += ":" + b;
        return pos - at;
    });
    return out;
}

namespace {

// Reads an A1 reference or range at `at` (a lone column or row is no
// reference); false when there is none.
bool ReadA1Reference(std::string_view s, std::size_t at, std::size_t& end, A1Ref& first, A1Ref& second, bool& range)
{
    std::size_t pos = at;
    if (!ReadA1Part(s, pos, first, true, true))
        return false;
    range = false;
    if (pos < s.size() && s[pos] == ':') {
        std::size_t p = pos + 1;
        if (ReadA1Part(s, p, second, true, true) && second.hasColumn == first.hasColumn &&
            second.hasRow == first.hasRow) {
            range = true;
            pos = p;
        }
    }
    // A lone "B" may be a defined name and a lone "2" is a number, so whole columns and rows count
    // only as ranges such as "A:C" or "2:15".
    if (!range && !(first.hasColumn && first.hasRow))
        return false;
    if (!EndsReference(s, pos))
        return false;
    end = pos;
    return true;
}

// An offset of zero is written as the bare letter. For "B16" in B17 the row gives 16 - 17,
// "R[-1]", and the column, equal to its base, just "C".
std::string R1C1Part(char letter, bool present, bool absolute, long long value, int base)
{
    if (!present)
        return {};
    std::string out(1, letter);
    if (absolute)
        out += std::to_string(value);
    else if (value != base)
        out += "[" + std::to_string(value - base) + "]";
    return out;
}

}  // namespace

namespace {

// Rewrites each A1 reference (or range) of a formula with what `convert`
// makes of its ends; an empty answer means the reference fell off the sheet.
std::string RewriteA1(std::string_view formula, const std::function<std::string(A1Ref&)>& convert)
{
    std::string out;
    out.reserve(formula.size() + 8);
    Rewrite(formula, out, [&](std::string_view s, std::size_t at, std::string& o) -> std::size_t {
        std::size_t end = 0;
        A1Ref first;
        A1Ref second;
        bool range = false;
        if (!ReadA1Reference(s, at, end, first, second, range))
            return 0;
        // The two ends are converted independently, so in "$A$1:A3" the first can stay fixed while
        // the second moves.
        const std::string a = convert(first);
        const std::string b = range ? convert(second) : std::string();
        if (a.empty() || (range && b.empty()))
            o += "#REF!";
        else
            o += range ? a + ":" + b : a;
        return end - at;
    });
    return out;
}

}  // namespace

std::string A1ToR1C1(std::string_view formula, int baseRow, int baseColumn)
{
    return RewriteA1(formula, [&](A1Ref& r) {
        return R1C1Part('R', r.hasRow, r.rowAbsolute, r.row, baseRow) +
               R1C1Part('C', r.hasColumn, r.columnAbsolute, r.column, baseColumn);
    });
}

std::string ShiftA1Formula(std::string_view formula, int rows, int columns)
{
    // Without a shift the text comes back exactly as given, whereas the rewrite below would turn
    // "b3" into "B3".
    if (rows == 0 && columns == 0)
        return std::string(formula);
    return RewriteA1(formula, [&](A1Ref& r) -> std::string {
        if (r.hasColumn && !r.columnAbsolute) {
            r.column += columns;
            // Absolute parts skip this check as they do not move. "A1" shifted up by one row gets
            // row 0 and ends as "#REF!".
            if (r.column < 1 || r.column > MaxColumns)
                return {};
        }
        if (r.hasRow && !r.rowAbsolute) {
            r.row += rows;
            if (r.row < 1 || r.row > MaxRows)
                return {};
        }
        return FormatA1(r);
    });
}

// A name that could be read as a cell, such as "Q1", is quoted as well, and so are the empty name
// and names with non-ASCII letters. Apostrophes inside are doubled: "Year's end" becomes 'Year''s
// end'.
std::string QuotedSheetName(const std::string& name)
{
    bool plain = !name.empty() && !IsDigit(name.front()) && !LooksLikeReference(name);
    for (char c : name)
        if (!(IsLetter(c) || IsDigit(c) || c == '_' || c == '.'))
            plain = false;
    if (plain)
        return name;
    std::string out = "'";
    for (char c : name) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    out += '\'';
    return out;
}

// Renaming "Data" to "Year 1" turns "=Data!A1" into "='Year 1'!A1". A name counts only when "!"
// follows it directly, so a function or defined name of the same spelling stays, as do texts in
// double quotes. Names are compared in lower case.
std::string RenameSheetInFormula(std::string_view formula, const std::string& oldName, const std::string& newName)
{
    const std::string oldLower = Lower(oldName);
    const std::string replacement = QuotedSheetName(newName) + "!";
    std::string out;
    out.reserve(formula.size() + newName.size());
    std::size_t i = 0;
    while (i < formula.size()) {
        const char c = formula[i];
        if (c == '"' || c == '\'') {
            const std::size_t end = QuotedEnd(formula, i);
            if (c == '\'' && end < formula.size() && formula[end] == '!') {
                // a quoted sheet name
                std::string name;
                // Undoes the doubling of quotes, so that the name can be compared with oldName,
                // which is given unquoted.
                for (std::size_t k = i + 1; k + 1 < end; ++k) {
                    name += formula[k];
                    if (formula[k] == '\'')
                        ++k;  // a doubled quote
                }
                if (Lower(name) == oldLower) {
                    out += replacement;
                    // The replacement already ends in "!", so the one in the source is skipped
                    // too.
                    i = end + 1;
                    continue;
                }
            }
            out.append(formula.substr(i, end - i));
            i = end;
            continue;
        }
        const bool tokenStart = i == 0 || !(IsNameChar(formula[i - 1]) || formula[i - 1] == '$');
        if (tokenStart && IsNameChar(c)) {
            std::size_t j = i;
            while (j < formula.size() && IsNameChar(formula[j]))
                ++j;
            // The name is taken whole before it is compared, so "Data" is not found at the end of
            // "OldData!".
            const std::string_view name = formula.substr(i, j - i);
            if (j < formula.size() && formula[j] == '!' && Lower(name) == oldLower) {
                out += replacement;
                i = j + 1;
            } else {
                out.append(name);
                i = j;
            }
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

TypedEntry InterpretTypedText(const std::string& text)
{
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (const auto number = Numbers::ParseNumber(s))
        return {Variant(*number), {}};
    // A lone "%" is too short for this branch and stays text.
    if (s.size() > 1 && s.back() == '%') {
        std::string_view body = s.substr(0, s.size() - 1);
        while (!body.empty() && body.back() == ' ')
            body.remove_suffix(1);
        if (const auto number = Numbers::ParseNumber(body)) {
            // Only a digit after the point asks for decimals: "12.5%" gives 0.125 with "0.00%",
            // while "12%" and "12.%" give 0.12 with "0%".
            const bool decimals = body.find('.') != std::string_view::npos &&
                                  body.find('.') + 1 < body.size() && IsDigit(body[body.find('.') + 1]);
            return {Variant(*number / 100.0), decimals ? "0.00%" : "0%"};
        }
    }
    const std::string lower = Lower(s);
    if (lower == "true")
        return {Variant(true), {}};
    if (lower == "false")
        return {Variant(false), {}};
    // Returns the text with its outer blanks; they were cut only for the tests above.
    return {Variant(text), {}};
}

}  // namespace Spreadsheet
