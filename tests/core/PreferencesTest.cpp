#include "core/Preferences.h"

#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Preferences, ConversionsOfStoredTexts)
{
    struct BooleanCase {
        const char* text;
        std::optional<bool> value;
    };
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
    EXPECT_EQ(Settings::GetSetting(Application, Section, "AutoSaveExcelFiles", "<missing>"), "<missing>");

    struct Case {
        const char* stored;
        bool expected;  // for ShowSelectedSolutionsAndImpact, default False
    };
    const Case cases[] = {{"True", true}, {"1", true}, {"False", false}, {"maybe", false}, {"", false}};
    for (const auto& c : cases) {
        Settings::SaveSetting(Application, Section, "ShowSelectedSolutionsAndImpact", c.stored);
        EXPECT_EQ(Read(Key::ShowSelectedSolutionsAndImpact), c.expected) << c.stored;
        EXPECT_EQ(Settings::GetSetting(Application, Section, "ShowSelectedSolutionsAndImpact"), c.stored);
    }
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
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "AutoSaveExcelFiles"), "False");
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "ClickedHRPyramidList"), "True");
    EXPECT_EQ(Settings::GetSetting("Vureder7", "Mode", "CreateImpactSheets"), "2");
    EXPECT_FALSE(Read(Key::AutoSaveExcelFiles));
    EXPECT_EQ(Read(Key::CreateImpactSheets), 2);

    SaveMostRecentWebSurvey("Pat Doe", "pat@example.org", "Doe & Co");
    EXPECT_EQ(Settings::GetSetting("OnlineSurvey", "MostRecentProcess", "VisitorName"), "Pat Doe");
    EXPECT_EQ(Settings::GetSetting("OnlineSurvey", "MostRecentProcess", "VisitorEmail"), "pat@example.org");
    EXPECT_EQ(Settings::GetSetting("OnlineSurvey", "MostRecentProcess", "ProspectName"), "Doe & Co");
}

}  // namespace
