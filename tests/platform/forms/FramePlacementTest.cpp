#include "platform/forms/FramePlacement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* what;
    QRect area;
    QMargins frame;  // left, top, right, bottom
    QRect window;
    QRect expected;
};

// A screen of 1600 x 1000 with a frame of one pixel at the sides, a title
// bar of 20 above and a bottom edge of 5, as the window manager reports them.
const QRect Screen(0, 0, 1600, 1000);
const QMargins Frame(1, 20, 1, 5);

TEST(WindowWithinArea, BringsTheWholeFrameOntoTheArea)
{
    const PlacementCase cases[] = {
        {"a frame that fits keeps its place", Screen, Frame, {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"the frame touching every edge fits", Screen, Frame, {1, 20, 1598, 975}, {1, 20, 1598, 975}},
        {"restored with the maximised size: frame at (-1,-1), 1602 x 1006", Screen, Frame,
         {0, 19, 1600, 981}, {1, 20, 1598, 975}},
        {"a page taller than the screen shrinks to it, keeping its left", Screen, Frame,
         {404, 20, 792, 986}, {404, 20, 792, 975}},
        {"out at the right and the bottom: moved in whole", Screen, Frame,
         {1500, 900, 400, 300}, {1199, 695, 400, 300}},
        {"the title bar above the top: moved down", Screen, Frame, {-50, 5, 400, 300}, {1, 20, 400, 300}},
        {"a panel above the free area", QRect(0, 30, 1600, 970), Frame, {100, 40, 400, 300}, {100, 50, 400, 300}},
        {"no frame, bigger both ways", Screen, QMargins(), {-10, -10, 2000, 1500}, {0, 0, 1600, 1000}},
        {"an area smaller than the frame leaves a window of one pixel", QRect(0, 0, 2, 20), Frame,
         {0, 0, 400, 300}, {1, 20, 1, 1}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowWithinArea(c.area, c.frame, c.window), c.expected);
    }
}

}  // namespace
