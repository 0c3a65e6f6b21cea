/*
 * Builds the lifecycle score card from a sample profile and compares it with expected score rows,
 * in ranked and unranked modes and in two editions. SampleProfile sets the global profile, mode
 * and target switch; the card is then made from that state, saved in the program folder and
 * returned as a workbook. Texts are checked in the file read back from disk, while bars, borders,
 * fonts and row heights are checked in the workbook in memory. A second test changes the profile
 * to get areas with nothing done and with no items at all, and has to renew the counts before it
 * makes the card.
 */
#include "reports/cards/ReportCards.h"

#include "CardsTestSupport.h"
#include "platform/Clock.h"
#include "reports/cards/ScoreBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Spreadsheet;
using namespace CardsTestSupport;
namespace PV = PublicVariables;

TEST(LifecycleScoreCard, AreasAndSectionsByMode)
{
    // The expected bar ends follow from a track of 20 cells, D to W, worth 5 % each, where a begun
    // cell is filled: 24 of 59 is 40.7 %, a little over 8 cells, so the bar takes 9 and ends in
    // column 12; 8 of 20 is exactly 8 cells and ends in column 11.
    struct Case {
        const char* name;
        EditionPreset preset;
        int16_t mode;
        // Targets shorten the wording of the lifecycle rows when the card is ranked, from "Score
        // of 24 now" to "24 now"; the section rows keep "Score of", and an unranked card keeps
        // "Doing".
        bool targets;
        // Expected where the card is ranked and shows no targets.
        bool caption;  // Y24
        // Sections stand on every other row from 51, so 4 of them end at 51 + 2 x 3 = 57 and 11 at
        // 51 + 2 x 10 = 71.
        int lastSectionRow;
        // Rows 26 to 46: the lifecycle areas, counting items in every mode;
        // from row 51 the survey's sections, "... maximum" when ranked.
        std::vector<BarRow> bars;
    } cases[] = {
        {"sales, not ranked",
         EditionPreset::Dunmere,
         0,
         false,
         false,
         57,
         {
             {26, "Recruiting", "Doing 24 now (41%)", 12, "59 Initiatives available"},
             {28, "Hiring", "Doing 16 now (37%)", 11, "43 Initiatives available"},
             {30, "Compensation", "Doing 8 now (33%)", 10, "24 Initiatives available"},
             {32, "Employee Benefits", "Doing 27 now (41%)", 12, "66 Initiatives available"},
             {34, "Payroll & Tax Administration", "Doing 18 now (42%)", 12, "43 Initiatives available"},
             {36, "Performance Management", "Doing 29 now (38%)", 11, "77 Initiatives available"},
             {38, "Workplace Liability Mgmt.", "Doing 12 now (34%)", 10, "35 Initiatives available"},
             {40, "Workplace Safety & WC", "Doing 19 now (43%)", 12, "44 Initiatives available"},
             {42, "Employment Compliance", "Doing 20 now (39%)", 11, "51 Initiatives available"},
             {44, "Record Keeping & HRIS", "Doing 44 now (38%)", 11, "115 Initiatives available"},
             {46, "Separation", "Doing 20 now (39%)", 11, "51 Initiatives available"},
             {51, "Human Resources", "Doing 40 now (38%)", 11, "105 Initiatives available"},
             {53, "Benefits Management", "Doing 19 now (42%)", 12, "45 Initiatives available"},
             {55, "Workers Comp / Safety", "Doing 7 now (41%)", 12, "17 Initiatives available"},
             {57, "Payroll and Tax Administration", "Doing 8 now (40%)", 11, "20 Initiatives available"},
         }},
        {"sales, ranked",
         EditionPreset::Dunmere,
         1,
         false,
         true,
         57,
         {
             {26, "Recruiting", "Score of 24 now (41%)", 12, "59 Initiatives available"},
             {28, "Hiring", "Score of 16 now (37%)", 11, "43 Initiatives available"},
             {30, "Compensation", "Score of 8 now (33%)", 10, "24 Initiatives available"},
             {32, "Employee Benefits", "Score of 27 now (41%)", 12, "66 Initiatives available"},
             {34, "Payroll & Tax Administration", "Score of 18 now (42%)", 12, "43 Initiatives available"},
             {36, "Performance Management", "Score of 29 now (38%)", 11, "77 Initiatives available"},
             {38, "Workplace Liability Mgmt.", "Score of 12 now (34%)", 10, "35 Initiatives available"},
             {40, "Workplace Safety & WC", "Score of 19 now (43%)", 12, "44 Initiatives available"},
             {42, "Employment Compliance", "Score of 20 now (39%)", 11, "51 Initiatives available"},
             {44, "Record Keeping & HRIS", "Score of 44 now (38%)", 11, "115 Initiatives available"},
             {46, "Separation", "Score of 20 now (39%)", 11, "51 Initiatives available"},
             {51, "Human Resources", "Score of 40 now (38%)", 11, "105 maximum"},
             {53, "Benefits Management", "Score of 19 now (42%)", 12, "45 maximum"},
             {55, "Workers Comp / Safety", "Score of 7 now (41%)", 12, "17 maximum"},
             {57, "Payroll and Tax Administration", "Score of 8 now (40%)", 11, "20 maximum"},
         }},
        {"sales, ranked with targets",
         EditionPreset::Dunmere,
         2,
         true,
         false,
         57,
         {
             {26, "Recruiting", "24 now (41%)", 12, "59 Initiatives available"},
             {28, "Hiring", "16 now (37%)", 11, "43 Initiatives available"},
             {30, "Compensation", "8 now (33%)", 10, "24 Initiatives available"},
             {32, "Employee Benefits", "27 now (41%)", 12, "66 Initiatives available"},
             {34, "Payroll & Tax Administration", "18 now (42%)", 12, "43 Initiatives available"},
             {36, "Performance Management", "29 now (38%)", 11, "77 Initiatives available"},
             {38, "Workplace Liability Mgmt.", "12 now (34%)", 10, "35 Initiatives available"},
             {40, "Workplace Safety & WC", "19 now (43%)", 12, "44 Initiatives available"},
             {42, "Employment Compliance", "20 now (39%)", 11, "51 Initiatives available"},
             {44, "Record Keeping & HRIS", "44 now (38%)", 11, "115 Initiatives available"},
             {46, "Separation", "20 now (39%)", 11, "51 Initiatives available"},
             {51, "Human Resources", "Score of 40 now (38%)", 11, "105 maximum"},
             {53, "Benefits Management", "Score of 19 now (42%)", 12, "45 maximum"},
             {55, "Workers Comp / Safety", "Score of 7 now (41%)", 12, "17 maximum"},
             {57, "Payroll and Tax Administration", "Score of 8 now (40%)", 11, "20 maximum"},
         }},
        {"assessment, not ranked",
         EditionPreset::Korvex,
         0,
         true,
         false,
         71,
         {
             {26, "Recruiting", "Doing 19 now (32%)", 10, "59 Initiatives available"},
             {28, "Hiring", "Doing 16 now (37%)", 11, "43 Initiatives available"},
             {30, "Compensation", "Doing 9 now (38%)", 11, "24 Initiatives available"},
             {32, "Employee Benefits", "Doing 25 now (38%)", 11, "66 Initiatives available"},
             {34, "Payroll & Tax Administration", "Doing 17 now (40%)", 11, "43 Initiatives available"},
             {36, "Performance Management", "Doing 34 now (44%)", 12, "77 Initiatives available"},
             {38, "Workplace Liability Mgmt.", "Doing 16 now (46%)", 13, "35 Initiatives available"},
             {40, "Workplace Safety & WC", "Doing 18 now (41%)", 12, "44 Initiatives available"},
             {42, "Employment Compliance", "Doing 22 now (43%)", 12, "51 Initiatives available"},
             {44, "Record Keeping & HRIS", "Doing 43 now (37%)", 11, "115 Initiatives available"},
             {46, "Separation", "Doing 21 now (41%)", 12, "51 Initiatives available"},
             {51, "Recruiting", "Doing 9 now (38%)", 11, "24 Initiatives available"},
             {53, "Hiring", "Doing 9 now (41%)", 12, "22 Initiatives available"},
             {55, "Compensation", "Doing 2 now (33%)", 10, "6 Initiatives available"},
             {57, "Employee Benefits", "Doing 17 now (40%)", 11, "43 Initiatives available"},
             {59, "Payroll / Tax Administration", "Doing 8 now (44%)", 12, "18 Initiatives available"},
             {61, "Performance Management", "Doing 8 now (40%)", 11, "20 Initiatives available"},
             {63, "Workplace Liability Management", "Doing 3 now (50%)", 13, "6 Initiatives available"},
             {65, "Workplace Safety / Workers Comp", "Doing 6 now (35%)", 11, "17 Initiatives available"},
             {67, "\"Other\" Employment Compliance", "Doing 4 now (40%)", 11, "10 Initiatives available"},
             {69, "Record Keeping / HRIS Technology", "Doing 4 now (33%)", 10, "12 Initiatives available"},
             {71, "Separation", "Doing 4 now (44%)", 12, "9 Initiatives available"},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        SampleProfile(c.preset, c.mode, c.targets);
        // The clock has to be set before the card is made, since the date in A3 is taken from it.
        SetClock([] { return 45351.99; });  // 29 February 2024, just before midnight
        const auto book = ReportCards::mnuCreateYarrelreportCard_Click();
        ASSERT_TRUE(book);
        EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
        EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/Yarrel_Report_Card.xlsx");
        const ReadResult read = Saved("Yarrel_Report_Card.xlsx");
        ASSERT_TRUE(read.ok()) << read.message;
        const ReadSheet& sheet = read.sheets.front();
        const Worksheet& model = book->Worksheets(1);

        EXPECT_EQ(Text(sheet, 1, 1), "Employee Lifecycle Impact Assessment Score Card");
        EXPECT_EQ(Text(sheet, 2, 1), "Prepared by Ambervale    for    Brightwater Logistics");
        ASSERT_TRUE(sheet.at(3, 1));
        // The time of day must be cut off, not rounded: .99 would otherwise carry the date over to
        // 45352, the first of March.
        EXPECT_EQ(sheet.at(3, 1)->number, 45351);
        // A search with rfind from position 0 can match only at the very beginning, so this tests
        // a prefix and leaves the rest of the paragraph open.
        EXPECT_EQ(Text(sheet, 4, 1).rfind("The following dashboard indicates how many initiatives included in "
                                          "Ambervale's offering Brightwater Logistics is currently doing in the 11 "
                                          "essential parts of the Employee Lifecycle",
                                          0),
                  0u);
        EXPECT_EQ(Text(sheet, 23, 1), "Employee Lifecycle Impact Areas:");
        EXPECT_EQ(Text(sheet, 24, 25), c.caption ? "HR Business Impact Factor" : "");

        std::vector<int> rows;
        for (const BarRow& bar : c.bars)
            rows.push_back(bar.row);
        // ReadBars finds the end of a bar from its borders and fills, which makes this a check of
        // the drawing too: a run that changed colour would come back with end 0.
        EXPECT_EQ(ReadBars(model, rows), c.bars);
        // the saved file reads the same
        for (const BarRow& bar : c.bars) {
            EXPECT_EQ(Text(sheet, bar.row, 1), bar.label);
            // A zero score ends in C, column 3, but has its text beside it in D, hence the 4.
            EXPECT_EQ(Text(sheet, bar.row, bar.end == 3 ? 4 : bar.end), bar.score);
        }
        for (const int row : {26, 34, 46})
            EXPECT_FALSE(model.styleAt(row, 1).font.bold);
        EXPECT_EQ(Text(sheet, 49, 1), "Ambervale Service Delivery Areas:");
        EXPECT_FALSE(Text(sheet, c.lastSectionRow, 1).empty());
        // The next section would stand two rows below the last one, so an empty label there shows
        // that the list has stopped.
        EXPECT_TRUE(Text(sheet, c.lastSectionRow + 2, 1).empty());
        // Column S is the 16th of the 20 bar cells, so its right edge marks 80 %. The mark has to
        // end with the last section and not run on into the empty rows.
        EXPECT_TRUE(model.styleAt(c.lastSectionRow, 19).borders[SideRight].visible());
        EXPECT_FALSE(model.styleAt(c.lastSectionRow + 1, 19).borders[SideRight].visible());
        // The gap rows have their height up to row 86 whatever the number of sections, so this
        // reaches beyond the last section in row 57 or 71.
        for (int row = 52; row <= 86; row += 2)
            EXPECT_EQ(model.rowHeight(row), 5) << row;
        EXPECT_EQ(model.rowHeight(27), 6);
    }
}

TEST(LifecycleScoreCard, ZeroScoresAndEmptyAreas)
{
    SampleProfile(EditionPreset::Dunmere, 1, false);
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        // Recruiting keeps its items and loses its ticks, which gives 0 of 59; Separation loses
        // the items themselves, which gives 0 of 0, a share that can't be had by dividing.
        if (PV::Qendraarray(row, 33).toString() == "y")
            PV::Qendraarray(row, 1) = Variant();  // nothing done in Recruiting
        PV::Qendraarray(row, 43) = Variant();      // nothing left in Separation
    }
    // SampleProfile has already counted, so the counts are taken again after the ticks and area
    // marks change; without this the card would be made from the old numbers.
    PV::CountItemsPerImpactArea();
    const auto book = ReportCards::mnuCreateYarrelreportCard_Click();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    // Both kinds of zero are drawn alike: C in red, the text in D on the grey of the track, and 0
    // % even for 0 of 0.
    for (const int row : {26, 46}) {
        EXPECT_EQ(sheet.styleAt(row, 3).fill, ScoreBar::Red);
        EXPECT_EQ(TextAt(sheet, row, 4), "Score of 0 now (0%)");
        EXPECT_EQ(sheet.styleAt(row, 4).fill, ScoreBar::TrackGrey);
    }
    // The text in Y is what tells an area without items from one where nothing is done.
    EXPECT_EQ(TextAt(sheet, 46, 25), "0 Initiatives available");
}

}  // namespace
