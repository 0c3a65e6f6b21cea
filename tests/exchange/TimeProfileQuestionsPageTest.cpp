/*
 * Has the program build its page of time profile questions under two sets of settings and checks
 * the result. One test lets the page be saved and compares three views of it: the cells read back
 * from the file, the workbook still in memory, and the raw drawing XML inside the package. The
 * other turns saving off and protection and a logo on, so it looks at the workbook in memory and
 * at the home window. Settings have to be in place before Create, which reads them while it builds
 * the page.
 */
#include "exchange/TimeProfileQuestionsPage.h"

#include "core/Preferences.h"
#include "exchange/ExchangeTestSupport.h"
#include "home/frmHome.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ExchangeTest;
using namespace Spreadsheet;
using testing::HasSubstr;

// The search resumes one character after each hit, so overlapping hits count too: "aa" in "aaa"
// gives 2. The blank that ends "<xdr:sp " in the call below keeps longer tags such as "<xdr:spPr>"
// out of the count.
int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The page as the prospect gets it, read back from the saved file: the
// questions in column A, the footnote, and the text box as a drawing shape
// without fill, its text centred at 16 points, its shadow beside it.
TEST(TimeProfileQuestionsPage, SavedPageWithItsTextBox)
{
    StartProgram(EditionPreset::Korvex);
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);  // never shown by this page
    const auto book = TimeProfileQuestionsPage::Create();
    ASSERT_TRUE(book);
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    const std::string path = InProgramFolder("Time_Profile_Questions.xlsx");
    EXPECT_EQ(PV::LastSavedFilePath, path);
    const ReadResult read = ReadWorkbook(path);
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& saved = read.sheets.front();
    const std::pair<int, std::string> lines[] = {
        {1, "HR Takes Time and/or Money - But Every Company Employment Profile Is Different!"},
        {3, "Total number of Employees?  ___"},
        {6, "What \"employment things\" do you currently do / not do?"},
        {16, "Who handles your current initiatives \xE2\x80\x93 Management and/or Administrative employees? "},
        {19, "What is average value of Executive's (or Revenue Driver's) Time?  ___"},
    };
    for (const auto& [row, text] : lines)
        EXPECT_EQ(Text(saved, row, 1), text) << row;
    EXPECT_EQ(Text(saved, 2, 1), "");
    EXPECT_THAT(Text(saved, 20, 1), HasSubstr("be:   1: totally administrative/clerical   2: exposure"));
    // Only the first 21 characters, the length of the expected start, are compared. Starting at 0,
    // substr returns a short text instead of throwing when the cell is empty.
    EXPECT_EQ(Text(saved, 21, 1).substr(0, 21), "  5: printing company");

    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_EQ(sheet.styleAt(1, 1).font.size, 14);
    EXPECT_TRUE(sheet.styleAt(1, 1).font.bold);
    EXPECT_EQ(sheet.styleAt(10, 1).font.size, 12);
    EXPECT_EQ(sheet.styleAt(20, 1).font.size, 7);
    EXPECT_EQ(sheet.styleAt(21, 1).verticalAlignment, 1);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(3), 27);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(19), 27);
    EXPECT_DOUBLE_EQ(sheet.columnWidth(14), 8.29);
    const PageSettings& page = sheet.pageSetup();
    EXPECT_EQ(page.Orientation(), xlLandscape);
    // Margins are held in points, 72 to the inch: 0.6 inch is 43.2 points, 0.3 inch is 21.6.
    EXPECT_DOUBLE_EQ(page.BottomMargin(), 0.6 * 72);
    EXPECT_DOUBLE_EQ(page.HeaderMargin(), 0.3 * 72);
    EXPECT_EQ(page.RightFooter(), "&\"Arial,Italic\"&4" + PV::ProductLongName);
    EXPECT_TRUE(page.PrintTitleRows().empty());
    EXPECT_FALSE(sheet.ProtectContents());

    // Stops the test here, since the first shape is dereferenced next. In memory the shadow is a
    // property of the box, so there is one shape, while the drawing file holds two.
    ASSERT_EQ(sheet.ShapesCount(), 1);
    const Shape& box = *sheet.shapes().front();
    EXPECT_DOUBLE_EQ(box.Left(), 375);
    EXPECT_DOUBLE_EQ(box.Top(), 118.25);
    EXPECT_DOUBLE_EQ(box.Width(), 248);
    EXPECT_DOUBLE_EQ(box.Height(), 197);
    EXPECT_TRUE(box.shadow().obscured);
    EXPECT_EQ(box.shadow().type, 1);
    EXPECT_EQ(box.text().text, PV::PEOnameslang +
                                   " has a very easy employment profile survey that will actually create an Employment "
                                   "Time Profile estimate for your firm...\n\n\nMost of our clients found that "
                                   "exercise to be quite eye-opening!");

    const std::string drawing = PackageTest::Entry(path, "xl/drawings/drawing1.xml");
    EXPECT_EQ(Count(drawing, "<xdr:sp "), 2);  // the box and its shadow behind it
    // Later shapes are painted over earlier ones, so the shadow's own outline has to come before
    // the box's rectangle. If the outline were missing, find would give npos, the largest
    // position, and the check would fail.
    EXPECT_LT(drawing.find("<a:custGeom>"), drawing.find("<a:prstGeom prst=\"rect\">"));
    EXPECT_THAT(drawing, HasSubstr("</a:prstGeom><a:noFill/>"));
    // Font sizes in a drawing are hundredths of a point: 1600 is 16 points.
    EXPECT_THAT(drawing, HasSubstr("<a:pPr algn=\"ctr\"/><a:r><a:rPr lang=\"en-US\" sz=\"1600\" b=\"0\" i=\"0\">"
                                   "<a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill>"));
    EXPECT_THAT(drawing, HasSubstr("<a:t>Most of our clients found that exercise to be quite eye-opening!</a:t>"));
}

// The settings the page reads: protection only with "ProtectForZellan",
// nothing saved without auto-save, the logo right of the page ending 10
// points before column O; the home window makes way, also when hidden.
TEST(TimeProfileQuestionsPage, ProtectionSavingLogoAndTheHomeWindow)
{
    StartProgram(EditionPreset::Dunmere);
    frmHome& home = frmHome::instance();
    ASSERT_FALSE(home.Visible());
    // A marker: if Create recorded a save, this text would be replaced.
    PV::LastSavedFilePath = "earlier.xlsx";
    PV::AutoSaveExcelFiles = false;
    PV::LogoFound = true;
    PV::LogoFile = WorksheetTest::WritePicture("logo.bmp");
    Preferences::Write(Preferences::Key::ProtectForZellan, true);
    const auto book = TimeProfileQuestionsPage::Create();
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, "earlier.xlsx");
    EXPECT_FALSE(std::filesystem::exists(InProgramFolder("Time_Profile_Questions.xlsx")));
    EXPECT_EQ(home.WindowState(), FormBase::vbMinimized);
    Worksheet& sheet = book->Worksheets(1);
    EXPECT_TRUE(sheet.ProtectContents());
    ASSERT_EQ(sheet.ShapesCount(), 2);
    // The logo comes first in the list, ahead of the text box.
    const Shape& logo = *sheet.shapes().front();
    EXPECT_EQ(logo.kind(), Shape::Kind::Picture);
    // Column O follows column 14, the last one whose width the first test checks. The logo's right
    // edge is its left plus its width, compared with a small tolerance because both sides are
    // computed.
    EXPECT_NEAR(logo.Left() + logo.Width(), sheet.Range("O1").Left() - 10, 0.01);
    EXPECT_DOUBLE_EQ(logo.Top(), 0);
}

}  // namespace
