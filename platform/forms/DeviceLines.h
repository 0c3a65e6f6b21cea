#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;
class QWidget;

// Borders and straight lines laid on whole device pixels. On a screen whose
// pixel ratio is not a whole number (1.25, 1.5, 1.6) a one-pixel line drawn
// with a pen falls between device pixels, and where the control's clip or a
// neighbour's fill takes the pixels it would have covered it is not drawn at
// all. These put every line on whole device pixels, at least one wide (its
// logical width at the ratio, rounded down, so that one border has one width
// at a ratio wherever it stands), inside the box it borders; at a ratio of 1
// they cover exactly the pixels a one-pixel pen covers.
namespace DeviceLines {

// The outline of `box` (in the painter's coordinates), `width` logical
// pixels wide, lying inside the box: its outer edges are the box's edges
// rounded to device pixels, as Qt rounds a fill of the box and a control's
// clip.
void DrawBorder(QPainter& painter, const QRectF& box, double width, const QColor& color);

// A horizontal or vertical line from `from` to `to` (the end excluded),
// `width` logical pixels across, centred on them. A slanted line is drawn
// with a smooth pen.
void DrawStraightLine(QPainter& painter, const QPointF& from, const QPointF& to, double width,
                      const QColor& color);

// The frame the widget's style draws around a list or text view (QFrame's
// styled panel), drawn by that style on whole device pixels, one device
// pixel wide, wherever the ratio or the widget's place does not fall on
// them; elsewhere the style draws it as it always does.
void SnapStyledFrame(QWidget* widget);

}  // namespace DeviceLines
