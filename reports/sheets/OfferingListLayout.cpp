/*
 * Computes cell positions for the offering lists from counts alone, without touching a workbook.
 * Each flow moves a cursor down a column and, past a limit, sets it back to the first row of a
 * column further right. The limits come from separate functions, so a caller computes the limit
 * first and passes it to the matching flow. Results keep the order of the input, which lets
 * callers pair them by index. No state is kept between calls.
 */
#include "reports/sheets/OfferingListLayout.h"

#include <algorithm>

namespace OfferingListLayout {

float FunctionalLimit(int keyAreas, int totalItems)
{
    // With 12 areas and 100 items the limit is 144 / 4 = 36, so a column holds rows 9 to 37. That
    // is 29 lines, and four columns take 116, enough for the 112 lines.
    return static_cast<float>(keyAreas + totalItems + 32) / 4.0f;
}

std::vector<FlowLine> FunctionalFlow(int lines, float limit)
{
    std::vector<FlowLine> flow;
    Cell at{FunctionalFirstRow, 1};
    for (int i = 0; i < lines; ++i) {
        flow.push_back({at, false});
        if (static_cast<float>(at.row) <= limit) {
            ++at.row;
        } else {
            flow.back().markBelow = i + 1 < lines;
            at = {FunctionalFirstRow, at.column + 2};
        }
    }
    return flow;
}

int AllServicesColumns(int totalItems)
{
    return totalItems > 152 ? 3 : 2;
}

double AllServicesLimit(int totalItems)
{
    // 152 items give 160 / 2 + 5 = 85, while 153 give 161 / 3 + 5, about 58.7, as the third column
    // comes in.
    return static_cast<double>(totalItems + 8) / AllServicesColumns(totalItems) + 5;
}

std::vector<AreaCells> AllServicesFlow(const std::vector<int>& itemsPerArea, double limit)
{
    std::vector<AreaCells> areas;
    Cell at{AllServicesFirstRow, 1};
    for (int items : itemsPerArea) {
        AreaCells area;
        area.heading = at;
        ++at.row;
        for (int i = 0; i < items; ++i) {
            area.items.push_back(at);
            ++at.row;
            if (at.row > limit)
                at = {AllServicesFirstRow, at.column + 2};
        }
        // If the area's last item has just broken the column, this skips row 5 there and the next
        // heading stands on row 6.
        ++at.row;  // the blank row after the area, never a break
        areas.push_back(area);
    }
    return areas;
}

float TierSplit(int sections, int count)
{
    // 5 sections and 40 items give 45 / 2 + 3 = 25.5, so column B normally ends on row 25.
    return static_cast<float>(sections + count) / 2.0f + 3.0f;
}

std::vector<AreaCells> TierFlow(const std::vector<std::vector<bool>>& linkedRows, float split)
{
    std::vector<AreaCells> sections;
    Cell at{TierFirstRow, 2};
    for (const std::vector<bool>& rows : linkedRows) {
        AreaCells section;
        section.heading = at;
        ++at.row;
        for (bool linked : rows) {
            if (linked) {
                section.items.push_back(at);
                ++at.row;
            }
            // Tested for unlinked rows too: with a split of 25.5 and a heading on B25, an unlinked
            // first row moves the list to D4, whereas a linked one is still written on B26.
            if (static_cast<float>(at.row) > split && at.column != 4)
                at = {TierFirstRow, 4};
        }
        sections.push_back(section);
    }
    return sections;
}

int ThreeTypesBottomRow(int n1, int n2, int n3)
{
    // Counts of 10, 12 and 25 give max(12 + 9, 25) + 9 = 34.
    return std::max(std::max(n1, n2) + 9, n3) + 9;
}

}  // namespace OfferingListLayout
