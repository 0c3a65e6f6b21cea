// A box click on the HR value pyramid, from the mouse press to the filled
// item list, on the full catalogue: a P&L box, a strategy box with its note,
// and a tactic box (target: under 5 ms).
#include "bench/BenchSupport.h"
#include "core/PublicVariables.h"
#include "platform/forms/ColumnList.h"
#include "platform/forms/Controls.h"
#include "screens/pyramid/frmHRVPyr.h"
#include "survey/frmSurvey.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

void BM_PyramidBoxClick(benchmark::State& state)
{
    BenchSupport::Program program(EditionPreset::Korvex);
    frmSurvey::instance();  // the loader has run, as in the program
    PublicVariables::ShowFullHRValuePyramid = true;
    frmHRVPyr& pyramid = frmHRVPyr::instance();
    pyramid.Show();  // full view: the boxes take clicks
    FormLabel* box = pyramid.Label2[static_cast<std::size_t>(state.range(0))];
    const QPointF at(5, 5);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        benchmark::DoNotOptimize(pyramid.List1->ListCount());
    }
    if (pyramid.SelectedBox != state.range(0) || pyramid.List1->ListCount() == 0)
        state.SkipWithError("the click did not fill the list");
    pyramid.Hide();
}
// Increase Revenue (124 items), Leveraging HR Time (171 items and its
// note), Workplace Liability Management (a tactic: its own scan and list).
BENCHMARK(BM_PyramidBoxClick)->Arg(0)->Arg(8)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
