// The program's folder goes during the run: renamed, removed and made
// again, or its file system detached as a desktop detaches a pulled stick.
// Every save then says so, and nothing is written anywhere: not at the old
// name, not under the new one, not at the root.
#include "core/ClientDataFileTestSupport.h"
#include "core/Preferences.h"
#include "home/CreateFolder.h"
#include "home/UnloadAndSave.h"
#include "platform/EndProgram.h"
#include "platform/ProgramFolder.h"
#include "reports/frame/WorkbookFrame.h"
#include "support/Doubles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <sched.h>
#include <sys/mount.h>

namespace {

namespace fs = std::filesystem;
namespace PV = PublicVariables;
using namespace DataFileTestSupport;
using TestDoubles::dialogs;
using TestDoubles::endCalls;
using testing::HasSubstr;

// What a folder holds, file by file with a digest of its bytes, a folder as
// its name and "/"; empty for a folder that is not there.
std::map<std::string, std::size_t> Contents(const std::string& folder)
{
    std::map<std::string, std::size_t> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = fs::relative(it->path(), folder).string();
        found[it->is_directory() ? name + "/" : name] =
            it->is_directory() ? 0 : std::hash<std::string>()(ReadBytes(it->path()));
    }
    return found;
}

// The names a save would have used at the root, had it taken the folder's
// name afresh, or the system's name of the program file once its stick was
// detached: which of them stand there now.
std::map<std::string, bool> AtTheRoot(const std::string& folder)
{
    std::map<std::string, bool> there;
    for (const std::string& name :
         {std::string("Korvexdata.txt"), std::string("Frame_Test.xlsx"), std::string("Acme Widgets"),
          fs::path(folder).filename().string()})
        there[name] = fs::exists(fs::symlink_status("/" + name));
    return there;
}

// A run started in `folder`, whose load read a file of the client's answers.
void StartIn(const std::string& folder)
{
    SetProgramFolder(folder);
    ReadBackAFileOfAnswers();
    PV::AutoSaveExcelFiles = true;
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
}

// Every kind of save into the program folder, tried once it has gone: the
// data file at a window's close (Yes to the question), a workbook and a
// client folder. Each says why nothing was saved, the data file at once,
// without asking whether another copy changed the file.
void ExpectEverySaveRefused(const std::string& folder)
{
    dialogs().reset();
    endCalls() = 0;
    ClearProgramEnding();
    PV::CancelExit = false;
    Qendraarray(57, 3) = Variant(PV::Tick);
    dialogs().answer(Dialogs::vbYes);
    dialogs().answer(Dialogs::vbOK);
    int cancel = 0;
    UnloadAndSave::UnloadMainWindow(cancel);
    ASSERT_EQ(dialogs().boxes.size(), 2u) << (dialogs().boxes.empty() ? "" : dialogs().boxes[0].text);
    EXPECT_EQ(dialogs().boxes[0].title, "Save profile changes?");
    EXPECT_THAT(dialogs().boxes[1].text, HasSubstr("The profile could not be saved in the file:\r\r" + folder +
                                                   "/Korvexdata.txt\r\r(" + std::strerror(ENOENT) + ")"));
    EXPECT_THAT(dialogs().boxes[1].text,
                HasSubstr("The program's folder is no longer there: put it back, then exit again."));
    EXPECT_EQ(cancel, 1) << "the window stays open";
    EXPECT_EQ(endCalls(), 0);

    dialogs().reset();
    dialogs().answer(Dialogs::vbOK);
    WorkbookFrame::GeneratorSettings settings;
    settings.fileName = "Frame_Test.xls";
    {
        WorkbookFrame::Run run(settings);
        ASSERT_TRUE(run.Start());
        run.ReportSheet().Range("A1").SetValue(3.0);
        run.Finish();
        EXPECT_FALSE(run.shown().atTarget);
    }
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_THAT(dialogs().boxes[0].text, HasSubstr("The workbook could not be saved as\r" + folder +
                                                   "/Frame_Test.xlsx\r\rThe folder does not exist."));

    dialogs().reset();
    dialogs().answer(Dialogs::vbYes);
    dialogs().type("Acme Widgets");
    dialogs().answer(Dialogs::vbOK);
    CreateFolder::CreateNewProspectFolder();
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[1].text,
              "The program's folder is no longer there: put it back, then try again.\rNo new folder created or files "
              "copied.");
    EXPECT_TRUE(TestDoubles::shell().started.empty());
}

TEST(ProgramFolderGone, ARenamedOrRemovedFolderTakesNoSaveUnderAnyName)
{
    const std::string place = TestDoubles::configFolder() + "/place";
    const std::string folder = place + "/Acme";
    const std::string renamed = place + "/Acme (old)";
    struct Case {
        const char* name;
        std::function<void()> go;
        bool keptUnderNewName;  // the folder's files are under `renamed`
    };
    const Case cases[] = {
        {"renamed", [&] { fs::rename(folder, renamed); }, true},
        {"renamed, and a new folder made at its name",
         [&] {
             fs::rename(folder, renamed);
             fs::create_directory(folder);
         },
         true},
        {"removed, and a new folder made at its name",
         [&] {
             fs::remove_all(folder);
             fs::create_directory(folder);
         },
         false},
    };
    const std::map<std::string, bool> rootBefore = AtTheRoot(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        fs::create_directories(folder);
        StartIn(folder);
        ASSERT_TRUE(ProgramFolderIsThere());
        const auto before = Contents(folder);
        ASSERT_EQ(before.count("Korvexdata.txt"), 1u);
        c.go();
        EXPECT_FALSE(ProgramFolderIsThere());

        ExpectEverySaveRefused(folder);
        EXPECT_EQ(Contents(folder), (std::map<std::string, std::size_t>{})) << "nothing at the old name";
        if (c.keptUnderNewName) {
            EXPECT_EQ(Contents(renamed), before) << "nothing under the new name";
        }
        for (const auto& [name, bytes] : Contents(place))
            EXPECT_TRUE(name == "Acme/" || name.starts_with("Acme (old)/")) << "beside the folder: " << name;
        EXPECT_EQ(ProgramFolder(), folder);
    }
    EXPECT_EQ(AtTheRoot(folder), rootBefore) << "nothing at the root";
}

// A file system mounted in a mount namespace of this test's own, then
// detached while the program runs from it, at its root or from a folder in
// it: its name now leads to the empty folder it was mounted on.
TEST(ProgramFolderGone, AFolderOfADetachedFileSystemTakesNoSave)
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no mount namespace of its own can be made here: " << std::strerror(errno);
    const std::string mountPoint = TestDoubles::configFolder() + "/stick";
    for (const char* within : {"", "/Acme"}) {
        SCOPED_TRACE(*within ? "a folder in the file system" : "the file system's root");
        const std::string folder = mountPoint + within;
        TestDoubles::resetAll();
        fs::create_directories(mountPoint);
        if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=4m") != 0)
            GTEST_SKIP() << "no file system can be mounted here: " << std::strerror(errno);
        fs::create_directories(folder);
        const std::map<std::string, bool> rootBefore = AtTheRoot(folder);
        StartIn(folder);
        ASSERT_EQ(Contents(folder).count("Korvexdata.txt"), 1u);
        ASSERT_EQ(::umount2(mountPoint.c_str(), MNT_DETACH), 0) << std::strerror(errno);
        EXPECT_FALSE(ProgramFolderIsThere());

        ExpectEverySaveRefused(folder);
        EXPECT_EQ(Contents(mountPoint), (std::map<std::string, std::size_t>{})) << "nothing where it was mounted";
        EXPECT_EQ(AtTheRoot(folder), rootBefore) << "nothing at the root";
        SetProgramFolder(TestDoubles::programFolder());  // lets the detached file system go
    }
}

}  // namespace
