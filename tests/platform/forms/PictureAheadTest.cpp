#include "platform/forms/PictureAhead.h"

#include <QColor>

#include <atomic>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace {

QImage Filled(const QColor& color)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The picture is drawn once, off the caller's thread, and handed over once.
TEST(PictureAhead, IsDrawnOnAnotherThreadAndTakenOnce)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> elsewhere{false};
    PictureAhead ahead([&] {
        elsewhere = std::this_thread::get_id() != caller;
        return Filled(Qt::red);
    });
    EXPECT_TRUE(ahead.Pending());
    const QPixmap taken = ahead.Take();
    EXPECT_TRUE(elsewhere);
    EXPECT_EQ(taken.toImage().pixelColor(3, 2), QColor(Qt::red));
    EXPECT_FALSE(ahead.Pending());
    EXPECT_TRUE(ahead.Take().isNull());
}

// A drawing that fails, or none at all, gives a null picture for the caller
// to draw anew; one never taken is waited for, not left running.
TEST(PictureAhead, AFailedOrMissingDrawingIsNull)
{
    EXPECT_TRUE(PictureAhead([]() -> QImage { throw std::runtime_error("no font"); }).Take().isNull());
    EXPECT_TRUE(PictureAhead().Take().isNull());
    std::atomic<bool> finished{false};
    {
        PictureAhead untaken([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finished = true;
            return Filled(Qt::blue);
        });
    }
    EXPECT_TRUE(finished);
}

}  // namespace
