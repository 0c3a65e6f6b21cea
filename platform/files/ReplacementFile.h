#pragma once

#include "platform/files/ErrorWords.h"

#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>

// A new file made beside a target that replaces the target only once it is
// complete, so a failed or cut-short save never leaves half a file at the
// target's place. Every save goes through it: the client data file and the
// workbooks and documents.
//
// The file is made in a private folder (asked for mode 0700) beside the
// target, ".NAME.XXXXXXXX.tmp", which the object makes, opens without
// following links and holds open and locked (flock) while it lives: the
// folder is known by that descriptor, not by the mode bits a stick or a
// share cannot keep. The file is reached through the held folder, never
// through a name in the target's folder, so nobody who can write there can
// swap a link in. A process holds the lock until it ends, however it ends,
// so such a folder that no one holds locked is what a save cut short (a
// kill, a power cut) left behind: the first save into a folder in each
// process removes those, and never the folder of a save still running in
// another copy. A save that fails removes its own folder.
//
// A target in the program's folder is refused (ENOENT) once that folder is
// no longer the one the program started in (ProgramFolderIsThere).
class ReplacementFile {
public:
    // Makes and takes the private folder beside `target`; check ok().
    explicit ReplacementFile(const std::string& target);
    // Removes the private folder and what it holds unless committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool ok() const { return !path_.empty(); }
    // True when the target's folder is on a file system that keeps no Unix
    // owners or modes: a FAT or NTFS stick, a network share, a FUSE mount.
    bool onStickOrShare() const { return stickOrShare_; }
    // Where a writer that takes a path writes the file (it does not exist
    // until written).
    const std::string& path() const { return path_; }
    // Why the last step failed: the system's error number, or 0 when the
    // cause is none of the system's, then told by reason().
    int error() const { return error_; }
    const std::string& reason() const { return reason_; }
    // True when the private folder was removed, or another put at its name,
    // since it was made: another copy took it for a leftover (through a
    // second mount of the folder, where its lock did not meet this one's).
    // A write or commit that failed so says so in reason(); a new object
    // makes a new folder.
    bool folderLost() const;

    // Writes the whole of `bytes` as the file, made exclusively, and syncs
    // it to the disk. It takes the permissions of `mode` when one is given
    // (else those a new file gets); `written` receives its status. False,
    // with error(), on failure.
    bool write(std::string_view bytes, const mode_t* mode = nullptr, struct stat* written = nullptr);
    // Renames the file over the target (a link standing at the target is
    // replaced, never followed); false, with error() or reason(), when that
    // fails or nothing was written. `mayReplace`, when given, is asked
    // immediately before the rename, and false from it keeps the target as
    // it is.
    bool commit(const std::function<bool()>& mayReplace = {});

    // Writes the whole of `bytes` into the new file open at `fd`, syncs it,
    // gives it the permissions of `mode` when one is given, puts its status
    // in `written` when asked and closes it: the error number of a
    // failure, or 0.
    static int WriteWhole(int fd, std::string_view bytes, const mode_t* mode, struct stat* written);

    // The steps of a save at which tests hold it, to run another copy's save
    // inside it: the private folder made (not yet opened), at the write,
    // after the sync to the disk, before the rename.
    enum class Step { Made, Write, Synced, Rename };
    // Called at each step (tests only); an empty function removes it.
    static void SetStepHook(std::function<void(Step)> hook);
    // The random part of the private folders' names comes from here; tests
    // set it to know the name. Null restores the random one.
    using NameSource = std::string (*)();
    static void SetNameSource(NameSource source);

private:
    void fail(int error, const char* reason = "");
    // A failure of a step of the save, told as the private folder's loss
    // where that caused it.
    void failStep(int error, const char* reason = "");
    void removeFolder();

    std::string target_;
    std::string folder_;  // the private folder's name beside the target
    int folderFd_ = -1;
    std::string name_;  // the file's name inside the private folder
    std::string path_;
    int error_ = 0;
    std::string reason_;
    bool stickOrShare_ = false;
};

namespace Files {

struct FileStamp;

// Writes the whole of `bytes` into a new file beside the old one (a
// ReplacementFile), given the old file's permissions, and renames it over
// the old one, so a failed write never leaves half a file. False, with the
// reason, on failure; the old file is then untouched. `written` receives the
// new file's stamp. `mayReplace`, when given, is asked immediately before
// the rename; false from it keeps the old file. A private folder removed
// under the save (folderLost) is made anew and the save tried once more.
bool WriteReplacing(const std::string& path, std::string_view bytes, IoError& error, FileStamp* written = nullptr,
                    const std::function<bool()>& mayReplace = {});

}  // namespace Files
