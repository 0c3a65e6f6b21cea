// The test program refuses to run several tests in one process and names the
// ctest command; a single test and the listing CTest's discovery asks for
// still run.
#include "support/OneTestPerProcess.h"

#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// Each row pins one rule of the matcher. "Suite.*" must not take "SuiteTwo.Name", as the dot is an
// ordinary character, and "?" needs exactly one character, so "Suite.Nam" fails. In
// "*-Suite.Name:Other.*" the colon does not end the exclusions: "Other.Name" is left out too.
TEST(OneTestPerProcess, FiltersSelectAsGoogleTestDoes)
{
    const struct {
        const char* filter;
        const char* test;
        bool selected;
    } cases[] = {
        {"", "Suite.Name", true},
        {"*", "Suite.Name", true},
        {"Suite.*", "Suite.Name", true},
        {"Suite.*", "SuiteTwo.Name", false},
        {"Suite.Name", "Suite.NameLonger", false},
        {"Suite.Nam?", "Suite.Name", true},
        {"Suite.Nam?", "Suite.Nam", false},
        {"Other.*:Suite.*", "Suite.Name", true},
        {"-Suite.*", "Suite.Name", false},
        {"-Suite.*", "Other.Name", true},
        {"*-Suite.Name:Other.*", "Suite.Else", true},
        {"*-Suite.Name:Other.*", "Other.Name", false},
        {"Files/Reader.Reads/*", "Files/Reader.Reads/1", true},
        {"*Reads*", "Files/Reader.Reads/1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OneTestPerProcess::Selects(c.filter, c.test), c.selected) << c.filter << " on " << c.test;
}

// An exit code of -1 stands for a crash or a timeout, so neither can pass for the 0 or 2 the tests
// expect.
struct Outcome {
    int exitCode;
    std::string output;
};

// This test program run again as a child with these arguments.
Outcome RunSelf(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The link gives the running binary's full path, whatever the working folder or the name it
    // was started by. After a timeout, QProcess kills the child when `child` is destroyed.
    child.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()), arguments);
    if (!child.waitForFinished(60000))
        return {-1, "did not finish"};
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
            child.readAll().toStdString()};
}

// Covers no filter, a filter for several tests, and one test repeated, which makes 1 * 2 = 2 runs.
// The first two selections include this very test, so a child that did not refuse would start
// further children in turn.
TEST(OneTestPerProcess, SeveralTestsAreRefusedWithTheCtestCommand)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{"--gtest_filter=OneTestPerProcess.*"},
                                         QStringList{"--gtest_filter=OneTestPerProcess.FiltersSelectAsGoogleTestDoes",
                                                     "--gtest_repeat=2"}}) {
        const Outcome run = RunSelf(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_THAT(run.output, HasSubstr("each test expects a fresh process"));
        EXPECT_THAT(run.output, HasSubstr("cd build/test && ctest"));
        // The refusal has to come before the first test starts, not after some have run.
        EXPECT_THAT(run.output, Not(HasSubstr("[ RUN      ]")));
    }
}

// The single test chosen here starts no child itself. The listing is asked for without a filter,
// so it covers many tests and still must not be refused.
TEST(OneTestPerProcess, OneTestAndTheListingStillRun)
{
    const Outcome one = RunSelf({"--gtest_filter=OneTestPerProcess.FiltersSelectAsGoogleTestDoes"});
    EXPECT_EQ(one.exitCode, 0) << one.output;
    EXPECT_THAT(one.output, HasSubstr("[  PASSED  ] 1 test."));

    const Outcome listing = RunSelf({"--gtest_list_tests"});
    EXPECT_EQ(listing.exitCode, 0) << listing.output;
    // Expects the filter test directly under the suite's name, so it has to stay the first test of
    // the suite.
    EXPECT_THAT(listing.output, HasSubstr("OneTestPerProcess.\n  FiltersSelectAsGoogleTestDoes\n"));
}

}  // namespace
