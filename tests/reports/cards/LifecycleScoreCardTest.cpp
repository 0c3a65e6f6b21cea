#include "reports/cards/ReportCards.h"

#include "CardsTestSupport.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "reports/cards/ScoreBar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Spreadsheet;
using namespace CardsTestSupport;
namespace PV = PublicVariables;

std::string ExpectedScore(const std::string& prefix, int doing, int available)
{
    return ScoreBar::ScoreText(prefix, doing, ScoreBar::Compute(doing, available).ratio);
}

std::string ScoreAt(const ReadSheet& sheet, int row, int doing, int available)
{
    const int end = ScoreBar::Compute(doing, available).endColumn;
    return Text(sheet, row, end == 3 ? 4 : end);
}

TEST(LifecycleScoreCard, AreasAndSectionsByMode)
{
    struct Case {
        const char* name;
        EditionPreset preset;
        int16_t mode;
        bool targets;
        const char* areaPrefix;  // of an area scored above 0
        const char* sectionPrefix;
        bool maximum;  // section rows show "... maximum"
        bool caption;  // Y24
        int lastSectionRow;
    } cases[] = {
        {"sales, not ranked", EditionPreset::Dunmere, 0, false, "Doing ", "Doing ", false, false, 57},
        {"sales, ranked", EditionPreset::Dunmere, 1, false, "Score of ", "Score of ", true, true, 57},
        {"sales, ranked with targets", EditionPreset::Dunmere, 2, true, "", "Score of ", true, false, 57},
        {"assessment, not ranked", EditionPreset::Korvex, 0, true, "Doing ", "Doing ", false, false, 71},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        SampleProfile(c.preset, c.mode, c.targets);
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
        EXPECT_EQ(sheet.at(3, 1)->number, 45351);
        EXPECT_EQ(Text(sheet, 4, 1).rfind("The following dashboard indicates how many initiatives included in "
                                          "Ambervale's offering Brightwater Logistics is currently doing in the 11 "
                                          "essential parts of the Employee Lifecycle",
                                          0),
                  0u);
        EXPECT_EQ(Text(sheet, 23, 1), "Employee Lifecycle Impact Areas:");
        EXPECT_EQ(Text(sheet, 24, 25), c.caption ? "HR Business Impact Factor" : "");

        // Lifecycle areas: counts against the area counters, in every mode.
        struct Area {
            int row;
            const char* label;
            int column;
            const int16_t& counter;
        } areas[] = {{26, "Recruiting", 33, PV::NmbrOfRecruitingItems},
                     {34, "Payroll & Tax Administration", 37, PV::NmbrOfPayrollAndTaxItems},
                     {46, "Separation", 43, PV::NmbrOfSeparationItems}};
        for (const Area& a : areas) {
            const int doing = CountItems(a.column, Items::Ticked);
            ASSERT_GT(doing, 0);
            EXPECT_EQ(Text(sheet, a.row, 1), a.label);
            EXPECT_EQ(ScoreAt(sheet, a.row, doing, a.counter), ExpectedScore(c.areaPrefix, doing, a.counter));
            EXPECT_EQ(Text(sheet, a.row, 25), std::to_string(a.counter) + " Initiatives available");
            EXPECT_FALSE(model.styleAt(a.row, 1).font.bold);
        }

        // Service areas from row 51, item counts of each section.
        EXPECT_EQ(Text(sheet, 49, 1), "Ambervale Service Delivery Areas:");
        const int first = static_cast<int>(PV::TacticsArrayAndStartStopNumbers(1, 0).toNumber());
        const int last = static_cast<int>(PV::TacticsArrayAndStartStopNumbers(2, 0).toNumber());
        int available = 0, doing = 0;
        for (int row = first; row <= last; ++row)
            if (!PV::Qendraarray(row, 0).toString().empty()) {
                ++available;
                doing += PV::Qendraarray(row, 1).toString() == PV::Tick;
            }
        EXPECT_EQ(Text(sheet, 51, 1), PV::TacticsArrayAndStartStopNumbers(0, 0).toString());
        EXPECT_EQ(ScoreAt(sheet, 51, doing, available), ExpectedScore(c.sectionPrefix, doing, available));
        EXPECT_EQ(Text(sheet, 51, 25), c.maximum ? Numbers::Format(available, "#,##0") + " maximum"
                                                 : std::to_string(available) + " Initiatives available");
        EXPECT_FALSE(Text(sheet, c.lastSectionRow, 1).empty());
        EXPECT_TRUE(Text(sheet, c.lastSectionRow + 2, 1).empty());
        EXPECT_TRUE(model.styleAt(c.lastSectionRow, 19).borders[SideRight].visible());
        EXPECT_FALSE(model.styleAt(c.lastSectionRow + 1, 19).borders[SideRight].visible());
        for (int row = 52; row <= 86; row += 2)
            EXPECT_EQ(model.rowHeight(row), 5) << row;
        EXPECT_EQ(model.rowHeight(27), 6);
    }
}

TEST(LifecycleScoreCard, ZeroScoresAndEmptyAreas)
{
    SampleProfile(EditionPreset::Dunmere, 1, false);
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        if (PV::Qendraarray(row, 33).toString() == "y")
            PV::Qendraarray(row, 1) = Variant();  // nothing done in Recruiting
        PV::Qendraarray(row, 43) = Variant();      // nothing left in Separation
    }
    PV::CountItemsPerImpactArea();
    const auto book = ReportCards::mnuCreateYarrelreportCard_Click();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    for (const int row : {26, 46}) {
        EXPECT_EQ(sheet.styleAt(row, 3).fill, ScoreBar::Red);
        EXPECT_EQ(TextAt(sheet, row, 4), "Score of 0 now (0%)");
        EXPECT_EQ(sheet.styleAt(row, 4).fill, ScoreBar::TrackGrey);
    }
    EXPECT_EQ(TextAt(sheet, 46, 25), "0 Initiatives available");
}

}  // namespace
