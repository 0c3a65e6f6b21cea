#include "home/PendingHomeCommands.h"

namespace PendingHomeCommands {

void ImportWebSurvey() {}
void CreateTieredLifecycleSheets(const std::string&) {}
void mnuWhatWeDoFunctionally_Click() {}
void mnuWhatWeDoStrategically_Click() {}
void mnuShow3GroupedList_Click() {}

}  // namespace PendingHomeCommands
