/*
 * Checks the list of offered services, which flows down columns A, C, E and G from row 9 and puts
 * a continuation mark under a column that breaks off inside a section. The tests set an edition
 * with Start, adjust PV globals or preferences, run the click handler and compare the saved file
 * and the returned workbook. They cover both section layouts, the edition that writes a different
 * file instead, and the effect of the item count and the protection setting. Answers to message
 * boxes are queued before the run that shows them.
 */
#include "reports/sheets/OfferingLists.h"

#include "TaskSheetsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace TaskSheetsTest;
using namespace Spreadsheet;
namespace fs = std::filesystem;

const char* const File = "Functional_Service_List.xlsx";

// The lines of a list column, rows 9 on, up to its first empty row or its
// continuation mark.
int LinesFrom(const ReadSheet& s, const std::string& column)
{
    // Doubles as the offset from row 9, so an empty first row gives 0. With the mark in row 59,
    // rows 9 to 58 count as 50 lines.
    int lines = 0;
    // The cell is read within the condition, so the row that ends the loop is not counted. The
    // mark has to end it too, because it stands directly below the last line with no empty row
    // between.
    for (std::string text; !(text = At(s, column + std::to_string(9 + lines))).empty() &&
                           text.find(" continued >") == std::string::npos;)
        ++lines;
    return lines;
}

// The 187 items and 11 headings make 198 lines, and 8 + 198 / 4 gives the limit of 57.5. A column
// ends with the first row past the limit, row 58, and so holds 50 lines; three such columns leave
// 48 for the last.
TEST(FunctionalOfferingList, LifecycleAreasFlowDownFourColumns)
{
    // The full catalogue in eleven areas: 198 lines, the limit 57.5, so rows
    // 9 to 58 of each full column and the marks in row 59. A "*" item goes
    // to the end of its area.
    Start(EditionPreset::Korvex);
    const std::vector<int> recruiting = Items(1, 25);
    const std::vector<int> compensation = Items(51, 75);
    const int starred = recruiting[0];
    // The item is the first of its area, so finding it in A33, the last of Recruiting's 24 item
    // rows, proves that it was moved.
    PV::Qendraarray(starred, 0) = Variant(Item(starred) + "*");

    const auto book = OfferingLists::mnuWhatWeDoFunctionally_Click();
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + File);
    const ReadSheet s = Saved(File);
    // Recruiting's items fill rows 10 to 33 and Hiring's 22 fill rows 35 to 56, so only two rows
    // are left for Compensation. The section is cut after its first item and goes on in C9 without
    // a second heading.
    ExpectCells(s, {{"A1", "HR's Business Value - Ambervale's Offering"},
                    {"A3", "Save Time"},
                    {"C3", "Ambervale can SAVE YOU EXECUTIVE TIME and ADMINISTRATIVE TIME on many of the Items listed "
                           "below.  In order to determine that potential impact, we'll need to document what your "
                           "company is currently doing and spending time on now."},
                    {"A5", "Manage Employment Costs"},
                    {"C5", "Ambervale can SAVE YOU MONEY on many of the Items listed below.  In order to determine "
                           "that potential financial impact, we'll need to document what your company is currently "
                           "doing and spending money on now."},
                    {"A7", "187 Employment Services / Functions / Products You'll Have Access To With Ambervale"},
                    {"A8", "(Asterisks (*) indicate Affiliate-Provided services and are at the end of list in each "
                           "Category.)"},
                    {"A9", "  1) Recruiting"},
                    {"A10", Item(recruiting[1])},
                    {"B10", " "},
                    {"A33", Item(starred)},
                    {"A34", "  2) Hiring"},
                    // Compensation's heading and first item end column A.
                    {"A57", "  3) Compensation"},
                    {"A58", Item(compensation[0])},
                    {"A59", "Compensation continued >"},
                    {"C9", Item(compensation[1])},
                    {"G56", Item(Items(276, 300).back())},
                    {"G57", ""}});
    EXPECT_EQ(LinesFrom(s, "A"), 50);
    EXPECT_EQ(LinesFrom(s, "C"), 50);
    EXPECT_EQ(LinesFrom(s, "E"), 50);
    EXPECT_EQ(LinesFrom(s, "G"), 48) << "and no mark below the list's last line";
    // The continuation marks repeat a section's name without its number, so they do not count as a
    // second heading.
    ExpectEachOnce(s, SectionHeadings(EditionPreset::Korvex), 8);

    const Worksheet& sheet = book->Worksheets(1);
    const PageSettings& page = sheet.pageSetup();
    EXPECT_EQ(page.Orientation(), xlLandscape);
    EXPECT_EQ(page.Zoom(), 100);
    EXPECT_EQ(page.PrintTitleRows(), "");
    // Margins are kept in points, 72 to the inch, hence the factor.
    EXPECT_DOUBLE_EQ(page.TopMargin(), 0.25 * 72);
    EXPECT_DOUBLE_EQ(page.BottomMargin(), 0.5 * 72);
    EXPECT_DOUBLE_EQ(page.HeaderMargin(), 0.3 * 72);
    EXPECT_EQ(page.RightFooter(), "&\"Arial,Italic\"&4" + PV::ProductLongName + " " + PV::PEOnameFormal);
    // A cell far outside the list, which shows that the small font was set for the sheet and not
    // just for the filled cells.
    EXPECT_EQ(sheet.styleAt(200, 20).font.size, 6);
    ExpectWidths(sheet, {29, 1, 29, 1, 29, 1, 29, 1, 1});
    EXPECT_NEAR(sheet.rowHeight(8), 7.848, 0.001);
    EXPECT_NEAR(sheet.rowHeight(60), 7.848, 0.001);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(3), 40);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(5), 40);

    const CellStyle box = StyleAt(sheet, "A5");
    EXPECT_EQ(box.fill, Rgb(255, 204, 0));
    EXPECT_TRUE(box.font.bold);
    EXPECT_EQ(box.font.size, 11);
    EXPECT_EQ(box.horizontalAlignment, 3);
    EXPECT_EQ(box.borders[0].weight, xlMedium);
    // D3 lies inside the merged block C3 to F3. The ASSERT has to come first because the next line
    // dereferences the result, and the parentheses there keep the macro from splitting the braces
    // at their commas.
    ASSERT_TRUE(sheet.mergeAreaAt(3, 4));
    EXPECT_EQ(*sheet.mergeAreaAt(3, 4), (Area{3, 3, 3, 6}));
    EXPECT_TRUE(StyleAt(sheet, "C3").font.italic);
    EXPECT_EQ(StyleAt(sheet, "C3").font.size, 7);
    EXPECT_TRUE(StyleAt(sheet, "C3").wrapText);
    EXPECT_TRUE(StyleAt(sheet, "A8").font.italic);
    EXPECT_FALSE(StyleAt(sheet, "A8").font.bold);
    EXPECT_EQ(StyleAt(sheet, "A57").fill, PV::ReportsColor);
    EXPECT_EQ(StyleAt(sheet, "A57").font.color, PV::ReportHeadingFontColor);
    EXPECT_TRUE(NoBorder(StyleAt(sheet, "A57")));
    EXPECT_TRUE(HairlineBox(StyleAt(sheet, "A58")));
    EXPECT_EQ(StyleAt(sheet, "A59").horizontalAlignment, 4);
    EXPECT_TRUE(StyleAt(sheet, "A59").font.italic);
    // Protection is off unless the preference asks for it; a later test turns it on.
    EXPECT_FALSE(sheet.ProtectContents());
}

TEST(FunctionalOfferingList, FourAreasWhenTheSalesEditionIsNotTheLifecycleOne)
{
    // 191 lines, the limit 55.75: rows 9 to 56 and the marks in row 57.
    Start(EditionPreset::Dunmere);
    // Start leaves this flag on for the edition, and the handler would then write the all-services
    // list. It must be cleared after Start and before the run.
    PV::IsYarrelEdition = false;
    ASSERT_TRUE(OfferingLists::mnuWhatWeDoFunctionally_Click());
    const ReadSheet s = Saved(File);
    // Human Resources has 105 items. Column A takes the heading and items 0 to 46, so C9 starts
    // with index 47; column C takes 48 more, up to index 94, and the section still runs on into
    // column E.
    const std::vector<int> humanResources = Items(1, 125);
    ExpectCells(s, {{"A1", "HRO Business Value - Ambervale's Offering"},
                    {"A8", "(Asterisks (*) indicate Fee-Extra services and are at the end of list in each Category.)"},
                    {"A9", "   1) Human Resources"},
                    {"A57", "Human Resources continued >"},
                    {"C9", Item(humanResources[47])},
                    {"C57", "Human Resources continued >"},
                    {"G55", Item(Items(201, 225).back())},
                    {"G56", ""}});
    EXPECT_EQ(LinesFrom(s, "A"), 48);
    EXPECT_EQ(LinesFrom(s, "G"), 47);
    // The other branch must not have run as well.
    EXPECT_FALSE(fs::exists(TestDoubles::programFolder() + "/All_Services_List.xlsx"));
}

TEST(FunctionalOfferingList, LifecycleSalesEditionWritesTheAllServicesList)
{
    Start(EditionPreset::Dunmere);
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);
    TestDoubles::dialogs().answer(Dialogs::vbOK);  // the all-services list's own notice
    const auto book = OfferingLists::mnuWhatWeDoFunctionally_Click();
    ASSERT_TRUE(book);
    EXPECT_EQ(At(Saved("All_Services_List.xlsx"), "A5"), "Human Resources");
    // The handler hands over to the other list entirely, so its own file must not appear beside
    // it.
    EXPECT_FALSE(fs::exists(TestDoubles::programFolder() + "/" + File));
    EXPECT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
}

TEST(FunctionalOfferingList, ShorterListTallerRowsAndProtectionSetting)
{
    // 85 items give rows of 14.5 points; fewer, taller ones. The setting
    // protects the sheet without a password.
    Start(EditionPreset::Korvex, "");
    Preferences::Write(Preferences::Key::ProtectForZellan, true);
    // With the name emptied, the texts keep what surrounds it: the title has "'s" after the dash
    // and the sentence in C5 starts with a blank.
    PV::PEOnameslang.clear();
    struct Case {
        int items;
        double height;
    } cases[] = {{85, 14.5}, {39, 17.5}};
    // One answer is enough, since the first run finds no file to replace.
    TestDoubles::dialogs().answer(Dialogs::vbYes);  // the second run replaces the first one's file
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        // Only the global count changes between the runs, so the row height must come from it. The
        // cast is needed because the count is a 16-bit integer.
        PV::TotalNoItems = static_cast<int16_t>(c.items);
        const auto book = OfferingLists::mnuWhatWeDoFunctionally_Click();
        ASSERT_TRUE(book);
        const Worksheet& sheet = book->Worksheets(1);
        EXPECT_DOUBLE_EQ(sheet.rowHeight(30), c.height);
        EXPECT_TRUE(sheet.ProtectContents());
        EXPECT_EQ(sheet.cellAt(1, 1)->value, Variant("HR's Business Value - 's Offering"));
        EXPECT_EQ(sheet.cellAt(5, 3)->value.toString().substr(0, 18), " can SAVE YOU MONE");
    }
}

}  // namespace
