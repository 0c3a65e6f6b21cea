/*
 * Checks the run that creates all reports from two sides. The RecordedRun tests swap the step
 * runner for a recorder, so the question, the order of the steps and the flags held during them
 * can be checked without building a workbook. The CreateAllRun tests start the program with a data
 * file, click the real menu item and look at the files on disk, the boxes shown and the folders
 * opened. Edition, run flags, scripted answers and shown boxes are global, so a test sets the
 * edition and queues its answers before it starts a run.
 */
#include "home/CreateAllRunner.h"

#include "core/ClientDataFileTestSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "platform/spreadsheet/ShowWorkbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "support/Doubles.h"
#include "survey/frmSurvey.h"
#include "timeestimate/HRTimeWorksheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace PV = PublicVariables;
using TestDoubles::dialogs;
using TestDoubles::shell;

// One step as the recorder saw it. The two flags are copied while the step is running, since both
// are expected to be off again once the run has returned.
struct Call {
    std::string procedure;
    bool creatingAll = false;
    bool batch = false;
};

// Records the steps in place of running them.
class RecordedRun : public testing::Test {
protected:
    void SetUp() override
    {
        // The recorder captures this fixture by pointer, so it must not stay installed after the
        // fixture is gone; TearDown takes it out.
        CreateAllRunner::SetStepRunner([this](const CreateAllRunner::Step& step) {
            // The step is recorded before the throw, so a failing step still counts among the
            // calls.
            calls.push_back({step.procedure, PV::CreatingAllReports, Spreadsheet::ShowBatchActive()});
            // While failing is left empty it equals no procedure name, and no step throws.
            if (step.procedure == failing)
                throw std::runtime_error("the generator failed");
        });
    }
    void TearDown() override { CreateAllRunner::SetStepRunner(nullptr); }

    std::vector<std::string> Procedures() const
    {
        // Drops the flags, leaving names in call order that can be compared with an expected list
        // in one assertion.
        std::vector<std::string> out;
        for (const Call& call : calls)
            out.push_back(call.procedure);
        return out;
    }

    std::vector<Call> calls;
    std::string failing;
};

// Both texts are compared in full, double spaces included. The 27 and the 40 belong to the wording
// and are not the number of steps, which is 25 or 23 for sales and 38 or 35 for assessment.
const std::string SalesQuestion = "Are you sure you'd like to create 27 Excel Sheets/Reports now?  This may take a "
                                  "few minutes, depending on the speed of your computer.";
const std::string AssessmentQuestion = "Are you sure you'd like to create all 40 Sheets/Reports (Excel files) now?  "
                                       "This may take a few minutes, depending on the speed of your computer.";

TEST_F(RecordedRun, AnythingButYesBuildsNothing)
{
    struct Case {
        EditionPreset preset;
        const std::string& question;
        int answer;  // Cancel also stands for a box closed without a button
    } cases[] = {
        {EditionPreset::Dunmere, SalesQuestion, Dialogs::vbNo},
        {EditionPreset::Dunmere, SalesQuestion, Dialogs::vbCancel},
        {EditionPreset::Korvex, AssessmentQuestion, Dialogs::vbNo},
        {EditionPreset::Korvex, AssessmentQuestion, Dialogs::vbCancel},
    };
    for (const Case& c : cases) {
        PV::SetEdition(c.preset);
        // The boxes of the previous case must go first, or the count of one below would fail from
        // the second case on.
        dialogs().reset();
        dialogs().answer(c.answer);
        CreateAllRunner::Run();
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().boxes[0].text, c.question);
        EXPECT_EQ(dialogs().boxes[0].title, "Create all reports now?");
        EXPECT_EQ(dialogs().boxes[0].style, Dialogs::vbYesNoCancel + Dialogs::vbQuestion);
        // The calls are not cleared between the cases, so a step run after any of the four answers
        // fails the test.
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(PV::CreatingAllReports);
        EXPECT_TRUE(shell().opened.empty());
    }
}

// Puts the form's name before each procedure, so "mnuTurnover_Click" becomes
// "frmSurvey.mnuTurnover_Click", the form in which the recorder receives it.
std::vector<std::string> SurveyProcedures(std::initializer_list<const char*> names)
{
    std::vector<std::string> out;
    for (const char* name : names)
        out.push_back(std::string("frmSurvey.") + name);
    return out;
}

// Appends the parts in the order given. An empty part adds nothing, which lets a switched-off step
// stand in the list as an empty vector.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST_F(RecordedRun, CallOrderPerEditionAndLifecycleSwitch)
{
    const std::vector<std::string> strategic =
        SurveyProcedures({"mnuAssetProtection_Click", "mnuLongTermCostContain_Click", "mnuTurnover_Click",
                          "mnuTalentAttract_Click", "mnuEmployeeProductivity_Click", "mnuLeverageResources_Click"});
    const std::vector<std::string> tactical = SurveyProcedures(
        {"mnuRecruitingReport_Click", "mnuHiringReport_Click", "mnuCompensationReport_Click",
         "mnuBenefitsReport_Click", "mnuPayrollAndTax_Click", "mnuPerformanceMgmntReport_Click",
         "mnuWorkplaceLiabilityReport_Click", "mnuSafetyWCreport_Click", "mnuComplianceReport_Click",
         "mnuRecordsHRISreport_Click", "mnuSeparationReport_Click"});
    const std::vector<std::string> taskSheets =
        SurveyProcedures({"mnuCurrentStuff_Click", "mnuNewStuff_Click", "mnuCurrentAndNewStuff_Click"});
    const std::vector<std::string> surveysToReportCard = {
        "frmSurvey.mnuCreateCleanSurvey_Click",     "frmSurvey.mnuCreateCompletedSurvey_Click",
        "frmSurvey.mnuHRtimeWrksht_Click",          "frmTimeWksht.Command1_Click",
        "frmSurvey.mnuHRcostsWrksht_Click",         "frmHome.mnuCreateReportCard_Click",
        "frmHome.Create_NEW_or_UNUSED_Services_Value_Report"};
    const std::string tiered = "YarrelsheetCreator.CreateTieredLifecycleSheets";
    const std::string lifecycleValue = "frmHome.mnuNewEElifecycleValue_Click";
    // A list of one step when the switch is on and of none when it is off, for use as a part of
    // Joined.
    const auto optional = [](bool on, const std::string& procedure) {
        return on ? std::vector<std::string>{procedure} : std::vector<std::string>{};
    };

    for (const bool yarrel : {true, false}) {
        // With the lifecycle features the parts add up to 7 + 1 + 7 + 6 + 1 + 3 = 25 steps;
        // without them the two optional parts are empty and 23 remain.
        const std::vector<std::string> sales = Joined({
            {"frmHome.HROutsourcingValuePyramid", "frmSurvey.mnuWhatWeDoFunctionally_Click",
             "frmTimeWksht.CreateTimeRangeGraphInExcel", "frmHome.mnuTimeProfileQuestionsPage_Click",
             "frmSurvey.mnuWhatWeDoStrategically_Click", "frmHome.mnu7AdvantageSummaryPage_Click",
             "frmHome.mnuSingleValuePages_Click"},
            optional(yarrel, tiered),
            surveysToReportCard,
            strategic,
            optional(yarrel, lifecycleValue),
            taskSheets,
        });
        // Here the sum is 2 + 1 + 6 + 1 + 7 + 1 + 6 + 11 + 3 = 38, or 35 without the three
        // optional steps. The lifecycle value step comes before the strategic reports, while in
        // the sales run it follows them.
        const std::vector<std::string> assessment = Joined({
            {"frmHome.mnuCreateHRValuePyramid_Click", "frmSurvey.mnuHRvalueMatrix_Click"},
            optional(yarrel, "frmHome.YarrelvaluePyramid"),
            {"frmSurvey.mnuWhatWeDoFunctionally_Click", "frmTimeWksht.CreateTimeRangeGraphInExcel",
             "frmHome.mnuTimeProfileQuestionsPage_Click", "frmSurvey.mnuWhatWeDoStrategically_Click",
             "frmHome.mnu7AdvantageSummaryPage_Click", "frmHome.mnuSingleValuePages_Click"},
            optional(yarrel, tiered),
            surveysToReportCard,
            optional(yarrel, lifecycleValue),
            strategic,
            tactical,
            taskSheets,
        });
        struct Case {
            EditionPreset preset;
            const std::vector<std::string>& expected;
            // Written out by hand as a second check: an entry lost from a list shared by both
            // editions shows up as a wrong length.
            std::size_t length;
        } cases[] = {{EditionPreset::Dunmere, sales, yarrel ? 25u : 23u},
                     {EditionPreset::Korvex, assessment, yarrel ? 38u : 35u}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.preset == EditionPreset::Dunmere ? "sales" : "assessment") +
                         (yarrel ? " with" : " without") + " lifecycle features");
            PV::SetEdition(c.preset);
            // Set after the edition, so that the value under test is the one in force when the run
            // starts, whatever choosing an edition does to it.
            PV::IncludeYarrelFeatures = yarrel;
            // One fixture serves all four combinations, so the steps of the previous run have to
            // be dropped here.
            calls.clear();
            dialogs().reset();
            dialogs().answer(Dialogs::vbYes);
            CreateAllRunner::Run();
            EXPECT_EQ(Procedures(), c.expected);
            EXPECT_EQ(calls.size(), c.length);
            for (const Call& call : calls) {
                // Both flags must hold during every step, the first and the last included, and be
                // off again after the run.
                EXPECT_TRUE(call.creatingAll) << call.procedure;
                EXPECT_TRUE(call.batch) << call.procedure;
            }
            EXPECT_FALSE(PV::CreatingAllReports);
            EXPECT_FALSE(Spreadsheet::ShowBatchActive());
            EXPECT_EQ(dialogs().boxes.size(), 1u) << "no closing message";
        }
    }
}

TEST_F(RecordedRun, AFailingStepDoesNotEndTheRun)
{
    PV::SetEdition(EditionPreset::Korvex);
    // The first name is the second step of the assessment run, so the steps after it must still be
    // called. The other is the last step, where the flags must be put back although nothing
    // follows the exception.
    for (const char* procedure : {"frmSurvey.mnuHRvalueMatrix_Click", "frmSurvey.mnuCurrentAndNewStuff_Click"}) {
        SCOPED_TRACE(procedure);
        failing = procedure;
        calls.clear();
        dialogs().reset();
        dialogs().answer(Dialogs::vbYes);
        CreateAllRunner::Run();
        // The full count, with the failing step included. It assumes the lifecycle features are
        // on, since the run has 35 steps without them.
        EXPECT_EQ(calls.size(), 38u);
        EXPECT_FALSE(PV::CreatingAllReports);
        EXPECT_FALSE(Spreadsheet::ShowBatchActive());
    }
}

// The whole run with the generators built so far: the workbooks are saved
// in the program folder, not opened one by one; the folder is opened once,
// and the saves that failed are told together at the end.
TEST(CreateAllRun, SavesTheWorkbooksAndOpensTheirFolderOnce)
{
    namespace fs = std::filesystem;
    DataFileTestSupport::StartProgram(EditionPreset::Korvex, DataFileTestSupport::FillClientAnswers);
    PV::AutoSaveExcelFiles = true;
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    const std::string folder = TestDoubles::programFolder();
    // A directory that already has the workbook's name makes this one save fail while the others
    // go through.
    fs::create_directory(folder + "/HR_Costs_Wksht.xlsx");  // a folder in the way

    dialogs().acceptUnscripted = false;
    // Answers are queued in the order the boxes appear: the question before the first step, the
    // failed saves after the last.
    dialogs().answer(Dialogs::vbYes);  // the question
    dialogs().answer(Dialogs::vbOK);   // the failed saves
    frmSurvey::instance().mnuCreateAllReports_Click();

    for (const char* file : {"Time_Savings_Range_Graph_(Hours).xlsx", "7_Advantage_Summary_Page.xlsx",
                             "6_Tiered_EE_Lifecycle_Sheets.xlsx", "HR_Time_Wksht.xlsx", "HR_Time_Wksht_Estimate.xlsx",
                             "Report_Card.xlsx", "Current_HR_Functions.xlsx", "New_HR_Services.xlsx",
                             "Current_and_New_HR_Services.xlsx", "Functional_Service_List.xlsx",
                             "Value_Focused_Service_List.xlsx", "11_Tiered_EE_Lifecycle_Sheets.xlsx"})
        EXPECT_TRUE(fs::exists(folder + "/" + file)) << file;
    // Tests for a regular file because the path itself does exist, as the directory made above.
    EXPECT_FALSE(fs::is_regular_file(folder + "/HR_Costs_Wksht.xlsx"));
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    const std::string failed = "This workbook could not be saved:\r\r" + folder + "/HR_Costs_Wksht.xlsx";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // whatever the box says after the path is left unchecked.
    EXPECT_EQ(dialogs().boxes[1].text.rfind(failed, 0), 0u);
    ASSERT_EQ(shell().opened.size(), 2u) << "the program folder and the one temporary folder, once each";
    // The program folder has to be the first one opened; the temporary folder comes second.
    EXPECT_EQ(shell().opened[0], folder);
    EXPECT_FALSE(PV::CreatingAllReports);
    // The run writes both the time worksheet and its estimate, and this global mode must be off
    // again when it ends.
    EXPECT_FALSE(HRTimeWorksheet::TimeWkshtEstimateMode);
}

// A data file written before the name box refused control characters can
// hold one in the client's name. Nobody typed it: it is told once, when the
// file is read, and left out; the run (which loads the time-factor form and
// fills its name box) asks for no retyping, and the workbooks have the name
// without it.
TEST(CreateAllRun, AControlCharacterInTheClientsNameIsToldOnceWhereTheNameIsRead)
{
    dialogs().acceptUnscripted = false;
    // Queued before StartProgram, because the message comes up while the data file is being read.
    dialogs().answer(Dialogs::vbOK);  // the load's message
    DataFileTestSupport::StartProgram(EditionPreset::Korvex, [] {
        DataFileTestSupport::FillClientAnswers();
        // Overwrites the client's name among the filled answers with one that has a tab (U+0009)
        // in the middle, so the file to be loaded contains it.
        PV::Qendraarray(0, 6) = Variant("Acme\tWidgets");
    });
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].text,
              "The client's name in the Vantorel software data file (Korvexdata.txt) holds a control character (such "
              "as a tab or a line break; here U+0009), which a client's name cannot hold.  It is left out: the "
              "screens and the workbooks show the name as \"AcmeWidgets\".");
    EXPECT_EQ(dialogs().boxes[0].style, Dialogs::vbOKOnly + Dialogs::vbExclamation);
    EXPECT_EQ(PV::ProspectName, "AcmeWidgets");
    PV::AutoSaveExcelFiles = true;
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);

    dialogs().answer(Dialogs::vbYes);
    frmSurvey::instance().mnuCreateAllReports_Click();
    // The load's message and the question make two; a request to retype the name or a report of
    // failed saves would be a third. On failure the last box's text is printed.
    ASSERT_EQ(dialogs().boxes.size(), 2u) << dialogs().boxes.back().text;
    EXPECT_EQ(dialogs().boxes[1].text, AssessmentQuestion);
    // The stored answer itself must be clean as well, not just the name kept in ProspectName.
    EXPECT_EQ(PV::Qendraarray(0, 6), Variant("AcmeWidgets"));

    const Spreadsheet::ReadResult card =
        Spreadsheet::ReadWorkbook(TestDoubles::programFolder() + "/Report_Card.xlsx");
    ASSERT_TRUE(card.ok()) << card.message;
    // Searching for "Acme" finds the name with or without the tab, so a cell that still held the
    // tab would be collected here and then fail the comparison below.
    std::vector<std::string> named;
    for (const Spreadsheet::ReadSheet& sheet : card.sheets)
        for (const auto& [at, cell] : sheet.cells)
            if (cell.text.str().find("Acme") != std::string::npos)
                named.push_back(cell.text.str());
    // Without this the loop below would pass on an empty list, even if the name were missing from
    // the report card.
    ASSERT_FALSE(named.empty());
    for (const std::string& text : named)
        EXPECT_THAT(text, testing::HasSubstr("AcmeWidgets"));
}

}  // namespace
