#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "support/FolderNames.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* ProbeOutput = "HRP_PROGRAM_FOLDER_PROBE";
constexpr const char* ProbePause = "HRP_PROGRAM_FOLDER_PAUSE";  // "READY,GO": the probe's two pipes

// Starts the program file as a probe running the test `test` alone, with
// the probe's output and `more` in its environment: its process id, or -1.
pid_t StartProbe(const std::string& program, const char* test, const std::string& output,
                 const std::vector<std::string>& more = {})
{
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        environment.emplace_back(*e);
    environment.push_back(std::string(ProbeOutput) + "=" + output);
    environment.insert(environment.end(), more.begin(), more.end());
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string file = program;
    std::string filter = std::string("--gtest_filter=") + test;
    char* argv[] = {file.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, file.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// The probe's exit status once it ended.
int WaitForProbe(pid_t pid)
{
    if (pid < 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Beside this program, so a second name of its file can be made there (and
// the file need not be copied): that name's path.
std::string SecondNameIn(const std::string& folder)
{
    const std::string program = folder + "/hrprofile_tests";
    std::error_code linked;
    fs::create_hard_link(fs::read_symlink("/proc/self/exe"), program, linked);
    if (linked)
        fs::copy_file(fs::read_symlink("/proc/self/exe"), program);
    return program;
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
    TemporaryFolder scratch(fs::path(self).parent_path().string() + "/program-folder-XXXXXX");
    ASSERT_TRUE(scratch.isValid());
    for (const FolderNames::Name& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = scratch.path() + "/" + c.folder;
        ASSERT_TRUE(fs::create_directory(folder));
        const std::string program = SecondNameIn(folder);
        const std::string output = scratch.path() + "/probe.txt";
        ASSERT_EQ(WaitForProbe(StartProbe(program, "ProgramFolder.TheRunningFilesFolderIsTakenAsItsBytes", output)),
                  0);
        EXPECT_EQ(PackageTest::ReadBytes(output), folder + "\n" + program + "\n");
        fs::remove(output);
    }
}

// The program's folder goes while it runs: renamed, or the file system it
// is on detached, as a desktop detaches a stick that was pulled, whereupon
// the system names the running file as if that file system were the root.
// The folder taken at the start stays the program's; it is no longer
// there, and a save into it writes nothing, there or anywhere else.
TEST(ProgramFolder, IsTakenOnceForTheWholeRun)
{
    constexpr const char* self = "ProgramFolder.IsTakenOnceForTheWholeRun";
    if (const char* output = std::getenv(ProbeOutput)) {
        // the copy: takes its folder as the start does, lets the test take
        // it away, then tells what it finds
        SetProgramFolder({});
        const char* pause = std::getenv(ProbePause);
        int ready = -1;
        int go = -1;
        char mark = 'r';
        if (!pause || std::sscanf(pause, "%d,%d", &ready, &go) != 2 || ::write(ready, &mark, 1) != 1 ||
            ::read(go, &mark, 1) != 1)
            std::exit(3);
        std::string error;
        const bool saved = TextFile::WriteReplacing(ProgramFolder() + "/Saved.txt", "saved", error);
        std::ofstream(output, std::ios::binary) << ProgramFolder() << '\n' << ProgramFile() << '\n'
                                                << ProgramFolderIsThere() << '\n' << (saved ? "saved" : error) << '\n';
        return;
    }
    TemporaryFolder scratch(fs::read_symlink("/proc/self/exe").parent_path().string() + "/program-folder-XXXXXX");
    ASSERT_TRUE(scratch.isValid());
    const std::string output = scratch.path() + "/probe.txt";
    struct Case {
        const char* name;
        std::string folder;      // where the probe's file lies
        std::string started;     // the folder it is started from
        bool detach;             // else renamed
    };
    const Case cases[] = {
        {"renamed", scratch.path() + "/Acme", scratch.path() + "/Acme", false},
        // a second name of the program folder, mounted on `started`
        {"detached", scratch.path() + "/on the stick", scratch.path() + "/stick", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fs::create_directory(c.folder));
        SecondNameIn(c.folder);
        if (c.detach) {
            fs::create_directory(c.started);
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(c.folder.c_str(), c.started.c_str(), nullptr, MS_BIND, nullptr) != 0)
                GTEST_SKIP() << "no mount namespace of its own can be made here: " << std::strerror(errno);
        }
        int ready[2] = {-1, -1};
        int go[2] = {-1, -1};
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(go), 0);
        const pid_t probe = StartProbe(c.started + "/hrprofile_tests", self, output,
                                       {std::string(ProbePause) + "=" + std::to_string(ready[1]) + "," +
                                        std::to_string(go[0])});
        ::close(ready[1]);
        ::close(go[0]);
        char mark = 0;
        EXPECT_EQ(::read(ready[0], &mark, 1), 1) << "the probe took its folder";
        if (c.detach) {
            EXPECT_EQ(::umount2(c.started.c_str(), MNT_DETACH), 0) << std::strerror(errno);
        } else {
            fs::rename(c.started, c.started + " (old)");
        }
        EXPECT_EQ(::write(go[1], "g", 1), 1);
        ::close(ready[0]);
        ::close(go[1]);
        ASSERT_EQ(WaitForProbe(probe), 0);

        EXPECT_EQ(PackageTest::ReadBytes(output), c.started + "\n" + c.started + "/hrprofile_tests\n0\n" +
                                                      std::strerror(ENOENT) + "\n");
        for (const std::string& place : {c.started, c.started + " (old)", c.folder, std::string()})
            EXPECT_FALSE(fs::exists(place + "/Saved.txt")) << "written at " << place << "/";
        fs::remove(output);
    }
}

}  // namespace
