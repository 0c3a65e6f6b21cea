/*
 * These tests cover text that is UTF-8 in memory and Windows-1252 on disk, and the way a save
 * replaces a file. Conversions are checked directly and through write and read, with the raw bytes
 * compared on the side. The remaining tests look at what a save leaves around it: permissions,
 * neighbouring files, error messages, and the stamp by which a later replacement is noticed.
 */
#include "platform/TextFile.h"

#include "support/Doubles.h"

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <vector>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Returns the bytes as they are on disk, without the code page conversion that TextFile::Read
// applies; a file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextFile, EveryByteRoundTripsThroughUtf8)
{
    std::string all;
    // The counter is an int because an unsigned char could never reach 256. The range takes in the
    // five bytes Windows-1252 leaves undefined, such as 81 and 8D, which must survive as well.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = TextFile::FromWindows1252(all);
    EXPECT_EQ(TextFile::ToWindows1252(utf8), all);
}

TEST(TextFile, TickAndHighBytesMapToTheirCharacters)
{
    // FC is U+00FC and takes two bytes in UTF-8, whereas 80 does not map to U+0080 but to U+20AC,
    // which takes three.
    EXPECT_EQ(TextFile::FromWindows1252("\xFC"), "\xC3\xBC");          // the tick
    EXPECT_EQ(TextFile::FromWindows1252("\x80"), "\xE2\x82\xAC");      // euro sign
    EXPECT_EQ(TextFile::FromWindows1252("\x93x\x94"), "\xE2\x80\x9Cx\xE2\x80\x9D");
    EXPECT_EQ(TextFile::ToWindows1252("\xE2\x80\x94"), "\x97");         // em dash
    EXPECT_EQ(TextFile::ToWindows1252("\xE2\x9C\x94"), "?");            // not in the code page
    // The bad byte costs one question mark and the b after it survives. The literal is split
    // because a hex escape would otherwise swallow the b as another digit.
    EXPECT_EQ(TextFile::ToWindows1252("a\xFF" "b"), "a?b");             // broken UTF-8
}

TEST(TextFile, WriteReplacesWholeAndReadsBack)
{
    const std::string path = TestDoubles::programFolder() + "/data.txt";
    std::string error;
    ASSERT_TRUE(TextFile::WriteReplacing(path, "old\r\n", error)) << error;
    ASSERT_TRUE(TextFile::WriteReplacing(path, "\"ACME\",\xC3\xBC\r\n", error)) << error;
    // The pair C3 BC in memory is the single byte FC on disk, and the CR LF stays as given.
    EXPECT_EQ(ReadBytes(path), "\"ACME\",\xFC\r\n");
    std::string text;
    ASSERT_TRUE(TextFile::Read(path, text, error));
    EXPECT_EQ(text, "\"ACME\",\xC3\xBC\r\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(TextFile, FailuresKeepTheOldFileAndSayWhy)
{
    std::string error;
    EXPECT_FALSE(TextFile::WriteReplacing(TestDoubles::programFolder() + "/missing/dir/x.txt", "x", error));
    EXPECT_FALSE(error.empty());
    std::string text;
    // Emptied so that the check after Read proves a message of its own and not the one left by the
    // failed write.
    error.clear();
    EXPECT_FALSE(TextFile::Read(TestDoubles::programFolder() + "/nothing.txt", text, error));
    EXPECT_FALSE(error.empty());

    const std::string big = TestDoubles::programFolder() + "/big.txt";
    ASSERT_TRUE(TextFile::WriteReplacing(big, std::string(100, 'x'), error));
    // 100 bytes against a limit of 10: the read fails and does not hand back a shortened text.
    EXPECT_FALSE(TextFile::Read(big, text, error, 10));
}

// The save never opens what stands in the folder: a link at the name the
// old save used for its temporary file points outside and stays untouched.
TEST(TextFile, TheTemporaryFileIsNewAndNeverALink)
{
    namespace fs = std::filesystem;
    const std::string folder = TestDoubles::programFolder();
    const std::string path = folder + "/data.txt";
    const std::string outside = TestDoubles::configFolder() + "/unrelated.txt";
    std::ofstream(outside) << "keep me";
    // Opening this name for writing would follow the link and overwrite the file outside.
    fs::create_symlink(outside, path + ".tmp");

    std::string error;
    ASSERT_TRUE(TextFile::WriteReplacing(path, "profile\r\n", error)) << error;
    EXPECT_EQ(ReadBytes(outside), "keep me");
    EXPECT_EQ(ReadBytes(path), "profile\r\n");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no fixed order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"data.txt", "data.txt.tmp"})) << "no temporary file is left";
}

TEST(TextFile, TheNewFileKeepsTheOldFilesPermissions)
{
    const std::string path = TestDoubles::programFolder() + "/data.txt";
    // 0444 shows that a read-only file can be replaced too, since the new file takes its name and
    // the old one is never opened for writing.
    for (const mode_t mode : {0600, 0640, 0644, 0444}) {
        SCOPED_TRACE(mode);
        std::filesystem::remove(path);
        std::ofstream(path) << "old";
        ::chmod(path.c_str(), mode);
        std::string error;
        ASSERT_TRUE(TextFile::WriteReplacing(path, "new", error)) << error;
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // The mask drops the file type bits from st_mode and keeps the permission, set-id and
        // sticky bits.
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(ReadBytes(path), "new");
    }
}

TEST(TextFile, AStampTellsWhetherTheFileWasReplaced)
{
    const std::string path = TestDoubles::programFolder() + "/data.txt";
    EXPECT_FALSE(Files::StampOf(path).exists);
    Files::IoError error;
    Files::FileStamp written;
    // The stamp handed out by the write must equal one taken afterwards and the one from Read, so
    // a caller can keep either and compare it later.
    ASSERT_TRUE(TextFile::WriteReplacing(path, "one", error, &written));
    EXPECT_EQ(Files::StampOf(path), written);
    std::string text;
    Files::FileStamp read;
    ASSERT_TRUE(TextFile::Read(path, text, error, 100, &read));
    EXPECT_EQ(read, written);
    ASSERT_TRUE(TextFile::WriteReplacing(path, "one", error));
    EXPECT_NE(Files::StampOf(path), written) << "the same text, but another file";
}

TEST(TextFile, CharactersOutsideTheCodePageAreNamed)
{
    // The result is the whole character and not its first byte, four bytes for the emoji. In the
    // fifth text the second letter is in the code page and the first and last are not; the first
    // is the one returned.
    struct Case {
        const char* text;
        const char* first;  // "" when the code page holds every character
    } cases[] = {
        {"Caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC" "5 \xC3\xBC", ""},
        {"at least \xE2\x89\xA5 5", "\xE2\x89\xA5"},           // ≥
        {"next \xE2\x86\x92 step", "\xE2\x86\x92"},            // →
        {"done \xE2\x9C\x94", "\xE2\x9C\x94"},                 // the check mark
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC5\x81"},              // Łódź
        {"smile \xF0\x9F\x98\x80 \xE2\x89\xA5", "\xF0\x9F\x98\x80"},  // an emoji first
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFile::FirstCharacterOutsideCodePage(c.text), c.first) << c.text;
}

}  // namespace
