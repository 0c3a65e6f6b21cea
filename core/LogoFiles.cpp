/*
 * Looks up the two pictures by trying fixed names in the program folder and leaves the outcome in
 * shared globals. Both public functions run the same search and differ only in the names and the
 * pair of globals they pass.
 */
#include "core/LogoFiles.h"

#include "core/PublicVariables.h"
#include "platform/ProgramFolder.h"

#include <array>
#include <filesystem>
#include <string>

namespace LogoFiles {
namespace {

void FindPicture(const std::array<const char*, 3>& candidates, std::string& path, bool& found)
{
    std::string folder = ProgramFolder();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    // Both results are set before the search, so a failed search also clears what an earlier one
    // found.
    path = folder;
    found = false;
    for (const char* name : candidates) {
        std::error_code error;
        // With an error_code the test returns false instead of throwing, and the next name gets
        // its turn.
        if (std::filesystem::is_regular_file(folder + name, error)) {
            path = folder + name;
            found = true;
            return;
        }
    }
}

}  // namespace

void FindLogoFile()
{
    FindPicture({"logo.gif", "logo.bmp", "logo.jpg"}, PublicVariables::LogoFile, PublicVariables::LogoFound);
}

void FindWatermarkFile()
{
    FindPicture({"wtrmk.gif", "wtrmk.bmp", "wtrmk.jpg"}, PublicVariables::WatermarkFile,
                PublicVariables::WatermarkFound);
}

}  // namespace LogoFiles
