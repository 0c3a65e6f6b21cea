#pragma once

#include <string>

// The letter case of the ASCII letters, the same whatever the desktop's
// language: the C library's toupper and tolower follow it, and under Turkish
// "i" has no capital of one byte, so "initiatives" would stay small and a
// column "i" would name no column. Other characters are kept as they are.
namespace AsciiCase {

constexpr char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string Upper(std::string text)
{
    for (char& c : text)
        c = Upper(c);
    return text;
}

inline std::string Lower(std::string text)
{
    for (char& c : text)
        c = Lower(c);
    return text;
}

}  // namespace AsciiCase
