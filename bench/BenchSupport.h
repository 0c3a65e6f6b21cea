#pragma once

// What every benchmark of a generator needs: a program and config folder of
// its own, boxes that agree to replace the earlier run's file, a desktop that
// opens nothing, and the catalogue of an edition loaded with its sections.
#include "core/LoadArrayOfServices.h"
#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Shell.h"

#include "tests/core/CoreTestSupport.h"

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

class Program {
public:
    explicit Program(EditionPreset preset = EditionPreset::Korvex)
    {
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

}  // namespace BenchSupport
