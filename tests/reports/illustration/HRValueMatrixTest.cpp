/*
 * Runs ValueIllustrations::CreateHRValueMatrix and checks its result twice: as the workbook model
 * it returns and as the .xlsx file it saves. The input is global state in PublicVariables, which
 * the fixture fills before each test: first an edition's profile, then the matrix table in
 * PV::HRVMarray. A test that needs other input changes those globals before it runs the command.
 * Texts, numbers, column widths and merges are mostly read from the saved file, while fonts,
 * fills, borders and page settings are read from the model.
 */
#include "reports/illustration/ValueIllustrations.h"

#include "IllustrationTestSupport.h"
#include "core/Preferences.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace Spreadsheet;
using namespace IllustrationTest;
using testing::HasSubstr;

// One grey serves two ends: the font colour of a faint tick in rows 3 to 9, and the fill of a
// section cell whose count is 0.
constexpr long Grey = Rgb(192, 192, 192);
// UTF-8 for the letter U+00FC, which the Wingdings font draws as a check mark. The cell holds an
// ordinary letter, so the mark depends on the cell's font as well as its text.
const char* const Tick = "\xC3\xBC";

// A section row of the matrix table: its name, item count and its counts
// for Business & Asset Protection, Long Term Cost Containment, Turnover,
// Talent Attraction and Employee Productivity.
struct Section {
    const char* name;
    int items;
    // counts[j] goes to column 3 + j of the table and is expected in column 5 + j of the sheet, so
    // counts[0] ends up in column E.
    std::array<int, 5> counts;
};

// Eleven rows take up sheet rows 15 to 25 completely. The zeros matter: they bring out the empty,
// grey form of a cell beside the numbered one.
const std::vector<Section> ElevenSections = {
    {"Recruiting", 14, {3, 0, 9, 12, 5}},
    {"Hiring", 18, {6, 1, 4, 10, 2}},
    {"Compensation", 11, {0, 7, 8, 9, 0}},
    {"Employee Benefits", 33, {2, 30, 11, 15, 6}},
    {"Payroll / Tax Administration", 16, {5, 3, 0, 1, 0}},
    {"Performance Management", 12, {4, 0, 7, 2, 12}},
    {"Workplace Liability Management", 25, {25, 6, 3, 0, 1}},
    {"Workplace Safety / Workers Comp", 19, {17, 15, 1, 0, 4}},
    {"\"Other\" Employment Compliance", 21, {20, 2, 0, 0, 0}},
    {"Record Keeping / HRIS Technology", 9, {8, 1, 0, 0, 3}},
    {"Separation", 13, {11, 4, 6, 0, 0}},
};
// The column sums of the rows above, written out by hand: 3+6+0+2+5+4+25+17+20+8+11 = 101 for the
// first. MatrixTable copies rows and totals independently and no test adds them up, so a changed
// count needs its total changed here too.
const std::array<int, 5> ElevenTotals = {101, 69, 49, 49, 33};

const std::vector<Section> FourAreas = {
    {"Human Resources", 105, {60, 20, 35, 30, 40}},
    {"Benefits Management", 45, {5, 38, 12, 20, 8}},
    {"Workers Comp / Safety", 17, {15, 14, 2, 0, 5}},
    {"Payroll and Tax Administration", 20, {6, 0, 0, 1, 0}},
};
// Sums of the four rows, such as 60+5+15+6 = 86. They differ from the eleven-section totals in
// four of five columns, so leftovers of the fixture's first table would show.
const std::array<int, 5> FourTotals = {86, 72, 49, 51, 53};

// The matrix table as the core builds it: the section rows, then the totals.
void MatrixTable(const std::vector<Section>& sections, const std::array<int, 5>& totals)
{
    // A shorter table may replace a longer one: without the clear, the four-area table would keep
    // rows 5 to 11 of the eleven-section table.
    PV::HRVMarray.clear();
    int r = 0;
    for (const Section& s : sections) {
        // Column 0 has the printed label, such as "Recruiting (14)"; columns 1 and 2 hold the bare
        // name and the count it is made of.
        PV::HRVMarray(r, 0) = Variant(std::string(s.name) + " (" + std::to_string(s.items) + ")");
        PV::HRVMarray(r, 1) = Variant(s.name);
        PV::HRVMarray(r, 2) = Variant(int16_t(s.items));
        for (int j = 0; j < 5; ++j)
            PV::HRVMarray(r, 3 + j) = Variant(int16_t(s.counts[j]));
        ++r;
    }
    // r now equals the number of sections, so the totals follow the last section directly: table
    // row 11 for eleven sections, row 4 for four. Columns 0 to 2 of that row stay unset.
    for (int j = 0; j < 5; ++j)
        PV::HRVMarray(r, 3 + j) = Variant(int16_t(totals[j]));
}

class HRValueMatrix : public testing::Test {
protected:
    void SetUp() override
    {
        // Profile must come first because it clears PV::HRVMarray; called after MatrixTable it
        // would wipe the table.
        Profile(EditionPreset::Korvex);
        MatrixTable(ElevenSections, ElevenTotals);
        // Marks the auto-save notice as already seen, so a test gets no message box unless it
        // resets this key.
        Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    }
    std::string Path() const { return TestDoubles::programFolder() + "/HR_Value_Matrix.xlsx"; }
    // Runs the command and reads its saved file back.
    void Generate()
    {
        // A failed ASSERT leaves this method but not the calling test. Callers therefore wrap the
        // call in ASSERT_NO_FATAL_FAILURE; otherwise they would go on to use a null book or an
        // empty read.
        book = ValueIllustrations::CreateHRValueMatrix();
        ASSERT_TRUE(book);
        read = ReadWorkbook(Path());
        ASSERT_TRUE(read.ok()) << read.message;
    }
    std::unique_ptr<Workbook> book;
    ReadResult read;
};

// The check marks of rows 3 to 9, columns C to I: g grey, b black, - none.
std::vector<std::string> CheckMarks(const Worksheet& sheet)
{
    std::vector<std::string> rows;
    for (int row = 3; row <= 9; ++row) {
        std::string marks;
        for (int column = 3; column <= 9; ++column) {
            const CellData* cell = sheet.cellAt(row, column);
            if (!cell || cell->value.toString() != Tick)
                marks += '-';
            else
                marks += sheet.styleAt(row, column).font.color.value_or(0) == Grey ? 'g' : 'b';
        }
        rows.push_back(marks);
    }
    return rows;
}

TEST_F(HRValueMatrix, GridTitleAndObjectivesAsSaved)
{
    ASSERT_NO_FATAL_FAILURE(Generate());
    EXPECT_EQ(PV::LastSavedFilePath, Path());
    const ReadSheet& saved = read.sheets.front();
    const Worksheet& sheet = book->Worksheets(1);

    // Widths 1, 36, 13, 12.57, 12.57, 13, 12.57, 12.57, 12.57 as the file
    // stores them: in pixels of the sheet's font.
    const Geometry g = ReadGeometry(Path());
    // A width of w characters is stored with 5 pixels of padding at 7 pixels a character: 1 gives
    // 12, 36 gives 257, 13 gives 96 and 12.57 gives 93 after rounding.
    const std::array<long, 9> pixels{12, 257, 96, 93, 93, 96, 93, 93, 93};
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(Pixels(g.width(c)), pixels[c - 1]) << c;
    const std::map<int, double> heights = {{1, 39},     {2, 25},  {3, 27},     {9, 27},     {10, 4},  {11, 21.75},
                                           {12, 24.25}, {13, 21.75}, {14, 13}, {15, 16.5}, {25, 16.5}, {26, 4},
                                           {27, 12.75}, {28, 11.75}};
    // ReadGeometry records a height for rows marked customHeight and gives 0 for the rest, so a
    // row that lost its own height fails here as well.
    for (const auto& [row, height] : heights)
        EXPECT_EQ(g.height(row), height) << row;
    EXPECT_FALSE(sheet.rowHeights().count(29)) << "the default height";
    EXPECT_EQ(g.merges, (std::set<std::string>{"B1:I1", "C2:I2", "C10:C14", "D10:D14", "E10:E14", "F10:F14",
                                                "G10:G14", "H10:H14", "I10:I14", "C15:C25", "D15:D25", "C29:I30"}));

    EXPECT_EQ(Text(saved, 1, 2), "HUMAN RESOURCES VALUE MATRIX\n(Offered by " + PV::PEOnameslang + ")");
    // Fonts within a cell's text are looked up in the model, character by character. The leading
    // line break belongs to the small-font part, so it is part of the expected string.
    EXPECT_EQ(CharactersWhere(sheet, 1, 2, [](const CellFont& f) { return f.name == "Arial" && f.size == 10; }),
              "\n(Offered by " + PV::PEOnameslang + ")");
    EXPECT_EQ(Text(saved, 2, 3), "Maximizing Profitability through Human Resources");
    EXPECT_EQ(Text(saved, 3, 2), "Increase Revenue\n    (customer growth)");
    EXPECT_EQ(Text(saved, 9, 2), "Business Productivity\n    (margins, controllable output, etc.)");
    EXPECT_EQ(CharactersWhere(sheet, 4, 2, [](const CellFont& f) { return f.size == 8 && !f.bold; }),
              "\n    (customer theft or loss, proprietary info)");

    // One string for each of the rows 3 to 9. The third, for row 5, is the one that starts with a
    // black mark.
    EXPECT_EQ(CheckMarks(sheet), (std::vector<std::string>{"gg--bbb", "ggb-b--", "bgggggg", "gg-bb--", "ggb-b--",
                                                             "ggb----", "gg--bbb"}));
    EXPECT_EQ(Text(saved, 5, 3), Tick);
    // E6 has no tick, as the third letter of row 6 above is a dash. The Wingdings font is thus
    // expected on an empty grid cell too.
    EXPECT_EQ(sheet.styleAt(6, 5).font.name, "Wingdings");
    EXPECT_EQ(sheet.styleAt(5, 2).borders[SideTop].lineStyle, 2) << "dashed";
    EXPECT_EQ(sheet.styleAt(9, 9).borders[SideTop].lineStyle, 2);
    EXPECT_EQ(sheet.styleAt(7, 4).borders[SideTop].lineStyle, xlContinuous);
    EXPECT_EQ(sheet.styleAt(3, 2).fill, Rgb(0, 128, 0));
    EXPECT_EQ(sheet.styleAt(3, 2).indentLevel, 1);

    EXPECT_EQ(Text(saved, 10, 3), "\n\nHR Expense Management\n(Short Term)");
    EXPECT_EQ(Text(saved, 10, 5), "\n\nBusiness & Asset Protection");
    EXPECT_EQ(Text(saved, 10, 9), "\n\nEmployee Productivity\n(all employees)");
    EXPECT_EQ(CharactersWhere(sheet, 10, 6, [](const CellFont& f) { return f.name == "Arial" && f.size == 8; }),
              "\n(Health, WC, SUI)");
    // Size 10 is expected on the two leading line breaks alone. They push the heading down, so
    // their size affects where it stands in the box.
    EXPECT_EQ(CharactersWhere(sheet, 10, 6, [](const CellFont& f) { return f.size == 10; }), "\n\n");
    // G14 is the bottom cell of the merged range G10:G14, which shows that the fill covers the
    // range and not just its first cell.
    EXPECT_EQ(sheet.styleAt(14, 7).fill, Rgb(255, 255, 153));

    // The bar is put in by CharactersWhere between separate stretches: one Wingdings letter before
    // the text and one after it.
    EXPECT_EQ(CharactersWhere(sheet, 11, 2, [](const CellFont& f) { return f.name == "Wingdings"; }),
              "\xC3\xA9|\xC3\xA9");
    // No bar here: the space between the two letters is in Wingdings as well, so they form one
    // stretch.
    EXPECT_EQ(CharactersWhere(sheet, 12, 2, [](const CellFont& f) { return f.name == "Wingdings"; }),
              "\xC3\xA8 \xC3\xA8");
    EXPECT_EQ(CharactersWhere(sheet, 12, 2, [](const CellFont& f) { return f.underline == xlUnderlineStyleSingle; }),
              "drain|restrain|threaten");
    // The italic stretch runs unbroken through the three underlined words, so underlining them
    // must leave the italics in place.
    EXPECT_EQ(CharactersWhere(sheet, 12, 2, [](const CellFont& f) { return f.italic; }),
              "  \xC3\xA8 \xC3\xA8\nthat can drain, restrain, or threaten Profits");
    EXPECT_EQ(CharactersWhere(sheet, 13, 2, [](const CellFont& f) { return f.name == "Wingdings"; }),
              "\xC3\xAA|\xC3\xAA");
    EXPECT_EQ(Text(saved, 14, 2), "     (\"How\" HR accomplishes its Strategies)");

    const PageSettings& page = sheet.pageSetup();
    EXPECT_EQ(page.Orientation(), xlLandscape);
    // Margins are given in points, 72 to the inch: a top margin of 0.25 inch is 18 points.
    EXPECT_EQ((std::array<double, 6>{page.TopMargin(), page.BottomMargin(), page.LeftMargin(), page.RightMargin(),
                                      page.HeaderMargin(), page.FooterMargin()}),
              (std::array<double, 6>{0.25 * 72, 0.28 * 72, 0.5 * 72, 0.5 * 72, 1.5 * 72, 0.3 * 72}));
    // Excel heeds the fit-to-page counts only while Zoom is False, so the next two settings depend
    // on this one.
    EXPECT_FALSE(page.Zoom());
    EXPECT_EQ(page.FitToPagesWide(), 1);
    EXPECT_EQ(page.FitToPagesTall(), 1);
    // The codes before the text select Arial Italic and size 4. The text that follows must not
    // begin with a digit, or it would be read as part of the size.
    EXPECT_EQ(page.LeftFooter(), "&\"Arial,Italic\"&4HR Value Matrix   and   " + PV::ProductLongName);
    EXPECT_EQ(page.RightFooter(), "");
    EXPECT_EQ(page.CenterHeader(), "") << "no watermark file";
    EXPECT_FALSE(sheet.displayGridlines());
    EXPECT_FALSE(sheet.ProtectContents());
    EXPECT_EQ(sheet.ShapesCount(), 0) << "no logo";
    // A20 lies left of the table, which starts in column B, so it shows the font of the sheet at
    // large rather than that of a table cell.
    EXPECT_EQ(sheet.styleAt(20, 1).font.name, PV::ReportFontName);
    EXPECT_EQ(sheet.styleAt(20, 1).font.size, 12);
    EXPECT_FALSE(sheet.styleAt(20, 1).font.color) << "automatic";
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
}

TEST_F(HRValueMatrix, ElevenSectionsAndTheirTotals)
{
    ASSERT_NO_FATAL_FAILURE(Generate());
    const ReadSheet& saved = read.sheets.front();
    const Worksheet& sheet = book->Worksheets(1);

    // Table row r belongs in sheet row 15 + r, so the eleven sections end in row 25.
    for (int r = 0; r < 11; ++r) {
        const Section& s = ElevenSections[static_cast<std::size_t>(r)];
        const int row = 15 + r;
        SCOPED_TRACE(s.name);
        const std::string count = "(" + std::to_string(s.items) + ")";
        EXPECT_EQ(Text(saved, row, 2), std::string(s.name) + " " + count);
        EXPECT_EQ(CharactersWhere(sheet, row, 2, [](const CellFont& f) { return f.italic && f.size == 8; }), count);
        for (int j = 0; j < 5; ++j) {
            const ReadCell* cell = saved.at(row, 5 + j);
            // A zero is shown as an empty grey cell, never as the figure 0. For Recruiting {3, 0,
            // 9, 12, 5}, E15 holds 3 without a fill and F15 is empty and grey. The saved file may
            // have no cell there or a blank one; both pass.
            if (s.counts[j] == 0) {
                EXPECT_TRUE(!cell || cell->value().toString().empty()) << j;
                EXPECT_EQ(sheet.styleAt(row, 5 + j).fill, Grey) << j;
            } else {
                ASSERT_TRUE(cell) << j;
                // The count has to reach the file as a number; the digits stored as text would
                // look the same but fail here.
                EXPECT_EQ(cell->kind, ReadCell::Kind::Number) << j;
                EXPECT_EQ(cell->number, s.counts[j]) << j;
                EXPECT_FALSE(sheet.styleAt(row, 5 + j).fill) << j;
            }
        }
        EXPECT_EQ(sheet.styleAt(row, 2).fill, Rgb(153, 204, 255));
    }
    // The totals do not follow the sections directly: row 26 is a narrow spacer of height 4, so
    // table row 11 goes to sheet row 27.
    for (int j = 0; j < 5; ++j) {
        const ReadCell* cell = saved.at(27, 5 + j);
        ASSERT_TRUE(cell) << j;
        EXPECT_EQ(cell->number, ElevenTotals[j]) << j;
        EXPECT_TRUE(sheet.styleAt(27, 5 + j).font.bold);
    }

    // C15:C25 is one merged range, so its text is found in its first cell, C15.
    EXPECT_THAT(Text(saved, 15, 3), HasSubstr("There may be\nexpenses\ninvolved\n"));
    EXPECT_EQ(CharactersWhere(sheet, 15, 3, [](const CellFont& f) { return f.bold; }), "expenses\ninvolved");
    EXPECT_EQ(CharactersWhere(sheet, 15, 3, [](const CellFont& f) { return f.size == 8; }),
              "\n\n\n(Requires assessment to evaluate.)");
    EXPECT_EQ(CharactersWhere(sheet, 15, 4, [](const CellFont& f) { return f.underline == xlUnderlineStyleSingle; }),
              "time involved,\non multiple levels,");
    EXPECT_EQ(CharactersWhere(sheet, 15, 4, [](const CellFont& f) { return f.size == 8; }),
              "\n(Requires assessment to evaluate.)");

    // The table's own item counts add up to 191, so the 187 in this text cannot be their sum. It
    // agrees with the catalogue of 187 items that Profile loads.
    EXPECT_EQ(Text(saved, 27, 2), " \xC3\xA9  Number (of 187 total) that may impact  \xC3\xA9");
    EXPECT_EQ(CharactersWhere(sheet, 27, 2, [](const CellFont& f) { return f.name == "Wingdings"; }),
              "\xC3\xA9|\xC3\xA9");
    EXPECT_EQ(Text(saved, 28, 2), "  each Tactical Employee Lifecycle Initiative");
    EXPECT_EQ(Text(saved, 27, 4), "Number that may impact \xC3\xA8");
    EXPECT_EQ(CharactersWhere(sheet, 27, 4, [](const CellFont& f) { return f.name == "Wingdings"; }), "\xC3\xA8");
    EXPECT_EQ(Text(saved, 28, 4), "each Strategic Initiative");
    // The outer edges of B27:I28 thin, the totals' own cells hairline inside.
    EXPECT_EQ(sheet.styleAt(27, 2).borders[SideLeft].weight, xlThin);
    EXPECT_EQ(sheet.styleAt(28, 9).borders[SideRight].weight, xlThin);
    EXPECT_EQ(sheet.styleAt(28, 5).borders[SideBottom].weight, xlThin);
    EXPECT_EQ(sheet.styleAt(27, 6).borders[SideTop].weight, xlThin);
    // F27 has a thin top edge, being on the border of the block, but a hairline on its left, where
    // it meets the neighbouring total.
    EXPECT_EQ(sheet.styleAt(27, 6).borders[SideLeft].weight, xlHairline);
    EXPECT_THAT(Text(saved, 29, 3), HasSubstr("'Grayed' checkmarks above"));
    // C30 is the second row of the merged C29:I30, so the font size has to apply to the range
    // beyond its first cell.
    EXPECT_EQ(sheet.styleAt(30, 3).font.size, 7);
}

// With the four service areas the area rows stop after the fourth and the
// totals stand in their own row.
TEST_F(HRValueMatrix, FourAreasKeepTheTotalsInTheTotalsRow)
{
    // Replaces the edition and table that SetUp put in place. The order is the same as there,
    // since Profile clears the table.
    Profile(EditionPreset::Dunmere);
    MatrixTable(FourAreas, FourTotals);
    ASSERT_NO_FATAL_FAILURE(Generate());
    const ReadSheet& saved = read.sheets.front();
    const Worksheet& sheet = book->Worksheets(1);

    EXPECT_EQ(Text(saved, 15, 2), "Human Resources (105)");
    EXPECT_EQ(Text(saved, 18, 2), "Payroll and Tax Administration (20)");
    EXPECT_EQ(saved.at(15, 5)->number, 60);
    EXPECT_EQ(saved.at(17, 6)->number, 14);
    for (int row = 19; row <= 25; ++row) {
        EXPECT_EQ(Text(saved, row, 2), "") << row;
        for (int column = 5; column <= 9; ++column) {
            EXPECT_EQ(Text(saved, row, column), "") << row << "/" << column;
            EXPECT_EQ(sheet.styleAt(row, column).fill, Grey) << row << "/" << column;
        }
    }
    for (int j = 0; j < 5; ++j) {
        const ReadCell* cell = saved.at(27, 5 + j);
        ASSERT_TRUE(cell) << j;
        EXPECT_EQ(cell->number, FourTotals[j]) << j;
    }
}

TEST_F(HRValueMatrix, NoticeOnceWatermarkAndSaving)
{
    // Undoes what SetUp stored, so that the first run below shows the notice.
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);
    PV::WatermarkFound = true;
    PV::WatermarkFile = WorksheetTest::WritePicture("wtrmk.bmp");
    // The reply is queued before the command runs, because the box is answered while the command
    // is under way.
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    // A local book hides the fixture's member of the same name. Generate is not used, as its
    // reading of the saved file would fail once saving is switched off.
    auto book = ValueIllustrations::CreateHRValueMatrix();
    ASSERT_TRUE(book);
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    EXPECT_THAT(TestDoubles::dialogs().boxes[0].text, HasSubstr("automatically save the Excel reports"));
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].icon(), Dialogs::vbInformation);
    const PageSettings& page = book->Worksheets(1).pageSetup();
    // &G is the header code for a picture; the picture itself is described separately in
    // headerPictures.
    EXPECT_EQ(page.CenterHeader(), "&G");
    EXPECT_EQ(page.headerPictures()[PageSettings::CenterSection].filename, PV::WatermarkFile);
    EXPECT_EQ(page.headerPictures()[PageSettings::CenterSection].brightness, 0.75);
    EXPECT_EQ(page.headerPictures()[PageSettings::CenterSection].contrast, 0.25);

    // Auto-save off: the notice is not shown again, nothing is saved and
    // the last saved path stays.
    std::filesystem::remove(Path());
    PV::AutoSaveExcelFiles = false;
    // A made-up path serves as a marker: if the command set the path at all, the comparison below
    // would fail.
    PV::LastSavedFilePath = "earlier.xlsx";
    // The assignment destroys the first workbook, so page must not be used from here on.
    book = ValueIllustrations::CreateHRValueMatrix();
    ASSERT_TRUE(book);
    // The list still holds the first run's box, so a size of 1 means that the second run added
    // none.
    EXPECT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    EXPECT_EQ(PV::LastSavedFilePath, "earlier.xlsx");
    // The first run had auto-save on and could have left this file, so the removal above is what
    // gives this check its meaning.
    EXPECT_FALSE(std::filesystem::exists(Path()));
    EXPECT_FALSE(PV::ErrorOccurred);
}

}  // namespace
