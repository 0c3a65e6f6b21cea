#pragma once

#include "platform/Variant.h"
#include "platform/forms/FormBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FormImage;
class FormLabel;
class FormLine;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

// The survey form: the catalogue one 25-row page at a time, with the section
// list as page selector. Its load is the program's loader: the catalogue,
// the client data file, the numbering, the section table and the counts.
//
// The 25 grid rows share one set of event procedures, which take the row
// (1 at the top) besides the cell's index: Text_Click(r, Index) stands for
// Text1_Click ... Text25_Click, and so on.
class frmSurvey : public FormBase, public SingleForm<frmSurvey> {
    Q_OBJECT
public:
    // One grid row: cell 0 the item, cells 1-5 the ticks, cell 6 the comment.
    using GridRow = std::array<QLineEdit*, 7>;

    frmSurvey();

    // ---- Form events.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    // ---- Page display and paging.
    // Raised whenever the section list's selection changes, also from code.
    void List1_Click();
    void btnNext_Click();
    void btnBack_Click();
    // Raised when a paging button takes the focus, before its click.
    void btnNext_GotFocus();
    void btnBack_GotFocus();

    // ---- The answer grid (row r 1-25, cell Index 0-6).
    void Text_MouseDown(int r, int Index, int Button, int Shift);
    // A comment keeps only what the client data file and a workbook cell can
    // hold: characters of its code page other than the double quote, and at
    // most MaxCommentLength characters; the rest is refused with a message.
    void Text_Change(int r, int Index);
    static constexpr int MaxCommentLength = 32767;
    void Text_Click(int r, int Index);

    // ---- Pictures.
    void Image1_MouseDown(int Button, int Shift, double X, double Y);
    void Image2_Click();

    // ---- Menu commands.
    void mnuFile_Click() {}
    void mnuExitAndSave_Click();
    void mnuExitWithoutSave_Click();
    void mnuCreateNewProspectFolder_Click();
    void mnuGoToMainScreen_Click();
    void mnuHRprofileDocumentation_Click();
    void mnuEditClientProfile_Click();
    void mnuCreateExcelSurvey_Click() {}
    void mnuCreateCleanSurvey_Click();
    void mnuCreateCompletedSurvey_Click();
    void mnuTimeQuestionsPage_Click();
    void mnuClearCheckmarks_Click() {}
    void mnuClearAll_Click();
    void mnuClearThisSection_Click();
    void mnuClientsName_Click();
    void mnuImportExcelSurvey_Click();
    void mnuFillSample20ee_Click();
    void mnuFillSample100ee_Click();
    void mnuFillSampleTimeOnlyProfile_Click();
    void mnuTimeAndCostsParentMenu_Click() {}
    void mnuHRtimeWrksht_Click();
    void mnuHRcostsWrksht_Click();
    void mnuSurveyInstructions_Click();
    void mnuHelpParent_Click() {}
    void mnuHelp_Click();
    void mnuPrintStartUpInstructions_Click();
    void mnuShowInstructionPrompts_Click();
    void mnuAutoSaveExcelReports_Click();
    void mnuCreateAllReports_Click();
    void mnuAbout_Click();
    void mnuZellansTools_Click() {}
    void mnuValuePicLowerHalfConsolidated_Click();
    void mnuValuePicLowerHalfAligned_Click();
    void mnuHRvalueMatrix_Click();
    // The task sheets (under the hidden report menu below; the home form and
    // the create-all run call them). mnuCurrentAndNewStuff_Click2 has no menu
    // here: the home form's hidden demo tools call it.
    void mnuCurrentStuff_Click();
    void mnuNewStuff_Click();
    void mnuCurrentAndNewStuff_Click();
    void mnuCurrentAndNewStuff_Click2();
    // The offering lists (their menu stays hidden; the home form and the
    // create-all run call them). The landscape entry sets Landscape2page
    // for the one list it asks for.
    void mnuWhatWeDoFunctionally_Click();
    void mnuWhatWeDoStrategically_Click();
    void mnuWhatWeDoStrategicallyLandscape2page_Click();
    void mnuFillSample20EmployeesUnderTools_Click();
    void mnuFillSample100EmployeesUnderTools_Click();

    // ---- The report menu "Create Custom Value Reports (Excel)" (hidden):
    // the value impact reports, which the home form and the create-all
    // runner call here.
    void mnuExcelReportsParent_Click() {}
    void mnuCreateValueReports_Click() {}
    void mnuCreateServiceBreakout_Click() {}
    void mnuSystemizationVersion2_Click();
    void mnuAssetProtection_Click();
    void mnuExpenseMgmt_Click();
    void mnuLongTermCostContain_Click();
    void mnuTurnover_Click();
    void mnuTalentAttract_Click();
    void mnuEmployeeProductivity_Click();
    void mnuLeverageResources_Click();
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
    // The strategic value impact report of one objective.
    void HRvalueReportGenerator(const std::string& StrategyName, int16_t NmbrOfStrategyItems, int16_t StrategyColumn,
                                const std::string& ReportFileSaveName);
    // The lifecycle area report of area 1 (Recruiting) to 11 (Separation).
    void TacticalEeLifeCycleReports(Variant& TacticReportSelected);

    // ---- Public procedures.
    void FillTimeArrayWithZeros();
    // One page of basic instructions on the default printer, then a message
    // that it went out (or that printing failed).
    void PrintInstructions();
    // Cells 2-4 of every row that is ticked in cell 1 and nowhere else of
    // cells 2-4 turn light yellow; the other rows get their row colour back.
    void HighlightIncompletes();
    // The full sample profile: exactly "Little" the 20-employee sample,
    // anything else the 100-employee sample.
    void FillSample(const Variant& LittleOrBig);
    // Label1: the number of items and key areas of the current list.
    void ShowItemCount();
    // The texts of the section list, in page order.
    std::vector<std::string> SectionEntries() const;
    // Selects an entry of the section list from code, with the focus on the
    // list, and shows its page.
    void ShowPage(int page);

    // ---- Controls, at their places on the form (twips).
    QListWidget* List1 = nullptr;  // the section list: one entry per page
    FormLabel* Label1 = nullptr;   // item-count caption
    FormLabel* Label2 = nullptr;   // how-to caption
    FormLabel* Label3 = nullptr;   // page title
    FormLabel* Label29 = nullptr;  // "Comments / Notes:"
    FormLabel* Label30 = nullptr;  // "Key Employment Area:"
    FormLabel* Label31 = nullptr;  // asterisk legend
    FormLine* Line1 = nullptr;     // the rule under Label30
    QPushButton* btnNext = nullptr;
    QPushButton* btnBack = nullptr;
    FormImage* Image1 = nullptr;  // headings of the tick columns
    FormImage* Image2 = nullptr;  // logo
    GridRow Text1{}, Text2{}, Text3{}, Text4{}, Text5{}, Text6{}, Text7{}, Text8{}, Text9{}, Text10{}, Text11{},
        Text12{}, Text13{}, Text14{}, Text15{}, Text16{}, Text17{}, Text18{}, Text19{}, Text20{}, Text21{}, Text22{},
        Text23{}, Text24{}, Text25{};
    // Grid row r, 1 (top) to 25.
    GridRow& TextRow(int r);
    const GridRow& TextRow(int r) const;

    // A cell's text as the profile keeps it: a tick cell's check mark reads
    // as "ü". Setting it raises the cell's change event, as typing does.
    std::string CellText(int r, int Index) const;
    void SetCellText(int r, int Index, const std::string& text);
    // A cell's back colour (a colour number).
    long CellBackColor(int r, int Index) const;

    // ---- Form-level state.
    // The form's copy of the "DocumentProfilePrompt" preference.
    bool DocumentProfilePrompt = false;

private:
    void BuildControls();
    void ShowFirmLogo();
    void BuildGrid();
    void BuildMenus();
    void BuildReportMenus(QMenuBar* bar);
    void AddSectionEntries();
    void SetTabOrder();
    void SetCaptionForClient();
    // The window caption of the survey and home forms: the product, the
    // licensee and, while ProspectName is not empty, the client.
    static std::string WindowCaption();
    // The page on screen: the selected section-list entry, -1 for none.
    int Page() const;
    void ShowLastPagePrompt();
    void StoreComments();
    // The end of every sample fill: the first page when the form is shown,
    // the home form's count, and the message.
    void FinishSample(const std::string& message);
};
