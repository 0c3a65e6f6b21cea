#include "home/StartUp.h"

#include "core/Preferences.h"
#include "core/RankingTaskList.h"
#include "home/HomePictures.h"
#include "home/frmHome.h"
#include "home/frmSplash3.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/EndProgram.h"
#include "platform/FirstPaintProbe.h"
#include "platform/NumericLocale.h"
#include "platform/ProgramFolder.h"
#include "platform/forms/Controls.h"
#include "platform/forms/FormPalette.h"
#include "platform/forms/ImageReaders.h"
#include "survey/frmSurvey.h"

namespace PublicVariables {

namespace {

// Keeps the start screen up until the deadline on the clock: it repaints and
// answers its picture's click, while no other window takes input.
void WaitWithStartScreen()
{
    WaitAnsweringOnly(Now() + StartScreenWaitDays, frmSplash3::instance().Image2);
}

}  // namespace

double StartScreenWaitDays = 0.000025;

void Main(EditionPreset preset)
{
    // Every save of the run goes to the folder the program started in.
    TakeProgramFolder();
    // The application object, made just before, has taken the desktop's
    // language, decimal comma included.
    KeepNumbersInCLocale();
    // Before any form or box: they are drawn in their own light colours
    // whatever the desktop's scheme.
    FormPalette::Install();
    SetEditionSwitches(preset);
    StartWithEditionSwitches();
}

void StartWithEditionSwitches()
{
    RunIdentityChain();
    if (EditionSwitchesConflict()) {
        Dialogs::MsgBox("Product conflict error (boolean toggles)", Dialogs::vbOKOnly);
        EndProgram();
        return;
    }
    Dialogs::SetApplicationTitle(ProductLongName);
    SetLinksLookAndDerivedValues();
    if (IsSalesEdition) {
        CreateImpactSheets = 0;
        ShowSelectedSolutionsAndImpact = false;
    } else {
        CreateImpactSheets = Preferences::Read(Preferences::Key::CreateImpactSheets);
        ShowSelectedSolutionsAndImpact = Preferences::Read(Preferences::Key::ShowSelectedSolutionsAndImpact);
    }

    // Meanwhile the pictures shown first are drawn, and the image readers
    // that the forms' first icon needs are loaded, on worker threads.
    ImageReaders::LoadAhead();
    if (IsSalesEdition)
        HomePictures::DrawAhead(HomePictures::Ahead::FirmLogo, PEOnameFormal);
    else
        HomePictures::DrawAhead(HomePictures::Ahead::StartPicture);
    HomePictures::DrawAhead(HomePictures::Ahead::WordCloud);
    frmSplash3::instance().Show();
    // the start-up benchmark times the program's own work, without the wait
    if (!FirstPaintProbe::Active())
        WaitWithStartScreen();
    frmSurvey::instance();
    frmHome& home = frmHome::instance();
    FirstPaintProbe::Watch(&home);
    home.Show();
    if (!IsSalesEdition) {
        if (CreateImpactSheets == 1)
            RankingTaskList::RankTaskList(true);
        else if (CreateImpactSheets == 2)
            RankingTaskList::RankTaskList(false);
    }
    home.UpdateDashboardHome();
    frmSplash3::unload();
}

}  // namespace PublicVariables
