#pragma once

#include <string>
#include <string_view>

// Texts that come into the profile from outside files (a client's workbook,
// a web survey): the company name, the visitor's details and comments.
namespace ImportedText {

// The text as the client data file can hold it and the survey screen shows
// it: double quotes become apostrophes, control characters (line breaks and
// tabs included) blanks, and characters outside Windows-1252 (and broken
// UTF-8) "?".
std::string Clean(std::string_view utf8);

}  // namespace ImportedText
