/*
 * Checks the yearly hours that CalcTaskHoursPerYear gives for a profile row and twelve factors.
 * The fixture loads a catalogue before each test and finds rows by their item text; Hours passes
 * the factors on, and Shown turns the result into text to compare. The first test covers usable
 * factors, given as numbers and as texts, and the second covers unreadable or absent factors, rows
 * at and beyond the table's ends, and a spoiled coefficient. That last check writes to the shared
 * TimeArray, so it has to follow the cases that need the coefficient intact.
 */
#include "core/CoreTestSupport.h"
#include "core/PublicVariables.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace PublicVariables;

// E, S, P, payroll service, H, X, C, K, J, L, R, D.
using Factors = std::array<Variant, 12>;

// The payroll answer is a parameter because the cases vary it most; it sits at index 3, where the
// failure message of FormulaCases reads it.
Factors Numbers100(const Variant& payroll)
{
    return {Variant(100), Variant(2), Variant(26), payroll, Variant(10), Variant(8),
            Variant(2),   Variant(1), Variant(3),  Variant(1), Variant(2), Variant(4)};
}

// The same values in the same order as Numbers100, but as texts. Keep the two in step: the
// forecasting item expects "15" from either.
Factors Texts100(const Variant& payroll)
{
    return {Variant("100"), Variant("2"), Variant("26"), payroll, Variant("10"), Variant("8"),
            Variant("2"),   Variant("1"), Variant("3"),  Variant("1"), Variant("2"), Variant("4")};
}

// Spreads the array over the parameters by position, so the order of the factors in the arrays is
// the order of the function's arguments.
Variant Hours(const Variant& row, const Factors& f)
{
    return CalcTaskHoursPerYear(row, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11]);
}

// The result to 15 significant digits, or "empty".
std::string Shown(const Variant& hours)
{
    // Keeps "no result" apart from a result of zero, which is shown as "0"; several cases depend
    // on that difference.
    if (hours.isEmpty())
        return "empty";
    // EXPECT rather than ASSERT, since a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_EQ(hours.kind(), Variant::Kind::Double);
    return Numbers::NumberToText(hours.toNumber());
}

class TaskHours : public testing::Test {
protected:
    void SetUp() override { CoreTestSupport::LoadCatalogue(EditionPreset::Korvex); }

    // Looks the row up by text, so that the cases hold no row numbers. An item that is not found
    // is reported with its text and the test goes on.
    static Variant Row(const char* item)
    {
        const int row = CoreTestSupport::TimeRowOf(item);
        EXPECT_GT(row, 0) << item;
        return Variant(int16_t(row));
    }
};

// The pairs show that only the exact answer "No" gives the full hours: the premium plan takes
// 21.67 with it, but 10.83 with "Yes", with no value, with an empty text and with "no" in small
// letters. For garnishments only a part is halved: 26.67 falls to 15.83, which fits 21.67 halved
// and 5 left whole.
TEST_F(TaskHours, FormulaCases)
{
    const Variant no("No"), yes("Yes");
    const char* payroll = "Payroll processing: either service or internal, plus software, checks, materials, etc";
    struct Case {
        const char* item;
        Factors factors;
        const char* expected;
    };
    const Case cases[] = {
        {"Human Resource forecasting / planning assistance", Numbers100(yes), "15"},
        {"Human Resource forecasting / planning assistance", Texts100(no), "15"},
        {"Job Description writing (first time for whole company)", Numbers100(yes), "110"},
        {"Premium Only Plan (125) administration", Numbers100(no), "21.6666666666667"},
        {"Premium Only Plan (125) administration", Numbers100(yes), "10.8333333333333"},
        {"Premium Only Plan (125) administration", Numbers100(Variant()), "10.8333333333333"},
        {"Premium Only Plan (125) administration", Numbers100(Variant("")), "10.8333333333333"},
        {"Premium Only Plan (125) administration", Texts100(Variant("no")), "10.8333333333333"},
        {payroll, Numbers100(no), "260"},
        {payroll, Numbers100(yes), "130"},
        {"State(s) quarterly withholding tax filings and deposits (1+)", Numbers100(no), "2"},
        {"State(s) quarterly withholding tax filings and deposits (1+)", Numbers100(yes), "1"},
        {"W-2 and W-3 preparation and distribution (1+)", Numbers100(no), "20"},
        {"W-2 and W-3 preparation and distribution (1+)", Texts100(yes), "10"},
        {"Garnishment liability / paperwork processing (1+)", Numbers100(no), "26.6666666666667"},
        {"Garnishment liability / paperwork processing (1+)", Numbers100(yes), "15.8333333333333"},
        {"OSHA 300 log maintenance (11+)", Texts100(yes), "11.5"},
        {"Annual wage & premium audit administration", Numbers100(yes), "25"},
        {"Group Health / Prescription insurance coverage", Numbers100(no), "0"},
    };
    // Several cases share an item, so the message adds the payroll answer to tell them apart.
    for (const auto& c : cases)
        EXPECT_EQ(Shown(Hours(Row(c.item), c.factors)), c.expected) << c.item << " / " << c.factors[3].toString();
}

// A step that cannot be calculated drops out as a whole while the others still count. The OSHA
// item comes to 11.5 with good factors: 1.5 is left when the first factor is "many", and 10 when
// the coefficient below is spoiled.
TEST_F(TaskHours, FailingStepsAreDroppedWhole)
{
    // Takes the factors by value, so the change stays in the returned copy.
    auto with = [](Factors f, int index, const Variant& value) {
        f[index] = value;
        return f;
    };
    const Variant no("No");
    Factors allEmptyTexts;
    allEmptyTexts.fill(Variant(""));
    // Left as default Variants, which hold no value at all. They count as 0 and give "0", whereas
    // a set of empty texts leaves no result.
    Factors allNothing;
    struct Case {
        const char* name;
        Variant row;
        Factors factors;
        const char* expected;
    };
    // The row cases fix the limits: 0 and LastProfileRow still give "0", while -1 and ProfileRows
    // lie outside and give no result.
    const Case cases[] = {
        {"an empty pay-period text drops the whole payroll step",
         Row("W-2 and W-3 preparation and distribution (1+)"), with(Numbers100(no), 2, Variant("")), "0"},
        {"a failing first step leaves the later ones",
         Row("OSHA 300 log maintenance (11+)"), with(Numbers100(no), 0, Variant("many")), "1.5"},
        {"no step left with a value gives the zero terms",
         Row("Human Resource forecasting / planning assistance"), with(Numbers100(no), 0, Variant("many")), "0"},
        {"every factor an empty text", Row("OSHA 300 log maintenance (11+)"), allEmptyTexts, "empty"},
        {"absent factors count as 0", Row("OSHA 300 log maintenance (11+)"), allNothing, "0"},
        {"negative factors give negative terms", Row("Employee litigation response"),
         with(Numbers100(no), 9, Variant(-2)), "-32"},
        {"a row without a task", Variant(int16_t{188}), Numbers100(no), "0"},
        {"the last row", Variant(int16_t{LastProfileRow}), Numbers100(no), "0"},
        {"row 0", Variant(int16_t{0}), Numbers100(no), "0"},
        {"a row past the table", Variant(int16_t{ProfileRows}), Numbers100(no), "empty"},
        {"a negative row", Variant(int16_t{-1}), Numbers100(no), "empty"},
        {"a row that is no number", Variant("first"), Numbers100(no), "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(Hours(c.row, c.factors)), c.expected) << c.name;

    // A coefficient without a numeric reading fails its step too.
    const Variant osha = Row("OSHA 300 log maintenance (11+)");
    // Changes the shared table in place, after the loop, because the OSHA cases in it need the
    // real coefficient.
    TimeArray(static_cast<int>(osha.toNumber()), 14) = Variant("half");
    EXPECT_EQ(Shown(Hours(osha, Numbers100(no))), "10");
}

}  // namespace
