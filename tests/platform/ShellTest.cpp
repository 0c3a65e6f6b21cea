/*
 * These tests check that file paths survive as raw bytes on their way to the desktop or to a new
 * process, even when they are not valid UTF-8. The first two look at the address built for a
 * target and at which targets count as openable. The last runs a real script with no backend set
 * and reads back what it reports, then returns to the recording double.
 */
#include "platform/Shell.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "support/Doubles.h"
#include "support/FolderNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr const char* Latin1Folder = FolderNames::Latin1.folder;

// The desktop is handed a local file's path as its exact bytes.
TEST(Shell, ALocalFileGoesToTheDesktopAsAnAddressOfItsBytes)
{
    struct Case {
        const char* target;
        const char* address;
    };
    // Byte E9 becomes %E9 and the pair C3 A9 becomes %C3%A9, so nothing is converted between
    // encodings. A bare '#', '?' or '%' would be read as a fragment, a query or an escape, hence
    // %23, %3F and %25. A target that is already an address keeps its %E9 and does not end up with
    // %25E9.
    const Case cases[] = {
        {"/tmp/caf\xe9/HR Costs #1.xlsx", "file:///tmp/caf%E9/HR%20Costs%20%231.xlsx"},
        {"/tmp/caf\xc3\xa9/Report_Card.xlsx", "file:///tmp/caf%C3%A9/Report_Card.xlsx"},
        {"/srv/50%/a?b;c", "file:///srv/50%25/a%3Fb%3Bc"},
        {"file:///tmp/caf%E9/x.xlsx", "file:///tmp/caf%E9/x.xlsx"},
        {"https://example.com/a b", "https://example.com/a%20b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shell::DesktopAddress(c.target), c.address) << c.target;
}

TEST(Shell, WhatIsOpenableInAFolderNamedInLatin1)
{
    TemporaryFolder scratch(fs::temp_directory_path().string() + "/shell-XXXXXX");
    ASSERT_TRUE(scratch.isValid());
    const std::string folder = scratch.path() + "/" + Latin1Folder;
    fs::create_directory(folder);
    const std::string file = folder + "/Report_Card.xlsx";
    std::ofstream(file) << "workbook";
    struct Case {
        std::string target;
        bool openable;
    };
    // The file address has to be decoded back to the same bytes before the existence check, so the
    // path and its address must agree, for the present file as for the missing one.
    const Case cases[] = {
        {file, true},
        {folder, true},
        {Shell::FileAddress(file), true},
        {folder + "/Missing.xlsx", false},
        {Shell::FileAddress(folder + "/Missing.xlsx"), false},
        {"ftp://example.com/" + std::string(Latin1Folder), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shell::IsOpenable(c.target), c.openable) << c.target;
}

// The copy of the program placed in a new client folder is started from
// that folder by its byte path.
TEST(Shell, AProgramStartsByItsBytePathInItsOwnFolder)
{
    TemporaryFolder scratch(fs::temp_directory_path().string() + "/shell-XXXXXX");
    ASSERT_TRUE(scratch.isValid());
    // The script prints its folder with pwd -P, which resolves links; the expected path is
    // resolved too, or a linked temporary folder would make them differ.
    const std::string folder = fs::canonical(scratch.path()).string() + "/" + Latin1Folder;
    fs::create_directory(folder);
    const std::string program = folder + "/Korvex";
    const std::string output = scratch.path() + "/started.txt";
    // The script writes its working folder, its own path and its first argument to a side file,
    // then renames it. The output name thus appears only once the content is complete, and the
    // wait below cannot meet half a file.
    std::ofstream(program) << "#!/bin/sh\n"
                              "{ pwd -P; printf '%s\\n' \"$0\" \"$1\"; } > \"$2.part\" && mv \"$2.part\" \"$2\"\n";
    // Gives the execute permission that a file made by a stream lacks; logo.gif below stays
    // without it, and Start has to report that.
    fs::permissions(program, fs::perms::owner_all);
    const std::string notAProgram = folder + "/logo.gif";
    std::ofstream(notAProgram) << "GIF89a";

    Shell::SetBackend(nullptr);
    EXPECT_FALSE(Shell::Start(folder + "/Missing", {}, folder));
    EXPECT_FALSE(Shell::Start(notAProgram, {}, folder));
    ASSERT_TRUE(Shell::Start(program, {"caf\xe9 argument", output}, folder));
    Shell::SetBackend(&TestDoubles::shell());

    // It runs on its own; its answer comes within moments.
    for (int i = 0; i < 3000 && !fs::exists(output); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait gives up after 3000 rounds of 10 ms, about 30 seconds. Byte E9 in the argument must
    // arrive unchanged.
    EXPECT_EQ(PackageTest::ReadBytes(output), folder + "\n" + program + "\ncaf\xe9 argument\n");
}

}  // namespace
