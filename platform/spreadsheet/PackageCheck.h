#pragma once

#include <string>

// The check a saved package passes before it may replace the earlier file:
// the archive reads back, every part it declares is there, and every part
// is whole (its checksum holds, an XML part ends where its root element
// ends).
namespace Spreadsheet {

// The reason the package at `path` is not whole, in words for the user, or
// the empty text when it is.
std::string PackageProblem(const std::string& path);

}  // namespace Spreadsheet
