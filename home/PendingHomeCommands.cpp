/*
 * Gives every command declared in the header an empty body, so that callers link and each call
 * returns at once, in whatever order the calls come.
 */
#include "home/PendingHomeCommands.h"

namespace PendingHomeCommands {

void ShowValueConnectionsScreen() {}
void HideValueConnectionsScreen() {}
void ShowTestForm() {}
void HROutsourcingValuePyramid() {}
void CreateHRValuePyramid() {}
void YarrelvaluePyramid() {}
// The parameter has no name because the body does not read it; a changed type here would define a
// new overload and leave the declared function without a body.
void CreateTieredLifecycleSheets(const std::string&) {}
void mnuWhatWeDoFunctionally_Click() {}
void mnuWhatWeDoStrategically_Click() {}
void mnuCurrentStuff_Click() {}
void mnuNewStuff_Click() {}
void mnuCurrentAndNewStuff_Click() {}
void mnuCurrentAndNewStuff_Click2() {}
void mnuShow3GroupedList_Click() {}
void Create_NEW_or_UNUSED_Services_Value_Report(const std::string&) {}
void mnuNewEElifecycleValue_Click() {}
void mnuExistingStrategicValue_Click() {}
void mnuExistingEElifecycleValue_Click() {}
void mnuAssetProtection_Click() {}
void mnuExpenseMgmt_Click() {}
void mnuLongTermCostContain_Click() {}
void mnuTurnover_Click() {}
void mnuTalentAttract_Click() {}
void mnuEmployeeProductivity_Click() {}
void mnuLeverageResources_Click() {}
// The area is not range-checked: 0 or 12 returns just as 1 to 11 do.
void TacticalReport(int) {}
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
