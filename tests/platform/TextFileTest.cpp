#include "platform/TextFile.h"

#include "support/Doubles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextFile, EveryByteRoundTripsThroughUtf8)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = TextFile::FromWindows1252(all);
    EXPECT_EQ(TextFile::ToWindows1252(utf8), all);
}

TEST(TextFile, TickAndHighBytesMapToTheirCharacters)
{
    EXPECT_EQ(TextFile::FromWindows1252("\xFC"), "\xC3\xBC");          // the tick
    EXPECT_EQ(TextFile::FromWindows1252("\x80"), "\xE2\x82\xAC");      // euro sign
    EXPECT_EQ(TextFile::FromWindows1252("\x93x\x94"), "\xE2\x80\x9Cx\xE2\x80\x9D");
    EXPECT_EQ(TextFile::ToWindows1252("\xE2\x80\x94"), "\x97");         // em dash
    EXPECT_EQ(TextFile::ToWindows1252("\xE2\x9C\x94"), "?");            // not in the code page
    EXPECT_EQ(TextFile::ToWindows1252("a\xFF" "b"), "a?b");             // broken UTF-8
}

TEST(TextFile, WriteReplacesWholeAndReadsBack)
{
    const std::string path = TestDoubles::programFolder() + "/data.txt";
    std::string error;
    ASSERT_TRUE(TextFile::WriteReplacing(path, "old\r\n", error)) << error;
    ASSERT_TRUE(TextFile::WriteReplacing(path, "\"ACME\",\xC3\xBC\r\n", error)) << error;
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
    error.clear();
    EXPECT_FALSE(TextFile::Read(TestDoubles::programFolder() + "/nothing.txt", text, error));
    EXPECT_FALSE(error.empty());

    const std::string big = TestDoubles::programFolder() + "/big.txt";
    ASSERT_TRUE(TextFile::WriteReplacing(big, std::string(100, 'x'), error));
    EXPECT_FALSE(TextFile::Read(big, text, error, 10));
}

}  // namespace
