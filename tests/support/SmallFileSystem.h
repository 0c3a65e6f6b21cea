#pragma once

// A small, empty file system of its own at a folder, seen by one child
// process only: for a test of what the program does where a folder is full,
// read-only, or has lost what the system keeps there.

#include <fstream>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestDoubles {

// The child's exit code when no file system can be mounted here.
inline constexpr int NoMountHere = 77;

// Runs `body` in a child process with a small file system of its own
// mounted at `mountPoint`, in a mount namespace of its own (made private
// before the mount, so nothing outside sees it). The child's exit code is
// returned, NoMountHere when no file system could be mounted, 100 and the
// signal when the child was killed.
inline int InChildWithSmallFileSystem(const std::string& mountPoint, bool readOnly, const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (uid != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                _exit(NoMountHere);
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << uid << " " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << gid << " " << gid << " 1";
        } else if (unshare(CLONE_NEWNS) != 0) {
            _exit(NoMountHere);
        }
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mountPoint.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, "size=128k,mode=0777") != 0)
            _exit(NoMountHere);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

}  // namespace TestDoubles
