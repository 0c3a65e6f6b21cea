/*
 * Checks that the New... helpers return controls that are named, placed in twips and styled in one
 * call. The label test runs a table of places and looks through NewLabel and reads the result back
 * through the label's getters and Twips. The other tests leave out arguments, such as the place,
 * the stretch flag or a colour, to pin down what the helpers do by default.
 */
#include "platform/forms/ControlFactory.h"

#include "platform/forms/CheckControls.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const LongCaption = "A caption much longer than the label is wide, over several lines";

// A label comes out named, in its look, and where it was placed; an
// auto-size label takes its text's size only once placed, so a wrapping one
// keeps its placed width and grows downwards.
TEST(ControlFactory, LabelsTakeTheirLookAndPlace)
{
    // The rows give no font, which the loop adds. The first three also leave out backStyle, so
    // they pin LabelLook's default as Transparent.
    struct Case {
        const char* name;
        TwipsPlace place;
        LabelLook look;
        int backStyle;
        double width;   // 0: from the text, wider than the place
        double height;  // 0: from the text over several lines; -1: one line
    } cases[] = {
        {"Label1", {120, 45, 1500, 300}, {.caption = LongCaption}, FormControl::Transparent, 1500, 300},
        {"Label2(3)", {120, 45, 1500, 300}, {.caption = LongCaption, .wordWrap = true, .autoSize = true},
         FormControl::Transparent, 1500, 0},
        {"Label3", {2000, 4905}, {.caption = LongCaption, .autoSize = true}, FormControl::Transparent, 0, -1},
        {"Label4", {0, 0, 645, 225}, {.caption = "187", .backStyle = FormControl::Opaque}, FormControl::Opaque, 645,
         225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        // The look is rebuilt field by field to add the font, so a field newly used in the table
        // must be copied here too, or it never reaches the label.
        FormLabel* label =
            NewLabel(&form, c.name, c.place, {.font = MakeFont("Arial", 12, true), .caption = c.look.caption,
                                              .backStyle = c.look.backStyle, .wordWrap = c.look.wordWrap,
                                              .autoSize = c.look.autoSize});
        EXPECT_EQ(label->parentWidget(), &form);
        EXPECT_EQ(label->objectName().toStdString(), c.name);
        EXPECT_EQ(label->Caption(), c.look.caption);
        EXPECT_EQ(label->font().family().toStdString(), "Arial");
        EXPECT_EQ(label->BackStyle(), c.backStyle);
        EXPECT_EQ(label->WordWrap(), c.look.wordWrap);
        EXPECT_EQ(label->AutoSize(), c.look.autoSize);
        EXPECT_DOUBLE_EQ(Twips::Left(label), c.place.left);
        EXPECT_DOUBLE_EQ(Twips::Top(label), c.place.top);
        if (c.width > 0)
            EXPECT_DOUBLE_EQ(Twips::Width(label), c.width);
        else
            EXPECT_GT(Twips::Width(label), 3000);
        // A height of 0 expects more than 600 twips, twice the 300 placed. A height of -1 expects
        // under 450, less than two lines of 12 point text need (24 points are 480 twips).
        if (c.height > 0)
            EXPECT_DOUBLE_EQ(Twips::Height(label), c.height);
        else if (c.height < 0)
            EXPECT_LT(Twips::Height(label), 450);
        else
            EXPECT_GT(Twips::Height(label), 600);
    }
}

TEST(ControlFactory, LabelPlacedLaterKeepsTheContainersFont)
{
    QWidget form;
    form.setFont(MakeFont("Calibri", 9));
    // Neither place nor font is given, so the label takes the form's font, which is set before the
    // label is made.
    FormLabel* label = NewLabel(&form, "Label7", {.caption = "%"});
    EXPECT_EQ(label->font().family().toStdString(), "Calibri");
    EXPECT_EQ(label->font().pointSizeF(), 9);
    EXPECT_EQ(label->BackStyle(), FormControl::Transparent);
}

TEST(ControlFactory, ImagesFramesShapesBoxesAndButtons)
{
    QWidget form;
    // The argument after the place is the stretch flag, which is true when left out.
    FormImage* stretched = NewImage(&form, "Image1", {5025, 3315, 9900, 7380});
    FormImage* natural = NewImage(&form, "Image2", {135, 135, 3000, 1875}, false);
    EXPECT_TRUE(stretched->Stretch());
    EXPECT_FALSE(natural->Stretch());
    EXPECT_DOUBLE_EQ(Twips::Width(stretched), 9900);
    EXPECT_EQ(natural->objectName(), "Image2");

    FormFrame* plain = NewFrame(&form, "Frame2", {0, 4580, 5460, 4650});
    FormFrame* white = NewFrame(&form, "Frame3", {0, 0, 15795, 8745}, 0xFFFFFF);
    EXPECT_EQ(plain->BorderStyle(), FormControl::NoBorder);
    EXPECT_EQ(white->BorderStyle(), FormControl::NoBorder);
    EXPECT_EQ(white->BackColor(), 0xFFFFFF);
    EXPECT_NE(plain->BackColor(), 0xFFFFFF);
    EXPECT_DOUBLE_EQ(Twips::Top(plain), 4580);

    // Without a last argument the shape has no visible border; with one, here 0, it gets a solid
    // border in that colour. Colour 0 is black, so it cannot stand for "none".
    FormShape* stripe = NewFilledShape(&form, "Shape4(0)", {13215, 1785, 800, 85}, 255);
    FormShape* track = NewFilledShape(&form, "Shape1", {13215, 1485, 2000, 330}, 0, 0);
    EXPECT_EQ(stripe->FillStyle(), FormShape::vbFSSolid);
    EXPECT_EQ(stripe->FillColor(), 255);
    EXPECT_EQ(stripe->BorderStyle(), vbTransparent);
    EXPECT_EQ(track->BorderStyle(), vbBSSolid);
    EXPECT_EQ(track->BorderColor(), 0);
    // At 15 twips a pixel, 85 twips is no whole number of pixels, so it reads back exactly only if
    // it is not worked out from the pixel height.
    EXPECT_DOUBLE_EQ(Twips::Height(stripe), 85);

    FormCheckBox* box = NewCheckBox(&form, "Check3", {12780, 1560, 570, 180}, MakeFont("Arial", 6), "All");
    EXPECT_EQ(box->text(), "All");
    EXPECT_EQ(box->font().pointSizeF(), 6);
    EXPECT_DOUBLE_EQ(Twips::Left(box), 12780);

    QPushButton* button =
        NewButton(&form, "Command6", {7230, 2790, 1320, 450}, MakeFont("Calibri", 9), "Omit Checked Items", true);
    EXPECT_EQ(button->objectName(), "Command6");
    EXPECT_EQ(button->text(), "Omit Checked Items");
    EXPECT_DOUBLE_EQ(Twips::Width(button), 1320);
    // the wrapping button paints its caption itself
    form.resize(1200, 800);
    // Grabbing makes the button paint without showing the form, so its own paint code runs at
    // least once here.
    EXPECT_FALSE(button->grab().isNull());
}

}  // namespace
