#include "platform/spreadsheet/XlsFile.h"

#include "platform/Utf8.h"
#include "platform/files/PlainFile.h"
#include "platform/spreadsheet/CompoundFile.h"
#include "platform/spreadsheet/LittleEndian.h"

#include <iconv.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace Spreadsheet {
namespace {

constexpr std::uint64_t MaxFileSize = 256ull << 20;
constexpr std::size_t MaxCells = 2'000'000;
constexpr std::size_t MaxSheets = 1000;
constexpr int SheetColumns = 256;

const char* const DamagedStart = "The workbook is damaged and cannot be read: ";
const char* const TooLargeMessage = "The workbook is too large to be read.";

// Record types of the workbook stream.
enum : std::uint16_t {
    BofRecord = 0x0809,
    EofRecord = 0x000A,
    FilePassRecord = 0x002F,
    CodePageRecord = 0x0042,
    BoundSheetRecord = 0x0085,
    SstRecord = 0x00FC,
    ContinueRecord = 0x003C,
    LabelSstRecord = 0x00FD,
    LabelRecord = 0x0204,
    RichLabelRecord = 0x00D6,
    NumberRecord = 0x0203,
    RkRecord = 0x027E,
    MulRkRecord = 0x00BD,
    BoolErrRecord = 0x0205,
    FormulaRecord = 0x0006,
    StringRecord = 0x0207,
};

// Stops reading with a message.
struct ReadFailure {
    ReadError error;
    std::string message;
};

[[noreturn]] void Damaged(const std::string& detail)
{
    throw ReadFailure{ReadError::Damaged, DamagedStart + detail};
}

using LittleEndian::U16;
using LittleEndian::U32;

double F64(std::string_view data, std::size_t at)
{
    const std::uint64_t bits = U32(data, at) | static_cast<std::uint64_t>(U32(data, at + 4)) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A number as the file stores it in 30 bits: an integer or the top of a
// double, either perhaps a hundred times the value.
double RkNumber(std::uint32_t rk)
{
    double value;
    if (rk & 2) {
        value = static_cast<std::int32_t>(rk) >> 2;
    } else {
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return rk & 1 ? value / 100 : value;
}

const char* ErrorCode(unsigned code)
{
    switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    default: return "#VALUE!";
    }
}

// The data of a record and of the CONTINUE records after it, read as one.
// A text whose characters go on in the next record starts there again with
// its flags byte, which may change the characters' width.
class Pieces {
public:
    void add(std::string_view part)
    {
        if (!part.empty())
            parts_.push_back(part);
    }
    bool atEnd()
    {
        while (part_ < parts_.size() && at_ == parts_[part_].size()) {
            ++part_;
            at_ = 0;
        }
        return part_ == parts_.size();
    }
    // What is left, an upper bound of how many more items there can be.
    std::size_t left() const
    {
        std::size_t n = 0;
        for (std::size_t k = part_; k < parts_.size(); ++k)
            n += parts_[k].size() - (k == part_ ? at_ : 0);
        return n;
    }
    // Not at the end of the current part.
    bool inPart() const { return part_ < parts_.size() && at_ < parts_[part_].size(); }
    unsigned char byte()
    {
        if (atEnd())
            Damaged("a text is cut short.");
        return static_cast<unsigned char>(parts_[part_][at_++]);
    }
    std::uint16_t u16()
    {
        const unsigned low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }
    std::uint32_t u32()
    {
        const std::uint32_t low = u16();
        return low | static_cast<std::uint32_t>(u16()) << 16;
    }
    void skip(std::uint64_t n)
    {
        while (n > 0) {
            if (atEnd())
                Damaged("a text is cut short.");
            const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(n, parts_[part_].size() - at_));
            at_ += step;
            n -= step;
        }
    }
    // A text of the later format: its count (of `countBytes` bytes), flags,
    // characters, then formatting runs and phonetic data, which are passed over.
    std::string unicodeText(int countBytes)
    {
        std::size_t count = countBytes == 1 ? byte() : u16();
        const unsigned flags = byte();
        bool wide = flags & 1;
        const std::uint16_t runs = flags & 8 ? u16() : 0;
        const std::uint32_t phonetic = flags & 4 ? u32() : 0;
        std::string text;
        std::uint32_t high = 0;  // a pending leading surrogate
        while (count > 0) {
            if (!inPart()) {
                // the characters go on in the next record, after a flags byte
                wide = byte() & 1;
                continue;
            }
            if (!wide) {
                Utf8::Append(text, byte());
                --count;
                continue;
            }
            if (parts_[part_].size() - at_ < 2)
                Damaged("a text is broken.");
            const std::uint32_t unit = u16();
            --count;
            if (unit >= 0xD800 && unit < 0xDC00) {
                if (high)
                    Utf8::Append(text, 0xFFFD);
                high = unit;
                continue;
            }
            if (unit >= 0xDC00 && unit < 0xE000) {
                Utf8::Append(text, high ? 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00) : 0xFFFD);
                high = 0;
                continue;
            }
            if (high)
                Utf8::Append(text, 0xFFFD);
            high = 0;
            Utf8::Append(text, unit);
        }
        if (high)
            Utf8::Append(text, 0xFFFD);
        skip(4ull * runs + phonetic);
        return text;
    }

private:
    std::vector<std::string_view> parts_;
    std::size_t part_ = 0;
    std::size_t at_ = 0;
};

struct Record {
    std::uint16_t type = 0;
    std::string_view data;
};

// The workbook stream of the compound file: "Workbook" (Excel 97 and
// later) or "Book" (Excel 5 and 95), whatever the case of the name.
std::string WorkbookStream(std::string_view bytes)
{
    CompoundFile::Stream stream = CompoundFile::ReadTopStream(bytes, {"Workbook", "Book"});
    switch (stream.status) {
    case CompoundFile::Stream::Status::Found: break;
    case CompoundFile::Stream::Status::NotFound: throw ReadFailure{ReadError::NotAWorkbook, "The file is not a workbook."};
    case CompoundFile::Stream::Status::Broken: Damaged("its file structure is broken.");
    }
    return std::move(stream.data);
}

// The converter's name of a Windows code page, as the file's CODEPAGE record
// gives it.
std::string CodePageName(int codePage)
{
    switch (codePage) {
    case 367: return "ASCII";
    case 1200: return "UTF-16LE";
    case 10000:
    case 32768: return "MACINTOSH";
    case 32769: return "CP1252";
    case 65001: return "UTF-8";
    default: return "CP" + std::to_string(codePage);
    }
}

class IconvCloser {
public:
    explicit IconvCloser(iconv_t converter) : converter_(converter) {}
    ~IconvCloser()
    {
        if (converter_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(converter_);
    }
    IconvCloser(const IconvCloser&) = delete;
    IconvCloser& operator=(const IconvCloser&) = delete;
    iconv_t get() const { return converter_; }

private:
    iconv_t converter_;
};

class Reader {
public:
    Reader(std::string_view stream, const ReadScope& scope) : stream_(stream), scope_(scope) {}

    void read(ReadResult& result)
    {
        struct SheetEntry {
            std::uint32_t position;
            bool chart;
            std::string name;
        };
        std::vector<SheetEntry> entries;
        std::size_t at = 0;
        Record record;
        if (!next(at, record) || record.type != BofRecord || record.data.size() < 4 || U16(record.data, 2) != 0x0005)
            throw ReadFailure{ReadError::NotAWorkbook, "The file is not a workbook."};
        const std::uint16_t version = U16(record.data, 0);
        if (version != 0x0600 && version != 0x0500)
            throw ReadFailure{ReadError::NotAWorkbook, "The workbook is of a format too old to be read."};
        unicode_ = version == 0x0600;
        for (;;) {
            if (!next(at, record))
                Damaged("its sheets are broken.");
            if (record.type == EofRecord)
                break;
            switch (record.type) {
            case FilePassRecord:
                throw ReadFailure{ReadError::Damaged, "The workbook is protected by a password and cannot be read."};
            case CodePageRecord:
                if (record.data.size() >= 2)
                    codePage_ = U16(record.data, 0);
                break;
            case BoundSheetRecord: {
                need(record, 7);
                const unsigned kind = static_cast<unsigned char>(record.data[5]);
                if (kind == 6)
                    break;  // a module of macros: no cells
                if (entries.size() >= MaxSheets)
                    throw ReadFailure{ReadError::TooLarge, "The workbook holds too many sheets."};
                Pieces name;
                name.add(record.data.substr(6));
                entries.push_back({U32(record.data, 0), kind == 2, text(name, 1)});
                break;
            }
            case SstRecord: {
                Pieces sst = continued(at, record);
                readSharedTexts(sst);
                break;
            }
            default: break;
            }
        }
        if (entries.empty())
            throw ReadFailure{ReadError::NotAWorkbook, "The workbook holds no sheet."};
        if (scope_.firstSheetOnly)
            entries.resize(1);
        for (SheetEntry& entry : entries) {
            ReadSheet sheet;
            sheet.name = std::move(entry.name);
            sheet.chart = entry.chart;
            if (!sheet.chart)
                readSheet(entry.position, sheet);
            result.sheets.push_back(std::move(sheet));
        }
    }

private:
    // The record at `at`, moving on past it; false at the stream's end.
    bool next(std::size_t& at, Record& record)
    {
        if (at >= stream_.size())
            return false;
        if (stream_.size() - at < 4)
            Damaged("a record is cut short.");
        record.type = U16(stream_, at);
        const std::size_t length = U16(stream_, at + 2);
        if (stream_.size() - at - 4 < length)
            Damaged("a record is cut short.");
        record.data = stream_.substr(at + 4, length);
        at += 4 + length;
        // The parts of the stream do not overlap: a walk that goes over
        // more than the whole stream comes back over parts already read.
        walked_ += 4 + length;
        if (walked_ > stream_.size())
            Damaged("its sheets overlap.");
        return true;
    }

    static void need(const Record& record, std::size_t size)
    {
        if (record.data.size() < size)
            Damaged("a record is cut short.");
    }

    // The record's data with that of the CONTINUE records right after it.
    Pieces continued(std::size_t& at, const Record& record)
    {
        Pieces pieces;
        pieces.add(record.data);
        Record more;
        for (std::size_t after = at; after + 4 <= stream_.size() && U16(stream_, after) == ContinueRecord; after = at) {
            next(at, more);
            pieces.add(more.data);
        }
        return pieces;
    }

    void spend(std::size_t bytes)
    {
        textBytes_ += bytes;
        if (textBytes_ > MaxTextBytes)
            throw ReadFailure{ReadError::TooLarge, TooLargeMessage};
    }

    // A text as the format stores it (its count in `countBytes` bytes),
    // counted in the budget.
    std::string text(Pieces& pieces, int countBytes)
    {
        std::string out;
        if (unicode_) {
            out = pieces.unicodeText(countBytes);
        } else {
            const std::size_t count = countBytes == 1 ? pieces.byte() : pieces.u16();
            std::string bytes;
            for (std::size_t k = 0; k < count; ++k)
                bytes += static_cast<char>(pieces.byte());
            out = fromCodePage(bytes);
        }
        spend(out.size());
        return out;
    }

    // The bytes of an Excel 5 text in UTF-8: by the workbook's code page, or
    // each byte as its Latin-1 character where that cannot convert it.
    std::string fromCodePage(const std::string& bytes)
    {
        if (!converter_)
            converter_ = std::make_unique<IconvCloser>(iconv_open("UTF-8", CodePageName(codePage_).c_str()));
        if (converter_->get() != reinterpret_cast<iconv_t>(-1)) {
            iconv(converter_->get(), nullptr, nullptr, nullptr, nullptr);
            // A code page's character takes at most four bytes in UTF-8.
            std::string out(4 * bytes.size(), '\0');
            char* in = const_cast<char*>(bytes.data());
            std::size_t inLeft = bytes.size();
            char* to = out.data();
            std::size_t outLeft = out.size();
            if (iconv(converter_->get(), &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0) {
                out.resize(out.size() - outLeft);
                return out;
            }
        }
        std::string out;
        for (const char c : bytes)
            Utf8::Append(out, static_cast<unsigned char>(c));
        return out;
    }

    void readSharedTexts(Pieces& sst)
    {
        sst.u32();  // how many cells use them
        const std::uint32_t unique = sst.u32();
        sharedTexts_.clear();
        // every text takes three bytes at least
        sharedTexts_.reserve(std::min<std::size_t>(unique, sst.left() / 3));
        for (std::uint32_t k = 0; k < unique && !sst.atEnd(); ++k) {
            std::string shared = text(sst, 2);
            sharedTexts_.push_back(shared.empty() ? nullptr : std::make_shared<const std::string>(std::move(shared)));
        }
    }

    // The cell of the record at `column`, new or overwritten. A cell outside
    // the scope is read into a scratch cell, so that every check still
    // applies to it, and counted once a place as a kept one is.
    ReadCell& put(ReadSheet& sheet, const Record& record, std::uint16_t column)
    {
        if (column >= SheetColumns)
            Damaged("a cell lies outside the sheet.");
        const std::pair<int, int> place{U16(record.data, 0) + 1, column + 1};
        awaitingText_ = {0, 0};
        if (!scope_.contains(place.first, place.second)) {
            const auto row = static_cast<std::size_t>(place.first - 1);
            if (row >= seen_.size())
                seen_.resize(row + 1);
            if (!seen_[row].test(column) && ++cells_ > MaxCells)
                throw ReadFailure{ReadError::TooLarge, "The workbook holds too many cells to be read."};
            seen_[row].set(column);
            scratch_ = ReadCell();
            return scratch_;
        }
        const auto [it, added] = sheet.cells.try_emplace(place);
        if (added && ++cells_ > MaxCells)
            throw ReadFailure{ReadError::TooLarge, "The workbook holds too many cells to be read."};
        it->second = ReadCell();
        return it->second;
    }

    // A text cell, or nothing for an empty text.
    void putText(ReadSheet& sheet, const Record& record, std::shared_ptr<const std::string> text)
    {
        if (!text || text->empty())
            return;
        ReadCell& cell = put(sheet, record, U16(record.data, 2));
        cell.kind = ReadCell::Kind::Text;
        cell.text = CellText(std::move(text));
    }

    static void putNumber(ReadCell& cell, double number)
    {
        if (!std::isfinite(number))
            Damaged("a number cell holds no number.");
        cell.kind = ReadCell::Kind::Number;
        cell.number = number;
    }

    static void putLogicalOrError(ReadCell& cell, unsigned value, bool error)
    {
        if (error) {
            cell.kind = ReadCell::Kind::Error;
            cell.text = CellText(std::make_shared<const std::string>(ErrorCode(value)));
        } else {
            cell.kind = ReadCell::Kind::Boolean;
            cell.boolean = value != 0;
        }
    }

    void readSheet(std::uint32_t position, ReadSheet& sheet)
    {
        std::size_t at = position;
        Record record;
        awaitingText_ = {0, 0};
        seen_.clear();
        if (stream_.size() < 4 || position > stream_.size() - 4 || U16(stream_, position) != BofRecord)
            Damaged("a sheet is not where the workbook says.");
        next(at, record);
        int depth = 1;  // a chart in the sheet has its own records, inside
        while (depth > 0) {
            if (!next(at, record))
                Damaged("a sheet is cut short.");
            if (record.type == BofRecord) {
                ++depth;
                continue;
            }
            if (record.type == EofRecord) {
                --depth;
                continue;
            }
            if (depth > 1)
                continue;
            switch (record.type) {
            case LabelSstRecord: {
                need(record, 10);
                const std::uint32_t index = U32(record.data, 6);
                if (index >= sharedTexts_.size())
                    Damaged("a cell names a shared text that does not exist.");
                putText(sheet, record, sharedTexts_[index]);
                break;
            }
            case LabelRecord:
            case RichLabelRecord: {
                need(record, 8);
                Pieces pieces;
                pieces.add(record.data.substr(6));
                putText(sheet, record, std::make_shared<const std::string>(text(pieces, 2)));
                break;
            }
            case NumberRecord:
                need(record, 14);
                putNumber(put(sheet, record, U16(record.data, 2)), F64(record.data, 6));
                break;
            case RkRecord:
                need(record, 10);
                putNumber(put(sheet, record, U16(record.data, 2)), RkNumber(U32(record.data, 6)));
                break;
            case MulRkRecord: {
                need(record, 6);
                const std::uint16_t first = U16(record.data, 2);
                const std::size_t count = (record.data.size() - 6) / 6;
                if (count == 0 || (record.data.size() - 6) % 6 != 0 || U16(record.data, record.data.size() - 2) != first + count - 1)
                    Damaged("a row of numbers is broken.");
                for (std::size_t k = 0; k < count; ++k)
                    putNumber(put(sheet, record, static_cast<std::uint16_t>(first + k)),
                              RkNumber(U32(record.data, 4 + 6 * k + 2)));
                break;
            }
            case BoolErrRecord:
                need(record, 8);
                putLogicalOrError(put(sheet, record, U16(record.data, 2)), static_cast<unsigned char>(record.data[6]),
                                  record.data[7] != 0);
                break;
            case FormulaRecord: {
                need(record, 14);
                ReadCell& cell = put(sheet, record, U16(record.data, 2));
                cell.formula = "=";
                if (U16(record.data, 12) != 0xFFFF) {
                    putNumber(cell, F64(record.data, 6));
                    break;
                }
                const unsigned type = static_cast<unsigned char>(record.data[6]);
                const unsigned value = static_cast<unsigned char>(record.data[8]);
                if (type == 0)
                    awaitingText_ = {U16(record.data, 0) + 1, U16(record.data, 2) + 1};
                else if (type == 1 || type == 2)
                    putLogicalOrError(cell, value, type == 2);
                break;  // else an empty text: the cell stays empty
            }
            case StringRecord: {
                Pieces pieces = continued(at, record);
                std::string result = text(pieces, 2);
                const auto it = sheet.cells.find(awaitingText_);
                if (it != sheet.cells.end() && !result.empty()) {
                    it->second.kind = ReadCell::Kind::Text;
                    it->second.text = CellText(std::make_shared<const std::string>(std::move(result)));
                }
                awaitingText_ = {0, 0};
                break;
            }
            default: break;
            }
        }
    }

    std::string_view stream_;
    const ReadScope& scope_;
    // The places outside the scope that hold a cell, in the sheet being
    // read: a row's columns, for the rows up to the last such place.
    std::vector<std::bitset<SheetColumns>> seen_;
    ReadCell scratch_;
    std::size_t walked_ = 0;
    bool unicode_ = true;
    int codePage_ = 1252;
    std::unique_ptr<IconvCloser> converter_;
    std::vector<std::shared_ptr<const std::string>> sharedTexts_;
    std::size_t textBytes_ = 0;
    std::size_t cells_ = 0;
    std::pair<int, int> awaitingText_{0, 0};  // the formula cell whose text result comes next
};

// The workbook read from the bytes of its file, which `owned` (when given)
// holds and gives up once the workbook stream is out: the rest of the
// reading needs only the stream.
ReadResult ReadFileBytes(std::string_view bytes, std::string* owned, const ReadScope& scope)
{
    ReadResult result;
    try {
        const std::string stream = WorkbookStream(bytes);
        if (owned)
            std::string().swap(*owned);
        Reader(stream, scope).read(result);
    } catch (const ReadFailure& f) {
        return Failed(f.error, f.message);
    } catch (const std::bad_alloc&) {
        return Failed(ReadError::TooLarge, TooLargeMessage);
    } catch (const std::exception& e) {
        return Failed(ReadError::Damaged, DamagedStart + std::string(e.what()));
    }
    return result;
}

}  // namespace

ReadResult ReadXlsBytes(const std::string& bytes, const ReadScope& scope)
{
    return ReadFileBytes(bytes, nullptr, scope);
}

ReadResult ReadXlsFile(const std::string& path, const ReadScope& scope)
{
    Files::PlainFile file(path);
    if (!file.isOpen())
        return Failed(ReadError::NotFound, Files::ReadRefusal(path, file.failure()));
    if (file.size() > MaxFileSize)
        return Failed(ReadError::TooLarge, TooLargeMessage);
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    if (!file.read(0, bytes.data(), bytes.size()))
        return Failed(ReadError::NotFound, Files::ReadRefusal(path, file.failure()));
    file.close();
    return ReadFileBytes(bytes, &bytes, scope);
}

}  // namespace Spreadsheet
