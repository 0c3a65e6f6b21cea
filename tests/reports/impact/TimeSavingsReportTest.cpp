/*
 * Checks the time-savings workbook. Done items that cost executive time go to a left list in
 * column 1, those that cost administrative time to a right list in column 6, and one item can
 * stand in both. Each test fills the shared Qendraarray, runs the report with a section list that
 * assigns blocks of 25 rows to headings, and reads the saved file back; fills, freeze point and
 * page set-up are checked on the returned workbook.
 */
#include "reports/impact/ValueImpactReports.h"

#include "ImpactTestSupport.h"
#include "survey/frmSurvey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Spreadsheet;
using namespace ImpactTestSupport;
using testing::ElementsAre;

const std::string Continued = "           (continued...)";

// Items by the page walk: "1) A" covers rows 1-50 (one continuation page),
// "2) B" rows 51-75, "3) C" rows 76-100.
class TimeSavings : public SmallProfile {
protected:
    // The base set-up has to run first because its items are then cleared: a leftover done item
    // would shift the numbers and rows expected below.
    void SetUp() override
    {
        SmallProfile::SetUp();
        PV::Qendraarray.clear();
        // The last string holds the ticks from column 1 on: 1 is done, 2 executive time, 3
        // administrative time, 5 the wish to discuss. So "vvv.v" puts an item in both lists and
        // highlights it.
        const Row rows[] = {
            {1, "Payroll runs", {}, "vv"},         // executive time
            {2, "Benefit renewals", {}, "vvv.v"},  // both, wants to discuss it
            {3, "Not done", {}, ".vv"},            // ticks without column 1
            {30, "Audits", {}, "v.v"},             // administrative time, continuation page
            {52, "Filing", {}, "v"},               // done, neither time
            {80, "Hearings", {}, "vv"},
        };
        for (const Row& row : rows)
            Put(row);
    }
    const std::vector<std::string> list = {"  1) A", Continued, "  2) B", "  3) C"};
};

// Each list counts its items on through its sections, apart from the other list: Hearings is 3 on
// the left though it is the first of C, and Benefit renewals is 2 on the left but 1 on the right.
TEST_F(TimeSavings, EachListShowsOnlyItsSectionsNumberedThrough)
{
    const auto book = ValueImpactReports::LeverageTimeResources(list);
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/Leveraging_Time_Resources.xlsx");
    const ReadResult read = Saved("Leveraging_Time_Resources.xlsx");
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& sheet = read.sheets.front();
    EXPECT_EQ(Text(sheet, 2, 1), "Leverage Time Resources");
    EXPECT_EQ(Text(sheet, 3, 1), "Assessment of Executive Time and Administrative Support Time Spent on HR");
    EXPECT_EQ(Text(sheet, 7, 1),
              "Current Employer Activities (Owner / Executive) Where Ambervale Could Provide Relief");
    EXPECT_EQ(Text(sheet, 7, 6),
              "Current Employer Activities (Administrative Support) Where Ambervale Could Provide Relief");
    // Section B has nothing on either side: its heading gives way to C's.
    EXPECT_THAT(Column(sheet, 1, 10, 15),
                ElementsAre("  1) A", "1) Payroll runs", "2) Benefit renewals", "  3) C", "3) Hearings", ""));
    EXPECT_EQ(Text(sheet, 11, 2), " ");
    // The right list's last heading has no item and is cleared.
    EXPECT_THAT(Column(sheet, 6, 10, 14), ElementsAre("  1) A", "1) Benefit renewals", "2) Audits", "", ""));

    const Worksheet& model = book->Worksheets(1);
    EXPECT_EQ(Fill(model, 12, 1), Yellow);
    EXPECT_EQ(Fill(model, 11, 1), std::nullopt);
    EXPECT_EQ(Fill(model, 13, 6), std::nullopt);  // the cleared heading keeps no format
    EXPECT_EQ(Fill(model, 13, 1), PV::ReportsColor);
    EXPECT_EQ(model.frozenAt(), std::make_pair(10, 1));
    EXPECT_EQ(model.pageSetup().PrintTitleRows(), "$1:$8");
}

TEST_F(TimeSavings, SalesLayoutWalksContinuationPages)
{
    PV::Qendraarray.clear();
    // Rows 125 and 126 lie on either side of a section boundary, so a walk that is one page off
    // would put one of them under the wrong heading. Section 3 has no item and therefore no
    // heading.
    Put({125, "Last of HR", {}, "vv"});
    Put({126, "First of benefits", {}, "vv"});
    Put({225, "Last payroll row", {}, "vvv"});
    ASSERT_TRUE(ValueImpactReports::LeverageTimeResources(CoreTestSupport::SectionList(EditionPreset::Dunmere)));
    const ReadSheet sheet = Saved("Leveraging_Time_Resources.xlsx").sheets.at(0);
    EXPECT_THAT(Column(sheet, 1, 10, 16),
                ElementsAre("   1) Human Resources", "1) Last of HR", "   2) Benefits Management",
                            "2) First of benefits", "   4) Payroll and Tax Administration", "3) Last payroll row", ""));
    EXPECT_THAT(Column(sheet, 6, 10, 12), ElementsAre("   4) Payroll and Tax Administration", "1) Last payroll row", ""));
}

TEST_F(TimeSavings, NothingTakingTimeLeavesBothListsEmpty)
{
    PV::Qendraarray.clear();
    const auto book = ValueImpactReports::LeverageTimeResources(list);
    ASSERT_TRUE(book);
    const ReadSheet sheet = Saved("Leveraging_Time_Resources.xlsx").sheets.at(0);
    EXPECT_EQ(Text(sheet, 10, 1), "");
    EXPECT_EQ(Text(sheet, 10, 6), "");
}

// No list is passed here: the headings come from the survey form, whose first section also takes
// in row 1.
TEST_F(TimeSavings, SurveyEntryWalksTheSurveyList)
{
    frmSurvey::instance().mnuLeverageResources_Click();
    const ReadSheet sheet = Saved("Leveraging_Time_Resources.xlsx").sheets.at(0);
    EXPECT_EQ(Text(sheet, 10, 1), "  1) Recruiting");
    EXPECT_EQ(Text(sheet, 11, 1), "1) Payroll runs");
}

}  // namespace
