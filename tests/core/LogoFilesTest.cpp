/*
 * Puts small picture files into the test program folder, runs the logo and watermark searches and
 * checks the found flags and paths they leave in PublicVariables. The files and the folder setting
 * must be in place before the searches run, since the results describe the folder at that moment.
 */
#include "core/LogoFiles.h"

#include "core/PublicVariables.h"
#include "platform/ProgramFolder.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace PublicVariables;

TEST(LogoFiles, FirstPictureOfEachKindByName)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<std::string> folders;
        const char* logo;       // nullptr: none found
        const char* watermark;  // nullptr: none found
    };
    const Case cases[] = {
        {"gif before jpg", {"logo.gif", "logo.jpg", "wtrmk.bmp"}, {}, "logo.gif", "wtrmk.bmp"},
        {"only the jpg", {"wtrmk.jpg"}, {}, nullptr, "wtrmk.jpg"},
        {"none", {"readme.txt"}, {}, nullptr, nullptr},
        {"other extensions and letter cases are not looked for", {"logo.png", "LOGO.GIF", "Wtrmk.jpg"}, {}, nullptr,
         nullptr},
        {"a folder is no picture", {"logo.bmp"}, {"logo.gif", "wtrmk.gif"}, "logo.bmp", nullptr},
    };
    const fs::path folder = TestDoubles::programFolder();
    for (const auto& c : cases) {
        // Needed before the files are written: a case expects to find none but its own, and a
        // leftover logo.gif would spoil the case without pictures.
        TestDoubles::resetAll();
        for (const auto& file : c.files)
            std::ofstream(folder / file) << "picture";
        for (const auto& sub : c.folders)
            fs::create_directory(folder / sub);
        LogoFiles::FindLogoFile();
        LogoFiles::FindWatermarkFile();
        const std::string base = folder.string() + "/";
        EXPECT_EQ(LogoFound, c.logo != nullptr) << c.name;
        // Without a match the path is still set, to the folder and a separator with no file name.
        EXPECT_EQ(LogoFile, base + (c.logo ? c.logo : "")) << c.name;
        EXPECT_EQ(WatermarkFound, c.watermark != nullptr) << c.name;
        EXPECT_EQ(WatermarkFile, base + (c.watermark ? c.watermark : "")) << c.name;
    }
}

TEST(LogoFiles, FolderEndingInASeparatorGetsNoSecond)
{
    const std::string folder = TestDoubles::programFolder();
    std::ofstream(fs::path(folder) / "logo.jpg") << "picture";
    SetProgramFolder(folder + "/");
    LogoFiles::FindLogoFile();
    LogoFiles::FindWatermarkFile();
    // Puts the folder back before the checks, so later tests do not inherit the trailing
    // separator.
    SetProgramFolder(folder);
    EXPECT_EQ(LogoFile, folder + "/logo.jpg");
    EXPECT_EQ(WatermarkFile, folder + "/");
    EXPECT_FALSE(WatermarkFound);
}

}  // namespace
