/*
 * Drives the value pictures, workbooks that show services either not yet used or already received,
 * and checks saved cells and returned models. The strategic picture groups items by objective
 * column and section; the lifecycle picture sets them under area headings in two bands. Tests
 * enter through ValuePictures, which hands back the workbooks, or through the frmHome handlers,
 * which are judged by files and message boxes. Runs depend on global flags in PV and on dialog
 * answers queued beforehand, so the order of the steps inside a test matters.
 */
#include "reports/impact/ValuePictures.h"

#include "ImpactTestSupport.h"
#include "home/frmHome.h"
#include "reports/frame/WorkbookFrame.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Spreadsheet;
using namespace ImpactTestSupport;
using testing::ElementsAre;
using testing::HasSubstr;
using TestDoubles::dialogs;

const char* const AffiliateLegend = "(Asterisks (*) indicate Affiliate-Provided services.  Items highlighted in "
                                    "yellow are those you expressed specific interest in.)";

TEST_F(SmallProfile, NewStrategicPictureByObjectiveAndSection)
{
    // A "Prospect" run makes the strategic picture alone; "Client" adds the lifecycle one, as
    // UnusedPictureYieldsTwoWorkbooks shows.
    const ValuePictures::StrategicRun run = ValuePictures::Create_NEW_or_UNUSED_Services_Value_Report("Prospect");
    ASSERT_TRUE(run.strategic);
    EXPECT_FALSE(run.lifecycle);
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/Overall_NEW_Biz_Value.xlsx");
    const ReadResult read = Saved("Overall_NEW_Biz_Value.xlsx");
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& sheet = read.sheets.front();
    EXPECT_EQ(Text(sheet, 1, 1), "Overall Business-Impact Value Report");
    EXPECT_EQ(Text(sheet, 2, 1), "Prepared by:  Ambervale    for    Brightwater Logistics");
    // Every named row without a tick counts, listed or not; the "x" does not.
    EXPECT_EQ(Text(sheet, 5, 1), "NEW Assistance / Initiatives (9 things you are NOT doing now) You'll Have Access "
                                 "To With Ambervale");
    EXPECT_EQ(Text(sheet, 6, 1), AffiliateLegend);
    EXPECT_THAT(Column(sheet, 1, 7, 7), ElementsAre("Business Protection"));
    EXPECT_EQ(Text(sheet, 7, 9), "Employee Productivity");
    // The empty slot between the sections still takes a row.
    EXPECT_THAT(Column(sheet, 1, 9, 17), ElementsAre("RECRUITING", "  Offer letters*", "  Interview guides",
                                                     "  Referral bonus", "", "", "HIRING", "  Handbook", ""));
    EXPECT_EQ(Text(sheet, 10, 2), " ");
    // Nothing to list under Long Term Cost Containment: the headings gave way.
    EXPECT_THAT(Column(sheet, 3, 8, 12), ElementsAre("", "", "", "", ""));

    const Worksheet& model = run.strategic->Worksheets(1);
    EXPECT_EQ(Fill(model, 11, 1), Yellow);  // interest, selected solutions off
    EXPECT_EQ(Fill(model, 10, 1), std::nullopt);
    EXPECT_EQ(Fill(model, 9, 1), PV::ReportsColor);
    EXPECT_EQ(Fill(model, 9, 3), Rgb(255, 255, 255));
    EXPECT_EQ(model.pageSetup().Orientation(), xlLandscape);
    EXPECT_EQ(model.pageSetup().RightFooter(), "&\"Arial,Italic\"&4" + PV::ProductLongName + " Ambervale");
    EXPECT_FALSE(model.ProtectContents());
    EXPECT_EQ(model.rowHeight(7), 2 * RowHeightForFont(11));  // "Long Term Cost Containment" wraps
}

TEST_F(SmallProfile, SelectedSolutionsColourProposedItems)
{
    // This flag changes what yellow stands for. While it is off, row 11 is yellow for the interest
    // alone; with it on, the fill goes to rows 10 and 12, which are proposed in capitals or in
    // lower case, and interest no longer counts.
    PV::ShowSelectedSolutionsAndImpact = true;
    const auto run = ValuePictures::Create_NEW_or_UNUSED_Services_Value_Report("Prospect");
    const Worksheet& model = run.strategic->Worksheets(1);
    EXPECT_EQ(Fill(model, 10, 1), Yellow);        // "PROPOSED: ..."
    EXPECT_EQ(Fill(model, 11, 1), std::nullopt);  // interest alone
    EXPECT_EQ(Fill(model, 12, 1), Yellow);        // "proposed"
}

TEST_F(SmallProfile, UnusedPictureYieldsTwoWorkbooks)
{
    Load(EditionPreset::Dunmere);
    Preferences::Write(Preferences::Key::ProtectForZellan, true);
    frmHome::instance().Create_NEW_or_UNUSED_Services_Value_Report("Client");
    // No formatting notice for the follow-on.
    EXPECT_TRUE(dialogs().boxes.empty());
    // The lifecycle picture is saved after the strategic one, so its path is the one that remains.
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/UNUSED_Services_Yarrel_Value.xlsx");
    const ReadResult strategic = Saved("Overall_UNUSED_Biz_Value.xlsx");
    ASSERT_TRUE(strategic.ok()) << strategic.message;
    EXPECT_EQ(Text(strategic.sheets[0], 1, 1), "Business-Impact Value Report");
    EXPECT_EQ(Text(strategic.sheets[0], 5, 1), "UNUSED Assistance / Initiatives (9 things you are NOT doing now) You "
                                               "Have Access To With Ambervale");
    EXPECT_EQ(Text(strategic.sheets[0], 6, 1), "(Asterisks (*) indicate Fee-Extra services.)");
    const ReadResult lifecycle = Saved("UNUSED_Services_Yarrel_Value.xlsx");
    ASSERT_TRUE(lifecycle.ok()) << lifecycle.message;
    // Ten here against nine above: three of the 13 items are done, and the row marked "x" counts
    // as not done in the lifecycle picture, while the strategic picture keeps it out of the unused
    // ones.
    EXPECT_EQ(Text(lifecycle.sheets[0], 5, 1), "UNUSED Assistance / Initiatives (10 things you are NOT doing now) you "
                                               "have access to from Ambervale");

    ClearProgramFolder();
    // The second run calls ValuePictures directly because protection, footer and fills are read
    // from the returned workbooks. The preference written above still holds, hence the protected
    // sheet.
    const auto run = ValuePictures::Create_NEW_or_UNUSED_Services_Value_Report("Client");
    ASSERT_TRUE(run.strategic && run.lifecycle);
    EXPECT_TRUE(run.strategic->Worksheets(1).ProtectContents());
    EXPECT_EQ(run.strategic->Worksheets(1).pageSetup().RightFooter(), "&\"Arial,Italic\"&4 Ambervale");
    // The follow-on shades nothing.
    EXPECT_EQ(Fill(run.lifecycle->Worksheets(1), 9, 1), std::nullopt);
}

TEST_F(SmallProfile, ExistingStrategicPicture)
{
    const auto book = ValuePictures::mnuExistingStrategicValue_Click();
    ASSERT_TRUE(book);
    const ReadSheet sheet = Saved("Overall_EXISTING_Biz_Value.xlsx").sheets.at(0);
    EXPECT_EQ(Text(sheet, 1, 1), "Current Business-Impact Value Report");
    // 13 items less the 9 without a tick: the "x" counts as received.
    EXPECT_EQ(Text(sheet, 5, 1),
              "Value of EXISTING Assistance / Initiatives - 4 things you have received or ARE receiving now from "
              "Ambervale");
    EXPECT_EQ(Text(sheet, 6, 1), "(Asterisks (*) indicate Affiliate-Provided services.)");
    EXPECT_THAT(Column(sheet, 1, 9, 12), ElementsAre("RECRUITING", "  Job postings", "  Background checks*", ""));
    // The objective columns fill independently of each other: HIRING stands in row 10 here, while
    // column 1 is still listing Recruiting items in that row.
    EXPECT_THAT(Column(sheet, 3, 9, 12), ElementsAre("", "HIRING", "  Orientation", ""));
    // Row 11 is "Background checks*". The lifecycle picture of existing services leaves the same
    // item unshaded.
    EXPECT_EQ(Fill(book->Worksheets(1), 11, 1), Yellow);
}

TEST_F(SmallProfile, LifecyclePictureBandsAndTheSplitArea)
{
    // Answers are queued before the run, one for each box expected; this entry shows the
    // formatting notice once.
    dialogs().answer(Dialogs::vbOK);
    PV::Landscape2page = true;
    const auto book = ValuePictures::mnuNewEElifecycleValue_Click();
    ASSERT_TRUE(book);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].text, ValuePictures::FormattingNoticeText());
    EXPECT_THAT(dialogs().boxes[0].text, HasSubstr("will probably need need a manual pagebreak"));
    EXPECT_EQ(dialogs().boxes[0].icon(), Dialogs::vbInformation);
    // The two-page request lasts for one run: it was true before the call and has to be set again
    // for the next picture.
    EXPECT_FALSE(PV::Landscape2page);
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/NEW_Services_Yarrel_Value.xlsx");

    const ReadSheet sheet = Saved("NEW_Services_Yarrel_Value.xlsx").sheets.at(0);
    EXPECT_EQ(Text(sheet, 5, 1), "Value of NEW Assistance / Initiatives - 10 things you are NOT doing now that "
                                 "you'll have access to from Ambervale");
    EXPECT_EQ(Text(sheet, 6, 1), "Recruiting");
    EXPECT_EQ(Text(sheet, 6, 11), "Performance Management");
    EXPECT_THAT(Column(sheet, 1, 7, 10), ElementsAre("", "Offer letters*", "Interview guides", ""));
    EXPECT_EQ(Text(sheet, 8, 3), "Handbook");
    // Two Recruiting items: the second band's headings on row 2 + 10.
    EXPECT_EQ(Text(sheet, 12, 1), "Workplace Liability Management");
    EXPECT_EQ(Text(sheet, 12, 7), "Record Keeping / HRIS Technology");
    EXPECT_EQ(Text(sheet, 12, 11), "Separation");
    // Five record items share one area: the first three go down column 7 and the other two down
    // column 9.
    EXPECT_THAT(Column(sheet, 7, 13, 17), ElementsAre("", "Records 1", "Records 2", "Records 3", ""));
    EXPECT_THAT(Column(sheet, 9, 13, 16), ElementsAre("", "Records 4", "Records 5", ""));

    const Worksheet& model = book->Worksheets(1);
    // Asked for at column 8, the merged heading spans columns 7 to 9, so both halves of the split
    // area stand under one title.
    EXPECT_EQ(model.mergeAreaAt(12, 8), (Area{12, 7, 12, 9}));
    EXPECT_EQ(Fill(model, 12, 7), Rgb(153, 204, 255));
    // The left border opens the area at column 7. Another at column 9 would make the second half
    // look like an area of its own.
    EXPECT_TRUE(model.styleAt(14, 7).borders[SideLeft].visible());
    EXPECT_FALSE(model.styleAt(14, 9).borders[SideLeft].visible());
    EXPECT_EQ(Fill(model, 9, 1), Yellow);
    EXPECT_EQ(model.pageSetup().PrintTitleRows(), "$1:$2");
    EXPECT_EQ(model.pageSetup().Orientation(), xlLandscape);
    EXPECT_EQ(model.columnWidth(2), 0.5);
    EXPECT_EQ(model.columnWidth(23), 21);
    EXPECT_EQ(model.rowHeight(6), 2 * RowHeightForFont(11));
    EXPECT_EQ(model.rowHeight(12), 2 * RowHeightForFont(11));
}

TEST_F(SmallProfile, FormattingNoticeGivesWayOnlyToTheCreateAllRun)
{
    // The cases switch the two flags on in turn. Retention wording also changes the file name from
    // NEW to UNUSED, so the path tells which variant was built even when no box appears.
    struct Case {
        const char* name;
        bool creatingAll;
        bool retention;
        bool notice;
        const char* file;
    } cases[] = {
        {"menu", false, false, true, "NEW_Services_Yarrel_Value.xlsx"},
        {"create-all", true, false, false, "NEW_Services_Yarrel_Value.xlsx"},
        {"retention wording", false, true, false, "UNUSED_Services_Yarrel_Value.xlsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Folder and dialog log are emptied for each case; otherwise a file or box of the previous
        // case could count for this one.
        ClearProgramFolder();
        dialogs().reset();
        if (c.notice)
            dialogs().answer(Dialogs::vbOK);
        PV::CreatingAllReports = c.creatingAll;
        PV::ShowRetentionTools = c.retention;
        frmHome::instance().mnuNewEElifecycleValue_Click();
        EXPECT_EQ(dialogs().boxes.size(), c.notice ? 1u : 0u);
        EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + c.file);
    }
    // The flags are globals, so they go back to false before the next part. The file read below is
    // the one the last case left in the folder, so the retention case must stay last in the table.
    PV::CreatingAllReports = false;
    PV::ShowRetentionTools = false;
    const ReadSheet sheet = Saved("UNUSED_Services_Yarrel_Value.xlsx").sheets.at(0);
    EXPECT_EQ(Text(sheet, 5, 1), "UNUSED Assistance / Initiatives (10 things you are NOT doing now)you have access to "
                                 "from Ambervale");

    // The existing-services picture shows it on every run, the create-all
    // run included.
    PV::CreatingAllReports = true;
    ClearProgramFolder();
    dialogs().reset();
    dialogs().answer(Dialogs::vbOK);
    frmHome::instance().mnuExistingEElifecycleValue_Click();
    EXPECT_EQ(dialogs().boxes.size(), 1u);
    PV::CreatingAllReports = false;
}

// A picture whose logo cannot be read and whose save is refused: the failed
// save is reported, the closing warning still follows, and the two-page
// request is cleared all the same.
TEST_F(SmallProfile, FailedSaveAfterABuildFailure)
{
    // The flag claims a logo while the file is missing. That makes the build fail without ending
    // the run: the save is still tried.
    PV::LogoFound = true;
    PV::LogoFile = TestDoubles::programFolder() + "/logo.gif";  // not there
    // A folder of that name takes the workbook's place, so the file cannot be written there.
    std::filesystem::create_directories(TestDoubles::programFolder() + "/EXISTING_Service_Tactical_Yarrel_Value.xlsx");
    PV::Landscape2page = true;
    // Three answers for three boxes, in the order checked below: notice, failed save, closing
    // warning.
    for (int i = 0; i < 3; ++i)
        dialogs().answer(Dialogs::vbOK);
    ValuePictures::mnuExistingEElifecycleValue_Click();
    ASSERT_EQ(dialogs().boxes.size(), 3u);
    EXPECT_EQ(dialogs().boxes[0].text, ValuePictures::FormattingNoticeText());
    EXPECT_THAT(dialogs().boxes[1].text, HasSubstr("EXISTING_Service_Tactical_Yarrel_Value.xlsx"));
    EXPECT_EQ(dialogs().boxes[2].text, WorkbookFrame::ClosingWarningText());
    EXPECT_EQ(dialogs().boxes[2].icon(), Dialogs::vbExclamation);
    EXPECT_FALSE(PV::Landscape2page);
}

TEST_F(SmallProfile, ExistingLifecyclePicture)
{
    dialogs().answer(Dialogs::vbOK);
    const auto book = ValuePictures::mnuExistingEElifecycleValue_Click();
    ASSERT_TRUE(book);
    const ReadSheet sheet = Saved("EXISTING_Service_Tactical_Yarrel_Value.xlsx").sheets.at(0);
    // With the ten of the new picture this makes up the 13 items. The "x" row is not among the
    // received ones here, unlike in ExistingStrategicPicture, which counts four.
    EXPECT_EQ(Text(sheet, 5, 1), "Value of EXISTING Assistance / Initiatives - 3 things you ARE receiving now from "
                                 "Ambervale");
    EXPECT_THAT(Column(sheet, 1, 8, 10), ElementsAre("Job postings", "Background checks*", ""));
    // Two done Recruiting items set the depth; nothing of area 10 is done.
    EXPECT_EQ(Text(sheet, 12, 7), "Record Keeping / HRIS Technology");
    // The heading in row 12 stays although its area has no item, whereas the strategic picture
    // drops the headings of an empty column.
    EXPECT_EQ(Text(sheet, 14, 7), "");
    EXPECT_EQ(Fill(book->Worksheets(1), 9, 1), std::nullopt);  // no shading
}

}  // namespace
