#pragma once

#include "platform/Variant.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The client's time factors in Qendraarray row 0 and the yearly task hours
// they give.
namespace TimeFactors {

// Writes a cell of the company record. A write of columns 7-24, 29 or 30
// that changes the value sets TimeFactorsChanged, so the change is asked
// about at exit. A text and a number of the same value ("20" and 20) are the
// same value; in columns 29 and 30 only the truth counts (True and 1 agree).
void Store(int column, const Variant& value);

// A factor's text in the program's own writing (an answer of a survey
// workbook; the time-factor form reads its boxes by the desktop's) as a
// number the form takes: one that a single-precision value can hold, since
// the factors are stored as such ("1e39" would become infinite). Nothing for
// any other text.
std::optional<double> FactorNumber(const std::string& text);
// A factor of column 7-24 (not the payroll answer of column 10) as the
// checks on leaving its box take it: employees above 0, pay periods other
// than 0, a risk factor from 1 to 10, any other number (within a single's
// range) as it is. Nothing for an entry they refuse or correct, so that
// nothing refused is ever stored.
std::optional<double> AcceptedFactor(int column, double value);
std::optional<double> AcceptedFactor(int column, const std::string& text);

// The twelve factors of the task-hours formula, in its argument order:
// employees, work states, pay periods, payroll service, new hires,
// terminations, unemployment claims, contested claims, injuries, legal
// actions, safety risk factor, disciplinary issues.
using HoursFactors = std::array<Variant, 12>;

// TimeArray column 18 of rows 1-590: each row's hours for the factors
// (nothing where no step of the formula could be computed).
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
    // An open-addressed table of the texts, made with one allocation and
    // twice as many slots as rows: a join made for every command that
    // prices the tasks.
    struct Slot {
        std::string_view text;
        int row = 0;  // 0: free
    };
    // The slot of the text, or the free one where it would go.
    std::size_t slotOf(std::string_view text) const;
    std::vector<Slot> slots_;
};

}  // namespace TimeFactors
