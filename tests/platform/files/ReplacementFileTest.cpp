#include "platform/files/ReplacementFile.h"

#include "platform/TextFile.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxWriter.h"
#include "support/Doubles.h"
#include "support/OtherCopy.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

}  // namespace
