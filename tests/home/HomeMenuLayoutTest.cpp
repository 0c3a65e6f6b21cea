// The home form's menus per edition, after the load and after the hidden
// tools menu's edition switch.
#include "home/frmHome.h"

#include "home/HomeTestSupport.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"

#include <QAction>

#include <QAction>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Names = std::set<std::string>;

// The left set is taken by value, so the shared constants stay unchanged. A name in both sets,
// such as mnuSettingsForReports in Always and SalesHides, is kept once.
Names operator+(Names a, const Names& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// Erasing a name the left set lacks does nothing. Minus and plus group from the left, so in A + B
// - C the names of C leave the whole union unless parentheses say otherwise.
Names operator-(Names a, const Names& b)
{
    for (const std::string& name : b)
        a.erase(name);
    return a;
}

const Names Tactical = {"mnuRecruitingReport", "mnuHiringReport", "mnuCompensationReport", "mnuBenefitsReport",
                        "mnuPayrollAndTax", "mnuPerformanceMgmntReport", "mnuWorkplaceLiabilityReport",
                        "mnuSafetyWCreport", "mnuComplianceReport", "mnuRecordsHRISreport", "mnuSeparationReport"};
const Names SalesHides = {"mnuHRValuePyramid", "mnuShowFullHRValuePyramid", "mnuSepBar4", "mnuShowHRVM",
                          "mnuShowFullHRVM", "mnuSepBar10", "mnuCreateHRValueMatrix", "mnuImpactRankWrkshtsParent",
                          "mnuShowValueConnector", "mnuSettingsForReports", "mnuSelectSolutionsParent",
                          "mnuCreateServiceBreakout"};
// Hidden in every edition after the load.
const Names Always = {"mnuSettingsForReports", "mnuSepBar15", "mnuRetentionParent", "mnuDemoTools",
                      "mnuParentHRProfileDocumentation"};
// Both presets start with these hidden; the client-retention set is built without them and leaves
// the tactical items visible. These constants are initialised from top to bottom, so an operand
// must be defined above its use.
const Names LifecycleHides = Names{"mnuCreateHRValuePyramid", "mnuCreateReportCard", "mnuCreateValueReports",
                                   "mnuSepBar16"} +
                             Tactical;
// The parentheses take mnuCreateServiceBreakout out of the sales names alone; no other operand
// holds it, so the item is expected to be visible here.
const Names DunmereHidden = Always + (SalesHides - Names{"mnuCreateServiceBreakout"}) + LifecycleHides +
                            Names{"mnuSalesSheet5", "mnu7AdvantageSummaryPage", "mnuParentSingleValuePages",
                                  "mnuHelp", "mnuUserTools"};
const Names KorvexHidden = Always + LifecycleHides + Names{"mnuCreateYarrelreportCard"};
// Evaluated left to right: mnuRetentionParent leaves the union of the first two sets, so this
// layout shows it, and then the layout's further names are added.
const Names RetentionHidden =
    Always + SalesHides - Names{"mnuRetentionParent"} +
    Names{"mnu11tieredValuePages", "mnuCreateYarrelreportCard", "mnuNewEElifecycleValue",
          "mnuGeneralInstructionsForSalesSheets", "mnuWhatWeDoFunctionally", "mnuTimeRangeGraph",
          "mnuExampleCompletedHRTimeEstimate", "mnuSalesSheet5", "mnu7AdvantageSummaryPage",
          "mnuParentSingleValuePages", "mnuCreateSalesSheetTemplateFolder", "mnuSepBar5", "mnuSepBar9",
          "mnuCustomSolutionsInstructions", "mnuCreateValueReports", "mnuSepBar12", "mnuCreateReportCard",
          "mnuExpenseMgmt", "mnuAssetProtection", "mnuLongTermCostContain", "mnuTurnover", "mnuTalentAttract",
          "mnuEmployeeProductivity", "mnuLeverageResources", "mnuSepBar7", "mnuFunctionalHRReports", "mnuHelp",
          "mnuPrintStartUpInstructions", "mnuUserTools"};
// Four of these seventeen names are also in DunmereHidden, for example mnuCreateReportCard. The
// Time_savings case subtracts that set, because the test counts a hidden item as hidden only,
// which leaves thirteen to be found greyed out.
const Names TimeSavingsDisabled = {"mnuSettingsForReports", "mnuCreateHRValuePyramid", "mnuWhatWeDoStrategically",
                                   "mnuWhatWeDoStrategicallyLandscape2page", "mnu7AdvantageSummaryPage",
                                   "mnuSingleValuePages", "mnuInstructions", "mnuOverallNewServicesValue",
                                   "mnuCreateReportCard", "mnuAssetProtection", "mnuLongTermCostContain",
                                   "mnuTurnover", "mnuTalentAttract", "mnuEmployeeProductivity", "mnuCurrentStuff",
                                   "mnuNewStuff", "mnuCurrentAndNewStuff"};

const std::string SalesCount = "Create ALL 27 'Sales Sheets', 'Worksheets', 'Proposal Sheets' (Excel)";
const std::string AssessmentCount = "Create ALL 38 'Sales Sheets', 'Worksheets', 'Proposal Sheets' (Excel)";
const std::string HelpOf(const std::string& code)
{
    return code + " Help (link to Training / Instructions webpage)";
}
// Expected after the load, and still after Dunmere's first switch, which goes to the assessment
// picture.
const std::pair<std::string, std::string> LoadTops[] = {
    {"mnuParentValueIllustrationsGeneric", "HR Value Illustrations  |"},
    {"mnuExcelReportsParent", "Custom Solution Pages (Excel)  |"}};
// Expected once a switch has led to the sales layout. Switching back does not restore the captions
// above: Korvex switched twice shows the assessment picture and still has these.
const std::pair<std::string, std::string> SalesTops[] = {
    {"mnuParentValueIllustrationsGeneric", "Pellanor \"Sales Sheets\"  |"},
    {"mnuExcelReportsParent", "Custom Business Value \"Proposal Sheets\" (Excel)"}};

// The hidden and disabled sets are complete, so an item in neither must be visible and enabled;
// captions holds just the entries to compare.
struct LayoutCase {
    const char* name;
    EditionPreset preset;
    void (*switches)();  // changes to the preset's switches, or nullptr
    int switchAps;       // times "Switch Aps" is chosen after the load
    Names hidden;
    Names disabled;  // greyed out: shown but not enabled
    std::vector<std::pair<std::string, std::string>> captions;
    const char* product;
    bool salesPicture;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase; without it a failure would print the struct's raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<std::pair<std::string, std::string>> Captions(const std::pair<std::string, std::string> (&tops)[2],
                                                          const std::string& createAll, const std::string& help)
{
    return {tops[0], tops[1], {"mnuCreateAllReports", createAll}, {"mnuHelp", help}};
}

class HomeMenuLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(HomeMenuLayout, VisibleMenusCaptionsAndPicture)
{
    const LayoutCase& c = GetParam();
    frmHome& home = HomeTestSupport::LoadHome(c.preset, c.switches);
    // The gesture toggles the tools menu, so it is made only while the menu is hidden; repeating
    // it before the second switch would hide the menu again.
    for (int i = 0; i < c.switchAps; ++i) {
        if (!Menus::IsVisible(&home, "mnuDemoTools"))
            home.Image1_MouseDown(1, 2, 3, 0, 0);  // the gesture reveals the tools menu
        ASSERT_TRUE(Menus::Trigger(&home, "mnuSwitchAps"));
    }

    Names hidden;
    Names disabled;
    for (const QAction* action : Menus::All(&home)) {
        if (!action->isVisible())
            hidden.insert(action->objectName().toStdString());
        else if (!action->isEnabled())  // a hidden item always reads as disabled
            disabled.insert(action->objectName().toStdString());
    }
    EXPECT_EQ(hidden, c.hidden);
    EXPECT_EQ(disabled, c.disabled);
    for (const auto& [name, caption] : c.captions)
        EXPECT_EQ(Menus::Caption(&home, name), caption) << name;
    EXPECT_EQ(PublicVariables::ProductLongName, c.product);
    EXPECT_EQ(home.Image1[0]->Visible(), c.salesPicture);
    EXPECT_EQ(home.Image1[1]->Visible(), !c.salesPicture);
    EXPECT_FALSE(home.Image1[c.salesPicture ? 0 : 1]->Picture().isNull()) << "the shown picture is drawn";
    // Checked only without a switch: after one, the other picture is the one that was shown, and
    // so drawn, before it.
    if (c.switchAps == 0) {
        EXPECT_TRUE(home.Image1[c.salesPicture ? 1 : 0]->Picture().isNull()) << "the other one is not drawn yet";
    }
    // Panel 4's marker stands under the menu it names where that is on the
    // bar, else at its old place.
    const QAction* solutions = Menus::Find(&home, "mnuExcelReportsParent");
    // A missing or hidden menu gives an empty rectangle, which leads to the fixed place below. The
    // cast is there because actionGeometry takes a non-const action.
    const QRect place = solutions && solutions->isVisible() ? home.menuBar()->actionGeometry(
                                                                  const_cast<QAction*>(solutions))
                                                            : QRect();
    if (!place.isEmpty()) {
        // QRect::center gives whole pixels, so the centres of an odd and an even width can differ
        // by one even when the marker is in place.
        EXPECT_NEAR(home.Image3[3]->geometry().center().x(), place.center().x(), 1);
    } else {
        EXPECT_EQ(Twips::Left(home.Image3[3]), c.salesPicture ? 11670 : 13300);
    }
    // Client retention is asked first because that layout also shows the sales picture and would
    // otherwise be expected to have the sales wording.
    EXPECT_EQ(home.Label1->Caption(), PublicVariables::IsClientRetentionEdition
                                          ? "Easy 4-Step Value Confirmation Flow..."
                                      : c.salesPicture ? "Easy 4-Step Sales Process \"Flow\"..."
                                                       : "Easy 4-Step Assessment Process \"Flow\"...");
}

void ClientRetention()
{
    using namespace PublicVariables;
    IsClientRetentionEdition = true;
    IncludeYarrelFeatures = false;
    IsYarrelEdition = false;
}

void TimeSavings()
{
    PublicVariables::IsTimeSavingsEdition = true;
}

void RetentionTools()
{
    PublicVariables::ShowRetentionTools = true;
}

// Switching twice does not lead back to the loaded state. Dunmere loads with DunmereHidden, hides
// nothing after one switch and just SalesHides after two. For Korvex the first switch adds
// SalesHides to what the load hid, less mnuDemoTools, which the gesture has revealed; the second
// hides nothing and greys out mnuSettingsForReports. The case names become part of the test names,
// so they must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Editions, HomeMenuLayout,
    testing::Values(
        LayoutCase{"Dunmere", EditionPreset::Dunmere, nullptr, 0, DunmereHidden, {},
                   Captions(LoadTops, SalesCount, HelpOf("Dunmere")), "Lorrinet Software", true},
        LayoutCase{"Dunmere_switched", EditionPreset::Dunmere, nullptr, 1, {}, {"mnuSettingsForReports"},
                   Captions(LoadTops, SalesCount, HelpOf("Dunmere")), "Vantorel software", false},
        LayoutCase{"Dunmere_switched_twice", EditionPreset::Dunmere, nullptr, 2, SalesHides,
                   {}, Captions(SalesTops, SalesCount, HelpOf("Wexmoor")), "Pellanor Software",
                   true},
        LayoutCase{"Korvex", EditionPreset::Korvex, nullptr, 0, KorvexHidden, {},
                   Captions(LoadTops, AssessmentCount, HelpOf("Korvex")), "Vantorel software", false},
        LayoutCase{"Korvex_switched", EditionPreset::Korvex, nullptr, 1,
                   KorvexHidden + SalesHides - Names{"mnuDemoTools"},
                   {}, Captions(SalesTops, SalesCount, HelpOf("Wexmoor")), "Pellanor Software",
                   true},
        LayoutCase{"Korvex_switched_twice", EditionPreset::Korvex, nullptr, 2, {}, {"mnuSettingsForReports"},
                   Captions(SalesTops, SalesCount, HelpOf("Wexmoor")), "Vantorel software", false},
        LayoutCase{"Client_retention", EditionPreset::Dunmere, ClientRetention, 0, RetentionHidden,
                   {}, Captions(LoadTops, SalesCount, HelpOf("Fenwold")), "Sildrake Software",
                   true},
        LayoutCase{"Time_savings", EditionPreset::Dunmere, TimeSavings, 0, DunmereHidden,
                   TimeSavingsDisabled - DunmereHidden,
                   Captions(LoadTops, SalesCount, HelpOf("Quorran")), "Mirelle Software", true},
        LayoutCase{"Retention_tools", EditionPreset::Dunmere, RetentionTools, 0,
                   DunmereHidden - Names{"mnuSepBar15", "mnuRetentionParent"}, {},
                   Captions(LoadTops, SalesCount, HelpOf("Dunmere")), "Lorrinet Software", true}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// What the client-retention layout changes outside the home form's menus.
TEST(HomeMenuLayout, ClientRetentionHidesTheTrainingLinkAndTheSurveysSamples)
{
    frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Dunmere, ClientRetention);
    EXPECT_FALSE(home.Label12->Visible());
    for (const char* name : {"mnuSepBar6", "mnuFillSample", "mnuFillSampleTimeOnlyProfile"})
        EXPECT_FALSE(Menus::IsVisible(&frmSurvey::instance(), name)) << name;
}

// The tools menu is revealed only by a right press with exactly Shift and
// Ctrl on either pyramid picture.
TEST(HomeMenuLayout, HiddenToolsGesture)
{
    frmHome& home = HomeTestSupport::LoadHome(EditionPreset::Korvex);
    struct Case {
        int button, shift;
        bool toggles;
    };
    // Button 2 with shift 3 is the gesture. It comes twice, to show the menu and to hide it again;
    // each later row differs in the button or the shift value and must change nothing. The value 7
    // contains the bits of 3 and one more, so a test for those bits alone would wrongly accept it.
    const Case cases[] = {{2, 3, true}, {2, 3, true}, {2, 7, false}, {1, 3, false}, {2, 1, false}, {4, 3, false}};
    // Carries the expected visibility through all rows and both pictures. It starts false because
    // Korvex hides the tools menu on loading, and the two toggles per picture bring it back to
    // false.
    bool shown = false;
    for (int picture : {0, 1})
        for (const Case& c : cases) {
            home.Image1_MouseDown(picture, c.button, c.shift, 0, 0);
            // On booleans this is an exclusive or: a row that toggles flips the value, any other
            // row keeps it.
            shown = shown != c.toggles;
            EXPECT_EQ(Menus::IsVisible(&home, "mnuDemoTools"), shown) << c.button << "/" << c.shift;
        }
}

}  // namespace
