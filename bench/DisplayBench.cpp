// What the user waits for on a real display (an X server of the benchmark's
// own, with a window manager when one is installed): the two programs
// launched as processes to the home form's first paint, each paired with a
// bare Qt window (a maximised label) launched the same way (target: at most
// 1.5 times the bare window); the ranking's progress caption on a shown home
// form (target: under 5 ms per ranking, the caption painted per item), and
// the clicks on the pyramid's box 8 (again, and after box 2) and on the
// value connections screen's strategy 0, each to its painted screen
// (target: under 5 ms).
#include "bench/DisplayBench.h"

#include "bench/BenchSupport.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "home/frmHome.h"
#include "platform/forms/Controls.h"
#include "screens/connections/frmViewValue.h"
#include "screens/pyramid/frmHRVPyr.h"
#include "survey/frmSurvey.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A child process with its standard output on a pipe; killed and reaped
// when it goes.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& setEnv)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (!setEnv.count(entry.substr(0, entry.find('='))))
                env.push_back(entry);
        }
        for (const auto& [key, value] : setEnv)
            env.push_back(key + "=" + value);
        std::vector<char*> args, envp;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~Child()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0)
            close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }

    // The next line of the child's output, or nothing once `seconds` have
    // passed or the output ended.
    std::optional<std::string> line(double seconds)
    {
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string text = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return text;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || out_ < 0)
                return std::nullopt;
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0)
                continue;
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0)
                return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

// The X server (and window manager) the processes show their windows on,
// started on the first use and ended with the benchmark program.
class Display {
public:
    static Display& instance()
    {
        static Display display;
        return display;
    }
    const std::string& name() const { return name_; }
    const std::string& home() const { return home_; }

private:
    Display()
    {
        if (!folder_.isValid())
            return;
        home_ = folder_.path().toStdString();
        // Xvfb picks a free display and tells its number on this pipe
        server_.emplace(std::vector<std::string>{FindProgram("Xvfb"), "-displayfd", "1", "-screen", "0",
                                                 "1600x1000x24", "-nolisten", "tcp"},
                        std::map<std::string, std::string>{});
        if (!server_->started())
            return;
        const std::optional<std::string> number = server_->line(10);
        if (!number || number->empty())
            return;
        name_ = ":" + *number;
        const std::string openbox = FindProgram("openbox");
        if (!openbox.empty()) {
            manager_.emplace(std::vector<std::string>{openbox},
                             std::map<std::string, std::string>{{"DISPLAY", name_}, {"HOME", home_}});
            usleep(500000);  // its start, so the first window is not managed half-way
        }
    }

    static std::string FindProgram(const std::string& name)
    {
        for (const char* folder : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
            if (access((folder + name).c_str(), X_OK) == 0)
                return folder + name;
        return {};
    }

    QTemporaryDir folder_;
    std::string home_;
    std::string name_;
    std::optional<Child> server_;
    std::optional<Child> manager_;
};

std::map<std::string, std::string> DisplayEnvironment(const Display& display)
{
    return {{"DISPLAY", display.name()},       {"QT_QPA_PLATFORM", "xcb"},
            {"HOME", display.home()},          {"XDG_CONFIG_HOME", display.home() + "/config"},
            {"XDG_RUNTIME_DIR", display.home()}, {"HRP_FIRST_PAINT_PROBE", "1"}};
}

// From the launch of a program to its watched window's first paint: the
// milliseconds on the clock and of the process's processor time (which
// other programs' load on the machine leaves mostly alone); negative when
// it never reports a paint.
struct FirstPaint {
    double ms = -1;
    double cpuMs = -1;
};

FirstPaint MillisecondsToFirstPaint(const std::string& program)
{
    const Display& display = Display::instance();
    const auto launched = Clock::now();
    Child child({program}, DisplayEnvironment(display));
    const std::optional<std::string> painted = child.line(20);
    long long nanoseconds = 0, cpuMicroseconds = 0;
    if (!painted || std::sscanf(painted->c_str(), "%lld %lld", &nanoseconds, &cpuMicroseconds) != 2)
        return {};
    const Clock::time_point at{std::chrono::nanoseconds(nanoseconds)};
    return {std::chrono::duration<double, std::milli>(at - launched).count(),
            static_cast<double>(cpuMicroseconds) / 1000};
}

void BM_StartUpAgainstBareWindow(benchmark::State& state)
{
    const bool korvex = state.range(0) != 0;
    if (Display::instance().name().empty()) {
        state.SkipWithError("no X server (Xvfb) could be started");
        return;
    }
    const std::string program = korvex ? HRP_KORVEX_PROGRAM : HRP_DUNMERE_PROGRAM;
    MillisecondsToFirstPaint(HRP_BARE_WINDOW_PROGRAM);  // the libraries and fonts read once from disk
    MillisecondsToFirstPaint(program);
    FirstPaint programTotal{0, 0};
    FirstPaint bareTotal{0, 0};
    for (auto _ : state) {
        const FirstPaint bare = MillisecondsToFirstPaint(HRP_BARE_WINDOW_PROGRAM);
        const FirstPaint shown = MillisecondsToFirstPaint(program);
        if (bare.ms < 0 || shown.ms < 0) {
            state.SkipWithError("a window was never painted");
            return;
        }
        state.SetIterationTime(shown.ms / 1000);
        programTotal.ms += shown.ms;
        programTotal.cpuMs += shown.cpuMs;
        bareTotal.ms += bare.ms;
        bareTotal.cpuMs += bare.cpuMs;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["program_ms"] = programTotal.ms / n;
    state.counters["bare_ms"] = bareTotal.ms / n;
    state.counters["ratio"] = bareTotal.ms > 0 ? programTotal.ms / bareTotal.ms : 0;
    state.counters["program_cpu_ms"] = programTotal.cpuMs / n;
    state.counters["bare_cpu_ms"] = bareTotal.cpuMs / n;
    state.counters["cpu_ratio"] = bareTotal.cpuMs > 0 ? programTotal.cpuMs / bareTotal.cpuMs : 0;
    state.SetLabel(korvex ? "Korvex" : "Dunmere");
}
BENCHMARK(BM_StartUpAgainstBareWindow)->Arg(0)->Arg(1)->Iterations(12)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int DisplayRuns = 30;

// One of the commands in a process of its own on the display: one line per
// run with its milliseconds and the paints of the widget it watches.
void BM_OnDisplay(benchmark::State& state)
{
    const Display& display = Display::instance();
    if (display.name().empty()) {
        state.SkipWithError("no X server (Xvfb) could be started");
        return;
    }
    const std::string what = DisplayCommands[state.range(0)];
    std::map<std::string, std::string> env = DisplayEnvironment(display);
    env.erase("HRP_FIRST_PAINT_PROBE");
    Child child({"/proc/self/exe", OnDisplayArgument, what}, env);
    struct Run {
        double ms, paints, cpuMs;
    };
    std::vector<Run> runs;
    for (int i = 0; i < DisplayRuns; ++i) {
        const std::optional<std::string> line = child.line(60);
        if (!line)
            break;
        Run run{};
        if (std::sscanf(line->c_str(), "%lf %lf %lf", &run.ms, &run.paints, &run.cpuMs) == 3)
            runs.push_back(run);
    }
    if (runs.size() != static_cast<std::size_t>(DisplayRuns)) {
        state.SkipWithError("the command on the display did not report");
        return;
    }
    std::size_t i = 0;
    double paints = 0, cpuMs = 0;
    for (auto _ : state) {
        state.SetIterationTime(runs[i].ms / 1000);
        paints += runs[i].paints;
        cpuMs += runs[i].cpuMs;
        ++i;
    }
    state.counters["paints per run"] = paints / static_cast<double>(i);
    // the program's own processor time, which other programs' load leaves
    // alone (the X server's part of the wait is not in it)
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(i);
    state.SetLabel(what);
}
BENCHMARK(BM_OnDisplay)->DenseRange(0, 3)->Iterations(DisplayRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

// Processes events until the window is shown and painted, with the window
// manager's frame.
void ShowOnDisplay(QWidget& window)
{
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 10000 && !(window.windowHandle() && window.windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const qint64 exposed = shown.elapsed();
    while (shown.elapsed() < exposed + 500)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void Press(QWidget* widget, QEvent::Type type)
{
    const QPointF at(5, 5);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Counts the paint events of a window's widgets.
class WindowPaintCounter : public QObject {
public:
    explicit WindowPaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~WindowPaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            (object == window_ || static_cast<QWidget*>(object)->window() == window_))
            ++paints;
        return false;
    }

private:
    QWidget* window_;
};

double ProcessCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs `command` and the paints it asks for, DisplayRuns times after one
// run that is not timed, printing each run's milliseconds, paints in
// `watched`'s window and processor milliseconds of this process.
template <typename Command, typename Before>
void RunTimed(QWidget* watched, Command command, Before before)
{
    command();
    QApplication::processEvents();
    for (int i = 0; i < DisplayRuns; ++i) {
        before();
        QApplication::processEvents();
        WindowPaintCounter paints(watched);
        const double cpu0 = ProcessCpuMilliseconds();
        const auto t0 = Clock::now();
        command();
        QApplication::processEvents();  // the paints the command asked for
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        std::printf("%.4f %d %.4f\n", ms, paints.paints, ProcessCpuMilliseconds() - cpu0);
        std::fflush(stdout);
    }
}

template <typename Command>
void RunTimed(QWidget* watched, Command command)
{
    RunTimed(watched, command, [] {});
}

}  // namespace

int OnDisplay(const std::string& what)
{
    namespace PV = PublicVariables;
    BenchSupport::Program program(EditionPreset::Korvex);
    frmSurvey::instance();  // the loader, which loads the home form
    if (what == "ranking") {
        frmHome& home = frmHome::instance();
        home.Show();
        ShowOnDisplay(home);
        RunTimed(home.Label13, [] { RankingTaskList::RankTaskList(false); });
    } else if (what == "pyramid box 8" || what == "pyramid box 8 after box 2") {
        PV::ShowFullHRValuePyramid = true;
        frmHRVPyr& pyramid = frmHRVPyr::instance();
        pyramid.Show();
        ShowOnDisplay(pyramid);
        FormLabel* box = pyramid.Label2[8];
        // after box 2 each timed click changes the list and the lit boxes
        FormLabel* before = what == "pyramid box 8" ? nullptr : pyramid.Label2[2];
        RunTimed(
            &pyramid, [box] { Press(box, QEvent::MouseButtonPress); },
            [before] {
                if (before)
                    Press(before, QEvent::MouseButtonPress);
            });
    } else if (what == "connections strategy 0") {
        BenchSupport::ConnectionsProfile();
        frmViewValue& screen = frmViewValue::instance();
        screen.Show();
        ShowOnDisplay(screen);
        FormLabel* label = screen.Label2[0];
        RunTimed(&screen, [label] {
            Press(label, QEvent::MouseButtonPress);
            Press(label, QEvent::MouseButtonRelease);
        });
    } else {
        return 1;
    }
    return 0;
}
