#pragma once

#include <string>

// Commands of the home form whose work lives in parts of the program that
// are not there yet: screens, workbook generators and tools. Each is the one
// place its menu item calls; until its owner fills it in it shows nothing
// and changes nothing. Names follow the procedures the home form's commands
// reach.
namespace PendingHomeCommands {

// The web-survey import.
void ImportWebSurvey();

}  // namespace PendingHomeCommands
