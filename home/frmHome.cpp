#include "home/frmHome.h"

#include "core/PublicVariables.h"
#include "core/UnloadAndSave.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"

#include <QAction>
#include <QMenu>

frmHome::frmHome()
{
    Label8 = new FormLabel("( 187 of 187 Items Currently Checked )", client());
    Label8->setObjectName("Label8");
    Label8->setFont(MakeFont("Arial", 8.25, false, true));
    Label8->SetBackStyle(FormControl::Transparent);
    Label8->SetAutoSize(true);
    Twips::Move(Label8, 345, 650);
    BuildMenus();
}

void frmHome::BuildMenus()
{
    QMenu* file = Menus::AddMenu(MenuBar(), "mnuFile", "File...  |");
    Menus::OnClick(Menus::AddItem(file, "mnuExitandSave", "Exit / Save Changes"), [this] { mnuExitAndSave_Click(); });
    Menus::OnClick(Menus::AddItem(file, "mnuExitWithoutSave", "Exit / Don't Save Changes"),
                   [this] { mnuExitWithoutSave_Click(); });

    QMenu* help = Menus::AddMenu(MenuBar(), "mnuParentHelp", "Help");
    QAction* autoSave = Menus::AddItem(help, "mnuAutoSaveExcelReports", "Auto Save Excel Report Files");
    autoSave->setCheckable(true);
    autoSave->setChecked(true);
}

void frmHome::Form_Load()
{
    SetBackColor(Colors::vbWhite);
}

// Whenever the home screen comes back, its count follows the survey.
void frmHome::Form_Activate()
{
    ShowItemsChecked();
}

void frmHome::ShowItemsChecked()
{
    using namespace PublicVariables;
    TotalItemsChecked = 0;
    for (int row = 1; row <= 590; ++row)
        if (IsTicked(Qendraarray(row, 1)))
            ++TotalItemsChecked;
    Label8->SetCaption("( " + std::to_string(TotalItemsChecked) + " of " + std::to_string(TotalNoItems) +
                       " Items Currently Checked )");
}

void frmHome::Form_Unload(int& cancel)
{
    UnloadAndSave::UnloadMainWindow(cancel);
}

void frmHome::mnuExitAndSave_Click()
{
    UnloadAndSave::ExitAndSave();
}

void frmHome::mnuExitWithoutSave_Click()
{
    UnloadAndSave::ExitWithoutSaving();
}
