#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/stat.h>

// Which file a path named when it was read or written: a file replaced or
// rewritten since has another stamp. A path without a file has the stamp of
// no file. On a stick or a share, whose inode numbers, devices and times do
// not last, a file is told by its size and a digest of its bytes instead:
// there a file rewritten with the same bytes keeps its stamp.
namespace Files {

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t digest = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path`, its bytes read where it lies on a stick
// or a share. `known` is false when the path cannot be examined (no right
// to its folder).
FileStamp StampOf(const std::string& path, bool* known = nullptr);
// The stamp of a file of status `st` that holds `bytes`, on a stick or a
// share or elsewhere (the bytes count only on a stick or a share).
FileStamp StampOf(const struct stat& st, bool stickOrShare, std::string_view bytes);

}  // namespace Files
