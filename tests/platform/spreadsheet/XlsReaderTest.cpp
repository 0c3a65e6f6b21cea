#include "platform/spreadsheet/XlsReader.h"
#include "platform/spreadsheet/ReadResultPack.h"
#include "platform/spreadsheet/XlsxReader.h"

#include "PackageTestSupport.h"
#include "XlsTestSupport.h"
#include "support/Doubles.h"
#include "support/SmallFileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace Spreadsheet;
using testing::HasSubstr;
using testing::StartsWith;

std::string Fixture(const std::string& name)
{
    return std::string(HRP_SOURCE_DIR) + "/tests/exchange/fixtures/" + name;
}

// The cells of cell_kinds.xls (saved from cell_kinds.fods by a spreadsheet
// application in the old binary format), by position: texts, whole and
// fractional numbers, logical values and a date as their numbers (as the
// application saves them, in .xlsx too), and the results the formulas
// stored: a number, error values, an empty text as an empty cell, and the
// 0 the application stored for the text formula of H1, which it had not
// computed.
void ExpectCellKinds(const ReadResult& read)
{
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& sheet = read.sheets.front();
    EXPECT_EQ(sheet.name, "First");
    EXPECT_FALSE(sheet.chart);
    struct Case {
        int row, column;
        ReadCell::Kind kind;
        const char* text;
        double number;
    } cases[] = {
        {1, 1, ReadCell::Kind::Text, "text", 0},
        {1, 2, ReadCell::Kind::Number, "", 3},
        {1, 3, ReadCell::Kind::Number, "", 2.5},
        {1, 4, ReadCell::Kind::Number, "", 1},       // TRUE
        {1, 5, ReadCell::Kind::Number, "", 2},       // =1+1
        {1, 6, ReadCell::Kind::Error, "#N/A", 0},    // =NA()
        {1, 7, ReadCell::Kind::Number, "", 43832},   // 2020-01-02
        {1, 8, ReadCell::Kind::Number, "", 0},       // ="ab"&"c"
        {2, 1, ReadCell::Kind::Empty, "", 0},        // =""
        {2, 2, ReadCell::Kind::Text, "\xC3\xBC \xE2\x86\x92 x", 0},
        {2, 3, ReadCell::Kind::Number, "", 16},
        {2, 4, ReadCell::Kind::Number, "", 0},       // FALSE
        {2, 5, ReadCell::Kind::Error, "#DIV/0!", 0}, // =1/0
        {2, 6, ReadCell::Kind::Number, "", 123456789},
        {2, 7, ReadCell::Kind::Number, "", -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        const ReadCell* cell = sheet.at(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->kind, c.kind);
        EXPECT_EQ(cell->text, c.text);
        EXPECT_EQ(cell->number, c.number);
    }
    for (const auto& [row, column] : {std::pair{1, 9}, {2, 8}, {3, 1}})
        EXPECT_EQ(sheet.at(row, column), nullptr) << row << "," << column;
}

TEST(XlsReader, ReadsCellsByPositionFromFilesAndBytes)
{
    const ReadResult all = ReadWorkbook(Fixture("cell_kinds.xls"));
    ExpectCellKinds(all);
    ASSERT_EQ(all.sheets.size(), 2u);
    EXPECT_EQ(all.sheets[1].name, "Second");
    EXPECT_EQ(all.sheets[1].at(1, 1)->text, "other");

    const std::string bytes = PackageTest::ReadBytes(Fixture("cell_kinds.xls"));
    const ReadResult first = ReadWorkbookBytes(bytes, true);
    ExpectCellKinds(first);
    EXPECT_EQ(first.sheets.size(), 1u);

    // recognised by its bytes, whatever its name
    const std::string named = TestDoubles::programFolder() + "/survey.xlsx";
    PackageTest::WriteBytes(named, bytes);
    ExpectCellKinds(ReadWorkbook(named, true));
}

TEST(XlsReader, FilesThatAreNoReadableWorkbookSaySo)
{
    const std::string signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    const std::string good = PackageTest::ReadBytes(Fixture("cell_kinds.xls"));
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"signature only", signature, "The workbook is damaged and cannot be read: its file structure is broken."},
        {"zeros", signature + std::string(1016, '\0'), "The workbook is damaged and cannot be read"},
        {"half", good.substr(0, good.size() / 2), "The workbook is damaged and cannot be read"},
    };
    for (const Case& c : cases) {
        const ReadResult read = ReadWorkbookBytes(c.bytes);
        EXPECT_FALSE(read.ok()) << c.name;
        EXPECT_THAT(read.message, HasSubstr(c.message)) << c.name;
        EXPECT_TRUE(read.sheets.empty()) << c.name;
    }
    const ReadResult missing = ReadXlsWorkbook(TestDoubles::programFolder() + "/none.xls");
    EXPECT_EQ(missing.error, ReadError::NotFound);
    EXPECT_THAT(missing.message, HasSubstr("none.xls\" was not found"));
}

// Every truncation and many byte flips of a good file end in a result or a
// clear error, never in a crash or a hang.
TEST(XlsReader, TruncatedAndFlippedFilesNeverCrash)
{
    const std::string good = PackageTest::ReadBytes(Fixture("cell_kinds.xls"));
    ASSERT_TRUE(ReadWorkbookBytes(good).ok());
    // from the ninth byte on, so that each copy still goes to this reader
    PackageTest::ExpectDamagedCopiesEndCleanly(good, 8);
}

// The reader program of this build, run as the program runs it.
struct ReaderRun {
    int status = -1;  // the exit status, -1 when it did not exit
    std::string output;
};

std::string ThisBuildsReader()
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / XlsReaderProgramName).string();
}

ReaderRun RunReader(std::vector<std::string> arguments)
{
    const std::string program = ThisBuildsReader();
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int fds[2];
    EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    ReaderRun run;
    EXPECT_EQ(error, 0) << program;
    char buffer[65536];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    if (error == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

// A 27 MB survey whose 1,971,200 cells all name one shared text: asked for
// the survey's block, the reader writes those 3,600 cells and the text once
// (a whole sheet would be some 51 MB), and the program's result holds no
// more. The checks still read every cell: the same file with a cell too
// many is refused.
TEST(XlsReader, TheReaderHandsBackOnlyTheCellsAskedFor)
{
    const std::string text = "Reviewed with the client in the spring";
    const std::string path = TestDoubles::programFolder() + "/many.xls";
    PackageTest::WriteBytes(path, XlsTest::ManyCellsNamingOneText(7700, 256, text));
    ASSERT_GT(std::filesystem::file_size(path), 27'000'000u);

    const ReaderRun run = RunReader({"--cells", "A4:H453", "--first-sheet", path});
    ASSERT_EQ(run.status, 0);
    // 3,600 cells of 26 bytes
    EXPECT_LT(run.output.size(), 100'000u);
    ReadResult unpacked;
    ASSERT_TRUE(Unpack(run.output, unpacked));
    ASSERT_TRUE(unpacked.ok()) << unpacked.message;
    EXPECT_EQ(unpacked.sheets[0].cells.size(), 3600u);
    EXPECT_EQ(unpacked.sheets[0].cells.begin()->first, std::make_pair(4, 1));
    EXPECT_EQ(unpacked.sheets[0].cells.rbegin()->first, std::make_pair(453, 8));

    const ReadResult read = ReadWorkbook(path, ReadScope{true, 4, 1, 453, 8});
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& sheet = read.sheets[0];
    EXPECT_EQ(sheet.cells.size(), 3600u);
    EXPECT_EQ(sheet.at(453, 8)->text, text);
    EXPECT_EQ(&sheet.at(4, 1)->text.str(), &sheet.at(453, 8)->text.str());

    PackageTest::WriteBytes(path, XlsTest::ManyCellsNamingOneText(7813, 256, text));
    const ReadResult tooMany = ReadWorkbook(path, ReadScope{true, 4, 1, 453, 8});
    EXPECT_EQ(tooMany.error, ReadError::TooLarge);
    EXPECT_EQ(tooMany.message, "The workbook holds too many cells to be read.");
}

// The reader ends at once, writing nothing, when the program named as its
// parent is not (it ended before the reader could ask to end with it); a
// request it cannot take ends it with its usage.
TEST(XlsReader, TheReaderChecksItsParentAndItsRequest)
{
    const std::string path = Fixture("cell_kinds.xls");
    const ReaderRun ours = RunReader({"--parent", std::to_string(getpid()), "--first-sheet", path});
    EXPECT_EQ(ours.status, 0);
    ReadResult read;
    ASSERT_TRUE(Unpack(ours.output, read));
    ExpectCellKinds(read);

    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {"another parent", {"--parent", "1", "--first-sheet", path}, 3},
        {"no path", {"--first-sheet"}, 2},
        {"no mode", {path}, 2},
        {"unknown mode", {"--some-sheets", path}, 2},
        {"path not last", {"--first-sheet", path, "--cells", "A1:B2"}, 2},
        {"no block of cells", {"--cells", "H453:A4", "--first-sheet", path}, 2},
        {"no process number", {"--parent", "me", "--first-sheet", path}, 2},
    };
    for (const auto& c : cases) {
        const ReaderRun run = RunReader(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(run.output, "") << c.name;
    }
}

// The reader's start opens the null device for its input and error
// output: without it (a file system of its own over /dev, in a child) the
// reader cannot start, and the message names the null device, not a
// missing reader.
TEST(XlsReader, AMissingNullDeviceIsNamedAsTheCause)
{
    const std::string report = TestDoubles::programFolder() + "/message.txt";
    const int code = TestDoubles::InChildWithSmallFileSystem("/dev", false, [&] {
        std::ofstream(report) << ReadXlsWorkbook(Fixture("cell_kinds.xls")).message;
        return 0;
    });
    if (code == TestDoubles::NoMountHere)
        GTEST_SKIP() << "no file system can be mounted over /dev here";
    ASSERT_EQ(code, 0);
    EXPECT_EQ(PackageTest::ReadBytes(report),
              "The workbook cannot be read: the system's null device \"/dev/null\" is missing, so the program that "
              "reads old binary workbooks, \"" + ThisBuildsReader() + "\", cannot be started.");
}

// The descriptors of a process: number -> what it leads to.
std::map<int, std::string> Descriptors(const std::string& listing)
{
    std::map<int, std::string> out;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t arrow = line.find(" -> ");
        const std::size_t number = line.rfind(' ', arrow - 1);
        if (arrow != std::string::npos && number != std::string::npos)
            out[std::stoi(line.substr(number + 1, arrow - number - 1))] = line.substr(arrow + 4);
    }
    return out;
}

// The reader starts with its output and the null device only, whatever the
// program holds open (here a file opened without closing on exec, as a
// library might), and the program has closed the survey file before: a
// stand-in lists its own descriptors and the program's, and its arguments.
TEST(XlsReader, TheReaderGetsNoDescriptorButItsOutput)
{
    const std::string folder = TestDoubles::programFolder();
    const std::string survey = folder + "/survey.xls";
    std::filesystem::copy_file(Fixture("cell_kinds.xls"), survey);
    const std::string leaked = folder + "/leaked.txt";
    PackageTest::WriteBytes(leaked, "open");
    const int leakedFd = open(leaked.c_str(), O_RDONLY);
    ASSERT_GE(leakedFd, 0);
    const std::string standIn = folder + "/stand-in-reader";
    std::ofstream(standIn) << "#!/bin/sh\n"
                           << "echo \"$@\" > '" << folder << "/arguments'\n"
                           // in the background, where the shell itself redirects nothing
                           << "ls -l /proc/$$/fd > '" << folder << "/own' &\n"
                           << "ls -l /proc/$PPID/fd > '" << folder << "/program' &\n"
                           << "wait\n";
    std::filesystem::permissions(standIn, std::filesystem::perms::owner_all);
    SetXlsReaderProgram(standIn);

    ReadWorkbook(survey, ReadScope{true, 4, 1, 453, 8});
    close(leakedFd);

    EXPECT_EQ(PackageTest::ReadBytes(folder + "/arguments"),
              "--parent " + std::to_string(getpid()) + " --cells A4:H453 --first-sheet " + survey + "\n");
    const std::map<int, std::string> own = Descriptors(PackageTest::ReadBytes(folder + "/own"));
    ASSERT_GE(own.size(), 3u);
    EXPECT_EQ(own.at(0), "/dev/null");
    EXPECT_THAT(own.at(1), StartsWith("pipe:"));
    EXPECT_EQ(own.at(2), "/dev/null");
    for (const auto& [fd, target] : own) {
        if (fd > 2) {  // the shell's own copy of its script
            EXPECT_EQ(target, standIn) << fd;
        }
    }
    const std::map<int, std::string> program = Descriptors(PackageTest::ReadBytes(folder + "/program"));
    EXPECT_EQ(program.at(leakedFd), leaked);
    for (const auto& [fd, target] : program)
        EXPECT_NE(target, survey) << fd;
}

}  // namespace
