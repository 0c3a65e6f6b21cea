#pragma once

// Whether an open file or folder lies on a file system that keeps none of
// what a Unix file system keeps: a FAT or exFAT stick, an NTFS disk, an SMB
// share, or what a desktop reaches through FUSE (fusefat, exfat-fuse,
// ntfs-3g, its own mounts of shares). There every entry shows the mount's
// owner and mode whatever is asked, inode numbers may be made up afresh
// whenever the system forgot the entry, and a stick plugged in again comes
// back as another device; no other user gets into a FUSE mount unless it
// lets them.
bool IsOnStickOrShare(int fd);

// Tests make every answer no, as for a file system this check does not know
// that shows every entry as one account's too (an NFS export that maps every
// user to one, a virtual machine's shared folder, 9p); false restores the
// real answers.
void SetStickOrShareUnknown(bool unknown);
