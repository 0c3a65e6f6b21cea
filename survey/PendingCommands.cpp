#include "survey/PendingCommands.h"

#include "core/CreateFolder.h"
#include "core/WebLinks.h"
#include "home/AboutBox.h"
#include "home/Instructions.h"
#include "home/frmHelp.h"
#include "platform/forms/Twips.h"
#include "survey/CreateAllRunner.h"
#include "survey/frmSurvey.h"

namespace PendingCommands {

void ShowInstructions(int topic)
{
    Instructions::ShowInstructions(topic);
}

void CreateNewProspectFolder()
{
    CreateFolder::CreateNewProspectFolder();
}

void OpenFirmWebSite()
{
    WebLinks::OpenFirmWebSite();
}

void CreateHRValueMatrix() {}
void CreateValuePicLowerHalfConsolidated() {}
void CreateValuePicLowerHalfAligned() {}

// Shown modeless, its top edge 700 twips below the screen's.
void ShowHelp()
{
    frmHelp& help = frmHelp::instance();
    help.Show();
    Twips::SetTop(&help, 700);
}

void PrintStartUpInstructions()
{
    frmSurvey::instance().PrintInstructions();
}

void CreateAllReports()
{
    CreateAllRunner::Run();
}

void ShowAbout()
{
    AboutBox::Show();
}

}  // namespace PendingCommands
