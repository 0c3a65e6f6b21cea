#include "platform/DesktopNumbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// A box shows a number in the desktop's decimal mark and never groups it,
// so the text reads back as the same number.
TEST(DesktopNumbers, ShownAsTheDesktopWritesThemAndReadBack)
{
    struct Case {
        const char* desktop;
        double value;
        const char* shown;
    } cases[] = {
        {"de_DE.UTF-8", 2.5, "2,5"},
        {"de_DE.UTF-8", 1000, "1000"},
        {"de_DE.UTF-8", 1234567.5, "1234567,5"},
        {"de_DE.UTF-8", -0.25, "-0,25"},
        {"de_DE.UTF-8", 1.5e-7, "1,5E-07"},
        {"sv_SE.UTF-8", -2.5, "-2,5"},  // its own minus sign would be U+2212
        {"en_US.UTF-8", 2.5, "2.5"},
        {"en_US.UTF-8", 1000, "1000"},
        {"en_US.UTF-8", 1e20, "1E+20"},
        {"C", -0.25, "-0.25"},
    };
    for (const Case& c : cases) {
        DesktopNumbers::UseLocale(c.desktop);
        EXPECT_EQ(DesktopNumbers::Show(c.value), c.shown) << c.desktop;
        EXPECT_EQ(DesktopNumbers::Read(c.shown), c.value) << c.desktop << " " << c.shown;
    }
    DesktopNumbers::UseLocale("C");
    EXPECT_FALSE(DesktopNumbers::Read("inf").has_value());
    EXPECT_FALSE(DesktopNumbers::Read("nan").has_value());
    EXPECT_FALSE(DesktopNumbers::Read("1e400").has_value());
}

// Left to the desktop, the conventions are those of the locale that LC_ALL,
// else LC_NUMERIC, else LANG names, as the toolkit reads them, though the C
// library's numeric locale stays "C": CI's Release run has a German desktop,
// the other runs one that writes numbers as English or C do.
TEST(DesktopNumbers, LeftToTheDesktopTheyFollowItsLocale)
{
    DesktopNumbers::UseLocale("");
    std::string named;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            named = value;
            break;
        }
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    if (named.starts_with("de_")) {
        EXPECT_EQ(DesktopNumbers::Read("1.000,5"), 1000.5);
        EXPECT_EQ(DesktopNumbers::Show(2.5), "2,5");
    } else if (named.empty() || named == "C" || named.starts_with("C.") || named == "POSIX" ||
               named.starts_with("en_")) {
        EXPECT_EQ(DesktopNumbers::Read("1,000.5"), 1000.5);
        EXPECT_EQ(DesktopNumbers::Show(2.5), "2.5");
    } else {
        GTEST_SKIP() << "a desktop of " << named;
    }
}

}  // namespace
