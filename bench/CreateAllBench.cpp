// The create-all run of each edition, from the 100-employee sample profile
// on the full catalogue to the saved workbooks (the generators built so
// far), with the question answered Yes and every earlier file replaced.
#include "bench/BenchSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "home/CreateAllRunner.h"
#include "survey/frmSurvey.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace PV = PublicVariables;

void BM_CreateAllReports(benchmark::State& state)
{
    const EditionPreset preset = state.range(0) ? EditionPreset::Korvex : EditionPreset::Dunmere;
    BenchSupport::Program program(preset);
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    frmSurvey::instance().FillSample("Big");  // the loader has run, as in the program
    for (auto _ : state)
        CreateAllRunner::Run();
    // The sales edition's what-we-do sheet is the all-services list.
    const char* whatWeDo = PV::IsSalesEdition ? "All_Services_List.xlsx" : "Functional_Service_List.xlsx";
    for (const char* file : {"Report_Card.xlsx", whatWeDo, "Value_Focused_Service_List.xlsx",
                             "11_Tiered_EE_Lifecycle_Sheets.xlsx"})
        if (!std::filesystem::exists(ProgramFolder() + "/" + file))
            state.SkipWithError((std::string("the run did not save ") + file).c_str());
}
// The sales edition's list, then the assessment edition's.
BENCHMARK(BM_CreateAllReports)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
