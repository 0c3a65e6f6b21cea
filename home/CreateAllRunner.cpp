/*
 * Turns the create-all command into a list of named calls on the program's forms and works through
 * it from top to bottom. Steps picks one of two list builders by edition, and both insert the same
 * shared block after their own opening steps. A built step pairs a procedure name with a closure
 * that looks up its form when the step runs, not when the list is made. Run asks first, then
 * encloses the loop in the CreatingAllReports flag and a show batch, while RunStep keeps a failure
 * inside its own step.
 */
#include "home/CreateAllRunner.h"

#include "core/PublicVariables.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/spreadsheet/ShowWorkbook.h"
#include "survey/frmSurvey.h"
#include "timeestimate/HRTimeWorksheet.h"
#include "timeestimate/frmTimeWksht.h"

namespace CreateAllRunner {
namespace {

using PublicVariables::IncludeYarrelFeatures;
using PublicVariables::IsSalesEdition;

// Keeps the replacement runner in a function-local static, empty until SetStepRunner assigns
// through the returned reference.
std::function<void(const Step&)>& Runner()
{
    static std::function<void(const Step&)> runner;
    return runner;
}

// The member pointer alone decides what is called; the name is a separate label, so both have to
// change together when a procedure is renamed.
Step Home(const char* name, void (frmHome::*procedure)())
{
    return {std::string("frmHome.") + name, [procedure] { (frmHome::instance().*procedure)(); }};
}

Step Survey(const char* name, void (frmSurvey::*procedure)())
{
    return {std::string("frmSurvey.") + name, [procedure] { (frmSurvey::instance().*procedure)(); }};
}

// A generator that is not built yet: the step keeps its place in the list
// and does nothing.
Step NotBuiltYet(const std::string& procedure)
{
    // RunStep tests for this empty function before calling it, while a replacement runner still
    // receives the step and can record its name.
    return {procedure, {}};
}

// Written out by hand because the procedure takes an argument, which the parameterless member
// pointer of Home cannot carry.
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
                // Constructed before the flag is set, so its destructor clears the flag on a
                // normal return as well as when Command1_Click throws and RunStep swallows the
                // exception.
                struct ClearMode {
                    // A worksheet that fails half-way must not leave the
                    // next single one in estimate mode.
                    ~ClearMode() { HRTimeWorksheet::TimeWkshtEstimateMode = false; }
                } clear;
                HRTimeWorksheet::TimeWkshtEstimateMode = true;
                frmTimeWksht::instance().Command1_Click();
            }};
}

Step TieredLifecycleSheets()
{
    return NotBuiltYet("YarrelsheetCreator.CreateTieredLifecycleSheets");  // "Wexmoor" or "Velquor" by edition
}

// Survey-form generators that are not built yet.
void NotBuiltYet(std::vector<Step>& steps, std::initializer_list<const char*> surveyProcedures)
{
    // The std::string argument selects the one-step overload, which makes the entry; this overload
    // adds the form's prefix and appends.
    for (const char* name : surveyProcedures)
        steps.push_back(NotBuiltYet(std::string("frmSurvey.") + name));
}

// The steps that both lists share, from the functional offering list to the
// overall NEW services value picture.
void AddSharedSteps(std::vector<Step>& steps)
{
    NotBuiltYet(steps, {"mnuWhatWeDoFunctionally_Click"});
    steps.push_back(TimeRangeGraph());
    steps.push_back(Home("mnuTimeProfileQuestionsPage_Click", &frmHome::mnuTimeProfileQuestionsPage_Click));
    NotBuiltYet(steps, {"mnuWhatWeDoStrategically_Click"});
    steps.push_back(Home("mnu7AdvantageSummaryPage_Click", &frmHome::mnu7AdvantageSummaryPage_Click));
    steps.push_back(Home("mnuSingleValuePages_Click", &frmHome::mnuSingleValuePages_Click));
    // The switch is read while the list is built, so with it off the step is absent from the list
    // rather than passed over at run time.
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
    NotBuiltYet(steps, {"mnuAssetProtection_Click", "mnuLongTermCostContain_Click", "mnuTurnover_Click",
                "mnuTalentAttract_Click", "mnuEmployeeProductivity_Click", "mnuLeverageResources_Click"});
}

void AddTaskSheets(std::vector<Step>& steps)
{
    NotBuiltYet(steps, {"mnuCurrentStuff_Click", "mnuNewStuff_Click", "mnuCurrentAndNewStuff_Click"});
}

std::vector<Step> SalesSteps()
{
    std::vector<Step> steps;
    steps.push_back(Home("HROutsourcingValuePyramid", &frmHome::HROutsourcingValuePyramid));
    AddSharedSteps(steps);
    // Here the strategic reports come before the lifecycle picture; AssessmentSteps places them
    // after it, which is why neither belongs to the shared block.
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
    NotBuiltYet(steps, {"mnuRecruitingReport_Click", "mnuHiringReport_Click", "mnuCompensationReport_Click",
                "mnuBenefitsReport_Click", "mnuPayrollAndTax_Click", "mnuPerformanceMgmntReport_Click",
                "mnuWorkplaceLiabilityReport_Click", "mnuSafetyWCreport_Click", "mnuComplianceReport_Click",
                "mnuRecordsHRISreport_Click", "mnuSeparationReport_Click"});
    AddTaskSheets(steps);
    return steps;
}

void RunStep(const Step& step)
{
    try {
        // A replacement runner takes over entirely, also for steps with an empty function, and
        // what it throws is swallowed here too.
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
    // The runner stays in force for later runs until it is replaced; an empty function brings back
    // the normal calls.
    Runner() = std::move(runner);
}

void Run()
{
    const std::string question =
        IsSalesEdition ? "Are you sure you'd like to create 27 Excel Sheets/Reports now?  This may take a few "
                         "minutes, depending on the speed of your computer."
                       : "Are you sure you'd like to create all 40 Sheets/Reports (Excel files) now?  This may take a "
                         "few minutes, depending on the speed of your computer.";
    // No and Cancel both leave here, before the flag or the batch has been touched.
    if (Dialogs::MsgBox(question, Dialogs::vbYesNoCancel + Dialogs::vbQuestion, "Create all reports now?") !=
        Dialogs::vbYes)
        return;

    // The list is fixed before the first generator runs, so a switch that changes during the run
    // does not alter it.
    const std::vector<Step> steps = Steps();
    // Set before the first step because the generators consult it. RunStep lets no exception out,
    // so the loop cannot bypass the two closing statements.
    PublicVariables::CreatingAllReports = true;
    Spreadsheet::BeginShowBatch();
    for (const Step& step : steps)
        RunStep(step);
    PublicVariables::CreatingAllReports = false;
    // Ends the batch after the flag is cleared, so what is shown here no longer counts as part of
    // the create-all mode.
    Spreadsheet::EndShowBatch();
}

}  // namespace CreateAllRunner
