#pragma once

#include <string>

// The per-user settings store: one INI file per application key in the
// user's config folder, values kept as the texts given ("True", "False", "0").
namespace Settings {

std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                       const std::string& defaultValue = {});
// False when the value did not reach the file (a line of the file that the
// store cannot read is no failure when the value was written). The value
// then still reads back for the rest of the run: the store keeps it in
// memory.
bool SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                 const std::string& value);

// The folder that holds the files; tests point it at a temporary folder.
// Empty: the user's standard config folder.
void SetConfigFolder(const std::string& folder);
std::string ConfigFolder();

}  // namespace Settings
