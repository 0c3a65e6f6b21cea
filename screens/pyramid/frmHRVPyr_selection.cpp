// The pyramid's box selection: a press on a box greys the pyramid, lights
// the boxes connected to it, lists the items flagged for it and, for five
// boxes, shows the impact note.
#include "screens/pyramid/frmHRVPyr.h"

#include "core/PublicVariables.h"
#include "platform/forms/ColumnList.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "screens/pyramid/PyramidLook.h"

#include <QPushButton>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace PyramidLook;
using PublicVariables::IsFlagged;
using PublicVariables::Qendraarray;
using PublicVariables::TacticsArrayAndStartStopNumbers;

// The profile's flag column that stands for each box 0-13; a tactic box k
// stands for the lifecycle column k + 19.
const int16_t ObjectiveColumns[14] = {27, 26, 14, 15, 32, 31, 27, 14, 19, 13, 15, 16, 17, 18};

// The fixed connections between the P&L tier and the strategy tier.
const std::vector<int> Connected[14] = {
    {8, 11, 12, 13}, {9}, {7}, {10}, {9}, {9}, {8, 11, 12, 13},
    {2}, {0, 1, 2, 3, 4, 5, 6}, {1, 4, 5}, {3}, {0, 1, 2, 3, 4, 6}, {0, 6}, {0, 6},
};

// What a flag in one of the strategy columns lights above a tactic: the
// strategy box (-1 none) and the P&L boxes, in the order the columns are
// tested.
struct Flow {
    int column;
    int strategy;
    std::vector<int> profitAndLoss;
};
const Flow ValueFlow[] = {
    {14, -1, {}}, {15, 10, {3}}, {16, 11, {0, 1, 2, 3, 4, 6}}, {17, 12, {0, 6}}, {18, 13, {0, 6}},
    {19, -1, {}}, {26, 9, {1}},  {31, 9, {5}},                {32, 9, {4}},
};

// The first (which 1) or last (2) profile row of a survey section; an empty
// entry reads as row 0.
int SectionRow(int which, int section)
{
    const double row = TacticsArrayAndStartStopNumbers(which, section).toNumber();
    return row >= 0 && row <= PublicVariables::LastProfileRow ? static_cast<int>(row) : 0;
}

std::string Number(int n)
{
    return std::to_string(n);
}

}  // namespace

void frmHRVPyr::GreyAllBoxes(Looks& looks)
{
    for (BoxLook& look : looks) {
        look.back = GreyBack;
        look.fore = GreyText;
        look.marked = false;
    }
}

// A box in its tier's colours: as clicked (with its highlight text colour)
// or as connected.
void frmHRVPyr::LightBox(Looks& looks, int k, bool clicked)
{
    BoxLook& look = looks[static_cast<std::size_t>(k)];
    look.back = TierBackColor(k);
    if (!clicked)
        look.fore = TierTextColor(k);
    else
        look.fore = TierOf(k) == ProfitAndLoss ? ClickedPLText : ClickedText;
}

void frmHRVPyr::ShowMarker(Looks& looks, int k, const char* glyph, double top)
{
    BoxLook& look = looks[static_cast<std::size_t>(k)];
    look.glyph = glyph;
    look.top = top;
    look.marked = true;
}

// The boxes that a "y" in one strategy column lights above a tactic or an
// item, their markers pointing up.
void frmHRVPyr::LightValueFlow(Looks& looks, int column)
{
    for (const Flow& flow : ValueFlow) {
        if (flow.column != column)
            continue;
        if (flow.strategy >= 0) {
            LightBox(looks, flow.strategy, false);
            ShowMarker(looks, flow.strategy, Up, StrategyFlowTop);
        }
        for (int box : flow.profitAndLoss) {
            LightBox(looks, box, false);
            ShowMarker(looks, box, Up, PLMarkerTop);
        }
    }
}

// Lights every tactic box whose section has a row flagged in the column.
void frmHRVPyr::ScanTactics(Looks& looks, int column)
{
    for (int t = 14; t < Boxes; ++t) {
        const int section = t - 14;
        for (int row = SectionRow(1, section); row <= SectionRow(2, section); ++row) {
            if (IsFlagged(Qendraarray(row, column))) {
                LightBox(looks, t, false);
                ShowMarker(looks, t, Down, TacticMarkerTop);
                break;
            }
        }
    }
}

void frmHRVPyr::Label2_MouseDown(int Index, int, int, double, double)
{
    if (PyramidStep < 30 || Index < 0 || Index >= Boxes)
        return;
    const int k = Index;
    SelectedBox = static_cast<int16_t>(k);
    ObjectiveSelected = true;
    Menus::SetEnabled(this, "mnuGroupByEmployeeLifecycle", k <= 13);
    Looks looks = ResetLooks();
    // A note shown again stays up, its text and size set anew, rather than
    // being hidden and drawn again; hidden first while its button has the
    // focus, which hiding moves on.
    if (!HasImpactNote(k) || Command1->hasFocus())
        Frame1->SetVisible(false);
    GreyAllBoxes(looks);

    LightBox(looks, k, true);
    looks[static_cast<std::size_t>(k)].points =
        k == 3 ? 11 : ResetFontSize(k) + (TierOf(k) == Strategies ? 2 : 1);

    switch (TierOf(k)) {
    case ProfitAndLoss:
        ObjectiveColumn = ObjectiveColumns[k];
        for (int s : Connected[k]) {
            LightBox(looks, s, false);
            looks[static_cast<std::size_t>(s)].marked = true;  // the reset put it above its box
        }
        ScanTactics(looks, ObjectiveColumn);
        ApplyLooks(looks);
        if (k == 0 || k == 6)
            ShowImpactNote(k);
        FillList1();
        if (k == 2)
            ShowImpactNote(k);
        break;
    case Strategies:
        ObjectiveColumn = ObjectiveColumns[k];
        for (int p : Connected[k]) {
            LightBox(looks, p, false);
            looks[static_cast<std::size_t>(p)].marked = true;  // at the foot of its box
        }
        ScanTactics(looks, ObjectiveColumn);
        ApplyLooks(looks);
        FillList1();
        if (k == 7 || k == 8)
            ShowImpactNote(k);
        break;
    case Tactics: {
        const int section = k - 14;
        for (int row = SectionRow(1, section); row <= SectionRow(2, section); ++row)
            for (const Flow& flow : ValueFlow)
                if (IsFlagged(Qendraarray(row, flow.column)))
                    LightValueFlow(looks, flow.column);
        ApplyLooks(looks);
        FillTacticList(k);
        break;
    }
    }
}

// A tactic box lists every item flagged for its part of the lifecycle,
// whatever its section, under one heading.
void frmHRVPyr::FillTacticList(int k)
{
    ObjectiveColumn = static_cast<int16_t>(k + 19);
    ListedItemCount = 0;
    const std::string name = TacticsArrayAndStartStopNumbers(0, k - 14).toString();
    std::vector<std::string> items{
        QString::fromStdString("  " + Number(k - 13) + ") " + name).toUpper().toStdString()};
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row) {
        const std::string& text = Qendraarray(row, 0).text();
        if (!text.empty() && IsFlagged(Qendraarray(row, ObjectiveColumn))) {
            items.push_back("          " + text);
            ++ListedItemCount;
        }
    }
    List1->SetItems(items);
    List1->SetForeColor(ListBlue);
    Label3->SetCaption(Number(ListedItemCount) + " of " + Number(PublicVariables::TotalNoItems) +
                       " HR Tasks, Products, or Services can reasonably affect or be affected by the HR Tactic of \"" +
                       Label2[k]->Caption() + "\".");
    List1->SetColumns(ColumnCountFor(ListedItemCount + 1, Twips::Height(List1)));
}

bool frmHRVPyr::HasImpactNote(int k)
{
    return k == 0 || k == 2 || k == 6 || k == 7 || k == 8;
}

void frmHRVPyr::ShowImpactNote(int k)
{
    const std::string n = Number(ListedItemCount);
    const std::string N = Number(PublicVariables::TotalNoItems);
    const char* const lookOnly = "This screen is just a general illustration of HR's impact.";
    std::string note;
    switch (k) {
    case 0:
    case 6:
        note = std::string("This screen is just a general illustration of HR's impact, and shows all the HR issues "
                           "under Turnover OR Talent Attraction OR Employee Productivity that could impact ") +
               (k == 0 ? "Increasing Revenue." : "Business Productivity.") +
               "\r\rLeveraging Time must be looked at separately, after you've documented your unique HR Profile."
               "\r\rYou'll also be able to select only the yellow Strategic HR concerns that apply to your company.";
        break;
    case 2:
    case 7:
        note = "An organization may be spending money on " + n + " of these " + N + " items.\r\r" + lookOnly +
               "\r\rAfter documenting your company's specific HR profile, custom Expense Management reports and "
               "screens are available.";
        break;
    case 8:
        note = "An organization may be spending HR time on  " + n + "  of these " + N +
               " items.\r\rThis screen is just a general illustration of HR's impact, but the VALUE of re-directing "
               "time now spent on HR will depend on who is doing it, how much is being taken, and whether the "
               "efforts are strategic or just 'have-to-administrative'.\r\rAfter documenting your company's "
               "specific HR profile, worksheet to assess this issue will be available.";
        break;
    default: return;
    }
    Label6->SetCaption(note);
    // The frame grows to hold the whole note, its button below the text.
    const double buttonTop = std::max(2175.0, Twips::Top(Label6) + Twips::Height(Label6) + 60);
    Twips::SetTop(Command1, buttonTop);
    Twips::SetHeight(Frame1, std::max(2475.0, buttonTop + Twips::Height(Command1) + 90));
    Frame1->SetVisible(true);
}
