// A form under a real X server with a window manager, as a user sees it:
// the test starts an X server and openbox of its own and runs itself again
// as a child on that display; without the two it is skipped.
#include "platform/forms/FormBase.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

const char* const ChildVariable = "HRP_FORM_ON_DISPLAY";

bool WaitFor(const std::function<bool()>& done, int milliseconds = 15000)
{
    for (int waited = 0; !done() && waited < milliseconds; waited += 10)
        QTest::qWait(10);
    return done();
}

// A process that is ended when it goes.
class Started : public QProcess {
public:
    ~Started() override
    {
        if (state() == QProcess::NotRunning)
            return;
        terminate();
        if (!waitForFinished(3000)) {
            kill();
            waitForFinished(3000);
        }
    }
};

// On the child's display: the form, maximised before it is first shown as
// the home and survey forms are, is restored by the window manager on the
// user's double click, which changes the frame and need not move the window.
void RestoreAFirstShownMaximisedForm()
{
    FormBase form;
    form.SetClientSize(15795, 10395);
    form.SetWindowState(FormBase::vbMaximized);
    form.Show();
    QWindow* window = form.windowHandle();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([&] { return form.WindowState() == FormBase::vbMaximized && window->frameMargins().top() > 0; }))
        << "the window manager maximises and frames the form";

    // A double click on the title bar, as the user restores it.
    const QRect maximised = window->frameGeometry();
    const int x = maximised.center().x();
    const int y = maximised.top() + window->frameMargins().top() / 2;
    QProcess click;
    click.start("xdotool", {"mousemove", QString::number(x), QString::number(y), "click", "--repeat", "2",
                            "--delay", "100", "1"});
    ASSERT_TRUE(click.waitForFinished(10000));
    ASSERT_EQ(click.exitCode(), 0) << click.readAllStandardError().toStdString();

    const QRect screen = form.screen()->availableGeometry();
    // openbox draws no border round a maximised window: a frame with its
    // side and bottom edges is the restored one.
    const auto restoredOnScreen = [&] {
        const QMargins frame = window->frameMargins();
        return form.WindowState() == FormBase::vbNormal && frame.left() > 0 && frame.bottom() > 0 &&
               screen.contains(window->frameGeometry());
    };
    const bool onScreen = WaitFor(restoredOnScreen);
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(onScreen) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                          << frame.height() << " on " << screen.width() << "x" << screen.height();
}

TEST(FormOnDisplay, AFormFirstShownMaximisedAndRestoredHasItsWholeFrameOnTheScreen)
{
    if (std::getenv(ChildVariable)) {
        RestoreAFirstShownMaximisedForm();
        return;
    }

    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString openbox = QStandardPaths::findExecutable("openbox");
    if (xvfb.isEmpty() || openbox.isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    // The server writes the number of the display it found free.
    Started server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
    if (!server.waitForStarted(5000) || !WaitFor([&] { return server.canReadLine(); }, 10000))
        GTEST_SKIP() << "no X server could be started";
    const QString display = ":" + QString::fromLatin1(server.readLine()).trimmed();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    // No session bus: looking for one on a bare display can block.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));

    // openbox runs its start-up command once it manages the screen.
    const QString ready = home.filePath("openbox-ready");
    Started windowManager;
    windowManager.setProcessEnvironment(environment);
    windowManager.start(openbox, {"--startup", "touch " + ready});
    if (!windowManager.waitForStarted(5000) || !WaitFor([&] { return QFile::exists(ready); }, 10000))
        GTEST_SKIP() << "openbox could not be started";

    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert(ChildVariable, "1");
    Started child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    child.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
                {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    ASSERT_TRUE(child.waitForFinished(60000)) << "the child on the display did not finish";
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
}

}  // namespace
