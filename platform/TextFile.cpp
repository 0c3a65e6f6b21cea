#include "platform/TextFile.h"

#include "platform/ReplacementFile.h"
#include "platform/StickOrShare.h"
#include "platform/Utf8.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    ++i;
    return 0xFFFD;
}

// The byte of a character in the code page, or -1 when it has none.
int CodePageByte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == cp)
            return 0x80 + k;
    return -1;
}

// FNV-1a: enough to tell another copy's save from this one's.
std::uint64_t Digest(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// The stamp of a file of status `st` holding `bytes`, on a stick or a share
// or elsewhere.
FileStamp StampOf(const struct stat& st, bool stickOrShare, std::string_view bytes)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    if (stickOrShare) {
        stamp.digest = Digest(bytes);
        return stamp;
    }
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return stamp;
}

void SetError(IoError& error, int number)
{
    error.number = number;
    error.text = std::strerror(number);
}

// Reads what an open regular file of `size` bytes holds; a file that
// shrank meanwhile gives what is there.
bool ReadOpen(int fd, std::size_t size, std::string& bytes, IoError& error)
{
    bytes.resize(size);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            SetError(error, errno);
            return false;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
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

FileStamp StampOf(const std::string& path, bool* known)
{
    struct stat st {};
    const bool found = ::stat(path.c_str(), &st) == 0;
    if (known)
        *known = found || errno == ENOENT || errno == ENOTDIR;
    if (!found || !S_ISREG(st.st_mode))
        return {};
    // A pipe swapped in meanwhile must not block the look.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return StampOf(st, false, {});
    FileStamp stamp;
    std::string bytes;
    IoError error;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        stamp = {};
    else if (!IsOnStickOrShare(fd))
        stamp = StampOf(st, false, {});
    else if (ReadOpen(fd, static_cast<std::size_t>(st.st_size), bytes, error))
        stamp = StampOf(st, true, bytes);
    else
        stamp = StampOf(st, false, {});  // unreadable: taken for changed
    ::close(fd);
    return stamp;
}

bool ReadBytes(const std::string& path, std::string& bytes, IoError& error, std::size_t maxBytes, FileStamp* stamp)
{
    // Not blocking, so a pipe at the path cannot hold the program until
    // someone writes to it; a plain file reads as ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, errno);
        return false;
    }
    struct stat st {};
    bool read = ::fstat(fd, &st) == 0;
    if (!read) {
        SetError(error, errno);
    } else if (!S_ISREG(st.st_mode)) {
        SetError(error, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        read = false;
    } else if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        error = {0, "the file is too large"};
        read = false;
    } else {
        read = ReadOpen(fd, static_cast<std::size_t>(st.st_size), bytes, error);
    }
    if (read && stamp)
        *stamp = StampOf(st, IsOnStickOrShare(fd), bytes);
    ::close(fd);
    return read;
}

bool Read(const std::string& path, std::string& text, IoError& error, std::size_t maxBytes, FileStamp* stamp)
{
    std::string bytes;
    if (!ReadBytes(path, bytes, error, maxBytes, stamp))
        return false;
    text = FromWindows1252(bytes);
    return true;
}

bool Read(const std::string& path, std::string& text, std::string& error, std::size_t maxBytes)
{
    IoError failure;
    const bool read = Read(path, text, failure, maxBytes);
    if (!read)
        error = failure.text;
    return read;
}

bool WriteReplacing(const std::string& path, std::string_view text, IoError& error, FileStamp* written,
                    const std::function<bool()>& mayReplace)
{
    const std::string bytes = ToWindows1252(text);
    struct stat old {};
    const bool keepMode = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    ReplacementFile file(path);
    struct stat now {};
    if (!file.ok() || !file.write(bytes, keepMode ? &old.st_mode : nullptr, &now) || !file.commit(mayReplace)) {
        error = {file.error(), file.reason()};
        return false;
    }
    if (written)
        *written = StampOf(now, file.onStickOrShare(), bytes);
    return true;
}

bool WriteReplacing(const std::string& path, std::string_view text, std::string& error)
{
    IoError failure;
    const bool ok = WriteReplacing(path, text, failure);
    if (!ok)
        error = failure.text;
    return ok;
}

std::string LinkedFile(const std::string& path, IoError& error, std::string* link)
{
    std::string at = path;
    for (int links = 0; links < 40; ++links) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        std::string folder = std::filesystem::path(at).parent_path().string();
        if (folder.empty())
            folder = ".";
        struct stat holder {};
        if (st.st_uid != ::geteuid() && (::stat(folder.c_str(), &holder) != 0 || holder.st_uid != st.st_uid)) {
            error = {EPERM, "it is a link that another user made, which this program does not follow"};
            return {};
        }
        std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0) + 256, '\0');
        const ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
        if (n < 0 || static_cast<std::size_t>(n) >= to.size()) {
            SetError(error, n < 0 ? errno : ENAMETOOLONG);
            return {};
        }
        to.resize(static_cast<std::size_t>(n));
        if (link)
            *link = at;
        at = to.starts_with('/') ? to : (std::filesystem::path(folder) / to).string();
    }
    SetError(error, ELOOP);
    return {};
}

bool CopyToNewFile(const std::string& from, const std::string& to, IoError& error)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        SetError(error, errno);
        return false;
    }
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        SetError(error, errno != 0 ? errno : EINVAL);
        ::close(in);
        return false;
    }
    std::string bytes;
    const bool read = ReadOpen(in, static_cast<std::size_t>(st.st_size), bytes, error);
    ::close(in);
    if (!read)
        return false;
    // Private until it takes the file's permissions.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        SetError(error, errno);
        return false;
    }
    if (const int failure = ReplacementFile::WriteWhole(out, bytes, &st.st_mode, nullptr); failure != 0) {
        ::unlink(to.c_str());
        SetError(error, failure);
        return false;
    }
    return true;
}

void SetTemporaryNameSource(TemporaryNameSource source)
{
    ReplacementFile::SetNameSource(source);
}

}  // namespace TextFile
