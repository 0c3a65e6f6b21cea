/*
 * Exercises the workbook of eleven sheets, one for each employee-lifecycle area, whose items run
 * down column B and go on in column D. The tests start an edition, set global flags or item links,
 * and call CreateTieredLifecycleSheets with an edition code, directly or through the create-all
 * step. They then look at the file in the program folder, the returned workbook model and the
 * recorded dialogs. Start comes before any link is set, as the links are written into the
 * catalogue it loads.
 */
#include "reports/sheets/YarrelsheetCreator.h"

#include "TaskSheetsTestSupport.h"
#include "home/CreateAllRunner.h"
#include "platform/spreadsheet/PackageTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace TaskSheetsTest;
using namespace Spreadsheet;
using testing::HasSubstr;
namespace fs = std::filesystem;

const char* const File = "11_Tiered_EE_Lifecycle_Sheets.xlsx";
const std::string Opening =
    "The Excel file to be created will contain 11 separate sheets, rather than the application creating 11 separate "
    "files for each sheet.\n\nTo print all the sheets at once from Excel, choose \"Print Entire Workbook\", and then "
    "after tweaking margins/formats/etc, cut them accordingly in a 'tiered' formation.";

// The name serves as both the tab name and the title in A1. Excel allows 31 characters for a tab,
// and "Workplace Safety & Workers Comp" uses them all, so a longer wording could not serve as
// both.
struct Tier {
    const char* name;
    int count;
};
// The sheets in order, with the catalogue's item count of each area.
const Tier Tiers[] = {
    {"Recruiting", 59},
    {"Hiring", 43},
    {"Compensation", 24},
    {"Employee Benefits", 66},
    {"Payroll & Tax Administration", 43},
    {"Performance Management", 77},
    {"Workplace Liability Management", 35},
    {"Workplace Safety & Workers Comp", 44},
    {"Employment Compliance", 51},
    {"Record Keeping & HRIS", 115},
    {"Separation", 51},
};

// One run of the parameterised test: the edition to start, the code handed to the procedure and
// what is then expected. The section headings differ between the runs, while the counts in Tiers
// hold for both.
struct CodeCase {
    EditionPreset preset;
    const char* code;
    const char* title;  // of the opening message: ProductCode
    // The section headings of the Recruiting sheet, in order.
    std::vector<std::string> recruitingSections;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the code in its messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << c.code;
}

class TieredSheets : public testing::TestWithParam<CodeCase> {};

TEST_P(TieredSheets, ElevenNamedSheetsWithTheirCountsAndSections)
{
    const CodeCase& c = GetParam();
    Start(c.preset);
    Preferences::Write(Preferences::Key::CheckedForAutoSave, false);  // this workbook has no notice
    PV::WatermarkFound = true;
    // The picture belongs to the "&G" header checked on each sheet below: that is Excel's header
    // code for a picture.
    PV::WatermarkFile = WorksheetTest::WritePicture("wtrmk.bmp");
    PV::LastSavedFilePath = "earlier.xlsx";
    TestDoubles::dialogs().answer(Dialogs::vbOK);

    const auto book = YarrelsheetCreator::CreateTieredLifecycleSheets(Variant(c.code));
    ASSERT_TRUE(book);
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].text, Opening);
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].title, c.title);
    EXPECT_EQ(TestDoubles::dialogs().boxes[0].style, Dialogs::vbOKOnly);
    EXPECT_FALSE(Preferences::Read(Preferences::Key::CheckedForAutoSave));
    EXPECT_EQ(PV::LastSavedFilePath, "earlier.xlsx") << "the path stays with the command";
    EXPECT_FALSE(fs::exists(TestDoubles::programFolder() + "/All_Services_List.xlsx"));

    const std::string saved = TestDoubles::programFolder() + "/" + File;
    ASSERT_TRUE(fs::exists(saved));
    const ReadResult read = ReadWorkbook(saved);
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_EQ(read.sheets.size(), 11u);
    EXPECT_EQ(book->activeSheet().Name(), "Recruiting");
    for (int p = 0; p < 11; ++p) {
        SCOPED_TRACE(Tiers[p].name);
        EXPECT_EQ(read.sheets[p].name, Tiers[p].name);
        ExpectCells(read.sheets[p], {{"A1", Tiers[p].name},
                                     {"A2", std::to_string(Tiers[p].count) +
                                                " things in Ambervale's offering can either affect or be affected by "
                                                "this Employee-Lifecycle area"}});
        const Worksheet& sheet = book->Worksheets(p + 1);
        EXPECT_EQ(sheet.mergeAreaAt(1, 3), (Area{1, 1, 1, 5}));
        EXPECT_EQ(sheet.mergeAreaAt(2, 3), (Area{2, 1, 2, 5}));
        EXPECT_EQ(StyleAt(sheet, "A1").fill, Rgb(153, 205, 255));
        EXPECT_EQ(StyleAt(sheet, "A1").font.size, 16);
        EXPECT_TRUE(StyleAt(sheet, "A2").font.italic);
        ExpectWidths(sheet, {1, 42, 1, 42, 1});
        // Comparing the two truth values checks both ways: the sheet at index 9, which has the
        // most items (115), must have a row height of 10 here, and no other sheet may.
        EXPECT_EQ(sheet.rowHeight(50) == 10, p == 9) << "only Record Keeping & HRIS has low rows";
        const PageSettings& page = sheet.pageSetup();
        EXPECT_EQ(page.Orientation(), xlPortrait);
        EXPECT_DOUBLE_EQ(page.LeftMargin(), 0.75 * 72);
        EXPECT_DOUBLE_EQ(page.HeaderMargin(), 2.5 * 72);
        EXPECT_DOUBLE_EQ(page.FooterMargin(), 0.6 * 72);
        EXPECT_EQ(page.Zoom(), 100);
        EXPECT_EQ(page.CenterHeader(), "&G");
        EXPECT_EQ(page.RightFooter(), "&\"Arial,Italic\"&4" + PV::ProductLongName + " " + PV::PEOnameFormal);
        EXPECT_FALSE(sheet.displayGridlines());
        EXPECT_EQ(sheet.styleAt(200, 20).font.size, 8);
    }
    // Section rows are recognised by their fill in the model, and their text is taken from the
    // saved file at the same address. Column B is walked before D, because the list fills B first
    // and the headings are compared in order.
    std::vector<std::string> sections;
    for (const char* column : {"B", "D"})
        for (int row = 4; row < 200; ++row)
            if (StyleAt(book->Worksheets(1), column + std::to_string(row)).fill == PV::ReportsColor)
                sections.push_back(At(read.sheets[0], column + std::to_string(row)));
    EXPECT_EQ(sections, c.recruitingSections);
    // The codes "&C" for the centre part and "&G" for the picture stand with escaped ampersands in
    // the XML. Sheet 11 is the last one, so the header is shown to reach the end of the workbook
    // in the file too.
    EXPECT_THAT(PackageTest::Entry(saved, "xl/worksheets/sheet11.xml"), HasSubstr("<oddHeader>&amp;C&amp;G</oddHeader>"));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TieredSheets,
    testing::Values(CodeCase{EditionPreset::Dunmere, "Wexmoor", "Dunmere", {"Human Resources", "Benefits Management"}},
                    CodeCase{EditionPreset::Korvex,
                             "Velquor",
                             "Velquor",
                             {"Recruiting", "Hiring", "Compensation", "Employee Benefits", "Performance Management",
                              "\"Other\" Employment Compliance", "Separation"}}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.code); });

TEST(TieredLifecycleSheets, SplitToColumnDOnceByTheCount)
{
    // Five Human Resources items and three Benefits items linked to
    // Recruiting, the count 8: the split is 8, so the fifth item opens D4.
    Start(EditionPreset::Dunmere);
    // Column 33 links an item to Recruiting. Links already in the catalogue are cleared, so the
    // eight set below are the only ones.
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        PV::Qendraarray(row, 33) = Variant();
    const std::vector<int> humanResources = Items(1, 125), benefits = Items(126, 175);
    std::vector<int> linked(humanResources.begin() + 10, humanResources.begin() + 15);
    linked.insert(linked.end(), benefits.begin(), benefits.begin() + 3);
    for (int row : linked)
        PV::Qendraarray(row, 33) = Variant("y");
    // The split goes by this stored count, so it is set to match the eight links. The numbers fit
    // (items + sections) / 2 + 3: here (8 + 2) / 2 + 3 = 8, which is the last row used in column
    // B.
    PV::NmbrOfRecruitingItems = 8;
    PV::CreatingAllReports = true;  // no opening message

    const auto book = YarrelsheetCreator::CreateTieredLifecycleSheets(Variant("Wexmoor"));
    ASSERT_TRUE(book);
    EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
    const ReadSheet s = Saved(File);
    // The ten entries, two headings and eight items, share out evenly: B4 to B8 and D4 to D8. The
    // split falls within Human Resources, whose heading is not repeated at the top of column D.
    ExpectCells(s, {{"B4", "Human Resources"},
                    {"B5", Item(linked[0])},
                    {"C5", " "},
                    {"B8", Item(linked[3])},
                    {"B9", ""},
                    {"D4", Item(linked[4])},
                    {"D5", "Benefits Management"},
                    {"D6", Item(linked[5])},
                    {"D8", Item(linked[7])},
                    {"D9", ""}});
    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_TRUE(NoBorder(StyleAt(sheet, "B4")));
    EXPECT_EQ(StyleAt(sheet, "B4").font.color, PV::ReportHeadingFontColor);
    EXPECT_TRUE(HairlineBox(StyleAt(sheet, "D4")));
}

// The hidden edition switch rebuilds no section table, so it must change
// nothing here: the split counts the table's own sections.
TEST(TieredLifecycleSheets, TheEditionSwitchChangesNothing)
{
    Start(EditionPreset::Korvex);
    PV::CreatingAllReports = true;
    TestDoubles::dialogs().acceptUnscripted = true;  // the replace question
    // Both runs write the same file, so the cells are copied out before the next run replaces
    // them. The key is the row, then the column.
    std::vector<std::map<std::pair<int, int>, std::string>> runs;
    for (const bool sales : {false, true}) {
        PV::IsSalesEdition = sales;
        ASSERT_TRUE(YarrelsheetCreator::CreateTieredLifecycleSheets(Variant(sales ? "Wexmoor" : "Velquor")));
        std::map<std::pair<int, int>, std::string> cells;
        for (const auto& [at, cell] : Saved(File).cells)
            cells[at] = cell.value().toString();
        runs.push_back(cells);
    }
    // Recruiting: 7 sections and 59 items split at 36; counting the first
    // four sections alone would split at 34.5, two rows sooner.
    EXPECT_EQ(runs[0].at({4, 4}), runs[1].at({4, 4}));
    // The split rows quoted above follow from the same sum: (59 + 7) / 2 + 3 = 36 against (59 + 4)
    // / 2 + 3 = 34.5. A moved split would show in D4 first; comparing the whole maps covers the
    // rest of the sheet.
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(TieredLifecycleSheets, AllServicesFirstOnlyForWexmoorOutsideTheLifecycleEdition)
{
    // The all-services list is expected just when the code is Wexmoor, the lifecycle edition is
    // off and its features are on. The first row meets all three conditions, and each later row
    // turns one of them round.
    struct Case {
        const char* code;
        bool lifecycleEdition;
        bool lifecycleFeatures;
        bool allServices;
    } cases[] = {
        {"Wexmoor", false, true, true},
        {"Wexmoor", true, true, false},
        {"Wexmoor", false, false, false},
        {"Velquor", false, true, false},
    };
    Start(EditionPreset::Dunmere);
    PV::CreatingAllReports = true;
    TestDoubles::dialogs().acceptUnscripted = true;  // the replace questions
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.lifecycleEdition ? " lifecycle" : "") +
                     (c.lifecycleFeatures ? " features" : ""));
        // A file left by an earlier case would make the check below succeed without being written
        // again. Removing a file that is not there is no error.
        fs::remove(TestDoubles::programFolder() + "/All_Services_List.xlsx");
        PV::IsYarrelEdition = c.lifecycleEdition;
        PV::IncludeYarrelFeatures = c.lifecycleFeatures;
        ASSERT_TRUE(YarrelsheetCreator::CreateTieredLifecycleSheets(Variant(c.code)));
        EXPECT_EQ(fs::exists(TestDoubles::programFolder() + "/All_Services_List.xlsx"), c.allServices);
    }
}

// The create-all step passes "Wexmoor" in the sales list and "Velquor" in
// the other: only the first writes the all-services list outside the
// lifecycle edition.
TEST(TieredLifecycleSheets, CreateAllStepPassesTheEditionsCode)
{
    for (const EditionPreset preset : {EditionPreset::Dunmere, EditionPreset::Korvex}) {
        SCOPED_TRACE(CoreTestSupport::PresetName(preset));
        Start(preset);
        // With this flag on, even Wexmoor would write no all-services list, and the two presets
        // could not be told apart by it.
        PV::IsYarrelEdition = false;
        PV::CreatingAllReports = true;
        TestDoubles::dialogs().acceptUnscripted = true;
        fs::remove(TestDoubles::programFolder() + "/All_Services_List.xlsx");
        fs::remove(TestDoubles::programFolder() + "/" + File);
        // The step is searched by its name, and found tells a step missing from the list from one
        // that ran without leaving a file.
        bool found = false;
        for (const CreateAllRunner::Step& step : CreateAllRunner::Steps())
            if (step.procedure == "YarrelsheetCreator.CreateTieredLifecycleSheets") {
                ASSERT_TRUE(step.run);
                step.run();
                found = true;
            }
        EXPECT_TRUE(found);
        EXPECT_TRUE(fs::exists(TestDoubles::programFolder() + "/" + File));
        EXPECT_EQ(fs::exists(TestDoubles::programFolder() + "/All_Services_List.xlsx"),
                  preset == EditionPreset::Dunmere);
    }
}

TEST(TieredLifecycleSheets, AFailedSaveIsReported)
{
    Start(EditionPreset::Korvex);
    PV::CreatingAllReports = true;
    fs::create_directory(TestDoubles::programFolder() + "/" + File);  // a folder in the way
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(YarrelsheetCreator::CreateTieredLifecycleSheets(Variant("Velquor")));
    // With the opening message switched off, the one box is the report of the failed save. The
    // workbook itself is still returned.
    ASSERT_EQ(TestDoubles::dialogs().boxes.size(), 1u);
    EXPECT_THAT(TestDoubles::dialogs().boxes[0].text, HasSubstr("could not be saved"));
    EXPECT_THAT(TestDoubles::dialogs().boxes[0].text, HasSubstr(File));
}

}  // namespace
