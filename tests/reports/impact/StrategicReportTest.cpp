/*
 * Checks the reports on one business objective, which list the tasks under a flag column as
 * current effort on the left and new services on the right. The tests prepare the shared state in
 * PublicVariables and the ranked list, run the generator directly or through the survey form, then
 * compare the saved file for texts and the returned Workbook for styles, heights and shapes.
 * Ranking adds a second sheet to the same workbook, with its own order and colour rules. The last
 * tests follow the dialogs around the expense entry and an entry that has no report.
 */
#include "reports/impact/ValueImpactReports.h"

#include "ImpactTestSupport.h"
#include "reports/cards/CardsTestSupport.h"
#include "survey/frmSurvey.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Spreadsheet;
using namespace ImpactTestSupport;
using testing::ElementsAre;
using TestDoubles::dialogs;

// The characters of a cell's text whose own font is underlined.
std::string Underlined(const Worksheet& sheet, int row, int column)
{
    // A cell that was never written has no data, and it counts as having nothing underlined.
    const CellData* cell = sheet.cellAt(row, column);
    std::string underlined;
    if (!cell)
        return underlined;
    const std::string text = cell->value.toString();
    // The list of character fonts can be shorter than the text, or empty when no character has a
    // font of its own, so both lengths bound the loop. An underline set on the whole cell is not
    // seen here.
    for (std::size_t i = 0; i < cell->characterFonts.size() && i < text.size(); ++i)
        if (cell->characterFonts[i].underline == xlUnderlineStyleSingle)
            underlined += text[i];
    return underlined;
}

// Runs the objective behind flag column 13, which rows 1 to 6 and 26 carry. The file name is given
// with the ending .xls, but the workbook is saved as .xlsx, and that is the name the tests read
// back.
std::unique_ptr<Workbook> BusinessProtection()
{
    return ValueImpactReports::HRvalueReportGenerator("Business Protection", PV::NmbrOfAssetProtectionItems, 13,
                                                      "Business_Protection.xls");
}

TEST_F(SmallProfile, StrategicReportSplitsCurrentAndNewBySection)
{
    const auto book = BusinessProtection();
    ASSERT_TRUE(book);
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/Business_Protection.xlsx");
    const ReadResult read = Saved("Business_Protection.xlsx");
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_EQ(read.sheets.size(), 1u);
    const ReadSheet& sheet = read.sheets.front();
    EXPECT_EQ(sheet.name, "Sheet1");

    EXPECT_EQ(Text(sheet, 1, 1), "Business Impact Objective:");
    EXPECT_EQ(Text(sheet, 2, 1), "Business Protection");
    EXPECT_EQ(Text(sheet, 3, 1), "7 Issue-Specific Tasks, Products, or Services");
    EXPECT_EQ(Text(sheet, 4, 1), "Prepared by:  Ambervale    for    Brightwater Logistics");
    // Asserted first, since the next line dereferences the cell.
    ASSERT_TRUE(sheet.at(5, 1));
    // The clock stands at 45351.99, so the date must be cut to its whole day: rounding would give
    // 45352, the day after.
    EXPECT_EQ(sheet.at(5, 1)->number, 45351);
    EXPECT_EQ(Text(sheet, 7, 1), "Your Current Effort / Initiatives Impacting Business Protection.  Assess:  Time "
                                 "Spent, Money Spent, and Current Effectiveness");
    // Rows 3, 4, 5 and 26: the "x" in column 1 of row 6 is neither done nor new.
    EXPECT_EQ(Text(sheet, 7, 6), "4 New Services / Initiatives Impacting Business Protection You'll Have Access To "
                                 "With Ambervale");
    EXPECT_EQ(Text(sheet, 11, 2), "Exec\nTime");
    EXPECT_EQ(Text(sheet, 11, 3), "Admin\n Time");
    EXPECT_EQ(Text(sheet, 11, 4), "Fees /\nCosts");

    // Hiring has nothing current under the objective: no heading on the left.
    EXPECT_THAT(Column(sheet, 1, 11, 14), ElementsAre("Recruiting", "Job postings", "Background checks*", ""));
    // Job postings has executive time ticked, Background checks* has no mark, and both rows are
    // read from the same column.
    EXPECT_THAT(Column(sheet, 2, 12, 13), ElementsAre(PV::Tick, ""));
    // Fee-extra new items follow the others of their section.
    EXPECT_THAT(Column(sheet, 6, 11, 17), ElementsAre("Recruiting", "Interview guides", "Referral bonus",
                                                      "Offer letters*", "Hiring", "Handbook", ""));
    EXPECT_EQ(Text(sheet, 12, 7), " ");

    const Worksheet& model = book->Worksheets(1);
    // Only the word is underlined, not the count before it or the text after it, so the underline
    // sits on single characters and not on the cell.
    EXPECT_EQ(Underlined(model, 7, 6), "New");
    EXPECT_EQ(model.frozenAt(), std::make_pair(11, 1));
    EXPECT_EQ(Fill(model, 11, 1), PV::ReportsColor);
    EXPECT_EQ(Fill(model, 12, 1), std::nullopt);
    EXPECT_EQ(Fill(model, 12, 2), std::nullopt);  // executive time marked
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(Fill(model, 13, column), Yellow) << column;  // wants to discuss it, and nothing marked
    // Wingdings draws characters as symbols, so the font belongs to the mark as much as the text
    // in the cell does.
    EXPECT_EQ(model.styleAt(12, 2).font.name, "Wingdings");
    EXPECT_TRUE(model.styleAt(12, 2).font.bold);
    // Interest, then "proposed" in either case, make a new item yellow.
    EXPECT_EQ(Fill(model, 12, 6), Yellow);
    // Row 13 is Referral bonus with "proposed", row 14 Offer letters* with "PROPOSED: next
    // quarter", and row 16 Handbook with neither comment nor interest. Selected solutions are off
    // here, so this report colours proposed items where the lifecycle report leaves them plain.
    EXPECT_EQ(Fill(model, 13, 6), Yellow);
    EXPECT_EQ(Fill(model, 14, 6), Yellow);
    EXPECT_EQ(Fill(model, 16, 6), std::nullopt);
    EXPECT_EQ(model.styleAt(2, 1).fill, Rgb(255, 204, 0));
}

// The spreadsheet application fits wrapped rows to their lines; the saved
// rows are given those heights.
TEST_F(SmallProfile, WrappedTitleAndMarkLabelsGetTheirLines)
{
    // Flag 15 belongs to Orientation alone. What matters is the line feed in the title: it makes
    // two lines in row 2, just as the labels "Exec\nTime" do in row 11, and each height is twice
    // that of one line in its font size.
    const auto book = ValueImpactReports::HRvalueReportGenerator("Long Term Cost Containment\n(Health, WC, SUI)", 3,
                                                                 15, "Long_Term_Cost_Containment.xls");
    ASSERT_TRUE(book);
    const Worksheet& model = book->Worksheets(1);
    EXPECT_EQ(model.rowHeight(2), 2 * RowHeightForFont(12));
    EXPECT_EQ(model.rowHeight(11), 2 * RowHeightForFont(6));
    EXPECT_EQ(Text(Saved("Long_Term_Cost_Containment.xlsx").sheets.at(0), 2, 1),
              "Long Term Cost Containment\n(Health, WC, SUI)");
}

TEST_F(SmallProfile, StrategicReportOfTheSalesEdition)
{
    // Replaces the profile that SetUp loaded for the other edition. The prospect's name is cleared
    // afterwards because loading sets it again.
    Load(EditionPreset::Dunmere);
    PV::ProspectName.clear();
    ASSERT_TRUE(BusinessProtection());
    const ReadSheet sheet = Saved("Business_Protection.xlsx").sheets.at(0);
    // Without a prospect the "for" goes too, not just the name after it.
    EXPECT_EQ(Text(sheet, 4, 1), "Prepared by:  Ambervale");
    EXPECT_EQ(Text(sheet, 7, 1), "Your Current Effort / Initiatives Impacting Business Protection Where Ambervale "
                                 "Will Save You Time and Money");
}

TEST_F(SmallProfile, RankedSheetListsTheRankedOrder)
{
    Rank();
    // The interest moves from the item done without marks to the one with
    // its executive time marked.
    PV::Qendraarray(1, 5) = Variant(PV::Tick);
    // Background checks* now has neither a mark nor interest, and Job postings has both, so the
    // fills checked below can be traced to one cause each.
    PV::Qendraarray(2, 5) = Variant();
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected solutions" : "interest");
        // Both passes save under the same name, so the first workbook has to go before the second
        // is written.
        ClearProgramFolder();
        PV::CreateImpactSheets = 1;
        PV::ShowSelectedSolutionsAndImpact = selected;
        const auto book = BusinessProtection();
        ASSERT_TRUE(book);
        const ReadResult read = Saved("Business_Protection.xlsx");
        ASSERT_EQ(read.sheets.size(), 2u);
        EXPECT_EQ(read.sheets[0].name, "by Employee Lifecycle groups");
        EXPECT_EQ(read.sheets[1].name, "by ranked HR Biz Impact Factor");
        // The ranked sheet is added second, but the workbook is left with its first sheet active.
        EXPECT_EQ(book->activeSheet().Index(), 1);
        const ReadSheet& ranked = read.sheets[1];
        EXPECT_EQ(Text(ranked, 2, 1), "Business Protection");
        EXPECT_EQ(Text(ranked, 3, 1), "Task and Services Prioritization Worksheet");
        EXPECT_THAT(Text(ranked, 5, 1), testing::StartsWith("Numbers in parenthesis by each listed Task/Service"));
        EXPECT_EQ(Text(ranked, 10, 1), "Tasks, Products, Services by Impact Rank");
        EXPECT_EQ(Text(ranked, 10, 2), "Exec\nTime");
        // The answers were copied onto the ranked rows first.
        EXPECT_THAT(Column(ranked, 1, 11, 13), ElementsAre("Job postings (2/1)", "Background checks* (1/0)", ""));
        EXPECT_EQ(Text(ranked, 11, 2), PV::Tick);
        // The order is by rank alone: there are no section headings, so Handbook from Hiring
        // stands between two Recruiting items, and starred items keep their rank. Records 1 is
        // missing because it carries flag 42, not 13.
        EXPECT_THAT(Column(ranked, 6, 11, 15), ElementsAre("Referral bonus (3/2)", "Offer letters* (2/2)",
                                                           "Handbook (1/2)", "Interview guides (1/1)", ""));

        const Worksheet& model = book->Worksheets(2);
        EXPECT_EQ(Fill(model, 11, 4), Yellow);        // wants to discuss it
        EXPECT_EQ(Fill(model, 12, 2), std::nullopt);  // nothing marked has no mark of its own here
        // Row 11 is Referral bonus, which is proposed, and row 14 is Interview guides, which has
        // interest. The mode decides which of the two reasons colours a new item, so exactly one
        // of these cells is yellow in each pass.
        EXPECT_EQ(Fill(model, 11, 6), selected ? std::optional<long>(Yellow) : std::nullopt);  // proposed
        EXPECT_EQ(Fill(model, 14, 6), selected ? std::nullopt : std::optional<long>(Yellow));  // interest
        EXPECT_EQ(model.styleAt(11, 2).font.name, "Wingdings");
        EXPECT_EQ(model.pageSetup().Zoom(), 100);
    }
}

// The logo ends where column G begins, on the ranked sheet too.
TEST_F(SmallProfile, LogoEndsAtColumnGOfBothSheets)
{
    QImage image(120, 40, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::darkBlue);
    PV::LogoFile = TestDoubles::programFolder() + "/logo.bmp";
    ASSERT_TRUE(image.save(QString::fromStdString(PV::LogoFile), "BMP"));
    // The image is on disk before the flag announces it; a report run with the flag set goes on to
    // place the file named in LogoFile.
    PV::LogoFound = true;
    Rank();
    PV::CreateImpactSheets = 1;
    const auto book = BusinessProtection();
    ASSERT_TRUE(book);
    EXPECT_TRUE(dialogs().boxes.empty());
    for (int index : {1, 2}) {
        Worksheet& sheet = book->Worksheets(index);
        ASSERT_EQ(sheet.ShapesCount(), 1) << index;
        const Shape& logo = sheet.Shapes(1);
        // The right edge is compared instead of the left one, so the check holds whatever width
        // the logo is scaled to.
        EXPECT_DOUBLE_EQ(logo.Left() + logo.Width(), sheet.Cells(1, 7).Left()) << index;
        EXPECT_DOUBLE_EQ(logo.Top(), 0) << index;
    }
}

// The five objective entries of the survey form, in every edition and
// ranking mode: the title, the counter, the sheets and the file.
TEST(StrategicReports, EntriesByEditionAndRanking)
{
    struct Entry {
        void (frmSurvey::*click)();
        const char* title;
        // Bound by reference, so the title is compared with the counter as the sample profile left
        // it, not with its value when this table was built.
        const int16_t& count;
        const char* file;
    } entries[] = {
        {&frmSurvey::mnuAssetProtection_Click, "Business Protection", PV::NmbrOfAssetProtectionItems,
         "Business_Protection.xlsx"},
        {&frmSurvey::mnuLongTermCostContain_Click, "Long Term Cost Containment\n(Health, WC, SUI)",
         PV::NmbrOfLongTermCostContainItems, "Long_Term_Cost_Containment.xlsx"},
        {&frmSurvey::mnuTurnover_Click, "Turnover Reduction", PV::NmbrOfTurnoverItems, "Turnover_Reduction.xlsx"},
        {&frmSurvey::mnuTalentAttract_Click, "Talent Attraction", PV::NmbrOfTalentAttractItems,
         "Talent_Attraction.xlsx"},
        {&frmSurvey::mnuEmployeeProductivity_Click, "Employee Productivity", PV::NmbrOfEmployeeProductivityItems,
         "Employee_Productivity.xlsx"},
    };
    struct Case {
        EditionPreset preset;
        int16_t ranking;
        std::vector<std::string> sheets;
        const char* firstHeading;  // A11 or F11: the first section of the layout
    } cases[] = {
        {EditionPreset::Dunmere, 0, {"Sheet1"}, "Human Resources"},
        {EditionPreset::Dunmere, 2, {"by Employee Lifecycle groups", "by ranked HR Biz Impact Factor"},
         "Human Resources"},
        {EditionPreset::Korvex, 0, {"Sheet1"}, "Recruiting"},
        {EditionPreset::Korvex, 1, {"by Employee Lifecycle groups", "by ranked HR Biz Impact Factor"}, "Recruiting"},
    };
    for (const Case& c : cases) {
        // The order matters: reset, edition, form, then profile. Creating the form loads the
        // catalogue into the arrays the sample profile fills, and the preference is written after
        // the reset so that it lasts through the case.
        TestDoubles::resetAll();
        PV::SetEdition(c.preset);
        frmSurvey& survey = frmSurvey::instance();
        CardsTestSupport::SampleProfile(c.preset, c.ranking, false);
        Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
        for (const Entry& entry : entries) {
            SCOPED_TRACE(CoreTestSupport::PresetName(c.preset) + " ranking " + std::to_string(c.ranking) + " " +
                         entry.file);
            (survey.*entry.click)();
            EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + entry.file);
            const ReadResult read = Saved(entry.file);
            ASSERT_TRUE(read.ok()) << read.message;
            std::vector<std::string> names;
            for (const ReadSheet& sheet : read.sheets)
                names.push_back(sheet.name);
            EXPECT_EQ(names, c.sheets);
            const ReadSheet& sheet = read.sheets.front();
            EXPECT_EQ(Text(sheet, 2, 1), entry.title);
            EXPECT_EQ(Text(sheet, 3, 1), std::to_string(entry.count) + " Issue-Specific Tasks, Products, or Services");
            // A section gets a heading only on the side where it has items, so the first section
            // may appear in column A, in column F or in both.
            EXPECT_TRUE(Text(sheet, 11, 1) == c.firstHeading || Text(sheet, 11, 6) == c.firstHeading);
            if (c.sheets.size() == 2) {
                EXPECT_EQ(Text(read.sheets[1], 2, 1), entry.title);
            }
        }
        EXPECT_TRUE(dialogs().boxes.empty());
    }
}

// Two boxes open in a fixed order: the auto-save notice, then the offer of the costs worksheet.
// The answers are queued in that same order, and the worksheet must exist exactly when the second
// answer was Yes.
TEST_F(SmallProfile, ExpenseManagementOffersTheCostsWorksheet)
{
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);
    for (const int answer : {Dialogs::vbNo, Dialogs::vbYes}) {
        SCOPED_TRACE(answer == Dialogs::vbYes ? "Yes" : "No");
        // Removes earlier workbooks, so a costs worksheet found after this pass was written by it.
        ClearProgramFolder();
        dialogs().reset();
        dialogs().answer(Dialogs::vbOK);
        dialogs().answer(answer);
        // The run sets this preference to true, so it is put back for each pass; otherwise the
        // second pass would show one box, not two.
        Preferences::Write(Preferences::Key::CheckedForAutoSave, false);
        frmSurvey::instance().mnuExpenseMgmt_Click();
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_THAT(dialogs().boxes[0].text, testing::HasSubstr("automatically save the Excel reports"));
        EXPECT_EQ(dialogs().boxes[1].title, PV::ProductLongName);
        EXPECT_EQ(dialogs().boxes[1].buttons(), Dialogs::vbYesNo);
        EXPECT_EQ(dialogs().boxes[1].icon(), Dialogs::vbInformation);
        EXPECT_THAT(dialogs().boxes[1].text,
                    testing::EndsWith("menu button.\n\nWould you like to generate that report now?"));
        EXPECT_TRUE(Preferences::Read(Preferences::Key::CheckedForAutoSave));
        EXPECT_EQ(Saved("HR_Costs_Wksht.xlsx").ok(), answer == Dialogs::vbYes);
    }
}

// An entry without a report still answers the click with a plain OK box. The answer is queued
// first because the box opens during the click.
TEST_F(SmallProfile, InactiveEntrySaysSo)
{
    dialogs().answer(Dialogs::vbOK);
    frmSurvey::instance().mnuSystemizationVersion2_Click();
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].text, "inactive button on this screen");
    EXPECT_EQ(dialogs().boxes[0].style, Dialogs::vbOKOnly);
}

}  // namespace
