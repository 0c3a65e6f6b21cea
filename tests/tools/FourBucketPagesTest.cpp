/*
 * Checks the command that makes four workbooks, one for each of the first four sections, with the
 * section's items split over two columns. The sales fixture plants items and counts, runs the
 * command and then looks at three results: the returned workbooks, the files in the program folder
 * and the files passed to the shell. Saving depends on PV::AutoSaveExcelFiles, and a failed save
 * must not stop the later pages. The Korvex edition asks a question first, so its test queues an
 * answer before the call.
 */
#include "tools/zTestModuleForStuff.h"

#include "home/frmHome.h"
#include "platform/forms/Menus.h"
#include "tools/ToolsTestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace ToolsTest;
using namespace Spreadsheet;
namespace fs = std::filesystem;

// In page order, which the tests rely on: index 2 is the section whose slash became a hyphen, and
// back() is the page saved last.
const std::vector<std::string> SalesPages = {"Human Resources Page.xlsx", "Benefits Management Page.xlsx",
                                             "Workers Comp - Safety Page.xlsx",
                                             "Payroll and Tax Administration Page.xlsx"};

TEST(BucketPages, FileNamesHoldOnlyWhatAFileNameCan)
{
    // Each forbidden character turns into one hyphen and the rest stays, so the spaces around the
    // slash survive. The function answers with .xls, while the saved pages are looked for as
    // .xlsx.
    const std::pair<const char*, const char*> cases[] = {
        {"Human Resources", "Human Resources Page.xls"},
        {"Workers Comp / Safety", "Workers Comp - Safety Page.xls"},
        {"\"Other\" Employment Compliance", "-Other- Employment Compliance Page.xls"},
        {"A\\B:C*D?E<F>G|H", "A-B-C-D-E-F-G-H Page.xls"},
    };
    for (const auto& [section, file] : cases)
        EXPECT_EQ(zTestModuleForStuff::BucketPageFileName(section), file) << section;
}

// The four service areas with counts and items that show the column
// split, the asterisk pass and a count that differs from the list.
class BucketPagesSales : public testing::Test {
protected:
    void SetUp() override
    {
        Start(EditionPreset::Dunmere);
        ClearCatalogue();
        // Seven plain names; with rows 3, 30 and 31 the first section has ten items, which agrees
        // with its count of 10.
        for (int row : {1, 2, 4, 5, 6, 7, 8})
            Item(row, "HR" + std::to_string(row));
        Item(3, "Star*");
        Item(30, "Mid*dle");  // an asterisk that does not end the name
        Item(31, "Late*");
        for (int k = 0; k < 11; ++k)
            Item(126 + k, "BM" + std::to_string(k + 1));
        Item(180, "WC*");
        Item(181, "WC plain");
        Item(201, "Pay");
        // The third and fourth counts differ from the lists on purpose: 0 against two items, and 3
        // against one. They show that the heading and the column split go by the count, not by the
        // names found.
        const int16_t counts[4] = {10, 11, 0, 3};
        for (int k = 0; k < 4; ++k)
            PV::HRVMarray(k, 2) = Variant(counts[k]);
    }
};

TEST_F(BucketPagesSales, FourPagesSavedUnderTheirSectionsNames)
{
    const auto pages = zTestModuleForStuff::CreateFourBucketPages();
    ASSERT_EQ(pages.size(), 4u);
    for (const std::string& file : SalesPages)
        EXPECT_TRUE(fs::exists(TestDoubles::programFolder() + "/" + file)) << file;
    // Pages are saved in order, so the path left behind is that of the fourth.
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + SalesPages.back());
    EXPECT_EQ(TestDoubles::shell().opened.size(), 4u);
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());  // the sales edition asks nothing

    // A file that cannot be read gives an empty sheet, so the test reports wrong cells instead of
    // calling front() on an empty list.
    const auto read = [](const std::string& file) {
        const ReadResult result = ReadWorkbook(TestDoubles::programFolder() + "/" + file);
        EXPECT_TRUE(result.ok()) << result.message;
        return result.ok() ? result.sheets.front() : ReadSheet();
    };
    struct Case {
        std::size_t page;
        const char* address;
        const char* text;
    };
    // Column B takes half the count, rounded down, before D takes over: 5 for both 10 and 11.
    // Names that end in an asterisk wait for a second pass. On page 0, B4 to B8 get HR1, HR2, HR4,
    // HR5 and HR6, D4 to D6 get HR7, HR8 and Mid*dle, and Star* and Late* follow in D7 and D8.
    const Case cases[] = {
        {0, "A1", "Human Resources"},
        {0, "A2", "10 parts of Ambervale's offering are available from this Service Area"},
        // n = 10: five names in B, then the rest and the asterisk items in D
        {0, "B4", "HR1"}, {0, "B5", "HR2"}, {0, "B6", "HR4"}, {0, "B8", "HR6"}, {0, "B9", ""},
        {0, "D4", "HR7"}, {0, "D6", "Mid*dle"}, {0, "D7", "Star*"}, {0, "D8", "Late*"}, {0, "D9", ""},
        {0, "C4", " "}, {0, "E8", " "},
        // n = 11: five and six
        {1, "B8", "BM5"}, {1, "B9", ""}, {1, "D4", "BM6"}, {1, "D9", "BM11"},
        // n = 0: the switch comes after the first row, which held nothing
        {2, "A1", "Workers Comp / Safety"},
        {2, "A2", "0 parts of Ambervale's offering are available from this Service Area"},
        {2, "B4", ""}, {2, "D4", "WC plain"}, {2, "D5", "WC*"},
        // the count as the value matrix holds it
        {3, "A2", "3 parts of Ambervale's offering are available from this Service Area"},
        {3, "B4", "Pay"},
    };
    std::vector<ReadSheet> sheets;
    for (const std::string& file : SalesPages)
        sheets.push_back(read(file));
    for (const Case& c : cases)
        EXPECT_EQ(At(sheets[c.page], c.address), c.text) << SalesPages[c.page] << " " << c.address;

    // Layout is checked on the returned workbook, not on the file read back.
    const Worksheet& first = pages[0]->Worksheets(1);
    EXPECT_EQ(first.columnWidth(2), 42);
    EXPECT_EQ(first.columnWidth(3), 1);
    EXPECT_EQ(first.rowHeight(1), 31.5);
    EXPECT_TRUE(first.mergeAreaAt(1, 3).has_value());
    EXPECT_EQ(first.styleAt(1, 1).fill, Rgb(153, 205, 255));
    EXPECT_EQ(first.styleAt(4, 2).borders[SideLeft].weight, xlHairline);
    EXPECT_TRUE(first.styleAt(4, 2).borders[SideLeft].visible());
    EXPECT_EQ(first.styleAt(4, 2).font.size, 8);
    // The margin is in points: 2.5 inches at 72 points each make 180.
    EXPECT_EQ(first.pageSetup().HeaderMargin(), 2.5 * 72);
    EXPECT_EQ(first.pageSetup().Zoom(), 100);
    EXPECT_TRUE(first.pageSetup().CenterHeader().empty());  // no watermark file
}

TEST_F(BucketPagesSales, WithoutAutoSaveThePagesAreOnlyShown)
{
    PV::AutoSaveExcelFiles = false;
    EXPECT_EQ(zTestModuleForStuff::CreateFourBucketPages().size(), 4u);
    EXPECT_TRUE(fs::is_empty(TestDoubles::programFolder()));
    // Nothing was saved, so the path from before the call has to stand.
    EXPECT_EQ(PV::LastSavedFilePath, "earlier.xlsx");
    ASSERT_EQ(TestDoubles::shell().opened.size(), 4u);
    // Only the file name is compared, because the shown copy lies outside the program folder,
    // which was just found empty.
    EXPECT_EQ(fs::path(TestDoubles::shell().opened[2]).filename(), "Workers Comp - Safety Page.xlsx");
}

// A page that cannot be saved is reported; the others follow.
TEST_F(BucketPagesSales, AFailedSaveIsReportedAndThePagesGoOn)
{
    fs::create_directory(TestDoubles::programFolder() + "/" + SalesPages[1]);  // a folder in the way
    // The failure message has no queued answer, so the dialog double must accept boxes nobody
    // scripted.
    TestDoubles::dialogs().acceptUnscripted = true;
    EXPECT_EQ(zTestModuleForStuff::CreateFourBucketPages().size(), 4u);
    std::vector<std::string> texts;
    for (const TestDoubles::ShownBox& box : TestDoubles::dialogs().boxes)
        texts.push_back(box.text);
    EXPECT_THAT(texts, testing::Contains(testing::HasSubstr("could not be saved as\r" + TestDoubles::programFolder() +
                                                            "/" + SalesPages[1])));
    // Page 1 is left out, and a plain exists() would not do as a test here, since a folder
    // satisfies it too.
    for (const std::size_t page : {0u, 2u, 3u})
        EXPECT_TRUE(fs::is_regular_file(TestDoubles::programFolder() + "/" + SalesPages[page])) << SalesPages[page];
    EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + SalesPages.back());
}

TEST_F(BucketPagesSales, TheHomeToolsItemMakesThePages)
{
    frmHome& home = frmHome::instance();
    // Picture 0 belongs to the Dunmere edition. Button 2 is the right one and shift 3 is Shift (1)
    // plus Ctrl (2), the gesture that shows the tools menu.
    home.Image1_MouseDown(0, 2, 3, 0, 0);
    ASSERT_TRUE(Menus::Trigger(&home, "mnuCreateFourBucketPages"));
    for (const std::string& file : SalesPages)
        EXPECT_TRUE(fs::exists(TestDoubles::programFolder() + "/" + file)) << file;
}

TEST(BucketPagesAssessment, AskFirstAndPageTheFirstFourLifecycleSections)
{
    for (const int answer : {Dialogs::vbNo, Dialogs::vbYes}) {
        // Each answer needs a fresh start, or the box count and the opened files of the No round
        // would carry over into the Yes round.
        TestDoubles::resetAll();
        Start(EditionPreset::Korvex);
        TestDoubles::dialogs().answer(answer);
        const auto pages = zTestModuleForStuff::CreateFourBucketPages();
        ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
        const TestDoubles::ShownBox& box = TestDoubles::dialogs().boxes[0];
        EXPECT_EQ(box.text, "Ap is in Korvex mode, and 4 buckets probably won't group right.  Continue?");
        EXPECT_EQ(box.title, PV::ProductCode);
        EXPECT_EQ(box.style, Dialogs::vbQuestion + Dialogs::vbYesNo);
        if (answer == Dialogs::vbNo) {
            EXPECT_TRUE(pages.empty());
            EXPECT_TRUE(TestDoubles::shell().opened.empty());
            continue;
        }
        ASSERT_EQ(pages.size(), 4u);
        const char* titles[4] = {"Recruiting", "Hiring", "Compensation", "Employee Benefits"};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Text(pages[k]->Worksheets(1), 1, 1), titles[k]);
            EXPECT_TRUE(fs::exists(TestDoubles::programFolder() + "/" + titles[k] + " Page.xlsx")) << titles[k];
        }
        // "Employee Benefits" covers its continuation page, rows 76 to 125
        int listed = 0;
        // The expected number comes from the catalogue itself, so the test holds when items are
        // added to or removed from these rows.
        for (int row = 76; row <= 125; ++row)
            listed += !PV::Qendraarray(row, 0).toString().empty();
        int shown = 0;
        const Worksheet& benefits = pages[3]->Worksheets(1);
        // Names start on row 4 in columns B and D. Counting both columns together shows that no
        // item was lost, wherever the split falls.
        for (int row = 4; row < 60; ++row)
            for (int column : {2, 4})
                shown += !Text(benefits, row, column).empty();
        EXPECT_EQ(shown, listed);
    }
}

}  // namespace
