/*
 * Makes a folder with mkdtemp on construction and removes it with its contents on destruction,
 * unless none was made or keep() was called.
 */
#include "platform/TemporaryFolder.h"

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
