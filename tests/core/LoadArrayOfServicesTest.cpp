/*
 * Loads the service catalogue under both layouts and checks the two global tables it fills,
 * Qendraarray and TimeArray. The Catalogue fixture loads one preset, then its tests compare totals
 * and rules across the 187 items and pin down reference rows. The same totals are expected of both
 * layouts, while row numbers depend on the preset. The plain tests check single rows of both
 * layouts, what a reload overwrites or keeps, and the zero fill of TimeArray. The tables are
 * shared state, so a test has to load or write what it reads before checking it.
 */
#include "core/LoadArrayOfServices.h"

#include "core/CoreTestSupport.h"
#include "core/PublicVariables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace PublicVariables;
using CoreTestSupport::LoadCatalogue;
using CoreTestSupport::RowOf;
using CoreTestSupport::SameCell;
using CoreTestSupport::TimeRowOf;

struct Range {
    int first;
    int last;
};

// Expands the runs, both ends included, into single rows: {{1, 3}, {5, 5}} gives 1, 2, 3 and 5.
// Overlapping runs collapse in the set, so a row listed twice would lower the total.
std::set<int> RowsOf(const std::vector<Range>& ranges)
{
    std::set<int> rows;
    for (const Range& r : ranges)
        for (int row = r.first; row <= r.last; ++row)
            rows.insert(row);
    return rows;
}

// The rows that must hold an item; the gaps between the runs must stay empty. Both lists add up to
// 187 rows, for Dunmere 49 + 41 + 15 + 45 + 17 + 20. An item added to the catalogue must be added
// here and in the fixed counts below.
std::set<int> ExpectedItemRows(EditionPreset preset)
{
    if (preset == EditionPreset::Dunmere)
        return RowsOf({{1, 49}, {51, 91}, {101, 115}, {126, 170}, {176, 192}, {201, 220}});
    // Sections start 25 rows apart, at 1, 26, 51 and so on, except that the one at 76 takes two
    // blocks and pushes the next to 126.
    return RowsOf({{1, 24}, {26, 47}, {51, 56}, {76, 118}, {126, 143}, {151, 170}, {176, 181}, {201, 217},
                   {226, 235}, {251, 262}, {276, 284}});
}

// Collects the item rows in ascending order, which the time table check relies on when it pairs
// the n-th entry with TimeArray row n. An empty cell compares equal to the empty text, so unused
// rows drop out.
std::vector<int> ItemRows()
{
    std::vector<int> rows;
    for (int row = 1; row <= LastProfileRow; ++row)
        if (Qendraarray(row, 0) != Variant(""))
            rows.push_back(row);
    return rows;
}

// Returns the flagged columns from first to last inclusive, in ascending order. Expected lists are
// compared as vectors, so they have to be written in ascending order too.
std::vector<int> FlaggedColumns(int row, int first, int last)
{
    std::vector<int> columns;
    for (int column = first; column <= last; ++column)
        if (IsFlagged(Qendraarray(row, column)))
            columns.push_back(column);
    return columns;
}

// Turns the lifecycle flags into area numbers by subtracting 32: column 33 is area 1, column 41 is
// area 9 and column 43 is area 11.
std::vector<int> Areas(int row)
{
    std::vector<int> areas;
    for (int column : FlaggedColumns(row, 33, 43))
        areas.push_back(column - 32);
    return areas;
}

std::vector<int> Span(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

std::string Text(int row, int column)
{
    return Qendraarray(row, column).toString();
}

class Catalogue : public testing::TestWithParam<EditionPreset> {
protected:
    void SetUp() override { LoadCatalogue(GetParam()); }
};

// The totals are fixed numbers, so adding or reflagging an item shows up as a changed count even
// when the rules between its columns still hold.
TEST_P(Catalogue, MeetsEveryCountAndRule)
{
    const std::vector<int> rows = ItemRows();
    const std::set<int> rowSet(rows.begin(), rows.end());
    EXPECT_EQ(rowSet, ExpectedItemRows(GetParam()));
    ASSERT_EQ(rows.size(), 187u);

    // Texts: unique, 8 to 85 plain characters, no "*", none inside another.
    std::set<std::string> texts;
    for (int row : rows) {
        const std::string text = Text(row, 0);
        EXPECT_TRUE(Qendraarray(row, 0).isText());
        EXPECT_GE(text.size(), 8u) << text;
        EXPECT_LE(text.size(), 85u) << text;
        EXPECT_EQ(text.find('*'), std::string::npos) << text;
        // Accepts codes 32 to 126. Bytes of multi-byte characters fail on either kind of char:
        // negative where it is signed, above 126 where it is unsigned.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c < 127; })) << text;
        texts.insert(text);
    }
    // The set drops repeats, so a duplicate text would leave fewer than 187 entries. The pair loop
    // below could not notice it, since it works on the same set.
    EXPECT_EQ(texts.size(), 187u);
    for (const std::string& a : texts)
        for (const std::string& b : texts)
            EXPECT_TRUE(a == b || b.find(a) == std::string::npos) << a << " in " << b;
    // Asks for a truly empty cell, stricter than ItemRows, which also passes over an empty text.
    // Row 300 is the last row whose column 0 the load resets, as the reload test below checks.
    for (int row = 1; row <= 300; ++row)
        EXPECT_TRUE(rowSet.count(row) || Qendraarray(row, 0).isEmpty()) << row;

    // Flag columns hold "y" or nothing; group and role are digit texts.
    std::map<int, int> flags;
    std::map<std::string, int> groups, roles;
    for (int row : rows) {
        for (int column : {13, 14, 15, 16, 17, 18, 19, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                           41, 42, 43}) {
            const Variant& cell = Qendraarray(row, column);
            EXPECT_TRUE(cell.isEmpty() || IsFlagged(cell)) << row << "/" << column;
            // Adds 0 or 1 and creates the entry even for 0, so a column without flags would still
            // appear in the map and fail the comparison.
            flags[column] += IsFlagged(cell);
        }
        EXPECT_TRUE(Qendraarray(row, 20).isText() && Qendraarray(row, 25).isText());
        ++groups[Text(row, 20)];
        ++roles[Text(row, 25)];
    }
    const std::map<int, int> expectedFlags{
        {13, 99}, {14, 177}, {15, 49}, {16, 97}, {17, 79},  {18, 82},  {19, 171}, {26, 24}, {27, 124},
        {28, 99}, {29, 122}, {30, 122}, {31, 42}, {32, 68}, {33, 59},  {34, 43},  {35, 24}, {36, 66},
        {37, 43}, {38, 77},  {39, 35},  {40, 44}, {41, 51}, {42, 115}, {43, 51}};
    EXPECT_EQ(flags, expectedFlags);
    // An item has one group and one role, so both tallies add up to 187: 36 + 71 + 80 for the
    // groups and 26 + 79 + 16 + 41 + 11 + 14 for the roles.
    EXPECT_EQ(groups, (std::map<std::string, int>{{"1", 36}, {"2", 71}, {"3", 80}}));
    EXPECT_EQ(roles,
              (std::map<std::string, int>{{"1", 26}, {"2", 79}, {"3", 16}, {"4", 41}, {"5", 11}, {"6", 14}}));
    // The P&L union columns follow from the strategy flags; fines and
    // lawsuits only on protected items; one protect-revenue item without 13.
    std::vector<std::string> revenueWithoutProtection;
    for (int row : rows) {
        const bool turnover = IsFlagged(Qendraarray(row, 16));
        const bool talent = IsFlagged(Qendraarray(row, 17));
        const bool productivity = IsFlagged(Qendraarray(row, 18));
        const bool protection = IsFlagged(Qendraarray(row, 13));
        // Columns 27 to 30 are unions of the flags 16 to 18 and must change with them. An item
        // flagged in 16 alone carries 27, 28 and 29 but not 30, which needs 17 or 18.
        EXPECT_EQ(IsFlagged(Qendraarray(row, 27)), turnover || talent || productivity) << row;
        EXPECT_EQ(IsFlagged(Qendraarray(row, 28)), turnover || talent) << row;
        EXPECT_EQ(IsFlagged(Qendraarray(row, 29)), turnover || productivity) << row;
        EXPECT_EQ(IsFlagged(Qendraarray(row, 30)), talent || productivity) << row;
        if (!protection) {
            // Column 13 gates 31 and 32: without it both must be blank. Column 26 is allowed there
            // for a single item, collected by name so that a second one fails the comparison after
            // the loop.
            EXPECT_FALSE(IsFlagged(Qendraarray(row, 31)) || IsFlagged(Qendraarray(row, 32))) << row;
            if (IsFlagged(Qendraarray(row, 26)))
                revenueWithoutProtection.push_back(Text(row, 0));
        }
    }
    EXPECT_EQ(revenueWithoutProtection, std::vector<std::string>{"Certificates of insurance administration"});

    // Lifecycle flags: every item at least one, the distribution per item, and
    // the flag of the area or section that holds it.
    std::map<int, int> perItem;
    for (int row : rows) {
        const std::vector<int> areas = Areas(row);
        ++perItem[static_cast<int>(areas.size())];
        auto has = [&](int area) { return std::count(areas.begin(), areas.end(), area) == 1; };
        if (GetParam() == EditionPreset::Korvex) {
            // Derives the section from the row by integer division. Rows 1 to 75 are three blocks
            // of 25, so row 26 gives 25 / 25 + 1 = 2. Section 4 spans two blocks, 76 to 125, which
            // uses up the + 1: row 126 gives 125 / 25 = 5 and row 284 gives 283 / 25 = 11.
            const int section = row <= 75 ? (row - 1) / 25 + 1 : row <= 125 ? 4 : (row - 1) / 25;
            EXPECT_TRUE(has(section)) << Text(row, 0);
        } else if (row >= 126 && row <= 175) {
            // In the Dunmere layout the row blocks from 126 on map to areas 4, 8 and 5. Rows below
            // 126 have no fixed area here and count only towards the distribution.
            EXPECT_TRUE(has(4)) << Text(row, 0);
        } else if (row >= 176 && row <= 200) {
            EXPECT_TRUE(has(8)) << Text(row, 0);
        } else if (row >= 201) {
            EXPECT_TRUE(has(5)) << Text(row, 0);
        }
    }
    // Items by the number of areas they serve; the absence of a key 0 shows that none is without
    // an area. Weighted, 1 * 23 + 2 * 53 and so on up to 11 * 1 make 608, the sum of the flag
    // counts for columns 33 to 43.
    EXPECT_EQ(perItem, (std::map<int, int>{{1, 23}, {2, 53}, {3, 39}, {4, 31}, {5, 23}, {6, 11}, {7, 2}, {8, 4},
                                           {11, 1}}));

    // Thresholds: texts of whole numbers, and every thresholded item serves
    // area 9.
    std::map<std::string, int> thresholds[3];
    for (int row : rows) {
        bool any = false;
        for (int k = 0; k < 3; ++k) {
            const Variant& cell = Qendraarray(row, 8 + k);
            EXPECT_TRUE(cell.isEmpty() || cell.isText()) << row;
            if (!cell.isEmpty()) {
                ++thresholds[k][cell.text()];
                any = true;
            }
        }
        // Reads as: a threshold implies the flag in column 41. The reverse does not hold, as 51
        // items carry that flag while the three threshold columns together hold 40 values.
        EXPECT_TRUE(!any || IsFlagged(Qendraarray(row, 41))) << Text(row, 0);
    }
    EXPECT_EQ(thresholds[0], (std::map<std::string, int>{{"1", 21}, {"11", 1}, {"15", 3}, {"20", 2}, {"50", 2},
                                                         {"100", 3}, {"100000", 3}}));
    EXPECT_EQ(thresholds[1], (std::map<std::string, int>{{"1", 2}, {"50", 2}}));
    EXPECT_EQ(thresholds[2], (std::map<std::string, int>{{"1", 1}}));
}

// TimeArray is packed while Qendraarray has gaps. Under Korvex row 25 is unused, so TimeArray row
// 25 holds the item of Qendraarray row 26.
TEST_P(Catalogue, TimeTableMeetsEveryCountAndRule)
{
    // Row n holds the n-th item of the layout; nothing after row 187.
    const std::vector<int> rows = ItemRows();
    for (int n = 1; n <= 187; ++n)
        EXPECT_TRUE(SameCell(TimeArray(n, 0), Qendraarray(rows[n - 1], 0))) << n;
    for (int n = 188; n <= LastProfileRow; ++n)
        for (int column = 0; column < TimeColumns; ++column)
            ASSERT_TRUE(TimeArray(n, column) == Variant()) << n;

    // The distinct non-zero coefficients per column. They are compared as exact doubles, so a
    // sixth has to be written with the same digits as the loaded value, 0.166666666666667.
    const std::map<int, std::set<double>> expectedValues{
        {1, {0.5, 1, 2, 3, 4, 6, 8, 9, 10, 12, 16, 20, 40}},
        {2, {0.0833333333333333, 0.166666666666667, 0.5, 2}},
        {3, {0.0833333333333333, 0.25, 0.5, 1}},
        {4, {1}},
        {5, {0.5, 1}},
        {6, {0.5, 4}},
        {7, {0.25, 2}},
        {8, {0.25, 1, 2, 4}},
        {9, {0.25, 0.33, 0.5, 1, 2, 4}},
        {10, {1}},
        {11, {1}},
        {12, {4}},
        {13, {1, 2}},
        {14, {0.5, 1, 2, 4}},
        {15, {16}},
        {16, {4}}};
    // Items with a non-zero coefficient per column, together 190. That agrees with the
    // distribution per item below: 147 * 1 + 20 * 2 + 1 * 3 = 190.
    const std::map<int, int> expectedItems{{1, 82}, {2, 10}, {3, 8},  {4, 3},  {5, 3},  {6, 3},  {7, 3},  {8, 14},
                                           {9, 39}, {10, 5}, {11, 1}, {12, 1}, {13, 10}, {14, 5}, {15, 2}, {16, 1}};
    std::map<int, std::set<double>> values;
    std::map<int, int> items, perItem, periods;
    std::map<std::string, int> periodCounts;
    std::vector<std::string> withoutDefault, withoutCoefficients, sixths;
    for (int n = 1; n <= 187; ++n) {
        int coefficients = 0;
        for (int column = 1; column <= 16; ++column) {
            const Variant& cell = TimeArray(n, column);
            ASSERT_TRUE(cell.isNumber()) << n << "/" << column;  // the zero fill has run
            if (cell.toNumber() != 0) {
                values[column].insert(cell.toNumber());
                ++items[column];
                ++coefficients;
            }
        }
        ++perItem[coefficients];
        if (coefficients == 0)
            withoutCoefficients.push_back(TimeArray(n, 0).text());
        // An empty default is tested before the value, so it is told apart from a stored 0, which
        // other items have.
        if (TimeArray(n, 17).isEmpty())
            withoutDefault.push_back(TimeArray(n, 0).text());
        else if (TimeArray(n, 17) == Variant(2.16666666666667))
            sixths.push_back(TimeArray(n, 0).text());
        EXPECT_TRUE(TimeArray(n, 18).isEmpty());
        ++periodCounts[TimeArray(n, 19).toString()];

        // Payroll-dependent items carry both variants, the service one half
        // the internal one except for two items.
        const double internal[3] = {TimeArray(n, 2).toNumber(), TimeArray(n, 4).toNumber(), TimeArray(n, 6).toNumber()};
        const double service[3] = {TimeArray(n, 3).toNumber(), TimeArray(n, 5).toNumber(), TimeArray(n, 7).toNumber()};
        const std::string text = TimeArray(n, 0).text();
        for (int k = 0; k < 3; ++k) {
            if (internal[k] == 0 && service[k] == 0)
                continue;
            // These two have no service half. They account for the difference between 10 items in
            // column 2 and 8 in column 3.
            if (text == "Direct deposit" || text == "Pay card (debit card) processing") {
                EXPECT_EQ(service[k], 0) << text;
                EXPECT_EQ(internal[k], 0.0833333333333333) << text;
                continue;
            }
            // Half is the rule and the two named items deviate. The ratio of 1 explains the 1
            // expected in column 5, as column 4 holds no value but 1 and half of it is 0.5.
            double ratio = 0.5;
            if (text == "Job costing")
                ratio = 0.25;
            else if (text == "SUI experience rate(s) verification / negotiation")
                ratio = 1;
            // A tolerance is needed because the stored values are rounded: 0.166666666666667 * 0.5
            // is 0.0833333333333335, not the stored 0.0833333333333333.
            EXPECT_NEAR(service[k], internal[k] * ratio, 1e-12) << text;
        }
    }
    EXPECT_EQ(values, expectedValues);
    EXPECT_EQ(items, expectedItems);
    EXPECT_EQ(perItem, (std::map<int, int>{{0, 19}, {1, 147}, {2, 20}, {3, 1}}));
    EXPECT_EQ(periodCounts, (std::map<std::string, int>{{"Yr", 93}, {"Mnth", 77}, {"Qtr", 11}, {"Wk", 6}}));
    EXPECT_EQ(withoutDefault, std::vector<std::string>{"Accident investigations"});
    EXPECT_EQ(sixths.size(), 3u);
    const std::set<std::string> none(withoutCoefficients.begin(), withoutCoefficients.end());
    EXPECT_EQ(none, (std::set<std::string>{"Job posting ad / job board discounts",
                                           "Skills training",
                                           "EPLI - Employment Practices Liability Insurance",
                                           "HRIS (Human Resource Information System) - system mgmt & fees",
                                           "Group Health / Prescription insurance coverage",
                                           "Group Dental coverage",
                                           "Group Vision coverage",
                                           "Group Life coverage",
                                           "Group Short Term Disability coverage",
                                           "Group Long Term Disability coverage",
                                           "Voluntary Dental",
                                           "Voluntary Vision",
                                           "Voluntary Life",
                                           "Voluntary Disability",
                                           "Retirement Plans - Standard 401k, Safe Harbor, Roth",
                                           "Workers Compensation (WC) coverage (1+)",
                                           "WC - upfront deposit management/negotiation",
                                           "Pay-as-you-go WC coverage",
                                           "State(s) Unemployment Insurance account & rate (1+)"}));
}

struct StrategyReference {
    const char* item;
    // Row under Dunmere, with the Korvex row in the next field; "HR audit(s)" sits on 76 in one
    // and 226 in the other.
    int salesRow;
    int lifecycleRow;
    std::vector<int> strategies;  // "y" among 13-19
    int group;
    int role;
    std::vector<int> profitAndLoss;  // "y" among 26-32
};

TEST_P(Catalogue, ReferenceRowsHoldTheirValues)
{
    const StrategyReference references[] = {
        {"HR audit(s)", 76, 226, Span(13, 19), 3, 2, Span(26, 32)},
        {"Human Resource forecasting / planning assistance", 1, 1, Span(13, 19), 3, 2, Span(27, 32)},
        {"Employment verifications", 21, 21, Span(13, 19), 2, 6, {26, 27, 28, 29, 30, 32}},
        {"Supervisor Training - Interviewing", 18, 18, {13, 14, 15, 16, 17, 19}, 3, 5, {27, 28, 29, 30, 32}},
        {"ADEA compliance / guidance (20+)", 6, 6, {13, 14, 19}, 1, 2, {32}},
        {"IRCA - I-9 compliance / administration (1+)", 37, 38, {13, 14, 19}, 1, 1, {31}},
        {"COBRA administration and liability (20+)", 111, 280, {13, 14, 19}, 2, 4, {31}},
        {"Workers Compensation (WC) coverage (1+)", 176, 201, {13, 14}, 1, 3, {31, 32}},
        {"Certificates of insurance administration", 192, 217, {14, 19}, 2, 3, {26}},
        {"Job posting ad / job board discounts", 11, 11, {14}, 3, 6, {}},
        {"Responding to employment and wage verification request", 220, 143, {19}, 2, 2, {}},
    };
    const bool sales = GetParam() == EditionPreset::Dunmere;
    for (const auto& ref : references) {
        const int row = sales ? ref.salesRow : ref.lifecycleRow;
        // Stops when another item sits on the row, since the remaining checks would compare the
        // wrong item.
        ASSERT_EQ(Text(row, 0), ref.item);
        EXPECT_EQ(FlaggedColumns(row, 13, 19), ref.strategies) << ref.item;
        // The cell holds a digit text while the reference is a number, so the comparison goes by
        // numeric value instead of kind.
        EXPECT_TRUE(NumericEquals(Qendraarray(row, 20), Variant(int16_t(ref.group)))) << ref.item;
        EXPECT_TRUE(NumericEquals(Qendraarray(row, 25), Variant(int16_t(ref.role)))) << ref.item;
        EXPECT_EQ(FlaggedColumns(row, 26, 32), ref.profitAndLoss) << ref.item;
    }

    // What columns 8 to 10 and the area flags must contain. The entries cover the 35 items with a
    // value in column 8 and seven without a threshold, so a changed threshold needs a change here
    // and in the tallies above. Items are found by text, which lets one list serve both layouts.
    struct LifecycleReference {
        const char* item;
        const char* thresholds[3];
        std::vector<int> areas;
    };
    const LifecycleReference lifecycle[] = {
        {"ADEA compliance / guidance (20+)", {"20", "", ""}, {1, 7, 9, 11}},
        {"ADA compliance / guidance (15+)", {"15", "", ""}, {1, 7, 9, 11}},
        {"EEO compliance / guidance (50+ & Fed Cntrts, or 100+)", {"100", "50", ""}, {1, 7, 9, 11}},
        {"DFWA compliance / guidance (Fed Cntrtr's)", {"100000", "1", ""}, {2, 6, 7, 8, 9, 10}},
        {"PRWORA compliance / administration (1+)", {"1", "", ""}, {2, 9, 10}},
        {"IRCA - I-9 compliance / administration (1+)", {"1", "", ""}, {2, 9, 10}},
        {"FLSA compliance and guidance (1+)", {"1", "", ""}, {3, 5, 6, 9, 10}},
        {"Employment rights posters cost / updating (1+)", {"1", "", ""}, {9}},
        {"GINA compliance assistance (15+)", {"15", "", ""}, {9}},
        {"EEO compliance - EEO-1 (50+ & Fed Cntrts, or 100+)", {"100", "50", ""}, {9}},
        {"Affirmative action plans (Fed cntrtr's)", {"100000", "1", ""}, {9, 10}},
        {"Title VII compliance / guidance (15+)", {"15", "", ""}, {9, 10}},
        {"BLS response", {"1", "", ""}, {9, 10}},
        {"Union / labor relations administration", {"100000", "", "1"}, {6, 9}},
        {"Employee files management - HIPAA compliance (1+)", {"1", "", ""}, {7, 9, 10}},
        {"WARN compliance (100+)", {"100", "", ""}, {9, 11}},
        {"COBRA administration and liability (20+)", {"20", "", ""}, {4, 9, 10, 11}},
        {"HIPAA administration and liability (1+)", {"1", "", ""}, {9, 10, 11}},
        {"FMLA compliance / guidance (50+)", {"50", "", ""}, {4, 6, 9, 10}},
        {"USERRA compliance / guidance (1+)", {"1", "", ""}, {4, 9, 10}},
        {"PPACA compliance / guidance (50+)", {"50", "", ""}, {4, 9}},
        {"ERISA reporting / disclosure (Form 5500, SARs, etc) (1+)", {"1", "", ""}, {4, 9, 10}},
        {"Workers Compensation (WC) coverage (1+)", {"1", "", ""}, {8, 9}},
        {"OSHA compliance (1+)", {"1", "", ""}, {6, 8, 9, 10}},
        {"OSHA 300 log maintenance (11+)", {"11", "", ""}, {8, 9, 10}},
        {"W-4 administration (1+)", {"1", "", ""}, {2, 5, 9, 10}},
        {"State withholding forms administration (1+)", {"1", "", ""}, {2, 5, 9, 10}},
        {"Quarterly form 941 filings (1+)", {"1", "", ""}, {5, 9, 10}},
        {"State(s) quarterly withholding tax filings and deposits (1+)", {"1", "", ""}, {5, 9, 10}},
        {"State(s) Unemployment Insurance (SUI) quarterly tax filings (1+)", {"1", "", ""}, {5, 9, 10}},
        {"W-2 and W-3 preparation and distribution (1+)", {"1", "", ""}, {5, 9, 10}},
        {"Federal unemployment administration - 940 filing (1+)", {"1", "", ""}, {5, 9, 10}},
        {"State(s) Unemployment Insurance account & rate (1+)", {"1", "", ""}, {5, 9, 10}},
        {"CCPA compliance / guidance (1+)", {"1", "", ""}, {5, 9}},
        {"Garnishment liability / paperwork processing (1+)", {"1", "", ""}, {5, 9, 10, 11}},
        {"Human Resource forecasting / planning assistance", {"", "", ""}, {1, 2, 3, 4, 11}},
        {"Job Description updating and for new hires", {"", "", ""}, {1, 2, 3, 6, 8, 10, 11}},
        {"Employee onboarding process", {"", "", ""}, {2, 3, 4, 5, 6, 7, 8, 10}},
        {"HR audit(s)", {"", "", ""}, Span(1, 11)},
        {"Exit Interviews", {"", "", ""}, {1, 2, 3, 4, 6, 7, 8, 11}},
        {"Credit Union", {"", "", ""}, {1, 4}},
        {"WC claims administration / first report of injury", {"", "", ""}, {8, 10}},
    };
    for (const auto& ref : lifecycle) {
        const int row = RowOf(ref.item);
        ASSERT_GT(row, 0) << ref.item;
        EXPECT_EQ(Areas(row), ref.areas) << ref.item;
        // A zero-length text in the reference is turned into an empty Variant, since SameCell
        // compares kinds and would tell the two apart.
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(SameCell(Qendraarray(row, 8 + k), *ref.thresholds[k] ? Variant(ref.thresholds[k]) : Variant()))
                << ref.item << " column " << 8 + k;
    }

    struct TimeReference {
        const char* item;
        // Non-zero coefficients by column; a column left out is expected to hold 0.
        std::map<int, double> coefficients;
        // Stored separately from the coefficients and not their plain sum: 3 and 1 give 4 for the
        // wage audit, but 20 and 1 give 1 for the first job descriptions. An empty Variant means
        // that no default is stored.
        Variant defaultHours;
        const char* period;
    };
    const TimeReference times[] = {
        {"Human Resource forecasting / planning assistance", {{1, 3}}, Variant(3), "Yr"},
        {"Job Description writing (first time for whole company)", {{1, 20}, {9, 1}}, Variant(1), "Yr"},
        {"Premium Only Plan (125) administration", {{2, 0.166666666666667}, {3, 0.0833333333333333}},
         Variant(2.16666666666667), "Mnth"},
        {"Payroll processing: either service or internal, plus software, checks, materials, etc", {{2, 2}, {3, 1}},
         Variant(0), "Wk"},
        {"State(s) quarterly withholding tax filings and deposits (1+)", {{4, 1}, {5, 0.5}}, Variant(1), "Qtr"},
        {"W-2 and W-3 preparation and distribution (1+)", {{6, 4}, {7, 2}}, Variant(4), "Yr"},
        {"ADEA compliance / guidance (20+)", {{8, 1}}, Variant(1), "Yr"},
        {"Job posting ad design", {{9, 0.33}}, Variant(0.33), "Mnth"},
        {"COBRA administration and liability (20+)", {{10, 1}}, Variant(1), "Mnth"},
        {"State(s) unemployment claims administration (1+)", {{11, 1}}, Variant(1), "Mnth"},
        {"Attendance at unemployment hearings", {{12, 4}}, Variant(4), "Mnth"},
        {"Annual wage & premium audit administration", {{1, 3}, {13, 1}}, Variant(4), "Yr"},
        {"OSHA 300 log maintenance (11+)", {{13, 1}, {14, 0.5}}, Variant(1.5), "Mnth"},
        {"Employee litigation response", {{15, 16}}, Variant(16), "Yr"},
        {"Disciplinary/probation action - documentation / implementation assistance", {{16, 4}}, Variant(4), "Mnth"},
        {"Garnishment liability / paperwork processing (1+)",
         {{2, 0.166666666666667}, {3, 0.0833333333333333}, {9, 0.5}}, Variant(0), "Wk"},
        {"Group Health / Prescription insurance coverage", {}, Variant(0), "Mnth"},
        {"Accident investigations", {{14, 4}}, Variant(), "Yr"},
    };
    for (const auto& ref : times) {
        const int row = TimeRowOf(ref.item);
        ASSERT_GT(row, 0) << ref.item;
        for (int column = 1; column <= 16; ++column) {
            const auto found = ref.coefficients.find(column);
            EXPECT_EQ(TimeArray(row, column).toNumber(), found == ref.coefficients.end() ? 0 : found->second)
                << ref.item << " column " << column;
        }
        // Checked apart from the value so that an empty default cannot pass for 0: "Accident
        // investigations" must be empty, while the payroll processing row must hold 0.
        EXPECT_EQ(TimeArray(row, 17).isEmpty(), ref.defaultHours.isEmpty()) << ref.item;
        EXPECT_TRUE(TimeArray(row, 17) == ref.defaultHours) << ref.item;
        EXPECT_EQ(TimeArray(row, 19).toString(), ref.period) << ref.item;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Catalogue, testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex),
                         [](const auto& info) { return CoreTestSupport::PresetName(info.param); });

// Checks the edges of the runs, for example 49 filled, 50 empty and 51 filled again under Dunmere,
// and items that change place, such as "W-4 administration (1+)" on 201 in one layout and 40 in
// the other.
TEST(CatalogueLayout, ItemsSitOnTheirRows)
{
    struct Case {
        EditionPreset preset;
        int row;
        const char* text;  // nullptr: the row is empty
    };
    const Case cases[] = {
        {EditionPreset::Dunmere, 49, "Job analysis"},
        {EditionPreset::Dunmere, 50, nullptr},
        {EditionPreset::Dunmere, 51, "Skills training"},
        {EditionPreset::Dunmere, 92, nullptr},
        {EditionPreset::Dunmere, 100, nullptr},
        {EditionPreset::Dunmere, 101, "HRIS (Human Resource Information System) - system mgmt & fees"},
        {EditionPreset::Dunmere, 134, "Insurance coverage acceptance / waivers"},
        {EditionPreset::Dunmere, 201, "W-4 administration (1+)"},
        {EditionPreset::Dunmere, 220, "Responding to employment and wage verification request"},
        {EditionPreset::Dunmere, 221, nullptr},
        {EditionPreset::Korvex, 39, "E-Verify"},
        {EditionPreset::Korvex, 40, "W-4 administration (1+)"},
        {EditionPreset::Korvex, 41, "State withholding forms administration (1+)"},
        {EditionPreset::Korvex, 42, "Insurance coverage acceptance / waivers"},
        {EditionPreset::Korvex, 43, "Retirement plan enrollment / waiver"},
        {EditionPreset::Korvex, 44, "Handbook review / receipt documentation"},
        {EditionPreset::Korvex, 151, "Job analysis"},
        {EditionPreset::Korvex, 284, "Exit Interviews"},
        {EditionPreset::Korvex, 285, nullptr},
    };
    for (const auto& c : cases) {
        // Reloads per case because the layouts share one table; without it a Korvex case would
        // read the Dunmere rows loaded before.
        LoadCatalogue(c.preset);
        if (c.text)
            EXPECT_EQ(Text(c.row, 0), c.text) << c.row;
        else
            EXPECT_TRUE(Qendraarray(c.row, 0).isEmpty()) << c.row;
    }
}

// Cells of the columns the loaders own, on every row.
bool IsLoaderColumn(int column)
{
    // The excluded columns, such as 1 to 7, 11, 12 and 21 to 24, hold data that a reload must
    // keep.
    return column == 0 || (column >= 8 && column <= 10) || (column >= 13 && column <= 20) ||
           (column >= 25 && column <= 43);
}

TEST(CatalogueLoad, ReloadResetsItsColumnsAndLeavesEverythingElse)
{
    PublicVariables::SetEdition(EditionPreset::Korvex);
    LoadArrayOfServices::LoadFullCatalogue();
    // Taken before anything is overwritten; a later snapshot would hold the foreign values and
    // prove nothing.
    ProfileTable clean = Qendraarray;
    TimeTable cleanTimes = TimeArray;

    // Answers, stale flags and foreign values everywhere.
    for (int row = 0; row <= LastProfileRow; ++row)
        for (int column = 0; column < ProfileColumns; ++column)
            Qendraarray(row, column) = Variant("x" + std::to_string(row) + "/" + std::to_string(column));
    // Column 18 alone is overwritten in TimeArray, because it is the one column there that the
    // load must keep.
    for (int row = 0; row <= LastProfileRow; ++row)
        TimeArray(row, 18) = Variant(int16_t{7});

    LoadArrayOfServices::LoadFullCatalogue();
    LoadArrayOfServices::LoadFullCatalogue();  // loading twice is loading once

    const std::set<int> items = ExpectedItemRows(EditionPreset::Korvex);
    for (int row = 0; row <= LastProfileRow; ++row) {
        for (int column = 0; column < ProfileColumns; ++column) {
            // Column 0 is reset on rows 1 to 300, the other loader columns on item rows alone.
            // Korvex row 25 thus ends with an empty column 0 but still has "x25/13" in column 13,
            // and row 301 keeps everything.
            const bool catalogueCell = row >= 1 && ((column == 0 && row <= 300) ||
                                                    (items.count(row) && IsLoaderColumn(column)));
            if (catalogueCell)
                ASSERT_TRUE(SameCell(Qendraarray(row, column), clean(row, column))) << row << "/" << column;
            else
                ASSERT_EQ(Text(row, column), "x" + std::to_string(row) + "/" + std::to_string(column))
                    << row << "/" << column;
        }
    }
    for (int row = 1; row <= LastProfileRow; ++row) {
        EXPECT_TRUE(SameCell(TimeArray(row, 18), Variant(int16_t{7}))) << row;
        for (int column = 0; column < TimeColumns; ++column)
            ASSERT_TRUE(column == 18 || SameCell(TimeArray(row, column), cleanTimes(row, column)))
                << row << "/" << column;
    }
}

// Runs the fill alone, without a catalogue, on cells the test writes itself. An empty cell, an
// empty text, 0.0 and false become an integer 0; the text "0" and other content stay as they are.
TEST(CatalogueLoad, FillTimeArrayWithZerosSetsOnlyEmptyCoefficients)
{
    struct Case {
        Variant before;
        Variant after;
    };
    const Case cases[] = {
        {Variant(), Variant(int16_t{0})},       {Variant(""), Variant(int16_t{0})},
        {Variant(0.0), Variant(int16_t{0})},     {Variant(false), Variant(int16_t{0})},
        {Variant("0"), Variant("0")},            {Variant(0.5), Variant(0.5)},
        {Variant("n/a"), Variant("n/a")},        {Variant(int16_t{3}), Variant(int16_t{3})},
    };
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        const int row = 1 + k * 70;  // spread over rows 1-590
        // The value goes into every column, so the columns outside 1 to 16 can show that the fill
        // does not reach them.
        for (int column = 0; column < TimeColumns; ++column)
            TimeArray(row, column) = cases[k].before;
        TimeArray(0, 1) = cases[k].before;
        LoadArrayOfServices::FillTimeArrayWithZeros();
        for (int column = 0; column < TimeColumns; ++column) {
            const Variant& expected = column >= 1 && column <= 16 ? cases[k].after : cases[k].before;
            // SameCell also compares kinds, so a 0.0 left as it was would fail against the
            // expected integer 0.
            EXPECT_TRUE(SameCell(TimeArray(row, column), expected)) << k << " column " << column;
        }
        EXPECT_TRUE(SameCell(TimeArray(0, 1), cases[k].before)) << "row 0 is not a task";
    }
}

}  // namespace
