#include "platform/spreadsheet/SaveTarget.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Spreadsheet {

namespace fs = std::filesystem;

std::string FileErrorReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "Access to the folder is denied.";
    case EROFS: return "The folder is read-only.";
    case ENOSPC:
    case EDQUOT: return "The disk is full.";
    case EFBIG: return "The file is larger than the disk or this user account allows.";
    case ENOENT:
    case ENOTDIR: return "The folder does not exist.";
    case EISDIR: return "A folder of that name is in the way.";
    default: return std::strerror(error);
    }
}

std::string TemporaryFolderBase()
{
    std::error_code ec;
    // A TMPDIR that names no folder must not send the copies elsewhere (an
    // empty base would put them at the file system's root).
    if (const char* named = std::getenv("TMPDIR"); named && *named && fs::is_directory(named, ec)) {
        std::string folder = named;
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return folder;
    }
    if (fs::is_directory("/tmp", ec))
        return "/tmp";
    return {};
}

TemporaryBeside::TemporaryBeside(const std::string& target) : target_(target)
{
    const fs::path t(target);
    fs::path folder = t.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        reason_ = "The folder does not exist.";
        return;
    }
    if (fs::is_directory(t, ec)) {
        reason_ = "A folder of that name is in the way.";
        return;
    }
    thread_local std::random_device random;
    for (int attempt = 0; attempt < 20 && folder_.empty(); ++attempt) {
        const fs::path candidate =
            folder / ("." + t.filename().string() + "." + std::to_string(random() % 1000000) + ".tmp");
        if (::mkdir(candidate.c_str(), 0700) == 0) {
            folder_ = candidate.string();
        } else if (errno != EEXIST) {
            reason_ = FileErrorReason(errno);
            return;
        }
    }
    if (folder_.empty()) {
        reason_ = "No temporary file could be made beside the file.";
        return;
    }
    // Held from here on: a folder swapped in at its name later is never used.
    folderFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (folderFd_ < 0 || ::fstat(folderFd_, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0) {
        // Not the folder just made: someone replaced it, so it is left alone.
        if (folderFd_ >= 0)
            ::close(folderFd_);
        folderFd_ = -1;
        folder_.clear();
        reason_ = "The temporary folder beside the file was replaced by another program.";
        return;
    }
    name_ = t.filename().string();
    // Where the process's file system is there, the held folder is reached
    // through it; it stays or stays away while the program runs.
    static const bool held = fs::is_directory("/proc/self/fd", ec);
    path_ = (held ? "/proc/self/fd/" + std::to_string(folderFd_) : folder_) + "/" + name_;
}

void TemporaryBeside::removeFolder()
{
    if (folderFd_ < 0)
        return;
    // Only the folder this object made is removed, not one swapped in since.
    struct stat held {};
    struct stat named {};
    const bool ours = ::fstat(folderFd_, &held) == 0 && ::lstat(folder_.c_str(), &named) == 0 &&
                      held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    // Once the file has gone to the target it is empty; else whatever a
    // writer left in it (its own temporary files) goes with it.
    if (!ours || ::rmdir(folder_.c_str()) != 0) {
        if (const int listing = ::dup(folderFd_); listing >= 0) {
            if (DIR* dir = ::fdopendir(listing)) {
                std::vector<std::string> names;
                while (const dirent* entry = ::readdir(dir))
                    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                        names.emplace_back(entry->d_name);
                ::closedir(dir);
                for (const std::string& name : names)
                    ::unlinkat(folderFd_, name.c_str(), 0);
            } else {
                ::close(listing);
            }
        }
        if (ours)
            ::rmdir(folder_.c_str());
    }
    ::close(folderFd_);
    folderFd_ = -1;
}

TemporaryBeside::~TemporaryBeside()
{
    removeFolder();
}

bool TemporaryBeside::commit()
{
    if (folderFd_ < 0) {
        reason_ = "No temporary file could be made beside the file.";
        return false;
    }
    struct stat st {};
    if (::fstatat(folderFd_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
        reason_ = "The file was not written.";
        return false;
    }
    // rename replaces a link at the target rather than writing through it.
    if (::renameat(folderFd_, name_.c_str(), AT_FDCWD, target_.c_str()) != 0) {
        reason_ = FileErrorReason(errno);
        return false;
    }
    removeFolder();
    path_.clear();
    return true;
}

std::string FolderCannotTakeData(const std::string& folder)
{
    std::string probe = folder + "/.space-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return FileErrorReason(errno);
    // More than a nearly full file system has left, less than any save needs.
    const std::vector<char> block(256 * 1024, 'x');
    int failure = 0;
    std::size_t done = 0;
    while (done < block.size() && failure == 0) {
        const ssize_t n = ::write(fd, block.data() + done, block.size() - done);
        if (n < 0)
            failure = errno == EINTR ? 0 : errno;
        else
            done += static_cast<std::size_t>(n);
    }
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return failure == 0 ? std::string() : FileErrorReason(failure);
}

std::string FreshTemporaryFolder()
{
    const std::string base = TemporaryFolderBase();
    if (base.empty())
        return {};
    QString stem = QCoreApplication::applicationName();
    stem.replace(QRegularExpression("[^A-Za-z0-9_-]"), "");
    if (stem.isEmpty())
        stem = "workbooks";
    QTemporaryDir dir(QString::fromStdString(base) + "/" + stem + "-XXXXXX");
    if (!dir.isValid())
        return {};
    dir.setAutoRemove(false);  // the user opens the file from there
    return dir.path().toStdString();
}

}  // namespace Spreadsheet
