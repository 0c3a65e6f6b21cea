/*
 * Fits a window's frame into an area by growing, clamping and shrinking back.
 */
#include "platform/forms/FramePlacement.h"

#include <algorithm>

QRect WindowWithinArea(const QRect& area, const QMargins& frame, const QRect& window)
{
    const QRect outer = window.marginsAdded(frame);
    if (area.contains(outer))
        return window;
    // Shrinking first keeps each clamp's bounds in order: in an area from 0 to 99, a frame 40 wide
    // may start at 0 to 60.
    const QSize size = outer.size().boundedTo(area.size());
    const int left = std::clamp(outer.left(), area.left(), area.right() + 1 - size.width());
    const int top = std::clamp(outer.top(), area.top(), area.bottom() + 1 - size.height());
    const QRect inner = QRect(QPoint(left, top), size).marginsRemoved(frame);
    return QRect(inner.topLeft(), inner.size().expandedTo(QSize(1, 1)));
}
