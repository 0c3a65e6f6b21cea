// The HR time worksheet (blank and estimate) and the HR costs worksheet, each
// from a filled profile on the full catalogue to the saved file.
#include "bench/BenchSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "timeestimate/HRCostsWorksheet.h"
#include "timeestimate/HRTimeWorksheet.h"

#include <benchmark/benchmark.h>

namespace {

namespace PV = PublicVariables;

// The eleven sections and every third item ticked for each kind of time,
// costs and interest.
class Profile {
public:
    Profile()
    {
        Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
        int n = 0;
        for (int row = 1; row <= PV::LastProfileRow; ++row) {
            if (PV::Qendraarray(row, 0).toString().empty())
                continue;
            ++n;
            PV::Qendraarray(row, 1) = PV::Tick;
            for (int column = 2; column <= 5; ++column)
                if ((n + column) % 3 == 0)
                    PV::Qendraarray(row, column) = PV::Tick;
        }
        const double factors[] = {50, 3, 26, 0, 12, 8, 2, 1, 3, 1, 5, 4, 30, 75, 60, 150, 25, 40};
        for (int j = 0; j < 18; ++j)
            PV::Qendraarray(0, 7 + j) = factors[j];
        PV::Qendraarray(0, 10) = "Yes";
        for (int row = 1; row <= PV::LastProfileRow; ++row)
            if (!PV::TimeArray(row, 0).toString().empty())
                PV::TimeArray(row, 18) = 10.0 + row;
    }

private:
    BenchSupport::Program program_;
};

template <typename Generate>
void RunWorksheet(benchmark::State& state, Generate generate)
{
    Profile profile;
    BenchSupport::RunToSavedFile(state, generate);
}

void BM_HRTimeWorksheet(benchmark::State& state)
{
    RunWorksheet(state, [] { return HRTimeWorksheet::Create(); });
}
BENCHMARK(BM_HRTimeWorksheet)->Unit(benchmark::kMillisecond);

void BM_HRTimeWorksheetEstimate(benchmark::State& state)
{
    RunWorksheet(state, [] {
        HRTimeWorksheet::TimeWkshtEstimateMode = true;
        return HRTimeWorksheet::Create();
    });
}
BENCHMARK(BM_HRTimeWorksheetEstimate)->Unit(benchmark::kMillisecond);

void BM_HRCostsWorksheet(benchmark::State& state)
{
    RunWorksheet(state, [] { return HRCostsWorksheet::Create(); });
}
BENCHMARK(BM_HRCostsWorksheet)->Unit(benchmark::kMillisecond);

}  // namespace
