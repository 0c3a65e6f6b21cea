#include "platform/spreadsheet/XlsReader.h"

#include "platform/spreadsheet/XlsFile.h"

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
        const bool sent = WriteAll(fds[1], Pack(ReadXlsFile(path, firstSheetOnly)));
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
