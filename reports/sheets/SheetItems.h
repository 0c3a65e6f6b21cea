#pragma once

#include "core/PublicVariables.h"
#include "platform/Variant.h"

#include <functional>
#include <string>
#include <vector>

// How the task and offering sheets read a catalogue row of the profile: an
// item is a row with a text in column 0, written as stored; a trailing "*"
// marks a fee-extra or affiliate-provided item; the client does it now when
// column 1 is ticked and it is new when column 1 is blank; column 5 ticked
// means the client wants to discuss it.
namespace SheetItems {

inline constexpr int FirstRow = 1;
inline constexpr int LastRow = PublicVariables::LastProfileRow;

// Nothing, or the empty text.
bool IsBlank(const Variant& cell);

// A profile-shaped table: Qendraarray, or the ranked list.
using Profile = PublicVariables::ProfileTable;

// Rows of a profile (Qendraarray unless named).
bool IsItem(const Profile& profile, int row);
bool IsCurrent(const Profile& profile, int row);  // an item with column 1 ticked
// An item with column 1 blank. The one test of "new" for every list and
// every count, so a count heading always matches the items under it.
bool IsNew(const Profile& profile, int row);
bool WantsDiscussion(const Profile& profile, int row);  // column 5 ticked

bool IsItem(int row);
std::string Text(int row);
bool IsCurrent(int row);
bool IsNew(int row);
bool WantsDiscussion(int row);

// The text's last character is "*".
bool IsStarred(const std::string& text);

// The catalogue's own columns of a row, which the offering lists read.
// A strategic flag: the column holds exactly "y".
bool IsFlagged(int row, int column);
// A lifecycle link: the column holds anything at all.
bool IsLinked(int row, int column);
// The HR type of column 20 ("1", "2" or "3") is `type`, compared as numbers.
bool IsOfType(int row, int type);

using RowTest = std::function<bool(int row)>;

// The rows first to last (kept within the profile) that pass the test, in
// row order.
std::vector<int> Rows(int first, int last, const RowTest& test);
// The same rows in the two passes of a list: those whose text does not end
// in "*" first, then the "*" items, each pass in row order.
std::vector<int> PlainThenStarred(int first, int last, const RowTest& test);

// The new items of the whole profile, rows 1 to 590.
int CountNew();

}  // namespace SheetItems
