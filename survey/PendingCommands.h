#pragma once

// Commands of the survey form whose work lives in parts of the program that
// are not there yet. Each is the one place its menu item calls; until its
// owner fills it in it shows nothing and changes nothing.
namespace PendingCommands {

// The time-profile questions page of the home form's command.
void CreateTimeProfileQuestionsPage();
// The blank and the filled survey workbooks, and the import of a completed one.
void CreateCleanSurvey();
void CreateCompletedSurvey();
void ImportExcelSurvey();

}  // namespace PendingCommands
