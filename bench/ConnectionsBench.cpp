// A strategy click on the value connections screen, from the mouse press to
// the filled lists, marks and bar graph, on the big sample profile ranked
// by weighted value with a few proposals: grouped by survey section and in
// impact order (target: under 5 ms).
#include "bench/BenchSupport.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Controls.h"
#include "screens/connections/frmViewValue.h"
#include "survey/frmSurvey.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

void Send(QWidget* widget, QEvent::Type type)
{
    const QPointF at(5, 5);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void BM_ConnectionsStrategyClick(benchmark::State& state)
{
    BenchSupport::Program program(EditionPreset::Korvex);
    BenchSupport::ConnectionsProfile();

    frmViewValue& screen = frmViewValue::instance();
    screen.Show();
    if (state.range(1) != 0)
        screen.Check2->SetValue(vbChecked);
    FormLabel* label = screen.Label2[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        Send(label, QEvent::MouseButtonPress);
        Send(label, QEvent::MouseButtonRelease);
        benchmark::DoNotOptimize(screen.NewItemCount);
    }
    if (screen.SelectedStrategy != state.range(0) || screen.CurrentItemCount + screen.NewItemCount == 0)
        state.SkipWithError("the click did not fill the lists");
    screen.Hide();
}
// Increase Revenue (the widest column, its note and choice boxes), Turnover
// Reduction (six marks) and all items; grouped (0) and ranked (1).
BENCHMARK(BM_ConnectionsStrategyClick)
    ->ArgNames({"strategy", "ranked"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({11, 0})
    ->Args({11, 1})
    ->Args({14, 0})
    ->Args({14, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
