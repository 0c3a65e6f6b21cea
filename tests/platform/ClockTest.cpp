#include "platform/Clock.h"

#include <QLocale>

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

TEST(Clock, AShortDateIsTheDayAloneInTheLocalesShortForm)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ShortDate(45351.999), "2/29/24");
    EXPECT_EQ(ShortDate(2), "1/1/00");  // 1 January 1900
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ShortDate(45351), "29.02.24");
}

}  // namespace
