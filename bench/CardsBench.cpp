// The report card of a sample-like profile, from the profile to the saved
// file (target: under 50 ms).
#include "bench/BenchSupport.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "reports/cards/ReportCards.h"

#include <benchmark/benchmark.h>


namespace {

namespace PV = PublicVariables;

void SampleProfile(int16_t rankingMode, bool selectedSolutions)
{
    PV::NumberItems(PV::LastProfileRow);
    PV::ProspectName = "Brightwater Logistics";
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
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
    if (rankingMode > 0)
        RankingTaskList::RankTaskList(false);
}

void BM_ReportCardToSavedFile(benchmark::State& state)
{
    BenchSupport::Program program;
    SampleProfile(static_cast<int16_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        const auto book = ReportCards::mnuCreateReportCard_Click();
        if (!book || PV::LastSavedFilePath.empty())
            state.SkipWithError("the report card was not saved");
    }
}
// Unranked without targets, and ranked by weighted value with targets and
// the proposed deliverables.
BENCHMARK(BM_ReportCardToSavedFile)->Args({0, 0})->Args({2, 1})->Unit(benchmark::kMillisecond);

}  // namespace
