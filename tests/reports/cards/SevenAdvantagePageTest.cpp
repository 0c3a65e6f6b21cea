/*
 * Runs the menu handler of the seven advantages page with scripted dialog answers and checks which
 * workbook results. The first test follows the questions to a plain page, a detailed page or none,
 * then compares texts read back from the saved file and row heights from the returned workbook.
 * The second looks at the formatting of one page: emphasised words, unlocked cells, logo and
 * frames, both in memory and in the saved package. Both depend on the global PublicVariables, so
 * the profile and flags must be set before the handler is called.
 */
#include "reports/cards/ReportCards.h"

#include "CardsTestSupport.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace {

using namespace Spreadsheet;
using namespace CardsTestSupport;
namespace PV = PublicVariables;
namespace fs = std::filesystem;

// The search resumes one character after each hit, so overlapping matches would count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The characters of a cell's text shown italic (and underlined): the
// stretches the page emphasises.
std::string Emphasised(const Worksheet& sheet, int row, int column, bool underlined)
{
    // A cell that doesn't exist gives an empty string, the same result as a cell without emphasis.
    const CellData* cell = sheet.cellAt(row, column);
    std::string text;
    if (!cell)
        return text;
    const std::string value = cell->value.toString();
    // The font list can be shorter than the text; characters beyond its end are left out.
    for (std::size_t i = 0; i < cell->characterFonts.size() && i < value.size(); ++i) {
        const CellFont& font = cell->characterFonts[i];
        // A plain stretch between two emphasised ones shrinks to a single '|', and one at the
        // start adds nothing. With "cd" and "gh" emphasised, "abcdefgh" gives "cd|gh".
        if (font.italic && (!underlined || font.underline == xlUnderlineStyleSingle))
            text += value[i];
        else if (!text.empty() && text.back() != '|')
            text += '|';
    }
    // Plain text after the last emphasised stretch has left a separator behind, which is dropped
    // here.
    if (!text.empty() && text.back() == '|')
        text.pop_back();
    return text;
}

TEST(SevenAdvantagePage, QuestionsDecideWhetherAndWhichPage)
{
    // The answers are given in the order the boxes appear. The second question comes up only after
    // a Yes in the four-area layout, and a create-all run asks nothing and produces the plain
    // page.
    struct Case {
        const char* name;
        EditionPreset preset;
        bool creatingAll;
        std::vector<int> answers;
        int boxes;
        const char* file;  // nullptr: no workbook
    } cases[] = {
        {"No to the manual entry", EditionPreset::Dunmere, false, {Dialogs::vbNo}, 1, nullptr},
        {"plain, four areas", EditionPreset::Dunmere, false, {Dialogs::vbYes, Dialogs::vbNo}, 2,
         "7_Advantage_Summary_Page.xlsx"},
        {"detailed, four areas", EditionPreset::Dunmere, false, {Dialogs::vbYes, Dialogs::vbYes}, 2,
         "7_Advantage_Summary_Page_(detailed).xlsx"},
        {"lifecycle layout", EditionPreset::Korvex, false, {Dialogs::vbYes}, 1, "7_Advantage_Summary_Page.xlsx"},
        {"create-all run", EditionPreset::Dunmere, true, {}, 0, "7_Advantage_Summary_Page.xlsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of boxes and the contents of the program folder are checked per case, so the
        // reset has to come before this case's answers are queued.
        TestDoubles::resetAll();
        SampleProfile(c.preset, 0, false);
        PV::CreatingAllReports = c.creatingAll;
        for (int answer : c.answers)
            TestDoubles::dialogs().answer(answer);
        const auto book = ReportCards::mnu7AdvantageSummaryPage_Click();
        const auto& boxes = TestDoubles::dialogs().boxes;
        // ASSERT, because the lines below index into the boxes and must not run when fewer were
        // shown.
        ASSERT_EQ(static_cast<int>(boxes.size()), c.boxes);
        if (c.boxes >= 1) {
            EXPECT_EQ(boxes[0].title, "Manual Entry Required");
            EXPECT_EQ(boxes[0].buttons(), Dialogs::vbYesNo);
            EXPECT_EQ(boxes[0].icon(), Dialogs::vbInformation);
        }
        if (c.boxes == 2) {
            EXPECT_EQ(boxes[1].title, "Include services count on this sales sheet?");
            EXPECT_EQ(boxes[1].icon(), Dialogs::vbQuestion);
        }
        EXPECT_EQ(book != nullptr, c.file != nullptr);
        if (!c.file) {
            // A No must leave nothing on disk, besides returning no workbook.
            EXPECT_TRUE(fs::is_empty(TestDoubles::programFolder()));
            continue;
        }
        EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + c.file);
        const ReadResult read = Saved(c.file);
        ASSERT_TRUE(read.ok()) << read.message;
        const ReadSheet& sheet = read.sheets.front();
        const Worksheet& model = book->Worksheets(1);
        // The edition is taken from the expected file name, so the table needs no column of its
        // own for it.
        const bool detailed = std::string(c.file).find("detailed") != std::string::npos;

        EXPECT_EQ(Text(sheet, 1, 1), "Business Value of Ambervale's 187 Services, Functions, and Products");
        EXPECT_EQ(Text(sheet, 4, 4), "Recover Time");
        EXPECT_EQ(Text(sheet, 4, 8), "Manage Employment Costs");
        EXPECT_EQ(Text(sheet, 9, 2), "Business Protection");
        EXPECT_EQ(Text(sheet, 9, 10), "Employee Productivity");
        // the items of each strategy in the catalogue, in both editions
        const std::pair<int, const char*> parts[] = {{2, "(99 parts of our offering)"},
                                                     {4, "(49 parts of our offering)"},
                                                     {6, "(97 parts of our offering)"},
                                                     {8, "(79 parts of our offering)"},
                                                     {10, "(82 parts of our offering)"}};
        for (const auto& [column, text] : parts)
            EXPECT_EQ(Text(sheet, 11, column), text);
        EXPECT_EQ(model.rowHeight(7), detailed ? 12 : 27.75);
        // In the detailed edition row 11 is hidden by a zero height, not emptied: its texts were
        // found in the file just above in both editions.
        EXPECT_EQ(model.rowHeight(11), detailed ? 0 : 20.25);
        EXPECT_EQ(Text(sheet, 6, 6).empty(), !detailed);
        EXPECT_EQ(Text(sheet, 13, 2).empty(), !detailed);
        if (detailed) {
            // Here the areas don't overlap: 105 + 45 + 17 + 20 = 187.
            EXPECT_EQ(Text(sheet, 6, 6), "187 parts in our total offering:\nHuman Resources (105)\nBenefits Management "
                                         "(45)\nWorkers Comp / Safety (17)\nPayroll and Tax Administration (20)");
            // Each strategy's items by service area: Business Protection's
            // 99 are 62 + 9 + 15 + 13, Turnover Reduction's 97 are 62 + 33
            // + 2 + 0.
            struct Count {
                int row;
                int column;
                const char* text;
            } counts[] = {
                {13, 2, "99 parts of our total offering:"},  {14, 2, "Human Resources (62)"},
                {15, 2, "Benefits Management (9)"},          {16, 2, "Workers Comp / Safety (15)"},
                {17, 2, "Payroll and Tax Administration (13)"}, {13, 4, "49 parts of our total offering:"},
                {13, 6, "97 parts of our total offering:"},  {14, 6, "Human Resources (62)"},
                {15, 6, "Benefits Management (33)"},         {16, 6, "Workers Comp / Safety (2)"},
                {17, 6, "Payroll and Tax Administration (0)"}, {16, 8, "Workers Comp / Safety (1)"},
                {17, 10, "Payroll and Tax Administration (6)"},
            };
            // Within this block Count is the local struct, which hides the function of the same
            // name.
            for (const Count& count : counts)
                EXPECT_EQ(Text(sheet, count.row, count.column), count.text) << count.row << ", " << count.column;
        }
    }
    // The flag is global and the last case leaves it true; without this line later tests would run
    // with the questions switched off.
    PV::CreatingAllReports = false;
}

TEST(SevenAdvantagePage, EmphasisFramesAndLogo)
{
    SampleProfile(EditionPreset::Korvex, 0, false);
    // Both logo variables must be set before the handler runs, since the picture is placed while
    // the page is built.
    PV::LogoFound = true;
    PV::LogoFile = WorksheetTest::WritePicture("logo.bmp");
    // A create-all run skips the questions, so no answers have to be queued.
    PV::CreatingAllReports = true;
    const auto book = ReportCards::mnu7AdvantageSummaryPage_Click();
    // Cleared before the ASSERT, which would otherwise leave the test with the global flag still
    // set.
    PV::CreatingAllReports = false;
    ASSERT_TRUE(book);
    Worksheet& sheet = book->Worksheets(1);

    // Row 6 is checked for italics alone, row 12 for italics with a single underline. Blanks and
    // line breaks that belong to a stretch count, hence the trailing space here and the leading
    // newline in the next check.
    EXPECT_EQ(Emphasised(sheet, 6, 4, false), "\"How much?\" ");
    EXPECT_EQ(Emphasised(sheet, 6, 8, false), "\n\"How much?\"");
    EXPECT_EQ(Emphasised(sheet, 12, 2, true), "highly regulated| potentially litigious");
    EXPECT_EQ(Emphasised(sheet, 12, 4, true), "always");
    EXPECT_EQ(Emphasised(sheet, 12, 6, true), "Huge drain");
    EXPECT_EQ(Emphasised(sheet, 12, 8, true), "best");
    EXPECT_EQ(Emphasised(sheet, 12, 10, true), "the most");
    EXPECT_EQ(sheet.styleAt(6, 2).font.color, 255);
    // Unlocked cells stay editable when the sheet is protected.
    EXPECT_FALSE(sheet.styleAt(6, 2).locked);
    EXPECT_FALSE(sheet.styleAt(6, 4).locked);

    // The logo first, its right edge 1 point left of K; then the fourteen
    // frames over their cells, with the soft grey shadow.
    ASSERT_EQ(sheet.ShapesCount(), 15);
    EXPECT_EQ(sheet.Shapes(1).kind(), Shape::Kind::Picture);
    EXPECT_NEAR(sheet.Shapes(1).Left() + sheet.Shapes(1).Width(), sheet.Cells(1, 11).Left() - 1, 0.01);
    // The order matters: it is the order in which the frames were added. Shapes count from 1 and
    // the logo is the first, so entry i is shape i + 2, from shape 2 over D4 to shape 15 over J12.
    const std::pair<int, int> framed[] = {{4, 4},  {4, 8},  {6, 4},  {6, 8},  {9, 2},  {9, 4},  {9, 6},
                                          {9, 8},  {9, 10}, {12, 2}, {12, 4}, {12, 6}, {12, 8}, {12, 10}};
    for (int i = 0; i < 14; ++i) {
        const Shape& frame = sheet.Shapes(i + 2);
        CellRange cell = sheet.Cells(framed[i].first, framed[i].second);
        EXPECT_EQ(frame.AutoShapeType(), msoShapeRectangle);
        EXPECT_DOUBLE_EQ(frame.Top(), cell.Top()) << i;
        EXPECT_DOUBLE_EQ(frame.Height(), cell.Height()) << i;
        EXPECT_DOUBLE_EQ(frame.Left(), cell.Left()) << i;
        // A frame lies on top of its cell, so a visible fill would cover the text.
        EXPECT_FALSE(frame.fill().visible);
        EXPECT_EQ(frame.line().weight, 0.25);
        EXPECT_EQ(frame.shadow().offsetX, -5);
        EXPECT_EQ(frame.shadow().offsetY, -5);
        EXPECT_EQ(frame.shadow().transparency, 0.5);
        EXPECT_EQ(frame.shadow().foreColor, Rgb(50, 50, 50));
    }
    EXPECT_EQ(sheet.pageSetup().Orientation(), xlLandscape);

    // saved as drawing shapes beside the logo, not as cell borders
    const std::string path = TestDoubles::programFolder() + "/7_Advantage_Summary_Page.xlsx";
    // DrawingML measures in EMU, 12,700 to the point: the 0.25 point line becomes 3175. The shadow
    // offset of -5, -5 becomes a distance of 5 x sqrt(2) = 7.071 points, or 89803, and a direction
    // of 225 degrees in 60,000ths, 13500000.
    const std::string drawing = PackageTest::Entry(path, "xl/drawings/drawing1.xml");
    EXPECT_EQ(Count(drawing, "<xdr:pic>"), 1);
    // The space after "sp" keeps "<xdr:spPr>" from being counted as a shape.
    EXPECT_EQ(Count(drawing, "<xdr:sp "), 14);
    EXPECT_EQ(Count(drawing, "<a:noFill/><a:ln w=\"3175\"></a:ln><a:effectLst><a:outerShdw blurRad=\"0\" "
                             "dist=\"89803\" dir=\"13500000\""),
              14);
    EXPECT_EQ(Count(PackageTest::Entry(path, "xl/styles.xml"), "<left style="), 0);
}

}  // namespace
