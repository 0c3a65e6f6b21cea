/*
 * Tells file systems apart by the type number fstatfs reports; a failed call or an unlisted number
 * answers no.
 */
#include "platform/files/StickOrShare.h"

#include <cstdint>

#include <sys/vfs.h>

namespace {

bool g_unknown = false;

}  // namespace

bool IsOnStickOrShare(int fd)
{
    struct statfs st {};
    if (g_unknown || ::fstatfs(fd, &st) != 0)
        return false;
    // Cut to 32 bits, 0xff534d42 still matches where f_type is a signed 32-bit field holding it as
    // negative.
    switch (static_cast<std::uint32_t>(st.f_type)) {
    case 0x4d44u:      // FAT
    case 0x2011bab0u:  // exFAT
    case 0x5346544eu:  // NTFS
    case 0x7366746eu:  // NTFS (ntfs3)
    case 0xff534d42u:  // CIFS
    case 0xfe534d42u:  // SMB2
    case 0x517bu:      // SMB
    case 0x65735546u:  // FUSE
        return true;
    default: return false;
    }
}

void SetStickOrShareUnknown(bool unknown)
{
    g_unknown = unknown;
}
