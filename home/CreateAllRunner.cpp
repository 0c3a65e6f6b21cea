#include "home/CreateAllRunner.h"

#include "core/PublicVariables.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/spreadsheet/ShowWorkbook.h"
#include "reports/sheets/YarrelsheetCreator.h"
#include "survey/frmSurvey.h"
#include "timeestimate/HRTimeWorksheet.h"
#include "timeestimate/frmTimeWksht.h"

namespace CreateAllRunner {
namespace {

using PublicVariables::IncludeYarrelFeatures;
using PublicVariables::IsSalesEdition;

std::function<void(const Step&)>& Runner()
{
    static std::function<void(const Step&)> runner;
    return runner;
}

Step Home(const char* name, void (frmHome::*procedure)())
{
    return {std::string("frmHome.") + name, [procedure] { (frmHome::instance().*procedure)(); }};
}

Step Survey(const char* name, void (frmSurvey::*procedure)())
{
    return {std::string("frmSurvey.") + name, [procedure] { (frmSurvey::instance().*procedure)(); }};
}

Step NewServicesValuePicture()
{
    return {"frmHome.Create_NEW_or_UNUSED_Services_Value_Report",
            [] { frmHome::instance().Create_NEW_or_UNUSED_Services_Value_Report("Prospect"); }};
}

Step TimeRangeGraph()
{
    return {"frmTimeWksht.CreateTimeRangeGraphInExcel", [] { frmTimeWksht::instance().CreateTimeRangeGraphInExcel(); }};
}

Step TimeEstimateWorksheet()
{
    return {"frmTimeWksht.Command1_Click", [] {
                struct ClearMode {
                    // A worksheet that fails half-way must not leave the
                    // next single one in estimate mode.
                    ~ClearMode() { HRTimeWorksheet::TimeWkshtEstimateMode = false; }
                } clear;
                HRTimeWorksheet::TimeWkshtEstimateMode = true;
                frmTimeWksht::instance().Command1_Click();
            }};
}

// "Wexmoor" in the sales list, "Velquor" in the other.
Step TieredLifecycleSheets()
{
    const char* code = IsSalesEdition ? "Wexmoor" : "Velquor";
    return {"YarrelsheetCreator.CreateTieredLifecycleSheets",
            [code] { YarrelsheetCreator::CreateTieredLifecycleSheets(Variant(code)); }};
}

// The steps that both lists share, from the functional offering list to the
// overall NEW services value picture.
void AddSharedSteps(std::vector<Step>& steps)
{
    steps.push_back(Survey("mnuWhatWeDoFunctionally_Click", &frmSurvey::mnuWhatWeDoFunctionally_Click));
    steps.push_back(TimeRangeGraph());
    steps.push_back(Home("mnuTimeProfileQuestionsPage_Click", &frmHome::mnuTimeProfileQuestionsPage_Click));
    steps.push_back(Survey("mnuWhatWeDoStrategically_Click", &frmSurvey::mnuWhatWeDoStrategically_Click));
    steps.push_back(Home("mnu7AdvantageSummaryPage_Click", &frmHome::mnu7AdvantageSummaryPage_Click));
    steps.push_back(Home("mnuSingleValuePages_Click", &frmHome::mnuSingleValuePages_Click));
    if (IncludeYarrelFeatures)
        steps.push_back(TieredLifecycleSheets());
    steps.push_back(Survey("mnuCreateCleanSurvey_Click", &frmSurvey::mnuCreateCleanSurvey_Click));
    steps.push_back(Survey("mnuCreateCompletedSurvey_Click", &frmSurvey::mnuCreateCompletedSurvey_Click));
    steps.push_back(Survey("mnuHRtimeWrksht_Click", &frmSurvey::mnuHRtimeWrksht_Click));
    steps.push_back(TimeEstimateWorksheet());
    steps.push_back(Survey("mnuHRcostsWrksht_Click", &frmSurvey::mnuHRcostsWrksht_Click));
    steps.push_back(Home("mnuCreateReportCard_Click", &frmHome::mnuCreateReportCard_Click));
    steps.push_back(NewServicesValuePicture());
}

Step LifecycleValuePicture()
{
    return Home("mnuNewEElifecycleValue_Click", &frmHome::mnuNewEElifecycleValue_Click);
}

void AddStrategicReports(std::vector<Step>& steps)
{
    steps.push_back(Survey("mnuAssetProtection_Click", &frmSurvey::mnuAssetProtection_Click));
    steps.push_back(Survey("mnuLongTermCostContain_Click", &frmSurvey::mnuLongTermCostContain_Click));
    steps.push_back(Survey("mnuTurnover_Click", &frmSurvey::mnuTurnover_Click));
    steps.push_back(Survey("mnuTalentAttract_Click", &frmSurvey::mnuTalentAttract_Click));
    steps.push_back(Survey("mnuEmployeeProductivity_Click", &frmSurvey::mnuEmployeeProductivity_Click));
    steps.push_back(Survey("mnuLeverageResources_Click", &frmSurvey::mnuLeverageResources_Click));
}

void AddTaskSheets(std::vector<Step>& steps)
{
    steps.push_back(Survey("mnuCurrentStuff_Click", &frmSurvey::mnuCurrentStuff_Click));
    steps.push_back(Survey("mnuNewStuff_Click", &frmSurvey::mnuNewStuff_Click));
    steps.push_back(Survey("mnuCurrentAndNewStuff_Click", &frmSurvey::mnuCurrentAndNewStuff_Click));
}

std::vector<Step> SalesSteps()
{
    std::vector<Step> steps;
    steps.push_back(Home("HROutsourcingValuePyramid", &frmHome::HROutsourcingValuePyramid));
    AddSharedSteps(steps);
    AddStrategicReports(steps);
    if (IncludeYarrelFeatures)
        steps.push_back(LifecycleValuePicture());
    AddTaskSheets(steps);
    return steps;
}

std::vector<Step> AssessmentSteps()
{
    std::vector<Step> steps;
    steps.push_back(Home("mnuCreateHRValuePyramid_Click", &frmHome::mnuCreateHRValuePyramid_Click));
    steps.push_back(Survey("mnuHRvalueMatrix_Click", &frmSurvey::mnuHRvalueMatrix_Click));
    if (IncludeYarrelFeatures)
        steps.push_back(Home("YarrelvaluePyramid", &frmHome::YarrelvaluePyramid));
    AddSharedSteps(steps);
    if (IncludeYarrelFeatures)
        steps.push_back(LifecycleValuePicture());
    AddStrategicReports(steps);
    // The tactical reports of lifecycle areas 1 to 11.
    for (const auto& [name, report] : std::initializer_list<std::pair<const char*, void (frmSurvey::*)()>>{
             {"mnuRecruitingReport_Click", &frmSurvey::mnuRecruitingReport_Click},
             {"mnuHiringReport_Click", &frmSurvey::mnuHiringReport_Click},
             {"mnuCompensationReport_Click", &frmSurvey::mnuCompensationReport_Click},
             {"mnuBenefitsReport_Click", &frmSurvey::mnuBenefitsReport_Click},
             {"mnuPayrollAndTax_Click", &frmSurvey::mnuPayrollAndTax_Click},
             {"mnuPerformanceMgmntReport_Click", &frmSurvey::mnuPerformanceMgmntReport_Click},
             {"mnuWorkplaceLiabilityReport_Click", &frmSurvey::mnuWorkplaceLiabilityReport_Click},
             {"mnuSafetyWCreport_Click", &frmSurvey::mnuSafetyWCreport_Click},
             {"mnuComplianceReport_Click", &frmSurvey::mnuComplianceReport_Click},
             {"mnuRecordsHRISreport_Click", &frmSurvey::mnuRecordsHRISreport_Click},
             {"mnuSeparationReport_Click", &frmSurvey::mnuSeparationReport_Click}})
        steps.push_back(Survey(name, report));
    AddTaskSheets(steps);
    return steps;
}

void RunStep(const Step& step)
{
    try {
        if (Runner())
            Runner()(step);
        else if (step.run)
            step.run();
    } catch (...) {
        // Skip on error: a failing generator only loses its own workbook.
    }
}

}  // namespace

std::vector<Step> Steps()
{
    return IsSalesEdition ? SalesSteps() : AssessmentSteps();
}

void SetStepRunner(std::function<void(const Step&)> runner)
{
    Runner() = std::move(runner);
}

void Run()
{
    const std::string question =
        IsSalesEdition ? "Are you sure you'd like to create 27 Excel Sheets/Reports now?  This may take a few "
                         "minutes, depending on the speed of your computer."
                       : "Are you sure you'd like to create all 40 Sheets/Reports (Excel files) now?  This may take a "
                         "few minutes, depending on the speed of your computer.";
    if (Dialogs::MsgBox(question, Dialogs::vbYesNoCancel + Dialogs::vbQuestion, "Create all reports now?") !=
        Dialogs::vbYes)
        return;

    const std::vector<Step> steps = Steps();
    PublicVariables::CreatingAllReports = true;
    Spreadsheet::BeginShowBatch();
    for (const Step& step : steps)
        RunStep(step);
    PublicVariables::CreatingAllReports = false;
    Spreadsheet::EndShowBatch();
}

}  // namespace CreateAllRunner
