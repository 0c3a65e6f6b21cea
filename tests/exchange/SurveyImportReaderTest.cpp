// The import of an old binary survey while its reader program runs apart:
// the windows go on repainting and take no input, and a reader that stops,
// crashes, is killed, is missing, is of another version or is cancelled
// changes nothing. Small shell scripts stand in for the reader where it
// must misbehave.
#include "exchange/ExchangeTestSupport.h"
#include "exchange/SurveyLayoutSupport.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "platform/spreadsheet/XlsReader.h"
#include "platform/spreadsheet/XlsTestSupport.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using namespace ExchangeTest;
using TestDoubles::progress;
using testing::HasSubstr;
using testing::Not;

const std::string Failure = "experienced a problem attempting to import information from the "
                            "HR_Assessment_Survey.xls file.  You should enter the information manually.";

std::string PidFile()
{
    return InProgramFolder("reader.pid");
}

// A stand-in reader: a shell script that notes its process number first.
std::string StandIn(const std::string& body)
{
    const std::string path = InProgramFolder("stand-in-reader");
    std::ofstream(path) << "#!/bin/sh\necho $$ > '" << PidFile() << "'\n" << body << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// The reader's process number, once it has noted it (0 before).
pid_t ReaderPid()
{
    std::ifstream in(PidFile());
    pid_t pid = 0;
    in >> pid;
    return pid;
}

// Whether the process is gone (killed and reaped), not left behind.
bool Gone(pid_t pid)
{
    return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
}

// The program with a ticked item and a returned survey in the old binary
// format, which `reader` reads within the time limit given.
void StartWithSurvey(const std::string& reader, int timeLimitMs)
{
    StartProgram(EditionPreset::Korvex);
    Qendraarray(1, 1) = Variant(Tick);
    std::filesystem::copy_file(FixturePath("filled_survey_libreoffice.xls"),
                               InProgramFolder("HR_Assessment_Survey.xls"));
    Spreadsheet::SetXlsReaderProgram(reader);
    Spreadsheet::SetXlsReadTimeLimit(timeLimitMs);
}

// A window of the program with a button, and a timer on the event loop
// that repaints it and clicks and types at it on every tick while the
// import waits; `onTick` runs on each tick too.
class BusyWindow : public QObject {
public:
    explicit BusyWindow(std::function<void(int)> onTick = {}) : onTick_(std::move(onTick))
    {
        button_.resize(120, 40);
        button_.show();
        button_.installEventFilter(this);
        QObject::connect(&button_, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            ++ticks;
            button_.update();
            QTest::mouseClick(&button_, Qt::LeftButton);
            QTest::keyClick(&button_, Qt::Key_Space);
            if (onTick_)
                onTick_(ticks);
        });
        QApplication::processEvents();
        paints = 0;
        timer_.start(20);
    }

    int ticks = 0;
    int paints = 0;
    int clicks = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    std::function<void(int)> onTick_;
    QPushButton button_{"Command"};
    QTimer timer_;
};

// A reader that stops itself is stopped at the time limit: the windows
// repainted all along and took no click or key, the message says the file
// took too long (not that it is damaged), the reader is killed and reaped,
// and the profile is as it was.
TEST(SurveyImportReader, AStoppedReaderEndsAtTheTimeLimitWhileTheWindowsRepaint)
{
    StartWithSurvey(StandIn("kill -STOP $$"), 1500);
    const Profile before = Snapshot();
    BusyWindow window;

    const auto boxes = SurveyLayout::Import();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_THAT(boxes[1].text, HasSubstr(Failure));
    EXPECT_THAT(boxes[1].text, HasSubstr("The workbook took too long to read: the reading was stopped after 2 seconds."));
    EXPECT_THAT(boxes[1].text, Not(HasSubstr("damaged")));
    EXPECT_EQ(boxes[1].icon(), Dialogs::vbCritical);
    EXPECT_GE(window.ticks, 20);
    EXPECT_GE(window.paints, 10);
    EXPECT_EQ(window.clicks, 0);
    EXPECT_TRUE(Gone(ReaderPid()));
    EXPECT_TRUE(SameProfile(before, Qendraarray));
    EXPECT_EQ(progress().opened.size(), 1u);
    EXPECT_TRUE(progress().shown.empty());
}

// Cancel in the box ends the import at once, with no further box; the
// reader is killed and reaped and the profile is as it was.
TEST(SurveyImportReader, CancelInTheBoxChangesNothing)
{
    StartWithSurvey(StandIn("kill -STOP $$"), 30000);
    const Profile before = Snapshot();
    progress().appearAfterMs = 300;
    progress().pressCancel();

    const auto boxes = SurveyLayout::Import();
    TestDoubles::dialogs().answers.clear();  // the closing message's answer, not asked for
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(progress().shown.size(), 1u);
    EXPECT_EQ(progress().shown[0].text, "Reading the workbook \"HR_Assessment_Survey.xls\"...");
    EXPECT_EQ(progress().shown[0].title, "hrprofile_tests");  // the application's title
    EXPECT_TRUE(Gone(ReaderPid()));
    EXPECT_TRUE(SameProfile(before, Qendraarray));
}

// A reader that crashes, is killed from outside while stopped, leaves its
// result half written, cannot be found or is of another version (it does
// not take the arguments and shows its usage): the file cannot be read, the
// message names the cause, and nothing changes.
TEST(SurveyImportReader, AReaderThatFailsChangesNothing)
{
    struct Case {
        const char* name;
        const char* script;  // nullptr: no reader at all
        bool killWhenStopped;
        const char* message;
    };
    const std::string damaged = "The workbook is damaged and cannot be read: its contents could not be read.";
    const Case cases[] = {
        {"crashes", "ulimit -c 0; kill -SEGV $$", false, damaged.c_str()},
        {"killed while stopped", "kill -STOP $$", true, damaged.c_str()},
        {"half a result", "printf '\\000\\000'", false, damaged.c_str()},
        {"of another version", "echo 'usage: hrprofile-xls-reader --first-sheet|--all-sheets PATH' >&2; exit 2", false,
         "stand-in-reader\", is of another version than this program. Install the program again."},
        {"missing", nullptr, false, "the program that reads old binary workbooks, \""},
    };
    StartWithSurvey({}, 10000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(PidFile());
        Spreadsheet::SetXlsReaderProgram(c.script ? StandIn(c.script) : InProgramFolder("no-reader-here"));
        const Profile before = Snapshot();
        BusyWindow window([&](int) {
            if (const pid_t pid = ReaderPid(); c.killWhenStopped && pid > 0)
                kill(pid, SIGKILL);
        });

        const auto boxes = SurveyLayout::Import();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_THAT(boxes[1].text, HasSubstr(Failure));
        EXPECT_THAT(boxes[1].text, HasSubstr(c.message));
        if (!c.script)
            EXPECT_THAT(boxes[1].text, HasSubstr("no-reader-here\", is missing."));
        else
            EXPECT_TRUE(Gone(ReaderPid()));
        EXPECT_TRUE(SameProfile(before, Qendraarray));
    }
}

// A 27 MB workbook whose 1,971,200 cells all name one shared text: the
// reader hands back only the survey's block, and the layout check refuses
// it as it refuses the whole sheet, changing nothing.
TEST(SurveyImportReader, MillionsOfCellsAreRefusedByTheLayoutCheck)
{
    StartWithSurvey({}, 30000);
    PackageTest::WriteBytes(InProgramFolder("HR_Assessment_Survey.xls"),
                            XlsTest::ManyCellsNamingOneText(7700, 256, "X"));
    const Profile before = Snapshot();

    const auto boxes = SurveyLayout::Import();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_THAT(boxes[1].text, HasSubstr(Failure));
    EXPECT_THAT(boxes[1].text,
                HasSubstr("The workbook is not laid out as this program's survey: The cell B456 does not hold the "
                          "question \"Total number of Employees?\" that the survey has there."));
    EXPECT_TRUE(SameProfile(before, Qendraarray));
}

}  // namespace
