#pragma once

#include "platform/files/ErrorWords.h"
#include "platform/files/FileStamp.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Text files in the single-byte Windows-1252 code page: bytes on disk,
// UTF-8 inside the program. The tick "ü" is byte 252. The files themselves
// are read and written by the helpers of platform/files.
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

// Reads a whole file as UTF-8 text, and the stamp of the file read. False,
// with the reason, when it cannot be read or is larger than maxBytes.
bool Read(const std::string& path, std::string& text, Files::IoError& error, std::size_t maxBytes = 64u << 20,
          Files::FileStamp* stamp = nullptr);
bool Read(const std::string& path, std::string& text, std::string& error, std::size_t maxBytes = 64u << 20);
// Writes the whole text in the code page as Files::WriteReplacing writes a
// file's bytes: into a new file beside the old one that replaces it only
// once complete. False, with the reason, on failure; the old file is then
// untouched.
bool WriteReplacing(const std::string& path, std::string_view text, Files::IoError& error,
                    Files::FileStamp* written = nullptr, const std::function<bool()>& mayReplace = {});
bool WriteReplacing(const std::string& path, std::string_view text, std::string& error);

}  // namespace TextFile
