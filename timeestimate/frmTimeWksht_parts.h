#pragma once

// What the source files of the time-factor form share.

#include "platform/Numbers.h"

#include <cfloat>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace TimeWkshtParts {

inline constexpr const char* ExplanationLine =
    "Item Explanation / Additional Considerations:  (Mouse over a label for more info.)";
inline constexpr const char* ViewSummaryCaption = "View Hours Estimate";
inline constexpr const char* HideSummaryCaption = "Hide Hours Estimate";
inline constexpr const char* NoNamePlaceholder = "None Entered";
inline constexpr const char* EntryTitle = "Time Estimate Factors";

// The control of a factor column: a member of Text1 or of Combo1, and what
// the fill shows for an empty cell.
struct FactorSlot {
    bool combo;
    int index;
    const char* fallback;
};

inline FactorSlot SlotOf(int column)
{
    switch (column) {
    case 7: return {false, 0, "1"};
    case 8: return {false, 1, "1"};
    case 9: return {true, 0, "52"};
    case 10: return {true, 1, ""};
    case 17: return {true, 2, "1"};
    case 19: return {false, 9, "20"};
    case 20: return {false, 10, "75"};
    default: return {false, column <= 16 ? column - 9 : column - 10, "0"};
    }
}

// The lists of the three combo boxes.
inline std::vector<const char*> ComboEntries(int index)
{
    switch (index) {
    case 0: return {"52", "26", "24", "12"};
    case 1: return {"Yes", "No"};
    default: return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    }
}

// A text in arithmetic where a factor that is no number counts as 0.
inline double NumberOrZero(const std::string& text)
{
    return Numbers::ParseNumber(text).value_or(0.0);
}

// A factor box's text as a number the form takes: one that a single-
// precision value can hold, since the factors are stored as such ("1e39"
// would become infinite). Nothing for any other text.
inline std::optional<double> FactorNumber(const std::string& text)
{
    const std::optional<double> value = Numbers::ParseNumber(text);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > FLT_MAX)
        return std::nullopt;
    return value;
}

// A factor of column 7-24 (not the payroll answer of column 10) as the
// checks on leaving its box take it: employees above 0, pay periods other
// than 0, a risk factor from 1 to 10, any other number as it is. Nothing for
// an entry they refuse or correct, so that nothing refused is ever stored.
inline std::optional<double> AcceptedFactor(int column, const std::string& text)
{
    const std::optional<double> value = FactorNumber(text);
    if (!value)
        return std::nullopt;
    switch (column) {
    case 7: return *value > 0 ? value : std::nullopt;
    case 9: return *value != 0 ? value : std::nullopt;
    case 17: return *value >= 1 && *value <= 10 ? value : std::nullopt;
    default: return value;
    }
}

// One statement of the form's own handlers: a failing one is passed over.
template <class Statement>
void Skipping(Statement statement)
{
    try {
        statement();
    } catch (const std::exception&) {
    }
}

}  // namespace TimeWkshtParts
