/*
 * Builds the three-column list of all services with CreateAllServicesList and checks what was
 * saved. Each test calls Start with an edition, then changes the shared PV values or the item
 * array, and only then creates the list, because the list is made from that state. Cell texts are
 * read back from the saved file, while widths, fonts and page settings are looked up in the
 * returned workbook.
 */
#include "reports/sheets/YarrelsheetCreator.h"

#include "TaskSheetsTestSupport.h"
#include "platform/spreadsheet/PackageTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TaskSheetsTest;
using namespace Spreadsheet;
using testing::HasSubstr;

const char* const File = "All_Services_List.xlsx";
// The text has 60 characters but 63 bytes, since the ellipsis takes three bytes in UTF-8 and the
// last letter two. The font checks below count characters, so the last one has index 59.
const std::string Slogan = "Save Time...          Save Money...          And\xE2\x80\xA6          \xC3\xA8";

TEST(AllServicesList, ThreeColumnsUnderTheSheetsOwnHeadings)
{
    // 187 items: three columns, the limit 70. Human Resources' 104 plain
    // items fill A6 to A70 and go on at C5; its "*" item comes last.
    Start(EditionPreset::Dunmere);
    // A logo is made available so that the shape count of 0 further down means something; with no
    // logo to find, that check would pass anyway.
    PV::LogoFound = true;  // no logo on this sheet
    PV::LogoFile = WorksheetTest::WritePicture("logo.bmp");
    PV::WatermarkFound = true;
    PV::WatermarkFile = WorksheetTest::WritePicture("wtrmk.bmp");
    const std::vector<int> humanResources = Items(1, 125);
    // The addresses below rest on this count. By index, items 1 to 65 fill A6 to A70, items 66 to
    // 104 fill C5 to C43, and item 0 with its asterisk follows in C44.
    ASSERT_EQ(humanResources.size(), 105u);
    const int starred = humanResources[0];
    PV::Qendraarray(starred, 0) = Variant(Item(starred) + "*");

    const auto book = YarrelsheetCreator::CreateAllServicesList();
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + File);
    const ReadSheet s = Saved(File);
    ExpectCells(s, {{"A1", Slogan},
                    {"A2", ""},
                    {"A3", "187  Employment and Employee Related Services Offered By Ambervale"},
                    {"A4", "(Asterisks (*) indicate Fee-Extra services.)"},
                    {"A5", "Human Resources"},
                    {"A6", Item(humanResources[1])},
                    {"B6", " "},
                    {"A70", Item(humanResources[65])},
                    {"A71", ""},
                    {"C5", Item(humanResources[66])},
                    {"C43", Item(humanResources[104])},
                    {"C44", Item(starred)},
                    {"C45", ""},
                    {"C46", "Employee Benefits"}});
    const std::map<std::string, int> counts = TextCounts(s);
    // Count on a map gives 0 or 1, so these lines tell only whether a heading is present;
    // ExpectEachOnce looks at how often it occurs.
    for (const char* heading : {"Workplace Safety / Workers Comp", "Payroll / Tax Administration"})
        EXPECT_EQ(counts.count(heading), 1u) << heading;
    EXPECT_EQ(counts.count("Benefits Management"), 0u);
    ExpectEachOnce(s, {"Human Resources", "Employee Benefits"}, 6);

    const Worksheet& sheet = book->Worksheets(1);
    ExpectWidths(sheet, {32, 1, 32, 1, 32, 1});
    const CellData* slogan = sheet.cellAt(1, 1);
    ASSERT_TRUE(slogan);
    ASSERT_EQ(slogan->characterFonts.size(), 60u);
    EXPECT_EQ(slogan->characterFonts[59].name, "Wingdings");
    EXPECT_EQ(slogan->characterFonts[58].name, PV::ReportFontName);
    EXPECT_TRUE(slogan->characterFonts[59].bold);
    EXPECT_EQ(slogan->characterFonts[0].size, 22);
    EXPECT_TRUE(StyleAt(sheet, "A1").font.italic);
    EXPECT_EQ(StyleAt(sheet, "A3").font.size, 14);
    const CellStyle heading = StyleAt(sheet, "C46");
    EXPECT_EQ(heading.horizontalAlignment, 3);
    EXPECT_EQ(heading.font.size, 7);
    EXPECT_EQ(heading.fill, PV::ReportsColor);
    EXPECT_TRUE(NoBorder(heading));
    EXPECT_TRUE(HairlineBox(StyleAt(sheet, "A6")));
    // This cell lies far outside the list, so the small size is not limited to filled cells.
    EXPECT_EQ(sheet.styleAt(300, 20).font.size, 7);
    EXPECT_EQ(sheet.ShapesCount(), 0);

    const PageSettings& page = sheet.pageSetup();
    EXPECT_EQ(page.Orientation(), xlPortrait);
    // With Zoom off, the two fit-to-pages values decide the print scale.
    EXPECT_FALSE(page.Zoom());
    EXPECT_EQ(page.FitToPagesWide(), 1);
    EXPECT_EQ(page.FitToPagesTall(), 3);
    EXPECT_EQ(page.PrintTitleRows(), "$1:$4");
    // Margins are in points, 72 to the inch, so 2.5 inches are 180 points.
    EXPECT_DOUBLE_EQ(page.HeaderMargin(), 2.5 * 72);
    EXPECT_DOUBLE_EQ(page.BottomMargin(), 0.6 * 72);
    // The watermark, lightened, in the centre header of the saved file.
    EXPECT_EQ(page.CenterHeader(), "&G");
    EXPECT_EQ(page.headerPictures()[PageSettings::CenterSection].filename, PV::WatermarkFile);
    EXPECT_DOUBLE_EQ(page.headerPictures()[PageSettings::CenterSection].brightness, 0.75);
    EXPECT_DOUBLE_EQ(page.headerPictures()[PageSettings::CenterSection].contrast, 0.25);
    const std::string saved = TestDoubles::programFolder() + "/" + File;
    const std::string xml = PackageTest::Entry(saved, "xl/worksheets/sheet1.xml");
    EXPECT_THAT(xml, HasSubstr("<oddHeader>&amp;C&amp;G</oddHeader>"));
    EXPECT_THAT(xml, HasSubstr("<legacyDrawingHF"));
    EXPECT_THAT(PackageTest::Entry(saved, "xl/drawings/vmlDrawing1.vml"), HasSubstr("<v:shape id=\"CH\""));
    EXPECT_FALSE(PackageTest::Entry(saved, "xl/media/image1.png").empty());
}

TEST(AllServicesList, TwoWideColumnsUpTo152Items)
{
    // The last 35 items gone (some emptied, some never set): 152 items,
    // limit 85.
    Start(EditionPreset::Dunmere);
    // Taken before anything is removed, because Items leaves out empty rows and would give a
    // shorter list afterwards. The loop clears indexes 152 to 186, even ones to an unset value and
    // odd ones to an empty text; both must count as no item.
    const std::vector<int> all = Items(1, PV::LastProfileRow);
    for (std::size_t i = all.size() - 35; i < all.size(); ++i)
        PV::Qendraarray(all[i], 0) = i % 2 ? Variant("") : Variant();
    // The total does not follow changes to the array, so it is counted again before the list is
    // created: 187 less 35 is 152.
    PV::TotalNoItems = static_cast<int16_t>(Items(1, PV::LastProfileRow).size());
    ASSERT_EQ(PV::TotalNoItems, 152);
    const auto book = YarrelsheetCreator::CreateAllServicesList();
    ASSERT_TRUE(book);
    ExpectWidths(book->Worksheets(1), {45, 2, 45, 2, 45, 2});
    const std::vector<int> humanResources = Items(1, 125);
    const ReadSheet s = Saved(File);
    // Column A takes 80 items in rows 6 to 85, indexes 0 to 79. Column C begins at row 5, one row
    // higher, as the heading is not repeated there.
    ExpectCells(s, {{"A85", Item(humanResources[79])}, {"C5", Item(humanResources[80])},
                    {"A3", "152  Employment and Employee Related Services Offered By Ambervale"}});
}

// After the hidden edition switch the section table still holds the eleven
// lifecycle sections: each heading is its own section's name, over its own
// items.
TEST(AllServicesList, HeadingsFollowTheSectionTable)
{
    Start(EditionPreset::Korvex);
    // Changed after Start, when the section table is already filled for Korvex. With the name
    // cleared, the title in A3 ends in a blank.
    PV::IsSalesEdition = true;
    PV::PEOnameslang.clear();
    ASSERT_TRUE(YarrelsheetCreator::CreateAllServicesList());
    const ReadSheet s = Saved(File);
    ExpectCells(s, {{"A3", "187  Employment and Employee Related Services Offered By "},
                    {"A4", "(Asterisks (*) indicate Affiliate-Provided services.)"},
                    {"A5", "Recruiting"},
                    {"A6", Item(Items(1, 25)[0])}});
    std::vector<std::string> headings;
    // Row 0 of the table holds the section names, one in each column from 0 to 10.
    for (int k = 0; k < 11; ++k)
        headings.push_back(PV::TacticsArrayAndStartStopNumbers(0, k).toString());
    EXPECT_EQ(headings.back(), "Separation");
    ExpectEachOnce(s, headings, 8);
    EXPECT_EQ(TextCounts(s).count("Human Resources"), 0u);
}

}  // namespace
