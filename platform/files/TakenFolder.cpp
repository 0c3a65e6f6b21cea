/*
 * Records a folder's device, inode and file system type once, then compares them with whatever its
 * name leads to at each later check.
 */
#include "platform/files/TakenFolder.h"

#include "platform/files/StickOrShare.h"

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace Files {

TakenFolder::TakenFolder(std::string path) : path_(std::move(path))
{
    // O_PATH needs no read permission on the folder, and both calls below accept such a
    // descriptor.
    const int fd = ::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    struct statfs fs {};
    if (fd < 0)
        return;
    if (::fstat(fd, &st) != 0 || ::fstatfs(fd, &fs) != 0) {
        ::close(fd);
        // known_ stays false, so stillThere() will answer true.
        return;
    }
    known_ = true;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    kind_ = static_cast<long>(fs.f_type);
    stickOrShare_ = IsOnStickOrShare(fd);
    if (stickOrShare_)
        ::close(fd);
    else
        fd_ = fd;
}

TakenFolder::~TakenFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool TakenFolder::stillThere() const
{
    if (!known_)
        return true;
    struct stat now {};
    if (::stat(path_.c_str(), &now) != 0 || !S_ISDIR(now.st_mode))
        return false;
    if (now.st_dev == device_ && now.st_ino == inode_)
        return true;
    // A stick back under another device number fails the comparison above but passes here if the
    // type matches; elsewhere that mismatch is final.
    struct statfs fs {};
    return stickOrShare_ && ::statfs(path_.c_str(), &fs) == 0 && static_cast<long>(fs.f_type) == kind_;
}

}  // namespace Files
