/*
 * Checks the typed preference layer against the text store beneath it. Values go in through
 * Preferences or straight through Settings, and the tests then look from the other side, so that
 * both the conversion and the exact stored text are pinned. Reading must cope with absent or
 * unusable text without touching it. Writing must leave fixed text forms, and WriteKept must also
 * tell whether they reached the file. The configuration folder is state shared by all of this, so
 * the test that moves it puts it back.
 */
#include "core/Preferences.h"

#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

TEST(Preferences, ConversionsOfStoredTexts)
{
    struct BooleanCase {
        const char* text;
        std::optional<bool> value;
    };
    // A word must match whole, in either case and with blanks around it allowed: " FALSE " is
    // false, but "Truely" is nothing. Number texts count as true unless they are zero, so "-1" and
    // "2.5" are both true.
    const BooleanCase booleans[] = {
        {"True", true}, {"False", false}, {"true", true}, {" FALSE ", false}, {"0", false},
        {"-1", true},   {"2.5", true},     {"", std::nullopt}, {"yes", std::nullopt}, {"Truely", std::nullopt},
    };
    for (const auto& c : booleans)
        EXPECT_EQ(Preferences::ParseBoolean(c.text), c.value) << '"' << c.text << '"';

    struct IntegerCase {
        const char* text;
        std::optional<int16_t> value;
    };
    // Halves round to the even neighbour: 1.5 and 2.5 both give 2. 99999 is above 32767, the
    // largest int16_t, and yields no value rather than a wrapped one.
    const IntegerCase integers[] = {
        {"0", 0}, {"2", 2}, {" 1 ", 1}, {"1.5", 2}, {"2.5", 2}, {"-3", -3},
        {"", std::nullopt}, {"two", std::nullopt}, {"99999", std::nullopt},
    };
    for (const auto& c : integers)
        EXPECT_EQ(Preferences::ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(Preferences, ReadGivesTheDefaultAndNeverWrites)
{
    using namespace Preferences;
    // Missing: the defaults of the store's table.
    EXPECT_TRUE(Read(Key::AutoSaveExcelFiles));
    EXPECT_FALSE(Read(Key::CheckedForAutoSave));
    EXPECT_TRUE(Read(Key::DocumentProfilePrompt));
    EXPECT_TRUE(Read(Key::ShowWhatToDoNext));
    EXPECT_EQ(Read(Key::CreateImpactSheets), 0);
    // The fallback text comes back, which shows that reading the key above did not store its
    // default.
    EXPECT_EQ(Settings::GetSetting(Application, Section, "AutoSaveExcelFiles", "<missing>"), "<missing>");

    struct Case {
        const char* stored;
        bool expected;  // for ShowSelectedSolutionsAndImpact, default False
    };
    // "maybe" and "" are no booleans, so they end at the default False, the same result as a
    // stored "False".
    const Case cases[] = {{"True", true}, {"1", true}, {"False", false}, {"maybe", false}, {"", false}};
    for (const auto& c : cases) {
        Settings::SaveSetting(Application, Section, "ShowSelectedSolutionsAndImpact", c.stored);
        EXPECT_EQ(Read(Key::ShowSelectedSolutionsAndImpact), c.expected) << c.stored;
        EXPECT_EQ(Settings::GetSetting(Application, Section, "ShowSelectedSolutionsAndImpact"), c.stored);
    }
    // Here the default is True, so an unusable text must give true. This tells a real fallback
    // from a conversion that just answers false.
    Settings::SaveSetting(Application, Section, "AutoSaveExcelFiles", "later");
    EXPECT_TRUE(Read(Key::AutoSaveExcelFiles));
    Settings::SaveSetting(Application, Section, "CreateImpactSheets", "weighted");
    EXPECT_EQ(Read(Key::CreateImpactSheets), 0);
    EXPECT_EQ(Settings::GetSetting(Application, Section, "CreateImpactSheets"), "weighted");
}

TEST(Preferences, WritesTheStoredForms)
{
    using namespace Preferences;
    Write(Key::AutoSaveExcelFiles, false);
    Write(Key::ClickedHRPyramidList, true);
    Write(Key::CreateImpactSheets, 2);
    // The names are spelled out instead of using Application and Section, so a change of those
    // constants, which would lose sight of stored settings, fails here.
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "AutoSaveExcelFiles"), "False");
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "ClickedHRPyramidList"), "True");
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "CreateImpactSheets"), "2");
    EXPECT_FALSE(Read(Key::AutoSaveExcelFiles));
    EXPECT_EQ(Read(Key::CreateImpactSheets), 2);

    // These values go under another application name and are stored as given, with the ampersand
    // and the at sign unchanged.
    SaveMostRecentWebSurvey("VisitorName", "Pat Doe");
    SaveMostRecentWebSurvey("VisitorEmail", "pat@example.org");
    SaveMostRecentWebSurvey("ProspectName", "Doe & Co");
    EXPECT_EQ(Settings::GetSetting("OnlineSurvey", "MostRecentProcess", "VisitorName"), "Pat Doe");
    EXPECT_EQ(Settings::GetSetting("OnlineSurvey", "MostRecentProcess", "VisitorEmail"), "pat@example.org");
    EXPECT_EQ(Settings::GetSetting("OnlineSurvey", "MostRecentProcess", "ProspectName"), "Doe & Co");
}

// A write that did not reach the store's file is told as such, also when the
// file exists and the value would read back from memory.
TEST(Preferences, WriteKeptTellsAWriteThatDidNotStick)
{
    namespace fs = std::filesystem;
    using namespace Preferences;
    const std::string home = Settings::ConfigFolder();
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*block)(const fs::path& folder);  // nullptr: a store that can be written
        bool kept;
    };
    const Case cases[] = {
        {"writable", nullptr, true},
        {"folder gone, a file in its place",
         [](const fs::path& folder) {
             // With a plain file under the folder's name, no settings file can be created below
             // that path.
             fs::remove_all(folder);
             std::ofstream(folder) << "a file";
         },
         false},
        {"file cannot be replaced",
         [](const fs::path& folder) {
             fs::remove(folder / "Vureder7.ini");
             // A folder now has the settings file's name. The file put inside keeps it from being
             // empty, so it cannot be removed or replaced like an ordinary file.
             fs::create_directories(folder / "Vureder7.ini");
             std::ofstream(folder / "Vureder7.ini" / "inside") << "a folder where the file would be";
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works in its own subfolder, so the damage done by one does not reach the next.
        const fs::path folder = fs::path(home) / c.name;
        Settings::SetConfigFolder(folder.string());
        Write(Key::AutoSaveExcelFiles, true);  // the store has read the file once
        if (c.block)
            c.block(folder);
        EXPECT_EQ(WriteKept(Key::AutoSaveExcelFiles, false), c.kept);
        // A second key is tried after the first failure, so the result must hold for that write as
        // well.
        EXPECT_EQ(WriteKept(Key::CreateImpactSheets, 2), c.kept);
    }
    Settings::SetConfigFolder(home);
}

}  // namespace

