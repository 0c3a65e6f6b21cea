#include "platform/files/ReplacementFile.h"

#include "platform/TextFile.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "platform/spreadsheet/XlsxWriter.h"
#include "support/Doubles.h"
#include "support/OtherCopy.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Step = ReplacementFile::Step;
using TestDoubles::OtherCopy;

std::string Folder()
{
    return TestDoubles::programFolder();
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// In another copy: its private folders get the name part `part`, and its
// save pauses at `step` (each copy has looked for leftovers by then), then
// ends there, as a kill ends it.
void CutShortAt(Step step, ReplacementFile::NameSource part, const OtherCopy::Pause& pause)
{
    ReplacementFile::SetNameSource(part);
    ReplacementFile::SetStepHook([step, pause](Step at) {
        if (at != step)
            return;
        pause();
        ::_exit(0);
    });
}

// Saves cut short leave their private folders, which the next save into the
// folder removes; the folder of a save still running in another copy stays,
// and so does everything that only looks like a leftover.
TEST(ReplacementFile, TheNextSaveRemovesWhatSavesCutShortLeftAndNothingElse)
{
    const std::string outside = TestDoubles::configFolder() + "/outside";
    fs::create_directories(outside);
    std::ofstream(outside + "/keep.txt") << "keep me";
    OtherCopy killedAfterSync([](const OtherCopy::Pause& pause) {
        CutShortAt(Step::Synced, [] { return std::string("0000dead"); }, pause);
        std::string error;
        return TextFile::WriteReplacing(Folder() + "/Korvexdata.txt", "the whole profile", error);
    });
    OtherCopy killedBeforeRename([](const OtherCopy::Pause& pause) {
        ::setenv("TMPDIR", TestDoubles::configFolder().c_str(), 1);  // its work folder, left too
        CutShortAt(Step::Rename, [] { return std::string("0000dead"); }, pause);
        Spreadsheet::Workbook book;
        book.Worksheets(1).Range("A1").SetValue("a workbook cut short");
        return Spreadsheet::SaveWorkbook(book, Folder() + "/Report.xlsx").ok;
    });
    OtherCopy running([](const OtherCopy::Pause& pause) {
        ReplacementFile::SetNameSource([] { return std::string("00001111"); });
        ReplacementFile file(Folder() + "/Running.xlsx");
        if (!file.write("a workbook being saved"))
            return false;
        pause();
        return file.commit();
    });
    ASSERT_TRUE(killedAfterSync.paused && killedBeforeRename.paused && running.paused);
    killedAfterSync.finish();
    killedBeforeRename.finish();
    const std::string pattern = "0123abcd";
    std::ofstream(Folder() + "/.notes.txt." + pattern + ".tmp") << "a file, not a folder";
    fs::create_directory_symlink(outside, Folder() + "/.linked.txt." + pattern + ".tmp");
    fs::create_directory(Folder() + "/.shared.txt." + pattern + ".tmp");  // open to others: not one of ours
    fs::permissions(Folder() + "/.shared.txt." + pattern + ".tmp", fs::perms::owner_all | fs::perms::group_read |
                                                                       fs::perms::group_exec);
    fs::create_directory(Folder() + "/.other.txt.tmp");
    fs::permissions(Folder() + "/.other.txt.tmp", fs::perms::owner_all);

    struct Entry {
        std::string name;
        bool kept;
    };
    const Entry entries[] = {
        {".Korvexdata.txt.0000dead.tmp", false},  // killed after its file reached the disk
        {".Report.xlsx.0000dead.tmp", false},     // killed before the rename
        {".Running.xlsx.00001111.tmp", true},     // still saving
        {".notes.txt.0123abcd.tmp", true},
        {".linked.txt.0123abcd.tmp", true},
        {".shared.txt.0123abcd.tmp", true},
        {".other.txt.tmp", true},
    };
    for (const Entry& e : entries)
        ASSERT_TRUE(fs::exists(fs::symlink_status(Folder() + "/" + e.name))) << e.name << " before the save";

    std::string error;
    ASSERT_TRUE(TextFile::WriteReplacing(Folder() + "/Korvexdata.txt", "the next save", error)) << error;
    for (const Entry& e : entries)
        EXPECT_EQ(fs::exists(fs::symlink_status(Folder() + "/" + e.name)), e.kept) << e.name;
    EXPECT_EQ(ReadBytes(Folder() + "/Korvexdata.txt"), "the next save");
    EXPECT_FALSE(fs::exists(Folder() + "/Report.xlsx"));
    EXPECT_EQ(ReadBytes(outside + "/keep.txt"), "keep me") << "nothing followed through the link";

    EXPECT_TRUE(running.finish()) << "the running save went on";
    EXPECT_EQ(ReadBytes(Folder() + "/Running.xlsx"), "a workbook being saved");
    EXPECT_FALSE(fs::exists(Folder() + "/.Running.xlsx.00001111.tmp"));
}

// Another copy's clean-up of leftovers, working through a second mount of
// the folder where its lock does not meet this one's, removes the private
// folder of a save still running here. The save makes a new folder and
// tries once more; a second loss is reported as what it is.
TEST(ReplacementFile, ASaveWhosePrivateFolderIsRemovedTriesOnceMore)
{
    const std::string data = Folder() + "/Korvexdata.txt";
    const std::string workbook = Folder() + "/Report.xlsx";
    // Each saves its file and gives the failure's words, empty when saved.
    const std::function<std::string()> saveData = [&] {
        std::string error;
        return TextFile::WriteReplacing(data, "the whole profile", error) ? std::string() : error;
    };
    const std::function<std::string()> saveWorkbook = [&] {
        Spreadsheet::Workbook book;
        book.Worksheets(1).Range("A1").SetValue("the whole report");
        return Spreadsheet::SaveWorkbook(book, workbook).reason;
    };
    struct Case {
        const char* name;
        const std::function<std::string()>& save;
        std::string file;
        Step at;       // where its private folder goes
        int removals;  // how many of its private folders go
        std::string failure;
    };
    const std::string removed =
        "The temporary folder beside the file was removed by another program while the file was saved.";
    const Case cases[] = {
        {"the data file", saveData, data, Step::Synced, 1, ""},
        {"the data file, twice", saveData, data, Step::Synced, 2, removed},
        {"a workbook", saveWorkbook, workbook, Step::Rename, 1, ""},
        {"a workbook, twice", saveWorkbook, workbook, Step::Rename, 2, removed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        const std::string stem = "." + fs::path(c.file).filename().string() + ".";
        int gone = 0;
        ReplacementFile::SetStepHook([&](Step at) {
            if (at != c.at || gone == c.removals)
                return;
            ++gone;
            for (const auto& entry : fs::directory_iterator(Folder()))
                if (const std::string name = entry.path().filename().string(); name.starts_with(stem))
                    fs::remove_all(entry.path());
        });
        EXPECT_EQ(c.save(), c.failure);
        ReplacementFile::SetStepHook({});
        EXPECT_EQ(gone, c.removals);
        if (c.failure.empty() && c.file == data) {
            EXPECT_EQ(ReadBytes(data), "the whole profile");
        } else if (c.failure.empty()) {
            const Spreadsheet::ReadResult read = Spreadsheet::ReadWorkbook(workbook);
            ASSERT_TRUE(read.ok()) << read.message;
            EXPECT_EQ(read.sheets.at(0).at(1, 1)->text, "the whole report");
        } else {
            EXPECT_FALSE(fs::exists(c.file));
        }
        for (const auto& entry : fs::directory_iterator(Folder()))
            EXPECT_NE(entry.path().extension(), ".tmp") << "left behind: " << entry.path();
    }
}

// Someone who may write in the folder swaps a folder of their own in at the
// name of the private folder a save made a moment ago, open to all so the
// save could write there: the save refuses it, and leaves it alone.
TEST(ReplacementFile, AFolderAnotherUserSwappedInIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a folder another user's here";
    const std::string target = Folder() + "/Korvexdata.txt";
    std::string swapped;
    ReplacementFile::SetStepHook([&](Step at) {
        if (at != Step::Made)
            return;
        for (const auto& entry : fs::directory_iterator(Folder()))
            if (entry.path().filename().string().starts_with(".Korvexdata.txt."))
                swapped = entry.path().string();
        fs::remove(swapped);
        fs::create_directory(swapped);
        fs::permissions(swapped, fs::perms::all);
        EXPECT_EQ(::chown(swapped.c_str(), 65534, 65534), 0);
    });
    std::string error;
    EXPECT_FALSE(TextFile::WriteReplacing(target, "the whole profile", error));
    ReplacementFile::SetStepHook({});
    EXPECT_EQ(error, "The temporary folder beside the file was replaced by another program.");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_directory(swapped)) << "left alone";
    EXPECT_TRUE(fs::is_empty(swapped)) << "nothing written into it";
}

}  // namespace
