#include "reports/sheets/TaskSheetLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace TaskSheetLayout {

// Failures print the placements.
std::ostream& operator<<(std::ostream& os, const CurrentPlacement& p)
{
    return os << "{block " << p.block << ", column " << p.column << ", heading " << p.headingRow << ", labels "
              << p.labelRow << ", items from " << p.firstItemRow << "}";
}

std::ostream& operator<<(std::ostream& os, const NewPlacement& p)
{
    return os << "{block " << p.block << ", column " << p.column << ", heading " << p.headingRow << ", items from "
              << p.firstItemRow << "}";
}

std::ostream& operator<<(std::ostream& os, const SideBySidePlacement& p)
{
    return os << "{heading " << p.headingRow << ", current from " << p.firstCurrentRow << ", new from "
              << p.firstNewRow << "}";
}

}  // namespace TaskSheetLayout

namespace {

using namespace TaskSheetLayout;

// Each placement against its expected one, numbered in the failures.
template <typename Placement>
void ExpectPlacements(const std::vector<Placement>& placed, const std::vector<Placement>& expected)
{
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(placed[i], expected[i]) << "entry " << i;
}

constexpr bool H = true;   // the page or section opens with a heading
constexpr bool C = false;  // a continued page

// ---- The current task sheet: pages -> (block, column, heading, labels, first item).

struct CurrentCase {
    const char* name;
    std::vector<CurrentPage> pages;
    std::vector<CurrentPlacement> expected;
};

void PrintTo(const CurrentCase& c, std::ostream* os)
{
    *os << c.name;
}

class CurrentRules : public testing::TestWithParam<CurrentCase> {};

TEST_P(CurrentRules, PlaceEveryPage)
{
    ExpectPlacements(CurrentSheet(GetParam().pages), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurrentRules,
    testing::Values(
        // The four-area list with three current items on its first page:
        // the continued pages leave no rows.
        CurrentCase{"FourAreasThreeItems",
                    {{H, 3}, {C, 0}, {C, 0}, {C, 0}, {C, 0}, {H, 0}, {C, 0}, {H, 0}, {H, 0}},
                    {{1, 1, 7, 7, 8},
                     {1, 1, 0, 0, 11},
                     {1, 1, 0, 0, 11},
                     {1, 1, 0, 0, 11},
                     {1, 1, 0, 0, 11},
                     {1, 1, 11, 0, 12},
                     {1, 1, 0, 0, 12},
                     {1, 1, 12, 0, 13},
                     {1, 1, 13, 0, 14}}},
        // Row counter 107 after a page: no restart.
        CurrentCase{"At107NoRestart", {{H, 99}, {H, 1}}, {{1, 1, 7, 7, 8}, {1, 1, 107, 0, 108}}},
        // 108: the next section starts at row 7 of F to I, heading and
        // labels on one row.
        CurrentCase{"At108RestartWithHeading", {{H, 100}, {H, 5}}, {{1, 1, 7, 7, 8}, {2, 6, 7, 7, 8}}},
        // A continued page opening block 2: labels alone on row 7, items
        // from row 8, no heading.
        CurrentCase{"At108RestartContinued", {{H, 100}, {C, 5}}, {{1, 1, 7, 7, 8}, {2, 6, 0, 7, 8}}},
        // The test runs only between pages: a heading on row 107 takes a
        // full page under it, down to row 132.
        CurrentCase{"BlockRunsOnTo132",
                    {{H, 99}, {H, 25}, {H, 0}},
                    {{1, 1, 7, 7, 8}, {1, 1, 107, 0, 108}, {2, 6, 7, 7, 8}}},
        // A list too long for two blocks goes on into a third to the right.
        CurrentCase{"ThirdBlock",
                    {{H, 100}, {H, 100}, {C, 3}, {H, 1}},
                    {{1, 1, 7, 7, 8}, {2, 6, 7, 7, 8}, {3, 11, 0, 7, 8}, {3, 11, 11, 0, 12}}},
        // A list that begins with a continued entry.
        CurrentCase{"BeginsContinued", {{C, 2}, {H, 1}}, {{1, 1, 0, 7, 8}, {1, 1, 10, 0, 11}}}),
    [](const testing::TestParamInfo<CurrentCase>& info) { return std::string(info.param.name); });

// ---- The new task sheet: sections -> (block, column, heading, first item).

struct NewCase {
    const char* name;
    std::vector<NewSection> sections;
    std::vector<NewPlacement> expected;
};

void PrintTo(const NewCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewRules : public testing::TestWithParam<NewCase> {};

TEST_P(NewRules, PlaceEverySection)
{
    ExpectPlacements(NewSheet(GetParam().sections), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NewRules,
    testing::Values(
        // Every item done but one on each Benefits page.
        NewCase{"FourAreasTwoNew",
                {{H, 0}, {H, 2}, {H, 0}, {H, 0}},
                {{1, 1, 7, 8}, {1, 1, 8, 9}, {1, 1, 11, 12}, {1, 1, 12, 13}}},
        NewCase{"At64NoRestart", {{H, 56}, {H, 1}}, {{1, 1, 7, 8}, {1, 1, 64, 65}}},
        NewCase{"At65Restart", {{H, 57}, {H, 1}}, {{1, 1, 7, 8}, {2, 3, 7, 8}}},
        // A section stays in its column however far it runs: the first
        // sales section with none of its 105 items done fills rows 8 to 112.
        NewCase{"LongSectionStays", {{H, 105}, {H, 3}}, {{1, 1, 7, 8}, {2, 3, 7, 8}}},
        NewCase{"ThirdAndFourthBlocks",
                {{H, 60}, {H, 60}, {H, 60}, {H, 1}},
                {{1, 1, 7, 8}, {2, 3, 7, 8}, {3, 5, 7, 8}, {4, 7, 7, 8}}},
        NewCase{"BeginsContinued", {{C, 2}, {H, 0}}, {{1, 1, 0, 7}, {1, 1, 9, 10}}}),
    [](const testing::TestParamInfo<NewCase>& info) { return std::string(info.param.name); });

// ---- The side-by-side sheet: sections -> (heading, first current, first new).

struct SideCase {
    const char* name;
    std::vector<SideBySideSection> sections;
    std::vector<SideBySidePlacement> expected;
};

void PrintTo(const SideCase& c, std::ostream* os)
{
    *os << c.name;
}

class SideBySideRules : public testing::TestWithParam<SideCase> {};

TEST_P(SideBySideRules, RealignAfterEverySection)
{
    ExpectPlacements(SideBySide(GetParam().sections), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SideBySideRules,
    testing::Values(
        // The longer column sets the next headings' row, one empty row below.
        SideCase{"LongerColumnLeads",
                 {{H, 2, 3}, {H, 4, 1}, {H, 0, 0}, {H, 1, 0}},
                 {{8, 9, 9}, {13, 14, 14}, {19, 20, 20}, {21, 22, 22}}},
        SideCase{"BeginsContinued", {{C, 1, 1}, {H, 0, 2}}, {{0, 8, 8}, {10, 11, 11}}}),
    [](const testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

}  // namespace
