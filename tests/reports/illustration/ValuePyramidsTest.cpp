/*
 * Checks three value pyramid sheets, both as the workbook a generator returns and as the file it
 * saves. The layout tests choose an edition with Profile, call the generator and read the file
 * back by the path in PV::LastSavedFilePath. Texts, merges and sizes then come mostly from the
 * file, fonts, fills and borders from the workbook in memory. The box tables give the expected
 * layout in sheet coordinates and feed both the box checks and the comparison of the merges. The
 * PV settings are shared by the whole program, so an edition and its overrides must be in place
 * before the generator runs.
 */
#include "reports/illustration/ValueIllustrations.h"

#include "IllustrationTestSupport.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Spreadsheet;
using namespace IllustrationTest;
using testing::HasSubstr;

// The fills tell the tiers apart: navy for the title, green for the apex and the business
// strategies, amber for the HR strategies and impact areas, light blue for the tactics, service
// and lifecycle boxes. White is used here as a font colour.
constexpr long Navy = Rgb(0, 0, 128);
constexpr long Green = Rgb(0, 128, 0);
constexpr long Amber = Rgb(255, 204, 0);
constexpr long LightBlue = Rgb(153, 205, 255);
constexpr long White = Rgb(255, 255, 255);
// Two UTF-8 bytes that make one character. It looks like an arrow only in the Wingdings font, so
// the lifecycle test checks the font name together with this text.
const char* const Arrow = "\xC3\x98";

using Generator = std::unique_ptr<Workbook> (*)();

// A box as the finished sheet shows it.
struct Box {
    // Rows and columns count from 1, and the last column belongs to the box: {12, 5, 18} is
    // E12:R12, 14 columns wide.
    int row;
    int first;
    int last;
    // The whole cell text with its line breaks. The count line starts with a space, which has to
    // match too.
    std::string label;
};

// The boxes are merged over their columns, carry their label in their first
// cell and are filled; the saved file has the merge and the text.
void ExpectBoxes(const Worksheet& sheet, const ReadSheet& saved, const Geometry& g, const std::vector<Box>& boxes,
                 long fill)
{
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.label);
        // Text and merge are taken from the file, the styles below from the workbook in memory, so
        // a failure here can also come from the saving.
        EXPECT_EQ(Text(saved, box.row, box.first), box.label);
        EXPECT_TRUE(g.merges.count(RowSpan(box.row, box.first, box.last))) << RowSpan(box.row, box.first, box.last);
        EXPECT_EQ(sheet.styleAt(box.row, box.first).fill, fill);
        // The right edge of a merged box belongs to its last cell, so the border is looked up
        // there and not in the first cell, which holds the label.
        EXPECT_EQ(sheet.styleAt(box.row, box.last).borders[SideRight].weight, xlHairline);
        EXPECT_TRUE(sheet.styleAt(box.row, box.first).wrapText);
    }
}

// The characters of a box's count line in the count font.
std::string CountPart(const Worksheet& sheet, int row, int column, double size)
{
    // The label above the count is bold, so leaving out bold characters separates the two even
    // where sizes agree. For "Increase\nRevenue\n (21*)" and size 7 the result is " (21*)"; the
    // line break before it is part of the bold text.
    return CharactersWhere(sheet, row, column, [size](const CellFont& f) { return !f.bold && f.size == size; });
}

// The rows the sheet gives a height of its own, and nothing else; the file
// stores those heights (and, for the rows without one, the height their
// font needs).
void ExpectRowHeights(const Worksheet& sheet, const Geometry& g, const std::map<int, double>& heights)
{
    // Comparing the whole map also catches a height set on a row that is not listed. The loop
    // after it looks up just the listed rows, because the file has heights for other rows as well.
    EXPECT_EQ(sheet.rowHeights(), heights);
    for (const auto& [row, height] : heights)
        EXPECT_EQ(g.height(row), height) << row;
}

// Builds the complete set of merged ranges for a sheet: the single areas (row, column, last row,
// last column) and one range per box. Callers compare it for equality with the merges in the file,
// so an unexpected merge fails as well as a missing one. A new box in a table therefore needs no
// second entry here.
std::set<std::string> Merges(std::initializer_list<Area> areas, const std::vector<Box>& boxes)
{
    std::set<std::string> merges;
    for (const Area& a : areas)
        merges.insert(RelativeAddress(a));
    for (const Box& box : boxes)
        merges.insert(RowSpan(box.row, box.first, box.last));
    return merges;
}

// ---------------------------------------------------------------------------
// What the three sheets share: the frame, the header and the save.

struct SheetCase {
    // Appears in the failure trace, so that a failed check in the loop shows which sheet it
    // belongs to.
    const char* name;
    EditionPreset preset;
    Generator generate;
    const char* file;
    const char* title;
    // Last column of the merged title. The lifecycle sheet needs 114 instead of 111, since its
    // last arrow stands in column 113, to the right of the last box.
    int titleLast;
    // The merged text block in rows 6 and 7. Its first column differs between the sheets, so the
    // checks go through column1 instead of assuming column 1.
    Area promise;
    Area apex;
    const char* apexText;
    // Margins in inches; the test multiplies them by 72 to get the points that the page setup
    // holds, for example 0.45 * 72 = 32.4.
    double leftMargin;
    double rightMargin;
};

// The three generators with the values in which their frames differ. What is the same on each
// sheet, such as the header in A3:DG4 or the height of row 9, is written directly into the test.
const SheetCase Sheets[] = {
    {"HR value pyramid", EditionPreset::Korvex, &ValueIllustrations::CreateHRValuePyramid, "HRValuePyramid.xlsx",
     "HR Value Pyramid", 111, {6, 1, 7, 111}, {9, 43, 9, 70}, "Maximize Profits", 0.45, 0.35},
    {"HR outsourcing value pyramid", EditionPreset::Dunmere, &ValueIllustrations::HROutsourcingValuePyramid,
     "HRoutsourcingValuePyramid.xlsx", "HR Outsourcing Value Pyramid", 111, {6, 1, 7, 111}, {9, 32, 9, 81},
     "Your Business Cashflow, Growth, Profits", 0.45, 0.35},
    {"employee lifecycle value pyramid", EditionPreset::Korvex, &ValueIllustrations::YarrelvaluePyramid,
     "YarrelvaluePyramid.xlsx", "Employee Lifecycle Value Pyramid", 114, {6, 3, 7, 105}, {9, 27, 9, 86},
     "Improve Your Business Cashflow, Growth, Profits", 0.3, 0.3},
};

// Runs each generator under its own edition and checks the parts common to the sheets. An ASSERT
// that fails leaves the whole test, so the sheets after it are not looked at; a failed EXPECT lets
// the loop go on.
TEST(ValuePyramids, FrameAndHeaderOfEachSheet)
{
    for (const SheetCase& c : Sheets) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        Profile(c.preset);
        PV::WatermarkFound = true;
        PV::WatermarkFile = WorksheetTest::WritePicture("wtrmk.bmp");
        // Set to 0 first, so that the 2 expected after the call must come from this run and not
        // from the sheet before it.
        PV::ErrorStage = 0;
        const auto book = c.generate();
        ASSERT_TRUE(book);
        const std::string path = TestDoubles::programFolder() + "/" + c.file;
        EXPECT_EQ(PV::LastSavedFilePath, path);
        EXPECT_EQ(PV::ErrorStage, 2) << "no saving stage";
        EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
        const ReadResult read = ReadWorkbook(path);
        ASSERT_TRUE(read.ok()) << read.message;
        const ReadSheet& saved = read.sheets.front();
        const Worksheet& sheet = book->Worksheets(1);
        const Geometry g = ReadGeometry(path);

        const PageSettings& page = sheet.pageSetup();
        EXPECT_EQ(page.Orientation(), xlPortrait);
        // In points, 72 to the inch. The header margin of 6 inches (432 points) moves the centre
        // header, and with it the watermark picture, far down from the top edge of the page.
        EXPECT_EQ((std::array<double, 6>{page.TopMargin(), page.BottomMargin(), page.LeftMargin(),
                                          page.RightMargin(), page.HeaderMargin(), page.FooterMargin()}),
                  (std::array<double, 6>{0.35 * 72, 0.5 * 72, c.leftMargin * 72, c.rightMargin * 72, 6 * 72,
                                         0.3 * 72}));
        EXPECT_EQ(page.RightFooter(), "&\"Arial,Italic\"&4" + PV::ProductLongName);
        EXPECT_EQ(page.LeftFooter(), "");
        // The header code &G stands for the section's picture. Without it the picture set for the
        // centre section would not print, so the code and the file name are checked together.
        EXPECT_EQ(page.CenterHeader(), "&G");
        EXPECT_EQ(page.headerPictures()[PageSettings::CenterSection].filename, PV::WatermarkFile);
        EXPECT_EQ(page.headerPictures()[PageSettings::CenterSection].brightness, 0.75);
        // The page counts below take effect only while Zoom is false; with a percentage in Zoom
        // they would be ignored.
        EXPECT_FALSE(page.Zoom()) << "fitted to one page";
        EXPECT_EQ(page.FitToPagesWide(), 1);
        EXPECT_EQ(page.FitToPagesTall(), 1);
        EXPECT_FALSE(sheet.displayGridlines());
        EXPECT_FALSE(sheet.ProtectContents());
        EXPECT_EQ(sheet.ShapesCount(), 0) << "no logo";

        // The grid: column 1 wide, every other column narrow; all cells
        // centred both ways in the report font, size 6, colour automatic.
        EXPECT_EQ(sheet.columnWidth(1), 3.57);
        // Samples from both ends of the drawing and beyond it: the narrow width also holds for
        // columns 200 and, in the file, 300, to the right of the last box.
        for (int column : {2, 57, 111, 200})
            EXPECT_EQ(sheet.columnWidth(column), 0.5) << column;
        EXPECT_EQ(Pixels(g.width(1)), 30) << "as saved";
        EXPECT_EQ(Pixels(g.width(2)), 6);
        EXPECT_EQ(Pixels(g.width(300)), 6);
        // Row 10 lies between the apex and the first row of boxes, so this cell shows the style
        // that the sheet gives to cells without formatting of their own.
        const CellStyle plain = sheet.styleAt(10, 40);
        EXPECT_EQ(plain.font.name, PV::ReportFontName);
        EXPECT_EQ(plain.font.size, 6);
        EXPECT_FALSE(plain.font.color);
        EXPECT_EQ(plain.horizontalAlignment, 3);
        EXPECT_EQ(plain.verticalAlignment, 2);

        EXPECT_EQ(Text(saved, 1, 1), c.title);
        EXPECT_TRUE(g.merges.count(RowSpan(1, 1, c.titleLast)));
        const CellStyle title = sheet.styleAt(1, 1);
        EXPECT_EQ(title.fill, Navy);
        // A font without a colour of its own yields -1 here, which equals no Rgb value, so the
        // comparison fails instead of reading an empty optional.
        EXPECT_EQ((std::tuple{title.font.bold, title.font.size, title.font.color.value_or(-1)}),
                  (std::tuple{true, 16.0, White}));
        EXPECT_FALSE(title.borders[SideTop].visible());
        // Column DG is number 111 (4 * 26 + 7). The header text ends there on the lifecycle sheet
        // too, although that sheet's title runs on to 114.
        EXPECT_TRUE(g.merges.count("A3:DG4"));
        EXPECT_THAT(Text(saved, 3, 1), HasSubstr("impact every single part of a company's"));
        EXPECT_EQ(sheet.styleAt(3, 1).font.size, 11);
        EXPECT_TRUE(sheet.styleAt(3, 1).wrapText);
        EXPECT_TRUE(g.merges.count(RelativeAddress(c.promise)));
        EXPECT_EQ(sheet.styleAt(6, c.promise.column1).font.size, 11);
        EXPECT_TRUE(sheet.styleAt(6, c.promise.column1).wrapText);
        EXPECT_EQ(g.height(8), 6);
        EXPECT_EQ(g.height(9), 20);
        EXPECT_TRUE(g.merges.count(RelativeAddress(c.apex)));
        EXPECT_EQ(Text(saved, 9, c.apex.column1), c.apexText);
        // Fill and right border are read at the last cell of the merged apex, the font at its
        // first cell, where the text is.
        const CellStyle apex = sheet.styleAt(9, c.apex.column2);
        EXPECT_EQ(apex.fill, Green);
        EXPECT_EQ(apex.borders[SideRight].weight, xlHairline);
        EXPECT_EQ(sheet.styleAt(9, c.apex.column1).font.color, White);
        EXPECT_EQ(sheet.styleAt(9, c.apex.column1).font.size, 13);
        EXPECT_EQ(sheet.styleAt(11, 57).font.italic, true) << "the box-number note";
        EXPECT_THAT(Text(saved, 11, 57), HasSubstr("of the listed 187 HR Tasks, Products, and Services MAY impact"));
    }
}

// With saving switched off a generator must still return its workbook, but leave the disk, the
// last saved path and the dialogs alone.
TEST(ValuePyramids, WithoutAutoSaveNothingIsSavedAndNothingIsShown)
{
    for (const SheetCase& c : Sheets) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        Profile(c.preset);
        // Comes after Profile, so that this value is the one the generator sees.
        PV::AutoSaveExcelFiles = false;
        // A made-up earlier path: if the generator wrote or cleared the path, the comparison after
        // the call would show it.
        PV::LastSavedFilePath = "earlier.xlsx";
        EXPECT_TRUE(c.generate());
        EXPECT_EQ(PV::LastSavedFilePath, "earlier.xlsx");
        // Holds only if the program folder has no such file beforehand, since the other tests save
        // sheets under the same names.
        EXPECT_FALSE(std::filesystem::exists(TestDoubles::programFolder() + "/" + c.file));
        EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    }
}

// ---------------------------------------------------------------------------
// The HR value pyramid.

const std::vector<Box> BusinessBoxes = {
    {12, 5, 18, "Increase\nRevenue\n (21*)"},
    {12, 20, 33, "Protect\nRevenue\n (22)"},
    {12, 35, 48, "Business Expense Management\n (23**)"},
    {12, 50, 63, "Long Term Business Cost Containment\n (24)"},
    {12, 65, 78, "Cost Avoidance - Lawsuits\n (25)"},
    {12, 80, 93, "Cost Avoidance - Fines\n (26)"},
    {12, 95, 108, "Business Productivity\n (21*)"},
};
// Same grid as the business boxes: 14 columns wide with one column between them, so box k, counted
// from 0, starts at 5 + 15 * k. The last one, k = 6, covers columns 95 to 108.
const std::vector<Box> HRStrategyBoxes = {
    {16, 5, 18, "HR Expense Management\n (23**)"},
    {16, 20, 33, "Leveraging HR Time\n (27**)"},
    {16, 35, 48, "Attract Best\nTalent\n (28)"},
    {16, 50, 63, "Employee Productivity\n (29)"},
    {16, 65, 78, "Turnover Reduction\n (30)"},
    {16, 80, 93, "Business and Asset Protection\n (0)"},
    {16, 95, 108, "Long Term HR Cost Containment\n (24)"},
};
// Eleven narrower boxes, nine columns wide in steps of ten: box k starts at 3 + 10 * k, and the
// last covers 103 to 111, level with the right end of the title. A count of zero is still written
// as " (0)".
const std::vector<Box> TacticBoxes = {
    {20, 3, 11, "Recruiting\n (41)"},
    {20, 13, 21, "Hiring\n (42)"},
    {20, 23, 31, "Compensation\n (43)"},
    {20, 33, 41, "Employee Benefits\n (44)"},
    {20, 43, 51, "Payroll / Tax Administration\n (45)"},
    {20, 53, 61, "Performance Management\n (46)"},
    {20, 63, 71, "Workplace Liability Management\n (47)"},
    {20, 73, 81, "Workplace Safety / Workers Comp\n (48)"},
    {20, 83, 91, "\"Other\" Employment Compliance\n (49)"},
    {20, 93, 101, "Record Keeping / HRIS Technology\n (50)"},
    {20, 103, 111, "Separation\n (0)"},
};

// The four list columns of 187 items: first and last cell of each.
void ExpectFourColumnList(const ReadSheet& saved, const std::vector<std::string>& items, int firstRow)
{
    // Guards the indexes below, which go up to 186. The ASSERT leaves this helper but not the test
    // that called it.
    ASSERT_EQ(items.size(), 187u);
    // The first three columns hold 47 items each, the fourth the other 46: 3 * 47 + 46 = 187. With
    // the list starting in row 24 the last row is 70, and the fourth column ends one row earlier,
    // in row 69.
    const int lastRow = firstRow + 46;
    const struct {
        int row, column;
        std::size_t item;
    } cells[] = {{firstRow, 4, 0},   {lastRow, 4, 46},      {firstRow, 31, 47}, {lastRow, 31, 93},
                 {firstRow, 58, 94}, {lastRow, 58, 140},    {firstRow, 85, 141}, {lastRow - 1, 85, 186}};
    for (const auto& cell : cells) {
        EXPECT_EQ(Text(saved, cell.row, cell.column), items[cell.item]) << cell.row << "/" << cell.column;
        // The cell 25 columns to the right holds a single space. Text runs on over empty cells
        // only, so this one keeps a long item from spilling into the next list column.
        EXPECT_EQ(Text(saved, cell.row, cell.column + 25), " ") << "the stop after item " << cell.item;
    }
    // Nothing may follow the last item of the first column, and the fourth column's place in the
    // last row stays empty because that column is one item shorter.
    EXPECT_EQ(Text(saved, lastRow + 1, 4), "");
    EXPECT_EQ(Text(saved, lastRow, 85), "");
}

// Full layout of the HR value pyramid: its three tiers of boxes, the side captions, the footnotes
// and the list of items from row 24 on.
TEST(HRValuePyramid, StrategiesTacticsAndTheList)
{
    Profile(EditionPreset::Korvex);
    const auto book = ValueIllustrations::CreateHRValuePyramid();
    ASSERT_TRUE(book);
    const std::string path = PV::LastSavedFilePath;
    const ReadResult read = ReadWorkbook(path);
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& saved = read.sheets.front();
    const Worksheet& sheet = book->Worksheets(1);
    const Geometry g = ReadGeometry(path);

    ExpectBoxes(sheet, saved, g, BusinessBoxes, Green);
    ExpectBoxes(sheet, saved, g, HRStrategyBoxes, Amber);
    ExpectBoxes(sheet, saved, g, TacticBoxes, LightBlue);
    // The three tables are joined because the merges are compared as one complete set; leaving a
    // tier out would report its boxes as unexpected.
    std::vector<Box> all = BusinessBoxes;
    all.insert(all.end(), HRStrategyBoxes.begin(), HRStrategyBoxes.end());
    all.insert(all.end(), TacticBoxes.begin(), TacticBoxes.end());
    EXPECT_EQ(g.merges, Merges({{1, 1, 1, 111}, {3, 1, 4, 111}, {6, 1, 7, 111}, {9, 43, 9, 70}, {22, 4, 22, 110}},
                               all));
    const std::map<int, double> heights = {{6, 22},  {7, 22},  {8, 6},  {9, 20},  {12, 50},
                                           {13, 6},  {16, 40}, {17, 6}, {20, 35}, {21, 12}, {23, 4}};
    ExpectRowHeights(sheet, g, heights);

    // Box fonts and their count lines.
    EXPECT_EQ(sheet.styleAt(12, 5).font.color, White);
    EXPECT_EQ(sheet.styleAt(12, 5).font.size, 9);
    EXPECT_EQ(CountPart(sheet, 12, 5, 7), " (21*)");
    // A strategy with no items keeps its count line, showing 0.
    EXPECT_EQ(CountPart(sheet, 16, 80, 7), " (0)");
    EXPECT_EQ(sheet.styleAt(16, 80).font.size, 8);
    EXPECT_FALSE(sheet.styleAt(16, 80).font.color);
    EXPECT_EQ(CountPart(sheet, 20, 103, 6), " (0)") << "the tactics' count keeps size 6";
    // The bold part ends with the line break, so the count begins on a line of its own.
    EXPECT_EQ(CharactersWhere(sheet, 20, 43, [](const CellFont& f) { return f.bold; }),
              "Payroll / Tax Administration\n");

    EXPECT_THAT(Text(saved, 6, 1), HasSubstr("Identify your Business Objectives, and " + PV::PEOnameslang +
                                              " will show you how HR will help you achieve them.\n(Use the "));
    // The second line of the promise has a smaller italic font. Matching on both properties also
    // proves where that font starts and ends within the cell.
    EXPECT_EQ(CharactersWhere(sheet, 6, 1, [](const CellFont& f) { return f.italic && f.size == 7; }),
              "(Use the 'interactive' HR Value Pyramid screen in our Vantorel (Velquor) software for custom impact "
              "illustrations in your areas of interest.)");
    EXPECT_THAT(Text(saved, 13, 57), HasSubstr("* \"Increasing Revenue\" and \"Business Productivity\""));
    EXPECT_THAT(Text(saved, 17, 57), HasSubstr("to implement.  How much Money"));
    EXPECT_TRUE(sheet.styleAt(17, 57).font.italic);
    const std::pair<int, const char*> captions[] = {
        {12, "Business Strategies"}, {16, "HR Strategies"}, {20, "HR Tactics"}};
    // The captions stand in column 1, which is just 30 pixels wide, hence the text turned by 90
    // degrees.
    for (const auto& [row, caption] : captions) {
        EXPECT_EQ(Text(saved, row, 1), caption);
        const CellStyle style = sheet.styleAt(row, 1);
        EXPECT_EQ((std::tuple{style.orientation, style.font.bold, style.font.size, style.wrapText}),
                  (std::tuple{90, true, 8.0, true}))
            << caption;
        EXPECT_EQ(style.borders[SideLeft].weight, xlHairline);
    }

    EXPECT_EQ(Text(saved, 22, 4), "187 HR Tasks, Products, and Services");
    EXPECT_EQ(sheet.styleAt(22, 4).font.size, 8);
    EXPECT_EQ(sheet.styleAt(22, 110).borders[SideRight].weight, xlHairline);
    ExpectFourColumnList(saved, ItemTexts(), 24);
    // List cells lose the sheet's centring. This one is the second list column, 16 rows below its
    // start, so it holds item 47 + 16 = 63, counted from 0.
    EXPECT_EQ(sheet.styleAt(40, 31).horizontalAlignment, xlGeneral);
    EXPECT_EQ(sheet.styleAt(40, 31).font.size, 6);
}

// The survey divided into the service areas, the edition switched to the
// lifecycle sheets: the tactics still name the lifecycle area each count
// belongs to.
TEST(HRValuePyramid, TacticsNameTheAreaOfTheirCount)
{
    // Profile sets up the other edition and the flag is then changed on top of it, so the two
    // lines cannot be swapped without risking the mixed state this test is about.
    Profile(EditionPreset::Dunmere);
    PV::IsSalesEdition = false;
    const auto book = ValueIllustrations::CreateHRValuePyramid();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    for (const Box& box : TacticBoxes)
        EXPECT_EQ(sheet.cellAt(box.row, box.first)->value.toString(), box.label);
}

// ---------------------------------------------------------------------------
// The HR outsourcing value pyramid.

class OutsourcingPyramid : public testing::Test {
protected:
    // Fills the counts with numbers that reveal their origin. The strategy counts 10 * k + j
    // differ for each pair of area and column, so a swapped row or column shows up in the label:
    // 25 can only be area 2, column 5. The item counts 100 to 103 stay clear of them.
    void SetUp() override
    {
        Profile(EditionPreset::Dunmere);
        // Per service area k: 100 + k items, 10 k + j for the strategy of column j.
        for (int k = 0; k < 4; ++k) {
            PV::HRVMarray(k, 2) = Variant(int16_t(100 + k));
            for (int j = 3; j <= 7; ++j)
                PV::HRVMarray(k, j) = Variant(int16_t(10 * k + j));
        }
    }
};

// The seven-box grid of the HR value pyramid again, with one asterisk on the marked counts; it
// refers to the single footnote in row 13.
const std::vector<Box> ImpactBoxes = {
    {12, 5, 18, "HR Expense Management\n (23*)"},
    {12, 20, 33, "Leveraging HR Time\n (27*)"},
    {12, 35, 48, "Attract Best\nTalent\n (28)"},
    {12, 50, 63, "Employee Productivity\n (29)"},
    {12, 65, 78, "Turnover Reduction\n (30)"},
    {12, 80, 93, "Business Protection\n (0)"},
    {12, 95, 108, "Long Term HR Cost Containment\n (24)"},
};
// Four boxes of 20 columns in steps of 26, from 8 to 105. Their counts are the values 100 + k that
// SetUp stores in column 2 of the array.
const std::vector<Box> ServiceBoxes = {
    {20, 8, 27, "Human Resources\n (100)"},
    {20, 34, 53, "Benefits Management\n (101)"},
    {20, 60, 79, "Workers Comp / Safety\n (102)"},
    {20, 86, 105, "Payroll and Tax Administration\n (103)"},
};
// Rows 13 to 16 under boxes 3 to 7: the service area and its count for
// the box's strategy.
std::vector<Box> ServiceAreaRows(const std::vector<std::string>& labels)
{
    // Pairs a box's first column with its column j in the array; the order is not left to right.
    // Area k goes to row 13 + k, so the box at column 65 (j = 5) has in row 15 the count 10 * 2 +
    // 5, giving "Workers Comp (25)". The labels passed in end with the open bracket, and four of
    // them are needed.
    const std::pair<int, int> columns[] = {{35, 6}, {50, 7}, {65, 5}, {80, 3}, {95, 4}};
    std::vector<Box> rows;
    for (const auto& [column, j] : columns)
        for (int k = 0; k < 4; ++k)
            rows.push_back({13 + k, column, column + 13,
                            labels[static_cast<std::size_t>(k)] + std::to_string(10 * k + j) + ")"});
    return rows;
}

TEST_F(OutsourcingPyramid, ImpactAreasServiceAreasAndTheList)
{
    const auto book = ValueIllustrations::HROutsourcingValuePyramid();
    ASSERT_TRUE(book);
    const std::string path = PV::LastSavedFilePath;
    const ReadResult read = ReadWorkbook(path);
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& saved = read.sheets.front();
    const Worksheet& sheet = book->Worksheets(1);
    const Geometry g = ReadGeometry(path);

    ExpectBoxes(sheet, saved, g, ImpactBoxes, Amber);
    ExpectBoxes(sheet, saved, g, ServiceBoxes, LightBlue);
    // Checked apart from the boxes, because these rows have no fill and would fail in ExpectBoxes.
    const std::vector<Box> subRows = ServiceAreaRows({"HR (", "Benefits (", "Workers Comp (", "Payroll ("});
    for (const Box& row : subRows) {
        EXPECT_EQ(Text(saved, row.row, row.first), row.label);
        EXPECT_FALSE(sheet.styleAt(row.row, row.first).fill) << row.label;
    }
    std::vector<Box> all = ImpactBoxes;
    all.insert(all.end(), ServiceBoxes.begin(), ServiceBoxes.end());
    all.insert(all.end(), subRows.begin(), subRows.end());
    // The footnote takes C-shaped leftovers of no box: it fills rows 13 to 17 below the first two
    // boxes, which is why the service area rows begin at the third. The two captions are merged
    // over three rows each.
    EXPECT_EQ(g.merges, Merges({{1, 1, 1, 111}, {3, 1, 4, 111}, {6, 1, 7, 111}, {9, 32, 9, 81}, {13, 5, 17, 33},
                                {11, 1, 13, 1}, {19, 1, 21, 1}, {22, 4, 22, 110}},
                               all));
    std::map<int, double> heights = {{6, 22}, {7, 22}, {8, 6}, {9, 20}, {12, 56}, {17, 3}, {18, 3}, {20, 39},
                                     {21, 12}, {23, 4}};
    // The height of 9 reaches past the end of the list, which is row 70, down to row 100. The map
    // is compared as a whole, so these rows have to be in it.
    for (int row = 24; row <= 100; ++row)
        heights[row] = 9;
    ExpectRowHeights(sheet, g, heights);

    EXPECT_EQ(sheet.styleAt(12, 35).font.size, 10);
    EXPECT_TRUE(sheet.styleAt(12, 35).font.bold);
    EXPECT_EQ(CountPart(sheet, 12, 5, 7), " (23*)");
    EXPECT_EQ(CountPart(sheet, 20, 86, 6), " (103)");
    EXPECT_EQ(sheet.styleAt(20, 86).font.size, 9);
    const CellStyle subRow = sheet.styleAt(15, 65);
    EXPECT_EQ((std::tuple{subRow.font.color.value_or(-1), subRow.font.italic, subRow.font.size, subRow.font.bold}),
              (std::tuple{Rgb(128, 128, 128), true, 6.0, false}));
    EXPECT_EQ(sheet.styleAt(11, 57).font.color, Rgb(128, 128, 128));
    EXPECT_EQ(Text(saved, 13, 5),
              "* ALL HR Tasks, Products, and/or Services take Money and/or Time to implement.  How much Money and "
              "Time are being spent depends on what is currently being done.");
    EXPECT_TRUE(sheet.styleAt(13, 5).wrapText);
    EXPECT_FALSE(sheet.styleAt(13, 5).fill);
    EXPECT_FALSE(sheet.styleAt(17, 33).borders[SideRight].visible());

    for (const auto& [row, caption] : {std::pair{11, "Your Business-Impact Areas"}, {19, "Service / Product Areas"}}) {
        EXPECT_EQ(Text(saved, row, 1), caption);
        EXPECT_EQ(sheet.styleAt(row, 1).orientation, 90);
        EXPECT_EQ(sheet.styleAt(row, 1).font.size, 8);
        // The caption is merged over three rows, so its lower edge belongs to the cell two rows
        // further down.
        EXPECT_EQ(sheet.styleAt(row + 2, 1).borders[SideBottom].weight, xlHairline) << caption;
    }
    EXPECT_EQ(Text(saved, 22, 4), "187 HR Tasks, Products, and Services");
    ExpectFourColumnList(saved, ItemTexts(), 24);
    EXPECT_EQ(sheet.styleAt(50, 58).font.size, 7);
}

// In this edition the four rows under boxes 3 to 7 must be neither merged nor filled with text,
// over the full width from column 35 to 108.
TEST_F(OutsourcingPyramid, ClientRetentionEditionLeavesTheServiceAreaRowsOut)
{
    PV::IsClientRetentionEdition = true;
    const auto book = ValueIllustrations::HROutsourcingValuePyramid();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    for (int row = 13; row <= 16; ++row)
        for (int column = 35; column <= 108; ++column) {
            EXPECT_FALSE(sheet.mergeAreaAt(row, column)) << row << "/" << column;
            const CellData* cell = sheet.cellAt(row, column);
            // A cell may exist for its formatting alone, so both a missing cell and one without a
            // value count as empty.
            EXPECT_TRUE(!cell || cell->value.isEmpty()) << row << "/" << column;
        }
    EXPECT_EQ(sheet.mergeAreaAt(15, 20), (Area{13, 5, 17, 33})) << "the footnote stays";
}

// The lifecycle sections after the edition was switched to the sales
// sheets: areas and rows show the first four sections by their own names.
TEST_F(OutsourcingPyramid, OtherSectionsKeepTheirOwnNames)
{
    Profile(EditionPreset::Korvex);
    // Written again after the second Profile call, so that the numbers ServiceAreaRows expects are
    // in place for the sections of this edition.
    for (int k = 0; k < 4; ++k)
        for (int j = 3; j <= 7; ++j)
            PV::HRVMarray(k, j) = Variant(int16_t(10 * k + j));
    PV::HRVMarray(0, 2) = Variant(int16_t{41});
    PV::IsSalesEdition = true;
    const auto book = ValueIllustrations::HROutsourcingValuePyramid();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_EQ(sheet.cellAt(20, 8)->value.toString(), "Recruiting\n (41)");
    for (const Box& row : ServiceAreaRows({"Recruiting (", "Hiring (", "Compensation (", "Employee Benefits ("}))
        EXPECT_EQ(sheet.cellAt(row.row, row.first)->value.toString(), row.label);
}

// ---------------------------------------------------------------------------
// The employee lifecycle value pyramid.

const std::vector<Box> LifecycleBoxes = {
    {12, 3, 16, "Recruiting\n (41)"},
    {12, 22, 35, "Hiring\n (42)"},
    {12, 41, 54, "Compensation\n (43)"},
    {12, 60, 73, "Employee Benefits\n (44)"},
    {12, 79, 92, "Payroll & Tax Administration\n (45)"},
    {12, 98, 111, "Performance Mgmt.\n (46)"},
    {14, 13, 26, "Workplace Liability Mgmt.\n (47)"},
    {14, 32, 45, "Workplace Safety & WC\n (48)"},
    {14, 51, 64, "Employment Compliance\n (49)"},
    {14, 70, 83, "Record Keeping & HRIS\n (50)"},
    {14, 89, 102, "Separation\n (0)"},
};

// Full layout of the lifecycle pyramid: six boxes in row 12, five in row 14 set off by ten
// columns, the arrows between them and the list from row 18 on.
TEST(LifecyclePyramid, TwoRowsOfBoxesJoinedByArrows)
{
    Profile(EditionPreset::Korvex);
    const auto book = ValueIllustrations::YarrelvaluePyramid();
    ASSERT_TRUE(book);
    const std::string path = PV::LastSavedFilePath;
    const ReadResult read = ReadWorkbook(path);
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& saved = read.sheets.front();
    const Worksheet& sheet = book->Worksheets(1);
    const Geometry g = ReadGeometry(path);

    ExpectBoxes(sheet, saved, g, LifecycleBoxes, LightBlue);
    // The title reaches column 114, the header only 111. The caption in column 1 covers rows 12 to
    // 14 and so spans both rows of boxes.
    EXPECT_EQ(g.merges, Merges({{1, 1, 1, 114}, {3, 1, 4, 111}, {6, 3, 7, 105}, {9, 27, 9, 86}, {12, 1, 14, 1},
                                {16, 4, 16, 110}},
                               LifecycleBoxes));
    const std::map<int, double> heights = {{6, 30},    {7, 30},  {8, 6},  {9, 20},  {10, 10}, {11, 13.5},
                                           {12, 42},   {14, 42}, {15, 18}, {16, 24}, {17, 10}};
    ExpectRowHeights(sheet, g, heights);
    EXPECT_EQ(sheet.styleAt(12, 3).font.size, 9);
    EXPECT_EQ(sheet.styleAt(12, 3).font.color, 0) << "ReportFontColor";
    EXPECT_EQ(CountPart(sheet, 14, 89, 7), " (0)");
    EXPECT_EQ(CountPart(sheet, 12, 79, 7), " (45)");

    // The arrows: after each box of row 12, and before each box of row 14;
    // the one after box 6 has no alignment of its own.
    std::set<std::pair<int, int>> arrows;
    // Two columns after a box's last column: the box ending at 16 has its arrow at 18. In row 14
    // the arrow stands four columns before the box, for example 9 before 13, and none follows the
    // last box.
    for (int column : {18, 37, 56, 75, 94, 113})
        arrows.insert({12, column});
    for (int column : {9, 28, 47, 66, 85})
        arrows.insert({14, column});
    for (const auto& [row, column] : arrows) {
        SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(column));
        EXPECT_EQ(Text(saved, row, column), Arrow);
        const CellStyle style = sheet.styleAt(row, column);
        EXPECT_EQ(style.font.name, "Wingdings");
        EXPECT_EQ(style.font.size, 10);
        EXPECT_EQ(style.horizontalAlignment, row == 12 && column == 113 ? 3 : xlGeneral);
    }
    // Nothing else stands in the two box rows: the cells the second row of
    // boxes left are empty.
    for (const auto& [key, cell] : sheet.cells()) {
        const auto [row, column] = key;
        if ((row != 12 && row != 14) || cell.value.isEmpty() || arrows.count(key))
            continue;
        // The lambda copies row and column under new names because structured bindings cannot be
        // captured directly before C++20. The column 1 allowed below is the caption, whose text is
        // in row 12.
        const bool boxStart =
            std::any_of(LifecycleBoxes.begin(), LifecycleBoxes.end(),
                        [row = row, column = column](const Box& b) { return b.row == row && b.first == column; });
        EXPECT_TRUE(boxStart || column == 1) << row << "/" << column << ": " << cell.value.toString();
    }
    EXPECT_EQ(sheet.selection(), (Area{1, 1, 1, 1}));

    EXPECT_EQ(Text(saved, 6, 3), "Identify your Employee Lifecycle Objectives, and " + PV::PEOnameslang +
                                     " will show you how HR will help you achieve them.");
    EXPECT_EQ(Text(saved, 12, 1), "Impact On Your Employee Lifecycle");
    // Row 14 is the last row of the merged caption, so its lower border is found there.
    EXPECT_EQ(sheet.styleAt(14, 1).borders[SideBottom].weight, xlHairline);
    EXPECT_EQ(sheet.styleAt(11, 57).font.color, Rgb(120, 120, 120));
    EXPECT_EQ(sheet.styleAt(11, 57).font.size, 7);
    const std::string heading = "187 Employment and Employee Related Tasks, Products, and Services Available From " +
                                PV::PEOnameslang +
                                "\n (Many can have impact in more than one part of the Employee Lifecycle above)";
    EXPECT_EQ(Text(saved, 16, 4), heading);
    EXPECT_EQ(CharactersWhere(sheet, 16, 4, [](const CellFont& f) { return f.italic && !f.bold; }),
              "(Many can have impact in more than one part of the Employee Lifecycle above)");
    // Starting in row 18, the full columns end in row 64 and the fourth in row 63.
    ExpectFourColumnList(saved, ItemTexts(), 18);
    EXPECT_EQ(sheet.styleAt(30, 31).horizontalAlignment, xlGeneral);
}

// The sales editions' promise and the list by service area with headings.
TEST(LifecyclePyramid, SalesPromiseAndServiceAreaHeadings)
{
    Profile(EditionPreset::Dunmere);
    const auto book = ValueIllustrations::YarrelvaluePyramid();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_EQ(sheet.cellAt(6, 3)->value.toString(),
              "Recover time.  (We'll show you how much!)\nCost effectively add expertise, products and services from "
              "your \"fractional use\" of our certified staff and our large group buying power.");
    // CharactersWhere joins separate stretches with a bar, so the four emphasised words come back
    // in their order in the text, without the plain text between them.
    EXPECT_EQ(CharactersWhere(sheet, 6, 3,
                              [](const CellFont& f) { return f.bold && f.underline == xlUnderlineStyleSingle; }),
              "time|expertise|products|services");

    const struct {
        int row, column;
        const char* name;
    } headings[] = {{18, 4, "Human Resources"},
                    {27, 58, "Benefits Management"},
                    {25, 85, "Workers Comp / Safety"},
                    {44, 85, "Payroll and Tax Administration"}};
    for (const auto& h : headings) {
        SCOPED_TRACE(h.name);
        EXPECT_EQ(sheet.cellAt(h.row, h.column)->value.toString(), h.name);
        // A heading spans 25 columns, from 4 to 28 for the first one.
        EXPECT_EQ(sheet.mergeAreaAt(h.row, h.column), (Area{h.row, h.column, h.row, h.column + 24}));
        const CellStyle style = sheet.styleAt(h.row, h.column);
        EXPECT_EQ((std::tuple{style.fill.value_or(-1), style.font.bold, style.horizontalAlignment}),
                  (std::tuple{LightBlue, true, 3}));
    }
    const std::vector<std::string> items = ItemTexts();
    // The heading takes row 18, so the first item moves down to row 19; checking the first and
    // last items shows that the list is still complete at both ends.
    EXPECT_EQ(sheet.cellAt(19, 4)->value.toString(), items[0]);
    EXPECT_EQ(sheet.cellAt(64, 85)->value.toString(), items[186]);
    // Here no cell may exist at all, not even an empty one; the next section's heading follows in
    // row 27.
    EXPECT_FALSE(sheet.cellAt(26, 58)) << "the blank row after a section";
}

}  // namespace
