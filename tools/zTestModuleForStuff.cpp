#include "tools/zTestModuleForStuff.h"

#include "core/LoadArrayOfServices.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/forms/Controls.h"
#include "survey/frmSurvey.h"

#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace zTestModuleForStuff {

std::array<std::string, PublicVariables::ProfileRows> HRListRemovedItems;

namespace {

using PublicVariables::Qendraarray;
using PublicVariables::LastProfileRow;

// The list operations never reach past the catalogue's 18 pages.
constexpr int LastListRow = 450;
constexpr int PageRows = 25;
constexpr int LastColumn = 50;
constexpr int MarkColumn = 11;
const char* const KeptMark = "i";
const char* const OmitMark = "o";

using Row = std::array<Variant, LastColumn + 1>;

// Moves rows 1-450 aside and leaves them empty.
std::vector<Row> SetAsideListRows()
{
    std::vector<Row> saved(LastListRow);
    for (int row = 1; row <= LastListRow; ++row)
        for (int column = 0; column <= LastColumn; ++column) {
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
// saved items that pass `keep`; an item never leaves its page. Rows without
// an item stay empty, so no mark lands below a page's items. With `mark`
// every item copied back gets "i" in column 11.
template <class Keep>
void PackPages(const std::vector<Row>& saved, Keep keep, bool mark = false)
{
    for (int first = 1; first <= LastListRow; first += PageRows) {
        int target = first;
        for (int row = first; row < first + PageRows; ++row) {
            const Row& kept = saved[row - 1];
            if (!HasItem(kept[0]) || !keep(kept))
                continue;
            for (int column = 0; column <= LastColumn; ++column)
                Qendraarray(target, column) = kept[column];
            if (mark)
                Qendraarray(target, MarkColumn) = Variant(KeptMark);
            ++target;
        }
    }
}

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

// Reloads the whole catalogue and gives every item that was in the list its
// columns 1-50 back (an item of a name that stands twice goes to each row of
// that name); with `mark` those items also get "i".
void ReloadCatalogueKeepingAnswers(bool mark)
{
    const std::vector<Row> saved = SetAsideListRows();
    LoadArrayOfServices::LoadFullCatalogue();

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
            if (mark)
                Qendraarray(row, MarkColumn) = Variant(KeptMark);
        }
    }
}

void RestoreFullList()
{
    ReloadCatalogueKeepingAnswers(true);
    RefreshList(true);
    SetListTrimmed(false);
    PublicVariables::HRListAutoModified = true;
    frmSurvey::instance().ShowItemCount();
}

// The single-precision reading of an employee-count threshold; an empty
// cell is no threshold.
float Threshold(const Variant& cell)
{
    return static_cast<float>(cell.asNumber().value_or(0.0));
}

// An item stays when size alone brings it in, or the client's contractor or
// union status does; a threshold equal to the count keeps it.
bool Applies(const Row& row, float employees)
{
    using PublicVariables::GovContractor;
    using PublicVariables::UnionNow;
    const float every = Threshold(row[8]);
    const float contractor = Threshold(row[9]);
    const float unionised = Threshold(row[10]);
    return every <= 0 || employees >= every || (GovContractor && contractor > 0 && employees >= contractor) ||
           (UnionNow && unionised > 0 && employees >= unionised);
}

void TrimToClient()
{
    using namespace PublicVariables;
    const std::optional<float> employees = EmployeeCountForTrimming(Qendraarray(0, 7));
    if (!employees)
        return;
    NmbrOfEmployees = *employees;
    for (int entry = 1; entry <= LastProfileRow; ++entry)
        HRListRemovedItems[entry].clear();

    const std::vector<Row> saved = SetAsideListRows();
    int removed = 0;
    PackPages(
        saved,
        [&](const Row& row) {
            if (Applies(row, NmbrOfEmployees))
                return true;
            HRListRemovedItems[++removed] = row[0].toString();
            return false;
        },
        true);

    RefreshList(true);
    SetListTrimmed(true);
    frmSurvey::instance().ShowItemCount();
}

bool EndsWithAsterisk(const Variant& name)
{
    const std::string text = name.toString();
    return !text.empty() && text.back() == '*';
}

}  // namespace

std::vector<std::string> RemovedItems()
{
    std::vector<std::string> names;
    for (int entry = 1; entry <= LastProfileRow && !HRListRemovedItems[entry].empty(); ++entry)
        names.push_back(HRListRemovedItems[entry]);
    return names;
}

std::optional<float> EmployeeCountForTrimming(const Variant& cell)
{
    const std::optional<double> number = cell.asNumber();
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    const float employees = static_cast<float>(*number);
    return employees == 0 ? 1.0f : employees;
}

void CompactModifiedHRList()
{
    const Variant kept(KeptMark);
    PackPages(SetAsideListRows(), [&](const Row& row) { return row[MarkColumn] == kept; });
    RefreshList(false);
    SetListTrimmed(true);
    frmSurvey::instance().ShowItemCount();
}

void AutoModifyOrResetHRList()
{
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
    if (PublicVariables::HRListModified)
        RestoreFullList();
    else
        TrimToClient();
}

void OmitItems(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        for (int row = 1; row <= LastProfileRow; ++row)
            if (Qendraarray(row, 0).isText() && Qendraarray(row, 0).text() == name) {
                Qendraarray(row, MarkColumn) = Variant(OmitMark);
                break;
            }
    const Variant omitted(OmitMark);
    PackPages(SetAsideListRows(), [&](const Row& row) { return row[MarkColumn] != omitted; }, true);
    RefreshList(true);
    SetListTrimmed(true);
    frmSurvey::instance().ShowItemCount();
}

void ToggleFeeInclusiveOnly()
{
    // The preference only tells which way the next switch goes; a run that
    // has not switched yet shows the full offering whatever it holds.
    static bool startedFull = false;
    if (!startedFull) {
        Preferences::Write(Preferences::Key::FIonly, false);
        startedFull = true;
    }
    const bool feeInclusiveOnly = Preferences::Read(Preferences::Key::FIonly);
    std::string message;
    if (feeInclusiveOnly) {
        ReloadCatalogueKeepingAnswers(false);
        message = "Showing Both Fee-Inclusive and Fee-Extra Offering";
    } else {
        PackPages(SetAsideListRows(), [](const Row& row) { return !EndsWithAsterisk(row[0]); });
        message = "Showing Only Fee-Inclusive Offering";
    }
    RefreshList(false);
    Dialogs::MsgBox(message, Dialogs::vbInformation, PublicVariables::ProductCode);
    Preferences::Write(Preferences::Key::FIonly, !feeInclusiveOnly);
}

}  // namespace zTestModuleForStuff
