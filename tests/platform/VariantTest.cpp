/*
 * These tests fix how values of different kinds compare and convert. Plain equality keeps numbers
 * and texts apart, while NumericEquals converts a text when the other side is a number. The last
 * test checks the bounds and the clearing of a fixed-size table of such values.
 */
#include "platform/Variant.h"

#include <gtest/gtest.h>

namespace {

// One pair and its expected result; the loop tries it in both orders, so a rule handled for one
// order alone would show.
struct ComparisonCase {
    const char* name;
    Variant a;
    Variant b;
    bool equal;
};

TEST(Variant, ComparisonRulesOfTheProfile)
{
    // Equality is not transitive here: an empty value equals both 0 and the empty text, yet 0 and
    // the empty text differ. True counts as the number -1, not 1.
    const ComparisonCase cases[] = {
        {"text exact", Variant("y"), Variant("y"), true},
        {"text is case-sensitive", Variant("y"), Variant("Y"), false},
        {"tick against empty text", Variant("\xC3\xBC"), Variant(""), false},
        {"nothing equals the empty text", Variant(), Variant(""), true},
        {"nothing equals 0", Variant(), Variant(int16_t{0}), true},
        {"nothing equals 0.0", Variant(), Variant(0.0), true},
        {"nothing equals False", Variant(), Variant(false), true},
        {"nothing against a text", Variant(), Variant("0"), false},
        {"nothing against nothing", Variant(), Variant(), true},
        {"a number never equals a text", Variant(int16_t{3}), Variant("3"), false},
        {"a number against the empty text", Variant(int16_t{0}), Variant(""), false},
        {"integer and double by value", Variant(int16_t{3}), Variant(3.0), true},
        {"different numbers", Variant(int16_t{3}), Variant(3.5), false},
        {"True is -1", Variant(true), Variant(int16_t{-1}), true},
        {"text with a blank differs", Variant("y"), Variant("y "), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name << " (swapped)";
    }
}

TEST(Variant, NumericComparisonConvertsTheText)
{
    EXPECT_TRUE(NumericEquals(Variant("3"), Variant(int16_t{3})));
    EXPECT_TRUE(NumericEquals(Variant(" 3 "), Variant(3.0)));
    EXPECT_TRUE(NumericEquals(Variant("3.0"), Variant("3.0")));
    EXPECT_FALSE(NumericEquals(Variant("3.0"), Variant("3")));  // two texts compare as texts
    // Text that is no number must not pass as 0, although toNumber gives 0.0 for such text.
    EXPECT_FALSE(NumericEquals(Variant("abc"), Variant(int16_t{0})));
    EXPECT_TRUE(NumericEquals(Variant(), Variant(int16_t{0})));
    EXPECT_FALSE(NumericEquals(Variant("4"), Variant(int16_t{3})));
}

TEST(Variant, KindsTextsAndNumbers)
{
    EXPECT_TRUE(Variant().isEmpty());
    // A value holding the empty text is not an empty value, even though the two compare equal.
    EXPECT_FALSE(Variant("").isEmpty());
    EXPECT_EQ(Variant(5).kind(), Variant::Kind::Integer);
    // 5 fits a 16-bit integer, whose largest value is 32767; 100000 does not, so it is kept as a
    // Double.
    EXPECT_EQ(Variant(100000).kind(), Variant::Kind::Double);
    // text() yields just a stored text and is empty for a number; toString() is the one that
    // converts.
    EXPECT_EQ(Variant(int16_t{5}).text(), "");
    EXPECT_EQ(Variant(int16_t{5}).toString(), "5");
    EXPECT_EQ(Variant(0.75).toString(), "0.75");
    EXPECT_EQ(Variant(true).toString(), "True");
    EXPECT_EQ(Variant("52").toNumber(), 52.0);
    EXPECT_EQ(Variant("n/a").toNumber(), 0.0);
    // asNumber tells a text that is no number from a real 0, which toNumber cannot.
    EXPECT_FALSE(Variant("n/a").asNumber().has_value());
    EXPECT_EQ(Variant(false).toNumber(), 0.0);
}

TEST(VariantTable, StartsEmptyAndRefusesOutsideIndexes)
{
    VariantTable<3, 18> table;
    // The last cell: with 3 by 18 cells the indexes run from 0 to 2 and from 0 to 17.
    EXPECT_TRUE(table(2, 17).isEmpty());
    table(1, 2) = Variant("x");
    EXPECT_EQ(table(1, 2), Variant("x"));
    EXPECT_THROW(table(3, 0), std::out_of_range);
    // A negative index is refused as well and does not wrap round to another cell.
    EXPECT_THROW(table(0, -1), std::out_of_range);
    table.clear();
    EXPECT_TRUE(table(1, 2).isEmpty());
}

}  // namespace
