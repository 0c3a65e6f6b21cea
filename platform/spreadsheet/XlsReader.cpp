#include "platform/spreadsheet/XlsReader.h"

#include "platform/InputOnlyFor.h"
#include "platform/PlainSpawnAttributes.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgressBox.h"
#include "platform/files/ErrorWords.h"
#include "platform/files/WriteAll.h"
#include "platform/spreadsheet/ReadResultPack.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Spreadsheet {
namespace {

constexpr int StandardTimeLimitMs = 30000;
// The reader's input and error output.
constexpr const char* NullDevice = "/dev/null";

std::string& ProgramOverride()
{
    static std::string program;
    return program;
}

int& TimeLimitOverride()
{
    static int milliseconds = 0;
    return milliseconds;
}

int TimeLimitMs()
{
    return TimeLimitOverride() > 0 ? TimeLimitOverride() : StandardTimeLimitMs;
}

// Beside the running program's own file (not the program folder, which
// tests move elsewhere).
std::string ReaderProgram()
{
    if (!ProgramOverride().empty())
        return ProgramOverride();
    return (std::filesystem::path(ProgramFile()).parent_path() / XlsReaderProgramName).string();
}

// The reader program as a child process with its output on a pipe; it is
// killed (if it still runs) and reaped on every way out.
class ReaderProcess {
public:
    enum class Output { More, End, TooMuch };

    ReaderProcess() = default;
    ReaderProcess(const ReaderProcess&) = delete;
    ReaderProcess& operator=(const ReaderProcess&) = delete;
    ~ReaderProcess()
    {
        stop();
        for (const int fd : {output_, exit_})
            if (fd >= 0)
                close(fd);
    }

    // Starts the program with the path as its own argument, never through a
    // shell; 0 or the reason it could not start (an errno value). The
    // program gets no descriptor of this one's but the pipe it writes to
    // (its input and its error output are the null device): whatever this
    // program holds open, and whoever opened it without closing it on
    // exec, stays here.
    int start(std::string program, std::string path, const ReadScope& scope)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return errno;
        // Above the three standard numbers, so that setting those up in
        // the child cannot touch the pipe (when this program runs with one
        // of them closed).
        for (int& fd : fds) {
            if (fd > STDERR_FILENO)
                continue;
            const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            close(fd);
            fd = moved;
        }
        if (fds[0] < 0 || fds[1] < 0) {
            const int error = errno;
            for (const int fd : fds)
                if (fd >= 0)
                    close(fd);
            return error;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, NullDevice, O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, NullDevice, O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        const PlainSpawnAttributes attributes;
        // It ends when this program does, and at once if this one has ended
        // before it could ask for that.
        std::vector<std::string> arguments{program, "--parent", std::to_string(getpid())};
        if (!scope.wholeSheets())
            arguments.insert(arguments.end(), {"--cells", CellsArgument(scope)});
        arguments.push_back(scope.firstSheetOnly ? "--first-sheet" : "--all-sheets");
        arguments.push_back(std::move(path));
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int error = posix_spawn(&pid_, program.c_str(), &actions, attributes.get(), argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (error != 0) {
            pid_ = -1;
            close(fds[0]);
            return error;
        }
        output_ = fds[0];
        fcntl(output_, F_SETFL, fcntl(output_, F_GETFL) | O_NONBLOCK);
        exit_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
        return 0;
    }

    int output() const { return output_; }
    // Readable once the program has ended; -1 where the system has none.
    int exitSignal() const { return exit_; }
    const std::string& bytes() const { return bytes_; }

    // Takes what the pipe holds now.
    Output read()
    {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(output_, buffer, sizeof buffer);
            if (n > 0) {
                bytes_.append(buffer, static_cast<std::size_t>(n));
                if (bytes_.size() > 2 * MaxTextBytes)
                    return Output::TooMuch;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return Output::More;
            return Output::End;
        }
    }

    // Whether the program has ended (and is reaped); its status then.
    bool ended()
    {
        if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_)
            pid_ = -1;
        return pid_ <= 0;
    }
    bool exitedWith(int status) const { return WIFEXITED(status_) && WEXITSTATUS(status_) == status; }

    void stop()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);  // also ends a stopped process
        while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    int exit_ = -1;
    int status_ = 0;
    std::string bytes_;
};

enum class Outcome { Ended, TooMuch, TimedOut, Cancelled };

// The wait in an event loop, so the windows repaint: it ends when the
// program has written all and ended, at the time limit, or at Cancel. The
// user's input goes to the box only. An event loop left otherwise (the
// application is quitting) counts as Cancel.
Outcome WaitInEventLoop(ReaderProcess& reader, const std::string& path)
{
    QEventLoop loop;
    bool done = false;
    Outcome outcome = Outcome::Cancelled;
    const auto finish = [&](Outcome o) {
        if (done)
            return;
        done = true;
        outcome = o;
        loop.quit();
    };
    // Done when the output has ended and the process too (a moment later).
    bool outputEnded = false;
    const auto endedNow = [&] {
        if (outputEnded && reader.ended())
            finish(Outcome::Ended);
    };
    QSocketNotifier output(reader.output(), QSocketNotifier::Read);
    std::unique_ptr<QSocketNotifier> exit;
    QTimer reaping;  // where the system cannot signal the end of a process
    reaping.setInterval(1);
    if (reader.exitSignal() >= 0) {
        exit = std::make_unique<QSocketNotifier>(reader.exitSignal(), QSocketNotifier::Read);
        QObject::connect(exit.get(), &QSocketNotifier::activated, [&] {
            exit->setEnabled(false);
            endedNow();
        });
    }
    QObject::connect(&reaping, &QTimer::timeout, endedNow);
    QObject::connect(&output, &QSocketNotifier::activated, [&] {
        switch (reader.read()) {
        case ReaderProcess::Output::More: return;
        case ReaderProcess::Output::TooMuch: finish(Outcome::TooMuch); return;
        case ReaderProcess::Output::End:
            output.setEnabled(false);
            outputEnded = true;
            endedNow();
            if (!done && !exit)
                reaping.start();
        }
    });
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, [&] { finish(Outcome::TimedOut); });
    limit.start(TimeLimitMs());

    InputOnlyFor filter(nullptr);
    QCoreApplication::instance()->installEventFilter(&filter);
    {
        const auto box = ProgressBox::Open(
            "Reading the workbook \"" + std::filesystem::path(path).filename().string() + "\"...",
            [&] { finish(Outcome::Cancelled); });
        if (!done)
            loop.exec();
    }
    QCoreApplication::instance()->removeEventFilter(&filter);
    return outcome;
}

// Without an application (a tool run on its own), or away from its
// thread, there is no window to repaint: the wait blocks in poll.
Outcome WaitBlocking(ReaderProcess& reader)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(TimeLimitMs());
    bool outputEnded = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return Outcome::TimedOut;
        if (outputEnded) {
            if (reader.ended())
                return Outcome::Ended;
            poll(nullptr, 0, 1);
            continue;
        }
        pollfd waiting{reader.output(), POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(left)) <= 0)
            continue;
        switch (reader.read()) {
        case ReaderProcess::Output::More: break;
        case ReaderProcess::Output::TooMuch: return Outcome::TooMuch;
        case ReaderProcess::Output::End: outputEnded = true; break;
        }
    }
}

std::string Seconds(int milliseconds)
{
    const int seconds = (milliseconds + 999) / 1000;
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

}  // namespace

ReadResult ReadXlsWorkbook(const std::string& path, const ReadScope& scope)
{
    const std::string program = ReaderProgram();
    ReaderProcess reader;
    const std::string readerName = "the program that reads old binary workbooks, \"" + program + "\"";
    if (const int error = reader.start(program, path, scope); error != 0) {
        // The start opens the null device for the reader, and where that is
        // missing the system tells it as it tells a missing reader.
        if (error == ENOENT && access(NullDevice, F_OK) != 0)
            return Failed(ReadError::NotFound, "The workbook cannot be read: the system's null device \"" +
                                                   std::string(NullDevice) + "\" is missing, so " + readerName +
                                                   ", cannot be started.");
        return Failed(ReadError::NotFound,
                      "The workbook cannot be read: " + readerName +
                          (error == ENOENT ? ", is missing." : ", cannot be started: " + Files::SystemWords(error) + "."));
    }
    const QCoreApplication* application = QCoreApplication::instance();
    const Outcome outcome = application && QThread::currentThread() == application->thread()
                                ? WaitInEventLoop(reader, path)
                                : WaitBlocking(reader);
    reader.stop();
    switch (outcome) {
    case Outcome::TooMuch: return Failed(ReadError::TooLarge, "The workbook is too large to be read.");
    case Outcome::TimedOut:
        return Failed(ReadError::TimedOut, "The workbook took too long to read: the reading was stopped after " +
                                               Seconds(TimeLimitMs()) + ".");
    case Outcome::Cancelled: return Failed(ReadError::Cancelled, "The reading of the workbook was cancelled.");
    case Outcome::Ended: break;
    }
    // A reader that does not take what this program passes it (an older
    // one, which knows no --cells or --parent) only shows its usage.
    if (reader.exitedWith(ReaderUsageStatus))
        return Failed(ReadError::NotFound, "The workbook cannot be read: " + readerName +
                                               ", is of another version than this program. Install the program again.");
    ReadResult result;
    // A reader that crashed, was killed or wrote half a result.
    if (!reader.exitedWith(0) || !Unpack(reader.bytes(), result))
        return Failed(ReadError::Damaged, "The workbook is damaged and cannot be read: its contents could not be read.");
    return result;
}

ReadResult ReadXlsWorkbookBytes(const std::string& bytes, const ReadScope& scope)
{
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    std::string name = (ec ? std::filesystem::path("/tmp") : folder) / "hrp-xls-XXXXXX";
    // Created exclusively, readable by this user only.
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return Failed(ReadError::NotFound, "The workbook cannot be read: no temporary file can be made.");
    const bool written = Files::WriteAll(fd, bytes) == 0;
    close(fd);
    ReadResult result = written
                            ? ReadXlsWorkbook(name, scope)
                            : Failed(ReadError::NotFound, "The workbook cannot be read: the temporary file cannot be written.");
    std::filesystem::remove(name, ec);
    return result;
}

void SetXlsReaderProgram(const std::string& program)
{
    ProgramOverride() = program;
}

void SetXlsReadTimeLimit(int milliseconds)
{
    TimeLimitOverride() = milliseconds;
}

}  // namespace Spreadsheet
