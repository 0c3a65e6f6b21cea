#include "platform/spreadsheet/ReadResultPack.h"

#include <cstdint>
#include <cstring>

namespace Spreadsheet {
namespace {

class Packer {
public:
    template <class T>
    void put(const T& value)
    {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put(const std::string& text)
    {
        put(static_cast<std::uint32_t>(text.size()));
        bytes_ += text;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

class Unpacker {
public:
    explicit Unpacker(const std::string& bytes) : bytes_(bytes) {}
    template <class T>
    bool get(T& value)
    {
        if (bytes_.size() - at_ < sizeof value)
            return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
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
    const std::string& bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::string Pack(const ReadResult& result)
{
    Packer p;
    p.put(static_cast<std::int32_t>(result.error));
    p.put(result.message);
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
            p.put(cell.text.str());
            p.put(cell.formula);
        }
    }
    return p.bytes();
}

bool Unpack(const std::string& bytes, ReadResult& result)
{
    Unpacker u(bytes);
    std::int32_t error = 0;
    std::uint32_t sheets = 0;
    // The reader program ends in a result or in one of its own errors; the
    // errors of the waiting side never come from it.
    if (!u.get(error) || error < 0 || error > static_cast<std::int32_t>(ReadError::TooLarge) ||
        !u.get(result.message) || !u.get(sheets))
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
            ReadCell cell;
            std::string text;
            if (!u.get(row) || !u.get(column) || !u.get(kind) || !u.get(cell.number) || !u.get(boolean) ||
                !u.get(text) || !u.get(cell.formula) || kind > static_cast<std::uint8_t>(ReadCell::Kind::Error) ||
                boolean > 1)
                return false;
            cell.kind = static_cast<ReadCell::Kind>(kind);
            cell.boolean = boolean != 0;
            cell.text = std::move(text);
            sheet.cells.emplace(std::make_pair(row, column), std::move(cell));
        }
        result.sheets.push_back(std::move(sheet));
    }
    return u.done() && (result.ok() ? !result.sheets.empty() : result.sheets.empty());
}

}  // namespace Spreadsheet
