#include "platform/forms/DeviceLines.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace DeviceLines {
namespace {

// Where an edge falls exactly half-way between two device pixels, which
// way Qt's rounding of the clip goes depends on the last bit of a
// multiplication: the line then takes the pixel on its inner side, which
// the clip always holds.
constexpr double kInwards = 1e-6;

bool Whole(double value)
{
    return std::abs(value - std::round(value)) < 1e-6;
}

// A whole scale and a whole shift: every logical pixel is whole device
// pixels, where a style's lines are drawn as they are.
bool OnWholePixels(const QTransform& device)
{
    return Whole(device.m11()) && Whole(device.m22()) && Whole(device.dx()) && Whole(device.dy());
}

// A painter whose coordinates map to device pixels by a scale and a shift
// (no turn, no mirror): the only kind that lines are laid on pixels for.
bool ScaledAndShifted(const QTransform& device)
{
    return device.type() <= QTransform::TxScale && device.m11() > 0 && device.m22() > 0;
}

// Device pixels from `from` to `to` (the end excluded).
struct Span {
    int from, to;
};

// The device pixels of a stretch given in device coordinates: its ends
// rounded, at least one pixel.
Span Snapped(double from, double to)
{
    const int a = static_cast<int>(std::lround(from + kInwards));
    const int b = static_cast<int>(std::lround(to - kInwards));
    return {a, std::max(b, a + 1)};
}

// A line's device pixels across: its width at the ratio rounded down, so
// that a one-pixel line is never wider than the fewest device pixels one
// logical pixel covers (1 at a ratio of 1.5, where logical pixels alternate
// between 1 and 2). The borders of two boxes that overlap by a logical pixel
// or more (the cells of a grid laid out in twips) then show as one line of
// that width wherever they meet: the upper box's border covers the lower
// one's, which never reaches out beside it.
int Thickness(double width, double scale)
{
    return std::max(1, static_cast<int>(std::floor(width * scale + kInwards)));
}

// Runs `draw` with the painter's coordinates in device pixels.
template <typename Draw>
void InDevicePixels(QPainter& painter, const Draw& draw)
{
    const QTransform world = painter.worldTransform();
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(painter.deviceTransform().inverted() * world);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw();
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setWorldTransform(world);
}

// The style of the widgets given to SnapStyledFrame: the application's
// style, except that a styled frame off whole device pixels is drawn by it
// in device pixels, at the frame's rounded place: its lines one device
// pixel wide.
class WholePixelFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const QTransform device = painter ? painter->deviceTransform() : QTransform();
        if (element != PE_Frame || !frame || !painter || !ScaledAndShifted(device) || OnWholePixels(device)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRectF place = device.mapRect(QRectF(option->rect));
        const Span across = Snapped(place.left(), place.right());
        const Span down = Snapped(place.top(), place.bottom());
        QStyleOptionFrame copy = *frame;
        copy.rect = QRect(across.from, down.from, across.to - across.from, down.to - down.from);
        InDevicePixels(*painter, [&] { QProxyStyle::drawPrimitive(element, &copy, painter, widget); });
    }
};

QStyle* SharedFrameStyle()
{
    static QPointer<QStyle> shared;
    if (!shared) {
        shared = new WholePixelFrameStyle(QApplication::style()->name());
        shared->setParent(qApp);  // goes with the application
    }
    return shared;
}

}  // namespace

void DrawBorder(QPainter& painter, const QRectF& box, double width, const QColor& color)
{
    const QTransform device = painter.deviceTransform();
    if (!ScaledAndShifted(device)) {
        const double half = width / 2;
        painter.save();
        painter.setPen(QPen(color, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(half, half, -half, -half));
        painter.restore();
        return;
    }
    const QRectF place = device.mapRect(box);
    const Span x = Snapped(place.left(), place.right());
    const Span y = Snapped(place.top(), place.bottom());
    const int across = Thickness(width, device.m11());
    const int down = Thickness(width, device.m22());
    InDevicePixels(painter, [&] {
        if (x.to - x.from <= 2 * across || y.to - y.from <= 2 * down) {
            painter.fillRect(QRect(x.from, y.from, x.to - x.from, y.to - y.from), color);
            return;
        }
        painter.fillRect(QRect(x.from, y.from, x.to - x.from, down), color);
        painter.fillRect(QRect(x.from, y.to - down, x.to - x.from, down), color);
        painter.fillRect(QRect(x.from, y.from + down, across, y.to - y.from - 2 * down), color);
        painter.fillRect(QRect(x.to - across, y.from + down, across, y.to - y.from - 2 * down), color);
    });
}

void DrawStraightLine(QPainter& painter, const QPointF& from, const QPointF& to, double width, const QColor& color)
{
    const QTransform device = painter.deviceTransform();
    const bool level = from.y() == to.y();
    const bool upright = from.x() == to.x();
    if (!ScaledAndShifted(device) || (!level && !upright)) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
        painter.restore();
        return;
    }
    // The line's length runs from end to end; across it, it starts half
    // its width before the ends and is its width rounded to device pixels.
    const double half = width / 2;
    const QRectF band = level ? QRectF(QPointF(std::min(from.x(), to.x()), from.y() - half),
                                       QPointF(std::max(from.x(), to.x()), from.y() + half))
                              : QRectF(QPointF(from.x() - half, std::min(from.y(), to.y())),
                                       QPointF(from.x() + half, std::max(from.y(), to.y())));
    const QRectF place = device.mapRect(band);
    Span x = Snapped(place.left(), place.right());
    Span y = Snapped(place.top(), place.bottom());
    if (level)
        y.to = y.from + Thickness(width, device.m22());
    else
        x.to = x.from + Thickness(width, device.m11());
    InDevicePixels(painter, [&] { painter.fillRect(QRect(x.from, y.from, x.to - x.from, y.to - y.from), color); });
}

void SnapStyledFrame(QWidget* widget)
{
    widget->setStyle(SharedFrameStyle());
}

}  // namespace DeviceLines
