#include "exchange/SurveyWorkbookImport.h"

#include "core/Preferences.h"
#include "exchange/ExchangeTestSupport.h"
#include "exchange/SurveyLayoutSupport.h"
#include "exchange/SurveyWorkbook.h"
#include "home/StartUp.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/forms/Controls.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "support/DesktopLocale.h"
#include "survey/frmSurvey.h"

#include <QApplication>
#include <QListWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using namespace ExchangeTest;
using TestDoubles::dialogs;
using testing::HasSubstr;

constexpr const char* SurveyXls = "HR_Assessment_Survey.xls";
constexpr const char* SurveyXlsx = "HR_Assessment_Survey.xlsx";
const std::string DoneText = "Done importing information from the Excel \"HR_Assessment_Survey.xls\" file.";
// The fixtures' comment with a double quote and the one with a line break
// and a tab are cleaned, and the closing message says so.
const std::string FixtureDoneText =
    DoneText +
    "\r\r2 texts were changed so that the data file can hold them (characters it cannot hold became \"?\", line "
    "breaks and tabs blanks, and texts longer than a box takes were cut); the first is the comment of \"Employment "
    "application updating / compliance\".";

// The ticks of a profile row as five characters: 'v' ticked, '.' not.
std::string Ticks(int row)
{
    std::string out;
    for (int column = 1; column <= 5; ++column)
        out += PV::IsTicked(Qendraarray(row, column)) ? 'v' : '.';
    return out;
}

int Row(const std::string& item)
{
    const int row = CoreTestSupport::RowOf(item);
    EXPECT_GT(row, 0) << item;
    return row;
}

using SurveyLayout::Import;

std::string CountLabel()
{
    return frmHome::instance().Label8->Caption();
}

// A workbook filled by another writer from the program's blank survey (see
// fixtures/make_filled_survey.py), and the same saved again by a spreadsheet
// application as .xlsx and in the old binary format, each under the ".xls"
// name the import looks for first: the marks, comments and answers come back.
class FilledByAnotherWriter : public testing::TestWithParam<const char*> {};

TEST_P(FilledByAnotherWriter, MarksCommentsAndAnswersComeBack)
{
    StartProgram(EditionPreset::Korvex);
    const int kept = Row("Criminal background checks");
    Qendraarray(kept, 1) = Variant(Tick);
    Qendraarray(kept, 3) = Variant(Tick);
    Qendraarray(Row("Recruiting strategy assistance"), 6) = Variant("keep me");
    Qendraarray(0, 19) = Variant("40");
    Qendraarray(0, 20) = Variant("25");
    Qendraarray(0, 24) = Variant(int16_t{35});
    Qendraarray(0, 7) = Variant("45");
    std::filesystem::copy_file(FixturePath(GetParam()), InProgramFolder(SurveyXls));

    const auto boxes = Import();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "HR Survey Importer");
    EXPECT_EQ(boxes[0].text, "The Excel file named \"HR_Assessment_Survey\" must reside in the same folder as this "
                             "application in order to import data.\r\rAny \"notation\" in the columns in this file "
                             "will be interpreted as a \"checkmark\".\r\rContinue?");
    EXPECT_EQ(boxes[0].style, Dialogs::vbYesNoCancel + Dialogs::vbQuestion);
    EXPECT_EQ(boxes[1].title, "Survey Importer");
    EXPECT_EQ(boxes[1].text, FixtureDoneText);
    EXPECT_EQ(boxes[1].style, Dialogs::vbOKOnly);

    struct Expected {
        const char* item;
        const char* ticks;
        const char* comment;  // nullptr: none
    };
    const Expected expected[] = {
        {"Human Resource forecasting / planning assistance", "v....", nullptr},
        {"Recruiting strategy assistance", "vv...", "keep me"},
        {"Employment application updating / compliance", "v.v..", "Update for 'new' state rules"},
        {"Job Description writing (first time for whole company)", "v..v.", nullptr},
        {"Job Description updating and for new hires", "....v", nullptr},
        {"ADEA compliance / guidance (20+)", "v....", "Line one line two ? three"},
        {"Job posting ad design", "v....", nullptr},
        {"Offer letters", ".....", "proposed for Q3"},
        {"Staffing agency assistance", ".....", nullptr},             // its text was changed in case
        {"Employment agreement design / writing", ".....", nullptr},  // below the marked "Hiring" heading
        {"Criminal background checks", "v.v..", nullptr},             // ticked before, empty in the file
    };
    for (const Expected& e : expected) {
        const int row = Row(e.item);
        EXPECT_EQ(Ticks(row), e.ticks) << e.item;
        EXPECT_EQ(Qendraarray(row, 6).toString(), e.comment ? e.comment : "") << e.item;
    }

    struct Factor {
        int column;
        Variant value;
    };
    const Factor factors[] = {{7, 45.0},      {8, 3.0},    {11, 12.0},  {9, 26.0},  {10, "Yes"},
                              {18, 4.0},      {16, 2.0},   {17, 5.0},   {15, 1.0},  {12, 6.0},
                              {13, 2.0},      {14, 1.0},   {21, 55.5},  {23, 28.0}, {22, 90.0},
                              {19, "40"},     {20, "25"},  {24, int16_t{35}}};
    for (const Factor& f : factors)
        EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, f.column), f.value))
            << f.column << ": " << Qendraarray(0, f.column).toString();
    EXPECT_TRUE(PV::TimeFactorsChanged);
    EXPECT_EQ(PV::TotalItemsChecked, 7);
    EXPECT_EQ(CountLabel(), "( 7 of " + std::to_string(PV::TotalNoItems) + " Items Currently Checked )");
    EXPECT_EQ(Qendraarray(0, 6).toString(), "");  // the client name is not imported
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FilledByAnotherWriter,
                         testing::Values("filled_survey_openpyxl.xlsx", "filled_survey_libreoffice.xlsx",
                                         "filled_survey_libreoffice.xls"));

// A survey filled with every kind of cell (see
// fixtures/make_cell_kinds_survey.py), saved by a spreadsheet application in
// the old binary format and as .xlsx: formulas count by the results the file
// stored, a logical value marks but is no answer, a formula that yields an
// empty text marks nothing, and both formats give the same whole profile.
class CellKindsSurvey : public testing::TestWithParam<const char*> {};

TEST_P(CellKindsSurvey, FormulasCountByTheirResults)
{
    StartProgram(EditionPreset::Korvex);
    std::filesystem::copy_file(FixturePath(GetParam()), InProgramFolder(SurveyXls));

    const auto boxes = Import();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, DoneText +
                                 "\r\rThe time-factor screen would not take these answers, so they were left out "
                                 "(enter them there):\r\"Number of New Hires / Yr?\" (cell C205)\r\"\"Significant\" "
                                 "Employee Legal / Compliance Actions / Yr?\" (cell C209)\r\"Number of Terminations / "
                                 "Yr?\" (cell C212)");
    struct Expected {
        const char* item;
        const char* ticks;
        const char* comment;
    };
    const Expected expected[] = {
        {"Human Resource forecasting / planning assistance", "v....", ""},        // "X"
        {"Recruiting strategy assistance", "vv...", ""},                          // "X", the same text
        {"Employment application updating / compliance", "v.v..", ""},            // 1
        {"Job Description writing (first time for whole company)", "v..v.", ""},  // TRUE
        {"Job Description updating and for new hires", "....v", ""},              // =1<2
        {"ADEA compliance / guidance (20+)", ".....", "see notes"},               // ="", ="see "&"notes"
        {"Job posting ad design", "v....", "43832"},                              // =2*3, 2020-01-02
        {"Employment agreement design / writing", "vv...", ""},                   // =1-1
        {"Offer letters", ".....", "X"},
    };
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        const Expected* e = nullptr;
        for (const Expected& c : expected)
            if (Qendraarray(row, 0).toString() == c.item)
                e = &c;
        EXPECT_EQ(Ticks(row), e ? e->ticks : ".....") << row;
        EXPECT_EQ(Qendraarray(row, 6).toString(), e ? e->comment : "") << row;
    }
    struct Factor {
        int column;
        Variant value;
    };
    const Factor factors[] = {{7, 100.0}, {8, 3.0},  {11, {}},  {9, 26.0},  {10, "Yes"}, {18, {}},
                              {16, {}},   {17, 5.0}, {15, 1.0}, {12, {}},   {13, 2.0},   {14, 1.0},
                              {21, 55.5}, {23, 28.0}, {22, 90.0}, {19, {}}, {20, {}},    {24, {}}};
    for (const Factor& f : factors)
        EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, f.column), f.value))
            << f.column << ": " << Qendraarray(0, f.column).toString();
    EXPECT_EQ(PV::TotalItemsChecked, 6);
}

INSTANTIATE_TEST_SUITE_P(Formats, CellKindsSurvey,
                         testing::Values("cell_kinds_survey.xls", "cell_kinds_survey.xlsx"));

// The program's own filled workbook, read back into the profile it came
// from, sets the same ticks and comments and changes no time factor.
TEST(SurveyWorkbookImport, TheFilledWorkbookReadsBackUnchanged)
{
    StartProgram(EditionPreset::Dunmere);
    dialogs().answer(Dialogs::vbOK);  // the sample's message
    frmSurvey::instance().FillSample(Variant("Big"));
    dialogs().boxes.clear();
    Qendraarray(3, 5) = Variant(Tick);
    Qendraarray(4, 6) = Variant("=SUM(A1:A2) stays a text");
    Qendraarray(6, 6) = Variant("proposed: payroll cards");
    PV::TimeFactorsChanged = false;
    const Profile before = Snapshot();
    const auto book = SurveyWorkbook::CreateCompletedSurvey();
    ASSERT_TRUE(book);
    std::filesystem::copy_file(PV::LastSavedFilePath, InProgramFolder("HRO_Assessment_Survey.xlsx"));
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        for (int column = 1; column <= 6; ++column)
            Qendraarray(row, column) = Variant();

    dialogs().answer(Dialogs::vbYes);
    dialogs().answer(Dialogs::vbOK);
    SurveyWorkbookImport::ImportExcelSurvey();
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[1].text,
              "Done importing information from the Excel \"HRO_Assessment_Survey.xls\" file.");
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        EXPECT_EQ(Ticks(row), [&] {
            std::string out;
            for (int column = 1; column <= 5; ++column)
                out += PV::IsTicked(before(row, column)) ? 'v' : '.';
            return out;
        }()) << row;
        EXPECT_EQ(Qendraarray(row, 6).toString(), before(row, 6).toString()) << row;
    }
    for (int column = 7; column <= 24; ++column)
        EXPECT_EQ(Qendraarray(0, column).toString(), before(0, column).toString()) << column;
    EXPECT_FALSE(PV::TimeFactorsChanged);
}

// On a desktop that writes a decimal comma, the program started as the
// programs start: a number answer of the filled workbook comes back the
// number it was, and a text answer as it comes back under "C".
TEST(SurveyWorkbookImport, UnderADecimalCommaANumberAnswerStaysANumber)
{
    const DesktopLocale german(GermanLocale);
    if (!german.available())
        GTEST_SKIP() << "the machine has no locale " << GermanLocale;
    PV::StartScreenWaitDays = 0;
    dialogs().acceptUnscripted = true;
    PV::Main(EditionPreset::Korvex);
    dialogs().acceptUnscripted = false;
    dialogs().boxes.clear();
    Qendraarray(0, 21) = Variant(75.5);
    Qendraarray(0, 23) = Variant("30.25");
    Qendraarray(0, 22) = Variant(int16_t{120});
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    ASSERT_TRUE(SurveyWorkbook::CreateCompletedSurvey());
    std::filesystem::copy_file(PV::LastSavedFilePath, InProgramFolder(SurveyXlsx));
    for (int column = 21; column <= 23; ++column)
        Qendraarray(0, column) = Variant();

    dialogs().answer(Dialogs::vbYes);
    dialogs().answer(Dialogs::vbOK);
    SurveyWorkbookImport::ImportExcelSurvey();
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[1].text, DoneText);
    struct Answer {
        int column;
        Variant::Kind kind;
        double number;
    } answers[] = {{21, Variant::Kind::Double, 75.5}, {23, Variant::Kind::Double, 30.25}, {22, Variant::Kind::Double, 120}};
    for (const Answer& a : answers) {
        EXPECT_EQ(Qendraarray(0, a.column).kind(), a.kind) << a.column;
        EXPECT_EQ(Qendraarray(0, a.column).asNumber(), a.number) << a.column;
    }
}

// A file that cannot be read as a survey gives its message and changes
// nothing: no tick, comment, factor, count or label.
TEST(SurveyWorkbookImport, FilesThatCannotBeReadChangeNothing)
{
    StartProgram(EditionPreset::Korvex);
    const std::string fixture = ReadBytes(FixturePath("filled_survey_openpyxl.xlsx"));
    const std::string errorCellBook = [] {
        const std::string path = InProgramFolder("error.xlsx");
        PackageTest::WriteZip(path, PackageTest::OneSheetWorkbook(
                                        "<row r=\"4\"><c r=\"A4\"><v>1</v></c><c r=\"C4\" t=\"e\"><v>#N/A</v></c></row>"));
        return ReadBytes(path);
    }();
    // Two megabytes of blanks pack into a few kilobytes: a sheet that expands
    // that far is refused before it is unpacked.
    const std::string hugeBook = [] {
        const std::string path = InProgramFolder("huge.xlsx");
        PackageTest::WriteZip(path, PackageTest::OneSheetWorkbook(std::string(2u << 20, ' ')));
        return ReadBytes(path);
    }();
    // Text beyond the reader's budget: an 8,000-character formula shared by
    // 10,000 cells.
    const std::string wordyBook = [] {
        std::string rows = "<row r=\"1\"><c r=\"B1\" t=\"str\"><f t=\"shared\" ref=\"B1:B10000\" si=\"0\">\"" +
                           std::string(8000, 'x') + "\"&amp;A1</f><v>x</v></c></row>";
        for (int row = 2; row <= 10000; ++row)
            rows += "<row r=\"" + std::to_string(row) + "\"><c r=\"B" + std::to_string(row) +
                    "\" t=\"str\"><f t=\"shared\" si=\"0\"/><v>x</v></c></row>";
        const std::string path = InProgramFolder("wordy.xlsx");
        PackageTest::WriteZip(path, PackageTest::OneSheetWorkbook(rows));
        return ReadBytes(path);
    }();
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const std::string failure = "experienced a problem attempting to import information from the "
                                "HR_Assessment_Survey.xls file.  You should enter the information manually.";
    const Case cases[] = {
        {"corrupt", "This is a text file, not a workbook.", "The file is not a workbook."},
        {"empty", "", "The file is empty"},
        {"truncated", fixture.substr(0, fixture.size() / 2), "damaged"},
        {"huge", hugeBook, "too large"},
        {"too much text", wordyBook, "The workbook is too large to be read."},
        {"damaged old binary", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(1016, '\0'),
         "The workbook is damaged and cannot be read"},
        {"error value", errorCellBook, "The cell C4 holds an error value."},
        // =1/0 in a survey saved by a spreadsheet application, in both formats
        {"error result, old binary", ReadBytes(FixturePath("error_survey.xls")), "The cell C27 holds an error value."},
        {"error result, .xlsx", ReadBytes(FixturePath("error_survey.xlsx")), "The cell C27 holds an error value."},
    };
    Qendraarray(1, 1) = Variant(Tick);
    frmHome::instance().ShowItemsChecked();
    const std::string label = CountLabel();
    for (const Case& c : cases) {
        const Profile before = Snapshot();
        WriteBytes(InProgramFolder(SurveyXls), c.bytes);
        const auto boxes = Import();
        ASSERT_EQ(boxes.size(), 2u) << c.name;
        EXPECT_EQ(boxes[1].title, "Survey Importer") << c.name;
        EXPECT_EQ(boxes[1].icon(), Dialogs::vbCritical) << c.name;
        EXPECT_THAT(boxes[1].text, HasSubstr(c.message)) << c.name;
        EXPECT_THAT(boxes[1].text, HasSubstr(failure)) << c.name;
        EXPECT_TRUE(SameProfile(before, Qendraarray)) << c.name;
        EXPECT_FALSE(PV::TimeFactorsChanged) << c.name;
        EXPECT_EQ(CountLabel(), label) << c.name;
    }
}

// The ".xls" name is read first, whatever its bytes; the ".xlsx" name only
// when there is no ".xls" file; with neither name taken the import says so.
TEST(SurveyWorkbookImport, FindsTheSurveyFileByItsTwoNames)
{
    StartProgram(EditionPreset::Korvex);
    const std::string item = Qendraarray(1, 0).text();
    ASSERT_EQ(SurveyLayout::ItemTexts().at(0), item);
    const auto book = [&](const char* mark) {
        const std::string path = InProgramFolder("book.xlsx");
        PackageTest::WriteZip(path, PackageTest::OneSheetWorkbook(SurveyLayout::SheetRows(1, [&](int row) {
                                  return SurveyLayout::TextCell(mark + std::to_string(row), "X");
                              })));
        return ReadBytes(path);
    };
    WriteBytes(InProgramFolder(SurveyXls), book("D"));
    WriteBytes(InProgramFolder(SurveyXlsx), book("G"));
    EXPECT_EQ(Import().back().text, DoneText);
    EXPECT_EQ(Ticks(1), "vv...");

    std::filesystem::remove(InProgramFolder(SurveyXls));
    EXPECT_EQ(Import().back().text, DoneText);
    EXPECT_EQ(Ticks(1), "vv..v");

    std::filesystem::remove(InProgramFolder(SurveyXlsx));
    const Profile before = Snapshot();
    const auto boxes = Import();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "The HR_Assessment_Survey Excel file is not in this same folder as this " +
                                 PV::ProductLongName + " application.");
    EXPECT_EQ(boxes[1].style, Dialogs::vbOKOnly + Dialogs::vbCritical);
    EXPECT_TRUE(SameProfile(before, Qendraarray));
}

// Root reads a file of mode 0000: while this lives, the test's thread sets
// aside its power to read any file (it keeps it to take back).
class NoReadingOverride {
public:
    NoReadingOverride()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~NoReadingOverride()
    {
        if (lowered_)
            syscall(SYS_capset, &header_, saved_);
    }
    NoReadingOverride(const NoReadingOverride&) = delete;
    NoReadingOverride& operator=(const NoReadingOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// A name taken by something that is no readable file (a folder, a pipe, a
// link to nothing, a file this user may not read) is not missing: the
// import says the file is there but cannot be read, and why, without
// waiting on a pipe, and changes nothing. Beside an ".xlsx" file, only an
// ".xls" that is a file is read first.
TEST(SurveyWorkbookImport, ANameTakenByNoReadableFileSaysWhy)
{
    StartProgram(EditionPreset::Korvex);
    const std::string path = InProgramFolder(SurveyXls);
    const std::string failure = "The " + PV::ProductLongName +
                                " experienced a problem attempting to import information from the "
                                "HR_Assessment_Survey.xls file.  You should enter the information manually.";
    const std::string good = ReadBytes(FixturePath("filled_survey_openpyxl.xlsx"));
    const struct {
        const char* name;
        std::function<void()> make;
        const char* reason;
        bool unreadableFile;  // the last: skipped where this user reads it all the same
    } cases[] = {
        {"folder", [&] { std::filesystem::create_directory(path); }, "it is a folder, not a file", false},
        {"pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "it is not an ordinary file (it may be a pipe or a device)", false},
        {"link to nothing", [&] { std::filesystem::create_symlink(InProgramFolder("gone.xls"), path); },
         "it is a link to a file that does not exist", false},
        {"not allowed to be read",
         [&] {
             WriteBytes(path, good);
             std::filesystem::permissions(path, std::filesystem::perms::none);
         },
         "this user is not allowed to read it", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(InProgramFolder(SurveyXlsx));
        std::filesystem::remove(path);
        c.make();
        const NoReadingOverride asAnyUser;
        if (c.unreadableFile)
            if (const int fd = open(path.c_str(), O_RDONLY); fd >= 0) {
                close(fd);
                GTEST_SKIP() << "this user reads a file of mode 0000";
            }
        const Profile before = Snapshot();
        const auto boxes = Import();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, failure + "\r\rThe file \"" + path + "\" is there but cannot be read: " + c.reason + ".");
        EXPECT_EQ(boxes[1].style, Dialogs::vbOKOnly + Dialogs::vbCritical);
        EXPECT_TRUE(SameProfile(before, Qendraarray));

        WriteBytes(InProgramFolder(SurveyXlsx), good);
        const auto beside = Import();
        ASSERT_EQ(beside.size(), 2u);
        if (c.unreadableFile)
            EXPECT_THAT(beside[1].text, HasSubstr("is there but cannot be read"));
        else
            EXPECT_THAT(beside[1].text, HasSubstr(DoneText));
    }
}

// No and Cancel end the command before anything is looked at.
TEST(SurveyWorkbookImport, OnlyYesGoesOn)
{
    StartProgram(EditionPreset::Korvex);
    std::filesystem::copy_file(FixturePath("filled_survey_openpyxl.xlsx"), InProgramFolder(SurveyXls));
    const Profile before = Snapshot();
    for (int answer : {Dialogs::vbNo, Dialogs::vbCancel}) {
        dialogs().boxes.clear();
        dialogs().answer(answer);
        SurveyWorkbookImport::ImportExcelSurvey();
        EXPECT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_TRUE(SameProfile(before, Qendraarray));
    }
}

// The merge rules on a table of cells as the reading leaves it: any
// notation marks, time and costs imply "we do it", the interest mark does
// not, marks on rows that name no item change nothing, and the answers
// follow the first empty cell of column A.
TEST(SurveyWorkbookImport, MergeRules)
{
    StartProgram(EditionPreset::Korvex);
    auto& table = SurveyWorkbookImport::ExcelSurveyArray;
    table.clear();
    struct RowCase {
        int row;  // of the catalogue, or 0 for a text that names no item
        const char* text;
        int column;  // sheet column of the mark
        Variant mark;
        const char* ticks;
    };
    const std::string first = Qendraarray(1, 0).text();
    const RowCase rows[] = {
        {1, nullptr, 3, "X", "v...."},     {3, nullptr, 3, "x", "v...."},    {5, nullptr, 3, "1", "v...."},
        {6, nullptr, 3, 0.0, "v...."},     {8, nullptr, 3, " ", "v...."},    {9, nullptr, 3, true, "v...."},
        {10, nullptr, 4, "X", "vv..."},    {11, nullptr, 5, "yes", "v.v.."}, {12, nullptr, 6, "X", "v..v."},
        {13, nullptr, 7, "X", "....v"},    {14, nullptr, 8, std::string(40000, 'a'), "....."},
        {0, "", 3, "X", nullptr},          {0, "Not an item", 3, "X", nullptr},
        {0, "", 3, "X", nullptr},
    };
    int sheetRow = 4;
    for (const RowCase& c : rows) {
        table(sheetRow, 1) = Variant(static_cast<int16_t>(sheetRow));
        const std::string text = c.row ? Qendraarray(c.row, 0).text() : c.text;
        if (!text.empty())
            table(sheetRow, 2) = Variant(text);
        table(sheetRow, c.column) = c.mark;
        ++sheetRow;
    }
    // A row with the item's text but another case, or without its "*",
    // names nothing.
    std::string lower = first;
    lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    table(sheetRow, 1) = Variant("x");
    table(sheetRow, 2) = Variant(lower);
    table(sheetRow, 3) = Variant("X");
    ++sheetRow;
    // Row sheetRow has column A empty: the answers stand from two rows below.
    table(sheetRow + 2, 3) = Variant(12.0);
    table(sheetRow + 6, 3) = Variant("No");
    table(sheetRow + 16, 3) = Variant(75.0);
    table(sheetRow + 17, 3) = Variant(99.0);  // no sixteenth question
    const Profile before = Snapshot();

    SurveyWorkbookImport::MergeImportTable(table);
    for (const RowCase& c : rows) {
        if (c.row) {
            EXPECT_EQ(Ticks(c.row), c.ticks) << c.row;
        }
    }
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        bool named = false;
        for (const RowCase& c : rows)
            named = named || c.row == row;
        if (!named) {
            EXPECT_EQ(Ticks(row), ".....") << row;
        }
    }
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 7), Variant(12.0)));
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 10), Variant("No")));
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 22), Variant(75.0)));
    EXPECT_TRUE(Qendraarray(0, 8).isEmpty());
    // A comment longer than a cell can hold is cut there; no other changes.
    EXPECT_EQ(Qendraarray(14, 6).toString(), std::string(32767, 'a'));
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        if (row != 14) {
            EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(row, 6), before(row, 6))) << row;
        }
    }
}

// The page shows the imported ticks at once when the survey is on screen;
// from the home screen only the count changes.
TEST(SurveyWorkbookImport, RefreshesThePageWhenTheSurveyIsShown)
{
    StartProgram(EditionPreset::Korvex);
    std::filesystem::copy_file(FixturePath("filled_survey_openpyxl.xlsx"), InProgramFolder(SurveyXlsx));
    frmSurvey& survey = frmSurvey::instance();
    for (bool shown : {false, true}) {
        if (shown)
            survey.Show();
        survey.ShowPage(2);
        QApplication::processEvents();
        EXPECT_EQ(Import().back().text, FixtureDoneText);
        EXPECT_EQ(survey.List1->currentRow(), shown ? 0 : 2);
        EXPECT_EQ(survey.CellText(1, 1), shown ? Tick : std::string()) << shown;
        EXPECT_THAT(CountLabel(), HasSubstr("( 6 of "));
    }
}

}  // namespace
