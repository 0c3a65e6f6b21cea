/*
 * Reshapes the home form's menu for the running edition by setting captions, visibility and
 * enabled states on menu items found by name. The layout functions work through small helpers that
 * reach the form through Home(). The layouts stack: none resets what another did, so where two
 * touch the same item the later call wins, and frmHome::Form_Load calls them in a fixed order.
 * Besides the home menu, the client-retention variant also hides a label of the home form and menu
 * items of the survey form.
 */
#include "home/VersionController.h"

#include "core/PublicVariables.h"
#include "home/frmHome.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "survey/frmSurvey.h"

#include <initializer_list>

namespace VersionController {
namespace {

const QWidget* Home()
{
    return &frmHome::instance();
}

void Hide(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        Menus::SetVisible(Home(), name, false);
}

void Show(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        Menus::SetVisible(Home(), name, true);
}

void Disable(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        Menus::SetEnabled(Home(), name, false);
}

void Caption(const char* name, const char* caption)
{
    Menus::SetCaption(Home(), name, caption);
}

// The client-retention variant of the sales layout.
void SetClientRetentionMenus()
{
    // Runs after the value sales layout and overrides parts of it; mnuSepBar15, for one, ends up
    // hidden here even if ShowRetentionTools has just shown it.
    Caption("mnuParentValueIllustrationsGeneric", "Pellanor \"Sales Sheets\"  |");
    Hide({"mnuGeneralInstructionsForSalesSheets"});
    Show({"mnuCreateYarrelvaluePyr"});
    Hide({"mnuWhatWeDoFunctionally", "mnuTimeRangeGraph", "mnuExampleCompletedHRTimeEstimate", "mnuSalesSheet5",
          "mnu7AdvantageSummaryPage", "mnuParentSingleValuePages", "mnuCreateSalesSheetTemplateFolder", "mnuSepBar4",
          "mnuSepBar10", "mnuSepBar5", "mnuSepBar9"});
    const frmSurvey* survey = &frmSurvey::instance();
    // These three items belong to the survey form's menu, so they cannot go through Hide, which
    // looks on the home form.
    for (const char* name : {"mnuSepBar6", "mnuFillSample", "mnuFillSampleTimeOnlyProfile"})
        Menus::SetVisible(survey, name, false);
    Caption("mnuExcelReportsParent", "Custom Business Value \"Report Sheets\" (Excel)  |");
    Hide({"mnuCustomSolutionsInstructions", "mnuCreateValueReports"});
    Show({"mnuRetentionParent"});
    Hide({"mnuSepBar15", "mnuSepBar12", "mnuCreateReportCard", "mnuExpenseMgmt", "mnuAssetProtection",
          "mnuLongTermCostContain", "mnuTurnover", "mnuTalentAttract", "mnuEmployeeProductivity",
          "mnuLeverageResources", "mnuSepBar7", "mnuFunctionalHRReports"});
    frmHome::instance().Label12->SetVisible(false);
    Hide({"mnuHelp", "mnuPrintStartUpInstructions"});
    SetHelpCaption();
    Hide({"mnuUserTools"});
}

}  // namespace

void SetHelpCaption()
{
    Menus::SetCaption(Home(), "mnuHelp",
                      PublicVariables::ProductCode + " Help (link to Training / Instructions webpage)");
}

void SetValueSalesMenus()
{
    using namespace PublicVariables;
    // During a load, frmHome::Form_Load later puts its own captions on this item and on
    // mnuExcelReportsParent.
    Caption("mnuParentValueIllustrationsGeneric", "Pellanor \"Sales Sheets\"  |");
    Hide({"mnuHRValuePyramid", "mnuShowFullHRValuePyramid", "mnuSepBar4", "mnuShowHRVM", "mnuShowFullHRVM",
          "mnuSepBar10", "mnuCreateHRValueMatrix", "mnuImpactRankWrkshtsParent"});
    Caption("mnuGeneralInstructionsForSalesSheets", "General Instructions for Sales Sheets");
    Caption("mnuCreateSalesSheetTemplateFolder", "Create 'Sales Sheet' Template Folder");
    Caption("mnuTimeRangeGraph", "Time Savings Range Graph");
    Caption("mnuCreateTimeSavingsGraph", "Create Time Savings Range Graph");
    Caption("mnuTotalHRValueSheetsParent", "TOTAL Value Illustration Sheet");
    Caption("mnuCreateHRValuePyramid", "HR Outsourcing Value Pyramid");
    Hide({"mnuShowValueConnector"});
    Caption("mnuExcelReportsParent", "Custom Business Value \"Proposal Sheets\" (Excel)");
    Hide({"mnuSettingsForReports", "mnuImpactRankWrkshtsParent", "mnuSelectSolutionsParent"});
    Caption("mnuCreateValueReports", "Business Value Impact Reports (Excel)");
    Hide({"mnuCreateServiceBreakout"});
    Caption("mnuCreateReportCard", "Business Value Score Card / Dashboard");
    Caption("mnuOverallNewServicesValue", "Overall NEW Services Value Picture");
    SetHelpCaption();
    // Replaces the count of 35 or 38 that frmHome::Form_Load wrote just before it called this
    // layout.
    Caption("mnuCreateAllReports", "Create ALL 27 'Sales Sheets', 'Worksheets', 'Proposal Sheets' (Excel)");
    if (ShowRetentionTools)
        Show({"mnuCreateYarrelvaluePyr", "mnuSepBar15", "mnuRetentionParent"});
    // Has to stay last: the variant narrows the finished sales layout, and a Caption or Show
    // placed after it could undo parts of it.
    if (IsClientRetentionEdition)
        SetClientRetentionMenus();
}

void SetTimeSavingsMenus()
{
    // Nothing in this namespace enables an item again, and showing one later, as
    // frmHome::Form_Load does with mnu7AdvantageSummaryPage outside the sales edition, leaves it
    // greyed.
    Disable({"mnuCreateHRValuePyramid", "mnuWhatWeDoStrategically", "mnuWhatWeDoStrategicallyLandscape2page",
             "mnu7AdvantageSummaryPage", "mnuSingleValuePages", "mnuInstructions", "mnuOverallNewServicesValue",
             "mnuCreateReportCard", "mnuAssetProtection", "mnuLongTermCostContain", "mnuTurnover",
             "mnuTalentAttract", "mnuEmployeeProductivity", "mnuCurrentStuff", "mnuNewStuff",
             "mnuCurrentAndNewStuff"});
    SetHelpCaption();
    Hide({"mnuUserTools"});
}

void ShowLifecycleMenus()
{
    // Has to follow SetValueSalesMenus, which hides mnuCreateServiceBreakout; in the other order
    // that command would be missing.
    Show({"mnuCreateYarrelvaluePyr", "mnu11tieredValuePages", "mnuCreateServiceBreakout", "mnuNewEElifecycleValue"});
    if (PublicVariables::IsSalesEdition)
        Show({"mnuCreateYarrelreportCard"});
}

void SetLifecycleSalesMenus()
{
    Caption("mnuParentValueIllustrationsGeneric", "Yarrel Value \"Sales Sheets\" |");
    Hide({"mnuCreateHRValuePyramid", "mnuSalesSheet5", "mnu7AdvantageSummaryPage", "mnuParentSingleValuePages"});
    Caption("mnuExcelReportsParent", "Custom Yarrel Value \"Proposal Sheets\" (Excel) |");
    Hide({"mnuCreateReportCard", "mnuCreateValueReports", "mnuSepBar16", "mnuRecruitingReport", "mnuHiringReport",
          "mnuCompensationReport", "mnuBenefitsReport", "mnuPayrollAndTax", "mnuPerformanceMgmntReport",
          "mnuWorkplaceLiabilityReport", "mnuSafetyWCreport", "mnuComplianceReport", "mnuRecordsHRISreport",
          "mnuSeparationReport"});
    // Outside the sales edition frmHome::Form_Load shows both of these again after this layout,
    // together with three of the items hidden above.
    Hide({"mnuHelp", "mnuUserTools"});
}

}  // namespace VersionController
