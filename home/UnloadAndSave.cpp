#include "home/UnloadAndSave.h"

#include "core/ClientDataFile.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "home/CreateFolder.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/EndProgram.h"
#include "platform/ProgramFolder.h"
#include "platform/forms/Controls.h"
#include "survey/frmSurvey.h"
#include "timeestimate/frmTimeWksht.h"
#include "tools/zTestModuleForStuff.h"

#include <memory>
#include <string>

namespace UnloadAndSave {
namespace {

using PublicVariables::Qendraarray;
using PublicVariables::QendraarrayFromFile;
using PublicVariables::LastProfileRow;
using PublicVariables::ProfileTable;
using PublicVariables::TimeTable;

bool Differs(int row, int column)
{
    return Qendraarray(row, column) != QendraarrayFromFile(row, column);
}

// What restoring a trimmed list changes, kept so that a save that fails can
// leave the program exactly as it was before the save began.
struct ListState {
    ProfileTable profile;
    ProfileTable ranked;
    TimeTable time;
    int16_t totalNoItems = 0;
    int16_t totalItemsChecked = 0;
    bool modified = false;
    bool autoModified = false;
    std::string homeCount;
    std::string surveyCount;
};

std::unique_ptr<ListState> CaptureListState()
{
    using namespace PublicVariables;
    auto state = std::make_unique<ListState>();
    state->profile = Qendraarray;
    state->ranked = RankingTaskList::QendraarrayRanked;
    state->time = TimeArray;
    state->totalNoItems = TotalNoItems;
    state->totalItemsChecked = TotalItemsChecked;
    state->modified = HRListModified;
    state->autoModified = HRListAutoModified;
    if (frmHome::isLoaded())
        state->homeCount = frmHome::instance().Label8->Caption();
    if (frmSurvey::isLoaded())
        state->surveyCount = frmSurvey::instance().Label1->Caption();
    return state;
}

void RestoreListState(const ListState& state)
{
    using namespace PublicVariables;
    Qendraarray = state.profile;
    RankingTaskList::QendraarrayRanked = state.ranked;
    TimeArray = state.time;
    TotalNoItems = state.totalNoItems;
    TotalItemsChecked = state.totalItemsChecked;
    HRListModified = state.modified;
    HRListAutoModified = state.autoModified;
    CountItemsPerImpactArea();
    if (frmHome::isLoaded())
        frmHome::instance().Label8->SetCaption(state.homeCount);
    if (frmSurvey::isLoaded())
        frmSurvey::instance().Label1->SetCaption(state.surveyCount);
}

bool g_keptAsTold = false;

void ShowNotSaved(const std::string& lead, const std::string& reason, const std::string& advice = {})
{
    Dialogs::MsgBox(lead + "\r\r" + PublicVariables::ProfileDataFile + "\r\r(" + reason +
                        ")\r\rNothing has been lost: the program keeps running with the profile as it is." +
                        (advice.empty() ? std::string() : " " + advice),
                    Dialogs::vbOKOnly + Dialogs::vbCritical, PublicVariables::ProductLongName);
}

// Another copy of the program running in the same folder (or anyone else)
// saved the file since it was read: replacing it would drop what that copy
// saved, so only the user's Yes does.
bool AgreesToReplaceFileOnDisk()
{
    using namespace PublicVariables;
    const std::string name = ClientDataFile::FileNameOf(ProfileDataFile);
    const bool agrees =
        Dialogs::MsgBox("The data file " + name + " has been changed since this program opened it, perhaps by "
                            "another copy of " + CreateFolder::ProgramFileName() + " running in the same folder:\r\r" +
                            ProfileDataFile +
                            "\r\rReplace it with the profile of this program?  What the other copy saved in it "
                            "will then be lost.\r\r(No saves nothing, and the program keeps running.)",
                        Dialogs::vbYesNo + Dialogs::vbExclamation + Dialogs::vbDefaultButton2,
                        ProductLongName) == Dialogs::vbYes;
    if (agrees)
        ClientDataFile::AgreeToReplaceFileOnDisk();
    return agrees;
}

bool MayReplaceFileOnDisk()
{
    return !ClientDataFile::ChangedOnDisk() || AgreesToReplaceFileOnDisk();
}

// Writes the client data file; a trimmed list is first put back whole so
// the file always holds the full catalogue. False when nothing was saved: a
// message said why and the profile is as it was.
bool SaveProfile()
{
    using namespace PublicVariables;
    if (!MayReplaceFileOnDisk())
        return false;
    std::unique_ptr<ListState> before;
    if (HRListModified) {
        before = CaptureListState();
        std::string reason;
        if (Qendraarray(0, 28) != Variant(true)) {
            // Without its mark the list would be trimmed further, not put back.
            reason = "the profile does not mark the offering list as trimmed";
        } else {
            try {
                zTestModuleForStuff::AutoModifyOrResetHRList();
                if (HRListModified)
                    reason = "the offering list is still trimmed";
            } catch (const std::exception& failure) {
                reason = failure.what();
            }
        }
        if (!reason.empty()) {
            // A trimmed list in the file would be rejected at the next start.
            RestoreListState(*before);
            ShowNotSaved("The full offering list could not be put back, so the profile was not saved in the file:",
                         reason);
            return false;
        }
        Qendraarray(0, 28) = Variant(true);
    }
    std::string error;
    std::string advice;
    bool changed = false;
    // Another copy may save between the look above and this save: the save
    // then finds its file and writes nothing, and the question comes again,
    // asked while that copy can go on saving.
    while (!ClientDataFile::WriteProfile(error, &advice, &changed)) {
        if (changed && AgreesToReplaceFileOnDisk())
            continue;
        if (before)
            RestoreListState(*before);
        if (!changed)
            ShowNotSaved("The profile could not be saved in the file:", error, advice);
        return false;
    }
    const std::string keptAs = ClientDataFile::KeptAsideName();
    if (!keptAs.empty() && !g_keptAsTold) {
        // The user should know where the answers of the rejected file went.
        g_keptAsTold = true;
        Dialogs::MsgBox("The earlier data file, which could not be used, was kept as " + keptAs +
                            " in the folder:\r\r" + ProgramFolder(),
                        Dialogs::vbOKOnly + Dialogs::vbInformation, ProductLongName);
    }
    return true;
}

std::string SaveQuestion()
{
    using namespace PublicVariables;
    const std::string program = CreateFolder::ProgramFileName();
    return "Save changes?\r\r(This HR Profile will be saved in a file named '" +
           ClientDataFile::FileNameOf(ProfileDataFile) + "' in the folder:\r\r" + ProgramFolder() +
           "\r\rThis is the same folder as the current " + program + ".exe application is running in.)";
}

// The factors typed into an open time-factor form count before the program
// ends, which runs no close of that window. A form that was never loaded
// holds nothing typed and is not loaded for this.
void KeepTypedFactors()
{
    if (frmTimeWksht::isLoaded())
        frmTimeWksht::instance().KeepTypedFactors();
}

// Saves and ends; a failed save keeps the program running, as Cancel does.
void SaveAndEnd()
{
    if (!SaveProfile()) {
        PublicVariables::CancelExit = true;
        return;
    }
    EndProgram();
}

}  // namespace

bool ProfileChanged()
{
    using namespace PublicVariables;
    if (HRListModified || HRListAutoModified || TimeFactorsChanged)
        return true;
    for (int row = 0; row <= LastProfileRow; ++row)
        for (int column = 1; column <= 6; ++column)
            if (Differs(row, column))
                return true;
    // The time factors and company flags, so that an import's changes are
    // not dropped without the question.
    for (int column = 7; column <= 30; ++column)
        if ((column <= 24 || column >= 28) && Differs(0, column))
            return true;
    return false;
}

void SaveProfileAndExit()
{
    using namespace PublicVariables;
    if (ExitWithoutSave) {
        EndProgram();
        return;
    }
    if (!ExitViaWindowClose) {
        KeepTypedFactors();
        if (ProfileChanged())
            SaveAndEnd();
        else
            EndProgram();
        return;
    }
    if (AskToSaveBeforeLeaving())
        EndProgram();
    else
        CancelExit = true;
}

bool AskToSaveBeforeLeaving()
{
    KeepTypedFactors();
    if (!ProfileChanged())
        return true;
    switch (Dialogs::MsgBox(SaveQuestion(), Dialogs::vbYesNoCancel + Dialogs::vbQuestion, "Save profile changes?")) {
    case Dialogs::vbYes: return SaveProfile();
    case Dialogs::vbNo: return true;
    default: return false;
    }
}

void UnloadMainWindow(int& cancel)
{
    PublicVariables::ExitViaWindowClose = true;
    SaveProfileAndExit();
    if (PublicVariables::CancelExit)
        cancel = 1;
}

void ExitAndSave()
{
    PublicVariables::ExitViaWindowClose = false;
    SaveProfileAndExit();
}

void ExitWithoutSaving()
{
    PublicVariables::ExitWithoutSave = true;
    EndProgram();
}

}  // namespace UnloadAndSave
