/*
 * Builds stamps by one of two rules: device, inode, size and time, or size and digest alone. The
 * path form opens the file, picks the rule by where it lies and hands its status to the other
 * form.
 */
#include "platform/files/FileStamp.h"

#include "platform/files/PlainFile.h"

#include <limits>

namespace Files {
namespace {

// FNV-1a: enough to tell another copy's save from this one's.
std::uint64_t Digest(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    // Cast to unsigned, or bytes above 127 would be sign-extended where char is signed.
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

}  // namespace

FileStamp StampOf(const struct stat& st, bool stickOrShare, std::string_view bytes)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    // Device, inode and time stay zero here, so they cannot make equal files compare unequal.
    if (stickOrShare) {
        stamp.digest = Digest(bytes);
        return stamp;
    }
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return stamp;
}

FileStamp StampOf(const std::string& path, bool* known)
{
    using Kind = ReadFailure::Kind;
    // A pipe swapped in meanwhile must not block the look.
    PlainFile file(path);
    const Kind problem = file.failure().kind;
    if (known)
        *known = problem != Kind::NotExamined;
    // The name was examined though not opened, so its status still tells one file from another.
    if (problem == Kind::NotOpened)
        return StampOf(file.status(), false, {});
    if (!file.isOpen())
        return {};
    if (!file.onStickOrShare())
        return StampOf(file.status(), false, {});
    std::string bytes;
    if (file.readWhole(bytes, std::numeric_limits<std::size_t>::max()))
        return StampOf(file.status(), true, bytes);
    return StampOf(file.status(), false, {});  // unreadable: taken for changed
}

}  // namespace Files
