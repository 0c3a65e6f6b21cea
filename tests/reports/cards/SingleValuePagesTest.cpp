#include "reports/cards/ReportCards.h"

#include "CardsTestSupport.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Spreadsheet;
using namespace CardsTestSupport;
namespace PV = PublicVariables;

struct Line {
    int row;
    int column;
    std::string text;
};

// The written lines of a list sheet in reading order: down each list
// column, column by column.
std::vector<Line> ListLines(const ReadSheet& sheet, int firstRow)
{
    std::vector<Line> lines;
    for (int column = 2; column <= 6; column += 2)
        for (int row = firstRow; row <= 300; ++row) {
            const std::string text = Text(sheet, row, column);
            if (!text.empty())
                lines.push_back({row, column, text});
        }
    return lines;
}

// What a sheet must list: per named section with items for it, the name,
// then its plain items, then its starred ones, in catalogue order.
std::vector<std::string> ExpectedList(int flagColumn)
{
    std::vector<std::string> expected;
    for (int k = 0; k <= 17; ++k) {
        const std::string name = PV::TacticsArrayAndStartStopNumbers(0, k).toString();
        if (name.empty())
            continue;
        const int first = static_cast<int>(PV::TacticsArrayAndStartStopNumbers(1, k).toNumber());
        const int last = static_cast<int>(PV::TacticsArrayAndStartStopNumbers(2, k).toNumber());
        std::vector<std::string> plain, starred;
        for (int row = first; row <= last; ++row) {
            const std::string text = PV::Qendraarray(row, 0).toString();
            if (text.empty() || PV::Qendraarray(row, flagColumn).toString().empty())
                continue;
            (text.back() == '*' ? starred : plain).push_back(text);
        }
        if (plain.empty() && starred.empty())
            continue;
        expected.push_back(name);
        expected.insert(expected.end(), plain.begin(), plain.end());
        expected.insert(expected.end(), starred.begin(), starred.end());
    }
    return expected;
}

TEST(SingleValuePages, SixSheetsListTheirItemsBySection)
{
    for (const EditionPreset preset : {EditionPreset::Dunmere, EditionPreset::Korvex}) {
        SCOPED_TRACE(CoreTestSupport::PresetName(preset));
        TestDoubles::resetAll();
        SampleProfile(preset, 0, false);
        // Starred items go last in their section; a section may hold none
        // for a sheet.
        PV::Qendraarray(2, 0) = Variant(PV::Qendraarray(2, 0).toString() + "*");
        for (int row = 1; row <= PV::LastProfileRow; ++row)
            PV::Qendraarray(row, 13) = row > 200 && row <= 225 ? Variant() : PV::Qendraarray(row, 13);
        PV::CountItemsPerImpactArea();
        PV::WatermarkFound = true;
        PV::WatermarkFile = WorksheetTest::WritePicture("wtrmk.bmp");
        TestDoubles::dialogs().answer(Dialogs::vbOK);

        const auto book = ReportCards::mnuSingleValuePages_Click();
        ASSERT_TRUE(book);
        const auto& boxes = TestDoubles::dialogs().boxes;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, PV::ProductCode);
        EXPECT_EQ(boxes[0].style, Dialogs::vbOKOnly);
        EXPECT_EQ(book->activeSheet().Name(), "Manage Time");
        EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/6_Tiered_EE_Lifecycle_Sheets.xlsx");

        const ReadResult read = Saved("6_Tiered_EE_Lifecycle_Sheets.xlsx");
        ASSERT_TRUE(read.ok()) << read.message;
        ASSERT_EQ(read.sheets.size(), 6u);
        struct Page {
            const char* tab;
            int flagColumn;
            int count;
        } pages[] = {{"Manage Time", 0, PV::TotalNoItems},
                     {"Business Protection", 13, PV::NmbrOfAssetProtectionItems},
                     {"Turnover Reduction", 16, PV::NmbrOfTurnoverItems},
                     {"Employee Productivity", 18, PV::NmbrOfEmployeeProductivityItems},
                     {"Talent Attraction", 17, PV::NmbrOfTalentAttractItems},
                     {"Long Term Cost Containment", 15, PV::NmbrOfLongTermCostContainItems}};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(pages[i].tab);
            const ReadSheet& sheet = read.sheets[i];
            const Worksheet& model = book->Worksheets(i + 1);
            EXPECT_EQ(sheet.name, pages[i].tab);
            EXPECT_EQ(model.pageSetup().CenterHeader(), "&G");
            EXPECT_EQ(model.pageSetup().headerPictures()[1].brightness, 0.75);
            const bool first = i == 0;
            if (first) {
                EXPECT_EQ(Text(sheet, 5, 1), std::to_string(PV::TotalNoItems) +
                                                 " Employment Services / Functions / Products You'll Have Access To "
                                                 "With Ambervale");
                EXPECT_EQ(model.rowHeight(40), 9);  // 187 items
                EXPECT_EQ(model.styleAt(40, 2).font.size, 6);
            } else {
                EXPECT_EQ(Text(sheet, 1, 1), i == 5 ? "Long Term Cost Containment\n(Health, WC, SUI)" : pages[i].tab);
                EXPECT_EQ(Text(sheet, 2, 1), std::to_string(pages[i].count) +
                                                 " things and initiatives in Ambervale's offering can affect this "
                                                 "Business-Impact area");
            }

            // Every line in order; a column ends where the rule breaks it.
            const std::vector<Line> lines = ListLines(sheet, first ? 7 : 4);
            std::vector<std::string> texts;
            for (const Line& line : lines)
                texts.push_back(line.text);
            EXPECT_EQ(texts, ExpectedList(pages[i].flagColumn));
            const double limit = (PV::NumberOfBuckets + pages[i].count) / (first ? 3.0 : 2.0) + (first ? 6 : 3);
            for (std::size_t j = 1; j < lines.size(); ++j)
                if (lines[j].column != lines[j - 1].column) {
                    EXPECT_GT(lines[j - 1].row, limit - 1) << lines[j].text;
                    EXPECT_EQ(lines[j].row, first ? 7 : 4);
                }
            EXPECT_EQ(lines.back().column, first ? 6 : 4);
        }
        // The changed Business Protection flags leave the sales layout's
        // fourth section without items for that sheet: no heading.
        if (preset == EditionPreset::Dunmere) {
            const std::vector<Line> lines = ListLines(read.sheets[1], 4);
            for (const Line& line : lines)
                EXPECT_NE(line.text, "Payroll and Tax Administration");
        }
    }
}

TEST(SingleValuePages, ListRowHeightsLegendAndCreateAll)
{
    struct Case {
        int16_t items;
        const char* fe;
        double height;
    } cases[] = {{99, "FE", 13.5}, {100, "AP", 11.25}, {134, "FE", 11.25}, {135, "AP", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        TestDoubles::resetAll();
        SampleProfile(EditionPreset::Korvex, 0, false);
        PV::TotalNoItems = c.items;
        PV::FeeExtraOrAffiliate = c.fe;
        PV::CreatingAllReports = true;
        const auto book = ReportCards::mnuSingleValuePages_Click();
        PV::CreatingAllReports = false;
        ASSERT_TRUE(book);
        EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
        const Worksheet& sheet = book->Worksheets(1);
        EXPECT_EQ(sheet.rowHeight(7), c.height);
        EXPECT_EQ(sheet.rowHeight(73), c.height);
        EXPECT_EQ(sheet.styleAt(73, 4).font.size, 6);
        EXPECT_EQ(sheet.styleAt(74, 4).font.size, 8);
        EXPECT_EQ(TextAt(sheet, 6, 2),
                  std::string("(Asterisks (*) indicate ") +
                      (std::string(c.fe) == "FE" ? "Fee-Extra" : "Affiliate-Provided") +
                      " services and are at the end of list in each Category.)");
    }
}

}  // namespace
