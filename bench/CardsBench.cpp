// The report card of a sample-like profile, from the profile to the saved
// file (target: under 50 ms).
#include "bench/BenchSupport.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "reports/cards/ReportCards.h"

#include <benchmark/benchmark.h>


namespace {

namespace PV = PublicVariables;

void BM_ReportCardToSavedFile(benchmark::State& state)
{
    BenchSupport::Program program;
    BenchSupport::CardProfile(static_cast<int16_t>(state.range(0)), state.range(1) != 0);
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
