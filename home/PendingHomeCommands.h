#pragma once

#include <string>

// Commands of the home form whose work lives in parts of the program that
// are not there yet: screens, workbook generators and tools. Each is the one
// place its menu item calls; until its owner fills it in it shows nothing
// and changes nothing. Names follow the procedures the home form's commands
// reach.
namespace PendingHomeCommands {

// Screens (each shows its screen and hides the home form).
void ShowValueConnectionsScreen();  // frmViewValue
// Hides frmViewValue, which loads it hidden when it is not there yet; the
// matrix screen's load runs it.
void HideValueConnectionsScreen();
void ShowTestForm();                // frmTest, before the printable dashboard

// Value illustration sheets.
void HROutsourcingValuePyramid();
void CreateHRValuePyramid();
void YarrelvaluePyramid();
void CreateTieredLifecycleSheets(const std::string& editionCode);

// Task and offering sheets.
void mnuWhatWeDoFunctionally_Click();
void mnuWhatWeDoStrategically_Click();  // reads and clears Landscape2page
void mnuCurrentStuff_Click();
void mnuNewStuff_Click();
void mnuCurrentAndNewStuff_Click();
void mnuCurrentAndNewStuff_Click2();
void mnuShow3GroupedList_Click();

// Value impact reports.
void Create_NEW_or_UNUSED_Services_Value_Report(const std::string& kind);  // "Prospect" or "Client"
void mnuNewEElifecycleValue_Click();
void mnuExistingStrategicValue_Click();
void mnuExistingEElifecycleValue_Click();
void mnuAssetProtection_Click();
void mnuExpenseMgmt_Click();
void mnuLongTermCostContain_Click();
void mnuTurnover_Click();
void mnuTalentAttract_Click();
void mnuEmployeeProductivity_Click();
void mnuLeverageResources_Click();
// The tactical report of a lifecycle area, 1 (Recruiting) to 11 (Separation).
void TacticalReport(int area);

// The hidden tools menu.
void mnuCheckAllAdmin_Click();
void mnuOptimizeAnArea_Click();
void mnuPrintHomeScreenMenuNames_Click();
void mnuCreateUserSpecificSampleProfile_Click();
void mnuExportTimeAssumptionsArray_Click();
void mnuCreateWordDoc_Click();
void CreateFourBucketPages();
void mnuExportValueAndTimeArraysToExcel_Click();
void ExportFeeInclusiveHRBIF();
void ExportSelectedArray();

}  // namespace PendingHomeCommands
