// Start-up load, ranking and counts of the core data.
#include "bench/BenchSupport.h"
#include "core/LoadArrayOfServices.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "tests/core/CoreTestSupport.h"

#include <benchmark/benchmark.h>

namespace {

// Argument 0 selects Dunmere and any other value Korvex, so Arg(0)->Arg(1) runs both editions.
EditionPreset PresetOf(const benchmark::State& state)
{
    return state.range(0) ? EditionPreset::Korvex : EditionPreset::Dunmere;
}

// The ranking without its paint events.
class SilentProgress : public RankingTaskList::ProgressDisplay {
public:
    void Repaint() override {}
};

void BM_LoadFullCatalogue(benchmark::State& state)
{
    // The constructor sets the edition and already loads its catalogue once, so every timed pass
    // below is a repeat load.
    BenchSupport::Program program(PresetOf(state));
    for (auto _ : state) {
        LoadArrayOfServices::LoadFullCatalogue();
        // Makes the compiler assume memory is read here, so it cannot drop the load's writes as
        // unused.
        benchmark::ClobberMemory();
    }
    state.SetLabel(CoreTestSupport::PresetName(PresetOf(state)));
}
BENCHMARK(BM_LoadFullCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RankTaskList(benchmark::State& state)
{
    BenchSupport::Program program(EditionPreset::Korvex);
    // Set after program is built, because its constructor resets this count to 0.
    PublicVariables::TotalNoItems = 187;
    SilentProgress silent;
    RankingTaskList::SetProgressDisplay(&silent);
    const bool byNumber = state.range(0) != 0;
    for (auto _ : state) {
        RankingTaskList::RankTaskList(byNumber);
        benchmark::ClobberMemory();
    }
    // silent is destroyed before program, whose destructor still calls into RankingTaskList, so
    // the pointer is withdrawn first.
    RankingTaskList::SetProgressDisplay(nullptr);
    state.SetLabel(byNumber ? "by number" : "by weighted value");
}
BENCHMARK(BM_RankTaskList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CountItemsPerImpactArea(benchmark::State& state)
{
    const EditionPreset preset = PresetOf(state);
    BenchSupport::Program program(preset);
    // Built once before the loop, which keeps its cost out of the timed fill and count.
    const auto sections = CoreTestSupport::SectionList(preset);
    for (auto _ : state) {
        PublicVariables::FillTacticsArrayAndStartStopNumbers(sections);
        PublicVariables::CountItemsPerImpactArea();
        benchmark::ClobberMemory();
    }
    state.SetLabel(CoreTestSupport::PresetName(preset));
}
BENCHMARK(BM_CountItemsPerImpactArea)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
