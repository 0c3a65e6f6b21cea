/*
 * Checks number formatting, parsing, rounding and plain text against fixed expected results.
 * Tables of cases run through loops whose non-fatal checks let the remaining rows run after a
 * failure. Two rounding rules meet here: patterns take halves away from zero, whereas integer
 * conversion takes them to the even neighbour. The last test repeats conversions under a German
 * numeric locale and is skipped where the machine lacks it.
 */
#include "platform/Numbers.h"
#include "platform/Variant.h"
#include "support/DesktopLocale.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(Numbers, FormatPatterns)
{
    // A # drops a digit that is not needed and a 0 forces it: zero shows nothing in #,### but 0 in
    // #,##0. The point stays even without decimals, so 5 in #.# gives "5.". Semicolons part the
    // positive, negative and zero sections, so -3 becomes (3) with no minus sign. 2.675 must give
    // 2.68 although its nearest double lies just below the half.
    const FormatCase cases[] = {
        {12500, "#,##0", "12,500"},
        {0, "#,##0", "0"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,###", ""},
        {999, "#,###", "999"},
        {57.5, "##0", "58"},    // halves away from zero when formatting
        {-57.5, "##0", "-58"},
        {0.385, "#0%", "39%"},
        {0, "#0%", "0%"},
        {0.75, "#.#", ".8"},
        {5, "#.#", "5."},
        {0, "#.#", "."},
        {12.34, "#.#", "12.3"},
        {0, "###", ""},
        {40, "###", "40"},
        {5, "$##", "$5"},
        {0, "$#0", "$0"},
        {1.5, "##.0#", "1.5"},
        {0.256, "##.0#", ".26"},
        {2, "##.0#", "2.0"},
        {3.14159, "#0.00", "3.14"},
        {0, "#0.00", "0.00"},
        {2.675, "#0.00", "2.68"},
        {12.25, "0.0", "12.3"},
        {1234.5, "$#,##0", "$1,235"},
        {-3, "#,##0;(#,##0)", "(3)"},
        {0, "#,##0;(#,##0);\"-\"", "-"},
        {-0.2, "##0", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Numbers::Format(c.value, c.pattern), c.expected) << c.value << " in " << c.pattern;
}

TEST(Numbers, ParseNumberUsesThePointWhateverTheLocale)
{
    EXPECT_EQ(Numbers::ParseNumber("3.5"), 3.5);
    EXPECT_EQ(Numbers::ParseNumber("  -12 "), -12);
    EXPECT_EQ(Numbers::ParseNumber("+7"), 7);
    EXPECT_EQ(Numbers::ParseNumber(".5"), 0.5);
    EXPECT_EQ(Numbers::ParseNumber("1e3"), 1000);
    // inf, nan and 0x10 are forms that strtod accepts, so a parser relying on it alone would fail
    // here.
    for (const char* bad : {"", " ", "3,5", "abc", "1.2.3", "inf", "nan", "0x10", "12a", "e5", "-", "."})
        EXPECT_FALSE(Numbers::ParseNumber(bad).has_value()) << bad;
}

TEST(Numbers, IntegerConversionRoundsHalvesToEven)
{
    EXPECT_EQ(Numbers::ToInteger16(2.5), 2);
    EXPECT_EQ(Numbers::ToInteger16(3.5), 4);
    EXPECT_EQ(Numbers::ToInteger16(-2.5), -2);
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.6 becomes
    // 32768 and yields no value.
    EXPECT_EQ(Numbers::ToInteger16(32767.4), 32767);
    EXPECT_FALSE(Numbers::ToInteger16(32767.6).has_value());
    EXPECT_FALSE(Numbers::ToInteger16(-32769.0).has_value());
    EXPECT_EQ(Numbers::ToInteger16(Variant("75")), 75);
    EXPECT_FALSE(Numbers::ToInteger16(Variant("seventy")).has_value());
    // The size step of a graph: top count / 20
    EXPECT_EQ(Numbers::RoundHalfEven(50 / 20.0), 2);
    // 70 / 20.0 is 3.5 and goes up to 4; integer division would cut it to 3 before any rounding.
    EXPECT_EQ(Numbers::RoundHalfEven(70 / 20.0), 4);
    EXPECT_EQ(Numbers::RoundHalfEven(10 / 20.0), 0);
}

TEST(Numbers, TextOfNumbersAndSafeDivision)
{
    EXPECT_EQ(Numbers::NumberToText(0.1), "0.1");
    EXPECT_EQ(Numbers::NumberToText(100000), "100000");
    EXPECT_EQ(Numbers::NumberToText(1e15), "1E+15");
    EXPECT_EQ(Numbers::NumberToText(-2.5), "-2.5");
    EXPECT_EQ(Numbers::SafeDivide(5, 0), 0);
    EXPECT_EQ(Numbers::SafeDivide(5, 2), 2.5);
    EXPECT_EQ(Numbers::IntPart(57.9), 57);
    // Rounds down rather than towards zero, so -0.5 gives -1.
    EXPECT_EQ(Numbers::IntPart(-0.5), -1);
}

// The C library's own conversions follow a decimal comma; the program's
// give the point, and read it, whatever the locale.
TEST(Numbers, ConversionsKeepThePointUnderADecimalComma)
{
    // A named object, so it lasts until the test ends.
    const DesktopLocale german(GermanLocale, LC_NUMERIC);
    if (!german.available())
        GTEST_SKIP() << "the machine has no locale " << GermanLocale;
    struct Case {
        double value;
        const char* pattern;  // nullptr: the plain text
        const char* expected;
    } cases[] = {
        {11.25, nullptr, "11.25"},
        {1.7109375, nullptr, "1.7109375"},
        {-0.5, nullptr, "-0.5"},
        {1.5e-7, nullptr, "1.5E-07"},
        {29.8, "#.#", "29.8"},
        {1, "#.#", "1."},
        {0.75, "#.#", ".8"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.385, "#0.0%", "38.5%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.pattern ? Numbers::Format(c.value, c.pattern) : Numbers::NumberToText(c.value), c.expected)
            << c.value;
    EXPECT_EQ(Numbers::FixedText(92.25, 6), "92.250000");
    EXPECT_EQ(Numbers::FixedText(-3, 0), "-3");
    EXPECT_EQ(Numbers::ParseNumber("75.5"), 75.5);
    EXPECT_FALSE(Numbers::ParseNumber("75,5").has_value());
    EXPECT_EQ(Variant(4.25).toString(), "4.25");
    EXPECT_EQ(Variant("8.5").asNumber(), 8.5);
}

}  // namespace
