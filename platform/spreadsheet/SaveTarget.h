#pragma once

#include <string>

// Writing a file so that a failure never leaves half a file at its place: the
// data goes to a temporary file beside the target, which replaces the target
// only once complete.
namespace Spreadsheet {

class TemporaryBeside {
public:
    // Makes an empty temporary file in the target's folder; check ok().
    explicit TemporaryBeside(const std::string& target);
    // Removes the temporary file unless it was committed.
    ~TemporaryBeside();
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // Why no temporary file could be made, in words for the user.
    const std::string& reason() const { return reason_; }
    // Renames the temporary file over the target; false, with reason(), when
    // that fails.
    bool commit();

private:
    std::string target_;
    std::string path_;
    std::string reason_;
};

// An error number in words for the user.
std::string FileErrorReason(int error);

// The folder that temporary folders are made in: the one TMPDIR names when it
// is a folder, else the system's own (/tmp); empty when neither exists.
std::string TemporaryFolderBase();

}  // namespace Spreadsheet
