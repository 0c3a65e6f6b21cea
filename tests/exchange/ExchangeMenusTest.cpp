// The menu items of the survey and home forms that reach the survey
// workbooks, the time profile questions page and the two imports.
#include "exchange/ExchangeTestSupport.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/forms/Menus.h"
#include "survey/frmSurvey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace ExchangeTest;
using TestDoubles::dialogs;
using testing::HasSubstr;

struct MenuCase {
    const char* name;
    bool home;          // the home form's menu, else the survey form's
    const char* action;
    const char* saved;  // the file the command saves; nullptr for the imports
    const char* box;    // the first box's text begins so, for the imports
};

void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExchangeMenu : public testing::TestWithParam<MenuCase> {};

TEST_P(ExchangeMenu, RunsItsCommand)
{
    const MenuCase& c = GetParam();
    StartProgram(EditionPreset::Korvex);
    QWidget* form = c.home ? static_cast<QWidget*>(&frmHome::instance()) : &frmSurvey::instance();
    if (c.box)
        dialogs().answer(Dialogs::vbNo);
    ASSERT_TRUE(Menus::Trigger(form, c.action));
    if (c.saved) {
        EXPECT_EQ(PV::LastSavedFilePath, InProgramFolder(c.saved));
        EXPECT_TRUE(std::filesystem::exists(PV::LastSavedFilePath));
    } else {
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_THAT(dialogs().boxes[0].text, HasSubstr(c.box));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Items, ExchangeMenu,
    testing::Values(
        MenuCase{"SurveyClean", false, "mnuCreateCleanSurvey", "HR_Assessment_Survey.xlsx", nullptr},
        MenuCase{"SurveyCompleted", false, "mnuCreateCompletedSurvey", "Completed_Employment_Profile_Survey.xlsx",
                 nullptr},
        MenuCase{"SurveyTimeQuestions", false, "mnuTimeQuestionsPage", "Time_Profile_Questions.xlsx", nullptr},
        MenuCase{"SurveyImport", false, "mnuImportExcelSurvey", nullptr, "The Excel file named \"HR_Assessment_Survey\""},
        MenuCase{"HomeClean", true, "mnuCreateCleanSurveyOffHomeScreen", "HR_Assessment_Survey.xlsx", nullptr},
        MenuCase{"HomeTimeQuestions", true, "mnuTimeProfileQuestionsPage", "Time_Profile_Questions.xlsx", nullptr},
        MenuCase{"HomeImport", true, "mnuImportExcelSurvey", nullptr, "The Excel file named \"HR_Assessment_Survey\""},
        MenuCase{"HomeWebSurvey", true, "mnuImportWebSurvey", nullptr, "Two text files - one beginning with websurvey1"}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

}  // namespace
