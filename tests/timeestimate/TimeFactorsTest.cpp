#include "timeestimate/TimeFactors.h"

#include "core/CoreTestSupport.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace PV = PublicVariables;

// The hours RefreshTaskHours left in TimeArray column 18 of a task, to 15
// significant digits, or "empty".
std::string RefreshedHours(const char* task)
{
    const int row = CoreTestSupport::TimeRowOf(task);
    EXPECT_GT(row, 0) << task;
    const Variant& hours = PV::TimeArray(row, 18);
    return hours.isEmpty() ? "empty" : Numbers::NumberToText(hours.toNumber());
}

// The factors as the time-factor form's boxes hand them over: texts, typed
// numbers among them, the payroll answer a word.
TEST(TimeFactors, RefreshedHoursReadTypedFactorsAsTheFormulaDoes)
{
    CoreTestSupport::LoadCatalogue(EditionPreset::Korvex);
    const char* payroll = "Payroll processing: either service or internal, plus software, checks, materials, etc";
    struct Case {
        const char* task;
        const char* internal;  // payroll "No"
        const char* service;   // payroll "Yes"
        const char* noEmployees;  // employees "many", payroll "No"
    };
    const Case cases[] = {
        {payroll, "260", "130", "0"},
        {"W-2 and W-3 preparation and distribution (1+)", "20", "10", "0"},
        {"Premium Only Plan (125) administration", "21.6666666666667", "10.8333333333333", "0"},
        {"Human Resource forecasting / planning assistance", "15", "15", "0"},
        {"OSHA 300 log maintenance (11+)", "11.5", "11.5", "1.5"},
    };
    TimeFactors::HoursFactors factors = {Variant("100"), Variant("2"), Variant("26"), Variant("No"),
                                         Variant("10"),  Variant("8"), Variant("2"),  Variant("1"),
                                         Variant("3"),   Variant("1"), Variant("2"),  Variant("4")};
    TimeFactors::RefreshTaskHours(factors);
    for (const Case& c : cases)
        EXPECT_EQ(RefreshedHours(c.task), c.internal) << c.task;

    factors[3] = Variant("Yes");
    TimeFactors::RefreshTaskHours(factors);
    for (const Case& c : cases)
        EXPECT_EQ(RefreshedHours(c.task), c.service) << c.task;

    // a text that is no number fails every step that uses it
    factors[3] = Variant("No");
    factors[0] = Variant("many");
    TimeFactors::RefreshTaskHours(factors);
    for (const Case& c : cases)
        EXPECT_EQ(RefreshedHours(c.task), c.noEmployees) << c.task;
    EXPECT_EQ(factors[2].kind(), Variant::Kind::Text) << "the factors given stay as they were";
}

// Every row from the first to the last gets its hours, whatever it held:
// a row where no step of the formula can be computed is left with nothing,
// never with its old hours or a zero.
TEST(TimeFactors, RefreshReplacesTheHoursOfEveryRowToTheLast)
{
    CoreTestSupport::LoadCatalogue(EditionPreset::Korvex);
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        PV::TimeArray(row, 18) = Variant(999.0);
    TimeFactors::HoursFactors words;
    words.fill(Variant("some"));
    TimeFactors::RefreshTaskHours(words);
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        EXPECT_TRUE(PV::TimeArray(row, 18).isEmpty()) << "row " << row;

    // rows of coefficients of every kind, the first and the last among them
    struct Case {
        int row;
        Variant perEmployee;  // TimeArray column 1: hours per 20 employees
        const char* hours;    // for 100 employees
    };
    const Case cases[] = {
        {1, Variant(int16_t{4}), "20"},
        {2, Variant(0.5), "2.5"},
        {3, Variant(" 3 "), "15"},
        {4, Variant(), "0"},
        {PV::LastProfileRow - 1, Variant(true), "-5"},
        {PV::LastProfileRow, Variant("2"), "10"},
    };
    for (const Case& c : cases) {
        for (int column = 1; column <= 16; ++column)
            PV::TimeArray(c.row, column) = Variant(int16_t{0});
        PV::TimeArray(c.row, 1) = c.perEmployee;
        PV::TimeArray(c.row, 18) = Variant(999.0);
    }
    const TimeFactors::HoursFactors factors = {Variant("100"), Variant("2"), Variant("26"), Variant("No"),
                                               Variant("10"),  Variant("8"), Variant("2"),  Variant("1"),
                                               Variant("3"),   Variant("1"), Variant("2"),  Variant("4")};
    TimeFactors::RefreshTaskHours(factors);
    for (const Case& c : cases) {
        const Variant& hours = PV::TimeArray(c.row, 18);
        EXPECT_EQ(hours.isEmpty() ? "empty" : Numbers::NumberToText(hours.toNumber()), c.hours) << "row " << c.row;
    }
}

// An item is joined to the first time row of its text, exactly as written;
// row 0 and cells that are no text are no tasks.
TEST(TimeFactors, TaskRowsJoinAnItemToTheFirstRowOfItsText)
{
    PV::TimeArray.clear();
    PV::TimeArray(0, 0) = Variant("Heading");
    PV::TimeArray(3, 0) = Variant("Payroll");
    PV::TimeArray(5, 0) = Variant("Benefits");
    PV::TimeArray(9, 0) = Variant("Benefits");
    PV::TimeArray(7, 0) = Variant(int16_t{12});
    PV::TimeArray(11, 0) = Variant("");
    PV::TimeArray(PV::LastProfileRow, 0) = Variant("Last");
    const TimeFactors::TaskRows tasks;
    struct Case {
        Variant item;
        int row;
    };
    const Case cases[] = {
        {Variant("Payroll"), 3},  {Variant("Benefits"), 5}, {Variant("Last"), PV::LastProfileRow},
        {Variant("benefits"), 0}, {Variant("Payroll "), 0}, {Variant("Heading"), 0},
        {Variant("12"), 0},       {Variant(int16_t{12}), 0}, {Variant(), 0},
        {Variant(""), 11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tasks.Of(c.item), c.row) << c.item.toString();

    // a text in every row: each finds its own
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        PV::TimeArray(row, 0) = Variant("Task " + std::to_string(row));
    const TimeFactors::TaskRows full;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        EXPECT_EQ(full.Of(Variant("Task " + std::to_string(row))), row);
    EXPECT_EQ(full.Of(Variant("Task 0")), 0);
}

}  // namespace
