#include "platform/files/TemporaryBeside.h"

#include "platform/spreadsheet/PackageTestSupport.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "platform/spreadsheet/XlsxWriter.h"
#include "support/Doubles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::string Folder()
{
    return TestDoubles::programFolder();
}

// Someone who can write in the program folder swaps things in while the
// workbook is written: at the temporary file's folder, or at the final name.
// Neither redirects the save; no foreign file changes.
TEST(TemporaryBeside, NothingSwappedInBesideTheTargetRedirectsTheFile)
{
    const std::string target = Folder() + "/Report.xlsx";
    const std::string foreignFolder = Folder() + "/foreign";
    fs::create_directories(foreignFolder);
    const std::string foreignFile = foreignFolder + "/Report.xlsx";

    {
        Files::TemporaryBeside temp(target);
        ASSERT_TRUE(temp.ok()) << temp.reason();
        std::string privateFolder;
        for (const auto& entry : fs::directory_iterator(Folder()))
            if (entry.path().filename().string().rfind(".Report.xlsx.", 0) == 0)
                privateFolder = entry.path().string();
        ASSERT_FALSE(privateFolder.empty());
        struct stat st {};
        ASSERT_EQ(::lstat(privateFolder.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);

        // the folder moved away and a link to a foreign folder put at its name
        fs::rename(privateFolder, Folder() + "/moved");
        fs::create_directory_symlink(foreignFolder, privateFolder);
        std::ofstream(temp.path(), std::ios::binary) << "new workbook";
        ASSERT_TRUE(temp.commit()) << temp.reason();
        EXPECT_FALSE(fs::exists(foreignFile)) << "written through the swapped-in link";
        EXPECT_EQ(PackageTest::ReadBytes(target), "new workbook");
        fs::remove(privateFolder);
    }

    // a link at the final name is replaced, not written through
    PackageTest::WriteBytes(foreignFile, "foreign");
    fs::remove(target);
    fs::create_symlink(foreignFile, target);
    Spreadsheet::Workbook book;
    book.Worksheets(1).Range("A1").SetValue("new");
    ASSERT_TRUE(Spreadsheet::SaveWorkbook(book, target).ok);
    EXPECT_EQ(PackageTest::ReadBytes(foreignFile), "foreign");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(Spreadsheet::ReadWorkbook(target).sheets.at(0).at(1, 1)->text, "new");
}

}  // namespace
