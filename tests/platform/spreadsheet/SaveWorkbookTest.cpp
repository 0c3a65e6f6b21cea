/*
 * Checks that saving a workbook never puts a broken package in place of a good one. One test saves
 * into trouble, with the temporary folder full or read-only, and looks at what is left at the
 * target. The others take a sound package, damage a part, the file or the record of what was
 * written, and compare what PackageProblem says. With a record at hand the check has two stages:
 * PackageMatchesRecord confirms the file quickly, and any difference leads to the full check,
 * whose answer depends on the file alone.
 */
#include "platform/spreadsheet/PackageCheck.h"
#include "platform/spreadsheet/PackageStream.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "platform/spreadsheet/XlsxWriter.h"

#include "PackageTestSupport.h"
#include "support/Doubles.h"
#include "support/SmallFileSystem.h"

#include <QImage>

#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Spreadsheet;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
namespace fs = std::filesystem;

std::string Folder()
{
    return TestDoubles::programFolder();
}

// Draws a small picture and saves it in the test's folder. The ending of the name decides the file
// format, so the same code makes a BMP and a PNG.
std::string MakePicture(const std::string& name)
{
    const std::string path = Folder() + "/" + name;
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    image.save(QString::fromStdString(path));
    return path;
}

// The three kinds of workbook whose saves take different paths: the
// writer alone, pictures prepared in the work folder, shapes added to the
// package after the writer.
void PlainWorkbook(Workbook& book)
{
    for (int row = 1; row <= 200; ++row)
        book.Worksheets(1).Cells(row, 1).SetValue("A line of the new report, row " + std::to_string(row));
}

void PictureWorkbook(Workbook& book)
{
    PlainWorkbook(book);
    Worksheet& sheet = book.Worksheets(1);
    sheet.Pictures().Insert(MakePicture("logo.bmp"));
    sheet.PageSetup().CenterHeaderPicture().SetFilename(MakePicture("mark.png"));
    // This header code marks where the picture goes. The file name set above is not enough for the
    // picture to appear in the header.
    sheet.PageSetup().SetCenterHeader("&G");
}

void ShapeWorkbook(Workbook& book)
{
    PlainWorkbook(book);
    book.Worksheets(1).AddShape(msoShapeRectangle, 10, 40, 100, 50).TextFrame().Characters().SetText("framed");
}

// A name for the messages and the function that fills an empty workbook. It is a plain function
// pointer, so the builders cannot carry state between rounds.
struct Kind {
    const char* name;
    void (*build)(Workbook&);
};
const Kind Kinds[] = {{"plain", PlainWorkbook}, {"pictures", PictureWorkbook}, {"shapes", ShapeWorkbook}};

// Fills a file system until it takes no more.
void Fill(const std::string& folder)
{
    const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(4096, 'f');
    // A partial write still counts as progress, and the loop ends when nothing more is taken or an
    // error comes back. The file is left in place, since deleting it would free the space again.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

// TMPDIR on a full file system: the writer's own temporary files lose what
// they cannot take without a word, and the package would be a set of empty
// parts. The earlier workbook must stay byte for byte, and the failure be
// told with its cause. On a temporary folder where nothing can be made the
// save uses a work folder beside the workbook and succeeds.
TEST(SaveWorkbook, AFullOrUnusableTemporaryFolderNeverReplacesTheEarlierWorkbook)
{
    // This folder becomes the small file system in the child process. The target and the report
    // lie outside it, so they can still be written when it is full.
    const std::string tmp = Folder() + "/tmp";
    fs::create_directories(tmp);
    const std::string target = Folder() + "/Report_Card.xlsx";
    // The two kinds of trouble have different outcomes: a full folder makes the save fail with a
    // reason, a read-only one lets it succeed by another way.
    struct Case {
        bool readOnly;
        bool saved;
        const char* reason;
    } cases[] = {
        {false, false,
         "The workbook could not be written whole: the temporary folder TMP cannot take its parts. The disk is full."},
        {true, true, ""},
    };
    for (const Case& c : cases) {
        for (const Kind& kind : Kinds) {
            SCOPED_TRACE(std::string(kind.name) + (c.readOnly ? ", read-only" : ", full"));
            Workbook earlier;
            earlier.Worksheets(1).Range("A1").SetValue("the good one");
            // The earlier workbook is saved anew in every round, because a successful case
            // replaces it and the next round needs a known file to compare with.
            ASSERT_TRUE(SaveWorkbook(earlier, target).ok);
            const std::string before = PackageTest::ReadBytes(target);
            const std::string report = Folder() + "/result.txt";

            // The save runs in a child process, so the mount and the changed TMPDIR do not reach
            // the other tests. The result has to come back through a file, as variables set in the
            // child are lost to the parent.
            const int code = TestDoubles::InChildWithSmallFileSystem(tmp, c.readOnly, [&] {
                if (!c.readOnly)
                    Fill(tmp);
                // Set before the workbook is built and saved, so that the temporary files of both
                // are made in the small file system.
                setenv("TMPDIR", tmp.c_str(), 1);
                Workbook book;
                kind.build(book);
                const SaveResult result = SaveWorkbook(book, target);
                // The stream is a temporary that closes at the end of this statement, so the
                // report is on disk before the child ends.
                std::ofstream(report) << (result.ok ? "saved" : "failed") << "\n" << result.reason;
                return 0;
            });
            // This has to come before the check for 0, or a machine that cannot mount would fail
            // the test instead of skipping it.
            if (code == TestDoubles::NoMountHere)
                GTEST_SKIP() << "no small file system can be mounted here";
            ASSERT_EQ(code, 0);
            std::string reason = PackageTest::ReadBytes(report);
            // The folder's path differs from run to run, so it is replaced by a fixed word before
            // the message is compared.
            if (const std::size_t at = reason.find(tmp); at != std::string::npos)
                reason.replace(at, tmp.size(), "TMP");
            EXPECT_EQ(reason, std::string(c.saved ? "saved" : "failed") + "\n" + c.reason);
            if (c.saved) {
                // Success is not taken on the word of the save: the workbook is read back and its
                // first cell must hold the new text, not the earlier one.
                const ReadResult read = ReadWorkbook(target);
                ASSERT_TRUE(read.ok()) << read.message;
                EXPECT_EQ(read.sheets.at(0).at(1, 1)->text, "A line of the new report, row 1");
            } else {
                EXPECT_EQ(PackageTest::ReadBytes(target), before);
            }
            // A work folder beside the target begins with a dot and the target's name. Searching
            // backwards from position 0 matches at the start of the name alone, so a name that
            // merely contains the text does not count.
            for (const auto& entry : fs::directory_iterator(Folder()))
                EXPECT_EQ(entry.path().filename().string().rfind(".Report_Card", 0), std::string::npos)
                    << "left behind: " << entry.path();
        }
    }
}

// A package is checked before it may replace the earlier file: every part
// it declares there, every part whole.
TEST(PackageProblem, NamesThePartThatIsMissingEmptyOrCutShort)
{
    Workbook book;
    book.Worksheets(1).Range("A1").SetValue("checked");
    const std::string good = Folder() + "/Good.xlsx";
    ASSERT_TRUE(SaveWorkbook(book, good).ok);
    // The sound package must give no problem, otherwise the messages checked below would prove
    // nothing about the changes.
    EXPECT_EQ(PackageProblem(good), "");

    ZipReader zip;
    std::string error;
    ASSERT_TRUE(zip.open(PackageTest::ReadBytes(good), error));
    PackageTest::Entries parts;
    for (const std::string& name : zip.names()) {
        std::string data;
        ASSERT_TRUE(zip.read(name, data, error));
        parts.push_back({name, data});
    }
    // Copies the parts with one of them changed. The function edits the data in place and returns
    // whether the part stays, so returning false leaves it out. The loop works on copies, which
    // keeps the original parts intact for the next case.
    const auto changed = [&](const std::string& name, const std::function<bool(std::string&)>& change) {
        PackageTest::Entries copy;
        for (auto part : parts)
            if (part.first != name || change(part.second))
                copy.push_back(part);
        return copy;
    };
    // The cases go from coarse to fine. Half a sheet is plainly broken, while the loss of the last
    // bracket is a single character. Relationships cut after their declaration still begin as
    // proper XML but have no root element. The missing styles and workbook are noticed because the
    // package still declares them.
    struct Case {
        const char* what;
        PackageTest::Entries entries;
        const char* problem;
    } cases[] = {
        {"an empty sheet", changed("xl/worksheets/sheet1.xml", [](std::string& d) { d.clear(); return true; }),
         "The saved workbook is incomplete (the part xl/worksheets/sheet1.xml is empty)."},
        {"a sheet cut short", changed("xl/worksheets/sheet1.xml", [](std::string& d) { d.resize(d.size() / 2); return true; }),
         "The saved workbook is incomplete (the part xl/worksheets/sheet1.xml is cut short or damaged)."},
        {"a sheet short of its closing bracket", changed("xl/worksheets/sheet1.xml", [](std::string& d) { d.erase(d.rfind('>')); return true; }),
         "The saved workbook is incomplete (the part xl/worksheets/sheet1.xml is cut short or damaged)."},
        {"relationships cut after their declaration", changed("_rels/.rels", [](std::string& d) { d.resize(d.find("?>") + 2); return true; }),
         "The saved workbook is incomplete (the part _rels/.rels is cut short or damaged)."},
        {"no styles", changed("xl/styles.xml", [](std::string&) { return false; }),
         "The saved workbook is incomplete (the part xl/styles.xml is missing)."},
        {"no workbook part", changed("xl/workbook.xml", [](std::string&) { return false; }),
         "The saved workbook is incomplete (the part xl/workbook.xml is missing)."},
    };
    for (const Case& c : cases) {
        const std::string path = Folder() + "/Changed.xlsx";
        // The archive itself is written properly each time, so the problem found must come from
        // the part and not from the zip structure.
        ASSERT_TRUE(PackageTest::WriteZip(path, c.entries)) << c.what;
        EXPECT_EQ(PackageProblem(path), c.problem) << c.what;
    }
    PackageTest::WriteBytes(Folder() + "/Empty.xlsx", "");
    // A file of no bytes is not an archive at all. Just the start of the message is compared, as
    // the rest describes the archive error.
    EXPECT_THAT(PackageProblem(Folder() + "/Empty.xlsx"), HasSubstr("The saved workbook is incomplete ("));
}

// A package written by the writer library while its record is kept.
StreamedPackage WriteRecorded(const std::string& path)
{
    // The record is kept while this object lives, so it must exist before the library creates the
    // workbook.
    PackageStream stream;
    lxw_workbook* book = workbook_new(path.c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (lxw_row_t row = 0; row < 300; ++row)
        worksheet_write_string(sheet, row, 0, ("A line of the report, row " + std::to_string(row)).c_str(), nullptr);
    // Closing is what writes the package, so the record can be taken only afterwards. The library
    // also frees the workbook here, and neither it nor the sheet may be used again.
    EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
    return stream.takeRecord();
}

// Returns a reference into the record, so a case can damage the part in place. An unknown name
// throws, so a case cannot pass by changing nothing.
StreamedPart& PartOf(StreamedPackage& record, const std::string& name)
{
    for (StreamedPart& part : record.parts)
        if (part.name == name)
            return part;
    throw std::runtime_error("no part " + name);
}

// A package just written is confirmed against what went into it instead of
// being unpacked again. Whatever differs from the record, on disk or in what
// was streamed (a part cut short or empty, a part left out), sends it to the
// full check, which names what is wrong with the file.
TEST(PackageProblem, AWrittenPackageIsConfirmedAgainstItsRecordAndAnyDifferenceIsCheckedInFull)
{
    const std::string path = Folder() + "/Recorded.xlsx";
    const StreamedPackage record = WriteRecorded(path);
    // A record that is not whole would send everything to the full check, and the comparisons
    // below would not test the quick one.
    ASSERT_TRUE(record.whole);
    std::vector<std::string> names;
    for (const StreamedPart& part : record.parts)
        names.push_back(part.name);
    // The listed parts must be there, but the library may write others besides them.
    EXPECT_THAT(names, IsSupersetOf({"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/styles.xml",
                                     "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}));
    const std::string written = PackageTest::ReadBytes(path);
    EXPECT_EQ(record.bytes, written);
    EXPECT_TRUE(PackageMatchesRecord(path, record));
    EXPECT_EQ(PackageProblem(path, record), "");

    const std::string sheet = "xl/worksheets/sheet1.xml";
    // Each change receives the record and the bytes of the file and may alter either. Where the
    // file is damaged the full check names the problem. Where only the record is altered the file
    // is still sound, so the expected problem is empty.
    struct Case {
        const char* what;
        std::function<void(StreamedPackage&, std::string&)> change;
        const char* problem;
    } cases[] = {
        {"a byte of the sheet changed on disk",
         [&](StreamedPackage&, std::string& file) { file[file.find(sheet) + sheet.size() + 40] ^= 0x5A; },
         "The saved workbook is incomplete (The entry \"xl/worksheets/sheet1.xml\" is damaged.)."},
        {"a byte more on disk", [](StreamedPackage&, std::string& file) { file += '\0'; },
         "The saved workbook is incomplete (The archive is damaged (Zip archive inconsistent).)."},
        {"the sheet streamed cut short",
         [&](StreamedPackage& r, std::string&) {
             // The sheet's recorded ending is halved while the file stays whole, so the two no
             // longer agree.
             StreamedPart& part = PartOf(r, sheet);
             part.tail.resize(part.tail.size() / 2);
         },
         ""},
        {"the sheet streamed empty",
         [&](StreamedPackage& r, std::string&) {
             StreamedPart& part = PartOf(r, sheet);
             // A new part with nothing but the name stands for a sheet into which no data was
             // streamed. The entry is still listed, unlike in the next case, where it is removed.
             StreamedPart empty;
             empty.name = part.name;
             part = empty;
         },
         ""},
        {"the sheet not recorded",
         [&](StreamedPackage& r, std::string&) {
             r.parts.erase(std::find_if(r.parts.begin(), r.parts.end(),
                                        [&](const StreamedPart& p) { return p.name == sheet; }));
         },
         ""},
        {"the styles missing from the recorded content types' parts",
         [&](StreamedPackage& r, std::string&) {
             StreamedPart& types = PartOf(r, "[Content_Types].xml");
             const std::size_t at = types.head.find("/xl/styles.xml");
             // The replacement has the same 14 characters in length, so the size of the recorded
             // part does not change and the difference lies in the name alone. The content types
             // now declare a part that the record does not have.
             types.head.replace(at, 14, "/xl/stylez.xml");
         },
         ""},
        {"a record some calls went past", [](StreamedPackage& r, std::string&) { r.whole = false; }, ""},
    };
    for (const Case& c : cases) {
        // Every case starts from fresh copies of the sound record and file, and the file is
        // written again, so no damage carries over from the case before.
        StreamedPackage changed = record;
        std::string file = written;
        c.change(changed, file);
        PackageTest::WriteBytes(path, file);
        // All the cases must fail the quick comparison, including those where the full check then
        // finds nothing wrong. A mismatch is a reason to look closer, not a problem in itself.
        EXPECT_FALSE(PackageMatchesRecord(path, changed)) << c.what;
        EXPECT_EQ(PackageProblem(path, changed), c.problem) << c.what;
    }
}

}  // namespace
