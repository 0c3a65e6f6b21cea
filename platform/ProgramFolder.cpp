#include "platform/ProgramFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string& Override()
{
    static std::string folder;
    return folder;
}

bool IsFile(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The system's own link to the running file, followed as bytes. A file
// replaced while it runs is named with " (deleted)" after it; its folder
// is still the one it ran from.
std::string FromProcess()
{
    std::error_code ec;
    std::string target = fs::read_symlink("/proc/self/exe", ec).string();
    if (ec || target.empty() || target.front() != '/')
        return {};
    constexpr std::string_view deleted = " (deleted)";
    if (target.size() > deleted.size() && target.ends_with(deleted) && !IsFile(target))
        target.resize(target.size() - deleted.size());
    return target;
}

// Where /proc is missing: the name the program was started by, found as
// the shell found it.
std::string FromStartName()
{
    const std::string name = program_invocation_name ? program_invocation_name : "";
    if (name.empty())
        return {};
    std::error_code ec;
    if (name.find('/') != std::string::npos) {
        const fs::path found = fs::weakly_canonical(fs::absolute(name, ec), ec);
        return !ec && IsFile(found) ? found.string() : std::string();
    }
    const char* search = std::getenv("PATH");
    std::string_view folders = search ? search : "";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        const fs::path candidate = fs::path(folder.empty() ? "." : std::string(folder)) / name;
        if (IsFile(candidate) && ::access(candidate.c_str(), X_OK) == 0) {
            const fs::path found = fs::weakly_canonical(fs::absolute(candidate, ec), ec);
            if (!ec)
                return found.string();
        }
    }
    return {};
}

}  // namespace

std::string ProgramFile()
{
    std::string file = FromProcess();
    return file.empty() ? FromStartName() : file;
}

std::string ProgramFolder()
{
    if (!Override().empty())
        return Override();
    const std::string file = ProgramFile();
    const std::size_t slash = file.find_last_of('/');
    if (slash != std::string::npos)
        return slash == 0 ? std::string("/") : file.substr(0, slash);
    // Never the empty text, which would put every file at the root: with
    // no trace of the program's file, the folder it was started in.
    std::error_code ec;
    const std::string current = fs::current_path(ec).string();
    return ec || current.empty() ? std::string(".") : current;
}

void SetProgramFolder(const std::string& folder)
{
    Override() = folder;
}
