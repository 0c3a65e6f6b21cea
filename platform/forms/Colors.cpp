/*
 * Converts between colour numbers and Qt colours, looking system colours up in the fixed light
 * palette and splitting the others into their bytes.
 */
#include "platform/forms/Colors.h"

#include "platform/forms/FormPalette.h"

#include <QPalette>

#include <cstdint>

namespace Colors {

QColor ToQColor(long number)
{
    // Wraps a negative number to its 32-bit pattern: -2147483633 becomes 0x8000000F, the button
    // face.
    const auto bits = static_cast<std::uint32_t>(number);
    if (bits & 0x80000000u) {
        // The old toolkit's colours, not the desktop's: the forms set their
        // own colours beside these, for a light scheme.
        const QPalette& palette = FormPalette::Light();
        switch (bits & 0xFFu) {
        case 0x05: return palette.color(QPalette::Active, QPalette::Base);
        case 0x08: return palette.color(QPalette::Active, QPalette::Text);
        case 0x0F: return palette.color(QPalette::Active, QPalette::Button);
        case 0x11: return palette.color(QPalette::Disabled, QPalette::WindowText);
        case 0x12: return palette.color(QPalette::Active, QPalette::ButtonText);
        // An index not listed above is shown in the window colour.
        default: return palette.color(QPalette::Active, QPalette::Window);
        }
    }
    // Red is the lowest byte, so 0x00FFFF gives red 255, green 255, blue 0, which is yellow.
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

long FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace Colors
