// The survey workbooks, the time profile questions page and the import of a
// returned survey (target: under 20 ms), on the full catalogue with every
// item marked and commented, as a client who answered everything returns it.
#include "bench/BenchSupport.h"
#include "core/PublicVariables.h"
#include "exchange/SurveyWorkbook.h"
#include "exchange/SurveyWorkbookImport.h"
#include "exchange/TimeProfileQuestionsPage.h"
#include "home/frmHome.h"
#include "survey/frmSurvey.h"

#include "tests/support/LibreOffice.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace PV = PublicVariables;

void EverythingAnswered()
{
    const Variant tick(PV::Tick);
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        if (PV::Qendraarray(row, 0).toString().empty())
            continue;
        PV::Qendraarray(row, 1) = tick;
        PV::Qendraarray(row, 2 + row % 3) = tick;
        if (row % 3 == 0)
            PV::Qendraarray(row, 5) = tick;
        PV::Qendraarray(row, 6) = Variant("Reviewed with the client, row " + std::to_string(row));
    }
    for (int column = 7; column <= 24; ++column)
        PV::Qendraarray(0, column) = Variant(std::to_string(column));
    PV::Qendraarray(0, 10) = Variant("Yes");
}

void BM_CleanSurvey(benchmark::State& state)
{
    BenchSupport::Program program;
    BenchSupport::RunToSavedFile(state, [] { return SurveyWorkbook::CreateCleanSurvey(); });
}
BENCHMARK(BM_CleanSurvey)->Unit(benchmark::kMillisecond);

void BM_CompletedSurvey(benchmark::State& state)
{
    BenchSupport::Program program;
    EverythingAnswered();
    BenchSupport::RunToSavedFile(state, [] { return SurveyWorkbook::CreateCompletedSurvey(); });
}
BENCHMARK(BM_CompletedSurvey)->Unit(benchmark::kMillisecond);

void BM_TimeProfileQuestionsPage(benchmark::State& state)
{
    BenchSupport::Program program;
    frmHome::instance();
    BenchSupport::RunToSavedFile(state, [] { return TimeProfileQuestionsPage::Create(); });
}
BENCHMARK(BM_TimeProfileQuestionsPage)->Unit(benchmark::kMillisecond);

// From the file in the program folder to the profile, the count label
// included; the forms are loaded before. The old binary workbook is the
// same survey saved in that format by LibreOffice, read by the reader
// program: its figure is compared with the .xlsx one.
void ImportSurvey(benchmark::State& state, bool oldBinary)
{
    BenchSupport::Program program;
    frmSurvey::instance();
    frmHome::instance();
    EverythingAnswered();
    if (!SurveyWorkbook::CreateCompletedSurvey()) {
        state.SkipWithError("the filled survey was not made");
        return;
    }
    const std::filesystem::path saved = PV::LastSavedFilePath;
    const std::filesystem::path folder = saved.parent_path();
    if (oldBinary) {
        const std::string error = LibreOffice::Convert({saved.string()}, "xls", (folder / "converted").string(),
                                                       (folder / "office-profile").string());
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::filesystem::copy_file(folder / "converted" / saved.filename().replace_extension(".xls"),
                                   folder / "HR_Assessment_Survey.xls");
    } else {
        std::filesystem::copy_file(saved, folder / "HR_Assessment_Survey.xlsx");
    }
    for (auto _ : state) {
        for (int row = 1; row <= PV::LastProfileRow; ++row)
            for (int column = 1; column <= 6; ++column)
                PV::Qendraarray(row, column) = Variant();
        SurveyWorkbookImport::ImportExcelSurvey();
        if (!PV::IsTicked(PV::Qendraarray(1, 1))) {
            state.SkipWithError("the survey was not imported");
            break;
        }
    }
}

void BM_ImportExcelSurvey(benchmark::State& state)
{
    ImportSurvey(state, false);
}
BENCHMARK(BM_ImportExcelSurvey)->Unit(benchmark::kMillisecond);

void BM_ImportExcelSurveyXls(benchmark::State& state)
{
    ImportSurvey(state, true);
}
BENCHMARK(BM_ImportExcelSurveyXls)->Unit(benchmark::kMillisecond);

}  // namespace
