/*
 * Checks which workbooks and answers the Excel survey import refuses, changes or leaves out, and
 * what it tells the user. Each test starts the program first, because the import writes into the
 * global profile. Where the whole import runs, a package is written under the file name it reads,
 * and the outcome is in the last message box; the check of single answers fills the import table
 * itself and calls the merge. The cell numbers follow one layout: items start in row 4, the first
 * row with column A empty ends them, and the first question stands two rows below that.
 */
#include "exchange/SurveyWorkbookImport.h"

#include "exchange/ExchangeTestSupport.h"
#include "exchange/SurveyLayoutSupport.h"
#include "platform/Dialogs.h"
#include "platform/spreadsheet/PackageTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace ExchangeTest;
using SurveyLayout::TextCell;
using TestDoubles::dialogs;
using testing::HasSubstr;

constexpr const char* SurveyXlsx = "HR_Assessment_Survey.xlsx";
const std::string DoneText = "Done importing information from the Excel \"HR_Assessment_Survey.xls\" file.";

using SurveyLayout::Import;

// The sheet's XML without the cell `ref` (one with a value, ending in "</c>").
std::string WithoutCell(std::string xml, const std::string& ref)
{
    // The closing quote in the search text keeps "A1" from matching A10. When the cell is absent
    // both positions are npos, the expectation records the failure and the XML comes back
    // unchanged.
    const std::size_t at = xml.find("<c r=\"" + ref + "\"");
    const std::size_t end = xml.find("</c>", at);
    EXPECT_NE(at, std::string::npos) << ref;
    if (at != std::string::npos && end != std::string::npos)
        xml.erase(at, end + 4 - at);
    return xml;
}

// Mixes texts and numbers, since SameCell compares kinds too and would notice "45" coming back as
// a number. The flag is lowered last, so that the import alone can have raised it afterwards.
void SomeFactorsTyped()
{
    Qendraarray(0, 7) = Variant("45");
    Qendraarray(0, 9) = Variant(26.0);
    Qendraarray(0, 10) = Variant("Yes");
    Qendraarray(0, 21) = Variant(55.5);
    PV::TimeFactorsChanged = false;
}

// A workbook that is not this program's survey, or one whose layout was
// changed, would have its answers read from the wrong rows and empty every
// time factor: it is refused, naming the cell, and nothing changes.
TEST(SurveyWorkbookImport, AWorkbookOfAnotherLayoutChangesNothing)
{
    StartProgram(EditionPreset::Korvex);
    // Copies the package entry by entry and alters only the sheet. The lambda returns a string, so
    // it uses EXPECT_, as ASSERT_ needs a function returning void. With A10 gone, row 10 ends the
    // items and the first question is looked for in B12 (10 + 2).
    const std::string columnACleared = [] {
        Spreadsheet::ZipReader zip;
        std::string error;
        EXPECT_TRUE(zip.open(ReadBytes(FixturePath("filled_survey_openpyxl.xlsx")), error));
        PackageTest::Entries entries;
        for (const std::string& name : zip.names()) {
            std::string data;
            EXPECT_TRUE(zip.read(name, data, error));
            if (name == "xl/worksheets/sheet1.xml")
                data = WithoutCell(data, "A10");
            entries.push_back({name, data});
        }
        const std::string path = InProgramFolder("cleared.xlsx");
        PackageTest::WriteZip(path, entries);
        return ReadBytes(path);
    }();
    const std::string foreign = [] {
        const std::string path = InProgramFolder("foreign.xlsx");
        // Columns B and C look like an item and its answer, but A4 holds no item number.
        PackageTest::WriteZip(path, PackageTest::OneSheetWorkbook("<row r=\"4\">" + TextCell("B4", "Exit Interviews") +
                                                                  TextCell("C4", "X") + "</row>"));
        return ReadBytes(path);
    }();
    const std::string noQuestions = [] {
        const std::string path = InProgramFolder("noquestions.xlsx");
        std::string rows = SurveyLayout::SheetRows(2, [](int row) { return TextCell("C" + std::to_string(row), "X"); });
        // The two items fill rows 4 and 5, row 6 is empty, and the first question belongs in B8.
        // Cutting from row 7 on leaves the items valid.
        rows = rows.substr(0, rows.find("<row r=\"7\">"));  // the introduction and questions gone
        PackageTest::WriteZip(path, PackageTest::OneSheetWorkbook(rows));
        return ReadBytes(path);
    }();
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"one sheet of another layout", foreign,
         "The cell A4, where the survey's first item stands, is empty: the survey must be the workbook's first "
         "sheet."},
        {"column A cleared in a row", columnACleared,
         "The cell B12 does not hold the question \"Total number of Employees?\" that the survey has there."},
        {"no questions below the items", noQuestions,
         "The cell B8 does not hold the question \"Total number of Employees?\" that the survey has there."},
        {"an item number without its item", [] {
             const std::string path = InProgramFolder("noitem.xlsx");
             std::string rows = SurveyLayout::SheetRows(2, SurveyLayout::NoExtra);
             // A5 keeps its number, so row 5 still counts as an item row and does not end the
             // items; the missing text itself has to be reported.
             rows = WithoutCell(rows, "B5");
             PackageTest::WriteZip(path, PackageTest::OneSheetWorkbook(rows));
             return ReadBytes(path);
         }(),
         "The cell B5 holds no item beside the item number in A5."},
        {"the survey behind another sheet", [] {
             // Only the first sheet is read.
             PackageTest::Entries entries =
                 PackageTest::OneSheetWorkbook(SurveyLayout::SheetRows(2, SurveyLayout::NoExtra));
             for (auto& [name, data] : entries) {
                 // A replacement of length 0 inserts. The space in "<sheet " keeps the search from
                 // stopping at "<sheets>", so Notes lands in front of the survey's entry. The
                 // order in workbook.xml makes it the first sheet, although its part is named
                 // sheet2.xml.
                 if (name == "xl/workbook.xml")
                     data.replace(data.find("<sheet "), 0, "<sheet name=\"Notes\" sheetId=\"2\" r:id=\"rId2\"/>");
                 else if (name == "xl/_rels/workbook.xml.rels")
                     data.replace(data.find("</Relationships>"), 0,
                                  "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/"
                                  "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>");
             }
             entries.push_back({"xl/worksheets/sheet2.xml",
                                "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                "<sheetData><row r=\"1\">" +
                                    TextCell("A1", "Read me first") + "</row></sheetData></worksheet>"});
             const std::string path = InProgramFolder("behind.xlsx");
             PackageTest::WriteZip(path, entries);
             return ReadBytes(path);
         }(),
         "The cell A4, where the survey's first item stands, is empty: the survey must be the workbook's first "
         "sheet."},
    };
    // A tick among the answers shows up an import that empties answers before it has checked the
    // layout; the factors alone would not.
    Qendraarray(3, 1) = Variant(Tick);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SomeFactorsTyped();
        const Profile before = Snapshot();
        WriteBytes(InProgramFolder(SurveyXlsx), c.bytes);
        const auto boxes = Import();
        // Asserted before boxes[1] is read. A different count ends the test, and the remaining
        // cases do not run.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].icon(), Dialogs::vbCritical);
        EXPECT_THAT(boxes[1].text, HasSubstr("The workbook is not laid out as this program's survey: " +
                                             std::string(c.problem) + "\r\rNothing was changed."));
        EXPECT_TRUE(SameProfile(before, Qendraarray));
        EXPECT_FALSE(PV::TimeFactorsChanged);
    }
}

// An answer the time-factor form would refuse typed is not stored; the
// notes name each such question and its cell.
TEST(SurveyWorkbookImport, AnswersAreCheckedAsTypedOnes)
{
    StartProgram(EditionPreset::Korvex);
    auto& table = SurveyWorkbookImport::ExcelSurveyArray;
    table.clear();
    // The table is indexed as the sheet is: row 4 is the sheet's row 4, and columns 1, 2 and 3 are
    // A, B and C.
    table(4, 1) = Variant(1.0);
    table(4, 2) = Variant(Qendraarray(1, 0).text());
    // Row 5 has column A empty: the answers stand in rows 7 to 21.
    struct Case {
        // The stored cell must match in kind as well as value: "4" stays a text and 2.0 a number.
        // The entries stand in the order of the questions, not of the factor columns.
        Variant answer;
        int column;
        Variant stored;  // nothing where it is left out
    } cases[] = {
        {"about 20", 7, Variant()},
        {std::string(32768, '1'), 8, Variant()},  // longer than a box takes
        {1e39, 11, Variant()},                    // beyond what a factor holds
        {0.0, 9, Variant()},                      // no pay periods
        {"Maybe", 10, Variant()},
        {"4", 18, Variant("4")},
        {2.0, 16, Variant(2.0)},
        {11.0, 17, Variant()},  // the risk factor goes from 1 to 10
        {true, 15, Variant()},
        {Variant(), 12, Variant()},
        {"1e3", 13, Variant("1e3")},
        {"-3", 14, Variant("-3")},
        {55.5, 21, Variant(55.5)},
        {"28", 23, Variant("28")},
        {"No", 22, Variant()},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // The row of an answer comes from k, so a list out of step with Questions would test the
        // wrong factor. For k = 7 the answer goes to C14 and belongs to column 17.
        ASSERT_EQ(SurveyWorkbook::Questions[k].factorColumn, cases[k].column);
        table(7 + static_cast<int>(k), 3) = cases[k].answer;
        // The old value shows that a refused or blank answer empties its factor; without it, an
        // untouched factor would look the same as an emptied one.
        Qendraarray(0, cases[k].column) = Variant("9");
    }
    const SurveyWorkbookImport::MergeNotes notes = SurveyWorkbookImport::MergeImportTable(table);
    for (const Case& c : cases)
        EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, c.column), c.stored))
            << c.column << ": " << Qendraarray(0, c.column).toString().substr(0, 20);
    // The blank answer in C16 empties its factor too, but is not listed.
    EXPECT_EQ(notes.leftOut, (std::vector<std::string>{
                                 "\"Total number of Employees?\" (cell C7)",
                                 "\"Number of Work States?\" (cell C8)",
                                 "\"Number of New Hires / Yr?\" (cell C9)",
                                 "\"Number of Pay Periods?\" (cell C10)",
                                 "\"Currently Use a Payroll Service?\" (cell C11)",
                                 "\"Workplace Safety Risk Factor?*\" (cell C14)",
                                 "\"Number of Injuries / WC Claims / Yr?\" (cell C15)",
                                 "\"What is average VALUE of Executive's (or Revenue Driver's) Time?\" (cell C21)",
                             }));
    EXPECT_EQ(notes.changedTexts, 0);
}

// Texts the data file cannot hold are still cleaned, but the closing
// message says how many were changed and names the first; answers left out
// are listed there too.
TEST(SurveyWorkbookImport, TheClosingMessageTellsWhatWasChangedOrLeftOut)
{
    StartProgram(EditionPreset::Korvex);
    const std::vector<std::string> items = SurveyLayout::ItemTexts();
    const std::vector<std::string> comments = {"\xE6\x97\xA5\xE6\x9C\xAC", "tab\there", "plain"};
    // Three items fill rows 4 to 6, so row - 4 picks the comment. Row 7 is empty and the questions
    // start in row 9, hence the answers in C9 and C10.
    const std::string rows = SurveyLayout::SheetRows(
        3, [&](int row) { return TextCell("H" + std::to_string(row), comments[static_cast<std::size_t>(row - 4)]); },
        {TextCell("C9", "about 20"), TextCell("C10", "3")});
    PackageTest::WriteZip(InProgramFolder(SurveyXlsx), PackageTest::OneSheetWorkbook(rows));
    const auto boxes = Import();
    ASSERT_EQ(boxes.size(), 2u);
    // Two texts are counted because "plain" already fits; the refused "about 20" appears only
    // among the answers left out.
    EXPECT_EQ(boxes[1].text, DoneText +
                                 "\r\rThe time-factor screen would not take these answers, so they were left out "
                                 "(enter them there):\r\"Total number of Employees?\" (cell C9)"
                                 "\r\r2 texts were changed so that the data file can hold them (characters it cannot "
                                 "hold became \"?\", line breaks and tabs blanks, and texts longer than a box takes "
                                 "were cut); the first is the comment of \"" +
                                 items[0] + "\".");
    // Each of the two characters takes three bytes in UTF-8; two question marks show that the
    // replacement goes by character, not by byte.
    EXPECT_EQ(Qendraarray(CoreTestSupport::RowOf(items[0]), 6).toString(), "??");
    EXPECT_EQ(Qendraarray(CoreTestSupport::RowOf(items[1]), 6).toString(), "tab here");
    EXPECT_EQ(Qendraarray(CoreTestSupport::RowOf(items[2]), 6).toString(), "plain");
    // A refused answer does not hold back the next one: column 7 ends empty while column 8 takes
    // its "3".
    EXPECT_TRUE(Qendraarray(0, 7).isEmpty());
    EXPECT_EQ(Qendraarray(0, 8).toString(), "3");
}

// Linux gives VmSize in kB. substr(7) drops "VmSize:", and stoull skips the blanks and stops at
// the unit, so "VmSize: 2048 kB" gives 2048 * 1024 = 2,097,152.
std::size_t VirtualMemoryBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            return std::stoull(line.substr(7)) * 1024;
    return 0;
}

// One 8,000,000-letter shared string named by 400 answer cells, stored:
// an 8 MB file whose cells, each copied, would take 3.2 GB. Under an
// address-space limit well below that (in a child process, so the limit
// binds nothing else), the import ends in its message. Any allocation the
// limit refuses ends the child (the sanitizers' allocator does not throw),
// so the child reaching its message is the proof.
TEST(SurveyWorkbookImport, OneLongSharedStringInManyCellsStaysWithinTheBudget)
{
    StartProgram(EditionPreset::Korvex);
    const std::vector<std::string> items = SurveyLayout::ItemTexts();
    const std::string rows = SurveyLayout::SheetRows(80, [](int row) {
        std::string cells;
        // Type "s" makes the value an index into the shared strings, so 80 rows of 5 cells name
        // the same string 0.
        for (const char* column : {"D", "E", "F", "G", "H"})
            cells += "<c r=\"" + std::string(column) + std::to_string(row) + "\" t=\"s\"><v>0</v></c>";
        return cells;
    });
    PackageTest::WriteZip(InProgramFolder(SurveyXlsx),
                          PackageTest::OneSheetWorkbook(rows, "<si><t>" + std::string(8000000, 'a') + "</t></si>"),
                          true);
    // One letter repeated would compress to a small fraction, so this size proves that the package
    // is stored uncompressed.
    ASSERT_GT(std::filesystem::file_size(InProgramFolder(SurveyXlsx)), 8000000u);
    // After the fork the child's boxes and profile exist in its own memory only; its result
    // reaches the parent through this file.
    const std::string report = InProgramFolder("report.txt");

    const pid_t child = fork();
    if (child == 0) {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        // Counted from what the process already maps, so the import gets 768 MiB (805,306,368
        // bytes) on top of that. Only the soft limit is lowered.
        limit.rlim_cur = VirtualMemoryBytes() + (768u << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(3);
        const auto boxes = Import();
        const int row = CoreTestSupport::RowOf(items[0]);
        // The stream is a temporary, closed at the end of this statement, so the report is written
        // out before _exit, which runs no destructors.
        std::ofstream(report) << boxes.back().text << "\n"
                              << Qendraarray(row, 6).text().size() << " " << Qendraarray(row, 2).text();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal, as by an abort, has no exit code, so this is asked before
    // WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(status)) << "the import ended the program";
    ASSERT_EQ(WEXITSTATUS(status), 0) << "3: no limit could be set";
    // Of the 400 cells with the long text, just the 80 comments in column H count as changed; in
    // column D it makes a tick. The comment is cut from 8,000,000 to 32,767 letters.
    EXPECT_EQ(ReadBytes(report),
              DoneText +
                  "\r\r80 texts were changed so that the data file can hold them (characters it cannot hold became "
                  "\"?\", line breaks and tabs blanks, and texts longer than a box takes were cut); the first is the "
                  "comment of \"" +
                  items[0] + "\".\n32767 " + Tick);
}

}  // namespace
