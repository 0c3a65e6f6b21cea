// Building and saving a styled workbook of 2,000 cells, the size of a large
// report.
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxWriter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace Spreadsheet;

void BuildStyledSheet(Workbook& workbook)
{
    Worksheet& sheet = workbook.Worksheets(1);
    sheet.Cells().Font().SetSize(8);
    sheet.Cells().Font().SetName("Calibri");
    sheet.Columns("A:A").SetColumnWidth(40);
    for (int row = 1; row <= 100; ++row) {
        CellRange label = sheet.Cells(row, 1);
        label.SetValue(std::to_string(row) + ") An item of the offering catalogue");
        label.Borders().SetWeight(xlHairline);
        if (row % 10 == 1) {
            label.Font().SetBold(true);
            label.Interior().SetColor(Rgb(88, 127, 143));
            label.Font().SetColor(Rgb(255, 255, 255));
        } else if (row % 7 == 0) {
            label.Interior().SetColor(Rgb(255, 255, 153));
        }
        for (int column = 2; column <= 19; ++column) {
            CellRange cell = sheet.Cells(row, column);
            cell.SetValue(row * 1.5 + column);
            cell.SetNumberFormat("#,##0.0");
            cell.SetHorizontalAlignment(xlCenter);
        }
        sheet.Cells(row, 20).SetFormulaR1C1("=SUM(RC[-18]:RC[-1])");
        sheet.Cells(row, 20).SetNumberFormat("$#,##0");
    }
    sheet.Range("B1:D1").Merge();
    sheet.Range("A1").Characters(1, 2).Font().SetUnderline(xlUnderlineStyleSingle);
    sheet.PageSetup().SetRightFooter("&\"Arial,Italic\"&4Report");
    sheet.Protect();
}

void BM_BuildAndSaveStyledWorkbook(benchmark::State& state)
{
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/bench.xlsx";
    for (auto _ : state) {
        Workbook workbook;
        BuildStyledSheet(workbook);
        const SaveResult saved = SaveWorkbook(workbook, path);
        if (!saved.ok)
            state.SkipWithError(saved.reason.c_str());
    }
}
BENCHMARK(BM_BuildAndSaveStyledWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace
