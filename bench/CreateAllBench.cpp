// The create-all run of each edition, from a filled profile on the full
// catalogue to the saved workbooks (the generators built so far), with the
// question answered Yes and every earlier file replaced.
#include "bench/BenchSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "home/CreateAllRunner.h"
#include "survey/frmSurvey.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace PV = PublicVariables;

void BM_CreateAllReports(benchmark::State& state)
{
    const EditionPreset preset = state.range(0) ? EditionPreset::Korvex : EditionPreset::Dunmere;
    BenchSupport::Program program(preset);
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    frmSurvey::instance();  // the loader has run, as in the program
    int n = 0;
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        if (PV::Qendraarray(row, 0).toString().empty())
            continue;
        ++n;
        if (n % 2 == 0)
            PV::Qendraarray(row, 1) = PV::Tick;
        for (int column = 2; column <= 5; ++column)
            if ((n + column) % 3 == 0)
                PV::Qendraarray(row, column) = PV::Tick;
    }
    for (auto _ : state)
        CreateAllRunner::Run();
    if (!std::filesystem::exists(ProgramFolder() + "/Report_Card.xlsx"))
        state.SkipWithError("the run saved no report card");
}
// The sales edition's list, then the assessment edition's.
BENCHMARK(BM_CreateAllReports)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
