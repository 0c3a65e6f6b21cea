#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Text files in the single-byte Windows-1252 code page: bytes on disk,
// UTF-8 inside the program. The tick "ü" is byte 252.
namespace TextFile {

std::string FromWindows1252(std::string_view bytes);
// Characters the code page cannot hold become "?".
std::string ToWindows1252(std::string_view utf8);
// The first character of a UTF-8 text that the code page cannot hold, as
// UTF-8 ("≥"); empty when the code page holds them all.
std::string FirstCharacterOutsideCodePage(std::string_view utf8);
// The text without the characters the code page cannot hold.
std::string WithoutCharactersOutsideCodePage(std::string_view utf8);
// The characters of a UTF-8 text; a broken sequence is U+FFFD.
std::u32string CodePoints(std::string_view utf8);

// Which file a path named when it was read or written: a file replaced or
// rewritten since has another stamp. A path without a file has the stamp of
// no file. On a stick or a share, whose inode numbers, devices and times do
// not last, a file is told by its size and a digest of its bytes instead:
// there a file rewritten with the same bytes keeps its stamp.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t digest = 0;
    bool operator==(const FileStamp&) const = default;
};
// `known` is false when the path cannot be examined (no right to its folder).
FileStamp StampOf(const std::string& path, bool* known = nullptr);

// Why a read or write failed: the system's error number (0 where none
// applies, as for a file too large to be read) and its words.
struct IoError {
    int number = 0;
    std::string text;
};

// Reads a whole file as UTF-8 text, and the stamp of the file read. False,
// with the reason, when it cannot be read or is larger than maxBytes.
bool Read(const std::string& path, std::string& text, IoError& error, std::size_t maxBytes = 64u << 20,
          FileStamp* stamp = nullptr);
bool Read(const std::string& path, std::string& text, std::string& error, std::size_t maxBytes = 64u << 20);
// The same for the file's bytes as they stand. False, with the reason, when
// it cannot be read or is larger than maxBytes (error number 0). Only a plain
// file is read: a pipe or a folder at the path is refused without waiting
// for a writer.
bool ReadBytes(const std::string& path, std::string& bytes, IoError& error, std::size_t maxBytes = 64u << 20,
               FileStamp* stamp = nullptr);

// Writes the whole text into a new file beside the old one (a
// ReplacementFile: made exclusively in a private folder of its own, never
// through a link that stands there), given the old file's permissions, and
// renames it over the old one, so a failed write never leaves half a file.
// False, with the reason, on failure; the old file is then untouched.
// `written` receives the new file's stamp. `mayReplace`, when given, is
// asked immediately before the rename; false from it keeps the old file.
bool WriteReplacing(const std::string& path, std::string_view text, IoError& error, FileStamp* written = nullptr,
                    const std::function<bool()>& mayReplace = {});
bool WriteReplacing(const std::string& path, std::string_view text, std::string& error);

// Where a file kept as a symbolic link is saved: the file at the end of the
// links that stand at `path` (a relative one taken from its own folder), so
// that the file is replaced there and the links stay; `path` itself where
// no link stands. A link is followed only when it is this user's or that
// of the owner of the folder it stands in (as the system's protection of
// links has it), so nobody else who can write in the folder sends the save
// elsewhere. Empty, with the reason, when a link is someone else's (EPERM)
// or the links go round (ELOOP); `link` receives the last link followed.
std::string LinkedFile(const std::string& path, IoError& error, std::string* link = nullptr);

// Copies a file byte for byte into a new file made exclusively at `to`
// (never through a link that stands there) with the file's permissions.
// False, with the reason, on failure (EEXIST when something stands at `to`);
// nothing is left at `to` then.
bool CopyToNewFile(const std::string& from, const std::string& to, IoError& error);

// The random part of the temporary names beside a file comes from here
// (ReplacementFile::SetNameSource); tests set it to know the name. Null
// restores the random one.
using TemporaryNameSource = std::string (*)();
void SetTemporaryNameSource(TemporaryNameSource source);

}  // namespace TextFile
