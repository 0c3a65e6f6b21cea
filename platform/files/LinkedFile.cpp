/*
 * Follows links by hand, one per turn: look at the name, check the link's owner, read it, go on
 * from there. A name that is no link, or that lstat cannot find, is the answer.
 */
#include "platform/files/LinkedFile.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Files {

std::string LinkedFile(const std::string& path, IoError& error, std::string* link)
{
    std::string at = path;
    // At most 39 links can be passed: the fortieth turn must find a name that is no link.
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
        // A full buffer may hold a cut-off name, because readlink does not report truncation.
        if (n < 0 || static_cast<std::size_t>(n) >= to.size()) {
            error = SystemError(n < 0 ? errno : ENAMETOOLONG);
            return {};
        }
        to.resize(static_cast<std::size_t>(n));
        if (link)
            *link = at;
        // A link docs/a that holds ../b leads to docs/../b.
        at = to.starts_with('/') ? to : (std::filesystem::path(folder) / to).string();
    }
    error = SystemError(ELOOP);
    return {};
}

}  // namespace Files
