#include "home/PendingHomeCommands.h"

namespace PendingHomeCommands {

void ShowTestForm() {}
void ImportWebSurvey() {}
void CreateTieredLifecycleSheets(const std::string&) {}
void mnuWhatWeDoFunctionally_Click() {}
void mnuWhatWeDoStrategically_Click() {}
void mnuShow3GroupedList_Click() {}
void mnuCheckAllAdmin_Click() {}
void mnuOptimizeAnArea_Click() {}
void mnuPrintHomeScreenMenuNames_Click() {}
void mnuCreateUserSpecificSampleProfile_Click() {}
void mnuExportTimeAssumptionsArray_Click() {}
void mnuCreateWordDoc_Click() {}
void CreateFourBucketPages() {}
void mnuExportValueAndTimeArraysToExcel_Click() {}
void ExportFeeInclusiveHRBIF() {}
void ExportSelectedArray() {}

}  // namespace PendingHomeCommands
