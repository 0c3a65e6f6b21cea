#pragma once

#include "platform/ReplacementFile.h"

#include <string>

// Writing a file so that a failure never leaves half a file at its place: the
// data goes to a temporary file beside the target, which replaces the target
// only once complete.
namespace Spreadsheet {

// A workbook's or document's ReplacementFile, its failures in the user's
// words.
class TemporaryBeside {
public:
    // Makes the private folder beside the target for the temporary file;
    // check ok(). The file is reached through the held folder, never through
    // a name in the target's folder, so nobody who can write there can swap
    // a link in at that name.
    explicit TemporaryBeside(const std::string& target) : file_(target) {}

    bool ok() const { return file_.ok(); }
    // Where to write the file (it does not exist until written).
    const std::string& path() const { return file_.path(); }
    // Why no temporary file could be made or the commit failed, in words
    // for the user.
    std::string reason() const;
    // Renames the temporary file over the target (a link standing at the
    // target is replaced, never followed); false, with reason(), when that
    // fails or nothing was written.
    bool commit() { return file_.commit(); }

private:
    ReplacementFile file_;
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
