#pragma once

#include "platform/files/ErrorWords.h"

#include <string>

// Copies a file byte for byte into a new file made exclusively at `to`
// (never through a link that stands there) with the file's permissions.
// False, with the reason, on failure (EEXIST when something stands at `to`);
// nothing is left at `to` then.
namespace Files {

bool CopyToNewFile(const std::string& from, const std::string& to, IoError& error);

}  // namespace Files
