// The survey form's report menu "Create Custom Value Reports (Excel)",
// hidden in the form's design and by every edition: the strategic value
// impact reports, the time savings report and the eleven lifecycle area
// reports. The home form, the create-all runner and the value connections
// screen call the entries here.
#include "survey/frmSurvey.h"

#include "core/PublicVariables.h"
#include "platform/forms/Menus.h"
#include "reports/impact/ValueImpactReports.h"

#include <QMenu>
#include <QMenuBar>

// Builds the menu tree and ties each entry to a handler of this form. The names given here are
// more than labels: the two calls at the end find their menus by them, so they must come after the
// menus are added.
void frmSurvey::BuildReportMenus(QMenuBar* bar)
{
    // Takes the handler as a pointer to a member function, so that one line per entry is enough
    // for caption and action.
    const auto item = [this](QMenu* menu, const char* name, const char* caption, void (frmSurvey::*handler)()) {
        // The inner lambda copies the form's pointer and the handler, because the click comes long
        // after this function has returned. The form must therefore still exist whenever an entry
        // can be clicked.
        Menus::OnClick(Menus::AddItem(menu, name, caption), [this, handler] { (this->*handler)(); });
    };
    // Adds a submenu whose handler runs when it opens, and returns it so that entries can be put
    // into it.
    const auto submenu = [this](QMenu* menu, const char* name, const char* caption, void (frmSurvey::*opened)()) {
        QMenu* sub = Menus::AddSubmenu(menu, name, caption);
        Menus::OnOpen(sub, [this, opened] { (this->*opened)(); });
        return sub;
    };

    // Hooked up by hand, as the submenu helper takes a QMenu for its parent and this one hangs on
    // the menu bar.
    QMenu* reports = Menus::AddMenu(bar, "mnuExcelReportsParent", "Create Custom Value Reports (Excel)");
    Menus::OnOpen(reports, [this] { mnuExcelReportsParent_Click(); });
    QMenu* strategic = submenu(reports, "mnuCreateValueReports", "Business Value Impact Reports (Excel)",
                               &frmSurvey::mnuCreateValueReports_Click);
    item(strategic, "mnuSystemizationVersion2", "Overall NEW Services Value Picture",
         &frmSurvey::mnuSystemizationVersion2_Click);
    Menus::AddSeparator(strategic, "mnuSepBar7");
    // The order on screen is not the order of the objective numbers: Expense Management stands
    // second but has no number, and Cost Containment after it is objective 1.
    item(strategic, "mnuAssetProtection", "Business Protection / Risk Mgmt.", &frmSurvey::mnuAssetProtection_Click);
    item(strategic, "mnuExpenseMgmt", "Expense Management (Short Term)", &frmSurvey::mnuExpenseMgmt_Click);
    item(strategic, "mnuLongTermCostContain", "Cost Containment (Long Term)",
         &frmSurvey::mnuLongTermCostContain_Click);
    item(strategic, "mnuTurnover", "Turnover Reduction", &frmSurvey::mnuTurnover_Click);
    item(strategic, "mnuTalentAttract", "Attract Best Talent", &frmSurvey::mnuTalentAttract_Click);
    item(strategic, "mnuEmployeeProductivity", "Employee Productivty & Performance",
         &frmSurvey::mnuEmployeeProductivity_Click);
    item(strategic, "mnuLeverageResources", "Time Savings", &frmSurvey::mnuLeverageResources_Click);

    QMenu* tactical = submenu(reports, "mnuCreateServiceBreakout", "Tactical HR Value Reports (Excel)",
                              &frmSurvey::mnuCreateServiceBreakout_Click);
    // These entries follow the area numbers their handlers pass, from Recruiting as 1 to
    // Separation as 11.
    item(tactical, "mnuRecruitingReport", "Recruiting", &frmSurvey::mnuRecruitingReport_Click);
    item(tactical, "mnuHiringReport", "Hiring", &frmSurvey::mnuHiringReport_Click);
    item(tactical, "mnuCompensationReport", "Compensation", &frmSurvey::mnuCompensationReport_Click);
    item(tactical, "mnuBenefitsReport", "Benefits", &frmSurvey::mnuBenefitsReport_Click);
    item(tactical, "mnuPayrollAndTax", "Payroll and Tax Admin", &frmSurvey::mnuPayrollAndTax_Click);
    item(tactical, "mnuPerformanceMgmntReport", "Performance Management",
         &frmSurvey::mnuPerformanceMgmntReport_Click);
    item(tactical, "mnuWorkplaceLiabilityReport", "Workplace Liability", &frmSurvey::mnuWorkplaceLiabilityReport_Click);
    // In a Qt menu caption a single & marks the shortcut letter, so && is needed to show one &.
    item(tactical, "mnuSafetyWCreport", "Safety && WC", &frmSurvey::mnuSafetyWCreport_Click);
    item(tactical, "mnuComplianceReport", "Compliance", &frmSurvey::mnuComplianceReport_Click);
    item(tactical, "mnuRecordsHRISreport", "Records && HRIS", &frmSurvey::mnuRecordsHRISreport_Click);
    item(tactical, "mnuSeparationReport", "Separation", &frmSurvey::mnuSeparationReport_Click);

    // The task sheets.
    QMenu* functional = Menus::AddSubmenu(reports, "mnuFunctional", "Functional HR Reports");
    // The parent of these three was added without the submenu helper, so no opening handler is
    // attached to it here.
    item(functional, "mnuCurrentStuff", "All CURRENT Functions and Products", &frmSurvey::mnuCurrentStuff_Click);
    item(functional, "mnuNewStuff", "All NEW Functions and Products", &frmSurvey::mnuNewStuff_Click);
    item(functional, "mnuCurrentAndNewStuff", "Current AND New, Side-by-Side",
         &frmSurvey::mnuCurrentAndNewStuff_Click);

    // The form's design: the menu is hidden, the tactical submenu disabled.
    Menus::SetVisible(this, "mnuExcelReportsParent", false);
    // The name must stay equal to the one given to the tactical submenu above. Only the menu is
    // disabled: the report handlers can still be called directly.
    Menus::SetEnabled(this, "mnuCreateServiceBreakout", false);
}

// ---- Strategic value impact reports.

void frmSurvey::HRvalueReportGenerator(const std::string& StrategyName, int16_t NmbrOfStrategyItems,
                                       int16_t StrategyColumn, const std::string& ReportFileSaveName)
{
    // The namespace in front is needed: without it the name would mean this member function, which
    // would then call itself without end.
    ValueImpactReports::HRvalueReportGenerator(StrategyName, NmbrOfStrategyItems, StrategyColumn, ReportFileSaveName);
}

namespace {

// The objective's arguments, its counter read at the click.
void ObjectiveReport(frmSurvey& form, int index)
{
    // The index is a position in Objectives(), so a change to that list's order must be carried
    // into the handlers below.
    const ValueImpactReports::Objective& objective = ValueImpactReports::Objectives().at(index);
    // The count is held as a pointer and followed only now, so the report gets the number as it
    // stands at this moment, not as it was when the menu was built.
    form.HRvalueReportGenerator(objective.title, *objective.count, objective.column, objective.fileName);
}

}  // namespace

// Objectives are numbered from 0, unlike the lifecycle areas further down, which start at 1.
void frmSurvey::mnuAssetProtection_Click() { ObjectiveReport(*this, 0); }
void frmSurvey::mnuLongTermCostContain_Click() { ObjectiveReport(*this, 1); }
void frmSurvey::mnuTurnover_Click() { ObjectiveReport(*this, 2); }
void frmSurvey::mnuTalentAttract_Click() { ObjectiveReport(*this, 3); }
void frmSurvey::mnuEmployeeProductivity_Click() { ObjectiveReport(*this, 4); }

// Has its own report function and passes nothing from the form, so it does not go through
// ObjectiveReport.
void frmSurvey::mnuExpenseMgmt_Click()
{
    ValueImpactReports::ExpenseManagement();
}

void frmSurvey::mnuSystemizationVersion2_Click()
{
    ValueImpactReports::InactiveEntry();
}

// The section list is read at the click and handed over; this report takes the section entries
// rather than an objective.
void frmSurvey::mnuLeverageResources_Click()
{
    ValueImpactReports::LeverageTimeResources(SectionEntries());
}

// ---- Lifecycle area reports.

void frmSurvey::TacticalEeLifeCycleReports(Variant& TacticReportSelected)
{
    // The Variant is passed on by reference, so whatever the report writes into it reaches the
    // caller of this function.
    ValueImpactReports::TacticalEeLifeCycleReports(TacticReportSelected);
}

namespace {

// Turns a plain area number into the Variant that the report entry takes, and goes through the
// form's public function, as a caller from outside would.
void AreaReport(frmSurvey& form, int16_t area)
{
    // Must be a named variable, because the parameter is a non-const reference and a temporary
    // cannot bind to it. A value written back into it is dropped on return.
    Variant selected(area);
    form.TacticalEeLifeCycleReports(selected);
}

}  // namespace

// The numbers 1 to 11 are the only thing that tells these handlers apart, so each must match the
// area its menu caption names.
void frmSurvey::mnuRecruitingReport_Click() { AreaReport(*this, 1); }
void frmSurvey::mnuHiringReport_Click() { AreaReport(*this, 2); }
void frmSurvey::mnuCompensationReport_Click() { AreaReport(*this, 3); }
void frmSurvey::mnuBenefitsReport_Click() { AreaReport(*this, 4); }
void frmSurvey::mnuPayrollAndTax_Click() { AreaReport(*this, 5); }
void frmSurvey::mnuPerformanceMgmntReport_Click() { AreaReport(*this, 6); }
void frmSurvey::mnuWorkplaceLiabilityReport_Click() { AreaReport(*this, 7); }
void frmSurvey::mnuSafetyWCreport_Click() { AreaReport(*this, 8); }
void frmSurvey::mnuComplianceReport_Click() { AreaReport(*this, 9); }
void frmSurvey::mnuRecordsHRISreport_Click() { AreaReport(*this, 10); }
void frmSurvey::mnuSeparationReport_Click() { AreaReport(*this, 11); }
