/*
 * Counts the test runs the command line asks for by applying the filter's rules to every test
 * registered with GoogleTest. SelectedRuns walks the suites and asks Selects about each full name;
 * Selects splits the filter at its dash and has both halves matched pattern by pattern. The count
 * is right only once GoogleTest has parsed its flags.
 */
#include "support/OneTestPerProcess.h"

#include <gtest/gtest.h>

namespace OneTestPerProcess {
namespace {

// The pattern ends at `end`, since it is a slice of a longer filter, while the name ends at its
// null. A star either matches nothing or swallows one character and tries again: for "S*e" on
// "Suite" it swallows "uit" before the "e" fits.
bool Matches(const char* pattern, const char* end, const char* name)
{
    if (pattern == end)
        return *name == '\0';
    if (*pattern == '*')
        return Matches(pattern + 1, end, name) || (*name != '\0' && Matches(pattern, end, name + 1));
    if (*name == '\0')
        return false;
    return (*pattern == '?' || *pattern == *name) && Matches(pattern + 1, end, name + 1);
}

bool MatchesAny(const std::string& patterns, const std::string& name)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = patterns.find(':', start);
        const std::size_t stop = colon == std::string::npos ? patterns.size() : colon;
        if (Matches(patterns.data() + start, patterns.data() + stop, name.c_str()))
            return true;
        if (colon == std::string::npos)
            return false;
        start = colon + 1;
    }
}

}  // namespace

bool Selects(const std::string& filter, const std::string& fullName)
{
    // Without a dash, substr takes the whole filter. "-Suite.*" leaves an empty first half, which
    // would match only an empty name, hence the "*".
    const std::size_t dash = filter.find('-');
    std::string positive = filter.substr(0, dash);
    if (positive.empty())
        positive = "*";
    if (!MatchesAny(positive, fullName))
        return false;
    return dash == std::string::npos || !MatchesAny(filter.substr(dash + 1), fullName);
}

int SelectedRuns()
{
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool withDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    int selected = 0;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            const std::string suiteName = test.test_suite_name();
            const std::string name = test.name();
            const bool disabled = suiteName.rfind("DISABLED_", 0) == 0 || name.rfind("DISABLED_", 0) == 0;
            if ((withDisabled || !disabled) && Selects(filter, suiteName + "." + name))
                ++selected;
        }
    }
    // Three tests repeated twice count as 6 runs. Endless repetition has no number, so 2 stands
    // for it, enough to be more than one.
    const int repeat = GTEST_FLAG_GET(repeat);
    if (selected > 0 && repeat != 1)
        return repeat < 0 ? 2 : selected * repeat;  // a negative count repeats forever
    return selected;
}

std::string Refusal(int runs)
{
    return "The command line selects " + std::to_string(runs) +
           " test runs, but each test expects a fresh process.\n"
           "Run them with ctest, one process each:  cd build/test && ctest -j4 --output-on-failure\n"
           "or pick a single test:  ./hrprofile_tests --gtest_filter=Suite.Name\n";
}

}  // namespace OneTestPerProcess
