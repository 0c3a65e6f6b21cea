#include "platform/files/TemporaryFolder.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

TemporaryFolder::TemporaryFolder(std::string pattern)
{
    if (::mkdtemp(pattern.data()))
        path_ = std::move(pattern);
    else
        error_ = errno;
}

TemporaryFolder::~TemporaryFolder()
{
    if (path_.empty() || keep_)
        return;
    // Links inside are removed, never followed.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

namespace Files {

std::string TemporaryFolderBase()
{
    namespace fs = std::filesystem;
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

std::string FreshTemporaryFolder()
{
    const std::string base = TemporaryFolderBase();
    if (base.empty())
        return {};
    QString stem = QCoreApplication::applicationName();
    stem.replace(QRegularExpression("[^A-Za-z0-9_-]"), "");
    if (stem.isEmpty())
        stem = "workbooks";
    TemporaryFolder dir(base + "/" + stem.toStdString() + "-XXXXXX");
    dir.keep();  // the user opens the file from there
    return dir.path();
}

}  // namespace Files
