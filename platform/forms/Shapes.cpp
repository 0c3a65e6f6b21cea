/*
 * Paints the forms' shapes and lines as widgets that let the mouse through. The setters store
 * their values, brought into range where they have one, and ask for a repaint; colours stay
 * numbers until paintEvent has Colors::ToQColor convert them. A FormShape paints within whatever
 * rectangle it is given, while a FormLine works out its own geometry from its two ends through
 * Place. Solid rectangles, squares and lines go to DeviceLines, the other outlines to QPainter.
 */
#include "platform/forms/Shapes.h"

#include "platform/forms/Colors.h"
#include "platform/forms/DeviceLines.h"
#include "platform/forms/Twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

Qt::PenStyle PenStyle(int style)
{
    switch (style) {
    case vbTransparent: return Qt::NoPen;
    case vbBSDash: return Qt::DashLine;
    case vbBSDot: return Qt::DotLine;
    case vbBSDashDot: return Qt::DashDotLine;
    case vbBSDashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle BrushStyle(int fillStyle)
{
    switch (fillStyle) {
    case FormShape::vbFSSolid: return Qt::SolidPattern;
    case FormShape::vbHorizontalLine: return Qt::HorPattern;
    case FormShape::vbVerticalLine: return Qt::VerPattern;
    case FormShape::vbUpwardDiagonal: return Qt::BDiagPattern;
    case FormShape::vbDownwardDiagonal: return Qt::FDiagPattern;
    case FormShape::vbCross: return Qt::CrossPattern;
    case FormShape::vbDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

}  // namespace

FormShape::FormShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormShape::SetShape(int shape)
{
    shape_ = std::clamp(shape, 0, 5);
    update();
}

void FormShape::SetBackStyle(int style)
{
    backStyle_ = style == Opaque ? Opaque : Transparent;
    update();
}

void FormShape::SetBackColor(long color)
{
    backColor_ = color;
    update();
}

void FormShape::SetFillStyle(int style)
{
    fillStyle_ = std::clamp(style, 0, 7);
    update();
}

void FormShape::SetFillColor(long color)
{
    fillColor_ = color;
    update();
}

void FormShape::SetBorderStyle(int style)
{
    borderStyle_ = std::clamp(style, 0, 6);
    update();
}

void FormShape::SetBorderColor(long color)
{
    borderColor_ = color;
    update();
}

void FormShape::SetBorderWidth(int pixels)
{
    borderWidth_ = std::max(1, pixels);
    update();
}

void FormShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Curves are smoothed; shapes numbered below vbShapeOval keep hard pixel edges.
    painter.setRenderHint(QPainter::Antialiasing, shape_ >= vbShapeOval);

    // Squares and circles stand centred in the control at its smaller side.
    QRectF box = rect();
    if (shape_ == vbShapeSquare || shape_ == vbShapeCircle || shape_ == vbShapeRoundedSquare) {
        // In a control 100 by 60 the side is 60, so the box runs from x 20 to 80 and y 0 to 60.
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // The border lies inside the control.
    const double pen = borderStyle_ == vbTransparent ? 0 : borderWidth_;
    // QPainter centres a pen on its path, so the path moves in by half: a pen of 4 shifts each
    // edge by 2.
    box = box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    const double radius = std::min(box.width(), box.height()) / 6;

    const auto draw = [&](const QBrush& brush, const QPen& outline) {
        painter.setBrush(brush);
        painter.setPen(outline);
        switch (shape_) {
        case vbShapeOval:
        case vbShapeCircle: painter.drawEllipse(box); break;
        case vbShapeRoundedRectangle:
        case vbShapeRoundedSquare: painter.drawRoundedRect(box, radius, radius); break;
        default: painter.drawRect(box); break;
        }
    };
    // The order matters: a hatched fill leaves gaps through which the back colour shows, and the
    // border then covers the edge of both.
    if (backStyle_ == Opaque)
        draw(QBrush(Colors::ToQColor(backColor_)), Qt::NoPen);
    if (fillStyle_ != vbFSTransparent)
        draw(QBrush(Colors::ToQColor(fillColor_), BrushStyle(fillStyle_)), Qt::NoPen);
    if (borderStyle_ == vbTransparent)
        return;
    const bool solid = borderStyle_ == vbBSSolid || borderStyle_ == vbBSInsideSolid;
    // DrawBorder is given the outer edge, so the inset is undone here: with a pen of 4 each side
    // moves back out by 2.
    if (solid && (shape_ == vbShapeRectangle || shape_ == vbShapeSquare))
        DeviceLines::DrawBorder(painter, box.adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2), borderWidth_,
                                Colors::ToQColor(borderColor_));
    else
        draw(Qt::NoBrush, QPen(Colors::ToQColor(borderColor_), borderWidth_, PenStyle(borderStyle_)));
}

// ---------------------------------------------------------------------------

FormLine::FormLine(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Place();
}

void FormLine::SetEnds(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Place();
}

void FormLine::SetBorderColor(long color)
{
    color_ = color;
    update();
}

void FormLine::SetBorderWidth(int pixels)
{
    width_ = std::max(1, pixels);
    // The width decides the padding in Place, so the geometry must follow; a style change needs
    // only a repaint.
    Place();
}

void FormLine::SetBorderStyle(int style)
{
    style_ = std::clamp(style, 0, 6);
    update();
}

void FormLine::Place()
{
    // The box around the line, widened by the pen so that a horizontal or
    // vertical line still has room to be drawn.
    const int pad = width_ / 2 + 1;
    // For a width of 1 the padding is 1: a vertical line at pixel 10 gets columns 9 to 11, which
    // is 11 - 9 + 1 = 3 wide.
    const int left = std::min(Twips::ToPixels(x1_), Twips::ToPixels(x2_)) - pad;
    const int top = std::min(Twips::ToPixels(y1_), Twips::ToPixels(y2_)) - pad;
    const int right = std::max(Twips::ToPixels(x1_), Twips::ToPixels(x2_)) + pad;
    const int bottom = std::max(Twips::ToPixels(y1_), Twips::ToPixels(y2_)) + pad;
    setGeometry(left, top, right - left + 1, bottom - top + 1);
    // Moving the line to the other diagonal of the same box leaves the geometry unchanged, so the
    // repaint is asked for explicitly.
    update();
}

void FormLine::paintEvent(QPaintEvent*)
{
    if (style_ == vbTransparent)
        return;
    QPainter painter(this);
    // The ends are in the parent's coordinates while painting starts at the widget's own corner:
    // pixel 10 in a widget at 9 is painted at 1.
    const QPoint origin = pos();
    const QPointF from(Twips::ToPixels(x1_) - origin.x(), Twips::ToPixels(y1_) - origin.y());
    const QPointF to(Twips::ToPixels(x2_) - origin.x(), Twips::ToPixels(y2_) - origin.y());
    const QColor color = Colors::ToQColor(color_);
    if (style_ == vbBSSolid || style_ == vbBSInsideSolid) {
        DeviceLines::DrawStraightLine(painter, from, to, width_, color);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // A flat cap stops the line at its ends, where Qt's default square cap would run half a pen
    // width past.
    painter.setPen(QPen(color, width_, PenStyle(style_), Qt::FlatCap));
    painter.drawLine(from, to);
}
