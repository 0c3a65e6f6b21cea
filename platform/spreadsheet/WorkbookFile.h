#pragma once

#include "platform/spreadsheet/XlsxReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A workbook's file opened for reading, by both workbook readers and the
// old binary workbook's reader program. Only an ordinary file is opened (a
// link is followed): a folder, a pipe or a device at the name is refused
// before it is opened, and the opening never waits (a pipe put there in the
// meantime is refused too). The descriptor is closed with the object and is
// never inherited by a program started meanwhile. A name that cannot be
// read gives a NotFound result whose message says why: missing, or there
// but not readable (a folder, no ordinary file, a link to nothing, not
// allowed to be read).
namespace Spreadsheet {

class WorkbookFile {
public:
    explicit WorkbookFile(const std::string& path);
    ~WorkbookFile();
    WorkbookFile(const WorkbookFile&) = delete;
    WorkbookFile& operator=(const WorkbookFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Why the file cannot be opened or read (after a failed read()).
    const ReadResult& failure() const { return failure_; }
    std::uint64_t size() const { return size_; }
    // The `count` bytes at `offset`; false (and failure() says why) when the
    // file cannot give them all.
    bool read(std::uint64_t offset, char* out, std::size_t count);
    void close();

private:
    void fail(const std::string& message);

    std::string path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    ReadResult failure_;
};

}  // namespace Spreadsheet
