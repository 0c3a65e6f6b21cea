#pragma once

#include <string>

#include <sys/types.h>

// A folder taken by its name once, so that a later save can tell whether
// the name still leads to it: a folder renamed, moved or removed, or one
// whose file system went (a stick pulled and lazily unmounted, so that its
// name now leads to the empty folder it was mounted on, or nowhere), is no
// longer there, and nothing may be written under its name.
//
// Where the file system keeps its inode numbers the folder is held open,
// so that its number is never given to a folder made later at its name, and
// the name must lead to that very folder. On a stick or a share numbers and
// devices do not last (a stick put back comes as another device) and a held
// folder would keep it from being unmounted: there the name must lead to a
// folder of a file system of the same kind.
namespace Files {

class TakenFolder {
public:
    explicit TakenFolder(std::string path);
    ~TakenFolder();
    TakenFolder(const TakenFolder&) = delete;
    TakenFolder& operator=(const TakenFolder&) = delete;

    const std::string& path() const { return path_; }
    // Whether the name still leads to the folder taken; true when nothing
    // could be known of it when it was taken (nothing to compare).
    bool stillThere() const;

private:
    std::string path_;
    int fd_ = -1;
    bool known_ = false;
    bool stickOrShare_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    long kind_ = 0;  // the file system's type
};

}  // namespace Files
