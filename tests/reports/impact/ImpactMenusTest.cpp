// The menu entries that lead to the value impact reports and pictures, on
// the survey form (hidden) and on the home form, triggered by their names.
#include "ImpactTestSupport.h"
#include "home/frmHome.h"
#include "platform/forms/Menus.h"
#include "survey/frmSurvey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace ImpactTestSupport;
using TestDoubles::dialogs;

// The report entry is run by its name while mnuExcelReportsParent is invisible: hiding the parent
// does not keep the handler from running, and the workbook is still saved.
TEST_F(SmallProfile, SurveyReportMenuIsHiddenWithItsTacticalEntriesDisabled)
{
    frmSurvey& survey = frmSurvey::instance();
    EXPECT_FALSE(Menus::IsVisible(&survey, "mnuExcelReportsParent"));
    EXPECT_FALSE(Menus::IsEnabled(&survey, "mnuCreateServiceBreakout"));
    EXPECT_EQ(Menus::Caption(&survey, "mnuEmployeeProductivity"), "Employee Productivty & Performance");
    EXPECT_EQ(Menus::Caption(&survey, "mnuAssetProtection"), "Business Protection / Risk Mgmt.");
    ASSERT_TRUE(Menus::Trigger(&survey, "mnuAssetProtection"));
    EXPECT_TRUE(std::filesystem::exists(TestDoubles::programFolder() + "/Business_Protection.xlsx"));
}

TEST_F(SmallProfile, HomeEntriesReachTheReports)
{
    struct Case {
        const char* item;
        const char* file;
        int notices;  // formatting notices to answer
    } cases[] = {
        {"mnuAssetProtection", "Business_Protection.xlsx", 0},
        {"mnuTurnover", "Turnover_Reduction.xlsx", 0},
        {"mnuLeverageResources", "Leveraging_Time_Resources.xlsx", 0},
        {"mnuRecruitingReport", "Recruiting_Issues.xlsx", 0},
        {"mnuSeparationReport", "Separation_Issues.xlsx", 0},
        {"mnuOverallNewServicesValue", "Overall_NEW_Biz_Value.xlsx", 0},
        {"mnuNewEElifecycleValue", "NEW_Services_Yarrel_Value.xlsx", 1},
        {"mnuUnusedServicesValue", "UNUSED_Services_Yarrel_Value.xlsx", 0},
        {"mnuExistingStrategicValue", "Overall_EXISTING_Biz_Value.xlsx", 0},
        {"mnuExistingEElifecycleValue", "EXISTING_Service_Tactical_Yarrel_Value.xlsx", 1},
    };
    frmHome& home = frmHome::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ClearProgramFolder();
        dialogs().reset();
        // The answers are queued after the reset, which starts the box count again, and before the
        // trigger, because the notice opens while the entry runs.
        for (int i = 0; i < c.notices; ++i)
            dialogs().answer(Dialogs::vbOK);
        // As an edition layout that offers every entry would show it.
        Menus::SetVisible(&home, c.item, true);
        // An entry that does not trigger ends the test here, since the check below would otherwise
        // compare the path left by the entry before it.
        ASSERT_TRUE(Menus::Trigger(&home, c.item));
        // The ten file names all differ, so a path left over from the previous entry cannot pass
        // for this one.
        EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + c.file);
        // The exact count works both ways: 0 shows that no box opened at all, 1 that the notice
        // came once and nothing followed it.
        EXPECT_EQ(dialogs().boxes.size(), static_cast<std::size_t>(c.notices));
    }
}

}  // namespace
