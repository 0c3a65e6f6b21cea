// The program kept on a USB stick: a FAT file system keeps no modes and no
// owners, makes up its inode numbers and takes no links, and every save
// still works there and leaves nothing behind.
#include "core/ClientDataFileTestSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "home/UnloadAndSave.h"
#include "platform/EndProgram.h"
#include "platform/ProgramFolder.h"
#include "platform/files/ReplacementFile.h"
#include "platform/files/StickOrShare.h"
#include "platform/files/TemporaryBeside.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxWriter.h"
#include "support/Doubles.h"
#include "support/FatFolder.h"
#include "support/FileLimits.h"
#include "support/OtherCopy.h"
#include "survey/frmSurvey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace PV = PublicVariables;
using namespace DataFileTestSupport;
using TestDoubles::dialogs;
using TestDoubles::endCalls;
using TestDoubles::shell;

// What the folder holds besides the files a user knows: the save lock and
// anything a save left behind.
std::vector<std::string> Hidden(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("."))
            names.push_back(name);
    }
    return names;
}

void SaveAtExit()
{
    PV::ExitViaWindowClose = false;
    PV::CancelExit = false;
    ClearProgramEnding();
    endCalls() = 0;
    UnloadAndSave::SaveProfileAndExit();
}

Variant SavedCell(int row, int column)
{
    auto saved = std::make_unique<ClientDataFile::Profile>();
    EXPECT_TRUE(ClientDataFile::ParseProfile(TextFile::FromWindows1252(ReadBytes(PV::ProfileDataFile)), *saved).complete);
    return (*saved)(row, column);
}

TEST(SavesOnAFatStick, TheDataFileAndCreateAllAreSavedWholeAndNothingIsLeftBehind)
{
    TestDoubles::FatFolder stick(TestDoubles::configFolder());
    if (!stick.missing().empty())
        GTEST_SKIP() << stick.missing();
    SetProgramFolder(stick.path());
    dialogs().acceptUnscripted = false;

    StartProgram(EditionPreset::Korvex, FillClientAnswers);
    ASSERT_TRUE(dialogs().boxes.empty()) << dialogs().boxes[0].text;
    EXPECT_EQ(PV::Qendraarray(0, 6), Variant("Acme Widgets, Inc.")) << "read back from the stick";

    PV::AutoSaveExcelFiles = true;
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    dialogs().answer(Dialogs::vbYes);  // the question, and no failure after it
    frmSurvey::instance().mnuCreateAllReports_Click();
    ASSERT_EQ(dialogs().boxes.size(), 1u) << dialogs().boxes.back().text;
    for (const char* file : {"Time_Savings_Range_Graph_(Hours).xlsx", "7_Advantage_Summary_Page.xlsx",
                             "6_Tiered_EE_Lifecycle_Sheets.xlsx", "HR_Time_Wksht.xlsx", "HR_Time_Wksht_Estimate.xlsx",
                             "HR_Costs_Wksht.xlsx", "Report_Card.xlsx", "Current_HR_Functions.xlsx",
                             "New_HR_Services.xlsx", "Current_and_New_HR_Services.xlsx",
                             "Functional_Service_List.xlsx", "Value_Focused_Service_List.xlsx",
                             "11_Tiered_EE_Lifecycle_Sheets.xlsx"})
        EXPECT_TRUE(fs::is_regular_file(stick.path() + "/" + file)) << file;
    ASSERT_EQ(shell().opened.size(), 1u) << "the program folder only: no copy went to a temporary folder";
    EXPECT_EQ(shell().opened[0], stick.path());

    // Taken out and put back in before the save, the stick gives the file
    // another device and inode number; nor is the file a save wrote taken
    // for another copy's at the next.
    ASSERT_TRUE(stick.Remount());
    for (const int row : {57, 58}) {
        SCOPED_TRACE(row);
        dialogs().reset();
        PV::Qendraarray(row, 3) = Variant(PV::Tick);
        SaveAtExit();
        EXPECT_TRUE(dialogs().boxes.empty()) << dialogs().boxes[0].text;
        EXPECT_EQ(endCalls(), 1);
        EXPECT_EQ(SavedCell(row, 3), Variant(PV::Tick));
        EXPECT_EQ(SavedCell(2, 6), Variant("Review, then decide, by March"));
    }
    EXPECT_THAT(Hidden(stick.path()), testing::ElementsAre(".Korvexdata.txt.lock")) << "nothing left behind";
}

// A save killed on the stick leaves its private folder, which the next save
// there removes, though the stick shows it as open to all as any other; a
// save that fails removes its own at once and says why.
TEST(SavesOnAFatStick, WhatAKilledOrFailedSaveMadeIsGoneAfterTheNextSave)
{
    TestDoubles::FatFolder stick(TestDoubles::configFolder());
    if (!stick.missing().empty())
        GTEST_SKIP() << stick.missing();
    SetProgramFolder(stick.path());
    DataFileTestSupport::PrepareCatalogue(EditionPreset::Korvex);
    const std::string workbook = stick.path() + "/Report_Card.xlsx";

    TestDoubles::OtherCopy killed([](const TestDoubles::OtherCopy::Pause& pause) {
        ReplacementFile::SetNameSource([] { return std::string("0000dead"); });
        ReplacementFile::SetStepHook([pause](ReplacementFile::Step at) {
            if (at != ReplacementFile::Step::Synced)
                return;
            pause();
            ::_exit(0);  // as a kill ends it
        });
        std::string error;
        return TextFile::WriteReplacing(PV::ProfileDataFile, "cut short", error);
    });
    ASSERT_TRUE(killed.paused);
    killed.finish();
    EXPECT_THAT(Hidden(stick.path()), testing::ElementsAre(".Korvexdata.txt.0000dead.tmp"));

    {
        const TestDoubles::FullDisk full;
        Spreadsheet::Workbook book;
        book.Worksheets(1).Range("A1").SetValue(std::string(64 * 1024, 'x'));
        const Spreadsheet::SaveResult result = Spreadsheet::SaveWorkbook(book, workbook);
        EXPECT_FALSE(result.ok);
        EXPECT_THAT(result.reason, testing::HasSubstr("larger than the disk"));
    }
    EXPECT_FALSE(fs::exists(workbook));
    EXPECT_THAT(Hidden(stick.path()), testing::IsEmpty()) << "the killed save's folder and the failed save's own";

    std::string error;
    ASSERT_TRUE(ClientDataFile::WriteProfile(error)) << error;
    EXPECT_THAT(Hidden(stick.path()), testing::ElementsAre(".Korvexdata.txt.lock"));
}

// A stick mounted for another user (here the superuser) that lets everyone
// write: every entry shows that user as its owner, the folder a save makes
// too, and the saves still work, and clear what they leave. So they do on a
// file system not known as a stick or a share that shows every entry as
// one account's (an NFS export that maps every user to one, a virtual
// machine's shared folder, 9p), here the stick taken for one.
TEST(SavesOnAFatStick, SavesWorkOnAStickMountedForAnotherUser)
{
    TestDoubles::FatFolder stick(TestDoubles::configFolder(), true);
    if (!stick.missing().empty())
        GTEST_SKIP() << stick.missing();
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can be the other user here";
    fs::permissions(TestDoubles::configFolder(), fs::perms::owner_all | fs::perms::group_read |
                                                     fs::perms::group_exec | fs::perms::others_read |
                                                     fs::perms::others_exec);
    SetProgramFolder(stick.path());
    DataFileTestSupport::PrepareCatalogue(EditionPreset::Korvex);
    FillClientAnswers();
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "known as a stick" : "not known as a stick or a share");
        SetStickOrShareUnknown(!known);
        const TestDoubles::WithoutSuperuser user;
        struct stat root {};
        ASSERT_EQ(::stat(stick.path().c_str(), &root), 0);
        ASSERT_NE(root.st_uid, ::geteuid()) << "the stick shows another owner";

        std::string error;
        ASSERT_TRUE(ClientDataFile::WriteProfile(error)) << error;
        EXPECT_EQ(SavedCell(0, 6), Variant("Acme Widgets, Inc."));
        const std::string workbook = stick.path() + "/Report_Card.xlsx";
        if (known) {
            Spreadsheet::Workbook book;
            book.Worksheets(1).Range("A1").SetValue("on the stick");
            const Spreadsheet::SaveResult saved = Spreadsheet::SaveWorkbook(book, workbook);
            EXPECT_TRUE(saved.ok) << saved.reason;
        } else {
            // The workbook writer goes back over what it wrote, which this
            // stick's driver refuses where the file is not built elsewhere
            // first; the folder beside the workbook is taken all the same.
            const Files::TemporaryBeside temp(workbook);
            EXPECT_TRUE(temp.ok()) << temp.reason();
        }
        EXPECT_THAT(Hidden(stick.path()), testing::ElementsAre(".Korvexdata.txt.lock"));
    }
    SetStickOrShareUnknown(false);
}

}  // namespace
