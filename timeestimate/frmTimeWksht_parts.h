#pragma once

// What the source files of the time-factor form share.

#include "platform/Numbers.h"
#include "timeestimate/TimeFactors.h"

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

// The factor column of a member of Text1.
inline int TextBoxColumn(int index)
{
    return index <= 1 ? index + 7 : index <= 7 ? index + 9 : index + 10;
}

// The checks of the factor boxes, shared with the survey import.
using TimeFactors::AcceptedFactor;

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
