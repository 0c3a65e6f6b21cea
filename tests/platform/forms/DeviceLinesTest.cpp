#include "platform/forms/DeviceLines.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"
#include "support/PixelScan.h"

#include <QPainter>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::IsEmpty;

// A white board with a bordered label, a bordered frame, a rectangle and a
// level and an upright line, each at places whose edges fall between
// device pixels at the ratios that are not whole numbers.
struct Board {
    QWidget widget;
    FormLabel* label = new FormLabel(&widget);
    FormFrame* frame = new FormFrame(&widget);
    FormShape* shape = new FormShape(&widget);
    FormLine* level = new FormLine(&widget);
    FormLine* upright = new FormLine(&widget);

    Board()
    {
        widget.resize(240, 120);
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, Qt::white);
        widget.setPalette(palette);
        label->SetBorderStyle(FormControl::FixedSingle);
        label->SetBackColor(0xFFFFFF);
        label->setGeometry(3, 5, 37, 21);
        frame->SetBackColor(0xFFFFFF);
        frame->setGeometry(47, 9, 43, 31);
        shape->SetBorderColor(0);
        shape->setGeometry(97, 7, 41, 23);
        level->SetEnds(150 * 15, 21 * 15, 190 * 15, 21 * 15);
        upright->SetEnds(203 * 15, 41 * 15, 203 * 15, 91 * 15);
    }
};

struct RatioCase {
    double ratio;
    int thickness;  // device pixels of a one-pixel line
};

void PrintTo(const RatioCase& c, std::ostream* os)
{
    *os << "ratio " << c.ratio;
}

class DeviceLinesAtRatio : public testing::TestWithParam<RatioCase> {};

TEST_P(DeviceLinesAtRatio, EveryLineIsDrawnAndAsThickAsItsWidthRoundedDown)
{
    const auto [ratio, thickness] = GetParam();
    Board board;
    const QImage image = PixelScan::Render(&board.widget, ratio);
    EXPECT_THAT(PixelScan::MissingEdges(image, board.label->geometry()), IsEmpty());
    EXPECT_THAT(PixelScan::MissingEdges(image, board.frame->geometry(), 150), IsEmpty()) << "the frame's grey";
    EXPECT_THAT(PixelScan::MissingEdges(image, board.shape->geometry()), IsEmpty());
    EXPECT_TRUE(PixelScan::LineDrawn(image, true, 21, 151, 189));  // inside its ends
    EXPECT_TRUE(PixelScan::LineDrawn(image, false, 203, 42, 90));

    // Across the label's left border half-way down: its dark pixels.
    const int row = PixelScan::Device(15, ratio);
    int dark = 0;
    for (int x = PixelScan::Device(1, ratio); x < PixelScan::Device(8, ratio); ++x)
        dark += PixelScan::Dark(image, x, row, 64) ? 1 : 0;
    EXPECT_EQ(dark, thickness);
}

// A row of bordered labels, each overlapping the one before by one logical
// pixel or two, from places of either parity (a logical pixel is then one
// device pixel or two at 1.5): where two meet, the upper one's border covers
// the lower one's, and the scan across them meets one line at each meeting
// and at each end, every one as thick as a single border.
TEST_P(DeviceLinesAtRatio, BordersOfOverlappingBoxesShowAsOneLineOfOneWidth)
{
    const auto [ratio, thickness] = GetParam();
    QWidget strip;
    strip.resize(160, 30);
    strip.setAutoFillBackground(true);
    QPalette palette = strip.palette();
    palette.setColor(QPalette::Window, Qt::white);
    strip.setPalette(palette);
    int left = 3;
    for (const int overlap : {1, 1, 2, 2, 1, 2, 1}) {
        auto* cell = new FormLabel(&strip);
        cell->SetBorderStyle(FormControl::FixedSingle);
        cell->SetBackColor(0xFFFFFF);
        cell->setGeometry(left, 4, 19, 21);
        left += 19 - overlap;
    }
    const QImage image = PixelScan::Render(&strip, ratio);
    const std::vector<int> lines = PixelScan::DarkRuns(image, true, 15, 0, 160);
    EXPECT_THAT(lines, testing::SizeIs(8));
    EXPECT_THAT(lines, testing::Each(thickness));
}

INSTANTIATE_TEST_SUITE_P(Ratios, DeviceLinesAtRatio,
                         testing::Values(RatioCase{1, 1}, RatioCase{1.25, 1}, RatioCase{1.5, 1}, RatioCase{1.6, 1},
                                         RatioCase{2, 2}),
                         [](const testing::TestParamInfo<RatioCase>& info) {
                             return "Ratio" + std::to_string(static_cast<int>(info.param.ratio * 100));
                         });

// At a ratio of 1 a border covers exactly the pixels a one-pixel pen drew
// around the box, as the controls drew it before.
TEST(DeviceLines, AtRatioOneABorderIsTheOutermostRingOfPixels)
{
    const QRect box(2, 3, 9, 6);
    QImage drawn(14, 12, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    QImage penned = drawn;
    {
        QPainter painter(&drawn);
        DeviceLines::DrawBorder(painter, box, 1, Qt::black);
    }
    {
        QPainter painter(&penned);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    EXPECT_EQ(drawn, penned);
    EXPECT_EQ(drawn.pixelColor(2, 5), QColor(Qt::black));
    EXPECT_EQ(drawn.pixelColor(3, 5), QColor(Qt::white));
    EXPECT_EQ(drawn.pixelColor(10, 8), QColor(Qt::black));
}

}  // namespace
