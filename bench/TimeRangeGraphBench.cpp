// The time-savings range graph of the create-all run (21 sizes, two factor
// sets each), from a profile on the full catalogue to the saved file; and
// the offering list trimmed by size and reset.
#include "bench/BenchSupport.h"
#include "core/PublicVariables.h"
#include "survey/frmSurvey.h"
#include "timeestimate/TimeRangeGraph.h"
#include "tools/zTestModuleForStuff.h"

#include <benchmark/benchmark.h>


namespace {

namespace PV = PublicVariables;

// Every third item ticked for administrative time.
class Profile {
public:
    Profile()
    {
        for (int row = 1; row <= PV::LastProfileRow; row += 3)
            if (PV::Qendraarray(row, 0) != Variant())
                PV::Qendraarray(row, 3) = PV::Tick;
    }

private:
    BenchSupport::Program program_;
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
        if (zTestModuleForStuff::HRListRemovedItems[1].empty()) {
            state.SkipWithError("nothing was trimmed");
            break;
        }
        zTestModuleForStuff::AutoModifyOrResetHRList();
    }
}
BENCHMARK(BM_TrimAndResetOfferingList)->Unit(benchmark::kMillisecond);

}  // namespace
