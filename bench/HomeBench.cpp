// The home form in the running program: the ranking with its progress label
// repainted after every step, as the home form shows it (target: under
// 5 ms), and the start-up from the entry procedure to the home form painted,
// the start screen's wait left out (target: under 70 ms).
#include "bench/BenchSupport.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "home/StartUp.h"
#include "home/frmHome.h"
#include "platform/forms/Controls.h"
#include "survey/frmSurvey.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

namespace {

namespace PV = PublicVariables;

EditionPreset PresetOf(const benchmark::State& state)
{
    return state.range(0) ? EditionPreset::Korvex : EditionPreset::Dunmere;
}

class HomePainted : public QObject {
public:
    HomePainted() { qApp->installEventFilter(this); }
    ~HomePainted() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            qobject_cast<frmHome*>(static_cast<QWidget*>(object)->window()))
            painted = true;
        return false;
    }
};

void BM_RankingOnHomeForm(benchmark::State& state)
{
    BenchSupport::Program program(EditionPreset::Korvex);
    frmSurvey::instance();  // the loader, which loads the home form
    frmHome& home = frmHome::instance();
    home.Show();
    QApplication::processEvents();
    BenchSupport::PaintCounter label(home.Label13);
    for (auto _ : state)
        RankingTaskList::RankTaskList(false);
    state.counters["label paints per run"] =
        benchmark::Counter(label.paints, benchmark::Counter::kAvgIterations);
    if (label.paints == 0)
        state.SkipWithError("the progress label was never painted");
}
BENCHMARK(BM_RankingOnHomeForm)->Unit(benchmark::kMillisecond);

void BM_StartUpToHomePainted(benchmark::State& state)
{
    const EditionPreset preset = PresetOf(state);
    BenchSupport::Program program(preset);
    const double wait = PV::StartScreenWaitDays;
    PV::StartScreenWaitDays = 0;
    for (auto _ : state) {
        HomePainted home;
        PV::Main(preset);
        for (int round = 0; !home.painted && round < 1000; ++round)
            QApplication::processEvents();
        state.PauseTiming();
        if (!home.painted) {
            state.SkipWithError("the home form was never painted");
            break;
        }
        BenchSupport::UnloadAllForms();
        state.ResumeTiming();
    }
    PV::StartScreenWaitDays = wait;
    state.SetLabel(CoreTestSupport::PresetName(preset));
}
BENCHMARK(BM_StartUpToHomePainted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
