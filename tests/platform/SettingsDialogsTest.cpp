#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/Shell.h"

#include "support/Doubles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(Settings, RoundTripKeepsTextsPerApplication)
{
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "AutoSave", "True"), "True");  // default
    Settings::SaveSetting("Vureder7", "Mode", "AutoSave", "False");
    Settings::SaveSetting("Vureder7", "Mode", "Rank", "0");
    Settings::SaveSetting("OnlineSurvey", "MostRecentProcess", "Rank", "a, b");
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "AutoSave", "True"), "False");
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "Rank", "2"), "0");
    EXPECT_EQ(Settings::GetSetting("OnlineSurvey", "MostRecentProcess", "Rank"), "a, b");
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Other", "Rank", "x"), "x");
    EXPECT_TRUE(std::filesystem::exists(TestDoubles::configFolder() + "/Vureder7.ini"));
    EXPECT_TRUE(std::filesystem::exists(TestDoubles::configFolder() + "/OnlineSurvey.ini"));
}

TEST(Dialogs, BoxesAreRecordedAndAnsweredFromTheQueue)
{
    auto& d = TestDoubles::dialogs();
    Dialogs::SetApplicationTitle("Korvex");
    d.answer(Dialogs::vbNo);
    EXPECT_EQ(Dialogs::MsgBox("Save?\rReally", Dialogs::vbYesNoCancel + Dialogs::vbQuestion), Dialogs::vbNo);
    ASSERT_EQ(d.boxes.size(), 1u);
    EXPECT_EQ(d.boxes[0].title, "Korvex");
    EXPECT_EQ(d.boxes[0].text, "Save?\rReally");  // carriage returns stay in the text
    EXPECT_EQ(d.boxes[0].buttons(), Dialogs::vbYesNoCancel);
    EXPECT_EQ(d.boxes[0].icon(), Dialogs::vbQuestion);

    d.type("75");
    d.cancelInput();
    EXPECT_EQ(Dialogs::InputBox("Percent?", "Title", "75"), "75");
    EXPECT_EQ(Dialogs::InputBox("Percent?", "Title", "75"), "");
    EXPECT_EQ(d.inputBoxes.at(1).defaultText, "75");
    EXPECT_EQ(Dialogs::DisplayText("a\rb\r\nc\nd"), "a\nb\nc\nd");
}

TEST(Shell, OnlyWebAddressesAndExistingFilesAreOpened)
{
    auto& s = TestDoubles::shell();
    EXPECT_TRUE(Shell::Open("https://example.com/calc"));
    EXPECT_TRUE(Shell::Open("http://example.com"));
    EXPECT_FALSE(Shell::Open("javascript:alert(1)"));
    EXPECT_FALSE(Shell::Open("ftp://example.com/x"));
    EXPECT_FALSE(Shell::Open(TestDoubles::programFolder() + "/none.xlsx"));
    EXPECT_TRUE(Shell::Open(TestDoubles::programFolder()));
    EXPECT_EQ(s.opened.size(), 3u);
    EXPECT_TRUE(Shell::Start("/bin/true", {"a b", "c"}));
    ASSERT_EQ(s.started.size(), 1u);
    EXPECT_EQ(s.started[0].arguments.size(), 2u);
}

}  // namespace
