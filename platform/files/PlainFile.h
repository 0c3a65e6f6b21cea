#pragma once

#include "platform/files/ErrorWords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/stat.h>

// An ordinary file opened for reading: the one way the program reads a file
// it did not just make (the data file, the web survey files, pictures,
// workbooks). A link is followed; a folder, a pipe or a device at the name is
// refused before it is opened, and the opening never waits (a pipe put there
// in the meantime is refused too). The descriptor is closed with the object
// and is never inherited by a program started meanwhile.
namespace Files {

struct FileStamp;

class PlainFile {
public:
    explicit PlainFile(const std::string& path);
    ~PlainFile();
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Why the file cannot be opened or read (after a failed read).
    const ReadFailure& failure() const { return failure_; }
    // The file's status: as the name showed it when the file could not be
    // opened, as the open file shows it once opened.
    const struct stat& status() const { return status_; }
    std::uint64_t size() const { return static_cast<std::uint64_t>(status_.st_size); }
    // Whether the open file lies on a stick or a share (IsOnStickOrShare).
    bool onStickOrShare() const;
    // The `count` bytes at `offset`; false (and failure() says why) when the
    // file cannot give them all.
    bool read(std::uint64_t offset, char* out, std::size_t count);
    // What the file holds, at most its size when opened (a file that shrank
    // meanwhile gives what is there); false, with failure(), when it is
    // larger than `maxBytes` or cannot be read.
    bool readWhole(std::string& bytes, std::size_t maxBytes);
    void close();

private:
    void fail(ReadFailure::Kind kind, int number = 0);

    int fd_ = -1;
    struct stat status_ {};
    ReadFailure failure_;
};

// Reads a whole plain file's bytes as they stand, and the stamp of the file
// read. False, with the reason in the system's words, when it cannot be
// read or is larger than maxBytes (error number 0).
bool ReadBytes(const std::string& path, std::string& bytes, IoError& error, std::size_t maxBytes = 64u << 20,
               FileStamp* stamp = nullptr);

}  // namespace Files
