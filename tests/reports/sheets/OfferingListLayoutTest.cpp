#include "reports/sheets/OfferingListLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace OfferingListLayout;

TEST(OfferingListLayout, FunctionalColumnLimit)
{
    EXPECT_FLOAT_EQ(FunctionalLimit(11, 187), 57.5f);
    EXPECT_FLOAT_EQ(FunctionalLimit(4, 187), 55.75f);
    EXPECT_FLOAT_EQ(FunctionalLimit(4, 0), 9.0f);
}

// The continuation-mark rule: a line on a row beyond the limit ends its
// column, and carries the mark below it only where a further line follows.
TEST(OfferingListLayout, ContinuationMarksOnlyWhereALineFollows)
{
    struct Case {
        const char* name;
        int lines;
        float limit;
        std::vector<Cell> at;       // every line's cell
        std::vector<int> marked;    // the lines (from 0) with a mark below
    } cases[] = {
        {"no break", 3, 57.5f, {{9, 1}, {10, 1}, {11, 1}}, {}},
        {"break after row 10", 4, 9.5f, {{9, 1}, {10, 1}, {9, 3}, {10, 3}}, {1}},
        {"the last line beyond the limit", 2, 9.5f, {{9, 1}, {10, 1}}, {}},
        {"a limit of exactly 10 keeps row 10", 3, 10.0f, {{9, 1}, {10, 1}, {11, 1}}, {}},
        {"every line its own column", 3, 8.0f, {{9, 1}, {9, 3}, {9, 5}}, {0, 1}},
        {"nothing", 0, 57.5f, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<FlowLine> flow = FunctionalFlow(c.lines, c.limit);
        ASSERT_EQ(flow.size(), c.at.size());
        std::vector<int> marked;
        for (std::size_t i = 0; i < flow.size(); ++i) {
            EXPECT_EQ(flow[i].at, c.at[i]) << i;
            if (flow[i].markBelow)
                marked.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(marked, c.marked);
    }
}

TEST(OfferingListLayout, FunctionalColumnsOfTheFullCatalogue)
{
    // Korvex: 11 headings and 187 items fill 50, 50, 50 and 48 lines; four
    // areas: 48, 48, 48 and 47.
    struct Case {
        int areas;
        std::vector<int> perColumn;
        int lastRow;  // of a full column
    } cases[] = {{11, {50, 50, 50, 48}, 58}, {4, {48, 48, 48, 47}, 56}};
    for (const Case& c : cases) {
        const std::vector<FlowLine> flow = FunctionalFlow(c.areas + 187, FunctionalLimit(c.areas, 187));
        std::vector<int> perColumn(4);
        int marks = 0;
        for (const FlowLine& line : flow) {
            ++perColumn.at((line.at.column - 1) / 2);
            if (line.markBelow) {
                EXPECT_EQ(line.at.row, c.lastRow);
                ++marks;
            }
        }
        EXPECT_EQ(perColumn, c.perColumn) << c.areas;
        EXPECT_EQ(marks, 3) << "the last column has none";
    }
}

TEST(OfferingListLayout, AllServicesColumnsAndLimit)
{
    struct Case {
        int items;
        int columns;
        double limit;
    } cases[] = {{187, 3, 70}, {153, 3, 161.0 / 3 + 5}, {152, 2, 85}, {100, 2, 59}};
    for (const Case& c : cases) {
        EXPECT_EQ(AllServicesColumns(c.items), c.columns) << c.items;
        EXPECT_DOUBLE_EQ(AllServicesLimit(c.items), c.limit) << c.items;
    }
}

TEST(OfferingListLayout, AllServicesBreaksOnlyAfterAnItem)
{
    // Limit 8: rows 5 to 8 hold lines before a break.
    struct Case {
        const char* name;
        std::vector<int> items;
        std::vector<AreaCells> cells;
    } cases[] = {
        // The area's last item breaks: its blank row opens the next column,
        // so the next heading stands in row 6.
        {"last item breaks", {3, 1}, {{{5, 1}, {{6, 1}, {7, 1}, {8, 1}}}, {{6, 3}, {{7, 3}}}}},
        // One row above the limit: the blank row takes row 8, the next
        // heading and its first item stand below it, then the break.
        {"heading below the limit", {1, 2}, {{{5, 1}, {{6, 1}}}, {{8, 1}, {{9, 1}, {5, 3}}}}},
        {"an empty area: heading and blank row", {0, 1}, {{{5, 1}, {}}, {{7, 1}, {{8, 1}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<AreaCells> cells = AllServicesFlow(c.items, 8);
        ASSERT_EQ(cells.size(), c.cells.size());
        for (std::size_t a = 0; a < cells.size(); ++a) {
            EXPECT_EQ(cells[a].heading, c.cells[a].heading) << a;
            EXPECT_EQ(cells[a].items, c.cells[a].items) << a;
        }
    }
}

TEST(OfferingListLayout, TierSplitOnceToColumnD)
{
    EXPECT_FLOAT_EQ(TierSplit(2, 5), 6.5f);
    EXPECT_FLOAT_EQ(TierSplit(2, 8), 8.0f);
    struct Case {
        const char* name;
        std::vector<std::vector<bool>> rows;
        float split;
        std::vector<AreaCells> cells;
    } cases[] = {
        // The worked example: five items and three, split 8.
        {"example",
         {{true, true, true, true, true}, {true, true, true}},
         8,
         {{{4, 2}, {{5, 2}, {6, 2}, {7, 2}, {8, 2}, {4, 4}}}, {{5, 4}, {{6, 4}, {7, 4}, {8, 4}}}}},
        // Rows not linked still test: the heading stands last in B, its
        // items start at D4.
        {"heading last in B", {{true}, {false, true}}, 6.5f, {{{4, 2}, {{5, 2}}}, {{6, 2}, {{4, 4}}}}},
        // Column D has no limit.
        {"D runs on", {{true, true, true, true, true, true}}, 4.5f,
         {{{4, 2}, {{5, 2}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<AreaCells> cells = TierFlow(c.rows, c.split);
        ASSERT_EQ(cells.size(), c.cells.size());
        for (std::size_t s = 0; s < cells.size(); ++s) {
            EXPECT_EQ(cells[s].heading, c.cells[s].heading) << s;
            EXPECT_EQ(cells[s].items, c.cells[s].items) << s;
        }
    }
}

TEST(OfferingListLayout, ThreeTypesBottomRow)
{
    struct Case {
        int n1, n2, n3, bottom;
    } cases[] = {{40, 60, 30, 78}, {60, 40, 30, 78}, {20, 30, 60, 69}, {0, 0, 0, 18}, {0, 0, 5, 18}};
    for (const Case& c : cases)
        EXPECT_EQ(ThreeTypesBottomRow(c.n1, c.n2, c.n3), c.bottom) << c.n1 << " " << c.n2 << " " << c.n3;
}

}  // namespace
