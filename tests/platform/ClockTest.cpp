/*
 * Pins the clock to a fixed day number, then restores the system clock so later tests read real
 * time.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, ATestClockFixesTheDateUntilTheSystemClockIsBack)
{
    SetClock([] { return 45351.999; });  // 29 February 2024, 23:58:33
    EXPECT_DOUBLE_EQ(Now(), 45351.999);
    EXPECT_DOUBLE_EQ(Today(), 45351);

    SetClock({});
    EXPECT_GT(Today(), 45351) << "the system clock reads a later date";
    EXPECT_LT(Now() - Today(), 1.0);
}

}  // namespace
