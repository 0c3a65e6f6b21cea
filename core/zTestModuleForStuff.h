#pragma once

#include "core/PublicVariables.h"
#include "platform/Variant.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The offering-list modification: the item rows of Qendraarray trimmed to
// what applies to the client, page by page (rows 1-450, 18 pages of 25), and
// put back. The list is trimmed while Qendraarray(0, 28) and HRListModified
// are true; the client data file always holds the full catalogue, with "i" in
// column 11 of the items that were kept.
//
// Every operation works on the rows as they stand: an item never leaves its
// page, it only moves up within it. Afterwards the items are renumbered, the
// counts and area counts rebuilt, and the home form's count label rewritten.
namespace zTestModuleForStuff {

// The names the last trimming by size removed, from index 1 in row order,
// ended by the first empty entry; index 0 is not used.
extern std::array<std::string, PublicVariables::ProfileRows> HRListRemovedItems;

// The entries of HRListRemovedItems from index 1 up to the first empty one.
std::vector<std::string> RemovedItems();

// Re-applies a trimming read from the client data file: on every page only
// the rows marked "i" stay, packed from the page's first row. Renumbers,
// recounts, rebuilds the area counts, writes the item counts of the home and
// survey forms and marks the list trimmed.
void CompactModifiedHRList();

// Restores the full list when Qendraarray(0, 28) is true: the whole catalogue
// is reloaded and every item that was in the trimmed list gets its columns
// 1-50 back and "i" in column 11; the list is then no longer trimmed and
// HRListAutoModified is set. A column 28 holding neither true nor false
// counts as false. When it is false the list is trimmed to the client: an
// item with employee-count thresholds stays only when the employee count of
// Qendraarray(0, 7) reaches the threshold for every company, or, for a
// government contractor or a unionised client, their own threshold. The
// removed names go to HRListRemovedItems. An employee count that is no
// number leaves the list and the flags as they were.
void AutoModifyOrResetHRList();

// Takes out the items of the names given (the first row of each name),
// marks every remaining item "i", ranks again and marks the list trimmed.
void OmitItems(const std::vector<std::string>& names);

// Switches between the full offering and the items whose names do not end
// in "*" (the "FIonly" preference tells which way), reports which one shows
// and stores the new state. The first switch of a run always begins from
// the full offering, since every run starts with it.
void ToggleFeeInclusiveOnly();

// The employee count the trimming works with: nothing and 0 count as 1;
// nothing when the cell holds a text that is no number.
std::optional<float> EmployeeCountForTrimming(const Variant& cell);

}  // namespace zTestModuleForStuff
