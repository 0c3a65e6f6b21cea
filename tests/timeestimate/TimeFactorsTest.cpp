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

}  // namespace
