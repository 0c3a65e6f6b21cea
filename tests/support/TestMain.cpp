// The shared main of every test: an offscreen QApplication, temporary config
// and program folders, and the doubles of the platform layer.
#include "support/Doubles.h"
#include "support/OneTestPerProcess.h"

#include "platform/Clock.h"
#include "platform/DesktopNumbers.h"
#include "platform/EndProgram.h"
#include "platform/NumericLocale.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgressBox.h"
#include "platform/forms/FormPalette.h"
#include "platform/Settings.h"
#include "platform/printing/LinePrinter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace TestDoubles {
namespace {
std::string g_config;
std::string g_program;
}  // namespace

const std::string& configFolder()
{
    return g_config;
}

const std::string& programFolder()
{
    return g_program;
}

void resetAll()
{
    dialogs().reset();
    progress().reset();
    shell().reset();
    printer() = Printing::RecordingPrinter();
    Printer().Reset();
    endCalls() = 0;
    ClearProgramEnding();
    SetClock({});
    for (const std::string& folder : {g_config, g_program}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }
}

}  // namespace TestDoubles

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as CTest's discovery does) runs none of them.
    if (!GTEST_FLAG_GET(list_tests)) {
        const int runs = OneTestPerProcess::SelectedRuns();
        if (runs > 1) {
            std::fputs(OneTestPerProcess::Refusal(runs).c_str(), stderr);
            return 2;
        }
    }

    // Whatever a test leaves in the temporary folder (workbooks only shown,
    // kept for the user to open) goes with its process. Open to every user,
    // as /tmp is, for the tests that act as another user.
    QTemporaryDir scratch;
    if (scratch.isValid()) {
        std::error_code ec;
        std::filesystem::permissions(scratch.path().toStdString(),
                                     std::filesystem::perms::all | std::filesystem::perms::sticky_bit, ec);
        setenv("TMPDIR", scratch.path().toLocal8Bit().constData(), 1);
    }
    QTemporaryDir config;
    QTemporaryDir program;
    TestDoubles::g_config = config.path().toStdString();
    TestDoubles::g_program = program.path().toStdString();
    setenv("XDG_CONFIG_HOME", TestDoubles::g_config.c_str(), 1);

    QApplication app(argc, argv);
    QApplication::setApplicationName("hrprofile_tests");
    // As the programs' start does: most tests never run it.
    KeepNumbersInCLocale();
    // The typed numbers of a desktop that writes them as "C" does, whatever
    // the desktop the tests run on; a test of another desktop sets its own
    // (support/DesktopLocale.h).
    DesktopNumbers::UseLocale("C");

    Settings::SetConfigFolder(TestDoubles::g_config);
    SetProgramFolder(TestDoubles::g_program);
    Dialogs::SetBackend(&TestDoubles::dialogs());
    ProgressBox::SetBackend(&TestDoubles::progress());
    Shell::SetBackend(&TestDoubles::shell());
    Printing::SetBackend(&TestDoubles::printer());
    SetEndProgramHandler([] { ++TestDoubles::endCalls(); });
    FormPalette::Install();  // the forms' colours, as the programs start with them

    return RUN_ALL_TESTS();
}
