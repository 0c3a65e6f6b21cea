/*
 * Trims the offering list to its marked items or puts the full catalogue back. Both ways move rows
 * 1-450 of Qendraarray aside, refill them from the saved copy or the reloaded catalogue, and then
 * rebuild numbering, counts and labels. The state is kept twice, in Qendraarray(0, 28) and in
 * HRListModified, and SetListTrimmed writes both. The refresh has to come after the refill because
 * it counts the rows as they then stand.
 */
#include "core/zTestModuleForStuff.h"

#include "core/LoadArrayOfServices.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "home/frmHome.h"
#include "platform/forms/Controls.h"
#include "survey/frmSurvey.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace zTestModuleForStuff {
namespace {

using PublicVariables::Qendraarray;

// The list operations never reach past the catalogue's 18 pages.
constexpr int LastListRow = 450;
// Pages start at rows 1, 26, 51 and so on up to 426, which makes 18 pages of 25 rows.
constexpr int PageRows = 25;
constexpr int LastColumn = 50;
constexpr int MarkColumn = 11;
const char* const KeptMark = "i";

using Row = std::array<Variant, LastColumn + 1>;

// Moves rows 1-450 aside and leaves them empty.
std::vector<Row> SetAsideListRows()
{
    std::vector<Row> saved(LastListRow);
    for (int row = 1; row <= LastListRow; ++row)
        for (int column = 0; column <= LastColumn; ++column) {
            // Array row 1 goes to saved[0]. A moved-from cell need not be empty, so it is cleared
            // explicitly on the next line.
            saved[row - 1][column] = std::move(Qendraarray(row, column));
            Qendraarray(row, column) = Variant();
        }
    return saved;
}

bool HasItem(const Variant& name)
{
    return name != Variant();
}

// Copies back, page by page and packed from each page's first row, the
// saved rows that pass `keep`; an item never leaves its page.
template <class Keep>
void PackPages(const std::vector<Row>& saved, Keep keep)
{
    // If row 27 fails the test, row 26 stays and row 28 moves to 27. Reading from the saved copy
    // means no write can destroy a row still to be read, and the places left over stay empty.
    for (int first = 1; first <= LastListRow; first += PageRows) {
        int target = first;
        for (int row = first; row < first + PageRows; ++row) {
            const Row& kept = saved[row - 1];
            if (!keep(kept))
                continue;
            for (int column = 0; column <= LastColumn; ++column)
                Qendraarray(target, column) = kept[column];
            ++target;
        }
    }
}

// Any value of CreateImpactSheets other than 1 or 2 leaves the ranked list as it was.
void RankAgain()
{
    if (PublicVariables::CreateImpactSheets == 1)
        RankingTaskList::RankTaskList(true);
    else if (PublicVariables::CreateImpactSheets == 2)
        RankingTaskList::RankTaskList(false);
}

// Numbering, counts and the home form's count label after the rows moved.
void RefreshList(bool rank)
{
    using namespace PublicVariables;
    // The order matters: the rows are numbered before they are ranked, and the label comes last
    // because it shows the count made here.
    NumberItems(LastListRow);
    if (rank)
        RankAgain();
    TotalItemsChecked = 0;
    for (int row = 1; row <= LastListRow; ++row)
        if (HasItem(Qendraarray(row, 0)) && IsTicked(Qendraarray(row, 1)))
            ++TotalItemsChecked;
    CountItemsPerImpactArea();
    frmHome::instance().Label8->SetCaption("(" + std::to_string(TotalItemsChecked) + " of " +
                                           std::to_string(TotalNoItems) + " Items Currently Checked)");
}

void SetListTrimmed(bool trimmed)
{
    PublicVariables::HRListModified = trimmed;
    Qendraarray(0, 28) = Variant(trimmed);
}

void RestoreFullList()
{
    const std::vector<Row> saved = SetAsideListRows();
    LoadArrayOfServices::LoadFullCatalogue();

    // A name can stand in several catalogue rows, so all of them are kept and each gets the saved
    // columns.
    std::unordered_map<std::string, std::vector<int>> catalogueRows;
    for (int row = 1; row <= LastListRow; ++row)
        if (Qendraarray(row, 0).isText() && HasItem(Qendraarray(row, 0)))
            catalogueRows[Qendraarray(row, 0).text()].push_back(row);
    for (const Row& kept : saved) {
        if (!kept[0].isText())
            continue;
        const auto found = catalogueRows.find(kept[0].text());
        if (found == catalogueRows.end())
            continue;
        for (const int row : found->second) {
            for (int column = 1; column <= LastColumn; ++column)
                Qendraarray(row, column) = kept[column];
            // Set after the column copy, which would otherwise overwrite the mark. Items missing
            // from the trimmed list keep what the catalogue load gave them.
            Qendraarray(row, MarkColumn) = Variant(KeptMark);
        }
    }

    RefreshList(true);
    SetListTrimmed(false);
    PublicVariables::HRListAutoModified = true;
    frmSurvey::instance().ShowItemCount();
}

}  // namespace

void CompactModifiedHRList()
{
    const Variant kept(KeptMark);
    // The rows are set aside before PackPages starts, so it fills an empty list. The ranking is
    // not redone on this path.
    PackPages(SetAsideListRows(), [&](const Row& row) { return row[MarkColumn] == kept; });
    RefreshList(false);
    SetListTrimmed(true);
    frmSurvey::instance().ShowItemCount();
}

void AutoModifyOrResetHRList()
{
    // A reference to the live cell: assigning to it below changes the stored state itself.
    Variant& trimmed = Qendraarray(0, 28);
    if (trimmed == Variant(true)) {
        PublicVariables::HRListModified = true;
    } else {
        // Anything but true or false (nothing counts as false) is taken as
        // a full list.
        if (trimmed != Variant(false))
            trimmed = Variant(false);
        PublicVariables::HRListModified = false;
    }
    // RestoreFullList ends by setting both the flag and the cell to false.
    if (PublicVariables::HRListModified)
        RestoreFullList();
}

}  // namespace zTestModuleForStuff
