#include "platform/files/SaveLock.h"

#include "platform/InputOnlyFor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int PauseMs = 10;
constexpr auto LongestWait = std::chrono::seconds(5);

std::function<bool()>& WaitStep()
{
    static std::function<bool()> step;
    return step;
}

// The lock file, never through a link. One made here takes the saved
// file's permissions (the umask may have closed it to the others who write
// that file); one this user made earlier is opened up to them too. A lock
// is taken through any open file, so one that others made and that may not
// be written is locked through reading, or writing.
int OpenLockFile(const std::string& lockPath, const std::string& path)
{
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;  // a pipe there must not block
    struct stat saved {};
    const bool savedKnown = ::stat(path.c_str(), &saved) == 0 && S_ISREG(saved.st_mode);
    const mode_t wanted = saved.st_mode & 0666;
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, 0666);
    const bool made = fd >= 0;
    for (const int mode : {O_RDWR, O_RDONLY, O_WRONLY})
        if (fd < 0 && (errno == EEXIST || errno == EACCES))
            fd = ::open(lockPath.c_str(), mode | flags);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    // A file system without modes keeps its own.
    if (fd >= 0 && savedKnown && made)
        ::fchmod(fd, wanted);
    else if (fd >= 0 && savedKnown && st.st_uid == ::geteuid() && (wanted & ~st.st_mode) != 0)
        ::fchmod(fd, (st.st_mode & 0666) | wanted);
    return fd;
}

// The pause between two tries: the event loop runs for a moment, so the
// windows repaint, while the user's input goes nowhere (a save must not be
// overtaken by a command). Away from the application's thread, or without
// one, it sleeps. False once the wait has lasted long enough.
class Pause {
public:
    Pause() : deadline_(std::chrono::steady_clock::now() + LongestWait) {}
    ~Pause()
    {
        if (filter_)
            QCoreApplication::instance()->removeEventFilter(filter_.get());
    }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

    bool operator()()
    {
        if (std::chrono::steady_clock::now() >= deadline_)
            return false;
        QCoreApplication* application = QCoreApplication::instance();
        if (!application || QThread::currentThread() != application->thread()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(PauseMs));
            return true;
        }
        if (!filter_) {
            filter_ = std::make_unique<InputOnlyFor>(nullptr);
            application->installEventFilter(filter_.get());
        }
        QEventLoop loop;
        QTimer::singleShot(PauseMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        return true;
    }

private:
    std::chrono::steady_clock::time_point deadline_;
    std::unique_ptr<InputOnlyFor> filter_;
};

}  // namespace

SaveLock::SaveLock(const std::string& path)
{
    const std::filesystem::path p(path);
    fd_ = OpenLockFile((p.parent_path() / ("." + p.filename().string() + ".lock")).string(), path);
    if (fd_ < 0)
        return;
    Pause pause;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
            return;
        const int failure = errno;
        if (failure == EINTR)
            continue;
        if (failure == EWOULDBLOCK && (WaitStep() ? WaitStep()() : pause()))
            continue;
        ::close(fd_);
        fd_ = -1;
        busy_ = failure == EWOULDBLOCK;
        return;
    }
}

SaveLock::~SaveLock()
{
    if (fd_ >= 0)
        ::close(fd_);  // and with it the lock
}

void SaveLock::SetWaitStep(std::function<bool()> step)
{
    WaitStep() = std::move(step);
}
