#pragma once

#include "home/Dashboard.h"
#include "platform/forms/FormBase.h"

#include <array>
#include <string>

class FormCheckBox;
class FormFrame;
class FormImage;
class FormLabel;
class FormLine;
class FormShape;
class QRadioButton;

// The home form, the hub of the program: the four step panels, the HR value
// pyramid with its pointer feedback, the HR dashboard, and the menu bar from
// which every command starts. Its menu layout follows the edition switches
// (home/VersionController.h).
class frmHome : public FormBase, public SingleForm<frmHome> {
    Q_OBJECT
public:
    frmHome();

    // ---- Form events.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;

    // ---- Step panels.
    // Brings outlines, shadows and the controls below the panels into line
    // with the panels' heights.
    void LayOutStepPanels();
    void Label6_Click(int Index);
    void Check1_Click();

    // ---- Pointer feedback, the hidden tools gesture and the links.
    void Image1_MouseMove(int Index);
    void Label2_MouseMove(int Index);
    void Label3_MouseMove();
    void Label14_MouseMove();
    void Label7_MouseMove();
    void Label10_MouseMove();
    void Label12_MouseMove();
    void Image1_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void Image7_Click();
    void Label12_Click();
    void Label7_Click();
    void Label10_Click();

    // ---- The dashboard.
    void UpdateDashboardHome();
    void UpdateDashboardProfile();
    void JustUpdateTime();
    void Option1_Click(int Index);
    void Label25_Click();
    void Label20_Click();

    // Recounts the items ticked in column 1 into TotalItemsChecked and shows
    // the count in Label8.
    void ShowItemsChecked();

    // ---- Menu "File...  |".
    void mnuExitAndSave_Click();
    void mnuExitWithoutSave_Click();
    void mnuImportExcelSurvey_Click();
    void mnuImportWebSurvey_Click();
    void mnuCreateNewProspectFolder_Click();
    void mnuClientsName_Click();

    // ---- Menu "HR Value Illustrations  |".
    void MnuHRValuePyramid_Click();
    void MnuShowFullHRValuePyramid_Click();
    void MnuShowHRVM_Click();
    void mnuShowFullHRVM_Click();
    void mnuGeneralInstructionsForSalesSheets_Click();
    void mnuCreateSalesSheetTemplateFolder_Click();
    void mnuCreateHRValuePyramid_Click();
    void mnuCreateHRValueMatrix_Click();
    void mnuCreateYarrelvaluePyr_Click();
    void mnuWhatWeDoFunctionally_Click();
    void mnuCreateTimeSavingsGraph_Click();
    void mnuCreateGraphInstructionsFile_Click();
    void mnuTimeProfileQuestionsPage_Click();
    void mnuExampleCompletedHRTimeEstimate_Click();
    void mnuWhatWeDoStrategicallyLandscape2page_Click();
    void mnuWhatWeDoStrategically_Click();
    void mnu7AdvantageSummaryPage_Click();
    void mnuSingleValuePages_Click();
    void mnuInstructions_Click();
    void mnu11tieredValuePages_Click();
    void mnuCreateCleanSurveyOffHomeScreen_Click();

    // ---- Menu "Profit Impact Calculators |".
    void mnuCalcTA_Click();
    void mnuCalcEP_Click();
    void mnuCalcTO_Click();
    void mnuCalcLTCC_Click();
    void mnuCalcBP_Click();
    void mnuCalcTC_Click();
    void mnuCalcTV_Click();
    void mnuCalcROI_Click();

    // ---- Employment profile menus.
    void mnuNameSizeProfileFactors_Click();
    void mnuDetailedActivityDocumentation_Click();
    void mnuParentHRProfileDocumentation_Click();

    // ---- Menu "Time && Costs Wrkshts  |".
    void mnuHRTimeInstructions_Click();
    void mnuShowTimeFactorForm_Click();
    void mnuHRtimeWrksht_Click();
    void mnuHRcostsWrksht_Click();

    // ---- "Solution Design  |" and "Custom Solution Pages (Excel)  |".
    void mnuShowValueConnector_Click();
    void mnuCustomSolutionsInstructions_Click();
    void mnuInstructionsForRankedWrkshts_Click();
    void mnuNotRankedLists_Click();
    void mnuNumberRankedLists_Click();
    void mnuWeightedValueRankedLists_Click();
    void mnuSelectSolutionsInstructions_Click();
    void mnuShowSelectedSolutionsAndImpact_click();
    void mnuCreateReportCard_Click();
    void mnuCreateYarrelreportCard_Click();
    void mnuOverallNewServicesValue_Click();
    void mnuAssetProtection_Click();
    void mnuExpenseMgmt_Click();
    void mnuLongTermCostContain_Click();
    void mnuTurnover_Click();
    void mnuTalentAttract_Click();
    void mnuEmployeeProductivity_Click();
    void mnuLeverageResources_Click();
    void mnuNewEElifecycleValue_Click();
    void mnuRecruitingReport_Click();
    void mnuHiringReport_Click();
    void mnuCompensationReport_Click();
    void mnuBenefitsReport_Click();
    void mnuPayrollAndTax_Click();
    void mnuPerformanceMgmntReport_Click();
    void mnuWorkplaceLiabilityReport_Click();
    void mnuSafetyWCreport_Click();
    void mnuComplianceReport_Click();
    void mnuRecordsHRISreport_Click();
    void mnuSeparationReport_Click();
    void mnuCurrentStuff_Click();
    void mnuNewStuff_Click();
    void mnuCurrentAndNewStuff_Click();
    void mnuExistingStrategicValue_Click();
    void mnuExistingEElifecycleValue_Click();
    void mnuUnusedServicesValue_Click();

    // ---- Menu "Help".
    void mnuHelp_Click();
    void mnuPrintStartUpInstructions_Click();
    void mnuShowInstructionPrompts_Click();
    void mnuAutoSaveExcelReports_Click();
    void mnuFillSample_Click();
    void mnuCreateAllReports_Click();
    void mnuAbout_Click();

    // ---- Menu "Demo Tools" (hidden until the gesture on the pyramid).
    void mnuHRvalueMatrix_Click();
    void mnuCheckAllAdmin_Click();
    void mnuOptimizeAnArea_Click();
    void mnuPrintHomeScreenMenuNames_Click();
    void mnuSwitchAps_click();
    void mnuShow3GroupedList_Click();
    void mnuCreateUserSpecificSampleProfile_Click();
    void mnuExportTimeAssumptionsArray_Click();
    void mnuShowTestForms_Click();
    void mnuShowAllCoreApFe_Click();
    void mnuAdjustOfferingBySizeAndIndustry_Click();
    void mnuCreateWordDoc_Click();
    void mnuCreateFourBucketPages_Click();
    void mnuExportValueAndTimeArraysToExcel_Click();
    void mnuFeeInclusiveOfferingHRBIF_Click();
    void mnuServiceHoursEstimate_Click();
    void mnuNEWservicesHrsEst_Click();
    void mnuExportSelectedArrayToExcel_Click();
    void mnuOnlineDoDont_Click();

    // ---- Workbooks the home form builds itself (the create-all runner
    // calls them too).
    void HROutsourcingValuePyramid();
    void CreateHRValuePyramid();
    void YarrelvaluePyramid();
    void Create_NEW_or_UNUSED_Services_Value_Report(const std::string& kind);
    // The UNUSED lifecycle value picture that the UNUSED strategic one runs
    // after itself.
    void CreateUnusedEElifecycleValue();
    // The three-types list with optional section rows; nothing calls it.
    void Create3GroupedListWithHeadings();

    // ---- Controls, at their places on the form (twips).
    std::array<FormFrame*, 4> Frame1{};  // the step panels
    std::array<FormFrame*, 4> Frame2{};  // their shadows
    std::array<FormShape*, 4> Shape1{};  // their outlines
    std::array<FormLabel*, 4> Label6{};  // expand/shrink markers and click areas
    std::array<FormLabel*, 8> Label9{};  // titles 0, 3, 4, 7; bodies 1, 2, 5, 6
    FormLabel* Label8 = nullptr;         // "( n of N Items Currently Checked )"
    std::array<FormImage*, 4> Image3{};  // the markers of the open panels
    FormCheckBox* Check1 = nullptr;      // "Show All 4 Steps"
    FormLabel* Label1 = nullptr;         // heading under the panels
    FormLabel* Label10 = nullptr;        // the folder link
    FormLabel* Label12 = nullptr;        // the training link
    FormLabel* Label7 = nullptr;         // "Print Basic Instructions"
    std::array<FormImage*, 2> Image1{};  // the pyramids: sales, assessment
    std::array<FormLabel*, 3> Label2{};  // hover areas over the tiers
    FormImage* Image4 = nullptr;         // lifecycle areas
    FormImage* Image5 = nullptr;         // HR strategies
    FormImage* Image6 = nullptr;         // P&L business strategies
    FormLabel* Label3 = nullptr;         // item total
    FormLabel* Label4 = nullptr;         // its subtitle
    FormLabel* Label14 = nullptr;        // every item name
    FormLabel* Label15 = nullptr;        // the message shown with it
    FormLabel* Label13 = nullptr;        // "Sorting..."
    FormImage* Image7 = nullptr;         // word cloud, link to the firm's site
    std::array<QRadioButton*, 2> Option1{};  // pyramid or dashboard

    // The dashboard panel.
    FormFrame* Frame3 = nullptr;
    std::array<FormShape*, 32> Shape2{};
    std::array<FormLabel*, 16> Label16{};
    std::array<FormLabel*, 16> Label19{};
    std::array<FormLabel*, 18> Label21{};
    std::array<FormLabel*, 3> Label22{};
    std::array<FormLabel*, 21> Label23{};
    std::array<FormLabel*, 3> Label17{};
    std::array<FormLabel*, 2> Label24{};
    FormLabel* Label18 = nullptr;
    FormLabel* Label20 = nullptr;
    FormLabel* Label25 = nullptr;
    FormLabel* Label26 = nullptr;
    std::array<FormLine*, 5> Line1{};  // elements 0, 2, 3 and 4

    // ---- Form-level state.
    int Image7StartTop = 0;
    int Image7StartHeight = 0;

    // The height of panel Index when open, by edition.
    static double OpenHeight(int Index);
    static constexpr double ClosedHeight = 915;

private:
    void PlaceStepMarkers();
    void BuildControls();
    void BuildPanels();
    void BuildPyramidArea();
    void BuildDashboard();
    void BuildMenus();
    void SetPanelTexts();
    void FillItemList();
    void ApplyEditionPicture();
    // The catalogue's items separated by vertical bars, the pyramid's footer.
    static std::string PyramidFooter();
    void SetPanel(int Index, bool open);
    void ResetPointerFeedback();
    Dashboard::View DashboardView() const;
};
