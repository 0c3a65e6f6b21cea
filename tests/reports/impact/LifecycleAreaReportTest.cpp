/*
 * Checks the reports on a single lifecycle area, from the profile held in PublicVariables to the
 * saved workbook. A test first sets the shared state (edition, profile rows, ranking mode,
 * selected solutions) and then runs the report, directly or through an entry of the survey form.
 * Texts are read back from the saved file, while fills, frozen panes and page setup are taken from
 * the Workbook that the call returns. The small profile keeps the expected lists short enough to
 * trace by hand; the last test runs the eleven entries over a sample profile for both editions.
 */
#include "reports/impact/ValueImpactReports.h"

#include "ImpactTestSupport.h"
#include "reports/cards/CardsTestSupport.h"
#include "survey/frmSurvey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Spreadsheet;
using namespace ImpactTestSupport;
using testing::ElementsAre;
using TestDoubles::dialogs;

// Runs the report for area 1, whose items carry flag column 33; area 10 uses column 42, so the
// column is 32 plus the area. The callers set ranking and selected solutions beforehand, as the
// report takes nothing but the area.
std::unique_ptr<Workbook> Recruiting()
{
    return ValueImpactReports::TacticalEeLifeCycleReports(Variant(int16_t(1)));
}

// Five rows carry flag 33 (1 to 4 and 6), which gives the 5 of the title block. Rows 1 and 2 are
// done and go to column A, rows 3 and 4 are new and go to column F, so the two lists together hold
// one item less than the title counts.
TEST_F(SmallProfile, LifecycleReportTitleBlockAndLists)
{
    const auto book = Recruiting();
    ASSERT_TRUE(book);
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/Recruiting_Issues.xlsx");
    const ReadResult read = Saved("Recruiting_Issues.xlsx");
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_EQ(read.sheets.size(), 1u);
    const ReadSheet& sheet = read.sheets.front();
    EXPECT_EQ(sheet.name, "Sheet1");
    EXPECT_THAT(Column(sheet, 1, 1, 4),
                ElementsAre("Tactical Employee Lifecycle Area:   RECRUITING",
                            "Assessment of 5  Issue-Specific Tasks, Products, or Services",
                            "Prepared by:  Ambervale    for    Brightwater Logistics", testing::Not("")));
    EXPECT_THAT(Column(sheet, 1, 5, 10), ElementsAre("", "Your Current Effort / Initiatives That Affect",
                                                     "Or Are Affected By Recruiting", "Assess: Time Spent, Money Spent",
                                                     "And Current Effectiveness", "Recruiting"));
    // The count and the list agree: the "x" of row 6 is in neither.
    EXPECT_THAT(Column(sheet, 6, 6, 10),
                ElementsAre("2 New Services / Initiatives That Affect", "Or Are Affected By Recruiting",
                            "You'll Have Access To With", "Ambervale", "Recruiting"));
    EXPECT_THAT(Column(sheet, 2, 10, 10), ElementsAre("Exec Time"));
    EXPECT_EQ(Text(sheet, 10, 4), "Fees / Costs");
    // The lists start at row 11, under the headings of row 10. The empty text expected in row 13
    // proves that nothing follows the two items.
    EXPECT_THAT(Column(sheet, 1, 11, 13), ElementsAre("Job postings", "Background checks*", ""));
    // The starred item comes last although it stands first in the profile (row 3 before row 4).
    EXPECT_THAT(Column(sheet, 6, 11, 13), ElementsAre("Interview guides", "Offer letters*", ""));

    const Worksheet& model = book->Worksheets(1);
    EXPECT_EQ(model.frozenAt(), std::make_pair(10, 1));
    // In a spreadsheet's page setup a fixed zoom overrides fitting to pages, so the zoom has to be
    // unset for the two pages below to count.
    EXPECT_EQ(model.pageSetup().Zoom(), std::nullopt);
    EXPECT_EQ(model.pageSetup().FitToPagesTall(), 2);
    EXPECT_EQ(model.pageSetup().PrintTitleRows(), "$1:$9");
    EXPECT_EQ(Fill(model, 10, 6), PV::ReportsColor);
    // Row 12 is Background checks*, done with none of columns 2 to 4 ticked and with the wish to
    // discuss it. Job postings in row 11 has its executive time ticked, so its cell in column 2
    // stays plain.
    EXPECT_EQ(Fill(model, 12, 1), Yellow);
    EXPECT_EQ(Fill(model, 12, 3), Yellow);
    EXPECT_EQ(Fill(model, 11, 2), std::nullopt);
    EXPECT_EQ(Fill(model, 11, 6), Yellow);         // interest, selected solutions off
    EXPECT_EQ(Fill(model, 12, 6), std::nullopt);   // proposed alone colours nothing here
}

// Turning selected solutions on changes both the order and the meaning of yellow. Offer letters*
// now stands first, as in the profile, and is coloured for its "PROPOSED" comment, while the
// interest in Interview guides no longer colours it. The same two cells are checked as in the test
// above, but they hold the other item.
TEST_F(SmallProfile, LifecycleReportWithSelectedSolutionsKeepsCatalogueOrder)
{
    PV::ShowSelectedSolutionsAndImpact = true;
    const auto book = Recruiting();
    ASSERT_TRUE(book);
    const ReadSheet sheet = Saved("Recruiting_Issues.xlsx").sheets.at(0);
    EXPECT_THAT(Column(sheet, 6, 11, 13), ElementsAre("Offer letters*", "Interview guides", ""));
    const Worksheet& model = book->Worksheets(1);
    EXPECT_EQ(Fill(model, 11, 6), Yellow);
    EXPECT_EQ(Fill(model, 12, 6), std::nullopt);
}

TEST_F(SmallProfile, LifecycleRankedSheet)
{
    // The ranked list has to exist before the report runs. Its rows carry names and flags but no
    // answers, so the split into done and new below depends on the report bringing the answers
    // over from the profile.
    Rank();
    PV::CreateImpactSheets = 2;
    const auto book = Recruiting();
    ASSERT_TRUE(book);
    const ReadResult read = Saved("Recruiting_Issues.xlsx");
    ASSERT_EQ(read.sheets.size(), 2u);
    EXPECT_EQ(read.sheets[0].name, "by Employee Lifecycle groups");
    EXPECT_EQ(read.sheets[1].name, "by ranked HR Biz Impact Factor");
    const ReadSheet& ranked = read.sheets[1];
    EXPECT_THAT(Column(ranked, 1, 1, 3), ElementsAre("Tactical Employee Lifecycle Area:   RECRUITING",
                                                     "Tasks and Services Prioritization Worksheet", ""));
    EXPECT_EQ(Text(ranked, 10, 3), "Admin Time");
    // Of the seven ranked rows, four carry flag 33: ranks 2, 3, 6 and 7. Ranks 3 and 7 are done
    // and 2 and 6 are new, and both sides keep the rank order, so the starred Offer letters* is
    // not moved to the end here.
    EXPECT_THAT(Column(ranked, 1, 11, 13), ElementsAre("Job postings (2/1)", "Background checks* (1/0)", ""));
    EXPECT_THAT(Column(ranked, 6, 11, 13), ElementsAre("Offer letters* (2/2)", "Interview guides (1/1)", ""));
    const Worksheet& model = book->Worksheets(2);
    EXPECT_EQ(model.rowHeight(4), 27);
    EXPECT_EQ(model.pageSetup().PrintTitleRows(), "$1:$9");
    EXPECT_EQ(model.columnWidth(7), 3);
    EXPECT_EQ(Fill(model, 12, 2), Yellow);  // nothing marked: the lifecycle layout marks it
    EXPECT_EQ(Fill(model, 2, 1), std::nullopt);
}

// Tries the numbers just outside the range, a text that is itself a section name, and an empty
// Variant. All of them give a null workbook, and the path stays empty because nothing has been
// saved.
TEST_F(SmallProfile, AreaOutsideOneToElevenWritesNothing)
{
    for (const Variant& area : {Variant(int16_t(0)), Variant(int16_t(12)), Variant("Recruiting"), Variant()}) {
        EXPECT_FALSE(ValueImpactReports::TacticalEeLifeCycleReports(area));
        EXPECT_TRUE(PV::LastSavedFilePath.empty());
    }
}

// The title comes from the section table only when it holds the 11
// lifecycle sections, so no report is written without a title.
TEST(LifecycleReports, AreaTitles)
{
    // Preset and section table are varied separately to show which one the wording follows. Area
    // 10 reads "Record Keeping / HRIS Technology" when both are Korvex, but "Record Keeping &
    // HRIS" under Dunmere with the same Korvex table, so the table alone does not decide.
    struct Case {
        EditionPreset preset;
        EditionPreset layout;  // whose section table
        int area;
        const char* title;
    } cases[] = {
        {EditionPreset::Korvex, EditionPreset::Korvex, 1, "Recruiting"},
        {EditionPreset::Korvex, EditionPreset::Korvex, 5, "Payroll / Tax Administration"},
        {EditionPreset::Korvex, EditionPreset::Korvex, 9, "Employment Compliance"},
        {EditionPreset::Korvex, EditionPreset::Korvex, 10, "Record Keeping / HRIS Technology"},
        {EditionPreset::Korvex, EditionPreset::Dunmere, 1, "Recruiting"},
        {EditionPreset::Korvex, EditionPreset::Dunmere, 8, "Workplace Safety & Workers Comp"},
        {EditionPreset::Dunmere, EditionPreset::Dunmere, 5, "Payroll & Tax Administration"},
        {EditionPreset::Dunmere, EditionPreset::Korvex, 10, "Record Keeping & HRIS"},
    };
    for (const Case& c : cases) {
        PV::SetEdition(c.preset);
        // Cleared first, so that no section of the previous case's layout remains beside the new
        // ones.
        PV::TacticsArrayAndStartStopNumbers.clear();
        PV::FillTacticsArrayAndStartStopNumbers(CoreTestSupport::SectionList(c.layout));
        EXPECT_EQ(ValueImpactReports::AreaTitle(c.area), c.title)
            << CoreTestSupport::PresetName(c.preset) << " " << c.area;
    }
}

// The eleven entries of the survey form in both editions, ranked and not.
TEST(LifecycleReports, EntriesByEditionAndRanking)
{
    struct Entry {
        void (frmSurvey::*click)();
        // A reference, not a copy: the table is built before any profile is loaded, and the
        // counter must be read as it stands when the title is checked.
        const int16_t& count;
        const char* file;
        // The two titles differ for three areas only: payroll, workplace safety and record
        // keeping.
        const char* assessmentTitle;
        const char* salesTitle;
    } entries[] = {
        {&frmSurvey::mnuRecruitingReport_Click, PV::NmbrOfRecruitingItems, "Recruiting_Issues.xlsx", "RECRUITING",
         "RECRUITING"},
        {&frmSurvey::mnuHiringReport_Click, PV::NmbrOfHiringItems, "Hiring_Issues.xlsx", "HIRING", "HIRING"},
        {&frmSurvey::mnuCompensationReport_Click, PV::NmbrOfCompensationItems, "Compensation_Issues.xlsx",
         "COMPENSATION", "COMPENSATION"},
        {&frmSurvey::mnuBenefitsReport_Click, PV::NmbrOfBenefitsItems, "Benefits_Issues.xlsx", "EMPLOYEE BENEFITS",
         "EMPLOYEE BENEFITS"},
        {&frmSurvey::mnuPayrollAndTax_Click, PV::NmbrOfPayrollAndTaxItems, "Payroll_Issues.xlsx",
         "PAYROLL / TAX ADMINISTRATION", "PAYROLL & TAX ADMINISTRATION"},
        {&frmSurvey::mnuPerformanceMgmntReport_Click, PV::NmbrOfPerformanceMgmntItems, "Performance_Issues.xlsx",
         "PERFORMANCE MANAGEMENT", "PERFORMANCE MANAGEMENT"},
        {&frmSurvey::mnuWorkplaceLiabilityReport_Click, PV::NmbrOfWorkplaceLiabilityItems,
         "Workplace_Liability_Issues.xlsx", "WORKPLACE LIABILITY MANAGEMENT", "WORKPLACE LIABILITY MANAGEMENT"},
        {&frmSurvey::mnuSafetyWCreport_Click, PV::NmbrOfSafetyWCItems, "Safety_WC_Issues.xlsx",
         "WORKPLACE SAFETY / WORKERS COMP", "WORKPLACE SAFETY & WORKERS COMP"},
        {&frmSurvey::mnuComplianceReport_Click, PV::NmbrOfComplianceItems, "Compliance_Issues.xlsx",
         "EMPLOYMENT COMPLIANCE", "EMPLOYMENT COMPLIANCE"},
        {&frmSurvey::mnuRecordsHRISreport_Click, PV::NmbrOfRecordsHRISItems, "Recordkeeping_HRIS_Issues.xlsx",
         "RECORD KEEPING / HRIS TECHNOLOGY", "RECORD KEEPING & HRIS"},
        {&frmSurvey::mnuSeparationReport_Click, PV::NmbrOfSeparationItems, "Separation_Issues.xlsx", "SEPARATION",
         "SEPARATION"},
    };
    struct Case {
        EditionPreset preset;
        int16_t ranking;
        std::size_t sheets;
    } cases[] = {{EditionPreset::Korvex, 0, 1}, {EditionPreset::Korvex, 1, 2}, {EditionPreset::Dunmere, 2, 2}};
    for (const Case& c : cases) {
        TestDoubles::resetAll();
        PV::SetEdition(c.preset);
        // The form is created before the sample profile is put in place, because its load fills
        // the same arrays from the catalogue and would overwrite the sample.
        frmSurvey& survey = frmSurvey::instance();
        CardsTestSupport::SampleProfile(c.preset, c.ranking, false);
        // Marks the auto-save notice as already shown; otherwise it would open on a save and break
        // the check for no boxes at the end of the case.
        Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
        const bool sales = c.preset == EditionPreset::Dunmere;
        for (const Entry& entry : entries) {
            SCOPED_TRACE(CoreTestSupport::PresetName(c.preset) + " ranking " + std::to_string(c.ranking) + " " +
                         entry.file);
            (survey.*entry.click)();
            EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + entry.file);
            const ReadResult read = Saved(entry.file);
            ASSERT_TRUE(read.ok()) << read.message;
            // An assertion rather than an expectation, as the lines below index the sheets by
            // position.
            ASSERT_EQ(read.sheets.size(), c.sheets);
            const std::string title = std::string("Tactical Employee Lifecycle Area:   ") +
                                      (sales ? entry.salesTitle : entry.assessmentTitle);
            EXPECT_EQ(Text(read.sheets[0], 1, 1), title);
            EXPECT_EQ(Text(read.sheets[0], 2, 1),
                      "Assessment of " + std::to_string(entry.count) + "  Issue-Specific Tasks, Products, or Services");
            EXPECT_EQ(Text(read.sheets[0], 8, 1), sales ? "Where Ambervale" : "Assess: Time Spent, Money Spent");
            if (c.sheets == 2) {
                EXPECT_EQ(Text(read.sheets[1], 1, 1), title);
            }
        }
        // The boxes are not reset between entries, so this covers all eleven of them.
        EXPECT_TRUE(dialogs().boxes.empty());
    }
}

}  // namespace
