#pragma once

// What every benchmark needs: the state a start of the program finds (no
// form loaded, empty tables, the ranking off, no run under way), whatever
// the benchmarks before it left behind; a program and config folder of its
// own, boxes that agree to replace the earlier run's file, a desktop that
// opens nothing, and the catalogue of an edition loaded with its sections.
#include "core/LoadArrayOfServices.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "core/zTestModuleForStuff.h"
#include "platform/Dialogs.h"
#include "platform/EndProgram.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/forms/FormBase.h"
#include "timeestimate/HRTimeWorksheet.h"

#include "tests/core/CoreTestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace BenchSupport {

class AgreeingDialogs : public Dialogs::Backend {
public:
    int messageBox(const Dialogs::MessageBoxRequest& request) override
    {
        const int buttons = request.buttons();
        return buttons == Dialogs::vbYesNo || buttons == Dialogs::vbYesNoCancel ? Dialogs::vbYes : Dialogs::vbOK;
    }
    bool inputBox(const Dialogs::InputBoxRequest&, std::string&) override { return false; }
};

class ClosedShell : public Shell::Backend {
public:
    bool open(const std::string&) override { return true; }
    bool start(const std::string&, const std::vector<std::string>&, const std::string&) override { return true; }
};

// Unloads every form without its closing questions or saves, as the end of
// the program does, so the next touch loads it afresh.
inline void UnloadAllForms()
{
    SetEndProgramHandler([] {});
    EndProgram();
    std::vector<QPointer<FormBase>> forms;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<FormBase*>(window))
            forms.emplace_back(form);
    for (const QPointer<FormBase>& form : forms)
        if (form)
            form->Unload();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ClearProgramEnding();
    SetEndProgramHandler(nullptr);
}

// The shared values that the commands and the benchmarks change, as a start
// of the program finds them.
inline void ResetProgramState()
{
    namespace PV = PublicVariables;
    UnloadAllForms();
    PV::Qendraarray.clear();
    PV::QendraarrayFromFile.clear();
    PV::TimeArray.clear();
    RankingTaskList::ClearRankedList();
    zTestModuleForStuff::HRListRemovedItems.fill({});
    PV::CreateImpactSheets = 0;
    PV::ShowSelectedSolutionsAndImpact = false;
    PV::CreatingAllReports = false;
    PV::ErrorOccurred = false;
    PV::ErrorStage = 0;
    PV::LastSavedFilePath.clear();
    PV::TotalNoItems = 0;
    PV::TotalItemsChecked = 0;
    PV::HRListModified = false;
    PV::HRListAutoModified = false;
    PV::TimeFactorsChanged = false;
    HRTimeWorksheet::TimeWkshtEstimateMode = false;
}

class Program {
public:
    explicit Program(EditionPreset preset = EditionPreset::Korvex)
    {
        ResetProgramState();
        Settings::SetConfigFolder(folder_.path().toStdString() + "/config");
        SetProgramFolder(folder_.path().toStdString());
        Dialogs::SetBackend(&dialogs_);
        Shell::SetBackend(&shell_);
        PublicVariables::SetEdition(preset);
        LoadArrayOfServices::LoadFullCatalogue();
        PublicVariables::FillTacticsArrayAndStartStopNumbers(CoreTestSupport::SectionList(preset));
        PublicVariables::AutoSaveExcelFiles = true;
    }
    ~Program()
    {
        ResetProgramState();
        Dialogs::SetBackend(nullptr);
        Shell::SetBackend(nullptr);
        SetProgramFolder({});
        Settings::SetConfigFolder({});
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

private:
    QTemporaryDir folder_;
    AgreeingDialogs dialogs_;
    ClosedShell shell_;
};

}  // namespace BenchSupport
