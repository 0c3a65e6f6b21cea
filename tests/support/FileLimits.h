#pragma once

// Conditions of the file system that tests put the program in: a full disk,
// and file permissions that hold for the test even when it runs as root.

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace TestDoubles {

// While it lives, every file of the process may grow to a few kilobytes
// only, as on a full disk (writes beyond fail with "File too large").
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    bool Holds() const { return true; }

private:
    rlimit old_{};
};

// While it lives, the test runs without the superuser's rights, so that
// file permissions stop it as they stop a user (they do not stop root).
class WithoutSuperuser {
public:
    WithoutSuperuser() : switched_(geteuid() == 0 && seteuid(65534) == 0) {}
    ~WithoutSuperuser()
    {
        if (switched_ && seteuid(0) != 0)
            std::abort();
    }
    WithoutSuperuser(const WithoutSuperuser&) = delete;
    WithoutSuperuser& operator=(const WithoutSuperuser&) = delete;

private:
    bool switched_;
};

}  // namespace TestDoubles
