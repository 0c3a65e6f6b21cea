#include "survey/PendingCommands.h"

namespace PendingCommands {

void CreateTimeProfileQuestionsPage() {}
void CreateCleanSurvey() {}
void CreateCompletedSurvey() {}
void ImportExcelSurvey() {}

}  // namespace PendingCommands
