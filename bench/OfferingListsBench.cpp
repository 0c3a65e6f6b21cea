// The offering lists, each from the 100-employee sample profile on the full
// catalogue to the saved file (the three-types list is the one that reads
// the client's answers).
#include "bench/BenchSupport.h"
#include "core/PublicVariables.h"
#include "reports/sheets/OfferingLists.h"
#include "reports/sheets/YarrelsheetCreator.h"
#include "survey/frmSurvey.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace PV = PublicVariables;

// Times generate, which must save a workbook called file in the program folder: a name that
// differs from the one the command writes ends the benchmark with an error. The first argument
// selects the edition, as in the illustration benchmarks.
void RunList(benchmark::State& state, const std::function<std::unique_ptr<Spreadsheet::Workbook>()>& generate,
             const char* file)
{
    BenchSupport::Program program(state.range(0) ? EditionPreset::Korvex : EditionPreset::Dunmere);
    frmSurvey::instance().FillSample("Big");
    const std::string path = ProgramFolder() + "/" + file;
    for (auto _ : state) {
        // Without the removal, the file of the previous iteration would satisfy the existence
        // check below even if this run saved nothing. The removal is part of the measured time.
        std::filesystem::remove(path);
        // A null workbook ends the run without a look at the disk. The returned workbook is a
        // temporary, so its destruction is timed as well.
        if (!generate() || !std::filesystem::exists(path)) {
            state.SkipWithError("The workbook was not saved.");
            break;
        }
    }
}

void BM_FunctionalOfferingList(benchmark::State& state)
{
    // The sales edition's command writes the all-services list instead.
    RunList(state, OfferingLists::mnuWhatWeDoFunctionally_Click,
            state.range(0) ? "Functional_Service_List.xlsx" : "All_Services_List.xlsx");
}
BENCHMARK(BM_FunctionalOfferingList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ValueFocusedOfferingList(benchmark::State& state)
{
    RunList(state, OfferingLists::mnuWhatWeDoStrategically_Click, "Value_Focused_Service_List.xlsx");
}
BENCHMARK(BM_ValueFocusedOfferingList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TieredLifecycleSheets(benchmark::State& state)
{
    PV::CreatingAllReports = true;  // no opening message
    const Variant code(state.range(0) ? "Velquor" : "Wexmoor");
    // The lambda holds code by reference, which is sound because RunList calls it before
    // returning.
    RunList(state, [&] { return YarrelsheetCreator::CreateTieredLifecycleSheets(code); },
            "11_Tiered_EE_Lifecycle_Sheets.xlsx");
}
BENCHMARK(BM_TieredLifecycleSheets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ThreeTypesList(benchmark::State& state)
{
    RunList(state, OfferingLists::mnuShow3GroupedList_Click, "3_types_of_HR.xlsx");
}
BENCHMARK(BM_ThreeTypesList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
