#include "reports/cards/ReportCards.h"

#include "CardsTestSupport.h"
#include "core/RankingTaskList.h"
#include "platform/Numbers.h"
#include "reports/cards/ScoreBar.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace {

using namespace Spreadsheet;
using namespace CardsTestSupport;
namespace PV = PublicVariables;

// The score text of a bar row: the cell of the row, between D and W, that
// holds " now (".
std::string ScoreTextOf(const ReadSheet& sheet, int row)
{
    for (int column = 4; column <= 23; ++column)
        if (Text(sheet, row, column).find(" now (") != std::string::npos)
            return Text(sheet, row, column);
    return {};
}

int Ranked(int column, Variant (*sum)(const Variant&))
{
    return static_cast<int>(sum(Variant(int16_t(column))).toNumber());
}

std::string Percent(int part, int whole)
{
    return ScoreBar::Percent(static_cast<float>(part) / static_cast<float>(whole));
}

TEST(ReportCard, ModesAndLayouts)
{
    struct Case {
        const char* name;
        EditionPreset preset;
        int16_t mode;
        bool targets;
        const char* title;
        const char* textCell;  // where the explanation stands
        const char* textStart;
        const char* barHeading;
        const char* prefix;  // of a score above 0 in the strategic rows
        bool average;        // Y23
        const char* file;
    } cases[] = {
        {"assessment, not ranked", EditionPreset::Korvex, 0, false, "HRO Business Impact Assessment Score Card", "A4",
         "The following dashboard indicates how many initiatives included in Ambervale's offering Brightwater "
         "Logistics is currently doing in the 5 essential HR Strategic objective areas that,",
         "Your Current Initiatives, out of All Available", "Doing ", false, "Report_Card.xlsx"},
        {"assessment, ranked", EditionPreset::Korvex, 2, false, "HR Business Impact Factor Score Card", "A3",
         "The following dashboard indicates how the HR initiatives included in Ambervale's offering that Brightwater "
         "Logistics is currently doing (",
         "Your Current \"Weighted Impact\" Initiatives, out of All Available", "Score of ", true, "Report_Card.xlsx"},
        {"assessment, ranked with targets", EditionPreset::Korvex, 1, true,
         "HR Business Impact Factor Improvement Targets", "A4",
         "Based on your documentation of what HR tasks, initiatives, and products Brightwater Logistics currently "
         "does or has,",
         "\"Weighted Impact\" Initiatives, out of All Available", "", false, "Report_Card_Before_After.xlsx"},
        {"assessment, targets not ranked", EditionPreset::Korvex, 0, true, "HRO Business Impact Assessment Score Card",
         "A4", "The following dashboard indicates how many initiatives",
         "Your Current Initiatives, out of All Available",
         "Doing ", false, "Report_Card.xlsx"},
        {"sales, not ranked", EditionPreset::Dunmere, 0, false, "HRO Business Impact Assessment Score Card", "A4",
         "The following dashboard indicates how many initiatives included in Ambervale's offering Brightwater "
         "Logistics is currently doing in the 5 critical Business Impact areas that,",
         "Your Current Initiatives, out of All Available", "Doing ", false, "Report_Card.xlsx"},
        {"sales, ranked", EditionPreset::Dunmere, 1, false, "HRO Business Impact Assessment Score Card", "A4",
         "The following dashboard indicates how many initiatives", "Your Current Initiatives, out of All Available",
         "Score of ", true, "Report_Card.xlsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        SampleProfile(c.preset, c.mode, c.targets);
        const auto book = ReportCards::mnuCreateReportCard_Click();
        ASSERT_TRUE(book);
        EXPECT_TRUE(TestDoubles::dialogs().boxes.empty());
        EXPECT_EQ(PV::LastSavedFilePath, TestDoubles::programFolder() + "/" + c.file);
        const ReadResult read = Saved(c.file);
        ASSERT_TRUE(read.ok()) << read.message;
        const ReadSheet& sheet = read.sheets.front();
        const Worksheet& model = book->Worksheets(1);
        const bool sales = c.preset == EditionPreset::Dunmere;
        const bool ranked = c.mode > 0;

        EXPECT_EQ(Text(sheet, 1, 1), c.title);
        EXPECT_EQ(Text(sheet, 2, 1), "Prepared by Ambervale    for    Brightwater Logistics");
        // the card alone prints on one sheet of paper; with targets its deliverables follow
        const bool deliverables = std::string(c.file) == "Report_Card_Before_After.xlsx";
        auto& page = book->Worksheets(1).PageSetup();
        EXPECT_EQ(page.Zoom(), deliverables ? std::optional<int>(100) : std::nullopt);
        if (!deliverables) {
            EXPECT_EQ(page.FitToPagesWide(), 1);
            EXPECT_EQ(page.FitToPagesTall(), 1);
        }
        const std::string text = std::string(c.textCell) == "A3" ? TextAt(model, 3, 1) : TextAt(model, 4, 1);
        EXPECT_EQ(text.rfind(c.textStart, 0), 0u) << text;
        EXPECT_EQ(Text(sheet, 3, 1).empty(), std::string(c.textCell) == "A4");
        EXPECT_EQ(Text(sheet, 22, 4), c.barHeading);
        EXPECT_EQ(Text(sheet, 23, 1), sales ? "5 Key Business Impact Areas:" : "5 Key P&L Impact Areas:");
        EXPECT_EQ(Text(sheet, 27, 1).empty(), sales);
        EXPECT_EQ(Text(sheet, 24, 25), ranked && !c.targets ? "HR Business Impact Factor" : "");
        EXPECT_EQ(Text(sheet, 23, 25).rfind("AVG SCORE:  ", 0) == 0, c.average);
        EXPECT_EQ(!Text(sheet, 18, 2).empty() && !Text(sheet, 18, 4).empty() && !Text(sheet, 19, 2).empty(),
                  ranked && c.targets);
        EXPECT_EQ(Text(sheet, 17, 1), ranked && c.targets ? "HR Business Impact Factor" : "");

        // Talent Attraction, flag column 17, on row 26.
        EXPECT_EQ(Text(sheet, 26, 1), "Talent Attraction");
        const int available = ranked ? Ranked(17, RankingTaskList::SumHRBIFAvailable) : PV::NmbrOfTalentAttractItems;
        const int current = ranked ? Ranked(17, RankingTaskList::SumHRBIFCurrent) : CountItems(17, Items::Ticked);
        ASSERT_GT(current, 0);
        EXPECT_EQ(ScoreTextOf(sheet, 26),
                  c.prefix + std::to_string(current) + " now (" + Percent(current, available) + ")");
        const std::string availableText = ranked ? Numbers::Format(available, "#,##0") + " maximum"
                                                 : std::to_string(available) + " Initiatives available";
        EXPECT_EQ(Text(sheet, 26, 25), c.targets ? "" : availableText);

        EXPECT_EQ(Text(sheet, 37, 1),
                  sales ? "Ambervale Service Delivery Areas:" : "Ambervale Employee Lifecycle Services:");
        EXPECT_EQ(Text(sheet, 39, 1), sales ? "Human Resources" : "Recruiting");
        EXPECT_EQ(Text(sheet, 45, 1), sales ? "Payroll and Tax Administration" : "Employee Benefits");
        EXPECT_EQ(Text(sheet, 47, 1), sales ? "" : "Payroll / Tax Administration");
        EXPECT_EQ(Text(sheet, 37, 25).rfind("AVG SCORE:  ", 0) == 0, ranked && !c.targets && !sales);
        EXPECT_EQ(Text(sheet, 61, 1).find("HR Business Impact Factor Improvement Deliverables") != std::string::npos,
                  c.targets && !sales);
        // The 40 % and 80 % marks end with the last area.
        const int lastArea = sales ? 45 : 59;
        EXPECT_TRUE(model.styleAt(lastArea, 11).borders[SideRight].visible());
        EXPECT_FALSE(model.styleAt(lastArea + 2, 11).borders[SideRight].visible());
        EXPECT_EQ(model.rowHeight(35), sales ? 5 : 14);
        EXPECT_EQ(model.rowHeight(4), sales ? Spreadsheet::RowHeightForFont(11) : 5);  // grown for its 11-point text
    }
}

// In the four-service-area layout the section rows count items in every
// mode; ranked, only the wording changes.
TEST(ReportCard, ServiceAreasCountItemsInEveryMode)
{
    for (const int16_t mode : {int16_t(0), int16_t(2)}) {
        SCOPED_TRACE(mode);
        TestDoubles::resetAll();
        SampleProfile(EditionPreset::Dunmere, mode, true);
        const auto book = ReportCards::mnuCreateReportCard_Click();
        ASSERT_TRUE(book);
        const Worksheet& sheet = book->Worksheets(1);
        int available = 0;
        int current = 0;
        for (int row = 126; row <= 175; ++row)
            if (!PV::Qendraarray(row, 0).toString().empty()) {
                ++available;
                current += PV::Qendraarray(row, 1).toString() == PV::Tick;
            }
        const std::string prefix = mode > 0 ? "Score of " : "Doing ";
        const std::string expected = prefix + std::to_string(current) + " now (" + Percent(current, available) + ")";
        bool found = false;
        for (int column = 4; column <= 23; ++column)
            found = found || TextAt(sheet, 41, column) == expected;
        EXPECT_TRUE(found) << expected;
        EXPECT_EQ(TextAt(sheet, 41, 25),
                  std::to_string(available) + (mode > 0 ? " maximum" : " Initiatives available"));
        for (int row = 40; row <= 74; row += 2)
            EXPECT_EQ(sheet.rowHeight(row), 5) << row;
        EXPECT_TRUE(TextAt(sheet, 61, 1).empty());  // no deliverables in this layout
    }
}

// Outside the ranked modes a target is a count of items: the current items
// and the proposed ones, never impact-factor points added to a count.
TEST(ReportCard, TargetsOutsideTheRankedModesCountProposedItems)
{
    SampleProfile(EditionPreset::Korvex, 0, true);
    // A ranked list left behind must not reach the unranked targets.
    RankingTaskList::RankTaskList(false);
    const auto book = ReportCards::mnuCreateReportCard_Click();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    struct Row {
        int row;
        int column;
        const char* targetWord;
    } rows[] = {{26, 17, " target "}, {34, 15, " target "}, {39, 33, " target  "}, {59, 43, " target  "}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        const int available = CountItems(r.column, Items::All);
        const int current = CountItems(r.column, Items::Ticked);
        const int proposed = CountItems(r.column, Items::Proposed);
        ASSERT_GT(proposed, 0);
        const ScoreBar::Score bar = ScoreBar::Compute(current, available);
        const ScoreBar::Score aim = ScoreBar::Compute(current + proposed, available);
        const int textColumn = (aim.endColumn > bar.endColumn ? aim.endColumn : bar.endColumn) + 1;
        EXPECT_EQ(TextAt(sheet, r.row, textColumn),
                  std::to_string(current + proposed) + r.targetWord + "(" + Percent(current + proposed, available) +
                      ")");
        EXPECT_TRUE(TextAt(sheet, r.row, 25).empty());
    }
}

// Outside the ranked modes the deliverables come from the profile, as the
// targets above them do, whatever the ranked list holds: none at all, or
// one left behind by an earlier ranking.
TEST(ReportCard, DeliverablesOutsideTheRankedModesComeFromTheProfile)
{
    for (const bool staleList : {false, true}) {
        SCOPED_TRACE(staleList ? "a ranked list left behind" : "no ranked list");
        std::filesystem::remove(TestDoubles::programFolder() + "/Report_Card.xlsx");
        SampleProfile(EditionPreset::Korvex, 0, true);
        for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
            PV::Qendraarray(row, 6) = Variant();
        if (staleList)
            RankingTaskList::RankTaskList(false);
        // Rows 1 and 2 are unticked in the sample, row 3 ticked.
        ASSERT_TRUE(PV::Qendraarray(1, 1).isEmpty() && PV::Qendraarray(2, 1).isEmpty());
        ASSERT_EQ(PV::Qendraarray(3, 1), Variant(PV::Tick));
        PV::Qendraarray(1, 6) = Variant("Proposed: start in spring");
        PV::Qendraarray(2, 6) = Variant("proposed initiative");
        PV::Qendraarray(3, 6) = Variant("proposed, but done already");

        const auto book = ReportCards::mnuCreateReportCard_Click();
        ASSERT_TRUE(book);
        const Worksheet& sheet = book->Worksheets(1);
        EXPECT_EQ(TextAt(sheet, 61, 1), "2 HR Business Impact Factor Improvement Deliverables");
        EXPECT_EQ(TextAt(sheet, 63, 1), PV::Qendraarray(1, 0).toString());
        EXPECT_EQ(TextAt(sheet, 64, 1), PV::Qendraarray(2, 0).toString());
        EXPECT_TRUE(TextAt(sheet, 65, 1).empty());

        // The points are the two items' impact factors, as a ranking gives them.
        RankingTaskList::RankTaskList(false);
        int points = 0;
        for (int j = 1; j <= PV::TotalNoItems; ++j) {
            const std::string ranked = RankingTaskList::QendraarrayRanked(j, 0).toString();
            for (const int row : {1, 2})
                if (ranked.rfind(PV::Qendraarray(row, 0).toString() + " (", 0) == 0)
                    points += static_cast<int>(RankingTaskList::QendraarrayRanked(j, 24).toNumber());
        }
        ASSERT_GT(points, 0);
        EXPECT_EQ(TextAt(sheet, 62, 1), "(" + std::to_string(points) + " HR Business Impact Factors points)");
    }
}

TEST(ReportCard, RankedTargetsAverageAndDeliverables)
{
    SampleProfile(EditionPreset::Korvex, 2, true);
    const auto book = ReportCards::mnuCreateReportCard_Click();
    ASSERT_TRUE(book);
    const ReadResult read = Saved("Report_Card_Before_After.xlsx");
    ASSERT_TRUE(read.ok()) << read.message;
    const ReadSheet& sheet = read.sheets.front();

    int strategicCurrent = 0, strategicProposed = 0, strategicAvailable = 0;
    for (int column : {17, 18, 16, 13, 15}) {
        strategicCurrent += Ranked(column, RankingTaskList::SumHRBIFCurrent);
        strategicProposed += Ranked(column, RankingTaskList::SumHRBIFProposed);
        strategicAvailable += Ranked(column, RankingTaskList::SumHRBIFAvailable);
    }
    const auto whole = [](int part, int total) {
        return std::to_string(static_cast<int>(static_cast<float>(part) / static_cast<float>(total) * 100.0f)) + "%";
    };
    EXPECT_EQ(Text(sheet, 18, 2), whole(strategicCurrent, strategicAvailable));
    EXPECT_EQ(Text(sheet, 18, 4), whole(strategicCurrent + strategicProposed, strategicAvailable));
    EXPECT_TRUE(Text(sheet, 23, 25).empty());

    int listed = 0, points = 0;
    std::string firstName;
    for (int j = 1; j <= PV::TotalNoItems; ++j) {
        const auto& ranked = RankingTaskList::QendraarrayRanked;
        if (ranked(j, 1).toString().empty() && PV::IsProposedComment(ranked(j, 6))) {
            if (firstName.empty())
                firstName = ranked(j, 0).toString();
            ++listed;
            points += static_cast<int>(ranked(j, 24).toNumber());
        }
    }
    ASSERT_GT(listed, 0);
    EXPECT_EQ(Text(sheet, 61, 1), std::to_string(listed) + " HR Business Impact Factor Improvement Deliverables");
    EXPECT_EQ(Text(sheet, 62, 1), "(" + Numbers::Format(points, "#,##0") + " HR Business Impact Factors points)");
    EXPECT_EQ(Text(sheet, 63, 1), firstName);
    EXPECT_EQ(Text(sheet, 63 + listed - 1, 1).empty(), false);
    EXPECT_TRUE(Text(sheet, 63 + listed, 1).empty());
}

// An area left without items is drawn as a zero score; with the targets
// shown, "no change" stands in D. An empty client name reads "your company".
TEST(ReportCard, EmptyAreaAndNoClientName)
{
    SampleProfile(EditionPreset::Korvex, 0, true);
    PV::ProspectName.clear();
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        PV::Qendraarray(row, 43) = Variant();  // nothing left in Separation
    PV::CountItemsPerImpactArea();
    const auto book = ReportCards::mnuCreateReportCard_Click();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    EXPECT_EQ(TextAt(sheet, 2, 1), "Prepared by Ambervale");
    EXPECT_NE(TextAt(sheet, 4, 1).find("Ambervale's offering your company is currently doing"), std::string::npos);
    EXPECT_EQ(sheet.styleAt(59, 3).fill, ScoreBar::Red);
    EXPECT_EQ(TextAt(sheet, 59, 4), "no change");
    EXPECT_EQ(TextAt(sheet, 59, 25), "0 Initiatives available");
}

// Ranked with nothing to rank: no average can be formed, its cell keeps
// only its format.
TEST(ReportCard, RankedWithNothingAvailableWritesNoAverage)
{
    SampleProfile(EditionPreset::Korvex, 2, false);
    RankingTaskList::ClearRankedList();
    const auto book = ReportCards::mnuCreateReportCard_Click();
    ASSERT_TRUE(book);
    const Worksheet& sheet = book->Worksheets(1);
    for (const auto& [row, column] : {std::pair{23, 25}, std::pair{37, 25}}) {
        EXPECT_TRUE(TextAt(sheet, row, column).empty());
        EXPECT_TRUE(sheet.styleAt(row, column).font.bold);
        EXPECT_EQ(sheet.styleAt(row, column).font.underline, xlUnderlineStyleSingle);
    }
    EXPECT_EQ(TextAt(sheet, 26, 4), "Score of 0 now (0%)");
    EXPECT_EQ(TextAt(sheet, 26, 25), "0 maximum");
}

TEST(ReportCard, LogoFloatsLeftOfColumnAB)
{
    SampleProfile(EditionPreset::Korvex, 0, false);
    PV::LogoFound = true;
    PV::LogoFile = WorksheetTest::WritePicture("logo.bmp");
    const auto book = ReportCards::mnuCreateReportCard_Click();
    ASSERT_TRUE(book);
    Worksheet& sheet = book->Worksheets(1);
    ASSERT_EQ(sheet.ShapesCount(), 1);
    const Shape& logo = sheet.Shapes(1);
    EXPECT_NEAR(logo.Left() + logo.Width(), sheet.Cells(1, 28).Left() - 2, 0.01);
    EXPECT_TRUE(sheet.pageSetup().headers()[2].empty());
    EXPECT_TRUE(sheet.pageSetup().CenterHeader().empty());  // no watermark
}

}  // namespace
