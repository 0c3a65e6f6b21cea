/*
 * Adds, counts and deletes the format conditions of a sheet. The collection holds none itself: it
 * works on the sheet's own list and picks the entries whose area meets its range.
 */
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ModelInternals.h"

#include <algorithm>

namespace Spreadsheet {

using namespace ModelInternals;

// -------------------------------------------------------- FormatCondition

InteriorRef FormatCondition::Interior()
{
    // Both lambdas hold this condition's address, so they must not run once the condition is
    // deleted.
    return InteriorRef([this](std::optional<long> c) { fill = c; }, [this]() { return fill; });
}

std::string FormatCondition::formulaA1() const
{
    return style == ReferenceStyle::R1C1 ? R1C1ToA1(formula1, area.row1, area.column1) : formula1;
}

FormatCondition& FormatConditionsRef::Add(int type, int op, const std::string& formula1, ReferenceStyle style)
{
    FormatCondition c;
    c.area = area_;
    c.type = type;
    c.op = op;
    c.formula1 = formula1;
    c.style = style;
    sheet_->conditions_.push_back(c);
    return sheet_->conditions_.back();
}

void FormatConditionsRef::Delete()
{
    // A condition that only partly overlaps the range is removed whole, not trimmed to the rest.
    sheet_->conditions_.remove_if([&](const FormatCondition& c) { return c.area.intersects(area_); });
}

int FormatConditionsRef::Count() const
{
    return static_cast<int>(std::count_if(sheet_->conditions_.begin(), sheet_->conditions_.end(),
                                          [&](const FormatCondition& c) { return c.area.intersects(area_); }));
}

}  // namespace Spreadsheet
