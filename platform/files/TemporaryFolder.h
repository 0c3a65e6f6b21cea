#pragma once

#include <string>

// A new private folder (mode 0700) whose name is made from a pattern ending
// in "XXXXXX", named by bytes throughout: the folder it is made in may have
// a name that is not valid UTF-8, which the toolkit's temporary folders
// cannot reach. Removed, with what it holds, when the object goes, unless
// kept. Beside it, where such folders are made and a folder for files that
// are only shown.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string pattern);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool isValid() const { return !path_.empty(); }
    // The folder made; empty when none could be.
    const std::string& path() const { return path_; }
    // Why none could be made (an errno value); 0 when it was.
    int error() const { return error_; }
    // Leaves the folder where it is when the object goes.
    void keep() { keep_ = true; }

private:
    std::string path_;
    int error_ = 0;
    bool keep_ = false;
};

namespace Files {

// The folder that temporary folders are made in: the one TMPDIR names when it
// is a folder, else the system's own (/tmp); empty when neither exists.
std::string TemporaryFolderBase();

// A new, empty folder under TemporaryFolderBase() for files that are only
// shown to the user (it stays, since the user opens the file from there);
// empty when none can be made.
std::string FreshTemporaryFolder();

}  // namespace Files
