#include "platform/files/ReplacementFile.h"

#include "platform/ProgramFolder.h"
#include "platform/files/FileStamp.h"
#include "platform/files/StickOrShare.h"
#include "platform/files/WriteAll.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t RandomDigits = 8;
constexpr const char* NoTemporaryFile = "No temporary file could be made beside the file.";
constexpr const char* FolderRemoved =
    "The temporary folder beside the file was removed by another program while the file was saved.";

std::function<void(ReplacementFile::Step)>& StepHook()
{
    static std::function<void(ReplacementFile::Step)> hook;
    return hook;
}

void At(ReplacementFile::Step step)
{
    if (const auto& hook = StepHook())
        hook(step);
}

ReplacementFile::NameSource g_nameSource = nullptr;

std::string RandomName()
{
    thread_local std::random_device random;
    static const char digits[] = "0123456789abcdef";
    std::string part;
    for (unsigned value = random(), k = 0; k < RandomDigits; ++k, value >>= 4)
        part += digits[value & 15];
    return part;
}

// ".NAME.XXXXXXXX.tmp": the names this helper gives its private folders.
bool IsPrivateFolderName(std::string_view name)
{
    constexpr std::size_t tail = 1 + RandomDigits + 4;  // ".XXXXXXXX.tmp"
    if (name.size() < 2 + tail || name[0] != '.' || !name.ends_with(".tmp") || name[name.size() - tail] != '.')
        return false;
    for (const char c : name.substr(name.size() - tail + 1, RandomDigits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the file system shows every entry of the held folder at `fd` as
// `owner`'s, whoever made it (an NFS export that maps every user to one
// account, a virtual machine's shared folder, 9p): a file made in it a
// moment ago shows that owner too. Where owners are kept, a file made in a
// folder that another user swapped in shows this user, or cannot be made.
bool ShowsEveryEntryAs(int fd, uid_t owner)
{
    constexpr const char* probe = "owner";
    const int file = ::openat(fd, probe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    struct stat st {};
    const bool shown = ::fstat(file, &st) == 0 && st.st_uid == owner;
    ::close(file);
    ::unlinkat(fd, probe, 0);
    return shown;
}

// The folder this save made a moment ago, held at `fd`: a folder, and this
// user's where the file system keeps owners (it shows no other owner than
// that of what this user makes there). Its mode tells nothing: a file
// system without modes shows 0755 or 0777 whatever mkdir asked.
bool MadeByThisUser(int fd, const struct stat& st)
{
    return S_ISDIR(st.st_mode) &&
           (st.st_uid == ::geteuid() || IsOnStickOrShare(fd) || ShowsEveryEntryAs(fd, st.st_uid));
}

// A folder that a save made as this one made `ours`: the same owner, and
// closed to others where the file system keeps modes (as `ours` shows).
bool MadeAsOurs(const struct stat& st, const struct stat& ours)
{
    const bool modesKept = (ours.st_mode & 077) == 0;
    return S_ISDIR(st.st_mode) && st.st_uid == ours.st_uid && (!modesKept || (st.st_mode & 077) == 0);
}

bool NameLeadsTo(int parent, const char* name, int held)
{
    struct stat heldStatus {};
    struct stat named {};
    return ::fstat(held, &heldStatus) == 0 && ::fstatat(parent, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           SameFile(heldStatus, named);
}

// Removes the held folder that `name` names in `parent`, with what it holds
// (the file, a writer's own temporary files), only while the name still
// leads to the held folder: never one swapped in at the name since.
void RemoveHeldFolder(int parent, const char* name, int held)
{
    // Once the file has gone to the target the folder is empty.
    if (NameLeadsTo(parent, name, held) && ::unlinkat(parent, name, AT_REMOVEDIR) == 0)
        return;
    if (const int listing = ::dup(held); listing >= 0) {
        if (DIR* dir = ::fdopendir(listing)) {
            std::vector<std::string> names;
            while (const dirent* entry = ::readdir(dir))
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    names.emplace_back(entry->d_name);
            ::closedir(dir);
            for (const std::string& entry : names)
                ::unlinkat(held, entry.c_str(), 0);
        } else {
            ::close(listing);
        }
    }
    if (NameLeadsTo(parent, name, held))
        ::unlinkat(parent, name, AT_REMOVEDIR);
}

// The private folders in `folder` that saves cut short left behind, once per
// folder in a process: a running save holds its folder locked, one that
// ended holds nothing, however it ended. They are known by what this save's
// own folder, `ours`, shows of the file system. A folder taken here is
// removed while held, so a save that made it a moment ago and locks it too
// late finds it gone and makes another.
void RemoveLeftovers(const std::string& folder, const struct stat& ours)
{
    static std::mutex guard;
    static std::set<std::string> done;
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (!done.insert(folder).second)
            return;
    }
    const int parent = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return;
    std::vector<std::string> names;
    if (const int listing = ::dup(parent); listing >= 0) {
        if (DIR* dir = ::fdopendir(listing)) {
            while (const dirent* entry = ::readdir(dir))
                if (IsPrivateFolderName(entry->d_name))
                    names.emplace_back(entry->d_name);
            ::closedir(dir);
        } else {
            ::close(listing);
        }
    }
    for (const std::string& name : names) {
        struct stat named {};
        if (::fstatat(parent, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || SameFile(named, ours) ||
            !MadeAsOurs(named, ours))
            continue;
        const int held = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (held < 0)
            continue;
        struct stat status {};
        if (::fstat(held, &status) == 0 && SameFile(status, named) && ::flock(held, LOCK_EX | LOCK_NB) == 0)
            RemoveHeldFolder(parent, name.c_str(), held);
        ::close(held);
    }
    ::close(parent);
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(target)
{
    // Once the program's folder has gone its name leads elsewhere (an empty
    // mount point, a folder made since) or nowhere: nothing is written there.
    if (InProgramFolder(target) && !ProgramFolderIsThere()) {
        fail(ENOENT);
        return;
    }
    const fs::path t(target);
    fs::path folder = t.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fail(ENOENT);
        return;
    }
    if (fs::is_directory(t, ec)) {
        fail(EISDIR);  // a folder stands where the file goes
        return;
    }
    const std::string stem = "." + t.filename().string() + ".";
    struct stat made {};
    for (int attempt = 0; attempt < 100 && folderFd_ < 0; ++attempt) {
        const std::string candidate = (folder / (stem + (g_nameSource ? g_nameSource() : RandomName()) + ".tmp")).string();
        if (::mkdir(candidate.c_str(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            fail(errno);
            return;
        }
        At(Step::Made);
        // Held from here on: the folder is known by this descriptor, and a
        // folder swapped in at its name later is never used.
        const int fd = ::open(candidate.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT)
                continue;  // taken for a leftover before it was locked
            const int failure = errno;
            ::rmdir(candidate.c_str());  // made here; removed only while empty
            fail(failure);
            return;
        }
        if (::fstat(fd, &made) != 0 || !MadeByThisUser(fd, made)) {
            // Not the folder just made: someone replaced it, so it is left alone.
            ::close(fd);
            fail(0, "The temporary folder beside the file was replaced by another program.");
            return;
        }
        // A file system without locks refuses them to every copy alike, so
        // none takes the folder for a leftover there.
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        struct stat named {};
        if (taken || ::lstat(candidate.c_str(), &named) != 0 || !SameFile(named, made)) {
            ::close(fd);  // taken for a leftover before it was locked
            continue;
        }
        folderFd_ = fd;
        folder_ = candidate;
    }
    if (folderFd_ < 0) {
        fail(0, NoTemporaryFile);
        return;
    }
    stickOrShare_ = IsOnStickOrShare(folderFd_);
    RemoveLeftovers(folder.string(), made);
    name_ = t.filename().string();
    // Where the process's file system is there, the held folder is reached
    // through it; it stays or stays away while the program runs.
    static const bool held = fs::is_directory("/proc/self/fd", ec);
    path_ = (held ? "/proc/self/fd/" + std::to_string(folderFd_) : folder_) + "/" + name_;
}

ReplacementFile::~ReplacementFile()
{
    removeFolder();
}

void ReplacementFile::fail(int error, const char* reason)
{
    error_ = error;
    reason_ = error != 0 ? Files::SystemWords(error) : reason;
}

void ReplacementFile::failStep(int error, const char* reason)
{
    if (folderLost())
        fail(0, FolderRemoved);
    else
        fail(error, reason);
}

bool ReplacementFile::folderLost() const
{
    return folderFd_ >= 0 && !NameLeadsTo(AT_FDCWD, folder_.c_str(), folderFd_);
}

void ReplacementFile::removeFolder()
{
    if (folderFd_ < 0)
        return;
    RemoveHeldFolder(AT_FDCWD, folder_.c_str(), folderFd_);
    ::close(folderFd_);  // and with it the lock
    folderFd_ = -1;
}

bool ReplacementFile::write(std::string_view bytes, const mode_t* mode, struct stat* written)
{
    if (folderFd_ < 0) {
        fail(0, NoTemporaryFile);
        return false;
    }
    // Private until it takes the permissions asked for.
    const int fd = ::openat(folderFd_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            mode ? 0600 : 0666);
    if (fd < 0) {
        failStep(errno);
        return false;
    }
    At(Step::Write);
    if (const int failure = WriteWhole(fd, bytes, mode, written); failure != 0) {
        failStep(failure);
        return false;
    }
    At(Step::Synced);
    return true;
}

int ReplacementFile::WriteWhole(int fd, std::string_view bytes, const mode_t* mode, struct stat* written)
{
    int failure = Files::WriteAll(fd, bytes);
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    const bool ok = failure == 0;
    if (ok && mode)
        ::fchmod(fd, *mode & 07777);  // a file system without modes keeps the private one
    if (ok && written)
        ::fstat(fd, written);
    if (::close(fd) != 0 && ok)
        failure = errno;
    return failure;
}

bool ReplacementFile::commit(const std::function<bool()>& mayReplace)
{
    if (folderFd_ < 0) {
        fail(0, NoTemporaryFile);
        return false;
    }
    struct stat st {};
    if (::fstatat(folderFd_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
        failStep(0, "The file was not written.");
        return false;
    }
    At(Step::Rename);
    if (mayReplace && !mayReplace()) {
        fail(0, "The file was not replaced.");
        return false;
    }
    // rename replaces a link at the target rather than writing through it.
    if (::renameat(folderFd_, name_.c_str(), AT_FDCWD, target_.c_str()) != 0) {
        failStep(errno);
        return false;
    }
    removeFolder();
    path_.clear();
    return true;
}

void ReplacementFile::SetStepHook(std::function<void(Step)> hook)
{
    StepHook() = std::move(hook);
}

void ReplacementFile::SetNameSource(NameSource source)
{
    g_nameSource = source;
}

namespace Files {

bool WriteReplacing(const std::string& path, std::string_view bytes, IoError& error, FileStamp* written,
                    const std::function<bool()>& mayReplace)
{
    struct stat old {};
    const bool keepMode = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    for (int attempt = 1;; ++attempt) {
        ReplacementFile file(path);
        struct stat now {};
        if (file.ok() && file.write(bytes, keepMode ? &old.st_mode : nullptr, &now) && file.commit(mayReplace)) {
            if (written)
                *written = StampOf(now, file.onStickOrShare(), bytes);
            return true;
        }
        // Another copy took the folder for a leftover, where its lock did not
        // meet this one's: once more, in a folder of its own again.
        if (attempt == 1 && file.folderLost())
            continue;
        error = {file.error(), file.reason()};
        return false;
    }
}

}  // namespace Files
