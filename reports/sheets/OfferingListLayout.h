#pragma once

#include <vector>

// Where the lines of the offering lists go: the flows down their list
// columns and the column breaks, kept apart from the cells so that the rules
// can be checked on their own.
namespace OfferingListLayout {

struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// ---- The functional list: its lines (area headings and items alike) from
// row 9 of column A. After a line on a row beyond the limit the next line
// goes to row 9 two columns to the right, and the continuation mark of the
// line's area stands on the row below it. A mark is written only where a
// further line follows: the list's last line has none.
inline constexpr int FunctionalFirstRow = 9;
// (NumberOfKeyAreas + TotalNoItems + 32) / 4 in single precision: 8 and a
// quarter of the lines, one per item and one per area heading.
float FunctionalLimit(int keyAreas, int totalItems);
struct FlowLine {
    Cell at;
    bool markBelow = false;
};
std::vector<FlowLine> FunctionalFlow(int lines, float limit);

// ---- The all-services list: from row 5 of column A, each area a heading,
// its items and a blank row. Only an item can break the column: when the
// row after it is beyond the limit, the list goes on at row 5 two columns to
// the right, without repeating the heading.
inline constexpr int AllServicesFirstRow = 5;
int AllServicesColumns(int totalItems);   // 3 above 152 items, else 2
double AllServicesLimit(int totalItems);  // (TotalNoItems + 8) / columns + 5
struct AreaCells {
    Cell heading;
    std::vector<Cell> items;
};
std::vector<AreaCells> AllServicesFlow(const std::vector<int>& itemsPerArea, double limit);

// ---- A tiered lifecycle sheet: from B4, each section a heading and its
// linked rows. After every row of a section, linked or not, the list moves
// once to D4 when the next row would lie beyond the split; column D has no
// limit.
inline constexpr int TierFirstRow = 4;
// (sections holding items of the area + the area's count) / 2 + 3, in
// single precision.
float TierSplit(int sections, int count);
// Per section, whether each of its rows is linked to the area.
std::vector<AreaCells> TierFlow(const std::vector<std::vector<bool>>& linkedRows, float split);

// ---- The three-types list: the row every column ends on, from the group
// counts: max(max(N1, N2) + 9, N3) + 9.
int ThreeTypesBottomRow(int n1, int n2, int n3);

}  // namespace OfferingListLayout
