// The task sheets, each from the 100-employee sample profile on the full
// catalogue to the saved file. The sample has no interest marks, so every
// seventh item is marked for discussion; the side-by-side sheet runs with
// and without its ranked sheet.
#include "bench/BenchSupport.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "reports/sheets/TaskSheets.h"
#include "survey/frmSurvey.h"

#include <benchmark/benchmark.h>

namespace {

namespace PV = PublicVariables;

void BigSampleWithInterest()
{
    frmSurvey::instance().FillSample("Big");
    PV::ProspectName = "Acme Widgets, Inc.";
    int n = 0;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (!PV::Qendraarray(row, 0).toString().empty() && ++n % 7 == 0)
            PV::Qendraarray(row, 5) = Variant(PV::Tick);
}

template <typename Generate>
void RunSheet(benchmark::State& state, Generate generate, int16_t ranking = 0)
{
    BenchSupport::Program program(state.range(0) ? EditionPreset::Korvex : EditionPreset::Dunmere);
    BigSampleWithInterest();
    PV::CreateImpactSheets = ranking;
    if (ranking)
        RankingTaskList::RankTaskList(true);
    BenchSupport::RunToSavedFile(state, generate);
}

void BM_CurrentTaskSheet(benchmark::State& state)
{
    RunSheet(state, [] { return TaskSheets::mnuCurrentStuff_Click(); });
}
BENCHMARK(BM_CurrentTaskSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NewTaskSheet(benchmark::State& state)
{
    RunSheet(state, [] { return TaskSheets::mnuNewStuff_Click(); });
}
BENCHMARK(BM_NewTaskSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CurrentAndNewSheet(benchmark::State& state)
{
    RunSheet(state, [] { return TaskSheets::mnuCurrentAndNewStuff_Click(); });
}
BENCHMARK(BM_CurrentAndNewSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// With the ranking mode on: the ranked sheet is built in the same run.
void BM_CurrentAndNewSheetRanked(benchmark::State& state)
{
    RunSheet(state, [] { return TaskSheets::mnuCurrentAndNewStuff_Click(); }, 1);
}
BENCHMARK(BM_CurrentAndNewSheetRanked)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FeeSplitSheet(benchmark::State& state)
{
    RunSheet(state, [] { return TaskSheets::mnuCurrentAndNewStuff_Click2(); });
}
BENCHMARK(BM_FeeSplitSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
