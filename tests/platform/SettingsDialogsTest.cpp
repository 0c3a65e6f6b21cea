/*
 * These tests pin how settings are stored, how message and input boxes are shown and answered, and
 * which targets may be opened. Settings go to real ini files in a test configuration folder, so
 * each case writes a file, calls the store and reads the bytes back. Boxes and opened targets
 * instead go to recording doubles: a test queues answers first, makes the call, then inspects what
 * was recorded. The backend is shared state, so a test that switches to the real boxes has to put
 * the double back.
 */
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/Shell.h"

#include "support/Doubles.h"
#include "support/FileLimits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

TEST(Settings, RoundTripKeepsTextsPerApplication)
{
    // Nothing is stored yet at this point, so the last argument comes back; the test relies on
    // starting without a Vureder7 file that holds this value.
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "AutoSave", "True"), "True");  // default
    Settings::SaveSetting("Vureder7", "Mode", "AutoSave", "False");
    Settings::SaveSetting("Vureder7", "Mode", "Rank", "0");
    Settings::SaveSetting("OnlineSurvey", "MostRecentProcess", "Rank", "a, b");
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "AutoSave", "True"), "False");
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "Rank", "2"), "0");
    EXPECT_EQ(Settings::GetSetting("OnlineSurvey", "MostRecentProcess", "Rank"), "a, b");
    // The section is part of the key: Rank was stored under Mode, so the same key under Other
    // still gives the default.
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Other", "Rank", "x"), "x");
    EXPECT_TRUE(std::filesystem::exists(TestDoubles::configFolder() + "/Vureder7.ini"));
    EXPECT_TRUE(std::filesystem::exists(TestDoubles::configFolder() + "/OnlineSurvey.ini"));
}

// Only a write that did not reach the file fails: a file with lines the
// store cannot read still takes the value.
TEST(Settings, AWriteFailsOnlyWhenTheValueDidNotReachTheFile)
{
    const std::string file = TestDoubles::configFolder() + "/Vureder7.ini";
    struct Case {
        const char* name;
        const char* contents;
    } cases[] = {
        {"a well-formed file", "[Mode]\nRank=0\n"},
        {"a section without its bracket", "[Mode\nRank=0\n"},
        {"a key without a value", "[Mode]\nRank\n"},
        {"bytes of another encoding", "\xFF\xFE[Mode]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the store opens it.
        std::ofstream(file, std::ios::trunc) << c.contents;
        EXPECT_TRUE(Settings::SaveSetting("Vureder7", "Mode", "AutoSave", "False"));
        std::ifstream in(file);
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Looks just for the new line, so the test leaves open what becomes of the lines the store
        // could not read.
        EXPECT_NE(written.find("AutoSave=False"), std::string::npos) << written;
    }

    // A file that cannot be replaced: its folder refuses new files.
    namespace fs = std::filesystem;
    std::ofstream(file, std::ios::trunc) << "[Mode\nRank=0\n";
    // Creating or renaming a file needs write permission on its folder, not on the file, so taking
    // that bit from the folder is what blocks the save.
    fs::permissions(TestDoubles::configFolder(), fs::perms::owner_read | fs::perms::owner_exec |
                                                     fs::perms::group_exec | fs::perms::others_exec);
    bool saved = true;
    {
        // The superuser passes permission checks, so the refusal can be seen only as another user.
        // The inner block ends the guard's life before the folder is opened up again.
        TestDoubles::WithoutSuperuser user;
        if (access(TestDoubles::configFolder().c_str(), W_OK) != 0)
            saved = Settings::SaveSetting("Vureder7", "Mode", "AutoSave", "True");
        else
            saved = false;  // a folder this user may still write in: nothing to test
    }
    // Comes before the check, so the folder is writable again for whatever follows, even when the
    // expectation fails.
    fs::permissions(TestDoubles::configFolder(), fs::perms::owner_all);
    EXPECT_FALSE(saved);
}

// The value the file holds already leaves the file untouched; any other
// value, or a file the store cannot read, is written.
TEST(Settings, TheValueTheFileHoldsIsNotWrittenAgain)
{
    const std::string file = TestDoubles::configFolder() + "/Vureder7.ini";
    struct Case {
        const char* name;
        const char* contents;
        const char* value;
        // Judged from the bytes alone: the surplus blank lines after the value give a rewrite
        // something to tidy away, so unchanged bytes mean the file was left as it stood.
        bool rewritten;
    } cases[] = {
        {"the same value", "[Mode]\nAutoSave=False\n\n\n", "False", false},
        {"another value", "[Mode]\nAutoSave=False\n\n\n", "True", true},
        {"the same value in another section", "[Other]\nAutoSave=False\n\n\n", "False", true},
        {"the same value in a file with a broken line", "[Mode]\nAutoSave=False\n[Broken\n", "False", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::trunc) << c.contents;
        EXPECT_TRUE(Settings::SaveSetting("Vureder7", "Mode", "AutoSave", c.value));
        std::ifstream in(file);
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (c.rewritten)
            EXPECT_NE(written, c.contents);
        else
            EXPECT_EQ(written, c.contents);
        // Holds whether the write was skipped or made; in the case with the broken line the value
        // must be readable from what the store wrote.
        EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "AutoSave"), c.value);
    }
}

TEST(Dialogs, BoxesAreRecordedAndAnsweredFromTheQueue)
{
    auto& d = TestDoubles::dialogs();
    Dialogs::SetApplicationTitle("Korvex");
    // The answer has to be queued before the call, because MsgBox takes it from the queue and
    // returns without waiting for a user.
    d.answer(Dialogs::vbNo);
    EXPECT_EQ(Dialogs::MsgBox("Save?\rReally", Dialogs::vbYesNoCancel + Dialogs::vbQuestion), Dialogs::vbNo);
    ASSERT_EQ(d.boxes.size(), 1u);
    EXPECT_EQ(d.boxes[0].title, "Korvex");
    EXPECT_EQ(d.boxes[0].text, "Save?\rReally");  // carriage returns stay in the text
    // The caller passes buttons and icon as one sum; the recorded box takes it apart again, so
    // each part can be compared alone.
    EXPECT_EQ(d.boxes[0].buttons(), Dialogs::vbYesNoCancel);
    EXPECT_EQ(d.boxes[0].icon(), Dialogs::vbQuestion);

    // Two answers are queued and used in order: the first InputBox gets the typed text, the second
    // the cancellation.
    d.type("75");
    d.cancelInput();
    EXPECT_EQ(Dialogs::InputBox("Percent?", "Title", "75"), "75");
    // Cancelling gives the empty text and not the default "75", so a caller cannot tell it from an
    // empty entry.
    EXPECT_EQ(Dialogs::InputBox("Percent?", "Title", "75"), "");
    EXPECT_EQ(d.inputBoxes.at(1).defaultText, "75");
    // A carriage return followed by a line feed counts as one line end, so the three breaks here
    // give three line feeds and no blank line.
    EXPECT_EQ(Dialogs::DisplayText("a\rb\r\nc\nd"), "a\nb\nc\nd");
}

// A box with a short text is still as wide as its title, so the window
// manager shows the title whole.
TEST(Dialogs, ABoxIsWideEnoughForItsTitle)
{
    Dialogs::SetBackend(nullptr);  // the real boxes
    struct Case {
        const char* title;
        const char* text;
    } cases[] = {{"Vantorel software", "OK?"}, {"Time Estimate Factors", "Enter a valid number."},
                 {"Current Korvex.exe application and reports folder", "x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Both widths stay 0 if the callback finds no message box, and the comparison below then
        // fails, since 0 is not greater than 100.
        int width = 0;
        int titleWidth = 0;
        // MsgBox blocks in its own event loop until the box is closed, so the timer is set
        // beforehand. It fires inside that loop, measures the box and clicks OK, which lets MsgBox
        // return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            QFont bold = QApplication::font();
            bold.setBold(true);
            titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(Dialogs::MsgBox(c.text, Dialogs::vbOKOnly + Dialogs::vbCritical, c.title), Dialogs::vbOK);
        EXPECT_GT(width, titleWidth + 100) << "room for the title bar's icon and buttons beside it";
    }
    // Without this, later tests would open real boxes and wait for a click.
    Dialogs::SetBackend(&TestDoubles::dialogs());
}

TEST(Shell, OnlyWebAddressesAndExistingFilesAreOpened)
{
    auto& s = TestDoubles::shell();
    EXPECT_TRUE(Shell::Open("https://example.com/calc"));
    EXPECT_TRUE(Shell::Open("http://example.com"));
    EXPECT_FALSE(Shell::Open("javascript:alert(1)"));
    EXPECT_FALSE(Shell::Open("ftp://example.com/x"));
    // A local target is judged by whether it exists: the missing workbook is refused, while the
    // folder itself is accepted.
    EXPECT_FALSE(Shell::Open(TestDoubles::programFolder() + "/none.xlsx"));
    EXPECT_TRUE(Shell::Open(TestDoubles::programFolder()));
    // The two web addresses and the folder; the three refused targets must not reach the backend.
    EXPECT_EQ(s.opened.size(), 3u);
    EXPECT_TRUE(Shell::Start("/bin/true", {"a b", "c"}));
    ASSERT_EQ(s.started.size(), 1u);
    // Arguments travel as a list, so "a b" stays one argument and is not split at its blank.
    EXPECT_EQ(s.started[0].arguments.size(), 2u);
}

}  // namespace
