#pragma once

#include <cstddef>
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

// The most characters a text box takes, as a spreadsheet cell holds them.
inline constexpr std::size_t MaxTypedLength = 32767;

// The first `characters` characters of a UTF-8 text (all of a shorter one).
std::string FirstCharacters(std::string_view utf8, std::size_t characters);

}  // namespace ImportedText
