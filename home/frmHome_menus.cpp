// The home form's menu bar and its commands: almost every item forwards to a
// procedure of another form or module; the settings commands change the
// stored preferences; the hidden tools menu holds the edition switch.
#include "home/frmHome.h"

#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "core/WebLinks.h"
#include "exchange/TimeProfileQuestionsPage.h"
#include "exchange/WebSurveyImportStuff.h"
#include "home/CreateFolder.h"
#include "home/Instructions.h"
#include "home/UnloadAndSave.h"
#include "home/VersionController.h"
#include "home/frmPictures.h"
#include "platform/Dialogs.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "reports/cards/ReportCards.h"
#include "reports/illustration/ValueIllustrations.h"
#include "reports/impact/ValuePictures.h"
#include "reports/pricing/ServiceHoursEstimates.h"
#include "reports/sheets/OfferingLists.h"
#include "reports/sheets/YarrelsheetCreator.h"
#include "screens/connections/frmViewValue.h"
#include "screens/matrix/frmHRVRM.h"
#include "screens/pyramid/frmHRVPyr.h"
#include "survey/frmSurvey.h"
#include "timeestimate/HRCostsWorksheet.h"
#include "timeestimate/frmTimeWksht.h"
#include "tools/HiddenTools.h"
#include "tools/frmTest.h"
#include "tools/zTestModuleForStuff.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

using namespace PublicVariables;
using Handler = void (frmHome::*)();

}  // namespace

// Builds the bar from left to right and each menu from top to bottom, so the order of the calls is
// the order the user sees. The second argument is the name under which the item is found again
// later, by the design settings at the end of this method and by the commands that set check
// marks. Renaming an item here means changing those strings too, since the compiler can't link
// them.
void frmHome::BuildMenus()
{
    QMenuBar* bar = MenuBar();
    // A menu item and the event procedure it runs. Choosing an item never
    // changes its check mark by itself (the toolkit would toggle a checkable
    // one first): only the command sets it, as it sees fit.
    const auto item = [this](QMenu* menu, const char* name, const char* caption, Handler handler) {
        // The action is kept in a local because the click procedure below needs it to put the
        // check mark back, and because the caller may want to set more on it.
        QAction* action = Menus::AddItem(menu, name, caption);
        // Handler and action are captured by value. The lambda outlives this call of BuildMenus,
        // so capturing those locals by reference would leave it reading variables that are gone by
        // the time of a click.
        Menus::OnClick(action, [this, handler, action] {
            if (action->isCheckable())
                action->setChecked(!action->isChecked());
            (this->*handler)();
        });
        // Returned for further setup in the same statement, as the F1 shortcut of the help item
        // does. The other calls ignore it.
        return action;
    };
    // For an entry that sits directly on the bar and runs at once instead of opening a list. Two
    // entries use it: the employment profile documentation and the custom value illustration
    // screen. It has no check mark handling, so a checkable entry should go through the item
    // helper above.
    const auto command = [this, bar](const char* name, const char* caption, Handler handler) {
        Menus::OnClick(Menus::AddCommand(bar, name, caption), [this, handler] { (this->*handler)(); });
    };
    // Looks the entries up by name on the form, not through pointers, so it must be called after
    // they have been added.
    const auto hidden = [this](std::initializer_list<const char*> names) {
        for (const char* name : names)
            Menus::SetVisible(this, name, false);
    };

    // The trailing bar in this caption, as in several others, is plain text that divides
    // neighbouring entries on the menu bar.
    QMenu* file = Menus::AddMenu(bar, "mnuFile", "File...  |");
    item(file, "mnuExitandSave", "Exit / Save Changes", &frmHome::mnuExitAndSave_Click);
    item(file, "mnuExitWithoutSave", "Exit / Don't Save Changes", &frmHome::mnuExitWithoutSave_Click);
    Menus::AddSeparator(file, "mnuSepBar1");
    item(file, "mnuImportExcelSurvey", "Import Completed Excel Survey", &frmHome::mnuImportExcelSurvey_Click);
    item(file, "mnuImportWebSurvey", "Import Web Survey", &frmHome::mnuImportWebSurvey_Click);
    Menus::AddSeparator(file, "mnuSepBar2");
    item(file, "mnuCreateNewProspectFolder", "Create New Client Folder/Files",
         &frmHome::mnuCreateNewProspectFolder_Click);
    Menus::AddSeparator(file, "mnuSepBar3");
    item(file, "mnuClientsName", "Enter Client's Name", &frmHome::mnuClientsName_Click);

    // The entries of this menu mix three kinds of target: screens that replace the home form,
    // instruction texts, and sheets built by the survey form or by a report module. The click
    // procedures further down show which is which.
    QMenu* illustrations =
        Menus::AddMenu(bar, "mnuParentValueIllustrationsGeneric", "HR Value Illustrations (General)  |");
    item(illustrations, "mnuHRValuePyramid", "HR Value Pyramid (Show Theory)", &frmHome::MnuHRValuePyramid_Click);
    item(illustrations, "mnuShowFullHRValuePyramid", "HR Value Pyramid (Full View)",
         &frmHome::MnuShowFullHRValuePyramid_Click);
    Menus::AddSeparator(illustrations, "mnuSepBar4");
    item(illustrations, "mnuShowHRVM", "HR Value Matrix (Show Theory)", &frmHome::MnuShowHRVM_Click);
    item(illustrations, "mnuShowFullHRVM", "HR Value Matrix (Full View)", &frmHome::mnuShowFullHRVM_Click);
    Menus::AddSeparator(illustrations, "mnuSepBar10");
    item(illustrations, "mnuGeneralInstructionsForSalesSheets", "General Instructions for Value Illustration Sheets",
         &frmHome::mnuGeneralInstructionsForSalesSheets_Click);
    Menus::AddSeparator(illustrations, "mnuSepBar5");
    item(illustrations, "mnuCreateSalesSheetTemplateFolder", "Create 'Value Illustration Sheets' Template Folder",
         &frmHome::mnuCreateSalesSheetTemplateFolder_Click);
    Menus::AddSeparator(illustrations, "mnuSepBar9");
    // A submenu takes its place in the parent at the moment it is added. Its own items go to the
    // pointer returned here, and later calls that pass the illustrations menu again land below the
    // submenu, as mnuWhatWeDoFunctionally does.
    QMenu* total =
        Menus::AddSubmenu(illustrations, "mnuTotalHRValueSheetsParent", "TOTAL HR Value Illustration Sheets");
    item(total, "mnuCreateHRValuePyramid", "HR Value Pyramid Sheet", &frmHome::mnuCreateHRValuePyramid_Click);
    item(total, "mnuCreateHRValueMatrix", "HR Value Matrix Sheet", &frmHome::mnuCreateHRValueMatrix_Click);
    item(total, "mnuCreateYarrelvaluePyr", "Employee Lifecycle Value Pyramid Sheet",
         &frmHome::mnuCreateYarrelvaluePyr_Click);
    item(illustrations, "mnuWhatWeDoFunctionally", "What We Do - Shows ALL Tasks, With Time and Money Focus",
         &frmHome::mnuWhatWeDoFunctionally_Click);
    QMenu* graph = Menus::AddSubmenu(illustrations, "mnuTimeRangeGraph", "Time Savings Range Graph...");
    item(graph, "mnuCreateTimeSavingsGraph", "Create Time Savings Range Graph (Excel)",
         &frmHome::mnuCreateTimeSavingsGraph_Click);
    item(graph, "mnuCreateGraphInstructionsFile", "Instructions", &frmHome::mnuCreateGraphInstructionsFile_Click);
    item(illustrations, "mnuTimeProfileQuestionsPage", "Create Time Profile Questions Page",
         &frmHome::mnuTimeProfileQuestionsPage_Click);
    item(illustrations, "mnuExampleCompletedHRTimeEstimate", "Example Completed HR Time Estimate",
         &frmHome::mnuExampleCompletedHRTimeEstimate_Click);
    QMenu* why =
        Menus::AddSubmenu(illustrations, "mnuSalesSheet5", "WHY We Do What We Do - 5 Other Business Value Impacts");
    // Both layout items end in the same procedure of the survey form. This one sets Landscape2page
    // before calling it.
    item(why, "mnuWhatWeDoStrategicallyLandscape2page", "2 page landscape layout (recommended)",
         &frmHome::mnuWhatWeDoStrategicallyLandscape2page_Click);
    item(why, "mnuWhatWeDoStrategically", "1 page portrait layout (very small print)",
         &frmHome::mnuWhatWeDoStrategically_Click);
    item(illustrations, "mnu7AdvantageSummaryPage", "7 Advantage Summary Page",
         &frmHome::mnu7AdvantageSummaryPage_Click);
    QMenu* tiered = Menus::AddSubmenu(illustrations, "mnuParentSingleValuePages", "6 'Tiered' Strategic Value Pages");
    item(tiered, "mnuSingleValuePages", "Create all 6 Sheets (Excel)", &frmHome::mnuSingleValuePages_Click);
    item(tiered, "mnuInstructions", "Instructions", &frmHome::mnuInstructions_Click);
    item(illustrations, "mnu11tieredValuePages", "11 'Tiered' Employee Lifecycle Value Pages",
         &frmHome::mnu11tieredValuePages_Click);
    Menus::AddSeparator(illustrations, "mnuSepBar14");
    item(illustrations, "mnuCreateCleanSurveyOffHomeScreen", "Create Clean Employment Profile Survey Form",
         &frmHome::mnuCreateCleanSurveyOffHomeScreen_Click);

    QMenu* calculators = Menus::AddMenu(bar, "mnuCalculators", "Profit Impact Calculators |");
    item(calculators, "mnuCalcTA", "(Talent Attraction)", &frmHome::mnuCalcTA_Click);
    item(calculators, "mnuCalcEP", "Employee Productivity", &frmHome::mnuCalcEP_Click);
    item(calculators, "mnuCalcTO", "Turnover Costs", &frmHome::mnuCalcTO_Click);
    item(calculators, "mnuCalcLTCC", "Long Term Costs Containment", &frmHome::mnuCalcLTCC_Click);
    item(calculators, "mnuCalcBP", "Business Protection", &frmHome::mnuCalcBP_Click);
    item(calculators, "mnuCalcTC", "Time Consumption", &frmHome::mnuCalcTC_Click);
    item(calculators, "mnuCalcTV", "Value of Exec Time", &frmHome::mnuCalcTV_Click);
    item(calculators, "mnuCalcROI", "ROI Summary", &frmHome::mnuCalcROI_Click);

    // This drop-down and the plain command added after it lead to the same documentation. The
    // drop-down is hidden at the end of this method, which leaves the plain command as the visible
    // entry on the bar.
    QMenu* profile =
        Menus::AddMenu(bar, "mnuParentHRProfileDocumentationBeta", "Client's Employment Profile Documentation... |");
    item(profile, "mnuNameSizeProfileFactors", "Name, Size, and Profile Factors",
         &frmHome::mnuNameSizeProfileFactors_Click);
    item(profile, "mnuDetailedActivityDocumentation", "Detailed HR Activity Documentation",
         &frmHome::mnuDetailedActivityDocumentation_Click);
    command("mnuParentHRProfileDocumentation", "Client's Employment Profile Documentation...  |",
            &frmHome::mnuParentHRProfileDocumentation_Click);

    // A doubled ampersand shows as one in the caption. A single one would be taken by Qt as the
    // mark of a keyboard mnemonic and would vanish from the text. The same holds for the other
    // captions with a doubled ampersand.
    QMenu* time = Menus::AddMenu(bar, "mnuParentTimeAndCostsMenu", "Quantify: Time && Costs Wrkshts  |");
    item(time, "mnuHRTimeInstructions", "Instructions", &frmHome::mnuHRTimeInstructions_Click);
    Menus::AddSeparator(time, "mnuSepBar13");
    item(time, "mnuShowTimeFactorForm", "Quantified HR Time Estimate (and driving Factors)",
         &frmHome::mnuShowTimeFactorForm_Click);
    item(time, "mnuHRtimeWrksht", "HR Time Worksheet (to complete manually)", &frmHome::mnuHRtimeWrksht_Click);
    Menus::AddSeparator(time, "mnuSepBar8");
    item(time, "mnuHRcostsWrksht", "HR Costs Worksheet", &frmHome::mnuHRcostsWrksht_Click);

    command("mnuShowValueConnector", "Value Illustration Screen (Custom)  |", &frmHome::mnuShowValueConnector_Click);

    QMenu* solutions = Menus::AddMenu(bar, "mnuExcelReportsParent", "Custom Business Value Solutions (Excel)  |");
    item(solutions, "mnuCustomSolutionsInstructions", "Instructions - General",
         &frmHome::mnuCustomSolutionsInstructions_Click);
    // Added without a click procedure: it serves as a heading for the settings submenus below it.
    // It is hidden and disabled at the end of this method.
    Menus::AddItem(solutions, "mnuSettingsForReports", "Settings (For Solution Impact Reports below)");
    // The three ranking items of this submenu belong together: ChooseRankingMode finds them by
    // these names and leaves exactly one of them checked. A fourth mode would need an item here, a
    // row in RankingModes and a click procedure with its number.
    QMenu* rank = Menus::AddSubmenu(solutions, "mnuImpactRankWrkshtsParent",
                                    "Settings for 'Impact Rank' Options for Solution Worksheets");
    item(rank, "mnuInstructionsForRankedWrkshts", "Instructions", &frmHome::mnuInstructionsForRankedWrkshts_Click);
    item(rank, "mnuNotRankedLists", "Not Ranked (just grouped by Employee Lifecycle)",
         &frmHome::mnuNotRankedLists_Click);
    item(rank, "mnuNumberRankedLists", "By Number (only) of Strategic/Tactical Impacts",
         &frmHome::mnuNumberRankedLists_Click);
    item(rank, "mnuWeightedValueRankedLists", "By 'Weighted Value' of Strategic/Tactical Impacts",
         &frmHome::mnuWeightedValueRankedLists_Click);
    QMenu* select =
        Menus::AddSubmenu(solutions, "mnuSelectSolutionsParent", "Settings for 'Select and Recommend Solutions'");
    item(select, "mnuSelectSolutionsInstructions", "Instructions", &frmHome::mnuSelectSolutionsInstructions_Click);
    // A plain on/off setting, separate from the ranking group. Its check mark follows the variable
    // ShowSelectedSolutionsAndImpact.
    item(select, "mnuShowSelectedSolutionsAndImpact", "Show Selected Solutions / Impact",
         &frmHome::mnuShowSelectedSolutionsAndImpact_click);
    Menus::AddSeparator(solutions, "mnuSepBar12");
    item(solutions, "mnuCreateReportCard", "HR Business Impact Report Card / Dashboard (Strategic && Tactical)",
         &frmHome::mnuCreateReportCard_Click);
    item(solutions, "mnuCreateYarrelreportCard", "Employee Lifecycle Impact Report Card / Dashboard (Tactical)",
         &frmHome::mnuCreateYarrelreportCard_Click);
    // The single reports of this submenu go through the survey form, while the overall picture on
    // top goes to the ValuePictures module. The tactical submenu that follows is split in the same
    // way.
    QMenu* strategic =
        Menus::AddSubmenu(solutions, "mnuCreateValueReports", "Strategic HR Value Impact Reports (Excel)");
    item(strategic, "mnuOverallNewServicesValue", "Overall NEW Services Strategic Value Picture",
         &frmHome::mnuOverallNewServicesValue_Click);
    Menus::AddSeparator(strategic, "mnuSepBar7");
    item(strategic, "mnuAssetProtection", "Business Protection / Risk Mgmt", &frmHome::mnuAssetProtection_Click);
    item(strategic, "mnuExpenseMgmt", "Expense Management (Short Term)", &frmHome::mnuExpenseMgmt_Click);
    item(strategic, "mnuLongTermCostContain", "Cost Containment (Long Term)", &frmHome::mnuLongTermCostContain_Click);
    item(strategic, "mnuTurnover", "Turnover Reduction", &frmHome::mnuTurnover_Click);
    item(strategic, "mnuTalentAttract", "Attract Best Talent", &frmHome::mnuTalentAttract_Click);
    item(strategic, "mnuEmployeeProductivity", "Employee Productivity", &frmHome::mnuEmployeeProductivity_Click);
    item(strategic, "mnuLeverageResources", "Time Savings", &frmHome::mnuLeverageResources_Click);
    QMenu* tactical =
        Menus::AddSubmenu(solutions, "mnuCreateServiceBreakout", "Tactical HR Value Impact Reports (Excel)");
    item(tactical, "mnuNewEElifecycleValue", "Overall NEW Services Yarrel Value Picture",
         &frmHome::mnuNewEElifecycleValue_Click);
    Menus::AddSeparator(tactical, "mnuSepBar16");
    item(tactical, "mnuRecruitingReport", "Recruiting", &frmHome::mnuRecruitingReport_Click);
    item(tactical, "mnuHiringReport", "Hiring", &frmHome::mnuHiringReport_Click);
    item(tactical, "mnuCompensationReport", "Compensation", &frmHome::mnuCompensationReport_Click);
    item(tactical, "mnuBenefitsReport", "Benefits", &frmHome::mnuBenefitsReport_Click);
    item(tactical, "mnuPayrollAndTax", "Payroll && Tax Admin", &frmHome::mnuPayrollAndTax_Click);
    item(tactical, "mnuPerformanceMgmntReport", "Performance Management", &frmHome::mnuPerformanceMgmntReport_Click);
    item(tactical, "mnuWorkplaceLiabilityReport", "Workplace Liability", &frmHome::mnuWorkplaceLiabilityReport_Click);
    item(tactical, "mnuSafetyWCreport", "Safety && WC", &frmHome::mnuSafetyWCreport_Click);
    item(tactical, "mnuComplianceReport", "Compliance", &frmHome::mnuComplianceReport_Click);
    item(tactical, "mnuRecordsHRISreport", "Records && HRIS", &frmHome::mnuRecordsHRISreport_Click);
    item(tactical, "mnuSeparationReport", "Separation", &frmHome::mnuSeparationReport_Click);
    QMenu* functional =
        Menus::AddSubmenu(solutions, "mnuFunctionalHRReports", "Task / Functional Assessment Sheets (Excel)");
    item(functional, "mnuCurrentStuff", "All CURRENT Tasks, Products, Services", &frmHome::mnuCurrentStuff_Click);
    item(functional, "mnuNewStuff", "All NEW Tasks, Products, Services", &frmHome::mnuNewStuff_Click);
    item(functional, "mnuCurrentAndNewStuff", "Current AND New, Side-by-Side", &frmHome::mnuCurrentAndNewStuff_Click);
    // Separators carry names as well, so that they can be hidden with the entries they set apart.
    // This one is hidden together with the retention submenu after it, or a stray line would close
    // the menu.
    Menus::AddSeparator(solutions, "mnuSepBar15");
    QMenu* retention = Menus::AddSubmenu(solutions, "mnuRetentionParent", "Retention / Value Reminder Tools");
    item(retention, "mnuExistingStrategicValue", "Overall EXISTING Services - Strategic Value Picture",
         &frmHome::mnuExistingStrategicValue_Click);
    item(retention, "mnuExistingEElifecycleValue", "Overall EXISTING Services - EE Lifecycle Value Picture",
         &frmHome::mnuExistingEElifecycleValue_Click);
    item(retention, "mnuUnusedServicesValue", "UNUSED Services Value Reports (2)",
         &frmHome::mnuUnusedServicesValue_Click);

    QMenu* help = Menus::AddMenu(bar, "mnuParentHelp", "Help");
    // The item helper returns the action, so the shortcut can be set in the same statement. F1
    // then runs mnuHelp_Click just as a click on the item does.
    item(help, "mnuHelp", "Korvex Help (link to Training / Instructions webpage)", &frmHome::mnuHelp_Click)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    item(help, "mnuPrintStartUpInstructions", "Print Startup Instructions (on default printer)",
         &frmHome::mnuPrintStartUpInstructions_Click);
    item(help, "mnuShowInstructionPrompts", "Reset (show) Instruction Prompts",
         &frmHome::mnuShowInstructionPrompts_Click);
    item(help, "mnuAutoSaveExcelReports", "Auto Save Excel Report Files", &frmHome::mnuAutoSaveExcelReports_Click);
    // The two items here differ in effect: the sample item just explains where samples are filled
    // in, while the other starts the creation of the whole set of reports.
    QMenu* shortcuts = Menus::AddSubmenu(help, "mnuUserTools", "Shortcut Tools");
    item(shortcuts, "mnuFillSample", "Fill Sample Checks", &frmHome::mnuFillSample_Click);
    item(shortcuts, "mnuCreateAllReports", "Create ALL 21 'Sales Sheets', 'Worksheets', 'Proposal Sheets' (Excel)",
         &frmHome::mnuCreateAllReports_Click);
    item(help, "mnuAbout", "About", &frmHome::mnuAbout_Click);

    // Most of these items go to the tools and test modules. The edition switch in this menu
    // changes the state of the running program, not just a document.
    QMenu* demo = Menus::AddMenu(bar, "mnuDemoTools", "Demo Tools");
    item(demo, "mnuHRValueMatrix", "HR Value Matrix (Excel)", &frmHome::mnuHRvalueMatrix_Click);
    item(demo, "mnuCheckAllAdmin", "Check All Admin's", &frmHome::mnuCheckAllAdmin_Click);
    item(demo, "mnuOptimizeAnArea", "Optimize an Strategic Area", &frmHome::mnuOptimizeAnArea_Click);
    item(demo, "mnuPrintHomeScreenMenuNames", "Print All Home Screens Menu Names",
         &frmHome::mnuPrintHomeScreenMenuNames_Click);
    item(demo, "mnuSwitchAps", "Switch Aps", &frmHome::mnuSwitchAps_click);
    item(demo, "mnuShow3GroupedList", "Show 3-Grouped List", &frmHome::mnuShow3GroupedList_Click);
    item(demo, "mnuCreateUserSpecificSampleProfile", "Create User Specific Sample Profile",
         &frmHome::mnuCreateUserSpecificSampleProfile_Click);
    item(demo, "mnuExportTimeAssumptionsArray", "Export Time Assumptions Array",
         &frmHome::mnuExportTimeAssumptionsArray_Click);
    item(demo, "mnuShowTestForms", "Show Test Forms", &frmHome::mnuShowTestForms_Click);
    item(demo, "mnuShowAllCoreApFe", "Show All, Core, AP-FE", &frmHome::mnuShowAllCoreApFe_Click);
    item(demo, "mnuAdjustOfferingBySizeAndIndustry", "Adjust Offering by Size and Industry",
         &frmHome::mnuAdjustOfferingBySizeAndIndustry_Click);
    item(demo, "mnuCreateWordDoc", "Create Word Doc", &frmHome::mnuCreateWordDoc_Click);
    item(demo, "mnuCreateFourBucketPages", "Create 4 Bucket Pages", &frmHome::mnuCreateFourBucketPages_Click);
    item(demo, "mnuExportValueAndTimeArraysToExcel", "recreate value and time input sheet in Excel",
         &frmHome::mnuExportValueAndTimeArraysToExcel_Click);
    item(demo, "mnuFeeInclusiveOfferingHRBIF", "Fee Inclusive Offering HRBIF (excel)",
         &frmHome::mnuFeeInclusiveOfferingHRBIF_Click);
    item(demo, "mnuServiceHoursEstimate", "Service Time Estimate for Pricing", &frmHome::mnuServiceHoursEstimate_Click);
    item(demo, "mnuNEWservicesHrsEst", "NEW Services Time Est for Pricing", &frmHome::mnuNEWservicesHrsEst_Click);
    item(demo, "mnuExportSelectedArrayToExcel", "Export Selected Array to Excel",
         &frmHome::mnuExportSelectedArrayToExcel_Click);
    item(demo, "mnuOnlineDoDont", "New Functional Do/Don't Report for Online version", &frmHome::mnuOnlineDoDont_Click);

    // The form's design: checked items and what is hidden or disabled.
    for (const char* name :
         {"mnuNotRankedLists", "mnuNumberRankedLists", "mnuWeightedValueRankedLists", "mnuAutoSaveExcelReports"})
        Menus::SetChecked(this, name, true);
    // Sets the starting mark. Later changes come from mnuShowSelectedSolutionsAndImpact_click,
    // which copies its variable to the mark.
    Menus::SetChecked(this, "mnuShowSelectedSolutionsAndImpact", false);
    // Hiding a parent menu takes its items out of reach, so the eight calculators and the three
    // retention reports need no entries of their own in this list. Hidden entries still exist and
    // are still found by name, which is how the edition switch can bring them back.
    hidden({"mnuCalculators", "mnuParentHRProfileDocumentationBeta", "mnuCreateYarrelvaluePyr",
            "mnu11tieredValuePages", "mnuSettingsForReports", "mnuCreateYarrelreportCard", "mnuNewEElifecycleValue",
            "mnuSepBar15", "mnuRetentionParent"});
    // Disabled as well as hidden, because the edition switch makes entries visible but doesn't
    // enable them. When this heading appears, it still can't be chosen.
    Menus::SetEnabled(this, "mnuSettingsForReports", false);
}

// ---------------------------------------------------------------------------
// "File...  |".

void frmHome::mnuExitAndSave_Click()
{
    UnloadAndSave::ExitAndSave();
}

void frmHome::mnuExitWithoutSave_Click()
{
    UnloadAndSave::ExitWithoutSaving();
}

// Forwards to the survey form's procedure of the same name. Many commands below do this through
// instance(), and doing so doesn't by itself show that form or hide this one.
void frmHome::mnuImportExcelSurvey_Click()
{
    frmSurvey::instance().mnuImportExcelSurvey_Click();
}

void frmHome::mnuImportWebSurvey_Click()
{
    // The question comes before anything is read or changed. An answer other than Yes leaves the
    // client's data as it was.
    if (Dialogs::MsgBox("Two text files - one beginning with websurvey1 and one beginning with websurvey2 - MUST exist "
                        "in the folder you're running the Velquor from.\r\rContinue?",
                        Dialogs::vbYesNo + Dialogs::vbQuestion, ProductLongName) != Dialogs::vbYes)
        return;
    // The result is kept in a variable and not tested at once, because the name has to be copied
    // in the next statement whether or not the import succeeded.
    const bool read = WebSurveyImportStuff::ImportWebSurvey();
    // The header may have named the client before an answer failed.
    Qendraarray(0, 6) = Variant(ProspectName);
    // The closing message appears just for a complete import, with the note on changed texts
    // joined to it. After a failed one this command ends without a message of its own.
    if (read)
        Dialogs::MsgBox("Done importing." + WebSurveyImportStuff::ChangedTextsNote(), Dialogs::vbOKOnly,
                        ProductLongName);
}

void frmHome::mnuCreateNewProspectFolder_Click()
{
    CreateFolder::CreateNewProspectFolder();
}

void frmHome::mnuClientsName_Click()
{
    frmSurvey::instance().mnuClientsName_Click();
}

// ---------------------------------------------------------------------------
// "HR Value Illustrations  |".

void frmHome::MnuHRValuePyramid_Click()
{
    // The flag is set before the screen is opened, so the value is in place when the pyramid comes
    // up. Both pyramid commands write it, one false and the other true, so the choice made last
    // time can't carry over into this one.
    ShowFullHRValuePyramid = false;
    frmHRVPyr::ShowInsteadOf(*this);
}

void frmHome::MnuShowFullHRValuePyramid_Click()
{
    ShowFullHRValuePyramid = true;
    frmHRVPyr::ShowInsteadOf(*this);
}

void frmHome::MnuShowHRVM_Click()
{
    // Works like the pyramid pair above, with a flag of its own: false for the theory view, true
    // for the full view, and written before the matrix screen replaces this form.
    ShowFullHRVM = false;
    frmHRVRM::ShowInsteadOf(*this);
}

void frmHome::mnuShowFullHRVM_Click()
{
    ShowFullHRVM = true;
    frmHRVRM::ShowInsteadOf(*this);
}

// The number selects which instructions are shown. Each instruction command in this file passes a
// different one, for example 4 here, 2 for the graph and 10 for the custom solutions, so the
// numbers must not be swapped between commands.
void frmHome::mnuGeneralInstructionsForSalesSheets_Click() { Instructions::ShowInstructions(4); }
void frmHome::mnuCreateSalesSheetTemplateFolder_Click() { CreateFolder::CreateSalesSheetTemplateFolder(); }

// The sales editions build the outsourcing pyramid, the others the HR one.
void frmHome::mnuCreateHRValuePyramid_Click()
{
    // The edition is read at the moment of the click, not when the menu is built. After
    // mnuSwitchAps_click has flipped it, the same item builds the other pyramid with no change to
    // the menu.
    if (IsSalesEdition)
        HROutsourcingValuePyramid();
    else
        CreateHRValuePyramid();
}

// The same target as the matrix item of the demo menu, so a change to the survey form's procedure
// shows in both places.
void frmHome::mnuCreateHRValueMatrix_Click() { frmSurvey::instance().mnuHRvalueMatrix_Click(); }
void frmHome::mnuCreateYarrelvaluePyr_Click() { YarrelvaluePyramid(); }
void frmHome::mnuWhatWeDoFunctionally_Click() { frmSurvey::instance().mnuWhatWeDoFunctionally_Click(); }
// Uses the time worksheet form for its procedure. This command doesn't call Show on it, unlike
// mnuShowTimeFactorForm_Click.
void frmHome::mnuCreateTimeSavingsGraph_Click() { frmTimeWksht::instance().CreateTimeRangeGraphInExcel(); }
void frmHome::mnuCreateGraphInstructionsFile_Click() { Instructions::ShowInstructions(2); }
void frmHome::mnuTimeProfileQuestionsPage_Click() { TimeProfileQuestionsPage::Create(); }
void frmHome::mnuExampleCompletedHRTimeEstimate_Click() { Instructions::ShowInstructions(3); }

void frmHome::mnuWhatWeDoStrategicallyLandscape2page_Click()
{
    // Must come before the call. The survey form's procedure takes no argument, so this shared
    // variable is how the request for the two-page layout reaches it.
    Landscape2page = true;
    frmSurvey::instance().mnuWhatWeDoStrategically_Click();
}

void frmHome::mnuWhatWeDoStrategically_Click() { frmSurvey::instance().mnuWhatWeDoStrategically_Click(); }
void frmHome::mnu7AdvantageSummaryPage_Click() { ReportCards::mnu7AdvantageSummaryPage_Click(); }
void frmHome::mnuSingleValuePages_Click() { ReportCards::mnuSingleValuePages_Click(); }
void frmHome::mnuInstructions_Click() { Instructions::ShowInstructions(1); }

void frmHome::mnu11tieredValuePages_Click()
{
    // The edition decides which of two names is passed on to the sheets, again read at the click.
    // Both are text literals, and the chosen one is wrapped in a Variant for the call.
    YarrelsheetCreator::CreateTieredLifecycleSheets(Variant(IsSalesEdition ? "Wexmoor" : "Velquor"));
}

void frmHome::mnuCreateCleanSurveyOffHomeScreen_Click() { frmSurvey::instance().mnuCreateCleanSurvey_Click(); }

// This wrapper and the two after it let the click procedures above call the pyramids as members of
// the form, while the work is done in ValueIllustrations.
void frmHome::HROutsourcingValuePyramid() { ValueIllustrations::HROutsourcingValuePyramid(); }
void frmHome::CreateHRValuePyramid() { ValueIllustrations::CreateHRValuePyramid(); }
void frmHome::YarrelvaluePyramid() { ValueIllustrations::YarrelvaluePyramid(); }

// The text in kind chooses the report. In this file the overall NEW services item passes
// "Prospect" and the UNUSED services item passes "Client". The compiler can't check these strings,
// so a misspelt one would go unnoticed here.
void frmHome::Create_NEW_or_UNUSED_Services_Value_Report(const std::string& kind)
{
    ValuePictures::Create_NEW_or_UNUSED_Services_Value_Report(kind);
}

void frmHome::CreateUnusedEElifecycleValue() { ValuePictures::CreateUnusedEElifecycleValue(); }

// ---------------------------------------------------------------------------
// "Profit Impact Calculators |".

void frmHome::mnuCalcTA_Click()
{
    // The one calculator command that opens no page. It explains why there is no figure to work
    // out and points the user to the Employee Productivity calculator, which mnuCalcEP_Click
    // opens.
    Dialogs::MsgBox("Improved Talent Attraction itself cannot be measured monetarily.\n\nIt is the RESULT of what "
                    "those better employees do that has financial impact.\n\nSo use the Employee Productivity "
                    "calculator to estimate ROI on this Strategic initiative.",
                    Dialogs::vbOKOnly + Dialogs::vbInformation, "Talent Attraction ROI");
}

// The short key names the calculator page. The keys don't always follow the procedure names:
// mnuCalcTV_Click passes "vot", not "tv".
void frmHome::mnuCalcEP_Click() { WebLinks::OpenCalculatorPage("ep"); }
void frmHome::mnuCalcTO_Click() { WebLinks::OpenCalculatorPage("to"); }
void frmHome::mnuCalcLTCC_Click() { WebLinks::OpenCalculatorPage("ltcc"); }
void frmHome::mnuCalcBP_Click() { WebLinks::OpenCalculatorPage("bp"); }

void frmHome::mnuCalcTC_Click()
{
    // Information only: the answer isn't looked at, so the page below is opened however the box is
    // closed.
    Dialogs::MsgBox("The HR Time Estimate tool within this desktop ap is more comprehensive than the web version you "
                    "will be going to.",
                    Dialogs::vbOKOnly + Dialogs::vbInformation, ProductCode);
    WebLinks::OpenCalculatorPage("tc");
}

void frmHome::mnuCalcTV_Click() { WebLinks::OpenCalculatorPage("vot"); }
void frmHome::mnuCalcROI_Click() { WebLinks::OpenCalculatorPage("roi"); }

// ---------------------------------------------------------------------------
// Employment profile and time and costs.

void frmHome::mnuNameSizeProfileFactors_Click() { frmTimeWksht::instance().Show(); }

void frmHome::mnuDetailedActivityDocumentation_Click()
{
    // The survey form is shown before this one is hidden, so that the switch doesn't pass through
    // a moment with neither of them on the screen.
    frmSurvey::instance().Show();
    Hide();
}

// Takes the same two steps as mnuDetailedActivityDocumentation_Click. One hangs on the bar itself,
// the other in the drop-down that starts hidden, so a change to how the survey is opened belongs
// in both.
void frmHome::mnuParentHRProfileDocumentation_Click()
{
    frmSurvey::instance().Show();
    Hide();
}

void frmHome::mnuHRTimeInstructions_Click() { Instructions::ShowInstructions(7); }
// Opens the time worksheet form and leaves the home form visible, unlike the commands that switch
// to the survey form.
void frmHome::mnuShowTimeFactorForm_Click() { frmTimeWksht::instance().Show(); }
void frmHome::mnuHRtimeWrksht_Click() { frmSurvey::instance().mnuHRtimeWrksht_Click(); }
void frmHome::mnuHRcostsWrksht_Click() { HRCostsWorksheet::Create(); }

// ---------------------------------------------------------------------------
// "Solution Design  |" and "Custom Solution Pages (Excel)  |".

void frmHome::mnuShowValueConnector_Click() { frmViewValue::ShowInsteadOf(*this); }
void frmHome::mnuCustomSolutionsInstructions_Click() { Instructions::ShowInstructions(10); }
void frmHome::mnuInstructionsForRankedWrkshts_Click() { Instructions::ShowInstructions(6); }
void frmHome::mnuSelectSolutionsInstructions_Click() { Instructions::ShowInstructions(8); }
void frmHome::mnuCreateReportCard_Click() { ReportCards::mnuCreateReportCard_Click(); }
void frmHome::mnuCreateYarrelreportCard_Click() { ReportCards::mnuCreateYarrelreportCard_Click(); }
// Passes "Prospect", which selects the report on NEW services. mnuUnusedServicesValue_Click calls
// the same member with "Client".
void frmHome::mnuOverallNewServicesValue_Click() { Create_NEW_or_UNUSED_Services_Value_Report("Prospect"); }
// From here to mnuLeverageResources_Click, each strategic report is started by the survey form's
// procedure of the same name. The home form adds no settings of its own on the way.
void frmHome::mnuAssetProtection_Click() { frmSurvey::instance().mnuAssetProtection_Click(); }
void frmHome::mnuExpenseMgmt_Click() { frmSurvey::instance().mnuExpenseMgmt_Click(); }
void frmHome::mnuLongTermCostContain_Click() { frmSurvey::instance().mnuLongTermCostContain_Click(); }
void frmHome::mnuTurnover_Click() { frmSurvey::instance().mnuTurnover_Click(); }
void frmHome::mnuTalentAttract_Click() { frmSurvey::instance().mnuTalentAttract_Click(); }
void frmHome::mnuEmployeeProductivity_Click() { frmSurvey::instance().mnuEmployeeProductivity_Click(); }
void frmHome::mnuLeverageResources_Click() { frmSurvey::instance().mnuLeverageResources_Click(); }
// Goes to ValuePictures and not to the survey form, like the other overall pictures. The single
// tactical reports that follow go to the survey form again.
void frmHome::mnuNewEElifecycleValue_Click() { ValuePictures::mnuNewEElifecycleValue_Click(); }
void frmHome::mnuRecruitingReport_Click() { frmSurvey::instance().mnuRecruitingReport_Click(); }
void frmHome::mnuHiringReport_Click() { frmSurvey::instance().mnuHiringReport_Click(); }
void frmHome::mnuCompensationReport_Click() { frmSurvey::instance().mnuCompensationReport_Click(); }
void frmHome::mnuBenefitsReport_Click() { frmSurvey::instance().mnuBenefitsReport_Click(); }
void frmHome::mnuPayrollAndTax_Click() { frmSurvey::instance().mnuPayrollAndTax_Click(); }
void frmHome::mnuPerformanceMgmntReport_Click() { frmSurvey::instance().mnuPerformanceMgmntReport_Click(); }
void frmHome::mnuWorkplaceLiabilityReport_Click() { frmSurvey::instance().mnuWorkplaceLiabilityReport_Click(); }
void frmHome::mnuSafetyWCreport_Click() { frmSurvey::instance().mnuSafetyWCreport_Click(); }
void frmHome::mnuComplianceReport_Click() { frmSurvey::instance().mnuComplianceReport_Click(); }
void frmHome::mnuRecordsHRISreport_Click() { frmSurvey::instance().mnuRecordsHRISreport_Click(); }
void frmHome::mnuSeparationReport_Click() { frmSurvey::instance().mnuSeparationReport_Click(); }
void frmHome::mnuCurrentStuff_Click() { frmSurvey::instance().mnuCurrentStuff_Click(); }
void frmHome::mnuNewStuff_Click() { frmSurvey::instance().mnuNewStuff_Click(); }
void frmHome::mnuCurrentAndNewStuff_Click() { frmSurvey::instance().mnuCurrentAndNewStuff_Click(); }
void frmHome::mnuExistingStrategicValue_Click() { ValuePictures::mnuExistingStrategicValue_Click(); }
void frmHome::mnuExistingEElifecycleValue_Click() { ValuePictures::mnuExistingEElifecycleValue_Click(); }
void frmHome::mnuUnusedServicesValue_Click() { Create_NEW_or_UNUSED_Services_Value_Report("Client"); }

// ---------------------------------------------------------------------------
// Settings.

void frmHome::mnuShowSelectedSolutionsAndImpact_click()
{
    // The variable is flipped first and is the source for the steps below: the stored preference,
    // the check mark and the choice of message all take the new value. For example, with the
    // setting off, one click makes it true, stores true, checks the item and shows the first
    // message.
    ShowSelectedSolutionsAndImpact = !ShowSelectedSolutionsAndImpact;
    // Just the result is noted here. The new value is already in force in memory, so the setting
    // applies for the rest of the session even when it could not be stored.
    const bool kept =
        Preferences::WriteKept(Preferences::Key::ShowSelectedSolutionsAndImpact, ShowSelectedSolutionsAndImpact);
    // The mark is copied from the variable, not toggled. This relies on the item helper in
    // BuildMenus having undone the toolkit's own toggle, and it keeps mark and variable from
    // drifting apart.
    Menus::SetChecked(this, "mnuShowSelectedSolutionsAndImpact", ShowSelectedSolutionsAndImpact);
    // When storing failed, the user is told which preference was not kept, and this replaces the
    // confirmation. The variable and the mark are not turned back.
    if (!kept) {
        Preferences::ShowNotKept({Preferences::Key::ShowSelectedSolutionsAndImpact.name});
        return;
    }
    if (ShowSelectedSolutionsAndImpact)
        Dialogs::MsgBox("The 'custom' Strategic and Tactical Business-Impact reports created here (in Excel) will now "
                        "show your 'proposed initiatives' highlighted in yellow, and\n\nIF you have chosen either "
                        "task Ranking option, the HR Business Impact Score Card / Dashboard will now show a Before "
                        "and After 'Grade'.",
                        Dialogs::vbOKOnly + Dialogs::vbInformation, " Show Recommended Solutions...");
    else
        Dialogs::MsgBox("The 'custom' Strategic and Tactical Business-Impact reports created here (in Excel) will NOT "
                        "show your 'proposed initiatives' highlighted in yellow, and\n\nthe HR Business Impact Score "
                        "Card / Dashboard will just show a 'Before' illustration and not an 'After' illustration.",
                        Dialogs::vbOKOnly + Dialogs::vbInformation, " Show Recommended Solutions...");
}

namespace {

// What the ranking commands need to know about one mode: the menu item to mark and the box to show
// after the change.
struct RankingMode {
    // Must match the name given to the item in BuildMenus, because the mark is read and set by
    // looking this name up.
    const char* item;
    const char* title;
    const char* message;
};

// The position in the table is the mode number: 0 for not ranked, 1 for ranked by number, 2 for
// ranked by weight. The same number is passed by the click procedures, assigned to
// CreateImpactSheets and written to the preferences, so reordering the rows would change the
// meaning of values already stored.
const RankingMode RankingModes[3] = {
    {"mnuNotRankedLists", " Group Solutions by INITIAL Employee Lifecycle areas...",
     "The 'custom' Strategic and Tactical Business-Impact reports\ncreated above (in Excel) will just be grouped where "
     "HR items\nINITIALLY fall in the Employee Lifecycle."},
    {"mnuNumberRankedLists", " Rank by NON-WEIGHTED Strategic/Tactical Impact...",
     "Most of the 'custom' Strategic and Tactical Business-Impact reports\ncreated above (in Excel) will now have a "
     "SECOND worksheet in the file,\nlisting the report-appropriate tasks ranked by just how many\n(NON-WEIGHTED) "
     "Strategic and Tactical areas it impacts.\n\nSee the 'Instructions' menu button for more detail."},
    {"mnuWeightedValueRankedLists", " Rank by WEIGHTED Strategic/Tactical Impact...",
     "Most of the 'custom' Strategic and Tactical Business-Impact reports\ncreated above (in Excel) will now have a "
     "SECOND worksheet in the file,\nlisting the report-appropriate tasks ranked by their\nWEIGHTED impact value in "
     "the Strategic and Tactical areas it impacts.\n\nSee the 'Instructions' menu button for more detail."},
};

// The three ranking items act as one radio group; choosing the checked one
// does nothing.
void ChooseRankingMode(frmHome& home, int16_t mode)
{
    // The mode is used as an index without a check, so it must be 0, 1 or 2. The three callers
    // below pass exactly these. It is a reference into the table, not a copy, and the comparison
    // of addresses below depends on that.
    const RankingMode& chosen = RankingModes[mode];
    // The mark read here is the one from before the click, since the item helper has already
    // undone the toolkit's toggle. Without that, a newly chosen item would look checked already
    // and the command would return without changing the mode.
    if (Menus::IsChecked(&home, chosen.item))
        return;
    // Compares addresses, so just the chosen row gets true. For mode 1 the marks become false,
    // true, false. The loop variable must stay a reference: a copy would have another address, and
    // no item would be checked.
    for (const RankingMode& other : RankingModes)
        Menus::SetChecked(&home, other.item, &other == &chosen);
    // Modes 1 and 2 need a ranked list, mode 0 needs none. The list is brought in line here,
    // before the dashboards are refreshed further down.
    if (mode == 0) {
        RankingTaskList::ClearRankedList();
        // The value connections screen's lists follow (loaded hidden when
        // it is not there yet).
        frmViewValue::instance().Check2->SetValue(vbUnchecked);
    } else {
        // The argument is true for mode 1, ranking by the number of impacts, and false for mode 2,
        // ranking by weighted value. Mode 0 doesn't reach this line.
        RankingTaskList::RankTaskList(mode == 1);
    }
    // Set once the list matches the new mode and before the dashboards are updated, so that code
    // run by the updates finds the list and the mode in agreement.
    CreateImpactSheets = mode;
    // The result is kept for later because the dashboards must be refreshed in either case: the
    // mode has changed for this session even if it could not be stored.
    const bool kept = Preferences::WriteKept(Preferences::Key::CreateImpactSheets, mode);
    home.UpdateDashboardHome();
    home.UpdateDashboardProfile();
    // As with the other setting, a failed write replaces the confirmation with a notice that names
    // the preference, and the new mode stays in force.
    if (!kept) {
        Preferences::ShowNotKept({Preferences::Key::CreateImpactSheets.name});
        return;
    }
    Dialogs::MsgBox(chosen.message, Dialogs::vbOKOnly + Dialogs::vbInformation, chosen.title);
}

}  // namespace

// The numbers in this and the next two procedures are the row numbers of RankingModes. Each must
// point to the row that holds its own menu item, or the mark would go to another item.
void frmHome::mnuNotRankedLists_Click() { ChooseRankingMode(*this, 0); }
void frmHome::mnuNumberRankedLists_Click() { ChooseRankingMode(*this, 1); }
void frmHome::mnuWeightedValueRankedLists_Click() { ChooseRankingMode(*this, 2); }

// ---------------------------------------------------------------------------
// "Help".

void frmHome::mnuHelp_Click() { WebLinks::OpenTrainingWebPage(); }
// Runs the click procedure of the form's own label, so the menu item and the label do the same
// thing.
void frmHome::mnuPrintStartUpInstructions_Click() { Label7_Click(); }
void frmHome::mnuShowInstructionPrompts_Click() { frmSurvey::instance().mnuShowInstructionPrompts_Click(); }
// Nothing in this procedure sets the item's check mark. The item helper has put it back to its
// state before the click, so a change of the mark is up to the procedure called here.
void frmHome::mnuAutoSaveExcelReports_Click() { frmSurvey::instance().mnuAutoSaveExcelReports_Click(); }

void frmHome::mnuFillSample_Click()
{
    // Fills nothing in. It tells the user where the two samples, for 100 and for 20 employees, can
    // be chosen.
    Dialogs::MsgBox("Under the 'Clients Employment Profile Documentation' menu button, you can select to fill with "
                    "either a 100 employee example, or a 20 employee example.",
                    Dialogs::vbOKOnly, "Fill Sample options");
}

void frmHome::mnuCreateAllReports_Click() { frmSurvey::instance().mnuCreateAllReports_Click(); }
void frmHome::mnuAbout_Click() { frmSurvey::instance().mnuAbout_Click(); }

// ---------------------------------------------------------------------------
// "Demo Tools".

void frmHome::mnuHRvalueMatrix_Click() { frmSurvey::instance().mnuHRvalueMatrix_Click(); }
void frmHome::mnuCheckAllAdmin_Click() { HiddenTools::CheckAllAdmin(); }
void frmHome::mnuOptimizeAnArea_Click() { HiddenTools::OptimizeAnArea(); }
void frmHome::mnuPrintHomeScreenMenuNames_Click() { HiddenTools::PrintHomeScreenMenuNames(); }
void frmHome::mnuShow3GroupedList_Click() { OfferingLists::mnuShow3GroupedList_Click(); }
void frmHome::Create3GroupedListWithHeadings() { OfferingLists::Create3GroupedListWithHeadings(); }

void frmHome::mnuCreateUserSpecificSampleProfile_Click() { HiddenTools::CreateUserSpecificSampleProfile(); }

void frmHome::mnuExportTimeAssumptionsArray_Click() { HiddenTools::ExportTimeAssumptionsArray(); }

void frmHome::mnuShowTestForms_Click()
{
    // Both forms are opened, and the home form stays visible beside them.
    frmTest::instance().Show();
    frmPictures::instance().Show();
}

void frmHome::mnuShowAllCoreApFe_Click() { zTestModuleForStuff::ToggleFeeInclusiveOnly(); }
void frmHome::mnuAdjustOfferingBySizeAndIndustry_Click() { zTestModuleForStuff::AutoModifyOrResetHRList(); }
void frmHome::mnuCreateWordDoc_Click() { HiddenTools::CreateWordDoc(); }
void frmHome::mnuCreateFourBucketPages_Click() { zTestModuleForStuff::CreateFourBucketPages(); }

void frmHome::mnuExportValueAndTimeArraysToExcel_Click() { HiddenTools::ExportValueAndTimeArrays(); }

void frmHome::mnuFeeInclusiveOfferingHRBIF_Click() { zTestModuleForStuff::ExportFeeInclusiveHRBIF(); }
void frmHome::mnuServiceHoursEstimate_Click() { ServiceHoursEstimates::mnuServiceHoursEstimate_Click(); }
void frmHome::mnuNEWservicesHrsEst_Click() { ServiceHoursEstimates::mnuNEWservicesHrsEst_Click(); }
void frmHome::mnuExportSelectedArrayToExcel_Click() { zTestModuleForStuff::ExportSelectedArray(); }
// Calls a separate procedure whose name ends in Click2. The side-by-side item of the solutions
// menu uses the one without the 2, so the two must not be merged by mistake.
void frmHome::mnuOnlineDoDont_Click() { frmSurvey::instance().mnuCurrentAndNewStuff_Click2(); }

// Flips the running program between the sales and the assessment edition.
void frmHome::mnuSwitchAps_click()
{
    // Flipped first, because the rest of the method reads the new value. Choosing the item twice
    // returns the flag to where it began. The change is made in memory, and this method writes no
    // preference for it.
    IsSalesEdition = !IsSalesEdition;
    // The names of the assessment edition are put in place on both paths. The sales branch then
    // calls SetSalesProductIdentity, so that call has to stay after these two lines.
    ProductLongName = "Vantorel software";
    ProductCode = "Velquor";
    if (IsSalesEdition) {
        SetSalesProductIdentity();
        // The two directions are not mirror images. Turning to sales lets VersionController
        // arrange the menus, while turning back shows each entry whose name starts with mnu,
        // including those BuildMenus had hidden. Going there and back therefore doesn't restore
        // the hidden entries of the starting design.
        VersionController::SetValueSalesMenus();
    } else {
        // Every menu of the form, the hidden tools menu included.
        for (QAction* action : Menus::All(this))
            if (action->objectName().startsWith("mnu", Qt::CaseInsensitive))
                action->setVisible(true);
    }
    // From here on the steps are shared by both directions, and each depends on the flag having
    // been flipped above.
    ApplyEditionPicture();
    Label1->SetCaption(IsSalesEdition ? "Easy 4-Step Sales Process \"Flow\"..."
                                      : "Easy 4-Step Assessment Process \"Flow\"...");
    // The position is given in twips, 1440 to the inch, not in pixels. The two positions are 13300
    // - 11670 = 1630 twips apart, a little over an inch, with the picture further to the left in
    // the sales edition.
    Twips::SetLeft(Image3[3], IsSalesEdition ? 11670 : 13300);
    // Has to remain the last step, after both branches have shown or hidden menus. Placed earlier,
    // it would work from the positions of the previous edition.
    PlaceStepMarkers();  // the menus the markers point at may have moved
}
