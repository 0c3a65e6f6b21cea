#include "reports/sheets/SheetItems.h"

#include "core/PublicVariables.h"

#include <algorithm>

namespace SheetItems {

namespace PV = PublicVariables;

bool IsBlank(const Variant& cell)
{
    return cell.isEmpty() || (cell.isText() && cell.text().empty());
}

bool IsItem(int row)
{
    return !IsBlank(PV::Qendraarray(row, 0));
}

std::string Text(int row)
{
    return PV::Qendraarray(row, 0).toString();
}

bool IsCurrent(int row)
{
    return IsItem(row) && PV::IsTicked(PV::Qendraarray(row, 1));
}

bool IsNew(int row)
{
    return IsItem(row) && IsBlank(PV::Qendraarray(row, 1));
}

bool WantsDiscussion(int row)
{
    return PV::IsTicked(PV::Qendraarray(row, 5));
}

bool IsStarred(const std::string& text)
{
    return !text.empty() && text.back() == '*';
}

std::vector<int> Rows(int first, int last, const RowTest& test)
{
    std::vector<int> rows;
    for (int row = std::max(first, FirstRow); row <= std::min(last, LastRow); ++row)
        if (test(row))
            rows.push_back(row);
    return rows;
}

std::vector<int> PlainThenStarred(int first, int last, const RowTest& test)
{
    std::vector<int> rows = Rows(first, last, [&](int row) { return test(row) && !IsStarred(Text(row)); });
    for (int row : Rows(first, last, [&](int row) { return test(row) && IsStarred(Text(row)); }))
        rows.push_back(row);
    return rows;
}

int CountNew()
{
    return static_cast<int>(Rows(FirstRow, LastRow, IsNew).size());
}

}  // namespace SheetItems
