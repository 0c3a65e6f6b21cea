// The four value illustration sheets, each from the big sample profile on
// the full catalogue to the saved file (target: each under 30 ms), in both
// editions.
#include "bench/BenchSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "reports/illustration/ValueIllustrations.h"
#include "survey/frmSurvey.h"

#include <benchmark/benchmark.h>

namespace {

namespace PV = PublicVariables;

// Does the work shared by the four benchmarks: it prepares the sample profile, then passes
// generate to the common timing helper. The preparation stays ahead of that call, so the profile
// is filled once for a run.
template <typename Generate>
void RunSheet(benchmark::State& state, Generate generate)
{
    // Argument 0 selects the Dunmere edition and 1 the Korvex one. The program object is built
    // first and lives until the sheet has been timed.
    BenchSupport::Program program(state.range(0) ? EditionPreset::Korvex : EditionPreset::Dunmere);
    frmSurvey::instance().FillSample("Big");
    // The numbering and the counts follow the filled sample, in the same order as in
    // BM_PairedIllustration, which keeps the two benchmarks' figures comparable.
    PV::NumberItems(PV::LastProfileRow);
    PV::CountItemsPerImpactArea();
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    BenchSupport::RunToSavedFile(state, generate);
}

void BM_HRValueMatrix(benchmark::State& state)
{
    RunSheet(state, [] { return ValueIllustrations::CreateHRValueMatrix(); });
}
// RunSheet reads range(0), so a registration needs an argument.
BENCHMARK(BM_HRValueMatrix)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HRValuePyramid(benchmark::State& state)
{
    RunSheet(state, [] { return ValueIllustrations::CreateHRValuePyramid(); });
}
BENCHMARK(BM_HRValuePyramid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HROutsourcingValuePyramid(benchmark::State& state)
{
    RunSheet(state, [] { return ValueIllustrations::HROutsourcingValuePyramid(); });
}
BENCHMARK(BM_HROutsourcingValuePyramid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_YarrelvaluePyramid(benchmark::State& state)
{
    RunSheet(state, [] { return ValueIllustrations::YarrelvaluePyramid(); });
}
BENCHMARK(BM_YarrelvaluePyramid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
