// A form under a real X server with a window manager, as a user sees it:
// each test starts an X server and openbox of its own and runs itself again
// as a child on that display; without them it is skipped.
#include "platform/forms/FormBase.h"
#include "platform/forms/Twips.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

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

std::string Shown(const QRect& r)
{
    std::ostringstream text;
    text << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return text.str();
}

// Runs a tool on the child's display; true when it ran and succeeded.
::testing::AssertionResult Run(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return ::testing::AssertionFailure() << program.toStdString() << " " << arguments.join(' ').toStdString()
                                             << ": " << tool.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

// openbox's own settings with its maximise button first in the title bar,
// where the test finds it whatever the theme's button sizes; empty when
// openbox's settings cannot be found.
QByteArray SettingsWithTheMaximiseButtonFirst()
{
    const QString system = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "openbox/rc.xml");
    QFile file(system);
    if (system.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QString settings = QString::fromUtf8(file.readAll());
    static const QRegularExpression layout("<titleLayout>[^<]*</titleLayout>");
    if (!settings.contains(layout))
        return {};
    settings.replace(layout, "<titleLayout>MLC</titleLayout>");
    return settings.toUtf8();
}

// In the parent: starts an X server and openbox and runs this same test as a
// child on that display, where `body` runs.
void RunOnOwnDisplay(const std::function<void()>& body)
{
    if (std::getenv(ChildVariable)) {
        body();
        return;
    }

    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString openbox = QStandardPaths::findExecutable("openbox");
    if (xvfb.isEmpty() || openbox.isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty() ||
        QStandardPaths::findExecutable("wmctrl").isEmpty())
        GTEST_SKIP() << "Xvfb, openbox, xdotool or wmctrl is not installed";
    const QByteArray settings = SettingsWithTheMaximiseButtonFirst();
    if (settings.isEmpty())
        GTEST_SKIP() << "openbox's settings (openbox/rc.xml) were not found";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QFile settingsFile(home.filePath("rc.xml"));
    ASSERT_TRUE(settingsFile.open(QIODevice::WriteOnly) && settingsFile.write(settings) == settings.size());
    settingsFile.close();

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
    windowManager.start(openbox, {"--config-file", settingsFile.fileName(), "--startup", "touch " + ready});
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
    ASSERT_TRUE(child.waitForFinished(90000)) << "the child on the display did not finish";
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
}

// A point on the title bar: `across` from its left edge, half-way down it.
::testing::AssertionResult ClickTitleBar(QWindow& window, int across, int clicks)
{
    const QRect frame = window.frameGeometry();
    const int x = across < 0 ? frame.center().x() : frame.left() + across;
    const int y = frame.top() + window.frameMargins().top() / 2;
    return Run("xdotool", {"mousemove", QString::number(x), QString::number(y), "click", "--repeat",
                           QString::number(clicks), "--delay", "100", "1"});
}

// openbox draws no border round a maximised window: a frame with its side
// and bottom edges is a restored one.
bool FramedAsRestored(const QWindow& window)
{
    const QMargins frame = window.frameMargins();
    return frame.left() > 0 && frame.bottom() > 0;
}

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
    ASSERT_TRUE(ClickTitleBar(*window, -1, 2));

    const QRect screen = form.screen()->availableGeometry();
    const auto restoredOnScreen = [&] {
        return form.WindowState() == FormBase::vbNormal && FramedAsRestored(*window) &&
               screen.contains(window->frameGeometry());
    };
    const bool onScreen = WaitFor(restoredOnScreen);
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(onScreen) << "frame " << Shown(frame) << " on " << screen.width() << "x" << screen.height();
}

TEST(FormOnDisplay, AFormFirstShownMaximisedAndRestoredHasItsWholeFrameOnTheScreen)
{
    RunOnOwnDisplay(RestoreAFirstShownMaximisedForm);
}

// A form whose inner area grows to hold a text that wraps at its width, as
// the instruction window's does: a text 4,000,000 square twips in area and
// 1000 twips to spare below it, grown to leave 2000.
class GrowingForm : public FormBase {
public:
    GrowingForm()
    {
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        Move(4000, 1500, 9000, 4500);
    }
    void Form_Resize() override
    {
        const double textHeight = 40'000'000 / ScaleWidth();
        if (textHeight + 1000 > ScaleHeight())
            Twips::SetHeight(this, textHeight + 2000);
    }
};

struct KindOfForm {
    const char* name;
    std::function<std::unique_ptr<FormBase>()> make;
};

void PrintTo(const KindOfForm& kind, std::ostream* out)
{
    *out << kind.name;
}

const KindOfForm KindsOfForm[] = {
    // Placed by the window manager, at the test form's size.
    {"Plain",
     [] {
         auto form = std::make_unique<FormBase>();
         form->SetClientSize(11835, 12495);
         return form;
     }},
    // A page taller than the screen, fitted into it when shown.
    {"Fitted",
     [] {
         auto form = std::make_unique<FormBase>();
         form->KeepFrameOnScreenWhenShown();
         form->SetClientSize(11880, 14790);
         return form;
     }},
    {"Growing", [] { return std::make_unique<GrowingForm>(); }},
};

// How the user maximises a window and restores it again: each time the same.
struct WayToMaximise {
    const char* what;
    std::function<::testing::AssertionResult(QWindow&)> toggle;
};

const WayToMaximise WaysToMaximise[] = {
    // The button stands first in the title bar, as wide as the bar is high.
    {"the maximise button",
     [](QWindow& window) { return ClickTitleBar(window, window.frameMargins().top() / 2, 1); }},
    {"a double click on the title", [](QWindow& window) { return ClickTitleBar(window, -1, 2); }},
    {"the window manager's request, as a pager or a task bar sends it",
     [](QWindow& window) {
         return Run("wmctrl", {"-i", "-r", QString::number(window.winId()), "-b",
                               "toggle,maximized_vert,maximized_horz"});
     }},
};

class MaximisedByTheUser : public testing::TestWithParam<KindOfForm> {};

// Each way, in turn: maximised, the form fills the screen; restored, it is
// back at the place and size it had, and stays there once the window manager
// and the form are done.
void MaximiseAndRestoreEachWay(const KindOfForm& kind)
{
    const std::unique_ptr<FormBase> form = kind.make();
    form->Show();
    QWindow* window = form->windowHandle();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([&] { return FramedAsRestored(*window); })) << "the window manager frames the form";
    // A form fitted to the screen when shown is fitted within a second.
    QTest::qWait(1500);
    const QRect screen = form->screen()->availableGeometry();
    const QRect before = window->frameGeometry();
    ASSERT_TRUE(screen.contains(before)) << Shown(before);
    ASSERT_LT(before.width(), screen.width() - 100) << "a form smaller than the screen";

    const auto near = [](const QRect& a, const QRect& b) {
        constexpr int few = 3;
        return std::abs(a.left() - b.left()) <= few && std::abs(a.top() - b.top()) <= few &&
               std::abs(a.right() - b.right()) <= few && std::abs(a.bottom() - b.bottom()) <= few;
    };
    for (const WayToMaximise& way : WaysToMaximise) {
        SCOPED_TRACE(way.what);
        ASSERT_TRUE(way.toggle(*window));
        ASSERT_TRUE(WaitFor([&] {
            return form->WindowState() == FormBase::vbMaximized && window->frameGeometry().width() >= screen.width();
        })) << "maximised: " << Shown(window->frameGeometry());

        ASSERT_TRUE(way.toggle(*window));
        const auto back = [&] {
            return form->WindowState() == FormBase::vbNormal && FramedAsRestored(*window) &&
                   near(window->frameGeometry(), before);
        };
        WaitFor(back, 5000);
        // Anything that places the form after the restore has done so by now.
        QTest::qWait(1500);
        EXPECT_TRUE(back()) << "restored to " << Shown(window->frameGeometry()) << ", before maximised "
                            << Shown(before);
        if (!back())
            return;  // the next way would start from elsewhere
    }
}

TEST_P(MaximisedByTheUser, ComesBackToItsPlaceAndSizeWhenRestored)
{
    const KindOfForm& kind = GetParam();
    RunOnOwnDisplay([&kind] { MaximiseAndRestoreEachWay(kind); });
}

INSTANTIATE_TEST_SUITE_P(Forms, MaximisedByTheUser, testing::ValuesIn(KindsOfForm),
                         [](const testing::TestParamInfo<KindOfForm>& info) { return info.param.name; });

}  // namespace
