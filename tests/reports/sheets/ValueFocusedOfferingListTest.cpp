/*
 * Exercises the list that puts flagged catalogue items under five business areas in columns A, C,
 * E, G and I, grouped by section. An item is flagged by a "y" in an area's column of Qendraarray.
 * Landscape2page is a request for one list: set before the call, it picks the landscape layout and
 * is cleared by the time the list ends, so the next call gives portrait again. The tests read
 * texts and orientation from the saved file, and formats from the returned model.
 */
#include "reports/sheets/OfferingLists.h"

#include "TaskSheetsTestSupport.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "reports/frame/WorkbookFrame.h"
#include "support/DesktopLocale.h"
#include "survey/frmSurvey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace TaskSheetsTest;
using namespace Spreadsheet;
using testing::HasSubstr;
namespace fs = std::filesystem;

const char* const File = "Value_Focused_Service_List.xlsx";

void ClearStrategicFlags()
{
    // Flags loaded with the catalogue would add items to the list and shift the rows that the
    // tests expect. The clearing therefore has to follow Start, which loads the catalogue, and
    // come before a test sets its own flags.
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        for (int column = 13; column <= 19; ++column)
            PV::Qendraarray(row, column) = Variant();
}

TEST(ValueFocusedOfferingList, AreaColumnsListOnlySectionsWithFlaggedItems)
{
    // Korvex: one Recruiting item flagged for three areas, one item on the
    // second page of Employee Benefits for Business Protection; an upper-case
    // "Y" and a flag in column 14 count nowhere.
    Start(EditionPreset::Korvex);
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);  // this list has no notice
    ClearStrategicFlags();
    const int both = Items(1, 25)[0];
    // Column 13 feeds sheet column A, 16 feeds E and 18 feeds I, which is why this one item is
    // expected three times.
    for (int column : {13, 16, 18})
        PV::Qendraarray(both, column) = Variant("y");
    const int continued = Items(101, 125)[0];
    PV::Qendraarray(continued, 13) = Variant("y");
    // The two items taken from rows 26 to 50 belong to Hiring and carry only entries that do not
    // count, so that section must get no heading at all.
    const int upper = Items(26, 50)[0];
    PV::Qendraarray(upper, 13) = Variant("Y");
    const int other = Items(26, 50)[1];
    PV::Qendraarray(other, 14) = Variant("y");

    const auto book = OfferingLists::mnuWhatWeDoStrategically_Click();
    ASSERT_TRUE(book);
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    EXPECT_FALSE(Preferences::Read(Preferences::Key::CheckedForAutoSave));
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + File);
    const ReadSheet s = Saved(File);
    // Column A by rows: heading in 7, item in 8, blank 9, then the next section with its heading
    // in 10, item in 11 and blank 12. Items are indented by two spaces, which are part of the
    // cell's text.
    ExpectCells(s, {{"A1", "Business Value of Ambervale's 187 Services, Functions, and Products"},
                    {"A5", "Business Protection"},
                    {"C5", "Long Term Cost Containment"},
                    {"E5", "Turnover Reduction"},
                    {"G5", "Talent Attraction"},
                    {"I5", "Employee Productivity"},
                    {"A7", "RECRUITING"},
                    {"B7", " "},
                    {"A8", "  " + Item(both)},
                    {"B8", " "},
                    {"A9", ""},
                    {"A10", "EMPLOYEE BENEFITS"},
                    {"A11", "  " + Item(continued)},
                    {"A12", ""},
                    {"A13", ""},
                    {"C7", ""},
                    {"E7", "RECRUITING"},
                    {"E8", "  " + Item(both)},
                    {"G7", ""},
                    {"I8", "  " + Item(both)}});
    const std::map<std::string, int> counts = TextCounts(s);
    EXPECT_EQ(counts.at("  " + Item(both)), 3);
    EXPECT_EQ(counts.count("  " + Item(upper)), 0u);
    EXPECT_EQ(counts.count("  " + Item(other)), 0u);
    EXPECT_EQ(counts.count("HIRING"), 0u) << "no heading without items";

    const Worksheet& sheet = book->Worksheets(1);
    // The place after the last entry is white and does not keep a heading's fill. In column C,
    // which has no item at all, that place is the first one, row 7.
    EXPECT_EQ(StyleAt(sheet, "A13").fill, Rgb(255, 255, 255)) << "the last heading's place, emptied";
    EXPECT_EQ(StyleAt(sheet, "C7").fill, Rgb(255, 255, 255));
    EXPECT_EQ(StyleAt(sheet, "A10").fill, PV::ReportsColor);
    EXPECT_TRUE(StyleAt(sheet, "A10").font.bold);
    EXPECT_EQ(StyleAt(sheet, "A1").font.underline, xlUnderlineStyleSingle);
    EXPECT_EQ(StyleAt(sheet, "A1").font.size, 14);
    const CellStyle heading = StyleAt(sheet, "G5");
    EXPECT_EQ(heading.fill, Rgb(255, 204, 0));
    EXPECT_EQ(heading.borders[0].weight, xlMedium);
    EXPECT_TRUE(heading.wrapText);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(5), 32);
    EXPECT_EQ(sheet.styleAt(300, 30).font.size, 6);
    ExpectWidths(sheet, {23, 1, 23, 1, 23, 1, 23, 1, 23, 1});
}

// The section headings are in capitals whatever the desktop's language:
// under Turkish the C library gives "i" no capital.
TEST(ValueFocusedOfferingList, HeadingsInCapitalsUnderTurkish)
{
    const DesktopLocale turkish(TurkishLocale);
    // Without the locale the capitals would come out right anyway and the test would prove
    // nothing, so it is skipped.
    if (!turkish.available())
        GTEST_SKIP() << "the machine has no locale " << TurkishLocale;
    Start(EditionPreset::Korvex);
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);
    ClearStrategicFlags();
    PV::Qendraarray(Items(1, 25)[0], 13) = Variant("y");
    PV::Qendraarray(Items(26, 50)[0], 13) = Variant("y");
    ASSERT_TRUE(OfferingLists::mnuWhatWeDoStrategically_Click());
    ExpectCells(Saved(File), {{"A7", "RECRUITING"}, {"A10", "HIRING"}});
}

// One landscape request gives one landscape list: the survey form's
// landscape entry, then its portrait entry.
TEST(ValueFocusedOfferingList, LandscapeOnceThenPortrait)
{
    Start(EditionPreset::Dunmere);
    struct Case {
        const char* name;
        // The entries are called through member pointers, so the form's own way of asking for a
        // layout is tested along with the list procedure.
        void (frmSurvey::*entry)();
        int orientation;
        std::optional<int> zoom;
        const char* titleRows;
    } cases[] = {
        {"landscape", &frmSurvey::mnuWhatWeDoStrategicallyLandscape2page_Click, xlLandscape, 100, ""},
        {"portrait", &frmSurvey::mnuWhatWeDoStrategically_Click, xlPortrait, std::nullopt, "$1:$2"},
    };
    TestDoubles::dialogs().answer(Dialogs::vbYes);  // the portrait list replaces the landscape one
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (frmSurvey::instance().*c.entry)();
        EXPECT_FALSE(PV::Landscape2page);
        const std::string xml = PackageTest::Entry(TestDoubles::programFolder() + "/" + File, "xl/worksheets/sheet1.xml");
        EXPECT_THAT(xml, HasSubstr(std::string("orientation=\"") + (c.orientation == xlLandscape ? "landscape" : "portrait")));
        EXPECT_EQ(At(Saved(File), "A7"), "HUMAN RESOURCES");
    }
    // The model of each layout.
    PV::Landscape2page = true;
    TestDoubles::dialogs().answer(Dialogs::vbYes);
    const auto landscape = OfferingLists::mnuWhatWeDoStrategically_Click();
    TestDoubles::dialogs().answer(Dialogs::vbYes);
    const auto portrait = OfferingLists::mnuWhatWeDoStrategically_Click();
    ASSERT_TRUE(landscape && portrait);
    const PageSettings& wide = landscape->Worksheets(1).pageSetup();
    EXPECT_EQ(wide.Orientation(), xlLandscape);
    // Landscape keeps a fixed scale of 100 percent, while portrait turns Zoom off and fits the
    // list on one page. Title rows are repeated only in portrait.
    EXPECT_EQ(wide.Zoom(), 100);
    EXPECT_EQ(wide.PrintTitleRows(), "");
    const PageSettings& tall = portrait->Worksheets(1).pageSetup();
    EXPECT_EQ(tall.Orientation(), xlPortrait);
    EXPECT_FALSE(tall.Zoom());
    EXPECT_EQ(tall.FitToPagesWide(), 1);
    EXPECT_EQ(tall.FitToPagesTall(), 1);
    EXPECT_EQ(tall.PrintTitleRows(), "$1:$2");
    for (const PageSettings* page : {&wide, &tall}) {
        EXPECT_DOUBLE_EQ(page->TopMargin(), 0.25 * 72);
        EXPECT_DOUBLE_EQ(page->BottomMargin(), 0.5 * 72);
        EXPECT_DOUBLE_EQ(page->FooterMargin(), 0.3 * 72);
        EXPECT_EQ(page->RightFooter(), "&\"Arial,Italic\"&4" + PV::ProductLongName + " " + PV::PEOnameFormal);
    }
}

// Landscape2page is cleared however the list ends: after a statement that
// failed (the frame's warning follows), and after a save that failed (the
// list ends there, without the warning).
TEST(ValueFocusedOfferingList, LandscapeFlagClearedAfterAFailure)
{
    Start(EditionPreset::Korvex);
    // The flag announces a logo whose file is not on disk, so the step that places it fails. The
    // list still returns a workbook, and the failure shows as the closing warning.
    PV::LogoFound = true;
    PV::LogoFile = TestDoubles::programFolder() + "/no-such-logo.bmp";
    PV::Landscape2page = true;
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(OfferingLists::mnuWhatWeDoStrategically_Click());
    EXPECT_FALSE(PV::Landscape2page);
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].text, WorkbookFrame::ClosingWarningText());

    TestDoubles::dialogs().reset();
    // Any file left by the first half has to go, since a folder can't be created under a name that
    // a file holds.
    fs::remove(TestDoubles::programFolder() + "/" + File);
    fs::create_directory(TestDoubles::programFolder() + "/" + File);  // a folder in the way
    PV::Landscape2page = true;
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    OfferingLists::mnuWhatWeDoStrategically_Click();
    EXPECT_FALSE(PV::Landscape2page);
    // The logo is still missing here, so a list that carried on after the failed save would add
    // the warning as a second box.
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u) << "the failed save only, no warning";
    EXPECT_THAT(TestDoubles::dialogs().boxes[0].text, HasSubstr("could not be saved"));
}

}  // namespace
