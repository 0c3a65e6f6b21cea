// LibreOffice headless as the real client in the tests: workbooks the
// program saved, converted (and so opened and computed) by it.
#pragma once

#include <string>
#include <vector>

namespace LibreOffice {

// Converts `files` in one run of LibreOffice, with a profile of its own in
// `profileFolder` so that no other LibreOffice interferes, into `outFolder`
// with the filter `to` ("xlsx", or "csv:..." with its options). Empty when it
// worked, otherwise what went wrong (LibreOffice missing included: the
// scripts install it, so a run without it is a failure, not a skip).
std::string Convert(const std::vector<std::string>& files, const std::string& to, const std::string& outFolder,
                    const std::string& profileFolder);

}  // namespace LibreOffice
