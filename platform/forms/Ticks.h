#pragma once

#include <string>
#include <string_view>

// The data keeps a tick as "ü" (drawn as a check mark by a symbol font the
// desktop here does not have); screens show it as "✔" (U+2714).
namespace Ticks {

inline constexpr std::string_view Stored = "\xC3\xBC";   // ü
inline constexpr std::string_view Shown = "\xE2\x9C\x94";  // ✔

// Every tick of a text in a tick cell or mark as it is shown, and back.
std::string ToScreen(std::string_view stored);
std::string FromScreen(std::string_view shown);

}  // namespace Ticks
