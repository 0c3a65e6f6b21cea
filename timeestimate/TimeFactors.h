#pragma once

#include "platform/Variant.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

// The client's time factors in Qendraarray row 0 and the yearly task hours
// they give.
namespace TimeFactors {

// Writes a cell of the company record. A write of columns 7-24, 29 or 30
// that changes the value sets TimeFactorsChanged, so the change is asked
// about at exit. A text and a number of the same value ("20" and 20) are the
// same value; in columns 29 and 30 only the truth counts (True and 1 agree).
void Store(int column, const Variant& value);

// The twelve factors of the task-hours formula, in its argument order:
// employees, work states, pay periods, payroll service, new hires,
// terminations, unemployment claims, contested claims, injuries, legal
// actions, safety risk factor, disciplinary issues.
using HoursFactors = std::array<Variant, 12>;

// TimeArray column 18 of rows 1-590: first 0, then each row's hours for
// the factors.
void RefreshTaskHours(const HoursFactors& factors);

// The first TimeArray row of each task text: the join between an item of
// the profile and its task. It reads the table's texts where they lie, so it
// serves while the task texts stay as they are.
class TaskRows {
public:
    TaskRows();
    // The row, 0 when no task has the item's text.
    int Of(const Variant& itemText) const;

private:
    std::unordered_map<std::string_view, int> rows_;
};

}  // namespace TimeFactors
