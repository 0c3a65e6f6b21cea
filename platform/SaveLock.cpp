/*
 * Holds an exclusive flock on a hidden file beside the one to be saved, from construction until
 * destruction. The constructor retries while another holder has the lock, and ends with either the
 * locked descriptor in fd_ or -1.
 */
#include "platform/SaveLock.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<bool()>& WaitStep()
{
    static std::function<bool()> step;
    return step;
}

// The lock file, never through a link; one that others made and may not
// be written is locked as well through reading.
int OpenLockFile(const std::string& lockPath)
{
    constexpr int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;  // a pipe there must not block
    int fd = ::open(lockPath.c_str(), O_RDWR | flags, 0666);
    if (fd < 0 && errno == EACCES)
        fd = ::open(lockPath.c_str(), O_RDONLY | flags, 0666);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

}  // namespace

SaveLock::SaveLock(const std::string& path)
{
    const std::filesystem::path p(path);
    // For "/data/a.txt" the lock file is "/data/.a.txt.lock".
    fd_ = OpenLockFile((p.parent_path() / ("." + p.filename().string() + ".lock")).string());
    if (fd_ < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const auto pause = [deadline] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::chrono::steady_clock::now() < deadline;
    };
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
            return;
        // Kept at once, since the wait and close() may change errno before busy_ is set.
        const int failure = errno;
        if (failure == EINTR)
            continue;
        // An installed wait step replaces both the 10 ms sleep and the five-second deadline;
        // returning false gives up.
        if (failure == EWOULDBLOCK && (WaitStep() ? WaitStep()() : pause()))
            continue;
        ::close(fd_);
        fd_ = -1;
        // True only when another holder kept the lock to the end, not for other flock errors.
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
