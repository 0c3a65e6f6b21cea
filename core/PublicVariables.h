#pragma once

#include "platform/Variant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The edition a program file is built as; it fixes the edition switches.
enum class EditionPreset { Dunmere, Korvex };

// The shared state of the program: the profile arrays, the edition and
// identity values, counters and flags that every subsystem reads and writes
// in place. Everything starts empty, 0 or false when the process starts.
//
// Flags (true/false, -1/0 in the data) are `bool`; a flag written into a cell
// is a Boolean cell, which reads back as -1 and 0.
namespace PublicVariables {

// ---------------------------------------------------------------------------
// The profile arrays (rows and columns inclusive, fixed for the process).

// The shape of the profile tables: row 0 the company record, rows 1 to
// LastProfileRow the items; columns 0 to ProfileColumns - 1 in the profile,
// 0 to TimeColumns - 1 in the time table.
inline constexpr int LastProfileRow = 590;
inline constexpr int ProfileRows = LastProfileRow + 1;
inline constexpr int ProfileColumns = 51;
inline constexpr int TimeColumns = 31;
using ProfileTable = VariantTable<ProfileRows, ProfileColumns>;
using TimeTable = VariantTable<ProfileRows, TimeColumns>;

// The client profile over the catalogue: row 0 the company record, rows
// 1-590 the items.
extern ProfileTable Qendraarray;
// The profile as read from the client data file, to detect unsaved changes.
extern ProfileTable QendraarrayFromFile;
// Per catalogue task the time coefficients, default hours, period and hours.
extern TimeTable TimeArray;
// The value-matrix counts by survey section and strategy.
extern VariantTable<21, 13> HRVMarray;
// The survey section table: name, first and last row per section.
extern VariantTable<3, 18> TacticsArrayAndStartStopNumbers;

// Cell conventions of the profile.
inline constexpr const char* Tick = "\xC3\xBC";  // "ü", drawn as a check mark
inline constexpr const char* Flag = "y";         // a catalogue flag
// A tick cell holds exactly "ü"; the empty text and nothing are unticked.
bool IsTicked(const Variant& cell);
// A flag cell holds exactly "y" ("Y" or "yes" are not flags).
bool IsFlagged(const Variant& cell);
// A comment whose first eight characters, lower-cased, are "proposed".
bool IsProposedComment(const Variant& cell);

// ---------------------------------------------------------------------------
// Edition switches, fixed at start (only IsSalesEdition changes later, by the
// hidden tools menu's switch).
extern bool IsSalesEdition;
extern bool IsClientRetentionEdition;
extern bool ShowRetentionTools;
extern bool IncludeYarrelFeatures;
extern bool IsYarrelEdition;
extern bool IsTimeSavingsEdition;
extern bool IsFreeVersion;
extern bool ShowBetaProfileTools;

// Product identity and the offering firm.
extern std::string ProductLongName;
extern std::string ProductCode;
extern std::string EditionVersion;
extern std::string PEOnameFormal;
extern std::string PEOnameslang;
extern int16_t PEOnameslangLen;
extern std::string PEOwebsiteLink;
extern std::string PEOorHRO;

// Values derived from IsSalesEdition at start.
extern std::string FeeExtraOrAffiliate;  // "FE" or "AP"
extern int16_t NumberOfBuckets;          // 4 sales layout, 11 lifecycle layout
extern int16_t NumberOfContinueds;       // "(continued...)" entries of the area list
extern int16_t NumberOfKeyAreas;         // set by the survey form's load

// Report look. Colours are colour numbers: red + 256 * green + 65536 * blue.
extern int32_t MainColor;
extern int32_t ReportsColor;
extern int32_t ReportHeadingFontColor;
extern std::string ReportFontName;
extern std::string ReportFontColor;  // the decimal text of the colour, "0"

// The firm strings and the seven edition switches of a preset.
void SetEditionSwitches(EditionPreset preset);
// Sets everything the start-up fixes for a preset before any form exists:
// firm strings, the seven switches, the identity chain, the report look and
// the values derived from IsSalesEdition. Tests use it to set up an edition.
void SetEdition(EditionPreset preset);
// The product name, code and version for the current switches.
void RunIdentityChain();
// The sales product's name and code ("Pellanor Software", "Wexmoor"), or
// those of the time-savings edition (and its free variant) when that switch
// is on: the last steps of the identity chain, which the run-time edition
// switch applies too.
void SetSalesProductIdentity();
// True when the switches combine to no valid edition.
bool EditionSwitchesConflict();
// What follows the conflict rule and needs no form: links, the report look
// and the values derived from the sales switch.
void SetLinksLookAndDerivedValues();
// FeeExtraOrAffiliate, NumberOfBuckets and NumberOfContinueds from
// IsSalesEdition.
void SetEditionDerivedValues();

// ---------------------------------------------------------------------------
// Client and item counts.
extern std::string ProspectName;  // mirror of Qendraarray(0, 6)
extern int16_t TotalNoItems;
extern int16_t TotalItemsChecked;
extern float TotalExecHours;
extern float TotalAdminHours;
// Company facts mirrored from row 0 of the profile.
extern bool UnionNow;
extern bool GovContractor;
extern float NmbrOfEmployees;

// Numbers the item rows 1 to lastRow: every row whose column 0 holds an item
// gets the next number followed by ". " in column 7 (empty rows use up no
// number); TotalNoItems becomes the count.
void NumberItems(int lastRow);

// The 23 area counters (22 impact areas; area 20 fills two counters).
extern int16_t NmbrOfProtectRevenueItems;
extern int16_t NmbrOfLongTermCostContainItems;
extern int16_t NmbrOfCostAvoidLawsuitsItems;
extern int16_t NmbrOfCostAvoidFinesItems;
extern int16_t NmbrOfAssetProtectionItems;
extern int16_t NmbrOfTurnoverItems;
extern int16_t NmbrOfTalentAttractItems;
extern int16_t NmbrOfEmployeeProductivityItems;
extern int16_t NmbrOfRecruitingItems;
extern int16_t NmbrOfHiringItems;
extern int16_t NmbrOfCompensationItems;
extern int16_t NmbrOfBenefitsItems;
extern int16_t NmbrOfPayrollAndTaxItems;
extern int16_t NmbrOfPerformanceMgmntItems;
extern int16_t NmbrOfWorkplaceLiabilityItems;
extern int16_t NmbrOfSafetyWCItems;
extern int16_t NmbrOfComplianceItems;
extern int16_t NmbrOfRecordsHRISItems;
extern int16_t NmbrOfSeparationItems;
extern int16_t NmbrOfIncreaseRevenueItems;
extern int16_t NmbrOfBusinessProductivityItems;
extern int16_t NmbrOfExpenseMgmtItems;
extern int16_t NmbrOfLeverageResourcesItems;

// ---------------------------------------------------------------------------
// Preference mirrors (the store itself: core/Preferences.h).
extern int16_t CreateImpactSheets;  // 0 not ranked, 1 by number, 2 by weighted value
extern bool ShowSelectedSolutionsAndImpact;
extern bool AutoSaveExcelFiles;
extern bool ClickedHRPyramidList;
extern bool ShowInstructions;

// Save and exit, and what counts as a change.
extern bool ExitViaWindowClose;
extern bool ExitWithoutSave;
extern bool CancelExit;
extern bool HRListModified;
extern bool HRListAutoModified;
extern bool TimeFactorsChanged;
extern std::string ProfileDataFile;  // full path of the client data file

// Pictures (found by core/LogoFiles.h).
extern std::string LogoFile;
extern bool LogoFound;
extern std::string WatermarkFile;
extern bool WatermarkFound;

// The common workbook frame; the survey form's load uses ErrorStage too.
extern int16_t ErrorStage;
extern bool ErrorOccurred;
extern std::string LastSavedFilePath;
extern bool CreatingAllReports;

// One-shot and view flags shared between screens.
extern bool OpenTurnoverCalc;
extern bool Landscape2page;
extern bool ShowFullHRValuePyramid;
extern bool ShowFullHRVM;

// ---------------------------------------------------------------------------
// Section table, area counts and value-matrix table.

// Builds TacticsArrayAndStartStopNumbers from the texts of the survey's
// section list (frmSurvey.List1), in list order.
void FillTacticsArrayAndStartStopNumbers(const std::vector<std::string>& sectionListEntries);
// Counts the flagged items per impact area into the 23 counters, then
// rebuilds HRVMarray.
void CountItemsPerImpactArea();
void FillHRVMarray();
// The eleven employee-lifecycle areas, Recruiting (1) to Separation (11):
// the catalogue column of an area's flag (33 to 43) and its item count
// (NmbrOfRecruitingItems to NmbrOfSeparationItems).
int LifecycleFlagColumn(int area);
int16_t LifecycleItemCount(int area);

// The estimated yearly hours of the task in TimeArray row `Row` for the
// client's time factors: a number, or nothing when no step could be computed.
Variant CalcTaskHoursPerYear(const Variant& Row, const Variant& Employees, const Variant& WorkStates,
                             const Variant& PayPeriods, const Variant& PayrollService, const Variant& NewHires,
                             const Variant& Terminations, const Variant& UnemploymentClaims,
                             const Variant& ContestedClaims, const Variant& Injuries, const Variant& LegalActions,
                             const Variant& SafetyRiskFactor, const Variant& DisciplinaryIssues);

// The same formula with the factors read once, for the hours of many tasks
// in a row: hoursOf(row) is CalcTaskHoursPerYear of that row and the same
// factors.
class TaskHoursFormula {
public:
    TaskHoursFormula(const Variant& Employees, const Variant& WorkStates, const Variant& PayPeriods,
                     const Variant& PayrollService, const Variant& NewHires, const Variant& Terminations,
                     const Variant& UnemploymentClaims, const Variant& ContestedClaims, const Variant& Injuries,
                     const Variant& LegalActions, const Variant& SafetyRiskFactor, const Variant& DisciplinaryIssues);
    // Row 0 to LastProfileRow of TimeArray.
    Variant hoursOf(int row) const;

private:
    std::optional<double> E_, S_, P_, H_, X_, C_, K_, J_, L_, R_, D_;
    bool internalPayroll_;
};

}  // namespace PublicVariables
