#pragma once

// What every benchmark needs: the state a start of the program finds (no
// form loaded, empty tables, the ranking off, no run under way), whatever
// the benchmarks before it left behind; a program and config folder of its
// own, boxes that agree to replace the earlier run's file, a desktop that
// opens nothing, the catalogue of an edition loaded with its sections, and
// the sample content of the report-card and styled-sheet benchmarks.
#include "core/LoadArrayOfServices.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/Dialogs.h"
#include "platform/EndProgram.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/forms/FormBase.h"
#include "platform/spreadsheet/Workbook.h"
#include "survey/frmSurvey.h"
#include "timeestimate/HRTimeWorksheet.h"
#include "tools/zTestModuleForStuff.h"

#include "tests/core/CoreTestSupport.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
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

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* watched) : watched_(watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == watched_ && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QObject* watched_;
};

// Runs the generator once per iteration; a run that leaves no file at
// LastSavedFilePath ends the benchmark with an error.
template <typename Generate>
void RunToSavedFile(benchmark::State& state, Generate generate)
{
    for (auto _ : state) {
        PublicVariables::LastSavedFilePath.clear();
        const auto book = generate();
        if (!book || !std::filesystem::exists(PublicVariables::LastSavedFilePath)) {
            state.SkipWithError("The workbook was not saved.");
            break;
        }
    }
}

// The report cards' sample-like profile: two items in five ticked, every
// seventh other one proposed; ranked by the mode given.
// The 100-employee sample profile; the sample has no comments, so every
// third item it does not tick is proposed, which gives the lists of new
// items their proposals too.
inline void BigSampleWithProposals()
{
    namespace PV = PublicVariables;
    frmSurvey::instance().FillSample("Big");
    int n = 0;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (!PV::Qendraarray(row, 0).toString().empty() && !PV::IsTicked(PV::Qendraarray(row, 1)) && ++n % 3 == 0)
            PV::Qendraarray(row, 6) = Variant("proposed");
}

// The value connections screen's profile: the big sample, every ninth item
// the client does not do yet proposed, ranked by weighted value.
inline void ConnectionsProfile()
{
    namespace PV = PublicVariables;
    frmSurvey::instance().FillSample(Variant("Big"));
    for (int row = 1, n = 0; row <= PV::LastProfileRow; ++row)
        if (!PV::Qendraarray(row, 0).text().empty() && !PV::IsTicked(PV::Qendraarray(row, 1)) && ++n % 9 == 0)
            PV::Qendraarray(row, 6) = Variant("proposed initiative");
    PV::CreateImpactSheets = 2;
    RankingTaskList::RankTaskList(false);
}

inline void CardProfile(int16_t rankingMode, bool selectedSolutions)
{
    PublicVariables::NumberItems(PublicVariables::LastProfileRow);
    PublicVariables::ProspectName = "Brightwater Logistics";
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row) {
        if (PublicVariables::Qendraarray(row, 0) == Variant(""))
            continue;
        if (row % 5 < 2)
            PublicVariables::Qendraarray(row, 1) = Variant(PublicVariables::Tick);
        else if (row % 7 == 0)
            PublicVariables::Qendraarray(row, 6) = Variant("proposed");
    }
    PublicVariables::CountItemsPerImpactArea();
    PublicVariables::CreateImpactSheets = rankingMode;
    PublicVariables::ShowSelectedSolutionsAndImpact = selectedSolutions;
    if (rankingMode > 0)
        RankingTaskList::RankTaskList(false);
}

// 2,000 cells of a large report: labels with borders and fills, numbers
// with formats, formulas, a merge, a rich text, a footer and protection.
inline void BuildStyledSheet(Spreadsheet::Workbook& workbook)
{
    Spreadsheet::Worksheet& sheet = workbook.Worksheets(1);
    sheet.Cells().Font().SetSize(8);
    sheet.Cells().Font().SetName("Calibri");
    sheet.Columns("A:A").SetColumnWidth(40);
    for (int row = 1; row <= 100; ++row) {
        Spreadsheet::CellRange label = sheet.Cells(row, 1);
        label.SetValue(std::to_string(row) + ") An item of the offering catalogue");
        label.Borders().SetWeight(Spreadsheet::xlHairline);
        if (row % 10 == 1) {
            label.Font().SetBold(true);
            label.Interior().SetColor(Spreadsheet::Rgb(88, 127, 143));
            label.Font().SetColor(Spreadsheet::Rgb(255, 255, 255));
        } else if (row % 7 == 0) {
            label.Interior().SetColor(Spreadsheet::Rgb(255, 255, 153));
        }
        for (int column = 2; column <= 19; ++column) {
            Spreadsheet::CellRange cell = sheet.Cells(row, column);
            cell.SetValue(row * 1.5 + column);
            cell.SetNumberFormat("#,##0.0");
            cell.SetHorizontalAlignment(Spreadsheet::xlCenter);
        }
        sheet.Cells(row, 20).SetFormulaR1C1("=SUM(RC[-18]:RC[-1])");
        sheet.Cells(row, 20).SetNumberFormat("$#,##0");
    }
    sheet.Range("B1:D1").Merge();
    sheet.Range("A1").Characters(1, 2).Font().SetUnderline(Spreadsheet::xlUnderlineStyleSingle);
    sheet.PageSetup().SetRightFooter("&\"Arial,Italic\"&4Report");
    sheet.Protect();
}

}  // namespace BenchSupport
