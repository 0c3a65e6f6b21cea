/*
 * Builds the HR costs worksheet, reads the saved file back and compares it with the expected
 * cells. Create takes its content from shared state, the ticks in PV::Qendraarray and names such
 * as PV::ProspectName, so the tests set these before the call. The file gives texts, numbers and
 * formulas, while the returned book gives styles, merged areas, locking, validation and page
 * setup. Two further tests cover sections without a cost item and a logo that cannot be read.
 */
#include "reports/frame/WorkbookFrame.h"
#include "timeestimate/HRCostsWorksheet.h"

#include "WorksheetTestSupport.h"
#include "platform/Clock.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace WorksheetTest;
using namespace Spreadsheet;

// Recruiting (row 10): a starred item that comes first in the catalogue,
// then b, c (of interest); d of interest alone is not listed. Hiring (row
// 14): e. Total two rows below the last item, in row 17.
class CostsWorksheet : public TwoSections {
protected:
    // The base SetUp has to run first, as it supplies the rows in first and second that are handed
    // out here.
    void SetUp() override
    {
        TwoSections::SetUp();
        SetClock([] { return 45351.99; });  // 29 February 2024, just before midnight
        starred = first[0], b = first[1], c = first[2], d = first[3], e = second[0];
        PV::Qendraarray(starred, 0) = Item(starred) + "*";
        // Column 4 puts an item on this sheet and column 5 highlights it. That is why d, with 1
        // and 5, stays off the sheet, and c is listed with a fill.
        Tick(starred, {1, 4});
        Tick(b, {1, 4});
        Tick(c, {1, 4, 5});
        Tick(d, {1, 5});
        Tick(e, {1, 3, 4});
        PV::ProspectName = "Acme";
    }
    int starred = 0, b = 0, c = 0, d = 0, e = 0;
};

TEST_F(CostsWorksheet, LayoutReadsBackCellForCell)
{
    const auto book = HRCostsWorksheet::Create();
    ASSERT_TRUE(book);
    const ReadSheet s = Saved("HR_Costs_Wksht.xlsx");

    EXPECT_EQ(Text(s, 1, 1), "Employment Costs Worksheet:");
    EXPECT_EQ(Text(s, 2, 1), "Prepared by:  Ambervale  for  Acme");
    // The clock stands at 45351.99. The sheet keeps the whole day, 45351, where rounding would
    // give 45352, the day after.
    EXPECT_EQ(Number(s, 3, 1), 45351);
    EXPECT_EQ(Text(s, 6, 1), "Current HR Costs Within Your Company Where You Could See Relief:");
    EXPECT_EQ(Text(s, 7, 4), "Choose Frequency Below");  // the merged cell shows it
    EXPECT_EQ(Text(s, 8, 1), "Current Fees and Transactional Costs:");
    EXPECT_EQ(Text(s, 8, 6), "Per Year");

    // The starred item moves behind the others of its section, and the numbers run on into the
    // next one: 1 to 3 under Recruiting, 4 under Hiring.
    struct Label {
        int row;
        std::string text;
    } labels[] = {
        {10, "Recruiting"},           {11, "1) " + Item(b)}, {12, "2) " + Item(c)}, {13, "3) " + Item(starred)},
        {14, "Hiring"},               {15, "4) " + Item(e)}, {16, ""},
    };
    for (const Label& l : labels)
        EXPECT_EQ(Text(s, l.row, 1), l.text) << l.row;
    EXPECT_EQ(Text(s, 11, 2), "  $__________");
    EXPECT_EQ(Text(s, 11, 3), "per");
    EXPECT_EQ(Text(s, 11, 4), "_______");
    // An amount of 100 per month becomes 1200 a year. The untouched line in column D matches
    // neither word and counts as 0. Excel compares text without regard to case, so "mnth" fits the
    // list's "Mnth".
    EXPECT_EQ(Formula(s, 15, 6), "=IF(D15=\"mnth\",B15*12,IF(D15=\"yr\",B15,0))");
    EXPECT_EQ(Text(s, 18, 2), "Total Annual Costs");
    // The range starts at the first heading and takes in the blank row 16 below the last item.
    // Headings carry no amount, so they add nothing.
    EXPECT_EQ(Formula(s, 18, 6), "=SUM(F10:F16)");

    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_TRUE(sheet.mergeAreaAt(8, 4));
    EXPECT_EQ(sheet.mergeAreaAt(8, 4)->row1, 7);
    EXPECT_EQ(sheet.styleAt(7, 4).font.size, 5);
    EXPECT_EQ(sheet.styleAt(10, 1).fill, PV::ReportsColor);
    EXPECT_EQ(sheet.styleAt(12, 1).fill, WorkbookFrame::InterestColor);
    EXPECT_FALSE(sheet.styleAt(11, 1).fill);
    EXPECT_EQ(sheet.styleAt(11, 1).borders[SideLeft].weight, xlHairline);
    EXPECT_EQ(sheet.styleAt(11, 2).numberFormat, "_($* #,##0_)");
    // Locking takes effect through the sheet protection checked below. Amount and frequency of an
    // item row stay open, while labels, formulas and heading rows such as row 14 are locked.
    struct Entry {
        int row, column;
        bool locked;
    } entries[] = {{11, 2, false}, {11, 4, false}, {15, 2, false}, {11, 1, true},
                   {11, 6, true},  {18, 6, true},  {14, 2, true}};
    for (const Entry& x : entries)
        EXPECT_EQ(sheet.styleAt(x.row, x.column).locked, x.locked) << x.row << "," << x.column;
    EXPECT_TRUE(sheet.ProtectContents());
    // One for each listed item: b, c, the starred one and e.
    ASSERT_EQ(sheet.validations().size(), 4u);
    EXPECT_EQ(sheet.validations().front().rule.formula1, "Yr,Mnth");
    // In Excel this style informs but lets another entry stand, for which the yearly formula then
    // gives 0.
    EXPECT_EQ(sheet.validations().front().rule.alertStyle, xlValidAlertInformation);

    const PageSettings& page = sheet.pageSetup();
    EXPECT_EQ(page.Orientation(), xlPortrait);
    EXPECT_EQ(page.Zoom(), 100);
    EXPECT_EQ(page.PrintTitleRows(), "$1:$5");
    EXPECT_EQ(page.RightFooter(), "&\"Arial,Italic\"&4Vantorel software Ambervale");
    // Margins are in points, 72 to the inch, so 0.3 inch is 21.6.
    EXPECT_DOUBLE_EQ(page.HeaderMargin(), 0.3 * 72);
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
}

// Dunmere has four sections (rows 10 to 13) and Korvex eleven (rows 10 to 20). The total stands
// three rows below the last heading, and its sum ends one row below it.
TEST(CostsWorksheetSections, WithoutCostsOnlyHeadingsAndAZeroTotal)
{
    struct Case {
        EditionPreset preset;
        int lastHeading;
        int totalRow;
    } cases[] = {{EditionPreset::Dunmere, 13, 16}, {EditionPreset::Korvex, 20, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CoreTestSupport::PresetName(c.preset));
        // There is no fixture here, so each round resets the doubles, loads its own catalogue and
        // sections and switches automatic saving on before Create.
        TestDoubles::resetAll();
        CoreTestSupport::LoadCatalogue(c.preset);
        PV::FillTacticsArrayAndStartStopNumbers(CoreTestSupport::SectionList(c.preset));
        PV::AutoSaveExcelFiles = true;
        Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
        HRCostsWorksheet::Create();
        const Spreadsheet::ReadResult read =
            Spreadsheet::ReadWorkbook(TestDoubles::programFolder() + "/HR_Costs_Wksht.xlsx");
        ASSERT_TRUE(read.ok()) << read.message;
        const ReadSheet& s = read.sheets.front();
        for (int row = 10; row <= c.lastHeading; ++row)
            EXPECT_EQ(s.at(row, 1)->text, PV::TacticsArrayAndStartStopNumbers(0, row - 10).toString());
        EXPECT_FALSE(s.at(c.lastHeading + 1, 1));
        ASSERT_TRUE(s.at(c.totalRow, 6));
        EXPECT_EQ(s.at(c.totalRow, 6)->formula, "=SUM(F10:F" + std::to_string(c.lastHeading + 1) + ")");
        const bool feeExtra = s.at(4, 1)->text.find("'fee-extra' Ambervale services. )") != std::string::npos;
        EXPECT_EQ(feeExtra, c.preset == EditionPreset::Dunmere);
    }
}

TEST_F(CostsWorksheet, UnreadableLogoIsABuildingFailureThatStillSaves)
{
    PV::LogoFile = TestDoubles::programFolder() + "/logo.gif";
    std::ofstream(PV::LogoFile) << "not a picture";
    // The file exists and the flag says so, which makes Create try the picture and fail on its
    // content.
    PV::LogoFound = true;
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    HRCostsWorksheet::Create();

    const ReadSheet s = Saved("HR_Costs_Wksht.xlsx");
    EXPECT_EQ(Text(s, 15, 1), "4) " + Item(e));  // everything after the failure is there
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].icon(), Dialogs::vbExclamation);
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].text.rfind("The application encountered a problem exporting", 0), 0u);
    // The failure does not end the run: one file is still opened after the box.
    EXPECT_EQ(TestDoubles::shell().opened.size(), 1u);
}

}  // namespace
