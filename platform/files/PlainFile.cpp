/*
 * Opens a regular file and reads it with pread at explicit offsets, so reads share no file
 * position and may come in any order. The constructor checks the type by name, opens, then checks
 * the open file again; a refusal leaves fd_ at -1 and the cause in failure_. ReadBytes runs the
 * whole sequence and adds the stamp.
 */
#include "platform/files/PlainFile.h"

#include "platform/files/FileStamp.h"
#include "platform/files/StickOrShare.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Files {
namespace {

using Kind = ReadFailure::Kind;

Kind TypeProblem(mode_t mode)
{
    return S_ISDIR(mode) ? Kind::Folder : Kind::NotOrdinary;
}

}  // namespace

PlainFile::PlainFile(const std::string& path)
{
    // The type first: a pipe or a device is never opened.
    if (::stat(path.c_str(), &status_) != 0) {
        const int error = errno;
        status_ = {};
        struct stat link {};
        // stat follows links and lstat does not, so ENOENT from the first and a link from the
        // second mean that the link's target is missing.
        if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            fail(Kind::LinkToNothing, ENOENT);
        else
            fail(error == ENOENT || error == ENOTDIR ? Kind::NotThere : Kind::NotExamined, error);
        return;
    }
    if (!S_ISREG(status_.st_mode)) {
        fail(TypeProblem(status_.st_mode));
        return;
    }
    // Without waiting, in case something else has taken the name since.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd_ < 0) {
        fail(Kind::NotOpened, errno);
        return;
    }
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0) {
        fail(Kind::NotOpened, errno);
        close();
        return;
    }
    // The name may have come to lead to another file since the stat, so size and type are taken
    // from the descriptor that will be read.
    status_ = opened;
    if (!S_ISREG(status_.st_mode)) {
        fail(TypeProblem(status_.st_mode));
        close();
    }
}

PlainFile::~PlainFile()
{
    close();
}

bool PlainFile::onStickOrShare() const
{
    return fd_ >= 0 && IsOnStickOrShare(fd_);
}

bool PlainFile::read(std::uint64_t offset, char* out, std::size_t count)
{
    // pread may give fewer bytes than asked: of 10 wanted at offset 100, a first 6 leave 4 to read
    // at 106.
    while (count > 0) {
        if (fd_ < 0)
            return false;
        const ssize_t n = ::pread(fd_, out, count, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fail(Kind::NotRead, errno);
            return false;
        }
        if (n == 0) {
            fail(Kind::Shorter);
            return false;
        }
        out += n;
        offset += static_cast<std::uint64_t>(n);
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

bool PlainFile::readWhole(std::string& bytes, std::size_t maxBytes)
{
    if (fd_ < 0)
        return false;
    if (size() > maxBytes) {
        fail(Kind::TooLarge);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size()));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fail(Kind::NotRead, errno);
            return false;
        }
        // The file ended before its size at opening: what was read is kept, where read() would
        // fail with Shorter.
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
}

void PlainFile::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Marks the file closed, so the destructor after an explicit close() does not close a number
    // since given to another file.
    fd_ = -1;
}

void PlainFile::fail(Kind kind, int number)
{
    failure_ = {kind, number};
}

bool ReadBytes(const std::string& path, std::string& bytes, IoError& error, std::size_t maxBytes, FileStamp* stamp)
{
    PlainFile file(path);
    if (!file.isOpen() || !file.readWhole(bytes, maxBytes)) {
        error = SystemError(file.failure());
        return false;
    }
    if (stamp)
        *stamp = StampOf(file.status(), file.onStickOrShare(), bytes);
    return true;
}

}  // namespace Files
