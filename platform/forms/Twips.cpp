#include "platform/forms/Twips.h"

#include "platform/forms/Controls.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Twips {
namespace {

// The exact values last set, kept on the widget beside its pixel geometry.
constexpr const char* kLeft = "hrpTwipsLeft";
constexpr const char* kTop = "hrpTwipsTop";
constexpr const char* kWidth = "hrpTwipsWidth";
constexpr const char* kHeight = "hrpTwipsHeight";

double Read(const QWidget* widget, const char* key, int pixels)
{
    const QVariant stored = widget->property(key);
    if (stored.isValid()) {
        const double twips = stored.toDouble();
        if (ToPixels(twips) == pixels)
            return twips;
    }
    return FromPixels(pixels);
}

// A hidden label leaves the size of its text for later (Controls.h): its
// size is taken before it is read or set here.
void TakePendingSize(const QWidget* widget)
{
    if (auto* label = qobject_cast<FormLabel*>(const_cast<QWidget*>(widget)))
        label->TakePendingSize();
}

struct Place {
    double left, top, width, height;
};

// A move keeps a size left for later, which a later fit then sets at the
// same top-left corner.
Place Current(const QWidget* widget)
{
    return {Left(widget), Top(widget), Read(widget, kWidth, widget->width()),
            Read(widget, kHeight, widget->height())};
}

void Apply(QWidget* widget, Place place)
{
    place.width = std::max(0.0, place.width);
    place.height = std::max(0.0, place.height);
    widget->setGeometry(ToPixels(place.left), ToPixels(place.top), ToPixels(place.width), ToPixels(place.height));
    widget->setProperty(kLeft, place.left);
    widget->setProperty(kTop, place.top);
    widget->setProperty(kWidth, place.width);
    widget->setProperty(kHeight, place.height);
}

// Changes one of the four values and keeps the others as they read now.
void SetOne(QWidget* widget, double Place::*field, double value)
{
    Place p = Current(widget);
    p.*field = value;
    Apply(widget, p);
}

}  // namespace

int ToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / PerPixel));
}

double FromPixels(int pixels)
{
    return pixels * PerPixel;
}

void Move(QWidget* widget, double left, double top, double width, double height)
{
    TakePendingSize(widget);  // the size given here is the one that stands
    Apply(widget, {left, top, width, height});
}

void Move(QWidget* widget, double left, double top)
{
    Place p = Current(widget);
    p.left = left;
    p.top = top;
    Apply(widget, p);
}

void SetLeft(QWidget* widget, double left)
{
    SetOne(widget, &Place::left, left);
}

void SetTop(QWidget* widget, double top)
{
    SetOne(widget, &Place::top, top);
}

void SetWidth(QWidget* widget, double width)
{
    TakePendingSize(widget);
    SetOne(widget, &Place::width, width);
}

void SetHeight(QWidget* widget, double height)
{
    TakePendingSize(widget);
    SetOne(widget, &Place::height, height);
}

double Left(const QWidget* widget)
{
    return Read(widget, kLeft, widget->x());
}

double Top(const QWidget* widget)
{
    return Read(widget, kTop, widget->y());
}

double Width(const QWidget* widget)
{
    TakePendingSize(widget);
    return Read(widget, kWidth, widget->width());
}

double Height(const QWidget* widget)
{
    TakePendingSize(widget);
    return Read(widget, kHeight, widget->height());
}

void NoteSize(QWidget* widget, double width, double height)
{
    widget->setProperty(kWidth, std::max(0.0, width));
    widget->setProperty(kHeight, std::max(0.0, height));
}

}  // namespace Twips
