// The test program runs one test per process: each test expects the
// program's state fresh, as CTest gives it. Run by hand with several tests
// selected, it refuses and names the ctest command instead.
#pragma once

#include <string>

namespace OneTestPerProcess {

// Whether a test's full name ("Suite.Name") is selected by a filter of
// GoogleTest's form: patterns with * and ? separated by ':', the ones after
// the first '-' leaving tests out; an empty positive part selects all.
bool Selects(const std::string& filter, const std::string& fullName);

// The tests of the program that the command line selects (its filter, the
// disabled tests, the repeat count) as GoogleTest will run them.
int SelectedRuns();

// The message shown when more than one test would run in this process.
std::string Refusal(int runs);

}  // namespace OneTestPerProcess
