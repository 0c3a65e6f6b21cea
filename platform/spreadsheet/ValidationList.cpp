/*
 * Finds, cuts and stores validation rules in a map ordered by top-left cell. A search walks only
 * the rows where a rule reaching the wanted cells can start, a window that tallest_ sets. remove()
 * cuts an area out of the rules, and add() relies on it to keep them from overlapping.
 */
#include "platform/spreadsheet/ValidationList.h"

#include "platform/spreadsheet/ModelInternals.h"

#include <algorithm>
#include <climits>

namespace Spreadsheet {

using namespace ModelInternals;

std::vector<ValidationList::Map::iterator> ValidationList::touchingEntries(const Area& area)
{
    std::vector<Map::iterator> found;
    // With tallest_ 5 and an area from row 10 the search starts at row 6, since a rule starting in
    // row 5 ends in row 9 at the latest.
    const int firstRow = std::max(1, area.row1 - tallest_ + 1);
    for (auto it = rules_.lower_bound({firstRow, INT_MIN}); it != rules_.end() && it->first.first <= area.row2; ++it)
        if (it->second.area.intersects(area))
            found.push_back(it);
    return found;
}

void ValidationList::remove(const Area& area)
{
    // The entries are collected first, so the pieces put back are not visited; changing a std::map
    // leaves its other iterators valid.
    for (const Map::iterator& it : touchingEntries(area)) {
        const Validation cut = std::move(it->second);
        rules_.erase(it);
        for (const Area& part : Subtract(cut.area, area))
            rules_.emplace(std::make_pair(part.row1, part.column1), Validation{part, cut.rule});
    }
}

void ValidationList::add(const Area& area, ValidationRule rule)
{
    // emplace() does not replace an entry with the same corner, so the old one must go first.
    remove(area);
    // tallest_ only grows: too large a value costs time, too small a one would miss rules.
    tallest_ = std::max(tallest_, area.row2 - area.row1 + 1);
    rules_.emplace(std::make_pair(area.row1, area.column1), Validation{area, std::move(rule)});
}

std::vector<ValidationRule*> ValidationList::touching(const Area& area)
{
    std::vector<ValidationRule*> found;
    for (const Map::iterator& it : touchingEntries(area))
        found.push_back(&it->second.rule);
    return found;
}

const ValidationRule* ValidationList::at(int row, int column) const
{
    const int firstRow = std::max(1, row - tallest_ + 1);
    for (auto it = rules_.lower_bound({firstRow, INT_MIN}); it != rules_.end() && it->first.first <= row; ++it)
        if (it->second.area.contains(row, column))
            return &it->second.rule;
    return nullptr;
}

}  // namespace Spreadsheet
