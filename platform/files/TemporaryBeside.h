#pragma once

#include "platform/files/ReplacementFile.h"
#include "platform/files/TemporaryFolder.h"

#include <memory>
#include <string>

// A workbook's or document's ReplacementFile, its failures in the user's
// words: the data goes to a temporary file beside the target, which replaces
// the target only once complete, so a failure never leaves half a file at
// its place.
//
// On a stick or a share the package is built in a folder of its own under
// the temporary folder and written beside the target in one pass at the
// commit: the package writers go back to fill in what they wrote before,
// and some drivers of those file systems (fusefat) refuse every write after
// such a rewrite.
namespace Files {

class TemporaryBeside {
public:
    // Makes the private folder beside the target for the temporary file;
    // check ok(). The file is reached through the held folder, never through
    // a name in the target's folder, so nobody who can write there can swap
    // a link in at that name.
    explicit TemporaryBeside(const std::string& target);
    // Removes what was not committed.
    ~TemporaryBeside() = default;
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;

    bool ok() const { return file_.ok(); }
    // Where to write the file (it does not exist until written).
    const std::string& path() const { return staged_.empty() ? file_.path() : staged_; }
    // Why no temporary file could be made or the commit failed, in words
    // for the user.
    std::string reason() const;
    // Renames the temporary file over the target (a link standing at the
    // target is replaced, never followed); false, with reason(), when that
    // fails or nothing was written.
    bool commit();
    // True when the private folder beside the target was removed under the
    // save (ReplacementFile::folderLost): a new object may try again.
    bool folderLost() const { return file_.folderLost(); }

private:
    ReplacementFile file_;
    std::unique_ptr<TemporaryFolder> stage_;  // its own folder under the temporary folder
    std::string staged_;  // the file in it
    std::string failure_;
};

}  // namespace Files
