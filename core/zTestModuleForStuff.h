#pragma once

// The offering-list modification: the item rows of Qendraarray trimmed to
// what applies to the client, page by page (rows 1-450, 18 pages of 25), and
// put back. The list is trimmed while Qendraarray(0, 28) and HRListModified
// are true; the client data file always holds the full catalogue, with "i" in
// column 11 of the items that were kept.
namespace zTestModuleForStuff {

// Re-applies a trimming read from the client data file: on every page only
// the rows marked "i" stay, packed from the page's first row. Renumbers,
// recounts, rebuilds the area counts, writes the item counts of the home and
// survey forms and marks the list trimmed.
void CompactModifiedHRList();

// Restores the full list when Qendraarray(0, 28) is true: the whole catalogue
// is reloaded and every item that was in the trimmed list gets its columns
// 1-50 back and "i" in column 11; the list is then no longer trimmed and
// HRListAutoModified is set. A column 28 holding neither true nor false
// counts as false. When it is false the list would be trimmed by company
// size; that trimming comes with the time-factor form, and until then the
// list stays as it is.
void AutoModifyOrResetHRList();

}  // namespace zTestModuleForStuff
