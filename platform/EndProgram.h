#pragma once

#include <functional>

// Ending the program at once, without closing events. The caller returns
// right after the call. Tests replace the ending with a recorder.
void EndProgram();

// True once EndProgram has been called: every form's close handler then
// accepts without asking or saving.
bool ProgramEnding();

// Replaces what EndProgram does (nullptr: end the process).
void SetEndProgramHandler(std::function<void()> handler);

// Forgets an earlier end (for tests that run in one process).
void ClearProgramEnding();
