/*
 * Scores each catalogue row of Qendraarray that has an item text, sorts the scores and writes the
 * rows in that order into QendraarrayRanked, with counts, rank and factor added. The three sums
 * read the ranked copy, so they follow the last ranking and not later changes to the catalogue.
 * Answers changed since then reach the ranked rows through CopyAnswersToRankedList, which finds a
 * row by the text in front of the " (S/T)" suffix that RankTaskList appends. That suffix format
 * ties the two functions together and has to change in both.
 */
#include "core/RankingTaskList.h"

#include "core/PublicVariables.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace RankingTaskList {

PublicVariables::ProfileTable QendraarrayRanked;

namespace {

using PublicVariables::Qendraarray;
using PublicVariables::TotalNoItems;
using PublicVariables::LastProfileRow;
using PublicVariables::ProfileColumns;

// A local static is set up at first use, so a display can be installed even during the static
// initialisation of another file.
ProgressDisplay*& InstalledDisplay()
{
    static ProgressDisplay* display = nullptr;
    return display;
}

// The installed pointer is not owned: the display has to outlive its use here, or be replaced
// through SetProgressDisplay first. The fallback shows nothing but still processes paint events.
ProgressDisplay& Display()
{
    static ProgressDisplay fallback;
    ProgressDisplay* display = InstalledDisplay();
    return display ? *display : fallback;
}

struct Scored {
    int row;     // the item's Qendraarray row
    int S;       // strategic count
    int T;       // tactical count
    int W;       // HR Business Impact Factor
};

// Weights of the strategy columns 13, 15, 16, 17 and 18; each lifecycle
// column 33-43 weighs 1.
constexpr std::array<std::pair<int, int>, 5> StrategyWeights{{{13, 6}, {15, 2}, {16, 5}, {17, 3}, {18, 4}}};

// For example, flags in columns 13 and 16 and in two of the columns 33-43 give S = 2, T = 2 and W
// = 6 + 5 + 2 = 13.
Scored Score(int row)
{
    Scored s{row, 0, 0, 0};
    for (const auto& [column, weight] : StrategyWeights) {
        if (PublicVariables::IsFlagged(Qendraarray(row, column))) {
            ++s.S;
            s.W += weight;
        }
    }
    for (int column = 33; column <= 43; ++column)
        if (PublicVariables::IsFlagged(Qendraarray(row, column)))
            ++s.T;
    s.W += s.T;
    return s;
}

bool HasItemText(const Variant& cell)
{
    return cell != Variant("");
}

// Keeps the loops inside the array whatever TotalNoItems holds; a negative count gives 0, and the
// loops then do nothing.
int RowLimit()
{
    return std::clamp<int>(TotalNoItems, 0, LastProfileRow);
}

// The column a sum reads, or -1 when the argument names none of the array.
int AreaColumnIndex(const Variant& areaColumn)
{
    const auto column = Numbers::ToInteger16(areaColumn);
    if (!column || *column < 0 || *column >= ProfileColumns)
        return -1;
    return *column;
}

// Adds column 24 of the rows that carry the area's flag and pass the test; the test runs only for
// flagged rows. An unusable column leaves the sum at 0.
template <typename Test>
Variant SumImpactFactor(const Variant& areaColumn, Test test)
{
    const int column = AreaColumnIndex(areaColumn);
    double sum = 0;
    if (column >= 0) {
        for (int row = 1; row <= RowLimit(); ++row)
            if (PublicVariables::IsFlagged(QendraarrayRanked(row, column)) && test(row))
                sum += QendraarrayRanked(row, 24).toNumber();
    }
    // The ranking gives a row at most 20 + 11 = 31, so even 590 rows make 18290, which fits 16
    // bits. A sum the conversion refuses comes back as 0.
    return Variant(Numbers::ToInteger16(sum).value_or(0));
}

}  // namespace

void ProgressDisplay::Repaint()
{
    ProcessPaintEvents();
}

void SetProgressDisplay(ProgressDisplay* display)
{
    InstalledDisplay() = display;
}

void RankTaskList(bool ByNumberOnly)
{
    std::vector<Scored> items;
    items.reserve(LastProfileRow);
    for (int row = 1; row <= LastProfileRow; ++row)
        if (HasItemText(Qendraarray(row, 0)))
            items.push_back(Score(row));

    // The order of handing out ranks: highest keys first, then the lowest row.
    auto byWeightedValue = [](const Scored& a, const Scored& b) {
        if (a.W != b.W) return a.W > b.W;
        if (a.S != b.S) return a.S > b.S;
        if (a.T != b.T) return a.T > b.T;
        // The row number settles full ties. std::sort does not keep the order of equal elements,
        // so without this line tied items could change places.
        return a.row < b.row;
    };
    auto byNumber = [](const Scored& a, const Scored& b) {
        if (a.S != b.S) return a.S > b.S;
        if (a.T != b.T) return a.T > b.T;
        return a.row < b.row;
    };
    if (ByNumberOnly)
        std::sort(items.begin(), items.end(), byNumber);
    else
        std::sort(items.begin(), items.end(), byWeightedValue);

    // TotalNoItems ranks, as many as there are items.
    const int ranks = std::min<int>(RowLimit(), static_cast<int>(items.size()));
    const std::string caption = ByNumberOnly ? "Wait... Ranking By HR Strategic/Tactical Impact': "
                                             : "Wait... Sorting By 'Weighted' HR Business Impact Factor: ";
    ProgressDisplay& display = Display();
    display.SetLabelVisible(true);
    display.SetMousePointer(11);
    // The order is already settled here; the loop only counts the caption up, with one repaint for
    // each rank.
    for (int j = 1; j <= ranks; ++j) {
        display.SetLabelCaption(caption + std::to_string(j) + "/" + std::to_string(TotalNoItems));
        display.Repaint();
    }
    display.SetLabelVisible(false);
    display.SetMousePointer(0);

    // The list is written only now, whole, so nothing that ran while the
    // caption repainted saw it half built.
    ClearRankedList();
    // ClearRankedList has emptied the rows beyond `ranks`, so a shorter list leaves nothing behind
    // from a longer one.
    for (int j = 1; j <= ranks; ++j) {
        const Scored& item = items[j - 1];
        for (int column = 0; column < ProfileColumns; ++column)
            QendraarrayRanked(j, column) = Qendraarray(item.row, column);
        // Column 0 and columns 21-24 are set after the whole row is copied, because the copy would
        // overwrite them. "Payroll" with two strategic and three tactical flags becomes "Payroll
        // (2/3)".
        QendraarrayRanked(j, 0) = Variant(Qendraarray(item.row, 0).toString() + " (" + std::to_string(item.S) + "/" +
                                          std::to_string(item.T) + ")");
        QendraarrayRanked(j, 21) = Variant(static_cast<int16_t>(item.S));
        QendraarrayRanked(j, 22) = Variant(static_cast<int16_t>(item.T));
        QendraarrayRanked(j, 23) = Variant(static_cast<int16_t>(j));
        QendraarrayRanked(j, 24) = Variant(static_cast<int16_t>(item.W));
    }
}

// Scores the catalogue row afresh, so it works before any ranking has run; a row outside the
// catalogue gives 0.
int ImpactFactorOf(int row)
{
    return row >= 1 && row <= LastProfileRow ? Score(row).W : 0;
}

void CopyAnswersToRankedList()
{
    // Ranked rows by the item text before their last " (", first row first.
    std::unordered_map<std::string, int> rankedRows;
    for (int k = 1; k <= LastProfileRow; ++k) {
        const Variant& cell = QendraarrayRanked(k, 0);
        if (!HasItemText(cell))
            continue;
        const std::string text = cell.toString();
        // The last parenthesis is taken because an item text may have its own: "Handbook (new)
        // (2/3)" gives open = 15, and the first 14 characters are "Handbook (new)". The check for
        // open < 1 keeps open - 1 from wrapping around.
        const std::size_t open = text.rfind('(');
        if (open == std::string::npos || open < 1)
            continue;  // no count suffix: no item text to match
        // emplace leaves an existing entry alone, which is what makes the first ranked row of a
        // repeated text count.
        rankedRows.emplace(text.substr(0, open - 1), k);
    }
    if (rankedRows.empty())
        return;
    for (int i = 1; i <= LastProfileRow; ++i) {
        const Variant& item = Qendraarray(i, 0);
        if (!HasItemText(item))
            continue;
        const auto found = rankedRows.find(item.toString());
        if (found == rankedRows.end())
            continue;
        for (int column = 1; column <= 6; ++column)
            QendraarrayRanked(found->second, column) = Qendraarray(i, column);
    }
}

// Row 0 is left as it is.
void ClearRankedList()
{
    for (int row = 1; row <= LastProfileRow; ++row)
        for (int column = 0; column < ProfileColumns; ++column)
            QendraarrayRanked(row, column) = Variant();
}

Variant SumHRBIFAvailable(const Variant& AreaColumn)
{
    return SumImpactFactor(AreaColumn, [](int) { return true; });
}

Variant SumHRBIFCurrent(const Variant& AreaColumn)
{
    return SumImpactFactor(AreaColumn,
                           [](int row) { return PublicVariables::IsTicked(QendraarrayRanked(row, 1)); });
}

Variant SumHRBIFProposed(const Variant& AreaColumn)
{
    return SumImpactFactor(AreaColumn, [](int row) {
        return QendraarrayRanked(row, 1) == Variant("") &&
               PublicVariables::IsProposedComment(QendraarrayRanked(row, 6));
    });
}

}  // namespace RankingTaskList
