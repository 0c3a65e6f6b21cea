// A shadow obscured by a text box without fill: drawn apart, behind the box,
// where the box does not cover it, so it never falls on the text.
#include "platform/spreadsheet/ShapeDrawing.h"
#include "platform/spreadsheet/Workbook.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Spreadsheet;
using testing::HasSubstr;
using testing::Not;

// Writes a path point given in pixels. Drawings measure in EMU, 914400 to the inch, which at 96
// pixels to the inch is 9525 for each pixel.
std::string Point(long long x, long long y)
{
    return "<a:pt x=\"" + std::to_string(x * 9525) + "\" y=\"" + std::to_string(y * 9525) + "\"/>";
}

TEST(ObscuredShadow, ATextBoxWithoutFillHasItsShadowDrawnApart)
{
    // The last field tells whether the shadow is expected in an anchor of its own.
    struct Case {
        const char* name;
        bool text;
        bool fill;
        bool obscured;
        bool apart;
    };
    // The shadow is drawn apart when the box has text, has no fill and has its shadow obscured,
    // all three together. The other rows each change one of these and must keep the ordinary
    // shadow effect.
    const Case cases[] = {
        {"text box without fill", true, false, true, true},
        {"shadow not obscured", true, false, false, false},
        {"frame without text", false, false, true, false},
        {"text box with a fill", true, true, true, false},
    };
    for (const Case& c : cases) {
        Workbook book;
        Worksheet& sheet = book.Worksheets(1);
        // 500, 158, 331 and 263 pixels; the first preset shadow lies 4
        // points (5 pixels) up and left.
        Shape& box = sheet.AddShape(msoShapeRectangle, 375, 118.25, 248, 197);
        box.Fill().SetVisible(c.fill);
        box.Shadow().SetType(1);
        box.Shadow().SetObscured(c.obscured);
        if (c.text)
            box.TextFrame().Characters().SetText("Most of our clients");
        const std::vector<std::string> anchors = ShapeAnchors(sheet);
        // The count must hold before front and back are used. The box is the last anchor in both
        // cases, and a separate shadow comes before it because later anchors are drawn over
        // earlier ones.
        ASSERT_EQ(anchors.size(), c.apart ? 2u : 1u) << c.name;
        const std::string& own = anchors.back();
        EXPECT_THAT(own, HasSubstr("<a:prstGeom prst=\"rect\">")) << c.name;
        if (!c.apart) {
            EXPECT_THAT(own, HasSubstr("<a:outerShdw")) << c.name;
            continue;
        }
        // With the shadow in its own anchor, an effect left on the box would draw it a second
        // time.
        EXPECT_THAT(own, Not(HasSubstr("<a:effectLst>")));
        EXPECT_THAT(own, HasSubstr("<a:noFill/>"));
        const std::string& shadow = anchors.front();
        // The shadow has the size of the box and starts 5 pixels up and left of it: 500 - 5 = 495
        // and 158 - 5 = 153. Within the shadow the box begins at (5, 5) and reaches past the right
        // and bottom edges, so the cut-out ends at (331, 263). Its outline runs the opposite way
        // round to the outer one, which leaves a strip along the top and left.
        EXPECT_THAT(shadow, HasSubstr("<a:off x=\"" + std::to_string(495 * 9525) + "\" y=\"" +
                                      std::to_string(153 * 9525) + "\"/><a:ext cx=\"" + std::to_string(331 * 9525) +
                                      "\" cy=\"" + std::to_string(263 * 9525) + "\"/>"));
        // the shadow's rectangle, and against it the part the box covers
        EXPECT_THAT(shadow, HasSubstr("<a:moveTo>" + Point(0, 0) + "</a:moveTo><a:lnTo>" + Point(331, 0) +
                                      "</a:lnTo><a:lnTo>" + Point(331, 263) + "</a:lnTo><a:lnTo>" + Point(0, 263) +
                                      "</a:lnTo><a:close/><a:moveTo>" + Point(5, 5) + "</a:moveTo><a:lnTo>" +
                                      Point(5, 263) + "</a:lnTo><a:lnTo>" + Point(331, 263) + "</a:lnTo><a:lnTo>" +
                                      Point(331, 5) + "</a:lnTo><a:close/>"));
        EXPECT_THAT(shadow, HasSubstr("<a:solidFill><a:srgbClr val=\"808080\"/></a:solidFill><a:ln><a:noFill/></a:ln>"));
        // The text belongs to the box alone. A copy in the shadow's anchor would show twice.
        EXPECT_THAT(shadow, Not(HasSubstr("<xdr:txBody>")));
    }
}

// A shadow that the box covers whole shows nothing and is left out.
TEST(ObscuredShadow, AShadowTheBoxCoversWholeIsLeftOut)
{
    Workbook book;
    Worksheet& sheet = book.Worksheets(1);
    Shape& box = sheet.AddShape(msoShapeRectangle, 100, 100, 50, 50);
    box.Fill().SetVisible(false);
    box.Shadow().SetType(1);
    box.Shadow().SetObscured(true);
    // The offsets come after the type because choosing a preset brings an offset of its own. With
    // both at zero the shadow lies exactly under the box.
    box.Shadow().SetOffsetX(0);
    box.Shadow().SetOffsetY(0);
    box.TextFrame().Characters().SetText("x");
    const std::vector<std::string> anchors = ShapeAnchors(sheet);
    ASSERT_EQ(anchors.size(), 1u);
    // The one anchor left is the box, and the shadow must not return to it as an effect either.
    EXPECT_THAT(anchors[0], Not(HasSubstr("<a:effectLst>")));
}

}  // namespace
