#pragma once

#include <string>

// Writing a file so that a failure never leaves half a file at its place: the
// data goes to a temporary file beside the target, which replaces the target
// only once complete.
namespace Spreadsheet {

class TemporaryBeside {
public:
    // Makes a private folder (mode 0700) beside the target, which the object
    // holds open, for the temporary file; check ok(). The file is reached
    // through the held folder, never through a name in the target's folder,
    // so nobody who can write there can swap a link in at that name.
    explicit TemporaryBeside(const std::string& target);
    // Removes the temporary file and its folder unless it was committed.
    ~TemporaryBeside();
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;

    bool ok() const { return !path_.empty(); }
    // Where to write the file (it does not exist until written).
    const std::string& path() const { return path_; }
    // Why no temporary file could be made, in words for the user.
    const std::string& reason() const { return reason_; }
    // Renames the temporary file over the target (a link standing at the
    // target is replaced, never followed); false, with reason(), when that
    // fails or nothing was written.
    bool commit();

private:
    void removeFolder();

    std::string target_;
    std::string folder_;  // the private folder's name beside the target
    int folderFd_ = -1;
    std::string name_;  // the file's name inside the private folder
    std::string path_;
    std::string reason_;
};

// An error number in words for the user.
std::string FileErrorReason(int error);

// The folder that temporary folders are made in: the one TMPDIR names when it
// is a folder, else the system's own (/tmp); empty when neither exists.
std::string TemporaryFolderBase();

// A new, empty folder under TemporaryFolderBase() for files that are only
// shown to the user (it stays, since the user opens the file from there);
// empty when none can be made.
std::string FreshTemporaryFolder();

// Why a folder cannot take more data (a full disk, a quota): the reason in
// the user's words, or the empty text when a small trial file fits.
std::string FolderCannotTakeData(const std::string& folder);

}  // namespace Spreadsheet
