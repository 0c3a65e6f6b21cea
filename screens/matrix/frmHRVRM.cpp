// The HR value matrix window: its controls, load, activation, keys and close,
// the moves to the other screens, the workbook command, Reset 'Show' and
// Show All.
#include "screens/matrix/frmHRVRM.h"

#include "core/PublicVariables.h"
#include "home/UnloadAndSave.h"
#include "home/frmHome.h"
#include "platform/forms/ControlFactory.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "screens/connections/frmViewValue.h"
#include "screens/matrix/MatrixLook.h"
#include "screens/pyramid/frmHRVPyr.h"
#include "survey/frmSurvey.h"

#include <string>

namespace {

using namespace MatrixLook;
using PublicVariables::ShowFullHRVM;

TwipsPlace Sized(const Place& place)
{
    return {place.left, place.top, place.width, place.height};
}

TwipsPlace At(const Place& place)
{
    return {place.left, place.top};
}

void HideValueConnections()
{
    frmViewValue::instance().Hide();
}

}  // namespace

void (*frmHRVRM::HideValueConnectionsWindow)() = HideValueConnections;

frmHRVRM::frmHRVRM()
{
    SetCaption("HR Value Matrix");
    SetClientSize(DesignWidth, 10560);
    SetWindowState(vbMaximized);
    BuildControls();
    BuildMenus();
}

void frmHRVRM::ShowInsteadOf(FormBase& caller)
{
    instance().Show();
    caller.Hide();
}

// ---------------------------------------------------------------------------
// Controls. The sub-captions, explanatory texts and the note line lie in
// front of the grid, and the totals pointer in front of the totals caption.

void frmHRVRM::BuildControls()
{
    QWidget* area = client();
    for (int i = 0; i < GridLabels; ++i)
        Label1[i] = NewLabel(area, ControlArrayName("Label1", i), Sized(DesignPlace(i)),
                             {.font = MakeFont("Calibri", 14), .backStyle = FormControl::Opaque, .wordWrap = true});
    // The totals pointer overlaps the first total by a twip or so; the
    // totals stay in front, so that their borders are whole.
    for (int j = 0; j < CountColumns; ++j)
        Label1[Total(j)]->raise();
    for (int i = 0; i < 10; ++i)
        Label3[i] = NewLabel(area, ControlArrayName("Label3", i), At(SubCaptionPlace(i)), {.autoSize = true});
    for (int i = 0; i < 5; ++i) {
        // Their sizes follow their texts, sideways and downwards.
        Label2[i] = NewLabel(area, ControlArrayName("Label2", i), At(ExplanatoryPlace(i)),
                             {.backStyle = FormControl::Opaque, .autoSize = true});
        Label2[i]->SetVisible(false);
    }
    Label4 = NewLabel(area, "Label4", Sized(NotePlace), {.font = MakeFont("Calibri", 14), .wordWrap = true});
}

void frmHRVRM::BuildMenus()
{
    QMenuBar* bar = MenuBar();
    const auto command = [this, bar](const char* name, const char* caption, void (frmHRVRM::*handler)()) {
        Menus::OnClick(Menus::AddCommand(bar, name, caption), [this, handler] { (this->*handler)(); });
    };
    command("mnuGoToMainScreen", "Go To Home Screen", &frmHRVRM::mnuGoToMainScreen_Click);
    command("mnuGoToHRVP", "Go To HR Value Pyramid", &frmHRVRM::mnuGoToHRVP_Click);
    command("mnuGoToSurvey", "HR Profile Documentation", &frmHRVRM::mnuGoToSurvey_Click);
    Menus::AddCommand(bar, "mnuSepBar1", "|")->setEnabled(false);
    command("mnuPrintSelection", "Create HR Value Matrix (Excel)", &frmHRVRM::mnuPrintSelection_Click);
    command("mnuResetShow", "Reset 'Show'", &frmHRVRM::mnuResetShow_Click);
    command("mnuShowAll", "Show All", &frmHRVRM::mnuShowAll_Click);
    command("mnuNext", "Next >", &frmHRVRM::mnuNext_Click);
}

// ---------------------------------------------------------------------------
// Load, activation, keys and close.

void frmHRVRM::Form_Load()
{
    HideValueConnectionsWindow();
    FillValueMatrix(ShowFullHRVM);
    if (!ShowFullHRVM)
        MatrixStep = 0;
    SetBackColor(White);
    // The window opens maximised, so it already stands at the screen's
    // top-left corner.
    SetCaption("HR Value Matrix - offered by " + PublicVariables::PEOnameFormal);
    frmSurvey::instance().Hide();
}

void frmHRVRM::Form_Activate()
{
    if (ShowFullHRVM) {
        mnuShowAll_Click();
        Menus::SetEnabled(this, "mnuShowAll", false);
        Menus::SetEnabled(this, "mnuNext", false);
    } else {
        mnuResetShow_Click();
        Menus::SetEnabled(this, "mnuShowAll", true);
        Menus::SetEnabled(this, "mnuNext", true);
    }
}

void frmHRVRM::Form_KeyDown(int KeyCode, int)
{
    if (FullViewShown)
        return;  // the whole picture is up: no step to run over it
    if (KeyCode == 39 || KeyCode == 40 || KeyCode == 32)
        mnuNext_Click();
}

void frmHRVRM::Form_Unload(int& cancel)
{
    UnloadAndSave::UnloadMainWindow(cancel);
}

// ---------------------------------------------------------------------------
// Moves and the workbook. Each move shows its target, which activates with
// its flag already set, then hides this window.

void frmHRVRM::MoveTo(FormBase& target)
{
    target.Show();
    Hide();
}

void frmHRVRM::mnuGoToMainScreen_Click()
{
    MoveTo(frmHome::instance());
}

void frmHRVRM::mnuGoToHRVP_Click()
{
    PublicVariables::ShowFullHRValuePyramid = false;
    frmHRVPyr::ShowInsteadOf(*this);
}

void frmHRVRM::mnuGoToSurvey_Click()
{
    ShowFullHRVM = false;
    MoveTo(frmSurvey::instance());
}

void frmHRVRM::mnuPrintSelection_Click()
{
    frmSurvey::instance().mnuHRvalueMatrix_Click();
}

// ---------------------------------------------------------------------------
// Reset 'Show' and Show All.

void frmHRVRM::mnuResetShow_Click()
{
    FillValueMatrix(false);
    FormLabel* text = Label2[InstructionNote];
    text->SetVisible(true);
    text->SetCaption(InstructionText);
    const FormLabel* title = Label1[TitleBand];
    Twips::SetLeft(text, Twips::Left(title) + Twips::Width(title) / 2 - Twips::Width(text) / 2);
    MatrixStep = 0;
    FullViewShown = false;
    Menus::SetEnabled(this, "mnuShowAll", true);
    Menus::SetEnabled(this, "mnuNext", true);
}

void frmHRVRM::mnuShowAll_Click()
{
    FillValueMatrix(true);
    for (FormLabel* text : Label2)
        text->SetVisible(false);
    FullViewShown = true;
    Menus::SetEnabled(this, "mnuShowAll", false);
    Menus::SetEnabled(this, "mnuNext", false);
}
