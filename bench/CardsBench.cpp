// The report card of a sample-like profile, from the profile to the saved
// file (target: under 50 ms).
#include "core/LoadArrayOfServices.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "reports/cards/ReportCards.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

namespace PV = PublicVariables;

// Saved workbooks are not opened while benchmarking.
class NoDesktop : public Shell::Backend {
public:
    bool open(const std::string&) override { return true; }
    bool start(const std::string&, const std::vector<std::string>&, const std::string&) override { return true; }
};

// Every run after the first replaces the saved file.
class ReplaceAnswers : public Dialogs::Backend {
public:
    int messageBox(const Dialogs::MessageBoxRequest&) override { return Dialogs::vbYes; }
    bool inputBox(const Dialogs::InputBoxRequest&, std::string&) override { return false; }
};

void SampleProfile(int16_t rankingMode, bool selectedSolutions)
{
    PV::SetEdition(EditionPreset::Korvex);
    LoadArrayOfServices::LoadFullCatalogue();
    PV::FillTacticsArrayAndStartStopNumbers({"  1) Recruiting", "  2) Hiring", "  3) Compensation",
                                             "  4) Employee Benefits", "           (continued...)",
                                             "  5) Payroll / Tax Administration", "  6) Performance Management",
                                             "  7) Workplace Liability Management",
                                             "  8) Workplace Safety / Workers Comp",
                                             "  9) \"Other\" Employment Compliance",
                                             "10) Record Keeping / HRIS Technology", "11) Separation"});
    PV::NumberItems(590);
    PV::ProspectName = "Brightwater Logistics";
    for (int row = 1; row <= 590; ++row) {
        if (PV::Qendraarray(row, 0) == Variant(""))
            continue;
        if (row % 5 < 2)
            PV::Qendraarray(row, 1) = Variant(PV::Tick);
        else if (row % 7 == 0)
            PV::Qendraarray(row, 6) = Variant("proposed");
    }
    PV::CountItemsPerImpactArea();
    PV::CreateImpactSheets = rankingMode;
    PV::ShowSelectedSolutionsAndImpact = selectedSolutions;
    PV::AutoSaveExcelFiles = true;
    if (rankingMode > 0)
        RankingTaskList::RankTaskList(false);
}

void BM_ReportCardToSavedFile(benchmark::State& state)
{
    QTemporaryDir folder;
    SetProgramFolder(folder.path().toStdString());
    NoDesktop desktop;
    Shell::SetBackend(&desktop);
    ReplaceAnswers answers;
    Dialogs::SetBackend(&answers);
    SampleProfile(static_cast<int16_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        const auto book = ReportCards::mnuCreateReportCard_Click();
        if (!book || PV::LastSavedFilePath.empty())
            state.SkipWithError("the report card was not saved");
    }
    Dialogs::SetBackend(nullptr);
    Shell::SetBackend(nullptr);
    SetProgramFolder({});
}
// Unranked without targets, and ranked by weighted value with targets and
// the proposed deliverables.
BENCHMARK(BM_ReportCardToSavedFile)->Args({0, 0})->Args({2, 1})->Unit(benchmark::kMillisecond);

}  // namespace
