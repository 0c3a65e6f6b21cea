#include "tools/HiddenTools.h"

#include "platform/forms/Menus.h"
#include "survey/frmSurvey.h"
#include "tools/ToolsTestSupport.h"

#include <gmock/gmock.h>

namespace {

using namespace ToolsTest;
using namespace Spreadsheet;
using testing::HasSubstr;

// A small catalogue on the four service areas (rows 1-125, 126-175,
// 176-200, 201-225): flags chosen so each column's rule shows.
class LowerHalf : public testing::Test {
protected:
    void SetUp() override
    {
        Start(EditionPreset::Dunmere);
        ClearCatalogue();
        Item(1, "Alpha", {13});
        Item(2, "Beta", {14, 15});       // an expense item listed under E only
        Item(3, "Gamma", {14, 19});      // expense and time alone: listed in C and M
        Item(5, "Delta");
        PV::Qendraarray(5, 16) = Variant("Y");  // not "y": no flag
        Item(30, "Eps", {16});           // the section's second page
        Item(126, "Zeta");               // a section with no flag at all
        Item(180, "Eta", {13, 17});
        Item(201, "Theta", {18, 19});    // time item that a main column lists
    }
};

struct Expected {
    const char* address;
    const char* text;
};

TEST_F(LowerHalf, ConsolidatedListsEachStrategyByItsOwnRule)
{
    const auto book = HiddenTools::ValuePicLowerHalfConsolidated();
    ASSERT_TRUE(book);
    const ReadSheet sheet = ShownOnly();
    const Expected cells[] = {
        {"A1", "HR SYSTEMIZATION - Assessment of Overall HR Value Picture"},
        {"A2", "Prepared by:  Ambervale    for    Acme"},
        {"A5", "Business Protection"},
        {"C5", "Employment Costs Management\n(Short Term)"},
        {"M5", "Leveraging Resources\n(Value of Time)"},
        // A: a heading only where the section lists something; the one
        // taken back is emptied and the next heading takes its cell
        {"A7", "HUMAN RESOURCES"}, {"A8", "  Alpha"}, {"A9", ""},
        {"A10", "WORKERS COMP / SAFETY"}, {"A11", "  Eta"}, {"A13", ""},
        // C: Beta goes to E; Gamma stays, with the note five rows below it
        {"C7", "HUMAN RESOURCES"}, {"C8", "  Gamma"}, {"C9", ""}, {"C10", ""},
        {"C13", "The specific items listed above in this"},
        {"C21", ""},
        {"C22", "In addition to these listed items, any"},
        {"C26", "does or has the item in question."},
        {"E7", "HUMAN RESOURCES"}, {"E8", "  Beta"},
        // "Y" lists nothing; the second page of a section belongs to it
        {"G7", "HUMAN RESOURCES"}, {"G8", "  Eps"}, {"G9", ""},
        {"I7", "WORKERS COMP / SAFETY"}, {"I8", "  Eta"},
        {"K7", "PAYROLL AND TAX ADMINISTRATION"}, {"K8", "  Theta"},
        // M: Theta is listed under K, Gamma here
        {"M7", "HUMAN RESOURCES"}, {"M8", "  Gamma"}, {"M9", ""},
        {"M13", "The specific items listed above in this"},
        // the spacer right of a name holds a blank
        {"B8", " "}, {"D8", " "}, {"L8", " "}, {"N8", " "},
    };
    for (const Expected& c : cells)
        EXPECT_EQ(At(sheet, c.address), c.text) << c.address;
    EXPECT_EQ(Extent(sheet), std::make_pair(26, 14));

    const Worksheet& model = book->Worksheets(1);
    // the heading taken back: empty text, white fill, bold white font kept
    EXPECT_EQ(model.styleAt(13, 1).fill, Rgb(255, 255, 255));
    EXPECT_TRUE(model.styleAt(13, 1).font.bold);
    EXPECT_EQ(model.styleAt(7, 1).fill, PV::ReportsColor);
    EXPECT_EQ(model.styleAt(7, 1).font.color, PV::ReportHeadingFontColor);
    // the note in italics, the first 33 characters of its tenth line underlined
    EXPECT_TRUE(model.styleAt(13, 3).font.italic);
    const CellData* underlined = model.cellAt(22, 3);
    ASSERT_TRUE(underlined);
    ASSERT_EQ(underlined->characterFonts.size(), 38u);
    EXPECT_EQ(underlined->characterFonts[32].underline, xlUnderlineStyleSingle);
    EXPECT_EQ(underlined->characterFonts[33].underline, xlUnderlineStyleNone);
}

TEST_F(LowerHalf, AlignedGivesEveryItemARowUnderHeadingsInAllColumns)
{
    const auto book = HiddenTools::ValuePicLowerHalfAligned();
    ASSERT_TRUE(book);
    const ReadSheet sheet = ShownOnly();
    const Expected cells[] = {
        {"A7", " HUMAN RESOURCES"}, {"C7", " HUMAN RESOURCES"}, {"M7", " HUMAN RESOURCES"},
        {"A8", "Alpha"}, {"E9", "Beta"}, {"C9", ""},
        {"A10", ""}, {"C10", ""}, {"M10", ""},  // Gamma: expense and time get no items
        {"G11", ""},                            // Delta's "Y"
        {"G12", "Eps"},
        {"A13", " BENEFITS MANAGEMENT"}, {"K13", " BENEFITS MANAGEMENT"}, {"A14", ""},
        {"A15", " WORKERS COMP / SAFETY"}, {"A16", "Eta"}, {"I16", "Eta"},
        {"A17", " PAYROLL AND TAX ADMINISTRATION"}, {"K18", "Theta"}, {"M18", ""},
        {"F9", " "},
    };
    for (const Expected& c : cells)
        EXPECT_EQ(At(sheet, c.address), c.text) << c.address;
    EXPECT_EQ(Extent(sheet), std::make_pair(18, 14));
}

TEST_F(LowerHalf, FrameTitleBlockHeadingsAndPageSetUp)
{
    PV::ProspectName.clear();
    const auto book = HiddenTools::ValuePicLowerHalfAligned();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_EQ(Text(sheet, 2, 1), "Prepared by:  Ambervale");
    ASSERT_TRUE(sheet.cellAt(3, 1));
    EXPECT_EQ(sheet.cellAt(3, 1)->value.toNumber(), FixedDay);
    EXPECT_TRUE(sheet.styleAt(3, 1).font.bold);
    const CellData* title = sheet.cellAt(1, 1);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->characterFonts[15].underline, xlUnderlineStyleSingle);
    EXPECT_EQ(title->characterFonts[16].underline, xlUnderlineStyleNone);
    EXPECT_EQ(sheet.styleAt(1, 1).font.size, 12);
    EXPECT_EQ(sheet.styleAt(20, 2).font.size, 6);  // every cell
    for (int column = 1; column <= 13; column += 2) {
        const CellStyle heading = sheet.styleAt(5, column);
        EXPECT_EQ(heading.fill, Rgb(255, 204, 0)) << column;
        EXPECT_TRUE(heading.wrapText);
        EXPECT_EQ(heading.borders[SideTop].weight, 3);
        EXPECT_EQ(sheet.columnWidth(column), 21);
        EXPECT_EQ(sheet.columnWidth(column + 1), column < 13 ? 2 : 1);
    }
    // the row of headings grows to the three lines of the longest
    EXPECT_EQ(sheet.rowHeight(5), 3 * RowHeightForFont(11));
    const PageSettings& page = sheet.pageSetup();
    EXPECT_EQ(page.FitToPagesWide(), 2);
    EXPECT_EQ(page.FitToPagesTall(), 1);
    EXPECT_FALSE(page.Zoom());
    EXPECT_EQ(page.PrintTitleRows(), "$1:$2");
    EXPECT_EQ(page.HeaderMargin(), 0);
    EXPECT_EQ(page.FooterMargin(), 0.3 * 72);
    EXPECT_THAT(page.RightFooter(), HasSubstr(PV::ProductLongName));
    EXPECT_FALSE(sheet.displayGridlines());
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
}

// The commands are the survey's hidden tools items.
TEST_F(LowerHalf, SurveyToolsItemsBuildTheSheets)
{
    frmSurvey& survey = frmSurvey::instance();
    survey.Image1_MouseDown(2, 3, 0, 0);
    for (const char* item : {"mnuValuePicLowerHalfConsolidated", "mnuValuePicLowerHalfAligned"}) {
        TestDoubles::shell().opened.clear();
        ASSERT_TRUE(Menus::Trigger(&survey, item)) << item;
        EXPECT_EQ(At(ShownOnly(), "A8"), item == std::string("mnuValuePicLowerHalfAligned") ? "Alpha" : "  Alpha");
    }
}

}  // namespace
