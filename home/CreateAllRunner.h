#pragma once

#include <functional>
#include <string>
#include <vector>

// The create-all command (the survey form's mnuCreateAllReports_Click): after
// one question it runs every workbook generator of the edition in a fixed
// order with CreatingAllReports set, so that the generators leave out their
// own questions and notices.
//
// The workbooks are saved but not opened one by one (that would open some
// forty windows): at the end the folder that holds them is opened once, and
// the saves that failed during the run are shown together in one message.
namespace CreateAllRunner {

struct Step {
    // The procedure the step calls, as "frmHome.mnuCreateReportCard_Click".
    std::string procedure;
    // Empty while that generator is not built: the step is skipped without
    // a message.
    std::function<void()> run;
};

// The steps of the edition that the switches IsSalesEdition and
// IncludeYarrelFeatures choose, in the order they run.
std::vector<Step> Steps();

// The command: the question, then the steps. A step that fails is passed
// over and the next one runs; CreatingAllReports is cleared when the list has
// run through.
void Run();

// Replaces the running of each step (nullptr: run it). Tests record the
// calls with it.
void SetStepRunner(std::function<void(const Step&)> runner);

}  // namespace CreateAllRunner
