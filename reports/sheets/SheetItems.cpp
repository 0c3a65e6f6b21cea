/*
 * Answers yes-or-no questions about a profile row and collects the row numbers that pass. The
 * forms taking only a row read the shared Qendraarray at the moment of the call, so nothing is
 * cached and a changed cell shows in the next answer. Rows does the scanning; PlainThenStarred and
 * CountNew build on it, with the single-row tests passed in as predicates.
 */
#include "reports/sheets/SheetItems.h"

#include <algorithm>

namespace SheetItems {

namespace PV = PublicVariables;

bool IsBlank(const Variant& cell)
{
    return cell.isEmpty() || (cell.isText() && cell.text().empty());
}

bool IsItem(const Profile& profile, int row)
{
    return !IsBlank(profile(row, 0));
}

// An item whose column 1 is neither blank nor ticked is neither current nor new, so the two groups
// need not add up to all items.
bool IsCurrent(const Profile& profile, int row)
{
    return IsItem(profile, row) && PV::IsTicked(profile(row, 1));
}

bool IsNew(const Profile& profile, int row)
{
    return IsItem(profile, row) && IsBlank(profile(row, 1));
}

bool WantsDiscussion(const Profile& profile, int row)
{
    return PV::IsTicked(profile(row, 5));
}

bool IsItem(int row)
{
    return IsItem(PV::Qendraarray, row);
}

std::string Text(int row)
{
    return PV::Qendraarray(row, 0).toString();
}

bool IsCurrent(int row)
{
    return IsCurrent(PV::Qendraarray, row);
}

bool IsNew(int row)
{
    return IsNew(PV::Qendraarray, row);
}

bool WantsDiscussion(int row)
{
    return WantsDiscussion(PV::Qendraarray, row);
}

bool IsStarred(const std::string& text)
{
    return !text.empty() && text.back() == '*';
}

bool IsFlagged(int row, int column)
{
    return PV::Qendraarray(row, column) == Variant("y");
}

bool IsLinked(int row, int column)
{
    return !IsBlank(PV::Qendraarray(row, column));
}

bool IsOfType(int row, int type)
{
    return NumericEquals(PV::Qendraarray(row, 20), Variant(static_cast<int16_t>(type)));
}

std::vector<int> Rows(int first, int last, const RowTest& test)
{
    std::vector<int> rows;
    // The limits keep the test off rows outside the profile: 576 to 600 scans 576 to 590. A range
    // that ends before it starts gives an empty list.
    for (int row = std::max(first, FirstRow); row <= std::min(last, LastRow); ++row)
        if (test(row))
            rows.push_back(row);
    return rows;
}

std::vector<int> PlainThenStarred(int first, int last, const RowTest& test)
{
    // The test runs in both passes, so it must answer the same each time. If row 3 is "A*" and row
    // 4 is "B", the result is 4, 3.
    std::vector<int> rows = Rows(first, last, [&](int row) { return test(row) && !IsStarred(Text(row)); });
    for (int row : Rows(first, last, [&](int row) { return test(row) && IsStarred(Text(row)); }))
        rows.push_back(row);
    return rows;
}

int CountNew()
{
    return static_cast<int>(Rows(FirstRow, LastRow, [](int row) { return IsNew(row); }).size());
}

}  // namespace SheetItems
