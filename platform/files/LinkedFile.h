#pragma once

#include "platform/files/ErrorWords.h"

#include <string>

// Where a file kept as a symbolic link is saved: the file at the end of the
// links that stand at `path` (a relative one taken from its own folder), so
// that the file is replaced there and the links stay; `path` itself where
// no link stands. A link is followed only when it is this user's or that
// of the owner of the folder it stands in (as the system's protection of
// links has it), so nobody else who can write in the folder sends the save
// elsewhere. Empty, with the reason, when a link is someone else's (EPERM)
// or the links go round (ELOOP); `link` receives the last link followed.
namespace Files {

std::string LinkedFile(const std::string& path, IoError& error, std::string* link = nullptr);

}  // namespace Files
