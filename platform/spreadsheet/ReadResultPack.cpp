/*
 * Turns a read result into one flat run of bytes and back, and a block of cells into a text such
 * as "A4:H453" and back. Pack runs one writing routine twice, first to count the bytes and then to
 * write them. Unpack reads the same fields in the same order, so a change of order or of a field's
 * width has to be made on both sides. A cell refers to its text by an index into a table that
 * stands ahead of the sheets. Unpack gives up at the first field that is cut short or out of
 * range.
 */
#include "platform/spreadsheet/ReadResultPack.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Spreadsheet {
namespace {

// Packs into its bytes, or (counting) only adds up their size, so that the
// bytes are made once at their final size: a result of much text is not
// copied as its buffer grows.
class Packer {
public:
    explicit Packer(bool counting) : counting_(counting) {}
    // Writes the value's own memory, so the width in the bytes is that of T. Callers cast enums,
    // flags and counts to fixed-width integers first, and Unpacker::get has to be called with the
    // same type.
    template <class T>
    void put(const T& value)
    {
        if (counting_)
            size_ += sizeof value;
        else
            bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // Chosen over the template for strings, whose own memory would hold pointers. "abc" takes 7
    // bytes: four of length, then three of text.
    void put(const std::string& text)
    {
        put(static_cast<std::uint32_t>(text.size()));
        if (counting_)
            size_ += text.size();
        else
            bytes_ += text;
    }
    void reserve(std::size_t size) { bytes_.reserve(size); }
    std::size_t size() const { return counting_ ? size_ : bytes_.size(); }
    std::string& bytes() { return bytes_; }

private:
    bool counting_;
    std::size_t size_ = 0;
    std::string bytes_;
};

class Unpacker {
public:
    explicit Unpacker(const std::string& bytes) : bytes_(bytes) {}
    template <class T>
    bool get(T& value)
    {
        // at_ never passes the size, so the subtraction cannot wrap, while adding to at_ first
        // could. The copy goes through memcpy because a value may start at an unaligned position.
        if (bytes_.size() - at_ < sizeof value)
            return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    // A failure may leave at_ already past the length, so reading does not go on after a false.
    bool get(std::string& text)
    {
        std::uint32_t size = 0;
        if (!get(size) || bytes_.size() - at_ < size)
            return false;
        text.assign(bytes_, at_, size);
        at_ += size;
        return true;
    }
    bool done() const { return at_ == bytes_.size(); }

private:
    // Only a reference: the bytes have to outlive the Unpacker.
    const std::string& bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::string Pack(const ReadResult& result)
{
    // The texts first, each once: the cells of a shared text hold one copy of it.
    std::unordered_map<const std::string*, std::uint32_t> numbers;
    std::vector<const std::string*> texts;
    // A text is known by its address, not its content: cells that share one string get one number,
    // and equal strings held apart are written apart. Cells without text all yield the one static
    // empty string of CellText::str(), so they share an entry too. Texts A, A and none get the
    // numbers 0, 0 and 1.
    for (const ReadSheet& sheet : result.sheets)
        for (const auto& entry : sheet.cells)
            if (numbers.try_emplace(&entry.second.text.str(), static_cast<std::uint32_t>(texts.size())).second)
                texts.push_back(&entry.second.text.str());
    // Both passes go through this one routine, so the counted size is exactly the size written.
    const auto pack = [&](Packer& p) {
        p.put(static_cast<std::int32_t>(result.error));
        p.put(result.message);
        p.put(static_cast<std::uint32_t>(texts.size()));
        for (const std::string* text : texts)
            p.put(*text);
        p.put(static_cast<std::uint32_t>(result.sheets.size()));
        for (const ReadSheet& sheet : result.sheets) {
            p.put(sheet.name);
            p.put(static_cast<std::uint8_t>(sheet.chart));
            p.put(static_cast<std::uint32_t>(sheet.cells.size()));
            for (const auto& [place, cell] : sheet.cells) {
                p.put(static_cast<std::int32_t>(place.first));
                p.put(static_cast<std::int32_t>(place.second));
                p.put(static_cast<std::uint8_t>(cell.kind));
                p.put(cell.number);
                p.put(static_cast<std::uint8_t>(cell.boolean));
                p.put(numbers.at(&cell.text.str()));
                p.put(cell.formula);
            }
        }
    };
    Packer counted(true);
    pack(counted);
    Packer packer(false);
    packer.reserve(counted.size());
    pack(packer);
    // bytes() returns a reference, so without the move the whole buffer would be copied.
    return std::move(packer.bytes());
}

// Expects a fresh result, since sheets are appended to it. After false it may already hold the
// message and some of the sheets, so it is of use only after true.
bool Unpack(const std::string& bytes, ReadResult& result)
{
    Unpacker u(bytes);
    std::int32_t error = 0;
    std::uint32_t textCount = 0;
    std::uint32_t sheets = 0;
    // The reader program ends in a result or in one of its own errors; the
    // errors of the waiting side never come from it.
    if (!u.get(error) || error < 0 || error > static_cast<std::int32_t>(ReadError::TooLarge) ||
        !u.get(result.message) || !u.get(textCount))
        return false;
    // The count comes from the bytes and can be as high as four billion, so the reservation is
    // capped by what they could hold: 40 bytes have room for 10 texts at most.
    std::vector<std::shared_ptr<const std::string>> texts;
    // every text takes its length's four bytes at least
    texts.reserve(std::min<std::size_t>(textCount, bytes.size() / 4));
    for (std::uint32_t k = 0; k < textCount; ++k) {
        std::string text;
        if (!u.get(text))
            return false;
        // Null stands for the empty text, as in CellText's own constructor.
        texts.push_back(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text)));
    }
    if (!u.get(sheets))
        return false;
    result.error = static_cast<ReadError>(error);
    for (std::uint32_t k = 0; k < sheets; ++k) {
        ReadSheet sheet;
        std::uint8_t chart = 0;
        std::uint32_t cells = 0;
        if (!u.get(sheet.name) || !u.get(chart) || chart > 1 || !u.get(cells))
            return false;
        sheet.chart = chart != 0;
        for (std::uint32_t c = 0; c < cells; ++c) {
            std::int32_t row = 0, column = 0;
            std::uint8_t kind = 0, boolean = 0;
            std::uint32_t text = 0;
            ReadCell cell;
            // Kind, flag and index are checked before the casts and the table lookup below, which
            // rely on them being in range.
            if (!u.get(row) || !u.get(column) || !u.get(kind) || !u.get(cell.number) || !u.get(boolean) ||
                !u.get(text) || !u.get(cell.formula) || kind > static_cast<std::uint8_t>(ReadCell::Kind::Error) ||
                boolean > 1 || text >= texts.size())
                return false;
            cell.kind = static_cast<ReadCell::Kind>(kind);
            cell.boolean = boolean != 0;
            cell.text = CellText(texts[text]);
            sheet.cells.emplace(std::make_pair(row, column), std::move(cell));
        }
        result.sheets.push_back(std::move(sheet));
    }
    // Leftover bytes make the result invalid, and so does a mismatch of error and content: a good
    // result has at least one sheet, a failed one has none.
    return u.done() && (result.ok() ? !result.sheets.empty() : result.sheets.empty());
}

namespace {

// Letters count from 1 to 26 with no zero, hence the column - 1 in both steps: 28 gives B, then 1
// gives A, so "AB"; 26 gives Z and ends. Zero gives an empty text.
std::string Column(int column)
{
    std::string letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters;
}

// One corner ("H453") from `at` on, moving past it; false for anything else.
bool ParseCorner(std::string_view text, std::size_t& at, int& row, int& column)
{
    constexpr long long Largest = 1 << 24;  // beyond every sheet's last row and column
    long long letters = 0, digits = 0;
    std::size_t start = at;
    // The reverse of Column: "AB" is 1 * 26 + 2 = 28. The loop stops once the value passes
    // Largest, so a long run of letters cannot overflow, and what is accepted fits an int.
    for (; at < text.size() && text[at] >= 'A' && text[at] <= 'Z' && letters <= Largest; ++at)
        letters = letters * 26 + (text[at] - 'A' + 1);
    if (at == start || letters > Largest)
        return false;
    start = at;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && digits <= Largest; ++at)
        digits = digits * 10 + (text[at] - '0');
    if (at == start || digits < 1 || digits > Largest)
        return false;
    row = static_cast<int>(digits);
    column = static_cast<int>(letters);
    return true;
}

}  // namespace

std::string CellsArgument(const ReadScope& scope)
{
    // Rows and columns count from 1, and the last corner is never put before the first, so the
    // text names at least one cell: rows 5 to 3 become 5 to 5.
    const int firstRow = std::max(1, scope.firstRow), firstColumn = std::max(1, scope.firstColumn);
    return Column(firstColumn) + std::to_string(firstRow) + ":" + Column(std::max(firstColumn, scope.lastColumn)) +
           std::to_string(std::max(firstRow, scope.lastRow));
}

bool ParseCellsArgument(std::string_view text, ReadScope& scope)
{
    std::size_t at = 0;
    ReadScope parsed = scope;
    // The order of the tests matters: each corner moves `at` on to where the next test reads, and
    // the length is checked before the colon is looked at.
    if (!ParseCorner(text, at, parsed.firstRow, parsed.firstColumn) || at >= text.size() || text[at++] != ':' ||
        !ParseCorner(text, at, parsed.lastRow, parsed.lastColumn) || at != text.size() ||
        parsed.firstRow > parsed.lastRow || parsed.firstColumn > parsed.lastColumn)
        return false;
    scope = parsed;
    return true;
}

}  // namespace Spreadsheet
