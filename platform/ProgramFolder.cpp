#include "platform/ProgramFolder.h"

#include "platform/files/TakenFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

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

std::string FindProgramFile()
{
    std::string file = FromProcess();
    return file.empty() ? FromStartName() : file;
}

std::string FolderOf(const std::string& file)
{
    const std::size_t slash = file.find_last_of('/');
    if (slash != std::string::npos)
        return slash == 0 ? std::string("/") : file.substr(0, slash);
    // Never the empty text, which would put every file at the root: with
    // no trace of the program's file, the folder it was started in.
    std::error_code ec;
    const std::string current = fs::current_path(ec).string();
    return ec || current.empty() ? std::string(".") : current;
}

struct Taken {
    bool done = false;
    std::string file;
    std::unique_ptr<Files::TakenFolder> folder;
};

Taken& Program()
{
    static Taken taken;
    return taken;
}

void TakeFolder(const std::string& folder)
{
    Program().folder = std::make_unique<Files::TakenFolder>(folder);
}

}  // namespace

void TakeProgramFolder()
{
    Taken& taken = Program();
    if (taken.done)
        return;
    taken.done = true;
    taken.file = FindProgramFile();
    TakeFolder(FolderOf(taken.file));
}

std::string ProgramFile()
{
    TakeProgramFolder();
    return Program().file;
}

std::string ProgramFolder()
{
    TakeProgramFolder();
    return Program().folder->path();
}

bool ProgramFolderIsThere()
{
    TakeProgramFolder();
    return Program().folder->stillThere();
}

bool InProgramFolder(const std::string& path)
{
    const std::string folder = ProgramFolder();
    if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0)
        return false;
    return folder.back() == '/' || path[folder.size()] == '/';
}

void SetProgramFolder(const std::string& folder)
{
    Taken& taken = Program();
    if (folder.empty()) {
        taken.done = false;
        TakeProgramFolder();
        return;
    }
    taken.done = true;
    if (taken.file.empty())
        taken.file = FindProgramFile();
    TakeFolder(folder);
}
