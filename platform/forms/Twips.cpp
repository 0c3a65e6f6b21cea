#include "platform/forms/Twips.h"

#include "platform/forms/Controls.h"

#include <QRectF>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace Twips {
namespace {

// The exact values last set, kept on the widget beside its pixel geometry
// in one property (one look-up and one change event for a whole place); a
// value never set is NaN.
constexpr const char* kPlace = "hrpTwipsPlace";
enum Component { kLeft, kTop, kWidth, kHeight };

std::array<double, 4> Stored(const QWidget* widget)
{
    const QVariant stored = widget->property(kPlace);
    if (!stored.isValid())
        return {NAN, NAN, NAN, NAN};
    const QRectF place = stored.toRectF();
    return {place.x(), place.y(), place.width(), place.height()};
}

void Store(QWidget* widget, const std::array<double, 4>& values)
{
    widget->setProperty(kPlace, QRectF(values[0], values[1], values[2], values[3]));
}

double Read(const QWidget* widget, Component component, int pixels)
{
    const double twips = Stored(widget)[component];
    if (!std::isnan(twips) && ToPixels(twips) == pixels)
        return twips;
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
    Store(widget, {place.left, place.top, place.width, place.height});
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
    std::array<double, 4> values = Stored(widget);
    values[kWidth] = std::max(0.0, width);
    values[kHeight] = std::max(0.0, height);
    Store(widget, values);
}

}  // namespace Twips
