/*
 * Marks the program as ending, then runs the installed handler or, without one, leaves the
 * process.
 */
#include "platform/EndProgram.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
bool& Ending()
{
    static bool ending = false;
    return ending;
}
std::function<void()>& Handler()
{
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void EndProgram()
{
    // Set before the handler runs, so code called from it already sees the program as ending.
    Ending() = true;
    if (Handler()) {
        Handler()();
        return;
    }
    // _exit skips destructors and exit handlers and does not flush stdio, so buffered output is
    // written first.
    std::fflush(nullptr);
    _exit(0);
}

bool ProgramEnding()
{
    return Ending();
}

void SetEndProgramHandler(std::function<void()> handler)
{
    Handler() = std::move(handler);
}

void ClearProgramEnding()
{
    Ending() = false;
}
