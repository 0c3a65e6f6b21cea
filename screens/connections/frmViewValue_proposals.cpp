// Proposal marking on the value connections screen: ticking NEW items (one
// entry, a whole section's heading, or every entry through the All box)
// writes the comment "proposed initiative" into the profile and its ranked
// copy; the bar graph of the strategy's weighted impact now and with the
// proposals; and the connection marks beside the strategy labels.
#include "screens/connections/frmViewValue.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/Numbers.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Twips.h"
#include "screens/connections/ConnectionsLook.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ConnectionsLook;
using PublicVariables::LastProfileRow;
using PublicVariables::Qendraarray;
using RankingTaskList::QendraarrayRanked;

const std::string ItemIndent(10, ' ');
const char* const Proposed = "proposed initiative";

bool IsItemEntry(const std::string& entry)
{
    return entry.compare(0, ItemIndent.size(), ItemIndent) == 0;
}

bool IsHeadingEntry(const std::string& entry)
{
    return !entry.empty() && entry[0] != ' ';
}

std::string Lower(const std::string& text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

int WholeNumber(const Variant& sum)
{
    return static_cast<int>(sum.toNumber());
}

// Which profile row each ranked row takes its comment from: the last named
// profile row whose name its text holds (the ranked text adds the impact
// counts to the name). The pairing only changes when the names do, so it
// is kept until the catalogue or the ranking is rebuilt.
class RankedOwners {
public:
    const std::vector<std::pair<int, int>>& Pairs()
    {
        if (!Current())
            Rebuild();
        return pairs_;
    }

private:
    bool Current() const
    {
        if (!built_)
            return false;
        for (int row = 1; row <= LastProfileRow; ++row) {
            const std::size_t r = static_cast<std::size_t>(row);
            if (Qendraarray(row, 0).text() != names_[r] || QendraarrayRanked(row, 0).text() != ranked_[r])
                return false;
        }
        return true;
    }
    void Rebuild()
    {
        names_.assign(LastProfileRow + 1, {});
        ranked_.assign(LastProfileRow + 1, {});
        for (int row = 1; row <= LastProfileRow; ++row) {
            names_[static_cast<std::size_t>(row)] = Qendraarray(row, 0).text();
            ranked_[static_cast<std::size_t>(row)] = QendraarrayRanked(row, 0).text();
        }
        pairs_.clear();
        for (int ranked = 1; ranked <= LastProfileRow; ++ranked) {
            const std::string& text = ranked_[static_cast<std::size_t>(ranked)];
            if (text.empty())
                continue;
            for (int row = LastProfileRow; row >= 1; --row) {
                const std::string& name = names_[static_cast<std::size_t>(row)];
                if (!name.empty() && text.find(name) != std::string::npos) {
                    pairs_.push_back({ranked, row});
                    break;
                }
            }
        }
        built_ = true;
    }

    bool built_ = false;
    std::vector<std::string> names_;
    std::vector<std::string> ranked_;
    std::vector<std::pair<int, int>> pairs_;  // ranked row, profile row
};

// Every ranked row whose text holds a profile name gets that row's
// proposal mark: "proposed initiative" when the profile's comment is exactly
// that, else the empty text. Where a text holds several names the last
// profile row among them counts.
void MirrorProposalsToRankedList()
{
    static RankedOwners owners;
    for (const auto& [ranked, row] : owners.Pairs())
        QendraarrayRanked(ranked, 6) = Variant(Qendraarray(row, 6) == Variant(Proposed) ? Proposed : "");
}

// The proposal mark of a ticked or cleared entry.
Variant MarkFor(bool ticked)
{
    return Variant(ticked ? Proposed : "");
}

}  // namespace

int frmViewValue::MatchingRow(const std::string& entry)
{
    if (!IsItemEntry(entry))
        return 0;
    const std::string_view text = std::string_view(entry).substr(ItemIndent.size());
    for (int row = 1; row <= LastProfileRow; ++row) {
        const std::string& name = Qendraarray(row, 0).text();
        if (!name.empty() && text.find(name) != std::string_view::npos)
            return row;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Ticking entries.

void frmViewValue::List2_ItemCheck(int Item)
{
    if (SelectedStrategy == 2 || SelectedStrategy == 7 || SelectedStrategy == 8) {
        SetBarGraphVisible(false);
        return;  // these lists hold no NEW items to propose
    }
    SetBarGraphVisible(true);
    if (FillingNewList || SettingAllChecks)
        return;  // the program's own tick

    // A heading's ticks raise this again for each entry of its section;
    // those runs leave the flag as they found it, so the All box stays
    // untouched until this run ends.
    const bool outer = HandlingItemCheck;
    HandlingItemCheck = true;
    const std::string entry = List2->List(Item);
    const bool ticked = List2->Checked(Item);
    if (const int row = MatchingRow(entry))
        Qendraarray(row, 6) = MarkFor(ticked);
    if (IsHeadingEntry(entry))
        MarkSection(entry, ticked);
    MirrorProposalsToRankedList();
    UpdateBarGraph();
    CheckUncheckOrGrayCheckbox3();
    HandlingItemCheck = outer;
}

// A heading ticks or clears the NEW items of its section that the list
// holds; done items, and items not listed, keep their comments.
void frmViewValue::MarkSection(const std::string& heading, bool ticked)
{
    const std::string lowerHeading = Lower(heading);
    for (int k = 0; k < 18; ++k) {
        const std::string& section = PublicVariables::TacticsArrayAndStartStopNumbers(0, k).text();
        if (section.empty() || lowerHeading.find(Lower(section)) == std::string::npos)
            continue;
        const int first = static_cast<int>(PublicVariables::TacticsArrayAndStartStopNumbers(1, k).toNumber());
        const int last = static_cast<int>(PublicVariables::TacticsArrayAndStartStopNumbers(2, k).toNumber());
        for (int row = std::max(first, 1); row <= last && row <= LastProfileRow; ++row) {
            const std::string name = Qendraarray(row, 0).text();
            if (name.empty())
                continue;
            int listed = -1;
            for (int n = 0; n < List2->ListCount() && listed < 0; ++n)
                if (List2->List(n).find(name) != std::string::npos)
                    listed = n;
            if (listed < 0 || !(Qendraarray(row, 1) == Variant("")))
                continue;
            Qendraarray(row, 6) = MarkFor(ticked);
            List2->SetChecked(listed, ticked);
        }
    }
}

void frmViewValue::Check3_Click()
{
    if (FillingNewList || HandlingItemCheck)
        return;  // set by the program from the entries' ticks
    SettingAllChecks = true;
    const bool ticked = Check3->Value() == vbChecked;
    for (int n = 0; n < List2->ListCount(); ++n)
        List2->SetChecked(n, ticked);
    List2->SetListIndex(-1);
    SettingAllChecks = false;
    for (int n = 0; n < List2->ListCount(); ++n)
        if (const int row = MatchingRow(List2->List(n)))
            Qendraarray(row, 6) = MarkFor(ticked);
    MirrorProposalsToRankedList();
    UpdateBarGraph();
}

void frmViewValue::CheckUncheckOrGrayCheckbox3()
{
    int ticked = 0;
    const int entries = List2->ListCount();
    for (int n = 0; n < entries; ++n)
        if (List2->Checked(n))
            ++ticked;
    Check3->SetValue(ticked == 0 ? vbUnchecked : ticked == entries ? vbChecked : vbGrayed);
}

// ---------------------------------------------------------------------------
// The bar graph: the strategy's impact factors summed over the ranked
// catalogue, the share the client covers now and the share it would cover
// with the proposals, on a 2000-twip track.

void frmViewValue::SetBarGraphVisible(bool visible)
{
    for (QWidget* part : std::initializer_list<QWidget*>{Shape1, Shape2, Shape3, Shape4[0], Shape4[1], Shape4[2],
                                                         Label9, Label10, Check3})
        part->setVisible(visible);
}

void frmViewValue::RefreshBarGraph()
{
    if (List2->Visible())
        UpdateBarGraph();
    else
        SetBarGraphVisible(false);
}

void frmViewValue::UpdateBarGraph()
{
    const Variant column(static_cast<int16_t>(ImpactColumn));
    const int total = WholeNumber(RankingTaskList::SumHRBIFAvailable(column));
    if (total == 0) {
        SetBarGraphVisible(false);
        return;
    }
    SetBarGraphVisible(true);
    const double track = Twips::Width(Shape1);
    const int now = WholeNumber(RankingTaskList::SumHRBIFCurrent(column));
    const float p = static_cast<float>(now) / static_cast<float>(total);
    Twips::SetWidth(Shape2, p * 2000);
    Label9->SetCaption("Now = " + Numbers::Format(p * 100.0f, "##0") + "%");
    Twips::SetLeft(Label9, Twips::Left(Shape1));
    Shape2->SetFillColor(BarColor(p));

    const int added = WholeNumber(RankingTaskList::SumHRBIFProposed(column));
    Twips::SetLeft(Shape3, Twips::Left(Shape2) + Twips::Width(Shape2) - 5);
    if (added != 0) {
        Shape3->setVisible(true);
        Twips::SetWidth(Shape3, static_cast<float>(added) / static_cast<float>(total) * 2000);
    } else {
        Shape3->setVisible(false);
    }
    const float q = static_cast<float>(now + added) / static_cast<float>(total);
    Label10->SetCaption("Target = " + Numbers::Format(q * 100.0f, "##0") + "%");
    Twips::SetLeft(Label10, Twips::Left(Shape1) + track - Twips::Width(Label10));
    Shape3->SetFillColor(BarColor(q));
}

// The graph stands on List2's right end, 60 twips above it.
void frmViewValue::AdjustBarGraphLocation()
{
    const double top = Twips::Top(List2) - 60;
    Twips::SetLeft(Shape1, Twips::Left(List2) + Twips::Width(List2) - Twips::Width(Shape1));
    Twips::SetTop(Shape1, top - Twips::Height(Shape1));
    Twips::SetTop(Shape2, top - Twips::Height(Shape2));
    Twips::SetTop(Shape3, top - Twips::Height(Shape3));
    Twips::SetLeft(Shape2, Twips::Left(Shape1));
    Twips::SetLeft(Shape3, Twips::Left(Shape2) + Twips::Width(Shape2));
    double left = Twips::Left(Shape1);
    for (FormShape* stripe : Shape4) {
        Twips::SetLeft(stripe, left);
        Twips::SetTop(stripe, Twips::Top(Shape1) + Twips::Height(Shape1) - 25);
        left += Twips::Width(stripe);
    }
    Twips::SetLeft(Label9, Twips::Left(Shape1));
    Twips::SetLeft(Label10, Twips::Left(Shape1) + Twips::Width(Shape1) - Twips::Width(Label10));
    Twips::SetTop(Label9, Twips::Top(Shape1) - 180);
    Twips::SetTop(Label10, Twips::Top(Shape1) - 180);
    Twips::SetLeft(Check3, Twips::Left(Shape1) + Twips::Width(Shape1));
    Twips::SetTop(Check3, Twips::Top(Shape1) + Twips::Height(Shape1) / 2 - Twips::Height(Check3) / 2);
}

// ---------------------------------------------------------------------------
// Connection marks: a business strategy shows the HR strategies that serve
// it, an HR strategy the business strategies it serves; an indirect
// connection's mark is grey.

void frmViewValue::HideShowCheckMarks()
{
    for (int k = 0; k < Strategies; ++k) {
        Label7[k]->SetVisible(false);
        if (k < AllItems)
            Label7[k]->SetForeColor(IsBusiness(k) ? White : Black);
    }
    const std::array<bool, 3> choices = {Check1[0]->Value() == vbChecked, Check1[1]->Value() == vbChecked,
                                         Check1[2]->Value() == vbChecked};
    for (const ConnectionMark& mark : MarksOf(SelectedStrategy, choices)) {
        FormLabel* label = Label7[mark.strategy];
        label->SetVisible(true);
        if (mark.indirect)
            label->SetForeColor(Colors::vbGrayText);
    }
}
