// The value impact reports and the value pictures, each from the
// 100-employee sample profile on the full catalogue to the saved file
// (target: each under 30 ms). The value impact reports run unranked and
// ranked by weighted value, with their second sheet.
#include "bench/BenchSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "reports/impact/ValueImpactReports.h"
#include "reports/impact/ValuePictures.h"
#include "survey/frmSurvey.h"

#include <benchmark/benchmark.h>

namespace {

namespace PV = PublicVariables;

template <typename Generate>
void RunReport(benchmark::State& state, EditionPreset preset, int16_t ranking, Generate generate)
{
    BenchSupport::Program program(preset);
    BenchSupport::BigSampleWithProposals();
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    PV::CreateImpactSheets = ranking;
    PV::ShowSelectedSolutionsAndImpact = false;
    if (ranking > 0)
        RankingTaskList::RankTaskList(ranking == 1);
    BenchSupport::RunToSavedFile(state, generate);
    PV::CreateImpactSheets = 0;
}

// Objective 0 (Business Protection) to 4, unranked (0) or ranked (2).
void BM_StrategicValueImpactReport(benchmark::State& state)
{
    const auto& objective = ValueImpactReports::Objectives().at(static_cast<std::size_t>(state.range(0)));
    RunReport(state, EditionPreset::Korvex, static_cast<int16_t>(state.range(1)), [&] {
        return ValueImpactReports::HRvalueReportGenerator(objective.title, *objective.count, objective.column,
                                                          objective.fileName);
    });
}
BENCHMARK(BM_StrategicValueImpactReport)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 2}})
    ->Unit(benchmark::kMillisecond);

// Lifecycle area 1 (Recruiting) to 11, unranked (0) or ranked (2).
void BM_LifecycleAreaReport(benchmark::State& state)
{
    const Variant area(static_cast<int16_t>(state.range(0)));
    RunReport(state, EditionPreset::Korvex, static_cast<int16_t>(state.range(1)),
              [&] { return ValueImpactReports::TacticalEeLifeCycleReports(area); });
}
BENCHMARK(BM_LifecycleAreaReport)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 2}})
    ->Unit(benchmark::kMillisecond);

// The Dunmere (0) and the Korvex (1) section list.
void BM_TimeSavingsReport(benchmark::State& state)
{
    RunReport(state, state.range(0) ? EditionPreset::Korvex : EditionPreset::Dunmere, 0, [] {
        return ValueImpactReports::LeverageTimeResources(frmSurvey::instance().SectionEntries());
    });
}
BENCHMARK(BM_TimeSavingsReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 0 NEW, 1 EXISTING; the UNUSED command (two workbooks) has its own.
void BM_StrategicValuePicture(benchmark::State& state)
{
    RunReport(state, EditionPreset::Korvex, 0, [&] {
        return state.range(0) ? ValuePictures::mnuExistingStrategicValue_Click()
                              : ValuePictures::Create_NEW_or_UNUSED_Services_Value_Report("Prospect").strategic;
    });
}
BENCHMARK(BM_StrategicValuePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The UNUSED strategic picture and the UNUSED lifecycle picture after it.
void BM_UnusedValuePictures(benchmark::State& state)
{
    RunReport(state, EditionPreset::Dunmere, 0,
              [] { return ValuePictures::Create_NEW_or_UNUSED_Services_Value_Report("Client").lifecycle; });
}
BENCHMARK(BM_UnusedValuePictures)->Unit(benchmark::kMillisecond);

// 0 NEW, 1 EXISTING.
void BM_LifecycleValuePicture(benchmark::State& state)
{
    RunReport(state, EditionPreset::Korvex, 0, [&] {
        return state.range(0) ? ValuePictures::mnuExistingEElifecycleValue_Click()
                              : ValuePictures::mnuNewEElifecycleValue_Click();
    });
}
BENCHMARK(BM_LifecycleValuePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
