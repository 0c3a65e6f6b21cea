/*
 * Checks how positive time factors become "hours per" text, and the two places the command can put
 * that text. The first test calls the text builder directly on row 1 of the time table. The
 * fixture then loads an edition, empties its catalogue and time table, and fills both with a few
 * rows that are matched by name. The answer to the command's one question picks the path: Yes
 * appends the text to the items' comments and returns no workbook, No returns a workbook and
 * leaves the comments alone.
 */
#include "tools/HiddenTools.h"
#include "tools/ToolsTestSupport.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using namespace ToolsTest;
using namespace Spreadsheet;

// TimeArray row 1 with the factors given (every other factor 0).
void Factors(const std::map<int, Variant>& factors)
{
    // Every factor is reset first, so a value from the previous case cannot leak into the next
    // one's text.
    for (int column = 1; column <= 16; ++column)
        PV::TimeArray(1, column) = Variant(int16_t{0});
    // Runs after the zeros, so a case can also put an empty Variant in a column, which differs
    // from a stored 0.
    for (const auto& [column, value] : factors)
        PV::TimeArray(1, column) = value;
}

TEST(TimeFactorText, PiecesByTheirPatterns)
{
    PV::TimeArray.clear();
    struct Case {
        const char* name;
        std::string before;
        std::map<int, Variant> factors;
        std::string after;
    };
    // The looser pattern applies only while the text is still empty: 0.5 gives ".5" at the start
    // but ".50" after an existing comment. Pieces follow column order, and a factor is tested
    // before rounding, so 0.001 still yields ".0" or ".00".
    const Case cases[] = {
        {"first piece one or two decimals, the rest exactly two", "",
         {{1, Variant(0.5)}, {9, Variant(12.0)}, {16, Variant(1.257)}},
         ".5 hours per year per 20 employees / 12.00 hours per new hire / 1.26 hours per disciplinary issue"},
        {"a comment already there", "proposed initiative", {{1, Variant(0.5)}, {14, Variant(int16_t{3})}},
         "proposed initiative / .50 hours per year per 20 employees / 3.00 hours per injury"},
        {"zero, empty and negative factors left out", "",
         {{2, Variant(-1.0)}, {3, Variant()}, {4, Variant(2.25)}, {13, Variant(0.001)}},
         "2.25 hours per year per state for internal payroll / .00 hours per year per 20 employees per safety "
         "risk factor multiple"},
        {"a tiny factor first", "", {{8, Variant(0.001)}},
         ".0 hours per year per 20 employees for routine non-claim compliance"},
        {"whole numbers", "", {{10, Variant(12.0)}, {11, Variant(int16_t{2})}, {12, Variant(1.5)}, {15, Variant(4.0)}},
         "12.0 hours per termination / 2.00 hours per SUI claim / 1.50 hours per contested SUI claim / 4.00 hours per "
         "significant EE claim"},
        {"no positive factor", "kept", {}, "kept"},
        {"payroll factors", "", {{3, Variant(1.0)}, {5, Variant(1.0)}, {6, Variant(1.0)}, {7, Variant(1.0)}},
         "1.0 hours per payperiod per 20 employees for payroll service / 1.00 hours per year per state for payroll "
         "service / 1.00 hours per year per 20 employees for internal payroll / 1.00 hours per year per 20 employees "
         "for payroll service"},
    };
    for (const Case& c : cases) {
        Factors(c.factors);
        std::string text = c.before;
        HiddenTools::AppendTimeFactors(text, 1);
        EXPECT_EQ(text, c.after) << c.name;
    }
}

constexpr const char* LongName = "ERISA reporting / disclosure (Form 5500, SARs, etc)";

// Catalogue items: one with factors and a comment, one without a positive
// factor, one without a task of its name, one whose name wraps.
class TimeAssumptions : public testing::Test {
protected:
    void SetUp() override
    {
        // Start must come first, because it loads the edition's catalogue and time table, which
        // the next two lines empty.
        Start(EditionPreset::Dunmere);
        ClearCatalogue();
        PV::TimeArray.clear();
        Item(2, "Payroll run");
        PV::Qendraarray(2, 6) = Variant("proposed initiative");
        Item(4, "Hiring");
        Item(30, "Handbook");  // no task of this name
        Item(26, "Filing");
        Item(27, LongName);
        Task(3, "Payroll run", {{2, Variant(0.5)}});
        Task(7, "Filing", {{9, Variant(1.0)}, {10, Variant(0.25)}});
        Task(9, "Hiring", {});
        Task(11, "Payroll run", {{1, Variant(9.0)}});  // a later twin is not used
        Task(12, LongName, {{8, Variant(2.0)}});
    }
    // Columns not given stay empty rather than 0, so these rows also cover tasks with missing
    // factors.
    static void Task(int row, const char* name, const std::map<int, Variant>& factors)
    {
        PV::TimeArray(row, 0) = Variant(name);
        for (const auto& [column, value] : factors)
            PV::TimeArray(row, column) = value;
    }
};

TEST_F(TimeAssumptions, YesAppendsToTheCommentsEachTime)
{
    // The second run meets the comments left by the first, which shows that text is added again
    // and not replaced.
    for (int run = 0; run < 2; ++run) {
        TestDoubles::dialogs().answer(Dialogs::vbYes);
        EXPECT_FALSE(HiddenTools::ExportTimeAssumptionsArray());
    }
    const std::string payroll = " / .50 hours per payperiod per 20 employees for internal payroll";
    EXPECT_EQ(PV::Qendraarray(2, 6).toString(), "proposed initiative" + payroll + payroll);
    // Item 26 starts without a comment, so the first run opens with "1.0"; in the second run the
    // same factor follows existing text and becomes "1.00".
    EXPECT_EQ(PV::Qendraarray(26, 6).toString(),
              "1.0 hours per new hire / .25 hours per termination / 1.00 hours per new hire / .25 hours per "
              "termination");
    // A task without a positive factor and an item without a task both leave the comment empty,
    // with no stray separator.
    EXPECT_TRUE(PV::Qendraarray(4, 6).isEmpty());
    EXPECT_TRUE(PV::Qendraarray(30, 6).isEmpty());
    EXPECT_TRUE(TestDoubles::shell().opened.empty());
    const auto& boxes = TestDoubles::dialogs().boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Put in array? (So it'll print in HR Survey format)\n(alternatively create a stand-alone "
                             "excel sheet)");
    EXPECT_EQ(boxes[0].style, Dialogs::vbYesNo);
}

TEST_F(TimeAssumptions, NoListsTheTasksOnASheetWithPrintedGridlines)
{
    TestDoubles::dialogs().answer(Dialogs::vbNo);
    const auto book = HiddenTools::ExportTimeAssumptionsArray();
    ASSERT_TRUE(book);
    const ReadSheet sheet = ShownOnly();
    // Rows follow the catalogue's order (2, 4, 26, 27), not the task rows (3, 9, 7, 12). Hiring is
    // listed with a blank text because its task exists, while Handbook has none and takes no row.
    const std::pair<const char*, const char*> cells[] = {
        {"A1", "Dunmere HR Time Estimate Assumptions"},
        {"A2", "Payroll run"}, {"B2", ".5 hours per payperiod per 20 employees for internal payroll"},
        {"A3", "Hiring"}, {"B3", ""},
        {"A4", "Filing"}, {"B4", "1.0 hours per new hire / .25 hours per termination"},
        {"A5", LongName}, {"B5", "2.0 hours per year per 20 employees for routine non-claim compliance"},
        {"A6", ""},
    };
    for (const auto& [address, text] : cells)
        EXPECT_EQ(At(sheet, address), text) << address;
    EXPECT_EQ(Extent(sheet), std::make_pair(5, 2));
    EXPECT_EQ(PV::Qendraarray(2, 6).toString(), "proposed initiative");  // comments untouched

    // Formatting is checked on the returned workbook, the cell texts above on the file read back.
    const Worksheet& model = book->Worksheets(1);
    EXPECT_EQ(model.columnWidth(1), 32);
    EXPECT_EQ(model.columnWidth(2), 67);
    const CellStyle title = model.styleAt(1, 1);
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 12);
    EXPECT_EQ(title.font.underline, xlUnderlineStyleSingle);
    EXPECT_FALSE(title.wrapText);
    const CellStyle entry = model.styleAt(4, 2);
    EXPECT_EQ(entry.font.size, 8);
    EXPECT_EQ(entry.font.name, PV::ReportFontName);
    EXPECT_TRUE(entry.wrapText);
    EXPECT_EQ(entry.verticalAlignment, xlTop);
    // a row grows to the lines of its wrapped name
    EXPECT_EQ(model.rowHeight(4), RowHeightForFont(8));
    // The name's 51 characters do not fit the column width of 32, so the row needs two lines.
    EXPECT_EQ(model.rowHeight(5), 2 * RowHeightForFont(8));
    const PageSettings& page = model.pageSetup();
    EXPECT_TRUE(page.PrintGridlines());
    // Margins are held in points, 72 to the inch, so 0.4 inch is 28.8.
    EXPECT_EQ(page.TopMargin(), 0.4 * 72);
    EXPECT_EQ(page.RightMargin(), 0.3 * 72);
    EXPECT_TRUE(page.RightFooter().empty());
}

}  // namespace
