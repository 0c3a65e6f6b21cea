// The benchmark main: an offscreen QApplication (pictures and dialogs need
// one), then every registered benchmark; or, started again by the display
// benchmark, one command on the display it names.
#include "bench/DisplayBench.h"
#include "platform/NumericLocale.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

// The offscreen platform says on every form shown that it cannot pass size
// hints on; that would bury the figures.
QtMessageHandler g_standard = nullptr;

void QuietAboutSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains("propagateSizeHints") && g_standard)
        g_standard(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], OnDisplayArgument) == 0) {
        QApplication app(argc, argv);
        KeepNumbersInCLocale();  // as the programs' start does
        return OnDisplay(argv[2]);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    KeepNumbersInCLocale();  // as the programs' start does
    g_standard = qInstallMessageHandler(QuietAboutSizeHints);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
