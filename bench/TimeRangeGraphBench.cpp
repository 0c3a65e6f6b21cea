// The time-savings range graph of the create-all run (21 sizes, two factor
// sets each), from a profile on the full catalogue to the saved file; and
// the offering list trimmed by size and reset.
#include "core/LoadArrayOfServices.h"
#include "core/PublicVariables.h"
#include "core/zTestModuleForStuff.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "survey/frmSurvey.h"
#include "timeestimate/TimeRangeGraph.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

namespace PV = PublicVariables;

// Replacing the earlier run's file is always agreed; nothing is opened.
class AgreeingDialogs : public Dialogs::Backend {
public:
    int messageBox(const Dialogs::MessageBoxRequest& request) override
    {
        return request.buttons() == Dialogs::vbYesNo ? Dialogs::vbYes : Dialogs::vbOK;
    }
    bool inputBox(const Dialogs::InputBoxRequest&, std::string&) override { return false; }
};

class ClosedShell : public Shell::Backend {
public:
    bool open(const std::string&) override { return true; }
    bool start(const std::string&, const std::vector<std::string>&, const std::string&) override { return true; }
};

// A program folder of its own and every third item ticked for
// administrative time.
class Profile {
public:
    Profile()
    {
        Settings::SetConfigFolder(folder_.path().toStdString() + "/config");
        SetProgramFolder(folder_.path().toStdString());
        Dialogs::SetBackend(&dialogs_);
        Shell::SetBackend(&shell_);
        PV::SetEdition(EditionPreset::Korvex);
        LoadArrayOfServices::LoadFullCatalogue();
        PV::AutoSaveExcelFiles = true;
        for (int row = 1; row <= 590; row += 3)
            if (PV::Qendraarray(row, 0) != Variant())
                PV::Qendraarray(row, 3) = PV::Tick;
    }
    ~Profile()
    {
        Dialogs::SetBackend(nullptr);
        Shell::SetBackend(nullptr);
    }

private:
    QTemporaryDir folder_;
    AgreeingDialogs dialogs_;
    ClosedShell shell_;
};

void BM_TimeRangeGraph(benchmark::State& state)
{
    Profile profile;
    PV::CreatingAllReports = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(TimeRangeGraph::Create());
    PV::CreatingAllReports = false;
}
BENCHMARK(BM_TimeRangeGraph)->Unit(benchmark::kMillisecond);

// Trimming for 10 employees, then the reset with the catalogue reloaded.
void BM_TrimAndResetOfferingList(benchmark::State& state)
{
    Profile profile;
    frmSurvey::instance();  // the loader has run, as in the program
    PV::Qendraarray(0, 7) = Variant("10");
    for (auto _ : state) {
        zTestModuleForStuff::AutoModifyOrResetHRList();
        zTestModuleForStuff::AutoModifyOrResetHRList();
    }
}
BENCHMARK(BM_TrimAndResetOfferingList)->Unit(benchmark::kMillisecond);

}  // namespace
