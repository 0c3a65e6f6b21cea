#include "platform/spreadsheet/SaveTarget.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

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
    std::random_device random;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const fs::path candidate =
            folder / ("." + t.filename().string() + "." + std::to_string(random() % 1000000) + ".tmp");
        if (std::FILE* f = std::fopen(candidate.c_str(), "wx")) {
            std::fclose(f);
            path_ = candidate.string();
            return;
        }
        if (errno != EEXIST) {
            reason_ = FileErrorReason(errno);
            return;
        }
    }
    reason_ = "No temporary file could be made beside the file.";
}

TemporaryBeside::~TemporaryBeside()
{
    if (!path_.empty()) {
        std::error_code ec;
        fs::remove(path_, ec);
    }
}

bool TemporaryBeside::commit()
{
    std::error_code ec;
    fs::rename(path_, target_, ec);
    if (ec) {
        reason_ = FileErrorReason(ec.value());
        return false;
    }
    path_.clear();
    return true;
}

}  // namespace Spreadsheet
