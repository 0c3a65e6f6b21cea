#include "survey/PendingCommands.h"

namespace PendingCommands {

void ShowInstructions(int) {}
void CreateNewProspectFolder() {}
void OpenFirmWebSite() {}
void CreateTimeProfileQuestionsPage() {}
void CreateCleanSurvey() {}
void CreateCompletedSurvey() {}
void ImportExcelSurvey() {}
void CreateHRValueMatrix() {}
void CreateValuePicLowerHalfConsolidated() {}
void CreateValuePicLowerHalfAligned() {}
void ShowHelp() {}
void PrintStartUpInstructions() {}
void CreateAllReports() {}
void ShowAbout() {}

}  // namespace PendingCommands
