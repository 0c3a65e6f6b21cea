#include "platform/ProgramFolder.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "support/FolderNames.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* ProbeOutput = "HRP_PROGRAM_FOLDER_PROBE";
constexpr const char* ProbeTest = "ProgramFolder.TheRunningFilesFolderIsTakenAsItsBytes";

// Runs the program file with the probe's output named, and waits for it.
int RunProbe(const std::string& program, const std::string& output)
{
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        environment.emplace_back(*e);
    environment.push_back(std::string(ProbeOutput) + "=" + output);
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string file = program;
    std::string filter = std::string("--gtest_filter=") + ProbeTest;
    char* argv[] = {file.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, file.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// This test program, started again from a folder of each name (as a second
// name of its own file), tells the folder and file it finds itself in:
// the bytes of the name, whatever they are.
TEST(ProgramFolder, TheRunningFilesFolderIsTakenAsItsBytes)
{
    if (const char* output = std::getenv(ProbeOutput)) {
        // the copy: the real folder, not the tests' temporary one
        SetProgramFolder({});
        std::ofstream(output, std::ios::binary) << ProgramFolder() << '\n' << ProgramFile() << '\n';
        return;
    }
    const FolderNames::Name cases[] = {FolderNames::Latin1, FolderNames::Utf8, FolderNames::NoText};
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // Beside this program, so a second name of its file can be made there
    // (and the file need not be copied).
    TemporaryFolder scratch(fs::path(self).parent_path().string() + "/program-folder-XXXXXX");
    ASSERT_TRUE(scratch.isValid());
    for (const FolderNames::Name& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = scratch.path() + "/" + c.folder;
        ASSERT_TRUE(fs::create_directory(folder));
        const std::string program = folder + "/hrprofile_tests";
        std::error_code linked;
        fs::create_hard_link(self, program, linked);
        if (linked) {
            ASSERT_TRUE(fs::copy_file(self, program));
        }
        const std::string output = scratch.path() + "/probe.txt";
        ASSERT_EQ(RunProbe(program, output), 0);
        EXPECT_EQ(PackageTest::ReadBytes(output), folder + "\n" + program + "\n");
        fs::remove(output);
    }
}

}  // namespace
