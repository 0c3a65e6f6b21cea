/*
 * Exercises the list that sorts catalogue items by type 1, 2 or 3 into columns A, C and E. Each
 * test starts the program on an edition, writes the types straight into Qendraarray, and calls the
 * menu procedure or the home form. Texts are checked in a file read back from disk or on the
 * returned workbook model, formats on the model. Start has to come first, because the types and
 * ticks are written into the catalogue it loads.
 */
#include "reports/sheets/OfferingLists.h"

#include "TaskSheetsTestSupport.h"
#include "home/frmHome.h"
#include "reports/frame/WorkbookFrame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace TaskSheetsTest;
using namespace Spreadsheet;
namespace fs = std::filesystem;
using testing::HasSubstr;

const char* const File = "3_types_of_HR.xlsx";

struct Types {
    std::vector<int> compliance, common, ahead;  // the rows of types 1, 2 and 3
};

// Every catalogue row without a type, then the first n1 items type 1, the
// next n2 type 2 and the next n3 type 3, in catalogue order.
Types AssignTypes(std::size_t n1, std::size_t n2, std::size_t n3)
{
    // Column 20 holds the type. All rows are cleared first, so types loaded with the catalogue, or
    // left from an earlier call in the same test, can't add to the groups. Ticks in column 1 stay
    // as they are.
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        PV::Qendraarray(row, 20) = Variant();
    const std::vector<int> items = Items(1, PV::LastProfileRow);
    Types types;
    std::size_t i = 0;
    // i runs on across the three groups, so no item gets two types: with 40, 60 and 30, type 1
    // takes items 0 to 39, type 2 items 40 to 99 and type 3 items 100 to 129. The sum of the
    // counts must not exceed the number of items, as items[i] is not range-checked.
    for (auto [list, n, text] : {std::tuple{&types.compliance, n1, "1"}, std::tuple{&types.common, n2, "2"},
                                 std::tuple{&types.ahead, n3, "3"}})
        for (std::size_t k = 0; k < n; ++k, ++i) {
            PV::Qendraarray(items[i], 20) = Variant(text);
            list->push_back(items[i]);
        }
    return types;
}

TEST(ThreeTypesList, ColumnsEndOnOneRowDoneItemsAtTheFoot)
{
    // 40, 60 and 30 items: the bottom row 78. Two compliance items are done
    // and one holds an "x" (counted, never placed); one item ahead is done.
    Start(EditionPreset::Korvex);
    const Types t = AssignTypes(40, 60, 30);
    // Item 5 is ticked before item 0, yet A77 shows item 0 and A78 item 5: the order at the foot
    // follows the catalogue, not the ticking.
    Tick(t.compliance[5], "1");
    Tick(t.compliance[0], "1");
    PV::Qendraarray(t.compliance[10], 1) = Variant("x");
    Tick(t.ahead[0], "1");
    // Start marks the notice as seen; unmarking it gives a notice the chance to appear, so the
    // empty box list below has meaning.
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);  // no notice here

    const auto book = OfferingLists::mnuShow3GroupedList_Click();
    ASSERT_TRUE(book);
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + File);
    const ReadSheet s = Saved(File);
    // Column A places 39 items in rows 40 to 78: 37 undone ones in A40 to A76, then the two done.
    // Its sub-line takes the six rows above, 34 to 39, and the text stands in the first of them,
    // so A39 reads empty. C has 60 items in rows 19 to 78, E has 30 in rows 49 to 78.
    ExpectCells(s, {{"A1", "\"Employment Related\" Tasks, Services, and Products"},
                    {"A2", "Keep me in compliance and out of jail HR"},
                    {"C2", "Keepin' up with the Jones' HR"},
                    {"E2", "Keep me ahead of the competition HR"},
                    // 39 placed: the done ones at the foot in catalogue order
                    {"A78", Item(t.compliance[5])},
                    {"A77", Item(t.compliance[0])},
                    {"A76", Item(t.compliance[39])},
                    {"A40", Item(t.compliance[1])},
                    {"B40", " "},
                    {"A39", ""},
                    {"A34", "Mandatory\n(if applicable to Size and/or Industry) (39)\n"},
                    {"A33", ""},
                    {"C78", Item(t.common[59])},
                    {"C19", Item(t.common[0])},
                    {"C3", "Voluntary / common and/or contingent on offering Benefits (60)\n\nIf you DON'T do these "
                           "things, you're behind the curve, but if you DO do them, you're NOT AHEAD of the curve\n"},
                    {"E78", Item(t.ahead[0])},
                    {"E49", Item(t.ahead[1])},
                    {"E42", "Voluntary / only in best companies that choose to have a compelling \"people "
                            "strategy\" to DRIVE profits (30)\n"},
                    {"A79", ""}});
    EXPECT_EQ(TextCounts(s).count(Item(t.compliance[10])), 0u);

    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_EQ(sheet.mergeAreaAt(36, 1), (Area{34, 1, 39, 1}));
    EXPECT_EQ(sheet.mergeAreaAt(10, 3), (Area{3, 3, 18, 3}));
    EXPECT_EQ(sheet.mergeAreaAt(45, 5), (Area{42, 5, 48, 5}));
    EXPECT_EQ(sheet.mergeAreaAt(1, 4), (Area{1, 1, 1, 6}));
    // Rows under the merged sub-lines are as high as the 6-point item rows
    // beside them, so every column's items stand evenly spaced.
    for (const int row : {3, 10, 18, 34, 36, 39, 42, 45, 48, 19, 49, 78})
        EXPECT_EQ(sheet.rowHeight(row), 8.25) << row;
    // An empty font value means that the cell carries no font colour of its own, as expected in
    // column C. In column A the done item A78 has the same fill as the heading A2, while the
    // undone A40 has a paler one.
    struct Look {
        const char* cell;
        long fill;
        std::optional<long> font;
    } looks[] = {
        {"A2", Rgb(255, 0, 0), Rgb(255, 255, 255)},     {"A78", Rgb(255, 0, 0), Rgb(255, 255, 255)},
        {"A40", Rgb(255, 221, 236), Rgb(0, 0, 0)},       {"C2", Rgb(255, 255, 0), std::nullopt},
        {"C19", Rgb(255, 255, 217), std::nullopt},       {"E78", Rgb(55, 87, 35), Rgb(255, 255, 255)},
        {"E49", Rgb(238, 246, 234), Rgb(0, 0, 0)},
    };
    for (const Look& look : looks) {
        EXPECT_EQ(StyleAt(sheet, look.cell).fill, look.fill) << look.cell;
        EXPECT_EQ(StyleAt(sheet, look.cell).font.color, look.font) << look.cell;
    }
    const CellStyle heading = StyleAt(sheet, "E2");
    EXPECT_TRUE(heading.wrapText);
    EXPECT_EQ(heading.font.size, 14);
    EXPECT_TRUE(heading.font.bold);
    EXPECT_EQ(heading.horizontalAlignment, 3);
    EXPECT_EQ(heading.verticalAlignment, 1);
    EXPECT_GE(sheet.rowHeight(2), 2 * RowHeightForFont(14)) << "the headings' two lines show";
    EXPECT_EQ(StyleAt(sheet, "A34").font.size, 9);
    EXPECT_TRUE(StyleAt(sheet, "A34").wrapText);
    EXPECT_EQ(StyleAt(sheet, "A1").font.size, 18);
    EXPECT_TRUE(StyleAt(sheet, "A1").font.italic);
    EXPECT_EQ(StyleAt(sheet, "A1").horizontalAlignment, 3);
    EXPECT_EQ(sheet.styleAt(300, 30).font.size, 6);
    EXPECT_EQ(sheet.styleAt(300, 30).font.name, PV::ReportFontName);
    ExpectWidths(sheet, {29, 2, 29, 2, 29, 0.5});
    EXPECT_TRUE(sheet.displayGridlines());
    const PageSettings& page = sheet.pageSetup();
    // In Excel's page set-up a Zoom of False hands the scaling to the fit-to-pages values, so the
    // whole list goes on one page.
    EXPECT_FALSE(page.Zoom());
    EXPECT_EQ(page.FitToPagesWide(), 1);
    EXPECT_EQ(page.FitToPagesTall(), 1);
    EXPECT_TRUE(page.CenterHorizontally());
    EXPECT_DOUBLE_EQ(page.TopMargin(), 0.3 * 72);
    EXPECT_DOUBLE_EQ(page.LeftMargin(), 0.5 * 72);
    EXPECT_EQ(page.RightFooter(), "");
}

TEST(ThreeTypesList, MeasuringTheColumns)
{
    // The 9 goes to the larger of the first two counts; a group without
    // items shows its sub-line alone, ending on the bottom row.
    struct Case {
        std::size_t n1, n2, n3;
        // The expected rows fit max(max(n1, n2) + 9, n3) + 9. For 60, 40, 30 that is 69 + 9 = 78;
        // for 20, 30, 60 the third count beats 39 and gives 60 + 9 = 69; with no items it is 9 + 9
        // = 18.
        int bottom;
        // The sub-lines are 6, 16 and 7 rows high and end just above the column's first item. With
        // 40 items and bottom row 78, column C's items start at row 39, so its sub-line covers
        // rows 23 to 38.
        std::vector<Area> subLines;  // of columns A, C and E
    } cases[] = {
        {60, 40, 30, 78, {{13, 1, 18, 1}, {23, 3, 38, 3}, {42, 5, 48, 5}}},
        {20, 30, 60, 69, {{44, 1, 49, 1}, {24, 3, 39, 3}, {3, 5, 9, 5}}},
        {0, 0, 0, 18, {{13, 1, 18, 1}, {3, 3, 18, 3}, {12, 5, 18, 5}}},
    };
    Start(EditionPreset::Dunmere);
    TestDoubles::dialogs().acceptUnscripted = true;  // the replace questions
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n1) + " " + std::to_string(c.n2) + " " + std::to_string(c.n3));
        AssignTypes(c.n1, c.n2, c.n3);
        const auto book = OfferingLists::mnuShow3GroupedList_Click();
        ASSERT_TRUE(book);
        const Worksheet& sheet = book->Worksheets(1);
        const int columns[] = {1, 3, 5};
        for (int g = 0; g < 3; ++g) {
            const Area& area = c.subLines[g];
            EXPECT_EQ(sheet.mergeAreaAt(area.row1, area.column1), area) << g;
            EXPECT_FALSE(sheet.cellAt(c.bottom + 1, columns[g])) << g;
        }
        const CellData* subLine = sheet.cellAt(c.subLines[0].row1, 1);
        ASSERT_TRUE(subLine);
        EXPECT_THAT(subLine->value.toString(), HasSubstr("(" + std::to_string(c.n1) + ")"));
    }
}

// This variant leaves a done item in its catalogue place and marks it by colour, where the menu
// list moves it to the foot.
TEST(ThreeTypesList, VariantWithAndWithoutSectionRows)
{
    Start(EditionPreset::Dunmere);
    const Types t = AssignTypes(40, 60, 30);
    Tick(t.compliance[1], "1");
    // A marker value: it would be replaced if the variant recorded a path of its own.
    PV::LastSavedFilePath = "earlier.xlsx";
    const std::vector<std::string> sections = {"Human Resources", "Benefits Management", "Workers Comp / Safety",
                                               "Payroll and Tax Administration"};
    for (const bool headings : {true, false}) {
        SCOPED_TRACE(headings ? "Yes" : "No");
        // The reset empties the recorded boxes, so each pass must show exactly one question. The
        // shell's list of opened files is left alone, which is why it grows from 1 to 2.
        TestDoubles::dialogs().reset();
        TestDoubles::dialogs().answer(headings ? Dialogs::vbYes : Dialogs::vbNo);
        frmHome::instance().Create3GroupedListWithHeadings();
        ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
        EXPECT_EQ(TestDoubles::dialogs().boxes[0].text, "Include Headings?");
        EXPECT_EQ(TestDoubles::dialogs().boxes[0].title, PV::ProductCode);
        EXPECT_EQ(TestDoubles::dialogs().boxes[0].style, Dialogs::vbYesNo + Dialogs::vbQuestion);
        EXPECT_EQ(PV::LastSavedFilePath, "earlier.xlsx");
        EXPECT_FALSE(fs::exists(TestDoubles::programFolder() + "/" + File)) << "shown, never saved";
        ASSERT_EQ(TestDoubles::shell().opened.size(), headings ? 1u : 2u);
    }
    // The last one shown (without section rows), read back.
    const ReadResult read = ReadWorkbook(TestDoubles::shell().opened.back());
    ASSERT_TRUE(read.ok()) << read.message;
    ExpectCells(read.sheets[0], {{"A1", "\"Employment Related\" Tasks, Services, and Products"},
                                 {"A3", "Mandatory (if applicable to Size and/or Industry) (40)"},
                                 {"C3", "Voluntary / Common and/or contingent on offering Benefits (60)"},
                                 {"E3", "Voluntary / Only in Best Companies or those with resources (30)"},
                                 {"A4", Item(t.compliance[0])},
                                 {"B4", ""},
                                 {"A43", Item(t.compliance[39])},
                                 {"C4", Item(t.common[0])}});

    TestDoubles::dialogs().answer(Dialogs::vbYes);
    const auto book = OfferingLists::Create3GroupedListWithHeadings();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    // Every section of the table heads each column, also without items of
    // the type; section rows are not counted.
    EXPECT_EQ(sheet.cellAt(4, 1)->value, Variant("Human Resources"));
    EXPECT_EQ(sheet.cellAt(5, 1)->value, Variant(Item(t.compliance[0])));
    EXPECT_EQ(sheet.cellAt(3, 5)->value, Variant("Voluntary / Only in Best Companies or those with resources (30)"));
    for (int column : {1, 3, 5}) {
        std::vector<std::string> found;
        // Section rows are recognised by their fill. The cell is tested before its value is read,
        // as cellAt gives null where nothing stands; row 200 is simply a limit for the search.
        for (int row = 4; row < 200; ++row)
            if (sheet.cellAt(row, column) && sheet.styleAt(row, column).fill == PV::ReportsColor)
                found.push_back(sheet.cellAt(row, column)->value.toString());
        EXPECT_EQ(found, sections) << column;
    }
    EXPECT_EQ(StyleAt(sheet, "A6").fill, WorkbookFrame::InterestColor) << "the done item";
    EXPECT_FALSE(StyleAt(sheet, "A5").fill);
    EXPECT_TRUE(StyleAt(sheet, "A2").font.bold);
    EXPECT_EQ(StyleAt(sheet, "A2").font.size, 9);
    EXPECT_EQ(StyleAt(sheet, "A1").font.size, 14);
    EXPECT_FALSE(sheet.mergeAreaAt(1, 1));
    EXPECT_DOUBLE_EQ(sheet.columnWidth(6), sheet.defaultColumnWidth());
}

}  // namespace
