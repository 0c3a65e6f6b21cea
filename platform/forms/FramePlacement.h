#pragma once

#include <QMargins>
#include <QRect>

// Where a top-level window goes so that its whole frame (the window
// manager's border and title bar, `frame` wide on each side) stands within
// an area of the screen: given the window's own geometry (inside its frame),
// the geometry to give it. A frame that fits keeps its place; one that stands
// out is moved in, and one bigger than the area shrinks to the area.
QRect WindowWithinArea(const QRect& area, const QMargins& frame, const QRect& window);
