// The two service hours estimates for pricing, each from the 100-employee
// sample profile on the full catalogue to the saved file. The sample has no
// comments, so every third item it does not tick is proposed, which gives
// the NEW lists their items too.
#include "bench/BenchSupport.h"
#include "core/PublicVariables.h"
#include "reports/pricing/ServiceHoursEstimates.h"
#include "survey/frmSurvey.h"

#include <benchmark/benchmark.h>

namespace {

namespace PV = PublicVariables;

void BigSampleWithProposals()
{
    frmSurvey::instance().FillSample("Big");
    int n = 0;
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
        if (!PV::Qendraarray(row, 0).toString().empty() && !PV::IsTicked(PV::Qendraarray(row, 1)) && ++n % 3 == 0)
            PV::Qendraarray(row, 6) = Variant("proposed");
}

template <typename Generate>
void RunEstimate(benchmark::State& state, Generate generate)
{
    BenchSupport::Program program(state.range(0) ? EditionPreset::Korvex : EditionPreset::Dunmere);
    BigSampleWithProposals();
    BenchSupport::RunToSavedFile(state, generate);
}

void BM_ServiceHoursEstimate(benchmark::State& state)
{
    RunEstimate(state, [] { return ServiceHoursEstimates::mnuServiceHoursEstimate_Click(); });
}
BENCHMARK(BM_ServiceHoursEstimate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NewServicesHoursEstimate(benchmark::State& state)
{
    RunEstimate(state, [] { return ServiceHoursEstimates::mnuNEWservicesHrsEst_Click(); });
}
BENCHMARK(BM_NewServicesHoursEstimate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
