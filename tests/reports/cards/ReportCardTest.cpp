/*
 * Makes the report card from sample profiles and checks its layout, score rows, targets, averages,
 * deliverables and logo. Each test sets the global state through SampleProfile, changes it where
 * the test needs something special, and then calls the card's menu handler, which saves the file
 * and returns the workbook. The two editions give two layouts: eleven lifecycle rows for the
 * assessment card, four service areas for the sales card. Ranking turns the assessment rows from
 * item counts into points, and the target switch adds the proposed items on top. Changes to the
 * profile must come after SampleProfile, which refills it, and before the card is made.
 */
#include "reports/cards/ReportCards.h"

#include "CardsTestSupport.h"
#include "core/RankingTaskList.h"
#include "reports/cards/ScoreBar.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Spreadsheet;
using namespace CardsTestSupport;
namespace PV = PublicVariables;

TEST(ReportCard, ModesAndLayouts)
{
    struct Case {
        const char* name;
        EditionPreset preset;
        int16_t mode;
        // On its own this doesn't change the title or the file name: in an unranked mode they stay
        // those of the plain card, though the targets and deliverables are still written.
        bool targets;
        const char* title;
        // A3 is used by one case, the assessment card ranked without targets; in the others A3
        // stays empty and the text stands in A4.
        const char* textCell;  // where the explanation stands
        const char* textStart;
        const char* barHeading;
        // Y23 holds the average over the five impact areas, written when the card is ranked and
        // shows no targets.
        bool average;  // Y23
        const char* file;
    } cases[] = {
        {"assessment, not ranked", EditionPreset::Korvex, 0, false, "HRO Business Impact Assessment Score Card", "A4",
         "The following dashboard indicates how many initiatives included in Ambervale's offering Brightwater "
         "Logistics is currently doing in the 5 essential HR Strategic objective areas that,",
         "Your Current Initiatives, out of All Available", false, "Report_Card.xlsx"},
        {"assessment, ranked", EditionPreset::Korvex, 2, false, "HR Business Impact Factor Score Card", "A3",
         "The following dashboard indicates how the HR initiatives included in Ambervale's offering that Brightwater "
         "Logistics is currently doing (",
         "Your Current \"Weighted Impact\" Initiatives, out of All Available", true, "Report_Card.xlsx"},
        {"assessment, ranked with targets", EditionPreset::Korvex, 1, true,
         "HR Business Impact Factor Improvement Targets", "A4",
         "Based on your documentation of what HR tasks, initiatives, and products Brightwater Logistics currently "
         "does or has,",
         "\"Weighted Impact\" Initiatives, out of All Available", false, "Report_Card_Before_After.xlsx"},
        {"assessment, targets not ranked", EditionPreset::Korvex, 0, true, "HRO Business Impact Assessment Score Card",
         "A4", "The following dashboard indicates how many initiatives",
         "Your Current Initiatives, out of All Available", false, "Report_Card.xlsx"},
        {"sales, not ranked", EditionPreset::Dunmere, 0, false, "HRO Business Impact Assessment Score Card", "A4",
         "The following dashboard indicates how many initiatives included in Ambervale's offering Brightwater "
         "Logistics is currently doing in the 5 critical Business Impact areas that,",
         "Your Current Initiatives, out of All Available", false, "Report_Card.xlsx"},
        {"sales, ranked", EditionPreset::Dunmere, 1, false, "HRO Business Impact Assessment Score Card", "A4",
         "The following dashboard indicates how many initiatives", "Your Current Initiatives, out of All Available",
         true, "Report_Card.xlsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        SampleProfile(c.preset, c.mode, c.targets);
        const auto book = ReportCards::mnuCreateReportCard_Click();
        ASSERT_TRUE(book);
        EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
        EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + c.file);
        const ReadResult read = Saved(c.file);
        ASSERT_TRUE(read.ok()) << read.message;
        const ReadSheet& sheet = read.sheets.front();
        const Worksheet& model = book->Worksheets(1);
        const bool sales = c.preset == EditionPreset::Dunmere;
        const bool ranked = c.mode > 0;

        EXPECT_EQ(Text(sheet, 1, 1), c.title);
        EXPECT_EQ(Text(sheet, 2, 1), "Prepared by Ambervale    for    Brightwater Logistics");
        // the card alone prints on one sheet of paper; with targets its deliverables follow
        const bool deliverables = std::string(c.file) == "Report_Card_Before_After.xlsx";
        auto& page = book->Worksheets(1).PageSetup();
        // In Excel's page setup a zoom and a fit to pages exclude each other: with no zoom value
        // the fit of 1 by 1 page decides. The card with deliverables stays at 100 % instead, so
        // that a long list isn't squeezed onto one page.
        EXPECT_EQ(page.Zoom(), deliverables ? std::optional<int>(100) : std::nullopt);
        if (!deliverables) {
            EXPECT_EQ(page.FitToPagesWide(), 1);
            EXPECT_EQ(page.FitToPagesTall(), 1);
        }
        const std::string text = std::string(c.textCell) == "A3" ? TextAt(model, 3, 1) : TextAt(model, 4, 1);
        EXPECT_EQ(text.rfind(c.textStart, 0), 0u) << text;
        // Comparing two conditions tests both directions: A3 must be empty when the text is in A4
        // and filled when it is not. Several checks below have the same form, so a text that turns
        // up in the wrong mode fails just as a missing one does.
        EXPECT_EQ(Text(sheet, 3, 1).empty(), std::string(c.textCell) == "A4");
        EXPECT_EQ(Text(sheet, 22, 4), c.barHeading);
        EXPECT_EQ(Text(sheet, 23, 1), sales ? "5 Key Business Impact Areas:" : "5 Key P&L Impact Areas:");
        // Row 27, under the first impact area, carries a text on the assessment card; on the sales
        // card it is a bare gap.
        EXPECT_EQ(Text(sheet, 27, 1).empty(), sales);
        EXPECT_EQ(Text(sheet, 24, 25), ranked && !c.targets ? "HR Business Impact Factor" : "");
        EXPECT_EQ(Text(sheet, 23, 25).rfind("AVG SCORE:  ", 0) == 0, c.average);
        // B18 and D18 are the averages of the impact areas now and with the proposed items, and
        // B19 is the current one for the lifecycle rows. The condition joins the three, so in the
        // other cases one empty cell is enough to pass.
        EXPECT_EQ(!Text(sheet, 18, 2).empty() && !Text(sheet, 18, 4).empty() && !Text(sheet, 19, 2).empty(),
                  ranked && c.targets);
        EXPECT_EQ(Text(sheet, 17, 1), ranked && c.targets ? "HR Business Impact Factor" : "");

        EXPECT_EQ(Text(sheet, 26, 1), "Talent Attraction");

        EXPECT_EQ(Text(sheet, 37, 1),
                  sales ? "Ambervale Service Delivery Areas:" : "Ambervale Employee Lifecycle Services:");
        EXPECT_EQ(Text(sheet, 39, 1), sales ? "Human Resources" : "Recruiting");
        EXPECT_EQ(Text(sheet, 45, 1), sales ? "Payroll and Tax Administration" : "Employee Benefits");
        EXPECT_EQ(Text(sheet, 47, 1), sales ? "" : "Payroll / Tax Administration");
        // The sales card gets no second average even when ranked: its service areas count items
        // and have no points to average.
        EXPECT_EQ(Text(sheet, 37, 25).rfind("AVG SCORE:  ", 0) == 0, ranked && !c.targets && !sales);
        // Unlike the averages, the deliverables depend on the target switch and the layout, not on
        // the ranking.
        EXPECT_EQ(Text(sheet, 61, 1).find("HR Business Impact Factor Improvement Deliverables") != std::string::npos,
                  c.targets && !sales);
        // The 40 % and 80 % marks end with the last area.
        const int lastArea = sales ? 45 : 59;
        // Four service areas from row 39 end at 39 + 2 x 3 = 45, eleven lifecycle rows at 39 + 2 x
        // 10 = 59. Column K is the 8th of the 20 bar cells, so its right edge is the 40 % mark.
        EXPECT_TRUE(model.styleAt(lastArea, 11).borders[SideRight].visible());
        EXPECT_FALSE(model.styleAt(lastArea + 2, 11).borders[SideRight].visible());
        EXPECT_EQ(model.rowHeight(35), sales ? 5 : 14);
        EXPECT_EQ(model.rowHeight(4), sales ? Spreadsheet::RowHeightForFont(11) : 5);  // grown for its 11-point text
    }
}

// Every score row and target of the card for the sample profile, as read
// once off the saved workbooks and checked by hand: counts of items in the
// counting modes, impact-factor points when ranked; a score on its 40 %
// mark stays red (17 of 43), one just past it is yellow (494 of 1,221).
TEST(ReportCard, ScoreRowsOfTheSampleProfile)
{
    // An average expected in one cell. An empty text is a check as well: the cell must have stayed
    // blank.
    struct Average {
        int row;
        int column;
        const char* text;
    };
    struct Case {
        const char* name;
        EditionPreset preset;
        // The two ranked modes rank the list differently but give the same scores: Talent
        // Attraction has 491 of 1,294 on the assessment card in both.
        int16_t mode;
        bool targets;
        // The percentage in a score is rounded but the bar goes by the exact share, so equal
        // figures can end apart: 17 of 43 is 39.5 %, printed as 40 %, and ends in column 11; 494
        // of 1,221 is 40.5 %, also printed as 40 %, but reaches column 12.
        std::vector<BarRow> bars;
        // A target stands one column after the extended bar: 605 of 1,294 is 46.8 %, which begins
        // the 10th cell, column 13, so the text is in 14. The lifecycle rows have two spaces
        // before the bracket, the impact areas one. With an empty list no target is looked for.
        std::vector<TargetRow> aims;
        // The expected averages are the sum of the points over the sum of the maxima, with the
        // fraction dropped. On the ranked sales card 2,419 of 6,280 is 38.5 %, and the cell reads
        // 38 %, not 39 %.
        std::vector<Average> averages;
    } cases[] = {
        {"assessment, not ranked",
         EditionPreset::Korvex,
         0,
         false,
         {
             {26, "Talent Attraction", "Doing 31 now (39%)", 11, "79 Initiatives available"},
             {28, "Employee Productivity", "Doing 31 now (38%)", 11, "82 Initiatives available"},
             {30, "Turnover Reduction", "Doing 36 now (37%)", 11, "97 Initiatives available"},
             {32, "Business Protection", "Doing 39 now (39%)", 11, "99 Initiatives available"},
             {34, "Long Term Cost Containment", "Doing 14 now (29%)", 9, "49 Initiatives available"},
             {39, "Recruiting", "Doing 19 now (32%)", 10, "59 Initiatives available"},
             {41, "Hiring", "Doing 16 now (37%)", 11, "43 Initiatives available"},
             {43, "Compensation", "Doing 9 now (38%)", 11, "24 Initiatives available"},
             {45, "Employee Benefits", "Doing 25 now (38%)", 11, "66 Initiatives available"},
             {47, "Payroll / Tax Administration", "Doing 17 now (40%)", 11, "43 Initiatives available"},
             {49, "Performance Management", "Doing 34 now (44%)", 12, "77 Initiatives available"},
             {51, "Workplace Liability Management", "Doing 16 now (46%)", 13, "35 Initiatives available"},
             {53, "Workplace Safety / Workers Comp", "Doing 18 now (41%)", 12, "44 Initiatives available"},
             {55, "\"Other\" Employment Compliance", "Doing 22 now (43%)", 12, "51 Initiatives available"},
             {57, "Record Keeping / HRIS Technology", "Doing 43 now (37%)", 11, "115 Initiatives available"},
             {59, "Separation", "Doing 21 now (41%)", 12, "51 Initiatives available"},
         },
         {},
         {{23, 25, ""}, {37, 25, ""}}},
        {"assessment, ranked",
         EditionPreset::Korvex,
         2,
         false,
         {
             {26, "Talent Attraction", "Score of 491 now (38%)", 11, "1,294 maximum"},
             {28, "Employee Productivity", "Score of 477 now (36%)", 11, "1,312 maximum"},
             {30, "Turnover Reduction", "Score of 582 now (36%)", 11, "1,604 maximum"},
             {32, "Business Protection", "Score of 498 now (39%)", 11, "1,266 maximum"},
             {34, "Long Term Cost Containment", "Score of 233 now (29%)", 9, "804 maximum"},
             {39, "Recruiting", "Score of 320 now (32%)", 10, "997 maximum"},
             {41, "Hiring", "Score of 221 now (33%)", 10, "660 maximum"},
             {43, "Compensation", "Score of 169 now (35%)", 10, "483 maximum"},
             {45, "Employee Benefits", "Score of 325 now (36%)", 11, "914 maximum"},
             {47, "Payroll / Tax Administration", "Score of 204 now (37%)", 11, "554 maximum"},
             {49, "Performance Management", "Score of 494 now (40%)", 12, "1,221 maximum"},
             {51, "Workplace Liability Management", "Score of 287 now (47%)", 13, "605 maximum"},
             {53, "Workplace Safety / Workers Comp", "Score of 228 now (43%)", 12, "531 maximum"},
             {55, "\"Other\" Employment Compliance", "Score of 298 now (46%)", 13, "652 maximum"},
             {57, "Record Keeping / HRIS Technology", "Score of 628 now (38%)", 11, "1,659 maximum"},
             {59, "Separation", "Score of 312 now (40%)", 11, "788 maximum"},
         },
         {},
         {{23, 25, "AVG SCORE:  36%"}, {37, 25, "AVG SCORE:  38%"}}},
        {"assessment, ranked with targets",
         EditionPreset::Korvex,
         1,
         true,
         {
             {26, "Talent Attraction", "491 now (38%)", 11, ""},
             {28, "Employee Productivity", "477 now (36%)", 11, ""},
             {30, "Turnover Reduction", "582 now (36%)", 11, ""},
             {32, "Business Protection", "498 now (39%)", 11, ""},
             {34, "Long Term Cost Containment", "233 now (29%)", 9, ""},
             {39, "Recruiting", "320 now (32%)", 10, ""},
             {41, "Hiring", "221 now (33%)", 10, ""},
             {43, "Compensation", "169 now (35%)", 10, ""},
             {45, "Employee Benefits", "325 now (36%)", 11, ""},
             {47, "Payroll / Tax Administration", "204 now (37%)", 11, ""},
             {49, "Performance Management", "494 now (40%)", 12, ""},
             {51, "Workplace Liability Management", "287 now (47%)", 13, ""},
             {53, "Workplace Safety / Workers Comp", "228 now (43%)", 12, ""},
             {55, "\"Other\" Employment Compliance", "298 now (46%)", 13, ""},
             {57, "Record Keeping / HRIS Technology", "628 now (38%)", 11, ""},
             {59, "Separation", "312 now (40%)", 11, ""},
         },
         {
             {26, "605 target (47%)", 14},   {28, "571 target (44%)", 13},   {30, "724 target (45%)", 14},
             {32, "599 target (47%)", 14},   {34, "332 target (41%)", 13},   {39, "399 target  (40%)", 13},
             {41, "269 target  (41%)", 13},  {43, "188 target  (39%)", 12},  {45, "403 target  (44%)", 13},
             {47, "232 target  (42%)", 13},  {49, "572 target  (47%)", 14},  {51, "324 target  (54%)", 15},
             {53, "277 target  (52%)", 15},  {55, "352 target  (54%)", 15},  {57, "766 target  (46%)", 14},
             {59, "359 target  (46%)", 14},
         },
         {{18, 2, "36%"}, {18, 4, "45%"}, {19, 2, "38%"}, {19, 4, "45%"}, {23, 25, ""}, {37, 25, ""}}},
        {"assessment, targets not ranked",
         EditionPreset::Korvex,
         0,
         true,
         {
             {26, "Talent Attraction", "Doing 31 now (39%)", 11, ""},
             {28, "Employee Productivity", "Doing 31 now (38%)", 11, ""},
             {30, "Turnover Reduction", "Doing 36 now (37%)", 11, ""},
             {32, "Business Protection", "Doing 39 now (39%)", 11, ""},
             {34, "Long Term Cost Containment", "Doing 14 now (29%)", 9, ""},
             {39, "Recruiting", "Doing 19 now (32%)", 10, ""},
             {41, "Hiring", "Doing 16 now (37%)", 11, ""},
             {43, "Compensation", "Doing 9 now (38%)", 11, ""},
             {45, "Employee Benefits", "Doing 25 now (38%)", 11, ""},
             {47, "Payroll / Tax Administration", "Doing 17 now (40%)", 11, ""},
             {49, "Performance Management", "Doing 34 now (44%)", 12, ""},
             {51, "Workplace Liability Management", "Doing 16 now (46%)", 13, ""},
             {53, "Workplace Safety / Workers Comp", "Doing 18 now (41%)", 12, ""},
             {55, "\"Other\" Employment Compliance", "Doing 22 now (43%)", 12, ""},
             {57, "Record Keeping / HRIS Technology", "Doing 43 now (37%)", 11, ""},
             {59, "Separation", "Doing 21 now (41%)", 12, ""},
         },
         {
             {26, "38 target (48%)", 14},   {28, "37 target (45%)", 14},   {30, "45 target (46%)", 14},
             {32, "47 target (47%)", 14},   {34, "20 target (41%)", 13},   {39, "24 target  (41%)", 13},
             {41, "19 target  (44%)", 13},  {43, "10 target  (42%)", 13},  {45, "31 target  (47%)", 14},
             {47, "19 target  (44%)", 13},  {49, "39 target  (51%)", 15},  {51, "18 target  (51%)", 15},
             {53, "22 target  (50%)", 14},  {55, "27 target  (53%)", 15},  {57, "54 target  (47%)", 14},
             {59, "24 target  (47%)", 14},
         },
         {{18, 2, ""}, {18, 4, ""}, {23, 25, ""}}},
        {"sales, not ranked",
         EditionPreset::Dunmere,
         0,
         false,
         {
             {26, "Talent Attraction", "Doing 33 now (42%)", 12, "79 Initiatives available"},
             {28, "Employee Productivity", "Doing 31 now (38%)", 11, "82 Initiatives available"},
             {30, "Turnover Reduction", "Doing 38 now (39%)", 11, "97 Initiatives available"},
             {32, "Business Protection", "Doing 38 now (38%)", 11, "99 Initiatives available"},
             {34, "Long Term Cost Containment", "Doing 19 now (39%)", 11, "49 Initiatives available"},
             {39, "Human Resources", "Doing 40 now (38%)", 11, "105 Initiatives available"},
             {41, "Benefits Management", "Doing 19 now (42%)", 12, "45 Initiatives available"},
             {43, "Workers Comp / Safety", "Doing 7 now (41%)", 12, "17 Initiatives available"},
             {45, "Payroll and Tax Administration", "Doing 8 now (40%)", 11, "20 Initiatives available"},
         },
         {},
         {{23, 25, ""}}},
        {"sales, ranked",
         EditionPreset::Dunmere,
         1,
         false,
         {
             {26, "Talent Attraction", "Score of 520 now (40%)", 12, "1,294 maximum"},
             {28, "Employee Productivity", "Score of 498 now (38%)", 11, "1,312 maximum"},
             {30, "Turnover Reduction", "Score of 622 now (39%)", 11, "1,604 maximum"},
             {32, "Business Protection", "Score of 483 now (38%)", 11, "1,266 maximum"},
             {34, "Long Term Cost Containment", "Score of 296 now (37%)", 11, "804 maximum"},
             {39, "Human Resources", "Score of 40 now (38%)", 11, "105 maximum"},
             {41, "Benefits Management", "Score of 19 now (42%)", 12, "45 maximum"},
             {43, "Workers Comp / Safety", "Score of 7 now (41%)", 12, "17 maximum"},
             {45, "Payroll and Tax Administration", "Score of 8 now (40%)", 11, "20 maximum"},
         },
         {},
         {{23, 25, "AVG SCORE:  38%"}, {37, 25, ""}}},
        {"sales, ranked with targets: the service areas keep their counts",
         EditionPreset::Dunmere,
         2,
         true,
         {
             {26, "Talent Attraction", "520 now (40%)", 12, ""},
             {28, "Employee Productivity", "498 now (38%)", 11, ""},
             {30, "Turnover Reduction", "622 now (39%)", 11, ""},
             {32, "Business Protection", "483 now (38%)", 11, ""},
             {34, "Long Term Cost Containment", "296 now (37%)", 11, ""},
             {39, "Human Resources", "Score of 40 now (38%)", 11, "105 maximum"},
             {41, "Benefits Management", "Score of 19 now (42%)", 12, "45 maximum"},
             {43, "Workers Comp / Safety", "Score of 7 now (41%)", 12, "17 maximum"},
             {45, "Payroll and Tax Administration", "Score of 8 now (40%)", 11, "20 maximum"},
         },
         {
             {26, "596 target (46%)", 14},
             {28, "606 target (46%)", 14},
             {30, "710 target (44%)", 13},
             {32, "579 target (46%)", 14},
             {34, "347 target (43%)", 13},
         },
         {{18, 2, "38%"}, {18, 4, "45%"}, {19, 2, ""}, {19, 4, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        SampleProfile(c.preset, c.mode, c.targets);
        const auto book = ReportCards::mnuCreateReportCard_Click();
        ASSERT_TRUE(book);
        const Worksheet& sheet = book->Worksheets(1);
        // The rows to read come from the expected bars, so a row that the table doesn't name goes
        // unchecked. Their order matters, since the two vectors are compared position by position.
        std::vector<int> rows;
        for (const BarRow& bar : c.bars)
            rows.push_back(bar.row);
        EXPECT_EQ(ReadBars(sheet, rows), c.bars);
        // ReadTarget searches to the right from the end of the bar, so it relies on the bar having
        // been read correctly in the check above.
        for (const TargetRow& aim : c.aims)
            EXPECT_EQ(ReadTarget(sheet, aim.row), aim);
        for (const Average& average : c.averages)
            EXPECT_EQ(TextAt(sheet, average.row, average.column), average.text)
                << average.row << ", " << average.column;
    }
}

// In the four-service-area layout the section rows count items in every
// mode; ranked, only the wording changes.
TEST(ReportCard, ServiceAreasCountItemsInEveryMode)
{
    // One unranked and one ranked mode, both with targets on, which must neither shorten the score
    // text of these rows nor empty their text in Y.
    for (const int16_t mode : {int16_t(0), int16_t(2)}) {
        SCOPED_TRACE(mode);
        TestDoubles::resetAll();
        SampleProfile(EditionPreset::Dunmere, mode, true);
        const auto book = ReportCards::mnuCreateReportCard_Click();
        ASSERT_TRUE(book);
        // 19 of 45 is 42.2 %, a little over 8 of the 20 cells, so the bar fills 9 and ends in
        // column 12 under either wording.
        const Worksheet& sheet = book->Worksheets(1);
        // 19 of the 45 items of the section (rows 126 to 175) are ticked.
        EXPECT_EQ(ReadBar(sheet, 41),
                  (mode > 0 ? BarRow{41, "Benefits Management", "Score of 19 now (42%)", 12, "45 maximum"}
                            : BarRow{41, "Benefits Management", "Doing 19 now (42%)", 12, "45 Initiatives available"}));
        for (int row = 40; row <= 74; row += 2)
            EXPECT_EQ(sheet.rowHeight(row), 5) << row;
        EXPECT_TRUE(TextAt(sheet, 61, 1).empty());  // no deliverables in this layout
    }
}

// Outside the ranked modes a target is a count of items: the current items
// and the proposed ones, never impact-factor points added to a count.
TEST(ReportCard, TargetsOutsideTheRankedModesCountProposedItems)
{
    // In mode 0 SampleProfile clears the ranked list and builds none, so a list has to be ranked
    // separately to be in the way.
    SampleProfile(EditionPreset::Korvex, 0, true);
    // A ranked list left behind must not reach the unranked targets.
    RankingTaskList::RankTaskList(false);
    const auto book = ReportCards::mnuCreateReportCard_Click();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    // Talent Attraction 31 + 7 proposed of 79, Long Term Cost Containment
    // 14 + 6 of 49, Recruiting 19 + 5 of 59, Separation 21 + 3 of 51.
    const TargetRow rows[] = {{26, "38 target (48%)", 14},
                              {34, "20 target (41%)", 13},
                              {39, "24 target  (41%)", 13},
                              {59, "24 target  (47%)", 14}};
    // Points would show at once: the seven proposed items of Talent Attraction are worth 605 - 491
    // = 114, which added to the count would give 145 of 79.
    for (const TargetRow& r : rows) {
        EXPECT_EQ(ReadTarget(sheet, r.row), r);
        // Where a target is shown, Y gives up its text on how many initiatives are available.
        EXPECT_TRUE(TextAt(sheet, r.row, 25).empty());
    }
}

// Outside the ranked modes the deliverables come from the profile, as the
// targets above them do, whatever the ranked list holds: none at all, or
// one left behind by an earlier ranking.
TEST(ReportCard, DeliverablesOutsideTheRankedModesComeFromTheProfile)
{
    // In the first round SampleProfile has left the ranked list empty. In the second a list
    // exists, but it was ranked before the comments below were written, so reading it would find
    // nothing proposed.
    for (const bool staleList : {false, true}) {
        SCOPED_TRACE(staleList ? "a ranked list left behind" : "no ranked list");
        // Both rounds save under the same name, so the file of the round before is removed first.
        std::filesystem::remove(TestDoubles::programFolder() + "/Report_Card.xlsx");
        SampleProfile(EditionPreset::Korvex, 0, true);
        // Takes away the sample's own proposals, so that just the three comments set below can be
        // found.
        for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
            PV::Qendraarray(row, 6) = Variant();
        if (staleList)
            RankingTaskList::RankTaskList(false);
        // Rows 1 and 2 are unticked in the sample, row 3 ticked.
        ASSERT_TRUE(PV::Qendraarray(1, 1).isEmpty() && PV::Qendraarray(2, 1).isEmpty());
        // SampleProfile ticks a row when 7 x row ends in 0 to 3: row 1 gives 7, row 2 gives 14 and
        // row 3 gives 21. The test stops here if that changes, since the count of 2 below depends
        // on it.
        ASSERT_EQ(PV::Qendraarray(3, 1), Variant(PV::Tick));
        // The word counts in either case and with other text around it. Row 3 has it too, but its
        // item is ticked and so stays off the list.
        PV::Qendraarray(1, 6) = Variant("Proposed: start in spring");
        PV::Qendraarray(2, 6) = Variant("proposed initiative");
        PV::Qendraarray(3, 6) = Variant("proposed, but done already");

        const auto book = ReportCards::mnuCreateReportCard_Click();
        ASSERT_TRUE(book);
        const Worksheet& sheet = book->Worksheets(1);
        EXPECT_EQ(TextAt(sheet, 61, 1), "2 HR Business Impact Factor Improvement Deliverables");
        // Names taken from the profile come without the bracketed figures, such as (4/6), that
        // follow them in the ranked list.
        EXPECT_EQ(TextAt(sheet, 63, 1), "Human Resource forecasting / planning assistance");
        EXPECT_EQ(TextAt(sheet, 64, 1), "Recruiting strategy assistance");
        EXPECT_TRUE(TextAt(sheet, 65, 1).empty());
        // the two items' impact factors, as a ranking gives them
        EXPECT_EQ(TextAt(sheet, 62, 1), "(47 HR Business Impact Factors points)");
    }
}

TEST(ReportCard, RankedTargetsAverageAndDeliverables)
{
    SampleProfile(EditionPreset::Korvex, 2, true);
    const auto book = ReportCards::mnuCreateReportCard_Click();
    ASSERT_TRUE(book);
    const ReadResult read = Saved("Report_Card_Before_After.xlsx");
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& sheet = read.sheets.front();

    // The strategic rows: 2,281 of 6,280 points now, 2,831 with the
    // proposed items; the lifecycle rows: 3,486 of 9,064 and 4,141.
    EXPECT_EQ(Text(sheet, 18, 2), "36%");
    EXPECT_EQ(Text(sheet, 18, 4), "45%");
    EXPECT_EQ(Text(sheet, 19, 2), "38%");
    // 4,141 of 9,064 is 45.7 %, yet 45 % is expected: the average drops its fraction, whereas the
    // percentages in the score rows are rounded.
    EXPECT_EQ(Text(sheet, 19, 4), "45%");
    // With targets the averages stand in rows 18 and 19 instead of Y.
    EXPECT_TRUE(Text(sheet, 23, 25).empty());

    // The proposed items not done yet in rank order, the same 16 (and 197
    // points) that the unranked card lists from the profile.
    EXPECT_EQ(Text(sheet, 61, 1), "16 HR Business Impact Factor Improvement Deliverables");
    EXPECT_EQ(Text(sheet, 62, 1), "(197 HR Business Impact Factors points)");
    // Sixteen names fill rows 63 to 63 + 15 = 78, so 79 must be empty. The picks from the start,
    // the middle and the end pin the order at those places and the length, without repeating the
    // whole list.
    const std::pair<int, const char*> listed[] = {
        {63, "Orientation of new employees (4/6)"},
        {64, "Profit Sharing plan (4/5)"},
        {70, "Turnover frequency tracking (2/3)"},
        {77, "HRIS (Human Resource Information System) - system mgmt & fees (1/1)"},
        {78, "Job posting ad / job board discounts (0/3)"},
        {79, ""},
    };
    for (const auto& [row, name] : listed)
        EXPECT_EQ(Text(sheet, row, 1), name) << row;
}

// An area left without items is drawn as a zero score; with the targets
// shown, "no change" stands in D. An empty client name reads "your company".
TEST(ReportCard, EmptyAreaAndNoClientName)
{
    SampleProfile(EditionPreset::Korvex, 0, true);
    // Cleared after SampleProfile, which sets the name. A copy remains in row 0 of the profile, so
    // the texts below also show that the card goes by PV::ProspectName.
    PV::ProspectName.clear();
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        PV::Qendraarray(row, 43) = Variant();  // nothing left in Separation
    // The counts were taken while Separation still had its items, so they are renewed before the
    // card is made.
    PV::CountItemsPerImpactArea();
    const auto book = ReportCards::mnuCreateReportCard_Click();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    // Without a client the "for" and its spaces go as well, while the sentence in A4 needs a
    // subject and gets general words instead.
    EXPECT_EQ(TextAt(sheet, 2, 1), "Prepared by Ambervale");
    EXPECT_NE(TextAt(sheet, 4, 1).find("Ambervale's offering your company is currently doing"), std::string::npos);
    EXPECT_EQ(sheet.styleAt(59, 3).fill, ScoreBar::Red);
    // "no change" takes the place of the score text. As no target is written here, Y keeps its
    // text, unlike the rows that have one.
    EXPECT_EQ(TextAt(sheet, 59, 4), "no change");
    EXPECT_EQ(TextAt(sheet, 59, 25), "0 Initiatives available");
}

// Ranked with nothing to rank: no average can be formed, its cell keeps
// only its format.
TEST(ReportCard, RankedWithNothingAvailableWritesNoAverage)
{
    SampleProfile(EditionPreset::Korvex, 2, false);
    // SampleProfile builds the list in mode 2, so it is emptied afterwards; the mode still says
    // ranked, and the maxima become 0.
    RankingTaskList::ClearRankedList();
    const auto book = ReportCards::mnuCreateReportCard_Click();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    // Both averages would be 0 divided by 0. The cells stay blank but are bold and underlined all
    // the same, so the format must not depend on a text being written.
    for (const auto& [row, column] : {std::pair{23, 25}, std::pair{37, 25}}) {
        EXPECT_TRUE(TextAt(sheet, row, column).empty());
        EXPECT_TRUE(sheet.styleAt(row, column).font.bold);
        EXPECT_EQ(sheet.styleAt(row, column).font.underline, xlUnderlineStyleSingle);
    }
    // The rows themselves are still drawn, as zero scores with their text in D.
    EXPECT_EQ(TextAt(sheet, 26, 4), "Score of 0 now (0%)");
    EXPECT_EQ(TextAt(sheet, 26, 25), "0 maximum");
}

TEST(ReportCard, LogoFloatsLeftOfColumnAB)
{
    SampleProfile(EditionPreset::Korvex, 0, false);
    // SampleProfile leaves the logo settings alone, so the flag and a real picture file are set
    // here.
    PV::LogoFound = true;
    PV::LogoFile = WorksheetTest::WritePicture("logo.bmp");
    const auto book = ReportCards::mnuCreateReportCard_Click();
    ASSERT_TRUE(book);
    Worksheet& sheet = book->Worksheets(1);
    // Stops the test when no picture was placed, since the next line asks for the first shape.
    ASSERT_EQ(sheet.ShapesCount(), 1);
    const Shape& logo = sheet.Shapes(1);
    // The right edge is tested, not the left, so the check holds whatever width the picture is
    // given: it ends 2 points before AB, column 28. The tolerance absorbs rounding in the sizes.
    EXPECT_NEAR(logo.Left() + logo.Width(), sheet.Cells(1, 28).Left() - 2, 0.01);
    EXPECT_TRUE(sheet.pageSetup().headers()[2].empty());
    EXPECT_TRUE(sheet.pageSetup().CenterHeader().empty());  // no watermark
}

}  // namespace
