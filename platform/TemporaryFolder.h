#pragma once

#include <string>

// A new private folder (mode 0700) whose name is made from a pattern ending
// in "XXXXXX", named by bytes throughout: the folder it is made in may have
// a name that is not valid UTF-8, which the toolkit's temporary folders
// cannot reach. Removed, with what it holds, when the object goes, unless
// kept.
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
