/*
 * Runs ShowToUser against real files while two doubles stand in for the user and the desktop: the
 * scripted dialogs give the queued answers and keep the boxes shown, and the shell keeps the paths
 * it was asked to open. A test sets up the files, calls show() with a path and the auto-save flag,
 * and compares the returned ShowResult with the disk, the boxes and the openings. The doubles are
 * shared objects, so a test that counts boxes or openings over several steps has to reset them in
 * between.
 */
#include "platform/spreadsheet/ShowWorkbook.h"
#include "platform/spreadsheet/XlsxReader.h"

#include "PackageTestSupport.h"
#include "support/Doubles.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace Spreadsheet;
namespace fs = std::filesystem;
using Dialogs::vbExclamation;
using Dialogs::vbInformation;
using Dialogs::vbQuestion;

// The workbook holds "new" in A1, while files laid in its way hold other text, so the content of a
// path tells which of the two is there.
class ShowWorkbook : public testing::Test {
protected:
    ShowWorkbook() { book.Worksheets(1).Range("A1").SetValue("new"); }
    ~ShowWorkbook() override
    {
        // temporary copies are meant to outlive the program; not the tests
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, which matters in a
        // destructor. A folder listed twice does no harm: the second removal finds nothing.
        for (const std::string& folder : temporaryFolders)
            fs::remove_all(folder, ec);
    }

    std::string target(const std::string& name = "Report.xlsx") const { return TestDoubles::programFolder() + "/" + name; }

    // Calls ShowToUser and notes the folder of a copy that did not reach its target, so that the
    // destructor can delete it. The whole parent folder goes, so only results with atTarget false
    // may be listed; a file in the program folder counts as at the target and keeps that folder
    // out of the list.
    ShowResult show(const std::string& path, bool autoSave)
    {
        const ShowResult r = ShowToUser(book, path, autoSave);
        if (r.saved && !r.atTarget)
            temporaryFolders.push_back(fs::path(r.path).parent_path().string());
        return r;
    }

    // rfind with position 0 is a test for a prefix. The added "/" keeps a sibling such as
    // /tmpfiles from passing for /tmp, and the second condition is needed because the program
    // folder may itself lie below the temporary path.
    static bool Temporary(const std::string& path)
    {
        return path.rfind(QDir::tempPath().toStdString() + "/", 0) == 0 &&
               path.rfind(TestDoubles::programFolder(), 0) != 0;
    }

    // Falls back to the raw bytes when the file does not read as a workbook, so a plain file
    // holding "old" gives "old" and one comparison serves both kinds.
    static std::string CellA1(const std::string& path)
    {
        const ReadResult r = ReadWorkbook(path);
        return r.ok() ? r.sheets.at(0).at(1, 1)->text : PackageTest::ReadBytes(path);
    }

    Workbook book;
    std::vector<std::string> temporaryFolders;
    // References to the shared doubles: what one call records is still there for the next one
    // until it is reset.
    TestDoubles::ScriptedDialogs& dialogs = TestDoubles::dialogs();
    TestDoubles::RecordingShell& shell = TestDoubles::shell();
};

// Each case sets up one state of the target (absent, present, locked) and one answer, then checks
// where the workbook landed, what was asked and what was opened.
TEST_F(ShowWorkbook, SavesWhereItMayAndOpensWhatItSaved)
{
    enum class Opened { Target, Temporary };
    struct Case {
        const char* name;
        bool autoSave;
        bool exists;
        bool locked;
        // Read only once for each expected icon, so a case that lists icons must carry an answer,
        // and one without icons may leave it empty.
        std::optional<int> answer;
        bool atTarget;
        std::vector<int> icons;  // of the boxes shown, in order
        Opened opened;
    } cases[] = {
        {"a new file", true, false, false, {}, true, {}, Opened::Target},
        {"replacing, Yes", true, true, false, Dialogs::vbYes, true, {vbQuestion}, Opened::Target},
        {"replacing, No", true, true, false, Dialogs::vbNo, false, {vbQuestion}, Opened::Temporary},
        // A lock file may be a stale one: the user says whether to replace.
        {"locked, No", true, true, true, Dialogs::vbNo, false, {vbExclamation}, Opened::Temporary},
        {"locked, Yes", true, true, true, Dialogs::vbYes, true, {vbExclamation}, Opened::Target},
        {"auto-save off", false, true, false, {}, false, {}, Opened::Temporary},
    };
    for (const auto& c : cases) {
        // Clears what the previous case recorded; the box and opening counts below are for one
        // case alone.
        TestDoubles::resetAll();
        const std::string path = target();
        if (c.exists)
            PackageTest::WriteBytes(path, "old");
        if (c.locked)
            PackageTest::WriteBytes(LockFilePath(path), "user");
        for (std::size_t i = 0; i < c.icons.size(); ++i)
            dialogs.answer(*c.answer);

        const ShowResult r = show(path, c.autoSave);
        EXPECT_TRUE(r.saved) << c.name;
        EXPECT_EQ(r.atTarget, c.atTarget) << c.name;
        // A refused replacement must leave the target as it was: for "replacing, No" the expected
        // content is "old", for "replacing, Yes" it is "new".
        EXPECT_EQ(CellA1(path), c.atTarget ? "new" : (c.exists ? "old" : "")) << c.name;
        if (!c.atTarget) {
            EXPECT_TRUE(Temporary(r.path)) << c.name << ": " << r.path;
            EXPECT_EQ(CellA1(r.path), "new") << c.name;
        }
        // An ASSERT, because the loop below indexes the boxes by the number of expected icons and
        // would run past the end if fewer were shown.
        ASSERT_EQ(dialogs.boxes.size(), c.icons.size()) << c.name;
        for (std::size_t i = 0; i < c.icons.size(); ++i) {
            EXPECT_EQ(dialogs.boxes[i].icon(), c.icons[i]) << c.name;
            EXPECT_EQ(dialogs.boxes[i].buttons(), Dialogs::vbYesNo) << c.name;
            EXPECT_NE(dialogs.boxes[i].text.find(path), std::string::npos) << c.name;
            EXPECT_EQ(dialogs.boxes[i].title, Dialogs::ApplicationTitle().empty() ? "hrprofile_tests"
                                                                                 : Dialogs::ApplicationTitle());
        }
        ASSERT_EQ(shell.opened.size(), 1u) << c.name;
        // For a target the opened path is compared with the one asked for, not with r.path, so a
        // wrong r.path cannot hide a wrong opening.
        EXPECT_EQ(shell.opened[0], c.opened == Opened::Target ? path : r.path) << c.name;
    }
}

// Three causes of a failed save, each of which must give its own reason, in the result and in the
// single box shown.
TEST_F(ShowWorkbook, AFailedSaveIsReportedWithPathAndReason)
{
    // A folder bearing the workbook's file name makes it impossible to write the file there.
    fs::create_directories(target("inTheWay.xlsx"));
    const std::string readOnly = TestDoubles::programFolder() + "/readonly";
    fs::create_directories(readOnly);
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    // Root may write whatever the mode bits say; access() then succeeds, readOnlyHolds is false
    // and the third case is skipped instead of failing.
    const bool readOnlyHolds = access(readOnly.c_str(), W_OK) != 0;  // not for root
    struct Case {
        std::string path;
        const char* reason;
        bool applies;
    } cases[] = {
        {TestDoubles::programFolder() + "/missing/Report.xlsx", "The folder does not exist.", true},
        {target("inTheWay.xlsx"), "A folder of that name is in the way.", true},
        {readOnly + "/Report.xlsx", "Access to the folder is denied.", readOnlyHolds},
    };
    for (const auto& c : cases) {
        if (!c.applies)
            continue;
        // Only the two recorders are reset; the folders prepared above have to last for all the
        // cases.
        dialogs.reset();
        shell.reset();
        dialogs.answer(Dialogs::vbOK);
        const ShowResult r = show(c.path, true);
        EXPECT_FALSE(r.atTarget) << c.path;
        EXPECT_EQ(r.failure, c.reason) << c.path;
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.path;
        EXPECT_EQ(dialogs.boxes[0].icon(), vbExclamation);
        EXPECT_NE(dialogs.boxes[0].text.find(c.path), std::string::npos) << dialogs.boxes[0].text;
        EXPECT_NE(dialogs.boxes[0].text.find(c.reason), std::string::npos) << dialogs.boxes[0].text;
        // nothing is lost: a copy is kept, named in the message, and opened
        ASSERT_TRUE(r.saved);
        EXPECT_NE(dialogs.boxes[0].text.find(r.path), std::string::npos);
        EXPECT_EQ(shell.opened, std::vector<std::string>{r.path});
    }
    fs::permissions(readOnly, fs::perms::owner_all);
}

// With the shell failing, a workbook at its target needs no message, since it lies where it was
// asked for. One kept only in a temporary folder needs a box naming its path, or the user could
// not find it.
TEST_F(ShowWorkbook, OpeningIsSilentUnlessTheFileIsOnlyInATemporaryFolder)
{
    shell.succeed = false;
    const ShowResult atTarget = show(target(), true);
    EXPECT_TRUE(atTarget.atTarget);
    EXPECT_TRUE(dialogs.boxes.empty());

    dialogs.answer(Dialogs::vbOK);
    const ShowResult temporary = show(target("Other.xlsx"), false);
    ASSERT_TRUE(temporary.saved);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].icon(), vbInformation);
    EXPECT_NE(dialogs.boxes[0].text.find(temporary.path), std::string::npos);
}

// During a run the workbooks are saved at once, but openings and failure messages are held back
// until EndShowBatch(). The four calls cover two successes, a missing folder and a lock the user
// respects.
TEST_F(ShowWorkbook, ACreateAllRunOpensTheFolderOnceAndReportsFailuresTogether)
{
    BeginShowBatch();
    EXPECT_TRUE(ShowBatchActive());
    const ShowResult first = show(target("First.xlsx"), true);
    const ShowResult second = show(target("Second.xlsx"), true);
    const std::string missing = TestDoubles::programFolder() + "/gone/Third.xlsx";
    const ShowResult third = show(missing, true);
    const std::string locked = target("Fourth.xlsx");
    PackageTest::WriteBytes(LockFilePath(locked), "user");
    dialogs.answer(Dialogs::vbNo);  // keep the locked file
    const ShowResult fourth = show(locked, true);
    EXPECT_TRUE(first.atTarget && second.atTarget);
    EXPECT_FALSE(third.atTarget || fourth.atTarget);
    EXPECT_TRUE(fourth.saved);
    EXPECT_TRUE(shell.opened.empty()) << "nothing is opened during the run";
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "only the lock question; failures wait for the end";
    // Drops the lock question, so that the one box counted after EndShowBatch() is the closing
    // message.
    dialogs.reset();

    dialogs.answer(Dialogs::vbOK);
    EndShowBatch();
    EXPECT_FALSE(ShowBatchActive());
    ASSERT_EQ(shell.opened.size(), 2u);
    // Two openings stand for four workbooks: First and Second share the program folder, Third and
    // Fourth the temporary folder of the run.
    EXPECT_EQ(shell.opened[0], TestDoubles::programFolder());
    EXPECT_EQ(shell.opened[1], fs::path(third.path).parent_path().string());
    EXPECT_EQ(fs::path(third.path).parent_path(), fs::path(fourth.path).parent_path()) << "one folder for the run";
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const std::string& text = dialogs.boxes[0].text;
    EXPECT_NE(text.find(missing), std::string::npos) << text;
    EXPECT_NE(text.find("The folder does not exist."), std::string::npos) << text;
    EXPECT_EQ(text.find(locked), std::string::npos) << "keeping the locked file was the user's choice";

    // a run without failures shows nothing
    dialogs.reset();
    // A second run after one with failures also shows that the earlier failures are not carried
    // over into it.
    BeginShowBatch();
    show(target("Fifth.xlsx"), true);
    EndShowBatch();
    EXPECT_TRUE(dialogs.boxes.empty());
}

// TMPDIR for the length of a test.
class TemporaryFolderNamed {
public:
    // The old value is copied into a string before setenv, because the pointer from getenv may not
    // outlive the change.
    explicit TemporaryFolderNamed(const char* folder)
    {
        if (const char* old = std::getenv("TMPDIR"))
            old_ = old;
        setenv("TMPDIR", folder, 1);
    }
    ~TemporaryFolderNamed()
    {
        // A variable that was not set is removed again; setting it to an empty text would leave a
        // different environment for later tests.
        if (old_)
            setenv("TMPDIR", old_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    // Empty if TMPDIR was not set at all, as distinct from set to an empty text.
    std::optional<std::string> old_;
};

// A TMPDIR that names no folder sends the copies to the system's own
// temporary folder, never to the file system's root.
TEST_F(ShowWorkbook, AMissingTemporaryFolderFallsBackToTheSystemsOwn)
{
    // It needs a name: an unnamed object would be destroyed at the end of this statement and
    // restore TMPDIR before show() runs.
    const TemporaryFolderNamed missing("/nonexistent/hrprofile-tests");
    const ShowResult copy = show(target(), false);
    ASSERT_TRUE(copy.saved) << (dialogs.boxes.empty() ? "" : dialogs.boxes[0].text);
    EXPECT_FALSE(copy.atTarget);
    // The prefix is written out because Temporary() asks QDir::tempPath(), which on Unix follows
    // the very TMPDIR changed here.
    EXPECT_EQ(copy.path.rfind("/tmp/", 0), 0u) << copy.path;
    EXPECT_EQ(CellA1(copy.path), "new");

    const ShowResult saved = show(target("AutoSaved.xlsx"), true);
    EXPECT_TRUE(saved.atTarget) << "the writer's own work folder falls back too";
    EXPECT_EQ(CellA1(target("AutoSaved.xlsx")), "new");
}

// Where no temporary folder can be made at all, the workbook goes into the
// program folder; a workbook only shown never replaces a file there, nor
// asks to: it takes a name of its own.
TEST_F(ShowWorkbook, WithoutAnyTemporaryFolderTheProgramFolderTakesTheWorkbook)
{
    const TemporaryFolderNamed unusable("/proc");  // a folder no one can make folders in
    // Auto-save is off, yet the result is at the target, because no file of that name stands in
    // the program folder.
    const ShowResult fresh = show(target(), false);
    EXPECT_TRUE(fresh.atTarget);
    EXPECT_EQ(CellA1(target()), "new");
    EXPECT_EQ(shell.opened, std::vector<std::string>{target()});
    EXPECT_TRUE(dialogs.boxes.empty());

    PackageTest::WriteBytes(target("Old.xlsx"), "old");
    PackageTest::WriteBytes(target("Book2.xlsx"), "the user's own");
    // The cases build on each other and depend on their order, as each leaves its file behind. The
    // second finds Book1 just written and Book2 the user's, so it takes Book3, and the third takes
    // Book4. A name without a number at its end gets " (2)", then " (3)".
    struct Case {
        const char* shownAs;
        const char* savedAs;
    } cases[] = {
        {"Book1.xlsx", "Book1.xlsx"},
        {"Book1.xlsx", "Book3.xlsx"},  // Book2.xlsx is taken too
        {"Book1.xlsx", "Book4.xlsx"},
        {"Old.xlsx", "Old (2).xlsx"},
        {"Old.xlsx", "Old (3).xlsx"},
    };
    for (const Case& c : cases) {
        const ShowResult shown = show(target(c.shownAs), false);
        EXPECT_TRUE(shown.atTarget) << c.savedAs;
        EXPECT_EQ(shown.path, target(c.savedAs));
        EXPECT_EQ(CellA1(target(c.savedAs)), "new");
    }
    EXPECT_TRUE(dialogs.boxes.empty()) << "nobody is asked to replace anything";
    // Compared as bytes, so the files that were there before must be unchanged to the last
    // character.
    EXPECT_EQ(PackageTest::ReadBytes(target("Old.xlsx")), "old");
    EXPECT_EQ(PackageTest::ReadBytes(target("Book2.xlsx")), "the user's own");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(TestDoubles::programFolder()))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before comparing. A space
    // sorts before a dot, which puts "Old (2).xlsx" ahead of "Old.xlsx".
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Book1.xlsx", "Book2.xlsx", "Book3.xlsx", "Book4.xlsx", "Old (2).xlsx",
                                               "Old (3).xlsx", "Old.xlsx", "Report.xlsx"}))
        << "no work folder is left behind";
}

}  // namespace
