#include "home/UnloadAndSave.h"

#include "core/ClientDataFileTestSupport.h"
#include "home/frmHome.h"
#include "platform/EndProgram.h"
#include "platform/ProgramFolder.h"
#include "platform/files/ReplacementFile.h"
#include "platform/files/SaveLock.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "support/Doubles.h"
#include "support/FileLimits.h"
#include "support/OtherCopy.h"
#include "timeestimate/frmTimeWksht.h"

#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace DataFileTestSupport;
using ClientDataFile::Profile;
using PublicVariables::QendraarrayFromFile;
using TestDoubles::dialogs;
using TestDoubles::endCalls;
using PublicVariables::LastProfileRow;
using PublicVariables::ProfileColumns;
using testing::HasSubstr;
using TestDoubles::FullDisk;
using TestDoubles::OtherCopy;

const Variant Tick(PublicVariables::Tick);

const std::string& DataFile()
{
    return PublicVariables::ProfileDataFile;
}

// A window's close: asks when something changed.
void CloseWindow()
{
    int cancel = 0;
    UnloadAndSave::UnloadMainWindow(cancel);
}

// Back to the state of a fresh exit attempt, the profile as `profile`.
void AgainFrom(const Profile& profile)
{
    Qendraarray = profile;
    PublicVariables::HRListModified = false;
    PublicVariables::HRListAutoModified = false;
    PublicVariables::TimeFactorsChanged = false;
    PublicVariables::CancelExit = false;
    endCalls() = 0;
    ClearProgramEnding();
    dialogs().reset();
}

TEST(SaveAndExit, AsksOnlyWhenTheProfileChanged)
{
    StartProgram(EditionPreset::Korvex, FillClientAnswers);
    const auto started = std::make_unique<Profile>(Qendraarray);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool asked;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a tick set and removed again",
         [] {
             Qendraarray(57, 3) = Tick;
             Qendraarray(57, 3) = Variant("");
         },
         false},
        {"a kept-in-list mark", [] { Qendraarray(57, 11) = Variant("i"); }, false},
        {"a catalogue column", [] { Qendraarray(57, 13) = Variant("n"); }, false},
        {"an unused column of row 0", [] { Qendraarray(0, 25) = Variant("x"); }, false},
        {"a tick", [] { Qendraarray(57, 3) = Tick; }, true},
        {"a removed tick", [] { Qendraarray(1, 1) = Variant(""); }, true},
        {"a comment", [] { Qendraarray(2, 6) = Variant("Review later"); }, true},
        {"the client's name", [] { Qendraarray(0, 6) = Variant("Acme Widgets"); }, true},
        {"the first time factor", [] { Qendraarray(0, 7) = Variant("250"); }, true},
        {"the last time factor", [] { Qendraarray(0, 24) = Variant("80"); }, true},
        {"a company flag", [] { Qendraarray(0, 30) = Variant(false); }, true},
        {"an answer of the last row", [] { Qendraarray(LastProfileRow, 1) = Tick; }, true},
        {"the time-factor form's flag", [] { PublicVariables::TimeFactorsChanged = true; }, true},
        {"a reset offering list", [] { PublicVariables::HRListAutoModified = true; }, true},
        {"a trimmed offering list", [] { PublicVariables::HRListModified = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgainFrom(*started);
        c.change();
        if (c.asked)
            dialogs().answer(Dialogs::vbCancel);
        CloseWindow();
        EXPECT_EQ(dialogs().boxes.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(endCalls(), c.asked ? 0 : 1);
        EXPECT_EQ(PublicVariables::CancelExit, c.asked);
    }
}

TEST(SaveAndExit, TheQuestionAndItsThreeAnswers)
{
    StartProgram(EditionPreset::Korvex, FillClientAnswers);
    const std::string before = ReadBytes(DataFile());
    const auto modified = std::filesystem::last_write_time(DataFile());
    Qendraarray(57, 3) = Tick;

    dialogs().answer(Dialogs::vbCancel);
    CloseWindow();
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    const auto& question = dialogs().boxes[0];
    EXPECT_EQ(question.title, "Save profile changes?");
    EXPECT_EQ(question.style, Dialogs::vbYesNoCancel + Dialogs::vbQuestion);
    EXPECT_EQ(question.text, "Save changes?\r\r(This HR Profile will be saved in a file named 'Korvexdata.txt' in "
                             "the folder:\r\r" +
                                 ProgramFolder() +
                                 "\r\rThis is the same folder as the current Korvex.exe application is running in.)");
    EXPECT_EQ(endCalls(), 0) << "Cancel keeps the program running";
    EXPECT_TRUE(PublicVariables::CancelExit);
    EXPECT_EQ(Qendraarray(57, 3), Tick);

    dialogs().answer(Dialogs::vbNo);
    CloseWindow();
    EXPECT_EQ(dialogs().boxes.size(), 2u) << "closing again asks again";
    EXPECT_EQ(endCalls(), 1);
    EXPECT_EQ(ReadBytes(DataFile()), before) << "No writes nothing";
    EXPECT_EQ(std::filesystem::last_write_time(DataFile()), modified);

    ClearProgramEnding();
    dialogs().answer(Dialogs::vbYes);
    CloseWindow();
    EXPECT_EQ(endCalls(), 2);
    auto saved = std::make_unique<Profile>();
    EXPECT_TRUE(ClientDataFile::ParseProfile(TextFile::FromWindows1252(ReadBytes(DataFile())), *saved).complete);
    EXPECT_EQ((*saved)(57, 3), Tick);
    EXPECT_EQ((*saved)(1, 1), Tick);
    EXPECT_FALSE(std::filesystem::exists(DataFile() + ".rejected"));
}

// Factors typed into the open time-factor form, no box left and no Done
// pressed, are kept at every way out that saves, though the exit runs no
// close of that window: the window's close asks because of them and Yes
// saves them, "Exit / Save Changes" of either menu saves them; an entry the
// form's check refuses keeps its column. "Exit / Don't Save Changes" saves
// nothing, and an exit never loads a form that was not loaded.
TEST(SaveAndExit, FactorsTypedIntoTheOpenTimeFactorFormAreKept)
{
    StartProgram(EditionPreset::Korvex, FillClientAnswers);
    const std::string file = ReadBytes(DataFile());
    const auto started = std::make_unique<Profile>(Qendraarray);
    UnloadAndSave::ExitAndSave();
    EXPECT_EQ(endCalls(), 1);
    EXPECT_FALSE(frmTimeWksht::isLoaded());

    struct Case {
        const char* name;
        std::function<void()> leave;
        bool asked;
        bool saved;
    };
    // A window that closed is loaded afresh by the next touch.
    const auto home = [](const char* name) { return [name] { ASSERT_TRUE(Menus::Trigger(&frmHome::instance(), name)); }; };
    const Case cases[] = {
        {"the home window closed", [] { frmHome::instance().close(); }, true, true},
        {"the home menu's Exit / Save Changes", home("mnuExitandSave"), false, true},
        {"the survey menu's Exit / Save Changes",
         [] { ASSERT_TRUE(Menus::Trigger(&frmSurvey::instance(), "mnuExitAndSave")); }, false, true},
        {"Exit / Don't Save Changes", home("mnuExitWithoutSave"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(DataFile(), file);
        bool cleanStart = false;
        ClientDataFile::ReadProfile(cleanStart);  // the file as a new start reads it
        AgainFrom(*started);
        PublicVariables::ExitWithoutSave = false;
        frmHome::instance().Show();
        frmTimeWksht& form = frmTimeWksht::instance();
        form.Show();
        form.Text1[2]->setText("50");    // new hires, 33 in the file
        form.Text1[3]->setText("many");  // terminations, 36 in the file
        if (c.asked)
            dialogs().answer(Dialogs::vbYes);

        c.leave();
        ASSERT_EQ(dialogs().boxes.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(dialogs().boxes[0].title, "Save profile changes?");
        }
        EXPECT_EQ(endCalls(), 1);
        if (!c.saved) {
            EXPECT_EQ(ReadBytes(DataFile()), file);
            continue;
        }
        auto saved = std::make_unique<Profile>();
        ASSERT_TRUE(ClientDataFile::ParseProfile(TextFile::FromWindows1252(ReadBytes(DataFile())), *saved).complete);
        EXPECT_EQ((*saved)(0, 11).asNumber(), 50);
        EXPECT_EQ((*saved)(0, 12).asNumber(), 36) << "the refused entry keeps its column";
        EXPECT_EQ((*saved)(0, 6), Variant("Acme Widgets, Inc."));
    }
}

// The program folder refuses new files, whoever runs the test.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)), restore_{folder_}
    {
        namespace fs = std::filesystem;
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        user_ = std::make_unique<TestDoubles::WithoutSuperuser>();
    }
    bool Holds() const
    {
        const std::string probe = folder_ + "/probe";
        std::FILE* file = std::fopen(probe.c_str(), "w");
        if (!file)
            return true;
        std::fclose(file);
        std::remove(probe.c_str());
        return false;
    }

private:
    // Gives the folder its rights back once the user is the superuser again.
    struct Restore {
        std::string folder;
        ~Restore() { std::filesystem::permissions(folder, std::filesystem::perms::owner_all); }
    };
    std::string folder_;
    Restore restore_;
    std::unique_ptr<TestDoubles::WithoutSuperuser> user_;
};

TEST(SaveAndExit, AFailedWriteIsReportedAndTheProgramRunsOnWithNothingLost)
{
    StartProgram(EditionPreset::Korvex, FillClientAnswers);
    const std::string before = ReadBytes(DataFile());
    Qendraarray(57, 3) = Tick;
    const auto changed = std::make_unique<Profile>(Qendraarray);

    struct Case {
        const char* name;
        std::function<std::shared_ptr<void>(bool& holds)> block;
        int error;  // its reason is the system's, in the desktop's language
        const char* advice;
    };
    const Case cases[] = {
        {"read-only folder",
         [](bool& holds) {
             auto folder = std::make_shared<ReadOnlyFolder>(ProgramFolder());
             holds = folder->Holds();
             return std::shared_ptr<void>(folder);
         },
         EACCES, "Make the folder writable"},
        {"full disk",
         [](bool& holds) {
             auto disk = std::make_shared<FullDisk>();
             holds = disk->Holds();
             return std::shared_ptr<void>(disk);
         },
         EFBIG, "Free some disk space"},
        {"a folder in the file's place",
         [](bool& holds) {
             // Put there after the load read the file, as the user might.
             std::filesystem::rename(DataFile(), DataFile() + ".moved");
             std::filesystem::create_directory(DataFile());
             holds = true;
             return std::shared_ptr<void>(nullptr, [](void*) {
                 std::filesystem::remove(DataFile());
                 std::filesystem::rename(DataFile() + ".moved", DataFile());
             });
         },
         EISDIR, "A folder named Korvexdata.txt stands where the file goes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgainFrom(*changed);
        dialogs().answer(Dialogs::vbYes);
        {
            bool holds = false;
            const auto blocked = c.block(holds);
            if (!holds) {
                dialogs().reset();
                ADD_FAILURE() << "this machine cannot make the folder read-only";
                continue;
            }
            if (ClientDataFile::ChangedOnDisk())
                dialogs().answer(Dialogs::vbYes);  // replace what stands there
            dialogs().answer(Dialogs::vbOK);
            CloseWindow();
        }
        ASSERT_GE(dialogs().boxes.size(), 2u);
        const auto& report = dialogs().boxes.back();
        EXPECT_EQ(report.style, Dialogs::vbOKOnly + Dialogs::vbCritical);
        EXPECT_THAT(report.text, HasSubstr(DataFile()));
        EXPECT_THAT(report.text, HasSubstr(std::string("(") + std::strerror(c.error) + ")"));
        EXPECT_THAT(report.text, HasSubstr(c.advice));
        EXPECT_EQ(endCalls(), 0);
        EXPECT_TRUE(PublicVariables::CancelExit) << "the window stays open";
        EXPECT_EQ(ReadBytes(DataFile()), before);
        EXPECT_EQ(Qendraarray(57, 3), Tick);
    }
}

TEST(SaveAndExit, ATrimmedListIsSavedWholeWithItsMarksAndSurvivesAFailedSave)
{
    StartProgram(EditionPreset::Korvex, [] {
        FillClientAnswers();
        Qendraarray(0, 28) = Variant(true);
    });
    // The items the file marked as kept, at their catalogue rows.
    std::vector<int> kept;
    for (int row = 1; row <= LastProfileRow; ++row)
        if (QendraarrayFromFile(row, 11) == Variant("i"))
            kept.push_back(row);
    ASSERT_TRUE(PublicVariables::HRListModified);
    ASSERT_EQ(PublicVariables::TotalNoItems, static_cast<int>(kept.size()));
    Qendraarray(2, 5) = Tick;  // the second kept item
    const auto trimmed = std::make_unique<Profile>(Qendraarray);
    const std::string count = frmHome::instance().Label8->Caption();
    const std::string before = ReadBytes(DataFile());

    PublicVariables::ExitViaWindowClose = false;
    dialogs().answer(Dialogs::vbOK);
    {
        FullDisk disk;
        UnloadAndSave::SaveProfileAndExit();
    }
    EXPECT_EQ(endCalls(), 0);
    EXPECT_EQ(ReadBytes(DataFile()), before);
    EXPECT_TRUE(PublicVariables::HRListModified) << "the list stays trimmed";
    EXPECT_EQ(PublicVariables::TotalNoItems, static_cast<int>(kept.size()));
    EXPECT_EQ(frmHome::instance().Label8->Caption(), count);
    for (int row = 0; row <= LastProfileRow; ++row)
        for (int column = 0; column < ProfileColumns; ++column)
            ASSERT_TRUE(CoreTestSupport::SameCell(Qendraarray(row, column), (*trimmed)(row, column)))
                << "row " << row << ", column " << column;

    UnloadAndSave::SaveProfileAndExit();
    EXPECT_EQ(endCalls(), 1) << "saved without a question";
    auto saved = std::make_unique<Profile>();
    ASSERT_TRUE(ClientDataFile::ParseProfile(TextFile::FromWindows1252(ReadBytes(DataFile())), *saved).complete);
    for (int row = 1; row < LastProfileRow; ++row) {
        ASSERT_EQ((*saved)(row, 0), QendraarrayFromFile(row, 0)) << "the full catalogue, row " << row;
        const bool marked = std::find(kept.begin(), kept.end(), row) != kept.end();
        EXPECT_EQ((*saved)(row, 11) == Variant("i"), marked) << "row " << row;
    }
    EXPECT_TRUE(CoreTestSupport::SameCell((*saved)(0, 28), Variant(true)));
    EXPECT_EQ((*saved)(kept[1], 5), Tick) << "the answer went back to the item's catalogue row";
}

TEST(SaveAndExit, AListThatCannotBePutBackIsNotSaved)
{
    StartProgram(EditionPreset::Korvex, FillClientAnswers);
    const std::string before = ReadBytes(DataFile());
    PublicVariables::HRListModified = true;  // without the mark in row 0
    const auto profile = std::make_unique<Profile>(Qendraarray);

    PublicVariables::ExitViaWindowClose = false;
    dialogs().answer(Dialogs::vbOK);
    UnloadAndSave::SaveProfileAndExit();
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_NE(dialogs().boxes[0].text.find(DataFile()), std::string::npos);
    EXPECT_EQ(endCalls(), 0);
    EXPECT_TRUE(PublicVariables::CancelExit);
    EXPECT_EQ(ReadBytes(DataFile()), before);
    EXPECT_TRUE(PublicVariables::HRListModified);
    for (int row = 0; row <= LastProfileRow; ++row)
        ASSERT_EQ(Qendraarray(row, 0), (*profile)(row, 0)) << row;
}

TEST(SaveAndExit, ARejectedFileIsKeptAsideBeforeItIsReplaced)
{
    dialogs().answer(Dialogs::vbOK);  // the mismatch message at the load
    StartProgram(EditionPreset::Korvex, [] {
        FillClientAnswers();
        Qendraarray(5, 0) = Variant("An item of an older catalogue");
    });
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_TRUE(ClientDataFile::FileRejectedAtLoad());
    const std::string rejected = ReadBytes(DataFile());

    dialogs().answer(Dialogs::vbYes);  // asked without edits: the rejected answers differ
    dialogs().answer(Dialogs::vbOK);   // where the rejected file was kept
    CloseWindow();
    EXPECT_EQ(endCalls(), 1);
    EXPECT_EQ(ReadBytes(DataFile() + ".rejected"), rejected);
    ASSERT_EQ(dialogs().boxes.size(), 3u);
    EXPECT_EQ(dialogs().boxes[2].text, "The earlier data file, which could not be used, was kept as "
                                       "Korvexdata.txt.rejected in the folder:\r\r" +
                                           ProgramFolder());
    EXPECT_EQ(dialogs().boxes[2].icon(), Dialogs::vbInformation);
    auto saved = std::make_unique<Profile>();
    ASSERT_TRUE(ClientDataFile::ParseProfile(TextFile::FromWindows1252(ReadBytes(DataFile())), *saved).complete);
    EXPECT_EQ((*saved)(5, 0), Qendraarray(5, 0));
    EXPECT_TRUE((*saved)(1, 1).isEmpty()) << "the clean profile was saved";
}

// Two copies of the program in one folder: the second save finds that the
// file is no longer the one it read, and replaces it only on Yes.
TEST(SaveAndExit, AFileChangedByAnotherCopyIsReplacedOnlyWhenTheUserSaysSo)
{
    struct Case {
        const char* name;
        bool fileAtStart;
        std::function<void()> otherCopy;  // what happens on disk meanwhile
        bool asked;
    };
    const Case cases[] = {
        {"nothing", true, [] {}, false},
        {"the other copy saved", true,
         [] {
             auto other = std::make_unique<Profile>(Qendraarray);
             (*other)(3, 6) = Variant("saved by the other copy");
             std::string error;
             ASSERT_TRUE(TextFile::WriteReplacing(DataFile(), ClientDataFile::FormatProfile(*other), error));
         },
         true},
        {"the file was removed", true, [] { std::filesystem::remove(DataFile()); }, true},
        {"the other copy made the first file", false,
         [] { WriteBytes(DataFile(), ReadBytes(DataFile() + ".other")); }, true},
        {"still no file", false, [] {}, false},
    };
    for (const Case& c : cases) {
        for (const int answer : {Dialogs::vbNo, Dialogs::vbYes}) {
            SCOPED_TRACE(std::string(c.name) + (answer == Dialogs::vbYes ? ", Yes" : ", No"));
            TestDoubles::resetAll();
            Qendraarray.clear();
            PrepareCatalogue(EditionPreset::Korvex);
            std::string error;
            if (c.fileAtStart) {
                FillClientAnswers();
                ASSERT_TRUE(ClientDataFile::WriteProfile(error)) << error;
            } else {
                ASSERT_TRUE(TextFile::WriteReplacing(DataFile() + ".other",
                                                     ClientDataFile::FormatProfile(Qendraarray), error));
            }
            bool cleanStart = false;
            ClientDataFile::ReadProfile(cleanStart);  // as the survey form's load does
            AgainFrom(Qendraarray);
            c.otherCopy();
            const bool existed = std::filesystem::exists(DataFile());
            const std::string onDisk = existed ? ReadBytes(DataFile()) : std::string();
            Qendraarray(57, 3) = Tick;

            PublicVariables::ExitViaWindowClose = false;
            if (c.asked)
                dialogs().answer(answer);
            UnloadAndSave::SaveProfileAndExit();
            ASSERT_EQ(dialogs().boxes.size(), c.asked ? 1u : 0u);
            const bool replaced = !c.asked || answer == Dialogs::vbYes;
            if (c.asked) {
                const auto& box = dialogs().boxes[0];
                EXPECT_EQ(box.style, Dialogs::vbYesNo + Dialogs::vbExclamation + Dialogs::vbDefaultButton2);
                EXPECT_EQ(box.title, "Vantorel software");
                EXPECT_THAT(box.text, HasSubstr("has been changed since this program opened it"));
                EXPECT_THAT(box.text, HasSubstr(DataFile()));
            }
            EXPECT_EQ(endCalls(), replaced ? 1 : 0);
            EXPECT_EQ(PublicVariables::CancelExit, !replaced) << "No keeps the program running";
            if (replaced) {
                auto saved = std::make_unique<Profile>();
                ASSERT_TRUE(
                    ClientDataFile::ParseProfile(TextFile::FromWindows1252(ReadBytes(DataFile())), *saved).complete);
                EXPECT_EQ((*saved)(57, 3), Tick);
            } else {
                EXPECT_EQ(std::filesystem::exists(DataFile()), existed);
                EXPECT_EQ(existed ? ReadBytes(DataFile()) : std::string(), onDisk) << "nothing written";
            }
            if (!c.asked)
                break;  // no question, no answer to vary
        }
    }
}

// A start in a fresh folder whose load read a file of the client's answers.
void StartFromAFileOfAnswers()
{
    TestDoubles::resetAll();
    ReadBackAFileOfAnswers();
    AgainFrom(Qendraarray);
}

// After another copy saved the file that this one read, this copy's save
// asked once whether to replace it: No kept the other copy's file, with
// its comment in row 3, and the program runs on; Yes saved this copy's
// profile, with its tick in row 57, and ended. The file as saved.
std::unique_ptr<Profile> AskedThenSavedAsAnswered(int answer)
{
    auto saved = std::make_unique<Profile>();
    EXPECT_EQ(dialogs().boxes.size(), 1u);
    if (!dialogs().boxes.empty()) {
        EXPECT_THAT(dialogs().boxes[0].text, HasSubstr("has been changed since this program opened it"));
    }
    EXPECT_TRUE(ClientDataFile::ParseProfile(TextFile::FromWindows1252(ReadBytes(DataFile())), *saved).complete);
    EXPECT_EQ(endCalls(), answer == Dialogs::vbNo ? 0 : 1);
    if (answer == Dialogs::vbNo) {
        EXPECT_EQ((*saved)(3, 6), Variant("saved by the other copy"));
    } else {
        EXPECT_TRUE((*saved)(3, 6).isEmpty()) << "replaced, as the user said";
        EXPECT_EQ((*saved)(57, 3), Tick);
    }
    return saved;
}

// This copy saves at its exit, answering `answer` when asked, while
// another copy saves its file at once (`starts` sets it up) when this save
// is at `step`; the question comes and the file is as the answer says.
void SaveWhileAnotherCopySavesAt(ReplacementFile::Step step, int answer, const std::function<void()>& starts = {})
{
    bool otherSaved = false;
    ReplacementFile::SetStepHook([&](ReplacementFile::Step at) {
        if (at != step || otherSaved)
            return;
        otherSaved = true;
        OtherCopy other([&starts](const OtherCopy::Pause&) {
            ReplacementFile::SetStepHook({});
            if (starts)
                starts();
            Qendraarray(3, 6) = Variant("saved by the other copy");
            std::string failure;
            bool changed = false;
            return ClientDataFile::WriteProfile(failure, nullptr, &changed);
        });
        EXPECT_TRUE(other.finish()) << "the other copy saved at once";
    });
    Qendraarray(57, 3) = Tick;
    PublicVariables::ExitViaWindowClose = false;
    dialogs().answer(answer);
    UnloadAndSave::SaveProfileAndExit();
    ReplacementFile::SetStepHook({});
    EXPECT_TRUE(otherSaved);
    AskedThenSavedAsAnswered(answer);
}

// Two copies that read the same file save at the same moment, the other
// copy's save held at one of its steps while this copy saves. This copy's
// save waits for the other's, then finds its file and asks; nothing the
// other copy saved is lost without the user's Yes.
TEST(SaveAndExit, OfTwoCopiesSavingAtOnceTheLaterAlwaysAsks)
{
    using Step = ReplacementFile::Step;
    const struct {
        const char* name;
        Step step;
    } holds[] = {{"held at the write", Step::Write},
                 {"held after the sync", Step::Synced},
                 {"held before the rename", Step::Rename}};
    for (const auto& hold : holds) {
        for (const int answer : {Dialogs::vbNo, Dialogs::vbYes}) {
            SCOPED_TRACE(std::string(hold.name) + (answer == Dialogs::vbYes ? ", Yes" : ", No"));
            StartFromAFileOfAnswers();  // both copies read it
            OtherCopy other([step = hold.step](const OtherCopy::Pause& pause) {
                ReplacementFile::SetStepHook([&](Step at) {
                    if (at == step)
                        pause();
                });
                Qendraarray(3, 6) = Variant("saved by the other copy");
                std::string failure;
                return ClientDataFile::WriteProfile(failure);
            });
            ASSERT_TRUE(other.paused);
            // The other copy goes on once this one waits for it.
            SaveLock::SetWaitStep([&] {
                other.finish();
                return true;
            });
            Qendraarray(57, 3) = Tick;
            PublicVariables::ExitViaWindowClose = false;
            dialogs().answer(answer);
            UnloadAndSave::SaveProfileAndExit();
            SaveLock::SetWaitStep({});
            EXPECT_TRUE(other.finish()) << "the other copy saved";

            const auto saved = AskedThenSavedAsAnswered(answer);
            if (answer == Dialogs::vbNo) {
                EXPECT_TRUE((*saved)(57, 3).isEmpty());
            }
        }
    }
}

// The save lock is the kernel's: a copy that ended while it held the lock,
// however it ended, holds nothing, and its lock file blocks no save. A copy
// stopped while it holds the lock is waited for only so long; the save then
// says why nothing was saved, and the program keeps running.
TEST(SaveAndExit, TheSaveLockOfACopyThatEndedNeverBlocksAndOneStillHeldIsWaitedForOnlySoLong)
{
    struct Case {
        const char* name;
        bool holderStaysStopped;
        bool saved;
    };
    const Case cases[] = {
        {"the holder ended", false, true},
        {"the holder is stopped", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFromAFileOfAnswers();
        const std::string before = ReadBytes(DataFile());
        OtherCopy holder([stays = c.holderStaysStopped](const OtherCopy::Pause& pause) {
            const SaveLock lock(DataFile());
            if (stays)
                pause();
            return !lock.busy();
        });
        if (!c.holderStaysStopped) {
            EXPECT_TRUE(holder.finish());
        }
        ASSERT_TRUE(std::filesystem::exists(ProgramFolder() + "/.Korvexdata.txt.lock"));
        int waits = 0;
        SaveLock::SetWaitStep([&] { return ++waits < 3; });
        Qendraarray(57, 3) = Tick;
        PublicVariables::ExitViaWindowClose = false;
        if (!c.saved)
            dialogs().answer(Dialogs::vbOK);
        UnloadAndSave::SaveProfileAndExit();
        SaveLock::SetWaitStep({});
        EXPECT_EQ(waits, c.saved ? 0 : 3);
        EXPECT_EQ(endCalls(), c.saved ? 1 : 0);
        if (c.saved) {
            EXPECT_TRUE(dialogs().boxes.empty());
            continue;
        }
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_THAT(dialogs().boxes[0].text, HasSubstr("another copy of the program is saving it at this moment"));
        EXPECT_EQ(ReadBytes(DataFile()), before);
        EXPECT_TRUE(holder.finish());
        UnloadAndSave::SaveProfileAndExit();
        EXPECT_EQ(endCalls(), 1) << "saved once the holder let go";
    }
}

// Where no lock can be had beside the file, the save looks at the file once
// more immediately before its rename: another copy's save that came
// between this save's first look and its rename is found, and the user is
// asked, as when the lock is held; nothing is lost without a word.
TEST(SaveAndExit, WithoutTheLockAnotherCopysSaveJustBeforeTheRenameIsFoundAndAsked)
{
    namespace fs = std::filesystem;
    using Step = ReplacementFile::Step;
    struct Case {
        const char* name;
        std::function<void(const std::string& lock)> block;
        bool asAnotherUser;  // the lock file is this test's, the save another user's
    };
    const Case cases[] = {
        {"a folder at the lock's name", [](const std::string& lock) { fs::create_directory(lock); }, false},
        {"a pipe at the lock's name", [](const std::string& lock) { ::mkfifo(lock.c_str(), 0666); }, false},
        {"a link at the lock's name", [](const std::string& lock) { fs::create_symlink("elsewhere", lock); }, false},
        {"a lock file another user left closed",
         [](const std::string& lock) {
             std::ofstream(lock).close();
             ::chmod(lock.c_str(), 0600);
         },
         true},
    };
    for (const Case& c : cases) {
        for (const int answer : {Dialogs::vbNo, Dialogs::vbYes}) {
            SCOPED_TRACE(std::string(c.name) + (answer == Dialogs::vbYes ? ", Yes" : ", No"));
            StartFromAFileOfAnswers();
            const std::string lock = ProgramFolder() + "/.Korvexdata.txt.lock";
            fs::remove(lock);  // the one the start's save made
            c.block(lock);
            fs::permissions(ProgramFolder(), fs::perms::all);  // the other user may write there
            std::unique_ptr<TestDoubles::WithoutSuperuser> user;
            if (c.asAnotherUser)
                user = std::make_unique<TestDoubles::WithoutSuperuser>();
            ASSERT_FALSE(SaveLock(DataFile()).held()) << "no lock can be had here";

            // The other copy saves the whole file while this one is held
            // immediately before its rename.
            SaveWhileAnotherCopySavesAt(Step::Rename, answer);
            user.reset();
            for (const auto& entry : fs::directory_iterator(ProgramFolder()))
                EXPECT_FALSE(entry.path().extension() == ".tmp") << "left behind: " << entry.path();
        }
    }
}

// Two copies in one folder through two paths whose locks do not meet (a
// share used from two computers, one folder mounted twice): each takes
// "its" lock, here the other copy by finding its lock file anew. The other
// copy saves while this one, holding its lock, is held after its first
// look (its sync slowed) or just before its rename; the look just before
// the rename finds the other copy's file, and the user is asked.
TEST(SaveAndExit, ACopyWhoseLockDoesNotMeetThisOnesIsFoundJustBeforeTheRename)
{
    namespace fs = std::filesystem;
    using Step = ReplacementFile::Step;
    for (const Step step : {Step::Synced, Step::Rename}) {
        for (const int answer : {Dialogs::vbNo, Dialogs::vbYes}) {
            SCOPED_TRACE(std::string(step == Step::Synced ? "after the sync" : "before the rename") +
                         (answer == Dialogs::vbYes ? ", Yes" : ", No"));
            StartFromAFileOfAnswers();
            const std::string second = TestDoubles::configFolder() + "/second mount";
            fs::create_directory_symlink(ProgramFolder(), second);
            SaveWhileAnotherCopySavesAt(step, answer, [&second] {
                SetProgramFolder(second);
                ClientDataFile::SetProfileDataFile();
                fs::remove(second + "/.Korvexdata.txt.lock");  // not the one this copy holds
            });
        }
    }
}

// A data file kept as a link (to a synced or a shared folder) is saved where
// the link leads, beside that file, and the link stays. Where it cannot be
// saved there, or the link is not followed, the message says so and nothing
// changes.
TEST(SaveAndExit, ADataFileKeptAsALinkIsSavedWhereTheLinkLeads)
{
    namespace fs = std::filesystem;
    const std::string shared = TestDoubles::configFolder() + "/shared";
    const std::string sharedFile = shared + "/Korvexdata.txt";
    struct Case {
        const char* name;
        // Puts the links in place (the profile's file is at sharedFile);
        // returns the file the save should write, or nothing when none.
        std::function<std::string()> link;
        bool asAnotherUser;
        std::vector<std::string> told;  // in the message, when nothing is saved
    };
    const Case cases[] = {
        {"a link", [&] {
             fs::create_symlink(sharedFile, DataFile());
             return sharedFile;
         },
         false, {}},
        {"a relative link", [&] {
             fs::create_symlink(fs::relative(sharedFile, ProgramFolder()), DataFile());
             return sharedFile;
         },
         false, {}},
        {"two links in a row", [&] {
             fs::create_symlink(sharedFile, TestDoubles::configFolder() + "/second link");
             fs::create_symlink(TestDoubles::configFolder() + "/second link", DataFile());
             return sharedFile;
         },
         false, {}},
        {"a link to a file not made yet", [&] {
             fs::remove(sharedFile);
             fs::create_symlink(shared + "/New.txt", DataFile());
             return shared + "/New.txt";
         },
         false, {}},
        {"a link into a folder that is not there", [&] {
             fs::create_symlink(shared + "/gone/Korvexdata.txt", DataFile());
             return std::string();
         },
         false,
         {"it is a link to " + shared + "/gone/Korvexdata.txt, where the file could not be saved: " +
              std::strerror(ENOENT),
          "The folder the link leads to is not there"}},
        {"a link into a folder closed to the user", [&] {
             fs::create_symlink(sharedFile, DataFile());
             fs::permissions(shared, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
             fs::permissions(sharedFile, fs::perms::all);
             return std::string();
         },
         true,
         {"it is a link to " + sharedFile + ", where the file could not be saved: " + std::strerror(EACCES),
          "Make the folder " + shared + " writable"}},
        {"a link another user made", [&] {
             fs::create_symlink(sharedFile, DataFile());
             EXPECT_EQ(::lchown(DataFile().c_str(), 65534, 65534), 0);
             return std::string();
         },
         false, {"it is a link that another user made, which this program does not follow"}},
        {"links that go round", [&] {
             fs::create_symlink(DataFile(), TestDoubles::configFolder() + "/round");
             fs::create_symlink(TestDoubles::configFolder() + "/round", DataFile());
             return std::string();
         },
         false, {std::strerror(ELOOP)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFromAFileOfAnswers();
        fs::create_directories(shared);
        fs::rename(DataFile(), sharedFile);
        const std::string target = c.link();
        const std::string link = fs::read_symlink(DataFile()).string();
        bool cleanStart = false;
        ClientDataFile::ReadProfile(cleanStart);  // the start read the file through the link
        AgainFrom(Qendraarray);
        const std::string before = fs::exists(sharedFile) ? ReadBytes(sharedFile) : std::string();
        // Everyone may look into the folders; the folder the link leads to
        // stays closed where the case says so.
        for (const std::string& folder : {TestDoubles::configFolder(), ProgramFolder()})
            fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
        std::unique_ptr<TestDoubles::WithoutSuperuser> user;
        if (c.asAnotherUser)
            user = std::make_unique<TestDoubles::WithoutSuperuser>();

        Qendraarray(57, 3) = Tick;
        PublicVariables::ExitViaWindowClose = false;
        if (target.empty())
            dialogs().answer(Dialogs::vbOK);
        UnloadAndSave::SaveProfileAndExit();
        user.reset();

        EXPECT_TRUE(fs::is_symlink(DataFile())) << "the link stays";
        EXPECT_EQ(fs::read_symlink(DataFile()).string(), link);
        if (!target.empty()) {
            EXPECT_TRUE(dialogs().boxes.empty()) << dialogs().boxes[0].text;
            EXPECT_EQ(endCalls(), 1);
            auto saved = std::make_unique<Profile>();
            ASSERT_TRUE(
                ClientDataFile::ParseProfile(TextFile::FromWindows1252(ReadBytes(target)), *saved).complete);
            EXPECT_EQ((*saved)(57, 3), Tick);
            for (const std::string& folder : {shared, ProgramFolder()})
                for (const auto& entry : fs::directory_iterator(folder))
                    EXPECT_FALSE(entry.path().extension() == ".tmp") << "left behind: " << entry.path();
        } else {
            ASSERT_EQ(dialogs().boxes.size(), 1u);
            EXPECT_EQ(endCalls(), 0);
            for (const std::string& told : c.told)
                EXPECT_THAT(dialogs().boxes[0].text, HasSubstr(told));
            EXPECT_EQ(fs::exists(sharedFile) ? ReadBytes(sharedFile) : std::string(), before) << "nothing changed";
        }
        fs::permissions(shared, fs::perms::owner_all);
        fs::remove_all(shared);
    }
}

// What this program saved is its own: a second save, after a first that
// failed on something else or that the tests let run on, does not ask.
TEST(SaveAndExit, TheFileItSavedItselfIsNotTakenForAnotherCopys)
{
    StartProgram(EditionPreset::Korvex, FillClientAnswers);
    Qendraarray(57, 3) = Tick;
    PublicVariables::ExitViaWindowClose = false;
    UnloadAndSave::SaveProfileAndExit();
    EXPECT_EQ(endCalls(), 1);
    Qendraarray(58, 3) = Tick;
    ClearProgramEnding();
    UnloadAndSave::SaveProfileAndExit();
    EXPECT_EQ(endCalls(), 2);
    EXPECT_TRUE(dialogs().boxes.empty());
}

}  // namespace
