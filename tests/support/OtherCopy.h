#pragma once

// Another copy of the program working in the same folder at the same time,
// as a child process that starts with this process's state (the profile it
// read, the file it knows): it runs a body that may pause at a point of its
// own choosing until the test lets it go on.

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace TestDoubles {

class OtherCopy {
public:
    using Pause = std::function<void()>;

    // Runs `body` in the child and returns once the child has paused or
    // ended. The child ends as soon as `body` returns, without running
    // anything of this process's end; `body` may also end it itself (_exit,
    // as a kill would), leaving whatever it was doing unfinished.
    explicit OtherCopy(const std::function<bool(const Pause& pause)>& body)
    {
        if (::pipe(paused_) != 0 || ::pipe(go_) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(paused_[0]);
            ::close(go_[1]);
            const Pause pause = [this] {
                const char mark = 'p';
                char answer = 0;
                if (::write(paused_[1], &mark, 1) == 1 && ::read(go_[0], &answer, 1) < 0)
                    ::_exit(3);
            };
            ::_exit(body(pause) ? 0 : 1);
        }
        ::close(paused_[1]);
        ::close(go_[0]);
        paused_[1] = go_[0] = -1;
        char mark = 0;
        paused = child_ > 0 && ::read(paused_[0], &mark, 1) == 1;
    }

    // Lets the child go on and waits for its end: true when its body
    // returned true.
    bool finish()
    {
        if (child_ > 0) {
            // A byte rather than the pipe's end: copies started later hold
            // this end too. One that ended reads nothing.
            const char go = 'g';
            if (paused && ::write(go_[1], &go, 1) != 1)
                ::kill(child_, SIGKILL);
            int status = 0;
            ::waitpid(child_, &status, 0);
            succeeded_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            child_ = -1;
        }
        return succeeded_;
    }

    ~OtherCopy()
    {
        finish();
        for (const int fd : {paused_[0], paused_[1], go_[0], go_[1]})
            if (fd >= 0)
                ::close(fd);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    // Whether the child stopped at its pause (rather than ending first).
    bool paused = false;

private:
    pid_t child_ = -1;
    int paused_[2] = {-1, -1};
    int go_[2] = {-1, -1};
    bool succeeded_ = false;
};

}  // namespace TestDoubles
