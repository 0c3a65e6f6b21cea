/*
 * Checks two building blocks of the report cards: the list of proposed deliverables and the rule
 * that moves a list on to its next column. The deliverables tests fill the global ranked array and
 * PV::TotalNoItems by hand, write to a fresh workbook and read the cells back. The column tests
 * are plain calls: a position goes in with the bucket and item counts, and the moved or unchanged
 * position comes out. As the ranked array outlives a test, it is cleared before it is filled.
 */
#include "reports/cards/ReportCards.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"

#include "CardsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Spreadsheet;
using CardsTestSupport::TextAt;
using ReportCards::ListPosition;
namespace PV = PublicVariables;
using RankingTaskList::QendraarrayRanked;

// A ranked list of `proposed` proposed items, each worth 3 points, among
// items that must stay off the list, in a ranked mode.
void RankedList(int proposed)
{
    PV::CreateImpactSheets = 2;
    int row = 0;
    const auto item = [&](const std::string& text, const char* tick, const char* comment, int factor) {
        ++row;
        QendraarrayRanked(row, 0) = Variant(text + " (2/3)");
        QendraarrayRanked(row, 1) = Variant(tick);
        QendraarrayRanked(row, 6) = Variant(comment);
        QendraarrayRanked(row, 24) = Variant(int16_t(factor));
    };
    // These three carry 20 points instead of 3, so one that slipped into the list would upset the
    // count and the total alike. The second comes close on purpose: its comment lacks the final d
    // of "proposed".
    item("Done and proposed", PV::Tick, "proposed anyway", 20);
    item("Only a propose", "", "propose this", 20);
    item("No comment", "", "", 20);
    for (int i = 1; i <= proposed; ++i)
        item("Item " + std::to_string(i), "", i % 2 ? "Proposed for Q3" : "PROPOSED", 3);
    PV::TotalNoItems = static_cast<int16_t>(row);
}

TEST(ProposedDeliverables, FillColumnAThenColumnF)
{
    // Names fill A from row 63 to 122, 60 of them, then F from row 63: item 61 stands in F63, and
    // item 122 in row 63 + 61 = 124.
    struct Case {
        int proposed;
        const char* lastName;
        int lastRow;
        int lastColumn;
    } cases[] = {
        {0, nullptr, 0, 0},
        {1, "Item 1 (2/3)", 63, 1},
        {60, "Item 60 (2/3)", 122, 1},
        {61, "Item 61 (2/3)", 63, 6},
        {120, "Item 120 (2/3)", 122, 6},
        {122, "Item 122 (2/3)", 124, 6},  // past the two columns: nothing is overwritten
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        QendraarrayRanked.clear();
        RankedList(c.proposed);
        Workbook book;
        Worksheet& sheet = book.Worksheets(1);
        const ReportCards::Deliverables list = ReportCards::WriteProposedDeliverables(sheet);

        EXPECT_EQ(list.count, c.proposed);
        EXPECT_EQ(list.points, 3 * c.proposed);
        EXPECT_EQ(TextAt(sheet, 61, 1),
                  std::to_string(c.proposed) + " HR Business Impact Factor Improvement Deliverables");
        EXPECT_EQ(TextAt(sheet, 62, 1), "(" + std::to_string(3 * c.proposed) + " HR Business Impact Factors points)");
        EXPECT_EQ(sheet.styleAt(61, 1).font.size, 18);
        EXPECT_TRUE(sheet.styleAt(61, 1).font.bold);
        EXPECT_EQ(sheet.styleAt(62, 1).font.size, 14);
        // With nothing proposed there is no name to find; the cell count below then shows that
        // just the two headings were written.
        if (c.lastName) {
            EXPECT_EQ(TextAt(sheet, 63, 1), "Item 1 (2/3)");
            EXPECT_EQ(TextAt(sheet, c.lastRow, c.lastColumn), c.lastName);
        }
        // 61 headings, 62 points, then one cell per name.
        EXPECT_EQ(static_cast<int>(sheet.cells().size()), 2 + c.proposed);
    }
}

TEST(ProposedDeliverables, PointsUseThousandsSeparators)
{
    QendraarrayRanked.clear();
    for (int row = 1; row <= 40; ++row) {
        QendraarrayRanked(row, 0) = Variant("Item (1/1)");
        QendraarrayRanked(row, 6) = Variant("proposed");
        QendraarrayRanked(row, 24) = Variant(int16_t(31));
    }
    // 40 items of 31 points make 1,240, enough to need a separator.
    PV::TotalNoItems = 40;
    PV::CreateImpactSheets = 1;
    Workbook book;
    ReportCards::WriteProposedDeliverables(book.Worksheets(1));
    EXPECT_EQ(TextAt(book.Worksheets(1), 62, 1), "(1,240 HR Business Impact Factors points)");
}

TEST(SingleValueColumnRule, BreaksWhenTheRowPassesTheLimit)
{
    // The limit is 6 + (buckets + n) / 3 on sheet 1 and 3 + (buckets + n) / 2 on the others: 6 +
    // 198 / 3 = 72, 3 + 44 / 2 = 25. A break goes two columns right and back up to row 7 or row 4.
    struct Case {
        int sheet;
        int buckets;
        int n;
        ListPosition before;
        ListPosition after;
    } cases[] = {
        {1, 11, 187, {72, 2}, {72, 2}},  // limit 72: the column takes rows 7 to 72
        {1, 11, 187, {73, 2}, {7, 4}},
        {1, 11, 187, {73, 4}, {7, 6}},
        {1, 11, 187, {90, 6}, {90, 6}},  // no break after F
        {1, 4, 187, {69, 2}, {69, 2}},   // limit 69.67
        {1, 4, 187, {70, 2}, {7, 4}},
        {2, 4, 40, {25, 2}, {25, 2}},  // limit 25
        {2, 4, 40, {26, 2}, {4, 4}},
        {6, 4, 40, {60, 4}, {60, 4}},  // no break after D
        {3, 11, 0, {8, 2}, {8, 2}},    // limit 8.5
        {3, 11, 0, {9, 2}, {4, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportCards::ApplyColumnRule(c.sheet, c.before, c.buckets, c.n), c.after)
            << "sheet " << c.sheet << ", " << c.buckets << " + " << c.n << ", row " << c.before.row;
}

// The single-precision limit breaks exactly where the whole-number rule
// does: 3 x (row - 6) > buckets + n on the first sheet, 2 x (row - 3) >
// buckets + n on the others.
TEST(SingleValueColumnRule, MatchesTheWholeNumberRule)
{
    for (int buckets : {4, 11})
        for (int n = 0; n <= 300; ++n)
            for (int row = 4; row <= 200; ++row) {
                // Multiplying out the division keeps this reference free of rounding, so a row
                // exactly on the limit stays put: 3 x (72 - 6) = 198 is not above 11 + 187.
                const bool first = 3 * (row - 6) > buckets + n;
                const bool others = 2 * (row - 3) > buckets + n;
                ASSERT_EQ(ReportCards::ApplyColumnRule(1, {row, 2}, buckets, n).column == 4, first) << n << " " << row;
                ASSERT_EQ(ReportCards::ApplyColumnRule(2, {row, 2}, buckets, n).column == 4, others) << n << " " << row;
            }
}

}  // namespace
