/*
 * Opens an ordinary file and reads byte ranges from it, turning failures into messages for the
 * user. The constructor does not throw for a file it refuses: it leaves fd_ at -1 and fills
 * failure_, so callers learn the outcome from isOpen(). read() takes an offset each time and keeps
 * no position, so ranges can be read in any order.
 */
#include "platform/spreadsheet/WorkbookFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Spreadsheet {
namespace {

// Why a name that is there is no file to read, or an error's own text.
std::string Reason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "this user is not allowed to read it";
    case ELOOP: return "it is a link that leads round in a circle";
    default: return std::strerror(error);
    }
}

std::string TypeReason(mode_t mode)
{
    return S_ISDIR(mode) ? "it is a folder, not a file" : "it is not an ordinary file (it may be a pipe or a device)";
}

}  // namespace

WorkbookFile::WorkbookFile(const std::string& path) : path_(path)
{
    // The type first: a pipe or a device is never opened.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        // errno is saved at once, because the lstat() below can change it.
        const int error = errno;
        struct stat link {};
        // stat() follows links and lstat() does not: a name missing for the first but there for
        // the second is a link to nothing.
        if (error == ENOENT && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            fail("it is a link to a file that does not exist");
        } else {
            failure_.error = ReadError::NotFound;
            failure_.message = error == ENOENT || error == ENOTDIR
                                   ? "The file \"" + path + "\" was not found."
                                   : "The file \"" + path + "\" cannot be read: " + Reason(error) + ".";
        }
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        fail(TypeReason(status.st_mode));
        return;
    }
    // Without waiting, in case something else has taken the name since.
    fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd_ < 0) {
        fail(Reason(errno));
        return;
    }
    // The check is repeated on the descriptor, because the name may by now stand for another file
    // than the one stat() saw; the size also comes from this second look.
    if (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        close();
        fail(TypeReason(status.st_mode));
        return;
    }
    size_ = static_cast<std::uint64_t>(status.st_size);
}

WorkbookFile::~WorkbookFile()
{
    close();
}

bool WorkbookFile::read(std::uint64_t offset, char* out, std::size_t count)
{
    while (count > 0) {
        if (fd_ < 0)
            return false;
        // pread() may give fewer bytes than asked, so the loop goes on with the rest; an
        // interruption by a signal only causes another try.
        const ssize_t n = pread(fd_, out, count, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Zero means that the file ended before all the bytes were there.
            fail(n == 0 ? "it became shorter while it was read" : Reason(errno));
            return false;
        }
        out += n;
        offset += static_cast<std::uint64_t>(n);
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

void WorkbookFile::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    // The -1 makes a second close(), such as the destructor's, do nothing.
    fd_ = -1;
}

void WorkbookFile::fail(const std::string& reason)
{
    failure_.error = ReadError::NotFound;
    failure_.message = "The file \"" + path_ + "\" is there but cannot be read: " + reason + ".";
}

}  // namespace Spreadsheet
