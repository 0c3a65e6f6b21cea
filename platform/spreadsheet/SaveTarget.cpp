/*
 * Gets a file written in full before it takes its target's place, and puts failures into words for
 * the user. When the replacement file reports a stick or share, the constructor picks a staging
 * path in a temporary folder, and commit() copies the finished bytes from there into the
 * replacement file before committing it. In the other cases the replacement file is committed
 * directly. Staging folders and folders for files only shown to the user are made under the same
 * base folder.
 */
#include "platform/spreadsheet/SaveTarget.h"

#include "platform/TemporaryFolder.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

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
        // Callers append "/" and a name, so "/tmp//" is cut to "/tmp"; a lone "/" stays.
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return folder;
    }
    if (fs::is_directory("/tmp", ec))
        return "/tmp";
    return {};
}

TemporaryBeside::TemporaryBeside(const std::string& target) : file_(target)
{
    if (!file_.ok() || !file_.onStickOrShare())
        return;
    const std::string base = TemporaryFolderBase();
    if (base.empty())
        return;  // then written in place, as elsewhere
    auto stage = std::make_unique<TemporaryFolder>(base + "/hrprofile-stage-XXXXXX");
    if (!stage->isValid())
        return;
    // Set only once the folder is valid: an empty staged_ is what sends commit() the direct way.
    staged_ = stage->path() + "/" + fs::path(target).filename().string();
    stage_ = std::move(stage);
}

std::string TemporaryBeside::reason() const
{
    // A failed read of the staged file is not known to file_, so it is kept apart and comes first.
    if (!failure_.empty())
        return failure_;
    return file_.error() != 0 ? FileErrorReason(file_.error()) : file_.reason();
}

bool TemporaryBeside::commit()
{
    if (staged_.empty())
        return file_.commit();
    std::string bytes;
    TextFile::IoError error;
    // Read whole before file_ is touched, so a failure here leaves it neither written nor
    // committed.
    if (!TextFile::ReadBytes(staged_, bytes, error, std::string::npos)) {
        failure_ = error.number != 0 ? FileErrorReason(error.number) : error.text;
        return false;
    }
    return file_.write(bytes) && file_.commit();
}

std::string FolderCannotTakeData(const std::string& folder)
{
    std::string probe = folder + "/.space-XXXXXX";
    // mkstemp puts the real name into probe, which the unlink below needs.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return FileErrorReason(errno);
    // More than a nearly full file system has left, less than any save needs.
    const std::vector<char> block(256 * 1024, 'x');
    int failure = 0;
    std::size_t done = 0;
    // A write may take only part of the block, so it goes on from `done`; an interrupted one is
    // tried again.
    while (done < block.size() && failure == 0) {
        const ssize_t n = ::write(fd, block.data() + done, block.size() - done);
        if (n < 0)
            failure = errno == EINTR ? 0 : errno;
        else
            done += static_cast<std::size_t>(n);
    }
    // Some file systems report a lack of space only when the data is flushed.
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
    // Leaves no slash or space in the folder's name: "My App 2" becomes "MyApp2".
    stem.replace(QRegularExpression("[^A-Za-z0-9_-]"), "");
    if (stem.isEmpty())
        stem = "workbooks";
    TemporaryFolder dir(base + "/" + stem.toStdString() + "-XXXXXX");
    dir.keep();  // the user opens the file from there
    return dir.path();
}

}  // namespace Spreadsheet
