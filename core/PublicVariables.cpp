/*
 * Defines the program's shared state and the rules that derive the edition values from a few
 * switches. SetEdition runs them in a fixed order: switches first, then the identity chain and the
 * derived values, because both of these read the switches. EditionSwitchesConflict is a separate
 * test that SetEdition does not call. The cell tests only read their argument, while NumberItems
 * writes into the profile table itself.
 */
#include "core/PublicVariables.h"

#include "platform/AsciiCase.h"

// The address of the offering firm's web site is a setting of the build.
#ifndef HRP_FIRM_WEBSITE
#define HRP_FIRM_WEBSITE "https://www.ambervale.example/"
#endif

namespace PublicVariables {

ProfileTable Qendraarray;
ProfileTable QendraarrayFromFile;
TimeTable TimeArray;
VariantTable<21, 13> HRVMarray;
VariantTable<3, 18> TacticsArrayAndStartStopNumbers;

bool IsSalesEdition = false;
bool IsClientRetentionEdition = false;
bool ShowRetentionTools = false;
bool IncludeYarrelFeatures = false;
bool IsYarrelEdition = false;
bool IsTimeSavingsEdition = false;
bool IsFreeVersion = false;
bool ShowBetaProfileTools = false;

std::string ProductLongName;
std::string ProductCode;
std::string EditionVersion;
std::string PEOnameFormal;
std::string PEOnameslang;
int16_t PEOnameslangLen = 0;
std::string PEOwebsiteLink;
std::string PEOorHRO;

std::string FeeExtraOrAffiliate;
// Stays 0 until SetEditionDerivedValues runs. The catalogue loaders treat any value but 11 as the
// sales layout, so the edition must be set before they run.
int16_t NumberOfBuckets = 0;
int16_t NumberOfContinueds = 0;
int16_t NumberOfKeyAreas = 0;

int32_t MainColor = 0;
int32_t ReportsColor = 0;
int32_t ReportHeadingFontColor = 0;
std::string ReportFontName;
std::string ReportFontColor;

std::string ProspectName;
int16_t TotalNoItems = 0;
int16_t TotalItemsChecked = 0;
float TotalExecHours = 0;
float TotalAdminHours = 0;
bool UnionNow = false;
bool GovContractor = false;
float NmbrOfEmployees = 0;

// CountItemsPerImpactArea fills these 23 counters from the flag columns; after a flag changes they
// are out of date until it runs again.
int16_t NmbrOfProtectRevenueItems = 0;
int16_t NmbrOfLongTermCostContainItems = 0;
int16_t NmbrOfCostAvoidLawsuitsItems = 0;
int16_t NmbrOfCostAvoidFinesItems = 0;
int16_t NmbrOfAssetProtectionItems = 0;
int16_t NmbrOfTurnoverItems = 0;
int16_t NmbrOfTalentAttractItems = 0;
int16_t NmbrOfEmployeeProductivityItems = 0;
int16_t NmbrOfRecruitingItems = 0;
int16_t NmbrOfHiringItems = 0;
int16_t NmbrOfCompensationItems = 0;
int16_t NmbrOfBenefitsItems = 0;
int16_t NmbrOfPayrollAndTaxItems = 0;
int16_t NmbrOfPerformanceMgmntItems = 0;
int16_t NmbrOfWorkplaceLiabilityItems = 0;
int16_t NmbrOfSafetyWCItems = 0;
int16_t NmbrOfComplianceItems = 0;
int16_t NmbrOfRecordsHRISItems = 0;
int16_t NmbrOfSeparationItems = 0;
int16_t NmbrOfIncreaseRevenueItems = 0;
int16_t NmbrOfBusinessProductivityItems = 0;
int16_t NmbrOfExpenseMgmtItems = 0;
int16_t NmbrOfLeverageResourcesItems = 0;

// These start values are not the preference defaults: AutoSaveExcelFiles and ShowInstructions
// default to true in the store but are false here until assigned.
int16_t CreateImpactSheets = 0;
bool ShowSelectedSolutionsAndImpact = false;
bool AutoSaveExcelFiles = false;
bool ClickedHRPyramidList = false;
bool ShowInstructions = false;

bool ExitViaWindowClose = false;
bool ExitWithoutSave = false;
bool CancelExit = false;
bool HRListModified = false;
bool HRListAutoModified = false;
bool TimeFactorsChanged = false;
std::string ProfileDataFile;

std::string LogoFile;
bool LogoFound = false;
std::string WatermarkFile;
bool WatermarkFound = false;

int16_t ErrorStage = 0;
bool ErrorOccurred = false;
std::string LastSavedFilePath;
bool CreatingAllReports = false;

bool OpenTurnoverCalc = false;
bool Landscape2page = false;
bool ShowFullHRValuePyramid = false;
bool ShowFullHRVM = false;

namespace {

// Red sits in the lowest byte, so the order is the reverse of the usual RRGGBB notation. For
// example (88, 127, 143) gives 88 + 32512 + 9371648 = 9404248. Each part must be 0 to 255, or it
// spills into the next one.
constexpr int32_t ColourNumber(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// The type is checked first, so a number or Boolean cell never matches, whatever it would look
// like as text.
bool IsText(const Variant& cell, const char* text)
{
    return cell.isText() && cell.text() == text;
}

}  // namespace

bool IsTicked(const Variant& cell)
{
    return IsText(cell, Tick);
}

bool IsFlagged(const Variant& cell)
{
    return IsText(cell, Flag);
}

bool IsProposedComment(const Variant& cell)
{
    static const char proposed[] = "proposed";
    const std::string text = cell.toString();
    // The size of the array includes the closing zero, hence the minus 1: texts under eight
    // characters cannot match, and the loop below stays inside the text.
    if (text.size() < sizeof proposed - 1)
        return false;
    // Only the beginning is compared, so "Proposed for May" matches and "Was proposed" does not.
    for (std::size_t i = 0; i + 1 < sizeof proposed; ++i)
        if (AsciiCase::Lower(text[i]) != proposed[i])
            return false;
    return true;
}

// The caller keeps lastRow at or below LastProfileRow. With items in rows 1, 2 and 4, row 4 gets
// "3. " and the count ends at 3.
void NumberItems(int lastRow)
{
    const Variant nothing;
    TotalNoItems = 0;
    for (int row = 1; row <= lastRow; ++row) {
        // A skipped row keeps whatever its column 7 held before.
        if (Qendraarray(row, 0) == nothing)
            continue;
        ++TotalNoItems;
        Qendraarray(row, 7) = Variant(std::to_string(TotalNoItems) + ". ");
    }
}

namespace {

// Overwrites the name and code set before it, so it has to run last; with the switch off it leaves
// them alone. IsFreeVersion alone has no effect here.
void SetTimeSavingsIdentity()
{
    if (!IsTimeSavingsEdition)
        return;
    ProductLongName = "Mirelle Software";
    ProductCode = "Quorran";
    if (IsFreeVersion)
        ProductLongName = "Mirelle Software (Free Version)";
}

}  // namespace

// Later steps overwrite earlier ones, so the order is the priority: with several switches on, time
// savings wins over Yarrel, and Yarrel over client retention. The Dunmere preset ends with
// "Lorrinet Software", "Dunmere" and version "2.0".
void RunIdentityChain()
{
    ProductLongName = "Vantorel software";
    ProductCode = "Velquor";
    EditionVersion = "3.0";
    // Without the sales switch the other switches are not looked at, and version "3.0" stands.
    if (!IsSalesEdition)
        return;
    ProductLongName = "Pellanor Software";
    ProductCode = "Wexmoor";
    EditionVersion = "2.0";
    if (IsClientRetentionEdition) {
        ProductLongName = "Sildrake Software";
        ProductCode = "Fenwold";
    }
    if (IsYarrelEdition) {
        ProductLongName = "Lorrinet Software";
        ProductCode = "Dunmere";
    }
    SetTimeSavingsIdentity();
}

// Leaves EditionVersion as it is and ignores the retention and Yarrel switches, unlike the full
// chain.
void SetSalesProductIdentity()
{
    ProductLongName = "Pellanor Software";
    ProductCode = "Wexmoor";
    SetTimeSavingsIdentity();
}

bool EditionSwitchesConflict()
{
    // Time savings, free version and client retention are variants of the sales edition, so
    // without it any one of them is a conflict.
    if (!IsSalesEdition)
        return IsTimeSavingsEdition || IsFreeVersion || IsClientRetentionEdition;
    // Within the sales edition only retention together with the Yarrel features is refused. Both
    // presets pass this test.
    return IsClientRetentionEdition && IncludeYarrelFeatures;
}

// Must run again whenever IsSalesEdition changes, or the layout values no longer match the switch.
void SetEditionDerivedValues()
{
    FeeExtraOrAffiliate = IsSalesEdition ? "FE" : "AP";
    NumberOfBuckets = IsSalesEdition ? 4 : 11;
    NumberOfContinueds = IsSalesEdition ? 5 : 1;
}

void SetEditionSwitches(EditionPreset preset)
{
    PEOnameFormal = "Ambervale";
    PEOnameslang = "Ambervale";
    // Counts bytes, not characters; the two agree for a plain ASCII name, here 9. A changed name
    // needs this line again.
    PEOnameslangLen = static_cast<int16_t>(PEOnameslang.size());
    ShowBetaProfileTools = true;

    // This is the only switch in which the two presets differ; Korvex leaves it false.
    IsSalesEdition = preset == EditionPreset::Dunmere;
    IsClientRetentionEdition = false;
    ShowRetentionTools = false;
    IncludeYarrelFeatures = true;
    IsYarrelEdition = true;
    IsTimeSavingsEdition = false;
    IsFreeVersion = false;
}

// What follows the conflict rule and needs no form: links, look and the
// values derived from the sales switch.
void SetLinksLookAndDerivedValues()
{
    PEOorHRO = "HRO";
    PEOwebsiteLink = HRP_FIRM_WEBSITE;

    MainColor = ColourNumber(252, 252, 252);
    ReportsColor = ColourNumber(88, 127, 143);
    ReportHeadingFontColor = ColourNumber(255, 255, 255);
    ReportFontName = "Calibri";
    ReportFontColor = "0";

    SetEditionDerivedValues();
}

void SetEdition(EditionPreset preset)
{
    // The switches come first because the two calls after it branch on them.
    SetEditionSwitches(preset);
    RunIdentityChain();
    SetLinksLookAndDerivedValues();
}

}  // namespace PublicVariables
