#pragma once

#include <string>

// Why a folder cannot take more data (a full disk, a quota): the reason in
// the user's words, or the empty text when a small trial file fits.
namespace Files {

std::string FolderCannotTakeData(const std::string& folder);

}  // namespace Files
