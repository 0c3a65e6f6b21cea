/*
 * Checks the six-sheet workbook that ReportCards::mnuSingleValuePages_Click builds from the shared
 * PublicVariables state. The first test loads a sample profile per edition, alters it, runs the
 * command and compares two views of the result: the returned workbook model for row heights, fonts
 * and header pictures, and the saved file read back for names and texts. The second test looks at
 * the model alone and covers the row-height steps, the legend wording and the silent run while all
 * reports are being created. Both depend on order: reset the doubles, load the profile, change the
 * globals, then run the command.
 */
#include "reports/cards/ReportCards.h"

#include "CardsTestSupport.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Spreadsheet;
using namespace CardsTestSupport;
namespace PV = PublicVariables;

struct Line {
    int row;
    int column;
    std::string text;
};

// The written lines of a list sheet in reading order: down each list
// column, column by column.
std::vector<Line> ListLines(const ReadSheet& sheet, int firstRow)
{
    std::vector<Line> lines;
    // Lists stand in columns 2, 4 and 6. Sheets with two lists add nothing from column 6, so one
    // loop serves both layouts. Row 300 lies far beyond the longest expected list, which ends at
    // row 72, so a list that ran too long would still be counted.
    for (int column = 2; column <= 6; column += 2)
        for (int row = firstRow; row <= 300; ++row) {
            const std::string text = Text(sheet, row, column);
            if (!text.empty())
                lines.push_back({row, column, text});
        }
    return lines;
}

// The six sheets of the sample profile, with its second item starred and
// the Business Protection flags of rows 201 to 225 cleared: per sheet the
// count in its heading, the number of written lines (items and section
// names) and, in place of every line, the section names, the starred item
// and the first and last line of each list column, read once off the saved
// workbook. The sales layout's Business Protection keeps 86 of its 99
// items (the 13 of its fourth section are gone, and so is that section's
// name), the assessment layout's 84.
TEST(SingleValuePages, SixSheetsListTheirItemsBySection)
{
    struct Page {
        const char* tab;
        int count;
        // Items plus the section names shown, for example 187 + 4 = 191. It also equals the filled
        // rows added up: Dunmere's Manage Time fills rows 7 to 69, 7 to 69 and 7 to 71, which is
        // 63 + 63 + 65 = 191, so the lists have no blank rows.
        int lines;
        // The rows of neighbouring section names also fix the size of a section: Korvex's Hiring
        // at row 32 and Compensation at row 55 leave 22 items between them.
        std::vector<Line> marks;
    };
    // The editions group the same profile differently, so item totals can agree while line totals
    // and column breaks do not: Manage Time has 187 items in both, under 4 sections for Dunmere
    // and 11 for Korvex.
    struct Case {
        EditionPreset preset;
        std::vector<Page> pages;
    } cases[] = {
        {EditionPreset::Dunmere,
         {
             {"Manage Time", 187, 191, {
                 {7, 2, "Human Resources"},
                 {69, 2, "Employee handbook changes / compliance updating"},
                 {7, 4, "Company newsletter"},
                 {49, 4, "Recruiting strategy assistance*"},
                 {50, 4, "Benefits Management"},
                 {69, 4, "Group Long Term Disability coverage"},
                 {7, 6, "Research / answer employee questions on benefits"},
                 {33, 6, "Workers Comp / Safety"},
                 {51, 6, "Payroll and Tax Administration"},
                 {71, 6, "Responding to employment and wage verification request"},
             }},
             {"Business Protection", 86, 89, {
                 {4, 2, "Human Resources"},
                 {48, 2, "DOL communication assistance"},
                 {4, 4, "EEO compliance - EEO-1 (50+ & Fed Cntrts, or 100+)"},
                 {22, 4, "Benefits Management"},
                 {32, 4, "Workers Comp / Safety"},
                 {47, 4, "Safety training"},
             }},
             {"Turnover Reduction", 97, 100, {
                 {4, 2, "Human Resources"},
                 {53, 2, "Employee / Supervisor Training - Sexual Harassment"},
                 {4, 4, "Supervisor Training - Violence in the Workplace"},
                 {16, 4, "Recruiting strategy assistance*"},
                 {17, 4, "Benefits Management"},
                 {51, 4, "Workers Comp / Safety"},
                 {53, 4, "Safety training"},
             }},
             {"Employee Productivity", 82, 86, {
                 {4, 2, "Human Resources"},
                 {46, 2, "Union / labor relations administration"},
                 {4, 4, "Human Resources compliant forms resource"},
                 {15, 4, "Recruiting strategy assistance*"},
                 {16, 4, "Benefits Management"},
                 {32, 4, "Workers Comp / Safety"},
                 {40, 4, "Payroll and Tax Administration"},
                 {46, 4, "Lost checks - stop payments / re-issue"},
             }},
             {"Talent Attraction", 79, 82, {
                 {4, 2, "Human Resources"},
                 {44, 2, "HRIS - employee self service access & training"},
                 {4, 4, "Tracking of company issued property"},
                 {10, 4, "Recruiting strategy assistance*"},
                 {11, 4, "Benefits Management"},
                 {43, 4, "Workers Comp / Safety"},
                 {44, 4, "Safety training"},
             }},
             {"Long Term Cost Containment", 49, 53, {
                 {4, 2, "Human Resources"},
                 {29, 2, "Exit Interviews"},
                 {4, 4, "Recruiting strategy assistance*"},
                 {5, 4, "Benefits Management"},
                 {18, 4, "Workers Comp / Safety"},
                 {29, 4, "Payroll and Tax Administration"},
                 {30, 4, "SUI experience rate(s) verification / negotiation"},
             }},
         }},
        {EditionPreset::Korvex,
         {
             {"Manage Time", 187, 198, {
                 {7, 2, "Recruiting"},
                 {31, 2, "Recruiting strategy assistance*"},
                 {32, 2, "Hiring"},
                 {55, 2, "Compensation"},
                 {62, 2, "Employee Benefits"},
                 {72, 2, "Annual rate negotiation"},
                 {7, 4, "Long term benefit plan cost containment strategies"},
                 {40, 4, "Payroll / Tax Administration"},
                 {59, 4, "Performance Management"},
                 {72, 4, "Supervisor Training - Grievance Procedures"},
                 {7, 6, "Employee handbook development / printing"},
                 {14, 6, "Workplace Liability Management"},
                 {21, 6, "Workplace Safety / Workers Comp"},
                 {39, 6, "\"Other\" Employment Compliance"},
                 {50, 6, "Record Keeping / HRIS Technology"},
                 {63, 6, "Separation"},
                 {72, 6, "Exit Interviews"},
             }},
             {"Business Protection", 84, 94, {
                 {4, 2, "Recruiting"},
                 {16, 2, "Hiring"},
                 {33, 2, "Compensation"},
                 {35, 2, "Employee Benefits"},
                 {44, 2, "Payroll / Tax Administration"},
                 {50, 2, "State(s) Unemployment Insurance account & rate (1+)"},
                 {4, 4, "SUI experience rate(s) verification / negotiation"},
                 {9, 4, "Performance Management"},
                 {18, 4, "Workplace Liability Management"},
                 {25, 4, "\"Other\" Employment Compliance"},
                 {36, 4, "Record Keeping / HRIS Technology"},
                 {42, 4, "Separation"},
                 {50, 4, "Exit Interviews"},
             }},
             {"Turnover Reduction", 97, 107, {
                 {4, 2, "Recruiting"},
                 {23, 2, "Recruiting strategy assistance*"},
                 {24, 2, "Hiring"},
                 {35, 2, "Compensation"},
                 {41, 2, "Employee Benefits"},
                 {57, 2, "Voluntary benefits plans shopping"},
                 {4, 4, "Voluntary benefits enrollments / administration"},
                 {20, 4, "Performance Management"},
                 {37, 4, "Workplace Liability Management"},
                 {41, 4, "Workplace Safety / Workers Comp"},
                 {44, 4, "\"Other\" Employment Compliance"},
                 {47, 4, "Record Keeping / HRIS Technology"},
                 {51, 4, "Separation"},
                 {56, 4, "Exit Interviews"},
             }},
             {"Employee Productivity", 82, 93, {
                 {4, 2, "Recruiting"},
                 {11, 2, "Recruiting strategy assistance*"},
                 {12, 2, "Hiring"},
                 {19, 2, "Compensation"},
                 {24, 2, "Employee Benefits"},
                 {40, 2, "Payroll / Tax Administration"},
                 {47, 2, "Performance Management"},
                 {49, 2, "Skills training"},
                 {4, 4, "Career path planning"},
                 {22, 4, "Workplace Liability Management"},
                 {27, 4, "Workplace Safety / Workers Comp"},
                 {35, 4, "\"Other\" Employment Compliance"},
                 {38, 4, "Record Keeping / HRIS Technology"},
                 {47, 4, "Separation"},
                 {50, 4, "Exit Interviews"},
             }},
             {"Talent Attraction", 79, 88, {
                 {4, 2, "Recruiting"},
                 {22, 2, "Recruiting strategy assistance*"},
                 {23, 2, "Hiring"},
                 {32, 2, "Compensation"},
                 {38, 2, "Employee Benefits"},
                 {48, 2, "Group Vision coverage"},
                 {4, 4, "Group Life coverage"},
                 {24, 4, "Performance Management"},
                 {33, 4, "Workplace Safety / Workers Comp"},
                 {35, 4, "\"Other\" Employment Compliance"},
                 {37, 4, "Record Keeping / HRIS Technology"},
                 {41, 4, "Separation"},
                 {46, 4, "Exit Interviews"},
             }},
             {"Long Term Cost Containment", 49, 60, {
                 {4, 2, "Recruiting"},
                 {8, 2, "Recruiting strategy assistance*"},
                 {9, 2, "Hiring"},
                 {16, 2, "Compensation"},
                 {19, 2, "Employee Benefits"},
                 {32, 2, "Payroll / Tax Administration"},
                 {33, 2, "SUI experience rate(s) verification / negotiation"},
                 {4, 4, "Performance Management"},
                 {12, 4, "Workplace Liability Management"},
                 {14, 4, "Workplace Safety / Workers Comp"},
                 {25, 4, "\"Other\" Employment Compliance"},
                 {27, 4, "Record Keeping / HRIS Technology"},
                 {29, 4, "Separation"},
                 {33, 4, "Exit Interviews"},
             }},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CoreTestSupport::PresetName(c.preset));
        // Clears what the previous edition left in the doubles; without it the check for exactly
        // one message box would also count the box of the first pass.
        TestDoubles::resetAll();
        SampleProfile(c.preset, 0, false);
        // Starred items go last in their section; a section may hold none
        // for a sheet.
        PV::Qendraarray(2, 0) = Variant(PV::Qendraarray(2, 0).toString() + "*");
        // Empties column 13 for rows 201 to 225 and writes the remaining rows back as they were.
        // Of these 25 rows, 13 had counted towards Dunmere's sheet, which takes it from 99 items
        // to 86.
        for (int row = 1; row <= PV::LastProfileRow; ++row)
            PV::Qendraarray(row, 13) = row > 200 && row <= 225 ? Variant() : PV::Qendraarray(row, 13);
        // Has to run after the flags are cleared, so that the counts are taken from the changed
        // array. Counted earlier, the Business Protection heading could still announce the old
        // number.
        PV::CountItemsPerImpactArea();
        PV::WatermarkFound = true;
        PV::WatermarkFile = WorksheetTest::WritePicture("wtrmk.bmp");
        // Queued before the command runs, because the message box is answered during the call.
        TestDoubles::dialogs().answer(Dialogs::vbOK);

        const auto book = ReportCards::mnuSingleValuePages_Click();
        ASSERT_TRUE(book);
        const auto& boxes = TestDoubles::dialogs().boxes;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, PV::ProductCode);
        EXPECT_EQ(boxes[0].style, Dialogs::vbOKOnly);
        EXPECT_EQ(book->activeSheet().Name(), "Manage Time");
        EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/6_Tiered_EE_Lifecycle_Sheets.xlsx");

        // Reads the file back from disk. The texts are checked on this copy, so a cell that is
        // right in memory but lost while saving still fails.
        const ReadResult read = Saved("6_Tiered_EE_Lifecycle_Sheets.xlsx");
        ASSERT_TRUE(read.ok()) << read.message;
        ASSERT_EQ(read.sheets.size(), 6u);
        ASSERT_EQ(c.pages.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            const Page& page = c.pages[static_cast<std::size_t>(i)];
            SCOPED_TRACE(page.tab);
            const ReadSheet& sheet = read.sheets[static_cast<std::size_t>(i)];
            // Worksheets counts from 1 while the vectors count from 0, hence the added 1.
            const Worksheet& model = book->Worksheets(i + 1);
            EXPECT_EQ(sheet.name, page.tab);
            EXPECT_EQ(model.pageSetup().CenterHeader(), "&G");
            EXPECT_EQ(model.pageSetup().headerPictures()[1].brightness, 0.75);
            const bool first = i == 0;
            if (first) {
                EXPECT_EQ(Text(sheet, 5, 1), std::to_string(page.count) +
                                                 " Employment Services / Functions / Products You'll Have Access To "
                                                 "With Ambervale");
                // A sample row from the middle of the lists. 187 items is past the 135 at which
                // the second test expects the smallest height.
                EXPECT_EQ(model.rowHeight(40), 9);  // 187 items
                EXPECT_EQ(model.styleAt(40, 2).font.size, 6);
            } else {
                // The sixth sheet's title differs from its tab name: the cell carries a second
                // line in brackets.
                EXPECT_EQ(Text(sheet, 1, 1), i == 5 ? "Long Term Cost Containment\n(Health, WC, SUI)" : page.tab);
                EXPECT_EQ(Text(sheet, 2, 1), std::to_string(page.count) +
                                                 " things and initiatives in Ambervale's offering can affect this "
                                                 "Business-Impact area");
            }

            // Row 6 of the first sheet holds the asterisk legend in column 2, so reading must
            // start at row 7 there or the legend would count as a list line.
            const std::vector<Line> lines = ListLines(sheet, first ? 7 : 4);
            EXPECT_EQ(static_cast<int>(lines.size()), page.lines);
            for (const Line& mark : page.marks)
                EXPECT_EQ(Text(sheet, mark.row, mark.column), mark.text) << mark.row << ", " << mark.column;
            // A column ends where the rule breaks it, the next starts at the top.
            const double limit = (PV::NumberOfBuckets + page.count) / (first ? 3.0 : 2.0) + (first ? 6 : 3);
            // Starts at 1 because each step looks back at the line before. ListLines goes column
            // by column, so a change of column marks the last line of one list and the first of
            // the next.
            for (std::size_t j = 1; j < lines.size(); ++j)
                if (lines[j].column != lines[j - 1].column) {
                    // A column must be filled to within one row of the limit. With NumberOfBuckets
                    // at 4, Dunmere's Business Protection gives (4 + 86) / 2 + 3 = 48, so the last
                    // row must be greater than 47, and it is 48. A break that comes too early
                    // fails here; one that comes too late is caught by the marked last lines.
                    EXPECT_GT(lines[j - 1].row, limit - 1) << lines[j].text;
                    EXPECT_EQ(lines[j].row, first ? 7 : 4);
                }
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back().column, first ? 6 : 4);
        }
        // The changed Business Protection flags leave the sales layout's
        // fourth section without items for that sheet: no heading.
        if (c.preset == EditionPreset::Dunmere) {
            // Searches the complete list instead of one cell, because a leftover section name
            // could stand on a row that is not marked. Index 1 is Business Protection.
            for (const Line& line : ListLines(read.sheets[1], 4))
                EXPECT_NE(line.text, "Payroll and Tax Administration");
        }
    }
}

// Feeds the command totals on both sides of the two thresholds: 99 gives 13.5 points, 100 and 134
// give 11.25, and 135 gives 9. The profile stays the same throughout, so the height follows
// TotalNoItems and not the number of lines written. The two service codes alternate so that both
// legend wordings are met.
TEST(SingleValuePages, ListRowHeightsLegendAndCreateAll)
{
    struct Case {
        int16_t items;
        const char* fe;
        double height;
    } cases[] = {{99, "FE", 13.5}, {100, "AP", 11.25}, {134, "FE", 11.25}, {135, "AP", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        TestDoubles::resetAll();
        SampleProfile(EditionPreset::Korvex, 0, false);
        PV::TotalNoItems = c.items;
        PV::FeeExtraOrAffiliate = c.fe;
        // Marks the run as part of creating all reports, which silences the message box. No answer
        // is queued, and the list of boxes has to stay empty.
        PV::CreatingAllReports = true;
        const auto book = ReportCards::mnuSingleValuePages_Click();
        // Cleared before the first assertion, because a failing ASSERT leaves the test at once and
        // the global would stay set for later tests.
        PV::CreatingAllReports = false;
        ASSERT_TRUE(book);
        EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
        const Worksheet& sheet = book->Worksheets(1);
        EXPECT_EQ(sheet.rowHeight(7), c.height);
        // Row 73 is the last row formatted for the lists, whether or not it holds text. The font
        // shows the edge: size 6 at row 73, size 8 at row 74.
        EXPECT_EQ(sheet.rowHeight(73), c.height);
        EXPECT_EQ(sheet.styleAt(73, 4).font.size, 6);
        EXPECT_EQ(sheet.styleAt(74, 4).font.size, 8);
        EXPECT_EQ(TextAt(sheet, 6, 2),
                  std::string("(Asterisks (*) indicate ") +
                      (std::string(c.fe) == "FE" ? "Fee-Extra" : "Affiliate-Provided") +
                      " services and are at the end of list in each Category.)");
    }
}

}  // namespace
