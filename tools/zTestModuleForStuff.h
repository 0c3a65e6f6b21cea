#pragma once

#include "core/PublicVariables.h"
#include "platform/Variant.h"
#include "platform/spreadsheet/Workbook.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The developer module: the offering-list modification, and the commands of
// the home form's "Demo Tools" menu that forward here.
//
// The offering-list modification: the item rows of Qendraarray trimmed to
// what applies to the client, page by page (rows 1-450, 18 pages of 25), and
// put back. The list is trimmed while Qendraarray(0, 28) and HRListModified
// are true; the client data file always holds the full catalogue, with "i" in
// column 11 of the items that were kept.
//
// Every operation works on the rows as they stand: an item never leaves its
// page, it only moves up within it. Afterwards the items are renumbered, the
// counts and area counts rebuilt, and the home form's count label rewritten.
//
// Each hidden-tools command returns what it built for its callers and the
// tests; the menu handlers drop it.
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

// ---------------------------------------------------------------------------
// Hidden tools.

// "Create 4 Bucket Pages": one workbook for each of the first four survey
// sections, with the section's name, its value-matrix count and its items in
// two columns, the asterisk items last; each is saved into the program
// folder when auto-save is on. In the assessment edition it asks first; No
// returns no workbook. Failing steps are passed over, and reported at the
// end of their page.
std::vector<std::unique_ptr<Spreadsheet::Workbook>> CreateFourBucketPages();
// The file name of a section's page: the name with every character a file
// name cannot hold replaced by "-", then " Page.xls".
std::string BucketPageFileName(const std::string& sectionName);

// "Export Selected Array to Excel": asks which shared array to dump (1 to
// 5) and writes it whole from A1 into a new workbook, which is shown; any
// other number leaves the workbook empty; an answer that is no number
// (Cancel and the empty answer included) ends the command.
std::unique_ptr<Spreadsheet::Workbook> ExportSelectedArray();

// "Fee Inclusive Offering HRBIF (excel)": ranks by weighted value, lists
// every ranked item without an asterisk with its impact factor and a "y"
// when the client does it now, and shows the sum of the listed factors. A
// "By Number" preference gets its own order back afterwards.
std::unique_ptr<Spreadsheet::Workbook> ExportFeeInclusiveHRBIF();

}  // namespace zTestModuleForStuff
