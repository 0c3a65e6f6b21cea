#pragma once

#include "platform/forms/Colors.h"

#include <string>

// What the home form's source files share: the panel markers and the navy of
// its headings.
namespace frmHomeParts {

// The markers of the panel headers: a closed panel points down (click to
// expand), an open one up. The symbol font of the design is not on this
// desktop, so the markers are the Unicode arrows it drew.
inline const std::string ClosedMarker = "\r\xE2\x96\xBC";  // CR "▼"
inline const std::string OpenMarker = "\r\xE2\x96\xB2";    // CR "▲"

inline const long Navy = Colors::RGB(43, 75, 133);

}  // namespace frmHomeParts
