#include "platform/files/PlainFile.h"

#include "platform/files/FileStamp.h"
#include "support/Doubles.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The bytes come as they stand; only a plain file is read, and a pipe at
// the name is refused at once rather than waited on for a writer.
TEST(PlainFile, ReadsTheBytesOfAPlainFileOnly)
{
    namespace fs = std::filesystem;
    const std::string folder = TestDoubles::programFolder();
    const std::string bytes("M\xFC\0\xFF\xFE\r\n", 7);
    std::ofstream(folder + "/plain.txt", std::ios::binary) << bytes;
    ASSERT_EQ(::mkfifo((folder + "/pipe.txt").c_str(), 0600), 0);
    fs::create_directory(folder + "/folder.txt");
    fs::create_symlink(folder + "/gone.txt", folder + "/dangling.txt");
    struct Case {
        const char* name;
        std::size_t limit;
        bool read;
        int number;  // the error number when not read
    } cases[] = {
        {"plain.txt", 100, true, 0},          {"plain.txt", 7, true, 0},
        {"plain.txt", 6, false, 0},           {"pipe.txt", 100, false, EINVAL},
        {"folder.txt", 100, false, EISDIR},   {"nothing.txt", 100, false, ENOENT},
        {"dangling.txt", 100, false, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " within " + std::to_string(c.limit));
        std::string got;
        Files::IoError error;
        Files::FileStamp stamp;
        EXPECT_EQ(Files::ReadBytes(folder + "/" + c.name, got, error, c.limit, &stamp), c.read);
        if (c.read) {
            EXPECT_EQ(got, bytes);
            EXPECT_EQ(stamp, Files::StampOf(folder + "/plain.txt"));
        } else {
            EXPECT_EQ(error.number, c.number);
            EXPECT_FALSE(error.text.empty());
        }
    }
}

}  // namespace
