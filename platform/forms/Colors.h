#pragma once

#include <QColor>

// Colours as the old toolkit numbered them: red + 256 × green + 65536 × blue,
// and the system colours (0x80000000 + the index of the system colour).
namespace Colors {

constexpr long RGB(int red, int green, int blue)
{
    return static_cast<long>(red & 0xFF) + 256L * (green & 0xFF) + 65536L * (blue & 0xFF);
}

inline constexpr long vbBlack = 0x000000;
inline constexpr long vbWhite = 0xFFFFFF;
inline constexpr long vbRed = 0x0000FF;
inline constexpr long vbGreen = 0x00FF00;
inline constexpr long vbBlue = 0xFF0000;
inline constexpr long vbYellow = 0x00FFFF;

// System colours, drawn in the old toolkit's light colours whatever the
// desktop's scheme (platform/forms/FormPalette.h).
inline constexpr long vbWindowBackground = 0x80000005;
inline constexpr long vbWindowText = 0x80000008;
inline constexpr long vbButtonFace = 0x8000000F;
inline constexpr long vbGrayText = 0x80000011;  // the grey of disabled text
inline constexpr long vbButtonText = 0x80000012;

// A colour number as a Qt colour. A number given as a negative 32-bit value
// (the old toolkit's way of writing the system colours) is read as such.
QColor ToQColor(long number);
// A Qt colour as a plain RGB colour number (alpha is dropped).
long FromQColor(const QColor& color);

}  // namespace Colors
