#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "platform/spreadsheet/XlsxWriter.h"

#include "PackageTestSupport.h"
#include "support/Doubles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace Spreadsheet;
using PackageTest::Entries;

std::string Folder()
{
    return TestDoubles::programFolder();
}

ReadResult ReadEntries(const Entries& entries, bool store = false)
{
    const std::string path = Folder() + "/crafted.xlsx";
    EXPECT_TRUE(PackageTest::WriteZip(path, entries, store));
    return ReadWorkbook(path);
}

// A workbook as another writer saves it: sheets listed in an order other than
// their files', prefixed element names, an absolute part name, shared strings
// with runs and phonetic runs, inline strings, cached formula results and a
// shared formula.
TEST(XlsxReader, ReadsWorkbooksOfOtherWriters)
{
    const Entries entries = {
        {"[Content_Types].xml", PackageTest::ContentTypes},
        {"_rels/.rels", PackageTest::PackageRels},
        {"xl/workbook.xml",
         "<x:workbook xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><x:sheets>"
         "<x:sheet name=\"Answers\" sheetId=\"2\" rel:id=\"rId2\"/>"
         "<x:sheet name=\"Notes\" sheetId=\"1\" rel:id=\"rId1\"/></x:sheets></x:workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"/xl/worksheets/sheet2.xml\"/>"
         "<Relationship Id=\"rId3\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
         "Target=\"strings.xml\"/></Relationships>"},
        {"xl/strings.xml",
         "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<si><r><t>Hello</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\"> World</t></r>"
         "<rPh sb=\"0\" eb=\"1\"><t>HARO</t></rPh></si>"
         "<si><t>Line_x000D_break</t></si><si><t></t></si></sst>"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
         "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row></sheetData></worksheet>"},
        {"xl/worksheets/sheet2.xml",
         "<s:worksheet xmlns:s=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><s:sheetData>"
         "<s:row r=\"4\"><s:c r=\"A4\" t=\"s\"><s:v>0</s:v></s:c><s:c r=\"C4\" t=\"inlineStr\"><s:is><s:t> </s:t></s:is></s:c>"
         "<s:c r=\"D4\" t=\"b\"><s:v>1</s:v></s:c><s:c r=\"E4\" t=\"e\"><s:v>#N/A</s:v></s:c>"
         "<s:c r=\"F4\"><s:v>1.5E2</s:v></s:c><s:c r=\"G4\" t=\"s\"><s:v>2</s:v></s:c></s:row>"
         "<s:row r=\"5\"><s:c r=\"A5\"><s:f>SUM(F4,1)</s:f><s:v>151</s:v></s:c><s:c t=\"str\"><s:f>\"a\"&amp;\"b\"</s:f>"
         "<s:v>ab</s:v></s:c><s:c r=\"D5\"><s:f t=\"shared\" ref=\"D5:D6\" si=\"0\">A5*2</s:f><s:v>302</s:v></s:c></s:row>"
         "<s:row><s:c r=\"D6\"><s:f t=\"shared\" si=\"0\"/><s:v>0</s:v></s:c></s:row>"
         "</s:sheetData></s:worksheet>"},
    };
    const ReadResult read = ReadEntries(entries);
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_EQ(read.sheets.size(), 2u);
    const ReadSheet& s = read.sheets[0];  // first in the workbook's own order
    EXPECT_EQ(s.name, "Answers");
    EXPECT_EQ(read.sheets[1].at(1, 1)->text, "Line\rbreak");

    EXPECT_EQ(s.at(4, 1)->text, "Hello World");  // runs joined, the phonetic run left out
    EXPECT_EQ(s.at(4, 3)->value(), Variant(" "));
    EXPECT_EQ(s.at(4, 4)->value(), Variant(true));
    EXPECT_EQ(s.at(4, 5)->kind, ReadCell::Kind::Error);
    EXPECT_EQ(s.at(4, 5)->text, "#N/A");
    EXPECT_TRUE(s.at(4, 5)->value().isEmpty());
    EXPECT_EQ(s.at(4, 6)->value(), Variant(150.0));
    EXPECT_EQ(s.at(4, 7), nullptr);  // an empty text is an empty cell
    EXPECT_EQ(s.at(5, 1)->formula, "=SUM(F4,1)");
    EXPECT_EQ(s.at(5, 1)->number, 151);
    EXPECT_EQ(s.at(5, 2)->formula, "=\"a\"&\"b\"");  // no reference: the column after A5
    EXPECT_EQ(s.at(5, 2)->text, "ab");
    ASSERT_TRUE(s.at(6, 4));  // a row without a number follows the last
    EXPECT_EQ(s.at(6, 4)->formula, "=A6*2");

    EXPECT_EQ(ReadWorkbook(Folder() + "/crafted.xlsx", true).sheets.size(), 1u);
}

struct Damage {
    const char* name;
    Entries entries;
    std::vector<ReadError> allowed;
};

TEST(XlsxReader, DamagedOrHostileWorkbooksEndInAClearError)
{
    const std::string entity =
        "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>";
    const Damage cases[] = {
        {"a shared string that does not exist",
         PackageTest::OneSheetWorkbook("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row>", "<si><t>x</t></si>"),
         {ReadError::Damaged}},
        {"a cell outside the sheet",
         PackageTest::OneSheetWorkbook("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"), {ReadError::Damaged}},
        {"a row outside the sheet",
         PackageTest::OneSheetWorkbook("<row r=\"1048577\"><c><v>1</v></c></row>"), {ReadError::Damaged}},
        {"a number cell without a number",
         PackageTest::OneSheetWorkbook("<row r=\"1\"><c r=\"A1\"><v>12abc</v></c></row>"), {ReadError::Damaged}},
        {"a sheet that is no XML", PackageTest::OneSheetWorkbook("<row r=\"1\"><c r=\"A1\">"), {ReadError::Damaged}},
        {"an archive without a workbook", {{"word/document.xml", "<document/>"}}, {ReadError::NotAWorkbook}},
        {"a sheet part that is missing",
         [] {
             auto e = PackageTest::OneSheetWorkbook("");
             e.pop_back();
             return e;
         }(),
         {ReadError::Damaged}},
    };
    for (const auto& c : cases) {
        const ReadResult read = ReadEntries(c.entries);
        EXPECT_FALSE(read.ok()) << c.name;
        EXPECT_FALSE(read.message.empty()) << c.name;
        EXPECT_TRUE(read.sheets.empty()) << c.name;
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), read.error), c.allowed.end())
            << c.name << ": " << read.message;
    }

    // entities are not expanded and nothing is fetched
    const ReadResult laughs = ReadEntries(PackageTest::OneSheetWorkbook(
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&c;</t></is></c></row>"));
    ASSERT_TRUE(laughs.ok()) << laughs.message;
    EXPECT_LT(laughs.sheets[0].at(1, 1)->text.size(), 100u);
    // a document type with entities is passed over; a workbook without sheets is none
    const ReadResult withDoctype = ReadEntries({{"[Content_Types].xml", PackageTest::ContentTypes},
                                                {"_rels/.rels", PackageTest::PackageRels},
                                                {"xl/workbook.xml", entity + "<workbook><sheets/></workbook>"}});
    EXPECT_EQ(withDoctype.error, ReadError::NotAWorkbook) << withDoctype.message;
}

// One long shared string named by many cells is kept once: the cells share
// it, so the memory a workbook takes follows the size of its file.
TEST(XlsxReader, CellsShareTheirSharedString)
{
    std::string text;
    for (int i = 0; text.size() < 200'000; ++i)
        text += "Survey answer " + std::to_string(i) + "; ";
    std::string rows;
    constexpr int Cells = 2000;  // as copies, 400 MB of text
    for (int row = 1; row <= Cells; ++row)
        rows += "<row r=\"" + std::to_string(row) + "\"><c r=\"A" + std::to_string(row) + "\" t=\"s\"><v>0</v></c></row>";
    const ReadResult read = ReadEntries(PackageTest::OneSheetWorkbook(rows, "<si><t>" + text + "</t></si>"));
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& sheet = read.sheets[0];
    ASSERT_EQ(sheet.cells.size(), static_cast<std::size_t>(Cells));
    EXPECT_EQ(sheet.at(1, 1)->text, text);
    EXPECT_EQ(&sheet.at(Cells, 1)->text.str(), &sheet.at(1, 1)->text.str()) << "one copy for all cells";
    EXPECT_EQ(sheet.at(Cells, 1)->value(), Variant(text));
}

// The texts a workbook makes the reader build are limited as a whole: a
// shared formula with a long text, repeated over many cells, ends in the
// too-large message before it fills the memory.
TEST(XlsxReader, TooMuchTextEndsInTheTooLargeMessage)
{
    const std::string formula = "\"" + std::string(8000, 'x') + "\"&A1";
    std::string rows = "<row r=\"1\"><c r=\"B1\" t=\"str\"><f t=\"shared\" ref=\"B1:B10000\" si=\"0\">" +
                       formula + "</f><v>x</v></c></row>";
    for (int row = 2; row <= 10000; ++row)
        rows += "<row r=\"" + std::to_string(row) + "\"><c r=\"B" + std::to_string(row) +
                "\" t=\"str\"><f t=\"shared\" si=\"0\"/><v>x</v></c></row>";
    const ReadResult read = ReadEntries(PackageTest::OneSheetWorkbook(rows));
    EXPECT_EQ(read.error, ReadError::TooLarge) << read.message;
    EXPECT_EQ(read.message, "The workbook is too large to be read.");
    EXPECT_TRUE(read.sheets.empty());
}

// A scope keeps the cells of its block only; the whole sheet is still
// checked, so a fault or too much text outside the block refuses the file
// as a whole read does.
TEST(XlsxReader, AScopeKeepsItsBlockAndChecksTheWholeSheet)
{
    const std::string path = Folder() + "/scoped.xlsx";
    const ReadScope block{true, 2, 2, 3, 3};  // B2:C3
    ASSERT_TRUE(PackageTest::WriteZip(
        path, PackageTest::OneSheetWorkbook("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>2</v></c></row>"
                                            "<row r=\"2\"><c r=\"B2\"><v>3</v></c><c r=\"D2\"><v>4</v></c></row>"
                                            "<row r=\"3\"><c r=\"C3\" t=\"inlineStr\"><is><t>in</t></is></c></row>"
                                            "<row r=\"9\"><c r=\"C9\" t=\"e\"><v>#N/A</v></c></row>")));
    const ReadResult read = ReadWorkbook(path, block);
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_EQ(read.sheets[0].cells.size(), 2u);
    EXPECT_EQ(read.sheets[0].at(2, 2)->number, 3);
    EXPECT_EQ(read.sheets[0].at(3, 3)->text, "in");

    std::string wordy = "<row r=\"10\"><c r=\"B10\" t=\"str\"><f t=\"shared\" ref=\"B10:B10009\" si=\"0\">\"" +
                        std::string(8000, 'x') + "\"&amp;A1</f><v>x</v></c></row>";
    for (int row = 11; row <= 10009; ++row)
        wordy += "<row r=\"" + std::to_string(row) + "\"><c r=\"B" + std::to_string(row) +
                 "\" t=\"str\"><f t=\"shared\" si=\"0\"/><v>x</v></c></row>";
    const struct {
        const char* name;
        std::string rows;
        ReadError error;
        const char* message;
    } cases[] = {
        {"no number", "<row r=\"9\"><c r=\"Z9\"><v>12abc</v></c></row>", ReadError::Damaged,
         "The workbook is damaged and cannot be read: a number cell holds no number"},
        {"too much text", wordy, ReadError::TooLarge, "The workbook is too large to be read."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(PackageTest::WriteZip(path, PackageTest::OneSheetWorkbook(c.rows)));
        const ReadResult refused = ReadWorkbook(path, block);
        EXPECT_EQ(refused.error, c.error) << c.name;
        EXPECT_EQ(refused.message, c.message) << c.name;
    }
}

TEST(XlsxReader, FilesAreRecognisedByTheirBytes)
{
    struct Case {
        const char* name;
        std::string bytes;
        ReadError error;
        const char* inMessage;
    } cases[] = {
        {"empty.xlsx", "", ReadError::NotAWorkbook, "empty"},
        {"text.xlsx", "Name,Value\r\nA,1\r\n", ReadError::NotAWorkbook, "not a workbook"},
        // an old binary workbook's signature goes to its own reader
        {"old.xlsx", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'),
         ReadError::Damaged, "damaged"},
        {"broken.xlsx", "PK\x03\x04 this is no archive", ReadError::Damaged,
         "The workbook is damaged and cannot be read: The file is not a zip archive."},
    };
    for (const auto& c : cases) {
        const std::string path = Folder() + "/" + c.name;
        PackageTest::WriteBytes(path, c.bytes);
        const ReadResult read = ReadWorkbook(path);
        EXPECT_EQ(read.error, c.error) << c.name << ": " << read.message;
        EXPECT_NE(read.message.find(c.inMessage), std::string::npos) << c.name << ": " << read.message;
    }
    EXPECT_EQ(ReadWorkbook(Folder() + "/none.xlsx").error, ReadError::NotFound);
    EXPECT_EQ(ReadWorkbook(Folder()).error, ReadError::NotFound);

    // a workbook is a workbook whatever its name
    Workbook book;
    book.Worksheets(1).Range("C17").SetValue(40.0);
    const std::string named = Folder() + "/HR_Assessment_Survey.xls";
    ASSERT_TRUE(SaveWorkbook(book, named).ok);
    const ReadResult read = ReadWorkbook(named);
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.sheets[0].at(17, 3)->number, 40);
}

TEST(XlsxReader, OversizedEntriesAreRefusedBeforeTheyAreUnpacked)
{
    // 5 MiB of zeros packs into a few kilobytes: a bomb-like ratio
    const ReadResult bomb = ReadEntries(PackageTest::OneSheetWorkbook("<row r=\"1\"/>" + std::string(5 << 20, ' ')));
    EXPECT_EQ(bomb.error, ReadError::TooLarge) << bomb.message;

    // an entry whose declared size is far beyond the limit
    const std::string path = Folder() + "/declared.xlsx";
    ASSERT_TRUE(PackageTest::WriteZip(path, PackageTest::OneSheetWorkbook("<row r=\"1\"/>"), true));
    std::string bytes = PackageTest::ReadBytes(path);
    auto patch = [&](const std::string& signature, std::size_t offset) {
        for (std::size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 4))
            for (std::size_t k = 0; k < 4; ++k)
                bytes[at + offset + k] = k == 3 ? '\x7f' : '\xff';
    };
    patch(std::string("PK\x01\x02", 4), 24);  // uncompressed size in the central directory
    patch(std::string("PK\x03\x04", 4), 22);  // and in the local headers
    const ReadResult declared = ReadWorkbookBytes(bytes);
    EXPECT_FALSE(declared.ok());
    EXPECT_TRUE(declared.error == ReadError::TooLarge || declared.error == ReadError::Damaged) << declared.message;
}

// Every truncation and many byte flips of a good file end in a result or a
// clear error, never in a crash or a hang.
TEST(XlsxReader, TruncatedAndFlippedFilesNeverCrash)
{
    Workbook book;
    Worksheet& sheet = book.Worksheets(1);
    for (int r = 1; r <= 30; ++r) {
        sheet.Cells(r, 1).SetValue("Item " + std::to_string(r));
        sheet.Cells(r, 2).SetValue(r * 1.5);
        sheet.Cells(r, 3).SetFormulaR1C1("=RC[-1]*2");
    }
    sheet.Range("A1").Characters(1, 2).Font().SetBold(true);
    sheet.Range("D1:E2").Merge();
    book.AddChart().NewSeries().SetValues("=Sheet1!R1C2:R30C2");
    const std::string path = Folder() + "/good.xlsx";
    ASSERT_TRUE(SaveWorkbook(book, path).ok);
    const std::string good = PackageTest::ReadBytes(path);
    ASSERT_TRUE(ReadWorkbookBytes(good).ok());
    PackageTest::ExpectDamagedCopiesEndCleanly(good);
}

}  // namespace
