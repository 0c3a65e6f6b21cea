#pragma once

class QWidget;

// Places and sizes in twips: 1440 to the inch, 15 to a device-independent
// pixel. A control's place is relative to its container (the form's inner
// area, or a frame); a form's place is its window's, without the window
// manager's frame.
namespace Twips {

inline constexpr double PerPixel = 15.0;

int ToPixels(double twips);
double FromPixels(int pixels);

// The values set are read back exactly as long as the widget still stands
// where they put it (a pixel holds 15 twips, so 2390 and 2385 share one);
// once something else has moved or sized it, its pixel place counts.
// Negative sizes count as 0.
void Move(QWidget* widget, double left, double top, double width, double height);
void Move(QWidget* widget, double left, double top);
void SetLeft(QWidget* widget, double left);
void SetTop(QWidget* widget, double top);
void SetWidth(QWidget* widget, double width);
void SetHeight(QWidget* widget, double height);

double Left(const QWidget* widget);
double Top(const QWidget* widget);
double Width(const QWidget* widget);
double Height(const QWidget* widget);

// Notes a size that something else gave the widget in pixels, so that it
// reads back in the twips asked for (used for a form's inner area).
void NoteSize(QWidget* widget, double width, double height);

}  // namespace Twips
