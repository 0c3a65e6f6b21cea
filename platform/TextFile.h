#pragma once

#include <string>
#include <string_view>

// Text files in the single-byte Windows-1252 code page: bytes on disk,
// UTF-8 inside the program. The tick "ü" is byte 252.
namespace TextFile {

std::string FromWindows1252(std::string_view bytes);
// Characters the code page cannot hold become "?".
std::string ToWindows1252(std::string_view utf8);

// Reads a whole file as UTF-8 text. False, with the reason, when it cannot be
// read or is larger than maxBytes.
bool Read(const std::string& path, std::string& text, std::string& error, std::size_t maxBytes = 64u << 20);

// Writes the whole text under a temporary name beside the file and renames it
// over the old one, so a failed write never leaves half a file. False, with
// the reason, on failure; the old file is then untouched.
bool WriteReplacing(const std::string& path, std::string_view text, std::string& error);

}  // namespace TextFile
