#include "home/PendingHomeCommands.h"

namespace PendingHomeCommands {

void ImportWebSurvey() {}

}  // namespace PendingHomeCommands
