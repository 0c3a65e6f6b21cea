// Building and saving a styled workbook of 2,000 cells, the size of a large
// report.
#include "bench/BenchSupport.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxWriter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace Spreadsheet;

void BM_BuildAndSaveStyledWorkbook(benchmark::State& state)
{
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/bench.xlsx";
    for (auto _ : state) {
        Workbook workbook;
        BenchSupport::BuildStyledSheet(workbook);
        const SaveResult saved = SaveWorkbook(workbook, path);
        if (!saved.ok)
            state.SkipWithError(saved.reason.c_str());
    }
}
BENCHMARK(BM_BuildAndSaveStyledWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace
