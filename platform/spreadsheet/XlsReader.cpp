#include "platform/spreadsheet/XlsReader.h"

#include <freexl.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Spreadsheet {
namespace {

const char* const DamagedStart = "The workbook is damaged and cannot be read: ";

ReadResult Failed(ReadError error, const std::string& message)
{
    ReadResult result;
    result.error = error;
    result.message = message;
    return result;
}

// The reason, for the user, of a code the library returns.
ReadResult FailedWith(int code, const std::string& path)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return Failed(ReadError::NotFound, "The file \"" + path + "\" was not found or cannot be opened.");
    case FREEXL_INSUFFICIENT_MEMORY: return Failed(ReadError::TooLarge, "The workbook is too large to be read.");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return Failed(ReadError::NotAWorkbook, "The file is not a workbook.");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
        return Failed(ReadError::Damaged, std::string(DamagedStart) + "its file structure is broken.");
    default:
        return Failed(ReadError::Damaged, std::string(DamagedStart) + "its sheets are broken (code " +
                                              std::to_string(code) + ").");
    }
}

struct Closer {
    void operator()(const void* handle) const { freexl_close(handle); }
};
using Handle = std::unique_ptr<const void, Closer>;

int DaysFromCivil(int y, int m, int d)
{
    // Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// A date, time or both as the library spells them ("2020-01-02",
// "12:30:00", "2020-01-02 12:30:00"), as the day number the .xlsx reader
// gives (days since 1899-12-30 with the day's fraction).
bool DayNumber(const std::string& text, double& number)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) >= 3) {
        number = DaysFromCivil(y, mo, d) - DaysFromCivil(1899, 12, 30);
    } else if (std::sscanf(text.c_str(), "%2d:%2d:%2d", &h, &mi, &s) == 3) {
        number = 0;
    } else {
        return false;
    }
    number += (h * 3600 + mi * 60 + s) / 86400.0;
    return true;
}

ReadResult ReadInThisProcess(const std::string& path, bool firstSheetOnly)
{
    const void* opened = nullptr;
    const int code = freexl_open(path.c_str(), &opened);
    const Handle handle(opened);  // closed on every path, also after a failed open
    if (code != FREEXL_OK)
        return FailedWith(code, path);
    unsigned int info = 0;
    if (freexl_get_info(opened, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        return Failed(ReadError::Damaged, "The workbook is protected by a password and cannot be read.");
    unsigned int sheetCount = 0;
    if (freexl_get_info(opened, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK || sheetCount == 0)
        return Failed(ReadError::NotAWorkbook, "The workbook holds no sheet.");
    if (firstSheetOnly)
        sheetCount = 1;

    ReadResult result;
    std::size_t textBytes = 0;
    for (unsigned int index = 0; index < sheetCount && index <= 0xFFFF; ++index) {
        ReadSheet sheet;
        const char* name = nullptr;
        if (freexl_get_worksheet_name(opened, static_cast<unsigned short>(index), &name) == FREEXL_OK && name)
            sheet.name = name;
        unsigned int rows = 0;
        unsigned short columns = 0;
        int status = freexl_select_active_worksheet(opened, static_cast<unsigned short>(index));
        if (status == FREEXL_OK)
            status = freexl_worksheet_dimensions(opened, &rows, &columns);
        if (status != FREEXL_OK)
            return FailedWith(status, path);
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue value;
                status = freexl_get_cell_value(opened, row, column, &value);
                if (status != FREEXL_OK)
                    return FailedWith(status, path);
                ReadCell cell;
                switch (value.type) {
                case FREEXL_CELL_INT:
                    cell.kind = ReadCell::Kind::Number;
                    cell.number = value.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell.kind = ReadCell::Kind::Number;
                    cell.number = value.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: {
                    const std::string text = value.value.text_value ? value.value.text_value : "";
                    if (value.type != FREEXL_CELL_TEXT && value.type != FREEXL_CELL_SST_TEXT &&
                        DayNumber(text, cell.number)) {
                        cell.kind = ReadCell::Kind::Number;
                        break;
                    }
                    textBytes += text.size();
                    if (textBytes > MaxTextBytes)
                        return Failed(ReadError::TooLarge, "The workbook is too large to be read.");
                    cell.kind = ReadCell::Kind::Text;
                    cell.text = text;
                    break;
                }
                default: continue;  // nothing there
                }
                sheet.cells.emplace(std::make_pair(static_cast<int>(row) + 1, column + 1), std::move(cell));
            }
        }
        result.sheets.push_back(std::move(sheet));
    }
    return result;
}

// The result of the reading process, passed through a pipe: numbers as
// their bytes, texts after their length.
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

std::string Pack(const ReadResult& result)
{
    Packer p;
    p.put(static_cast<std::int32_t>(result.error));
    p.put(result.message);
    p.put(static_cast<std::uint32_t>(result.sheets.size()));
    for (const ReadSheet& sheet : result.sheets) {
        p.put(sheet.name);
        p.put(static_cast<std::uint32_t>(sheet.cells.size()));
        for (const auto& [place, cell] : sheet.cells) {
            p.put(static_cast<std::int32_t>(place.first));
            p.put(static_cast<std::int32_t>(place.second));
            p.put(static_cast<std::uint8_t>(cell.kind));
            p.put(cell.number);
            p.put(cell.text.str());
        }
    }
    return p.bytes();
}

bool Unpack(const std::string& bytes, ReadResult& result)
{
    Unpacker u(bytes);
    std::int32_t error = 0;
    std::uint32_t sheets = 0;
    if (!u.get(error) || error < 0 || error > static_cast<std::int32_t>(ReadError::TooLarge) ||
        !u.get(result.message) || !u.get(sheets))
        return false;
    result.error = static_cast<ReadError>(error);
    for (std::uint32_t k = 0; k < sheets; ++k) {
        ReadSheet sheet;
        std::uint32_t cells = 0;
        if (!u.get(sheet.name) || !u.get(cells))
            return false;
        for (std::uint32_t c = 0; c < cells; ++c) {
            std::int32_t row = 0, column = 0;
            std::uint8_t kind = 0;
            ReadCell cell;
            std::string text;
            if (!u.get(row) || !u.get(column) || !u.get(kind) || !u.get(cell.number) || !u.get(text) ||
                kind > static_cast<std::uint8_t>(ReadCell::Kind::Error))
                return false;
            cell.kind = static_cast<ReadCell::Kind>(kind);
            cell.text = std::move(text);
            sheet.cells.emplace(std::make_pair(row, column), std::move(cell));
        }
        result.sheets.push_back(std::move(sheet));
    }
    return u.done() && (result.ok() ? !result.sheets.empty() : result.sheets.empty());
}

// Writes all of `bytes`; false when the pipe breaks.
bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// The library is read in a process of its own: a hostile or damaged file
// that makes it fail (it is not hardened against every such file) ends that
// process only, and the program reports the file as damaged. The result
// comes back through a pipe, within the text budget and a time limit.
ReadResult ReadXlsWorkbook(const std::string& path, bool firstSheetOnly)
{
    const ReadResult broken =
        Failed(ReadError::Damaged, std::string(DamagedStart) + "its contents could not be read.");
    const ReadResult noProcess =
        Failed(ReadError::NotFound, "The workbook cannot be read: no process can be started to read it.");
    int fds[2];
    if (pipe(fds) != 0)
        return noProcess;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return noProcess;
    }
    if (child == 0) {
        close(fds[0]);
        const bool sent = WriteAll(fds[1], Pack(ReadInThisProcess(path, firstSheetOnly)));
        close(fds[1]);
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    std::string bytes;
    bool complete = true;
    constexpr int TimeLimitMs = 60000;
    char buffer[65536];
    for (;;) {
        pollfd waiting{fds[0], POLLIN, 0};
        const int ready = poll(&waiting, 1, TimeLimitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            complete = false;  // no answer in time: a file that makes the library loop
            break;
        }
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > 2 * MaxTextBytes) {
            complete = false;
            break;
        }
    }
    close(fds[0]);
    if (!complete)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!complete && bytes.size() > 2 * MaxTextBytes)
        return Failed(ReadError::TooLarge, "The workbook is too large to be read.");
    ReadResult result;
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !Unpack(bytes, result))
        return broken;
    return result;
}

ReadResult ReadXlsWorkbookBytes(const std::string& bytes, bool firstSheetOnly)
{
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    std::string name = (ec ? std::filesystem::path("/tmp") : folder) / "hrp-xls-XXXXXX";
    // Created exclusively, readable by this user only.
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return Failed(ReadError::NotFound, "The workbook cannot be read: no temporary file can be made.");
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    close(fd);
    ReadResult result = written == bytes.size()
                            ? ReadXlsWorkbook(name, firstSheetOnly)
                            : Failed(ReadError::NotFound, "The workbook cannot be read: the temporary file cannot be written.");
    std::filesystem::remove(name, ec);
    return result;
}

}  // namespace Spreadsheet
