/*
 * Reads the whole source into memory and closes it, then writes those bytes to a file it creates
 * itself. Because reading comes first, an unreadable source leaves nothing created.
 */
#include "platform/files/CopyToNewFile.h"

#include "platform/files/PlainFile.h"
#include "platform/files/ReplacementFile.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace Files {

bool CopyToNewFile(const std::string& from, const std::string& to, IoError& error)
{
    std::string bytes;
    mode_t mode = 0;
    {
        PlainFile in(from);
        if (!in.isOpen() || !in.readWhole(bytes, std::numeric_limits<std::size_t>::max())) {
            error = SystemError(in.failure());
            return false;
        }
        mode = in.status().st_mode;
    }
    // Private until it takes the file's permissions.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        error = SystemError(errno);
        return false;
    }
    // WriteWhole closes `out` whether it succeeds or fails, so only the name is left to remove
    // here.
    if (const int failure = ReplacementFile::WriteWhole(out, bytes, &mode, nullptr); failure != 0) {
        ::unlink(to.c_str());
        error = SystemError(failure);
        return false;
    }
    return true;
}

}  // namespace Files
