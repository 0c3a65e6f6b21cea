#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The user's preferences in the per-user settings store. Every value lives
// under application "Vureder7", section "Mode"; truth values are stored as
// "True" or "False", integers as their decimal text. A read never writes:
// a value that is missing, or that cannot be read as the type asked for,
// gives the default and stays in the store as it was.
namespace Preferences {

inline constexpr const char* Application = "Vureder7";
inline constexpr const char* Section = "Mode";

struct BooleanKey {
    const char* name;
    bool defaultValue;
};
struct IntegerKey {
    const char* name;
    int16_t defaultValue;
};

// The keys of section "Mode" with their defaults.
namespace Key {
inline constexpr BooleanKey AutoSaveExcelFiles{"AutoSaveExcelFiles", true};
inline constexpr BooleanKey CheckedForAutoSave{"CheckedForAutoSave", false};
inline constexpr BooleanKey ClickedHRPyramidList{"ClickedHRPyramidList", false};
inline constexpr IntegerKey CreateImpactSheets{"CreateImpactSheets", 0};
inline constexpr BooleanKey DocumentProfilePrompt{"DocumentProfilePrompt", true};
inline constexpr BooleanKey FIonly{"FIonly", false};
inline constexpr BooleanKey ProtectForZellan{"ProtectForZellan", false};
inline constexpr BooleanKey ShowInstructions{"ShowInstructions", true};
inline constexpr BooleanKey ShowSelectedSolutionsAndImpact{"ShowSelectedSolutionsAndImpact", false};
inline constexpr BooleanKey ShowWhatToDoNext{"ShowWhatToDoNext", true};
}  // namespace Key

bool Read(const BooleanKey& key);
int16_t Read(const IntegerKey& key);
void Write(const BooleanKey& key, bool value);
void Write(const IntegerKey& key, int16_t value);

// A write that is read back: false when the store does not hold the value
// afterwards (a settings folder that cannot be written), so the commands
// that change a preference can say so instead of reporting success.
bool WriteKept(const BooleanKey& key, bool value);
bool WriteKept(const IntegerKey& key, int16_t value);
// The message for preferences that could not be kept, each named (quoted)
// in the text.
void ShowNotKept(const std::vector<std::string>& keyNames);

// The conversions of stored texts: "True" and "False" (in any case, blanks
// around them ignored) or a number, true when not zero; an integer is a
// number rounded half to even within the 16-bit range. Anything else is no
// value.
std::optional<bool> ParseBoolean(const std::string& text);
std::optional<int16_t> ParseInteger(const std::string& text);
std::string BooleanText(bool value);

// What the web-survey import records of the last header file it read, under
// application "OnlineSurvey", section "MostRecentProcess": one of the keys
// "VisitorName", "VisitorEmail" and "ProspectName" at a time.
void SaveMostRecentWebSurvey(const std::string& key, const std::string& value);

}  // namespace Preferences
