#pragma once

// A dark desktop colour scheme set on the application as a desktop's
// platform theme sets it, and the pictures of a form to compare under it.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

#include <string>

namespace DarkScheme {

// Light text on dark faces, the colours of a "darker" desktop scheme, its
// window, base and button faces given a tint that no form draws, so that a
// control that took one of them can be found in a picture.
inline QPalette Palette()
{
    struct RoleColor {
        QPalette::ColorRole role;
        QColor color;
    };
    const RoleColor roles[] = {
        {QPalette::WindowText, QColor(255, 255, 255)}, {QPalette::Button, QColor(70, 52, 48)},
        {QPalette::Light, QColor(151, 151, 151)},      {QPalette::Midlight, QColor(94, 92, 91)},
        {QPalette::Dark, QColor(48, 47, 46)},          {QPalette::Mid, QColor(74, 73, 71)},
        {QPalette::Text, QColor(255, 255, 255)},       {QPalette::BrightText, QColor(255, 255, 255)},
        {QPalette::ButtonText, QColor(255, 255, 255)}, {QPalette::Base, QColor(44, 62, 54)},
        {QPalette::Window, QColor(38, 30, 50)},        {QPalette::Shadow, QColor(231, 228, 224)},
        {QPalette::Highlight, QColor(18, 96, 138)},    {QPalette::HighlightedText, QColor(249, 249, 249)},
        {QPalette::Link, QColor(9, 134, 211)},         {QPalette::LinkVisited, QColor(167, 11, 6)},
        {QPalette::AlternateBase, QColor(92, 91, 90)}, {QPalette::ToolTipBase, QColor(63, 63, 54)},
        {QPalette::ToolTipText, QColor(255, 255, 255)}, {QPalette::PlaceholderText, QColor(255, 255, 255, 128)},
    };
    QPalette palette;
    for (const RoleColor& r : roles)
        palette.setColor(r.role, r.color);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    return palette;
}

// The desktop turning to the dark scheme, or back to a light one, while the
// program runs: its theme sets the palette on the application (and, turning
// dark, the palette and font of tooltips, as the toolkit takes them from
// the theme: tooltips are windows of their own).
inline void TurnDark()
{
    QApplication::setPalette(Palette());
    QToolTip::setPalette(Palette());
    QToolTip::setFont(QFont("DejaVu Serif", 15));  // unlike the application's
}

inline void TurnLight()
{
    QApplication::setPalette(QPalette(QColor(239, 239, 239)));
}

// A widget and everything on it as the screen shows it.
inline QImage Picture(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

// The pixels where two pictures of the same size differ, and the first of
// them (to name in a failure).
struct Difference {
    int pixels = 0;
    std::string first;
};

inline Difference Compare(const QImage& a, const QImage& b)
{
    Difference difference;
    if (a.size() != b.size()) {
        difference.pixels = -1;
        difference.first = "the pictures' sizes differ";
        return difference;
    }
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && difference.pixels++ == 0)
                difference.first = "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                                   a.pixelColor(x, y).name().toStdString() + " became " +
                                   b.pixelColor(x, y).name().toStdString();
    return difference;
}

}  // namespace DarkScheme
