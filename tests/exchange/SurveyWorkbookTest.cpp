#include "exchange/SurveyWorkbook.h"

#include "core/Preferences.h"
#include "exchange/ExchangeTestSupport.h"
#include "platform/Dialogs.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "survey/frmSurvey.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ExchangeTest;
using namespace Spreadsheet;
using testing::HasSubstr;

// The rows of the item block as the section table and catalogue give them:
// the last item row L.
int LastItemRow()
{
    int row = SurveyWorkbook::FirstSectionRow - 1;
    for (int k = 0; k < 18; ++k) {
        if (PV::TacticsArrayAndStartStopNumbers(0, k).toString().empty())
            continue;
        ++row;
        for (int r = static_cast<int>(PV::TacticsArrayAndStartStopNumbers(1, k).toNumber());
             r <= static_cast<int>(PV::TacticsArrayAndStartStopNumbers(2, k).toNumber()); ++r)
            row += !Qendraarray(r, 0).toString().empty();
    }
    return row;
}

struct EditionCase {
    EditionPreset preset;
    const char* fileName;
    int sections;
};

void PrintTo(const EditionCase& c, std::ostream* os)
{
    *os << CoreTestSupport::PresetName(c.preset);
}

class BlankSurvey : public testing::TestWithParam<EditionCase> {};

// The format the import relies on, read back from the saved file: sections
// and items from row 3 on, numbered without a break, the empty row L + 1
// and the answers of the questions in C(L+3) to C(L+17).
TEST_P(BlankSurvey, SavedFileHoldsTheSurveyFormat)
{
    const EditionCase& c = GetParam();
    StartProgram(c.preset);
    const auto book = SurveyWorkbook::CreateCleanSurvey();
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, InProgramFolder(c.fileName));
    const ReadResult read = ReadWorkbook(PV::LastSavedFilePath);
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& sheet = read.sheets.front();

    const int last = LastItemRow();
    int headers = 0;
    int number = 0;
    for (int row = 3; row <= last; ++row) {
        ASSERT_FALSE(Text(sheet, row, 1).empty()) << row;
        if (Text(sheet, row, 2).empty()) {
            ++headers;
            continue;
        }
        EXPECT_EQ(Text(sheet, row, 1), std::to_string(++number)) << row;
        EXPECT_EQ(sheet.at(row, 1)->kind, ReadCell::Kind::Number);
        for (int column = 3; column <= 8; ++column)
            EXPECT_EQ(sheet.at(row, column), nullptr) << row << "," << column;
    }
    EXPECT_EQ(headers, c.sections);
    EXPECT_EQ(number, PV::TotalNoItems);
    EXPECT_EQ(Text(sheet, 3, 1), PV::TacticsArrayAndStartStopNumbers(0, 0).toString());
    EXPECT_EQ(Text(sheet, 4, 2), Qendraarray(1, 0).toString());
    EXPECT_EQ(Text(sheet, last + 1, 1), "");
    EXPECT_THAT(Text(sheet, last + 2, 1), HasSubstr("please complete the following profile questions:"));
    EXPECT_EQ(Text(sheet, last + 3, 2), "Total number of Employees?");
    EXPECT_EQ(Text(sheet, last + 17, 2), "What is average VALUE of Executive's (or Revenue Driver's) Time?");
    EXPECT_EQ(Text(sheet, last + 10, 4), "(On a scale of 1 to 10, based on nature of work.  See notes below.)");
    EXPECT_EQ(Text(sheet, last + 19, 1).size(), 447u);
    EXPECT_EQ(Text(sheet, 2, 3), "We Have This, or We Do It and Do It Well");
    EXPECT_EQ(Text(sheet, 2, 8), "Additional notes / comments");
}

INSTANTIATE_TEST_SUITE_P(Editions, BlankSurvey,
                         testing::Values(EditionCase{EditionPreset::Korvex, "HR_Assessment_Survey.xlsx", 11},
                                         EditionCase{EditionPreset::Dunmere, "HRO_Assessment_Survey.xlsx", 4}),
                         [](const testing::TestParamInfo<EditionCase>& info) {
                             return CoreTestSupport::PresetName(info.param.preset);
                         });

// The sheet as the client receives it: only the answer cells accept input,
// the lists offer their values with an information notice, the rows marked
// done without time or costs light up, the first two rows stay in view.
TEST(SurveyWorkbook, AnswerCellsListsHighlightingAndProtection)
{
    StartProgram(EditionPreset::Korvex);
    const auto book = SurveyWorkbook::CreateCleanSurvey();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    const int last = LastItemRow();
    const int q = last + 2;

    EXPECT_TRUE(sheet.ProtectContents());
    EXPECT_EQ(sheet.frozenAt(), std::make_pair(3, 1));
    EXPECT_FALSE(sheet.displayGridlines());
    struct Lock {
        int row, column;
        bool locked;
    };
    // Row 3 (the first heading) and column B stay locked; the answer area
    // from row 4 to L + 1 and the 15 answers are open.
    const Lock locks[] = {{3, 3, true},      {4, 3, false},      {4, 8, false},     {4, 2, true},
                          {last + 1, 3, false}, {last + 1, 8, false}, {last + 2, 3, true}, {q + 1, 3, false},
                          {q + 15, 3, false}, {q + 16, 3, true},  {q + 1, 4, true},  {1, 3, true}};
    for (const Lock& l : locks)
        EXPECT_EQ(sheet.styleAt(l.row, l.column).locked, l.locked) << l.row << "," << l.column;

    ASSERT_EQ(sheet.validations().size(), 3u);
    const std::pair<int, const char*> lists[] = {{q + 4, "52,26,24"}, {q + 5, "Yes,No"}, {q + 8, "1,2,3,4,5,6,7,8,9,10"}};
    std::size_t i = 0;
    for (const Validation& v : sheet.validations()) {
        EXPECT_EQ(v.area, (Area{lists[i].first, 3, lists[i].first, 3}));
        EXPECT_EQ(v.rule.formula1, lists[i].second);
        EXPECT_EQ(v.rule.type, xlValidateList);
        EXPECT_EQ(v.rule.alertStyle, xlValidAlertInformation);
        ++i;
    }

    EXPECT_EQ(sheet.formatConditions().size(), static_cast<std::size_t>(3 * (last + 1 - 3)));
    const FormatCondition& first = sheet.formatConditions().front();
    EXPECT_EQ(first.area, (Area{4, 4, 4, 4}));
    EXPECT_EQ(first.formula1, "=AND(R4C3<>\"\",R4C4=\"\",R4C5=\"\",R4C6=\"\")");
    EXPECT_EQ(first.fill, Rgb(255, 255, 153));
    const FormatCondition& end = sheet.formatConditions().back();
    EXPECT_EQ(end.area, (Area{last + 1, 6, last + 1, 6}));
    EXPECT_EQ(end.formulaA1(), "=AND($C$" + std::to_string(last + 1) + "<>\"\",$D$" + std::to_string(last + 1) +
                                   "=\"\",$E$" + std::to_string(last + 1) + "=\"\",$F$" + std::to_string(last + 1) +
                                   "=\"\")");

    // Headings rotated with their hairlines, the item block boxed, the
    // section rows filled without a border.
    const CellStyle heading = sheet.styleAt(2, 4);
    EXPECT_EQ(heading.orientation, 45);
    EXPECT_TRUE(heading.font.bold);
    EXPECT_TRUE(heading.borders[SideLeft].visible());
    EXPECT_FALSE(heading.borders[SideTop].visible());
    EXPECT_EQ(heading.borders[SideBottom].weight, xlHairline);
    EXPECT_EQ(sheet.styleAt(4, 8).borders[SideRight].weight, xlHairline);
    EXPECT_EQ(sheet.styleAt(3, 8).fill, PV::ReportsColor);
    EXPECT_FALSE(sheet.styleAt(3, 1).borders[SideBottom].visible());
    EXPECT_EQ(sheet.styleAt(3, 1).font.color, PV::ReportHeadingFontColor);
    EXPECT_TRUE(sheet.styleAt(4, 5).font.bold);
    EXPECT_EQ(sheet.styleAt(4, 5).font.size, 8);
    EXPECT_EQ(sheet.styleAt(q, 1).font.size, 9);
    EXPECT_EQ(sheet.styleAt(q + 3, 2).horizontalAlignment, xlRight);
    EXPECT_EQ(sheet.styleAt(q + 3, 3).borders[SideTop].weight, xlHairline);
    EXPECT_TRUE(sheet.mergeAreaAt(q + 19, 8));

    const PageSettings& page = sheet.pageSetup();
    EXPECT_EQ(page.PrintTitleRows(), "$1:$2");
    EXPECT_EQ(page.RightFooter(), "&\"Arial,Italic\"&4" + PV::ProductLongName);
    EXPECT_DOUBLE_EQ(page.TopMargin(), 0.25 * 72);
    EXPECT_DOUBLE_EQ(page.BottomMargin(), 0.6 * 72);
    EXPECT_EQ(page.Zoom(), 100);
    const double widths[] = {3.71, 39, 3.71, 3.71, 3.71, 3.71, 3.71, 30};
    for (int column = 1; column <= 8; ++column)
        EXPECT_DOUBLE_EQ(sheet.columnWidth(column), widths[column - 1]) << column;
    EXPECT_DOUBLE_EQ(sheet.rowHeight(2), 110);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 22.5);
}

// The title's lines and their sizes: the lead-in and "for" lines smaller.
TEST(SurveyWorkbook, TitleNamesTheFirmAndTheClient)
{
    struct Case {
        const char* name;
        bool retention;
        const char* client;
        std::string text;
        std::vector<std::pair<int, int>> smallSpans;  // start from 1, length
    };
    StartProgram(EditionPreset::Korvex);
    PV::AutoSaveExcelFiles = false;  // the model is looked at
    const std::string firm = PV::PEOnameslang;
    const int n = PV::PEOnameslangLen;
    const Case cases[] = {
        {"no client", false, "", "Employment Profile Survey\noffered by\n" + firm, {{27, 11}}},
        {"a client", false, "Brightwater Logistics",
         "Employment Profile Survey\noffered by\n" + firm + "\nfor\nBrightwater Logistics", {{27, 11}, {n + 38, 5}}},
        {"client retention", true, "Brightwater Logistics",
         "Employment Profile Documentation\nprovided by\n" + firm + "\nfor\nBrightwater Logistics",
         {{34, 11}, {n + 46, 5}}},
    };
    for (const Case& c : cases) {
        PV::IsClientRetentionEdition = c.retention;
        PV::ProspectName = c.client;
        const auto book = SurveyWorkbook::CreateCleanSurvey();
        ASSERT_TRUE(book);
        const Worksheet& sheet = book->Worksheets(1);
        const CellData* title = sheet.cellAt(2, 1);
        ASSERT_TRUE(title) << c.name;
        EXPECT_EQ(title->value.toString(), c.text) << c.name;
        EXPECT_TRUE(sheet.mergeAreaAt(2, 2)) << c.name;
        ASSERT_EQ(title->characterFonts.size(), c.text.size()) << c.name;  // the texts are ASCII
        for (std::size_t i = 0; i < c.text.size(); ++i) {
            bool small = false;
            for (const auto& [start, length] : c.smallSpans)
                small = small || (static_cast<int>(i) + 1 >= start && static_cast<int>(i) + 1 < start + length);
            EXPECT_EQ(title->characterFonts[i].size, small ? 8 : 12) << c.name << " character " << i + 1;
            EXPECT_TRUE(title->characterFonts[i].bold) << c.name;
        }
        EXPECT_EQ(TextAt(sheet, 2, 3),
                  c.retention ? "Client Has Received This From Us" : "We Have This, or We Do It and Do It Well");
    }
}

// A client name with a control character (an older data file may hold one)
// reaches the title's rich text; no part of either survey workbook may hold
// a character XML forbids, or strict readers refuse the file.
TEST(SurveyWorkbook, AControlCharacterInTheClientNameLeavesEveryPartWellFormed)
{
    StartProgram(EditionPreset::Korvex);
    PV::ProspectName = "Acme\x01 Widgets\x1F";
    PV::Qendraarray(0, 6) = Variant(PV::ProspectName);
    PV::Qendraarray(1, 1) = Variant(Tick);
    for (const auto create : {SurveyWorkbook::CreateCleanSurvey, SurveyWorkbook::CreateCompletedSurvey}) {
        ASSERT_TRUE(create());
        SCOPED_TRACE(PV::LastSavedFilePath);
        Spreadsheet::ZipReader zip;
        std::string error;
        ASSERT_TRUE(zip.open(ReadBytes(PV::LastSavedFilePath), error)) << error;
        for (const std::string& name : zip.names()) {
            std::string data;
            ASSERT_TRUE(zip.read(name, data, error)) << error;
            if (name.find(".xml") == std::string::npos && name.find(".rels") == std::string::npos)
                continue;
            for (const char c : data)
                ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    << name << " holds the character " << static_cast<int>(c);
        }
        const Spreadsheet::ReadResult read = Spreadsheet::ReadWorkbook(PV::LastSavedFilePath);
        ASSERT_TRUE(read.ok()) << read.message;
        EXPECT_THAT(read.sheets.at(0).at(2, 1)->text.str(), testing::HasSubstr("\nfor\nAcme Widgets"));
    }
}

// The worked example of the format: two sections of three and two items,
// and a section without items that writes its heading only.
TEST(SurveyWorkbook, RowsFollowTheSectionTable)
{
    StartProgram(EditionPreset::Korvex);
    auto& sections = PV::TacticsArrayAndStartStopNumbers;
    sections.clear();
    const std::tuple<const char*, int, int> table[] = {{"First", 1, 5}, {"", 6, 6}, {"Second", 6, 8}, {"Third", 9, 9}};
    for (int k = 0; k < 4; ++k) {
        sections(0, k) = Variant(std::get<0>(table[k]));
        sections(1, k) = Variant(static_cast<int16_t>(std::get<1>(table[k])));
        sections(2, k) = Variant(static_cast<int16_t>(std::get<2>(table[k])));
    }
    Qendraarray(2, 0) = Variant("");  // emptied by a change of the offering list
    Qendraarray(4, 0) = Variant();
    Qendraarray(7, 0) = Variant("");
    Qendraarray(9, 0) = Variant();
    const auto book = SurveyWorkbook::CreateCleanSurvey();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"First", ""},  {"1", Qendraarray(1, 0).toString()}, {"2", Qendraarray(3, 0).toString()},
        {"3", Qendraarray(5, 0).toString()}, {"Second", ""}, {"4", Qendraarray(6, 0).toString()},
        {"5", Qendraarray(8, 0).toString()}, {"Third", ""}, {"", ""},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(TextAt(sheet, 3 + static_cast<int>(i), 1), rows[i].first) << i;
        EXPECT_EQ(TextAt(sheet, 3 + static_cast<int>(i), 2), rows[i].second) << i;
    }
    // L is row 10 (the third heading); the questions stand in rows 13 to 27.
    EXPECT_EQ(TextAt(sheet, 13, 2), "Total number of Employees?");
    EXPECT_EQ(TextAt(sheet, 27, 2), "What is average VALUE of Executive's (or Revenue Driver's) Time?");
    EXPECT_TRUE(sheet.mergeAreaAt(29, 1));
    EXPECT_TRUE(sheet.styleAt(9, 8).borders[SideBottom].visible());   // the second section's box
    EXPECT_FALSE(sheet.styleAt(10, 1).borders[SideBottom].visible());  // the third has no items
    EXPECT_FALSE(sheet.styleAt(11, 3).locked);                          // L + 1
    EXPECT_TRUE(sheet.styleAt(12, 3).locked);
}

// With a logo the picture floats at A1, where the inserted picture starts.
TEST(SurveyWorkbook, LogoStartsAtTheFirstCell)
{
    StartProgram(EditionPreset::Dunmere);
    PV::LogoFound = true;
    PV::LogoFile = WorksheetTest::WritePicture("logo.bmp");
    const auto book = SurveyWorkbook::CreateCleanSurvey();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    ASSERT_EQ(sheet.ShapesCount(), 1);
    EXPECT_DOUBLE_EQ(sheet.shapes().front()->Left(), 0);
    EXPECT_DOUBLE_EQ(sheet.shapes().front()->Top(), 0);
    EXPECT_TRUE(sheet.pageSetup().LeftHeader().empty());
}

}  // namespace

namespace {

// The filled survey: marks where the profile is ticked (time and costs only
// with "we do it"), the interest rows in light yellow, comments and answers
// as stored.
TEST(CompletedSurvey, MarksCommentsAndAnswersFromTheProfile)
{
    StartProgram(EditionPreset::Korvex);
    struct RowCase {
        int row;
        const char* ticks;  // columns 1-5: 'v' "ü", '.' nothing, 'U' "Ü", other letters themselves
        const char* comment;
        const char* marks;  // sheet columns C-G: 'v' a mark
        bool yellow;
    };
    const RowCase rows[] = {
        {1, "v....", nullptr, "v....", false},
        {2, "vvvv.", "proposed for next year", "vvvv.", false},
        {3, ".vvv.", nullptr, ".....", false},
        {5, "....v", nullptr, "....v", true},
        {6, "v...v", "Ask about \"this\"", "v...v", true},
        {8, "X....", nullptr, ".....", false},
        {9, "v.U..", nullptr, "v....", false},
    };
    const auto cellOf = [](char c) {
        return c == 'v' ? Variant(Tick) : c == '.' ? Variant() : Variant(c == 'U' ? "\xC3\x9C" : std::string(1, c));
    };
    for (const RowCase& c : rows) {
        for (int column = 1; column <= 5; ++column)
            Qendraarray(c.row, column) = cellOf(c.ticks[column - 1]);
        if (c.comment)
            Qendraarray(c.row, 6) = Variant(c.comment);
    }
    Qendraarray(0, 7) = Variant("25");
    Qendraarray(0, 10) = Variant("Yes");
    Qendraarray(0, 22) = Variant(95.5);
    Qendraarray(0, 19) = Variant("40");  // asked by no question
    Qendraarray(0, 8) = Variant("=1+1");  // came in from a workbook: stays a text
    const auto book = SurveyWorkbook::CreateCompletedSurvey();
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, InProgramFolder("Completed_Employment_Profile_Survey.xlsx"));
    const Worksheet& sheet = book->Worksheets(1);
    for (const RowCase& c : rows) {
        const int sheetRow = c.row + 3;  // the first section starts at catalogue row 1 without gaps
        ASSERT_EQ(TextAt(sheet, sheetRow, 2), Qendraarray(c.row, 0).toString());
        for (int column = 3; column <= 7; ++column) {
            const bool mark = c.marks[column - 3] == 'v';
            EXPECT_EQ(TextAt(sheet, sheetRow, column), mark ? Tick : "") << c.row << "," << column;
            EXPECT_EQ(sheet.styleAt(sheetRow, column).font.name, mark ? "Wingdings" : PV::ReportFontName)
                << c.row << "," << column;
        }
        EXPECT_EQ(TextAt(sheet, sheetRow, 8), c.comment ? c.comment : "") << c.row;
        for (int column = 1; column <= 8; ++column)
            EXPECT_EQ(sheet.styleAt(sheetRow, column).fill, c.yellow ? std::optional<long>(Rgb(255, 255, 153))
                                                                      : std::nullopt)
                << c.row << "," << column;
    }
    const int q = LastItemRow() + 2;
    const std::pair<int, std::string> answers[] = {{q + 1, "25"}, {q + 2, "=1+1"}, {q + 3, ""}, {q + 5, "Yes"},
                                                   {q + 15, "95.5"}};
    for (const auto& [row, text] : answers)
        EXPECT_EQ(TextAt(sheet, row, 3), text) << row;
    EXPECT_EQ(sheet.cellAt(q + 1, 3)->value.kind(), Variant::Kind::Double);  // "25" as the application takes it
    EXPECT_TRUE(sheet.cellAt(q + 2, 3)->formula.empty());
    for (int row = q + 1; row <= q + 19; ++row)
        for (int column = 4; column <= 8; ++column)
            EXPECT_NE(TextAt(sheet, row, column), "40");
}

// The marks are saved in the symbol character set, so that a spreadsheet
// application shows the check mark; the one-time auto-save notice comes
// with the first survey workbook only.
TEST(CompletedSurvey, MarksAreSavedAsCheckMarksAndTheNoticeComesOnce)
{
    StartProgram(EditionPreset::Korvex);
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);
    Qendraarray(1, 1) = Variant(Tick);
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(SurveyWorkbook::CreateCompletedSurvey());
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].icon(), Dialogs::vbInformation);
    EXPECT_THAT(TestDoubles::dialogs().boxes[0].text, HasSubstr("automatically save the Excel reports"));
    ASSERT_TRUE(SurveyWorkbook::CreateCleanSurvey());
    EXPECT_EQ(TestDoubles::dialogs().boxes.size(), 1u);

    const std::string path = InProgramFolder("Completed_Employment_Profile_Survey.xlsx");
    const ReadResult read = ReadWorkbook(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(Text(read.sheets.front(), 4, 3), Tick);
    EXPECT_THAT(PackageTest::Entry(path, "xl/styles.xml"), HasSubstr("<name val=\"Wingdings\"/><family val=\"2\"/><charset val=\"2\"/>"));
}

// With nothing ticked, commented or answered the filled survey is the blank
// one, cell for cell.
TEST(CompletedSurvey, AnEmptyProfileGivesTheBlankSurvey)
{
    StartProgram(EditionPreset::Dunmere);
    PV::ProspectName = "Brightwater Logistics";
    PV::AutoSaveExcelFiles = false;
    const auto blank = SurveyWorkbook::CreateCleanSurvey();
    const auto filled = SurveyWorkbook::CreateCompletedSurvey();
    ASSERT_TRUE(blank && filled);
    const Worksheet& a = blank->Worksheets(1);
    const Worksheet& b = filled->Worksheets(1);
    ASSERT_EQ(a.cells().size(), b.cells().size());
    for (const auto& [at, cell] : a.cells()) {
        const CellData* other = b.cellAt(at.first, at.second);
        ASSERT_TRUE(other) << at.first << "," << at.second;
        EXPECT_TRUE(CoreTestSupport::SameCell(cell.value, other->value)) << at.first << "," << at.second;
        EXPECT_EQ(cell.style, other->style) << at.first << "," << at.second;
    }
    EXPECT_EQ(a.merges(), b.merges());
    EXPECT_EQ(a.formatConditions().size(), b.formatConditions().size());
    EXPECT_EQ(a.validations().size(), b.validations().size());
}

}  // namespace
