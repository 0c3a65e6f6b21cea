/*
 * Converts preferences between typed values and the texts of the settings store, in both
 * directions. Reads pass the text through a parser and fall back on the key's default; writes go
 * through Store, which fixes the application and section. WriteKept adds a second trip to the
 * store to compare the result, and ShowNotKept tells the user about the keys for which that
 * failed. Nothing is cached here, so a read asks the store again.
 */
#include "core/Preferences.h"

#include "platform/AsciiCase.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

namespace Preferences {
namespace {

std::string Trimmed(const std::string& text)
{
    // Text of blanks and tabs alone has no first character to keep and gives the empty text.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<bool> ParseBoolean(const std::string& text)
{
    const std::string word = AsciiCase::Lower(Trimmed(text));
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    // Numbers are tried after the two words, so "-1" gives true and "0" gives false.
    if (const auto number = Numbers::ParseNumber(text))
        return *number != 0;
    return std::nullopt;
}

std::optional<int16_t> ParseInteger(const std::string& text)
{
    const auto number = Numbers::ParseNumber(text);
    if (!number)
        return std::nullopt;
    return Numbers::ToInteger16(*number);
}

std::string BooleanText(bool value)
{
    return value ? "True" : "False";
}

bool Read(const BooleanKey& key)
{
    // The default goes in as text for a missing entry; value_or below covers an entry that is
    // present but unreadable.
    const std::string text = Settings::GetSetting(Application, Section, key.name, BooleanText(key.defaultValue));
    return ParseBoolean(text).value_or(key.defaultValue);
}

int16_t Read(const IntegerKey& key)
{
    const std::string text = Settings::GetSetting(Application, Section, key.name, std::to_string(key.defaultValue));
    return ParseInteger(text).value_or(key.defaultValue);
}

namespace {

bool Store(const char* name, const std::string& text)
{
    return Settings::SaveSetting(Application, Section, name, text);
}

// Writes the value; kept when the file took it and it reads back as given.
template <typename KeyType, typename Value>
bool WriteAndReadBack(const KeyType& key, Value value, const std::string& text,
                      std::optional<Value> (*parse)(const std::string&))
{
    // A refused write ends here, since an older entry with the same value could otherwise pass the
    // comparison.
    if (!Store(key.name, text))
        return false;
    // No default is passed, unlike in Read: one equal to the new value would hide a missing entry.
    // The comparison is between parsed values, not texts.
    const auto stored = parse(Settings::GetSetting(Application, Section, key.name));
    return stored && *stored == value;
}

}  // namespace

void Write(const BooleanKey& key, bool value)
{
    // The result of Store is dropped, so a caller that must know about a failure uses WriteKept.
    Store(key.name, BooleanText(value));
}

void Write(const IntegerKey& key, int16_t value)
{
    Store(key.name, std::to_string(value));
}

bool WriteKept(const BooleanKey& key, bool value)
{
    return WriteAndReadBack(key, value, BooleanText(value), &ParseBoolean);
}

bool WriteKept(const IntegerKey& key, int16_t value)
{
    return WriteAndReadBack(key, value, std::to_string(value), &ParseInteger);
}

void ShowNotKept(const std::vector<std::string>& keyNames)
{
    std::string names;
    // The first name gets only its opening quote, later ones a comma before it: A and B become
    // "A", "B".
    for (const std::string& name : keyNames)
        names += (names.empty() ? "\"" : ", \"") + name + "\"";
    Dialogs::MsgBox("The setting " + names + " could not be saved in the settings folder:\r\r" +
                        Settings::ConfigFolder() +
                        "\r\rThe change applies until the program ends.  Make the folder writable to keep it.",
                    Dialogs::vbOKOnly + Dialogs::vbExclamation, "Setting not saved");
}

void SaveMostRecentWebSurvey(const std::string& key, const std::string& value)
{
    // Nothing reads these back, so a write that fails is passed over.
    Settings::SaveSetting("OnlineSurvey", "MostRecentProcess", key, value);
}

}  // namespace Preferences
