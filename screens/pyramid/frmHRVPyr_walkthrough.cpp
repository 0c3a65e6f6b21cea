// The pyramid's walk-through: "Next >" (also the Right, Down and Space keys),
// "Show All" and "Reset 'Show'".
#include "screens/pyramid/frmHRVPyr.h"

#include "core/PublicVariables.h"
#include "platform/forms/ColumnList.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "screens/pyramid/PyramidLook.h"

#include <algorithm>

namespace {

using namespace PyramidLook;

const char* const StartText = "Click the 'Next >' button on the menu bar above.";
const char* const ContinueText =
    "( Continue to click the 'Next >' button on the menu bar above to 'walk thru' the connectivity. )";
const char* const ExtentText = "( if not done properly or to their fullest extent )";
const char* const InstructionsText =
    "\rClick on any box to see\rits 'How' and/or 'Why' impact.\r\rClick on top Profits box or\r on gray screen to "
    "clear a selection.\r\rAdjust bottom box font size and\rnumber of columns to get\rthe best view of your "
    "selection.\r\r ( Click 'Next >' first to hide this box. ) \r";

// The P&L boxes in pairs, the strategy boxes in their screen order, the
// tactic boxes one by one, by the step that reveals them.
struct Reveal {
    int step;
    int first;
    int second;  // -1: one box only
};
const Reveal Reveals[] = {
    {3, 0, 1},  {4, 2, 3},  {5, 4, 5},  {6, 6, -1},  {9, 7, 8},  {10, 12, -1},
    {11, 13, -1}, {12, 11, -1}, {13, 9, -1}, {14, 10, -1},
};

// The middle of a label, where the prompt stands over it.
double MiddleOf(const FormLabel* label)
{
    return Twips::Top(label) + Twips::Height(label) / 2;
}

}  // namespace

// A hidden box draws its caption in its back colour.
void frmHRVPyr::HideBox(int k)
{
    ShowBoxBlank(k);
    Label2[k]->SetVisible(false);
}

void frmHRVPyr::ShowBoxBlank(int k)
{
    FormLabel* box = Label2[k];
    box->SetForeColor(box->BackColor());
    // Bordered like every box; only its caption cannot be read.
    box->SetBorderStyle(FormControl::FixedSingle);
    box->SetVisible(true);
}

void frmHRVPyr::RevealBox(int k)
{
    Label2[k]->SetForeColor(TierTextColor(k));
    Label2[k]->SetBorderStyle(FormControl::FixedSingle);
}

// The prompt: caption, weight, size (0 keeps it) and top; it stays centred
// where it was designed, whatever its text's width.
void frmHRVPyr::SetPrompt(const std::string& caption, bool bold, double points, double top)
{
    FormLabel* prompt = Label11[WalkPrompt];
    QFont font = prompt->font();
    font.setBold(bold);
    if (points > 0)
        font.setPointSizeF(points);
    prompt->setFont(font);
    prompt->SetBorderStyle(FormControl::NoBorder);
    prompt->SetCaption(caption);
    Twips::SetTop(prompt, top);
    PlacePrompt();
}

void frmHRVPyr::mnuShowNext_Click()
{
    if (PyramidStep >= 30)
        return;
    const int step = PyramidStep;
    FormLabel* prompt = Label11[WalkPrompt];
    switch (step) {
    case 0:
        Label11[WalkQuestion]->SetVisible(true);
        SetPrompt(ContinueText, false, 0, Twips::Top(Label11[WalkQuestion]) + Twips::Height(Label11[WalkQuestion]));
        break;
    case 1:
        List1->SetForeColor(Colors::RGB(230, 230, 230));
        Label3->SetForeColor(Colors::RGB(210, 210, 210));
        Label11[WalkQuestion]->SetVisible(false);
        Label11[PLTierHeading]->SetVisible(true);
        prompt->SetVisible(false);
        break;
    case 2:
        Label11[PLTierHeading]->SetVisible(false);
        for (int k = 0; k <= 6; ++k)
            ShowBoxBlank(k);
        break;
    case 7:
        Label11[StrategyTierHeading]->SetVisible(true);
        SetPrompt(ExtentText, false, 14, MiddleOf(Label11[StrategyTierHeading]));
        prompt->SetVisible(true);
        break;
    case 8: {
        Label11[StrategyTierHeading]->SetVisible(false);
        prompt->SetVisible(false);
        QFont font = prompt->font();
        font.setPointSizeF(12);
        prompt->setFont(font);
        for (int k = 7; k <= 13; ++k)
            ShowBoxBlank(k);
        break;
    }
    case 15:
        Label11[TacticTierHeading]->SetVisible(true);
        break;
    case 16:
        Label11[TacticTierHeading]->SetVisible(false);
        for (int k = 14; k <= 24; ++k)
            ShowBoxBlank(k);
        break;
    case 28:
        List1->SetForeColor(ListGrey);
        Label3->SetForeColor(Black);
        SetPrompt(InstructionsText, true, 0, 660);
        // Never lower than its text, so that no line of it is cut off; it
        // lies over the pyramid, so a border shows it as a box of its own.
        Twips::SetHeight(prompt, std::max(3000.0, Twips::Height(prompt)));
        prompt->SetBorderStyle(FormControl::FixedSingle);
        prompt->SetVisible(true);
        break;
    case 29:
        prompt->SetVisible(false);
        SetPrompt(prompt->Caption(), true, 0, 3900);
        Twips::SetHeight(prompt, 525);
        Menus::SetEnabled(this, "mnuShowNext", false);
        Menus::SetEnabled(this, "mnuRevealAll", false);
        ObjectiveSelected = true;
        List1->setEnabled(true);
        break;
    default:
        if (step >= 17 && step <= 27)
            RevealBox(step - 3);
        for (const Reveal& r : Reveals)
            if (r.step == step) {
                RevealBox(r.first);
                if (r.second >= 0)
                    RevealBox(r.second);
            }
        break;
    }
    PyramidStep = static_cast<int16_t>(step + 1);
}

void frmHRVPyr::mnuRevealAll_Click()
{
    ResetLabel2Colors();
    Frame1->SetVisible(false);
    ObjectiveSelected = true;
    SelectedBox = AllTasks;
    PyramidStep = 30;
    FillList1();
    for (FormLabel* text : Label11)
        text->SetVisible(false);
    for (int k = 0; k < Boxes; ++k) {
        Label2[k]->SetBorderStyle(FormControl::FixedSingle);
        Label2[k]->SetVisible(true);
    }
    SetPrompt(Label11[WalkPrompt]->Caption(), true, 12, MiddleOf(Label11[WalkQuestion]));
    Menus::SetEnabled(this, "mnuShowNext", false);
    Menus::SetEnabled(this, "mnuRevealAll", false);
    Menus::SetEnabled(this, "mnuGroupByEmployeeLifecycle", true);
    List1->setEnabled(true);
}

void frmHRVPyr::mnuResetShow_Click()
{
    for (int k = 0; k < Boxes; ++k)
        HideBox(k);
    Frame1->SetVisible(false);
    ResetLabel2Colors();
    for (int i = 0; i <= 3; ++i)
        Label11[i]->SetVisible(false);
    SetPrompt(StartText, true, 12, MiddleOf(Label11[WalkQuestion]));
    Label11[WalkPrompt]->SetVisible(true);
    for (FormLabel* arrow : Label8)
        arrow->SetVisible(false);
    SelectedBox = AllTasks;
    FillList1();
    SetCaption("HR Value Pyramid - offered by " + PublicVariables::PEOnameFormal);
    Menus::SetEnabled(this, "mnuShowNext", true);
    Menus::SetEnabled(this, "mnuRevealAll", true);
    Menus::SetEnabled(this, "mnuGroupByEmployeeLifecycle", true);
    PyramidStep = 0;
    ObjectiveSelected = false;
    List1->setEnabled(false);
}
