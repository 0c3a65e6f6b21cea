/*
 * Checks where the pyramid sheets put their item lists, headings and boxes, mostly without drawing
 * a sheet. The list tests fill the global catalogue and section tables through Catalogue or
 * Sections, call a list function, and reduce the returned cells with Fill to one summary per
 * column. Both helpers clear the catalogue first, so no test relies on what an earlier one left.
 * The band tests check column positions and labels by themselves, then draw one band into a
 * workbook; the last test covers how text positions are counted.
 */
#include "reports/illustration/IllustrationParts.h"
#include "reports/illustration/PyramidSheet.h"

#include "IllustrationTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Spreadsheet;
using namespace PyramidSheet;
namespace PV = PublicVariables;

// What a list column holds: items, headings, first and last row.
struct ColumnFill {
    int column;
    int items;
    int headings;
    int firstRow;
    int lastRow;
    // Lets EXPECT_EQ compare whole vectors of these summaries, field by field.
    bool operator==(const ColumnFill&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it in failure messages. It has to
// stay in the namespace of ColumnFill to be found.
void PrintTo(const ColumnFill& c, std::ostream* os)
{
    *os << "{column " << c.column << ": " << c.items << " items, " << c.headings << " headings, rows " << c.firstRow
        << "-" << c.lastRow << "}";
}

// Reduces cells to one entry per column, from left to right whatever the order of the cells. In a
// column without empty rows, items plus headings equals lastRow - firstRow + 1: 47 items in rows
// 24 to 70. A smaller sum means that rows were left empty.
std::vector<ColumnFill> Fill(const std::vector<ListCell>& cells)
{
    std::map<int, ColumnFill> columns;
    for (const ListCell& cell : cells) {
        // The first cell of a column sets both row limits to its own row. For later cells
        // try_emplace changes nothing and returns the existing entry.
        auto [it, added] = columns.try_emplace(cell.column, ColumnFill{cell.column, 0, 0, cell.row, cell.row});
        ColumnFill& c = it->second;
        (cell.kind == ListCell::Kind::Item ? c.items : c.headings) += 1;
        c.firstRow = std::min(c.firstRow, cell.row);
        c.lastRow = std::max(c.lastRow, cell.row);
    }
    std::vector<ColumnFill> fill;
    for (const auto& [column, c] : columns)
        fill.push_back(c);
    return fill;
}

// `items` catalogue items from row 1 on, `gap` empty rows after each.
void Catalogue(int items, int gap)
{
    PV::Qendraarray.clear();
    // A gap of 2 puts the items in catalogue rows 1, 4, 7 and so on, so an item's row and its
    // number in the list differ.
    for (int i = 0, row = 1; i < items; ++i, row += 1 + gap)
        PV::Qendraarray(row, 0) = Variant("item " + std::to_string(i + 1));
}

TEST(PyramidList, RowsPerColumnRoundUp)
{
    // A quarter of the items, rounded up: 187 / 4 = 46.75 gives 47, 188 gives exactly 47, and 189
    // gives 48. No items give no rows.
    const std::map<int, int> cases = {{187, 47}, {188, 47}, {189, 48}, {4, 1}, {5, 2}, {1, 1}, {0, 0}, {195, 49}};
    for (const auto& [items, rows] : cases)
        EXPECT_EQ(RowsPerColumn(items), rows) << items;
}

TEST(PyramidList, FourColumnsInCatalogueOrder)
{
    // Columns stand 27 apart and start in row 24. Gaps in the catalogue leave the result
    // unchanged, as the two 187-item cases show. With 5 items there are two rows per column, so
    // the third column gets one item and the fourth does not appear.
    struct Case {
        int items;
        int gap;
        std::vector<ColumnFill> fill;
    } cases[] = {
        {187, 0, {{4, 47, 0, 24, 70}, {31, 47, 0, 24, 70}, {58, 47, 0, 24, 70}, {85, 46, 0, 24, 69}}},
        {187, 2, {{4, 47, 0, 24, 70}, {31, 47, 0, 24, 70}, {58, 47, 0, 24, 70}, {85, 46, 0, 24, 69}}},
        {188, 0, {{4, 47, 0, 24, 70}, {31, 47, 0, 24, 70}, {58, 47, 0, 24, 70}, {85, 47, 0, 24, 70}}},
        {4, 3, {{4, 1, 0, 24, 24}, {31, 1, 0, 24, 24}, {58, 1, 0, 24, 24}, {85, 1, 0, 24, 24}}},
        {5, 0, {{4, 2, 0, 24, 25}, {31, 2, 0, 24, 25}, {58, 1, 0, 24, 24}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, gap " + std::to_string(c.gap));
        Catalogue(c.items, c.gap);
        const std::vector<ListCell> cells = FourColumnList(c.items);
        EXPECT_EQ(Fill(cells), c.fill);
        ASSERT_EQ(static_cast<int>(cells.size()), c.items);
        // Strictly rising catalogue rows prove both the order and that no item is listed twice,
        // which the counts in Fill would not reveal.
        for (std::size_t i = 1; i < cells.size(); ++i)
            EXPECT_LT(cells[i - 1].profileRow, cells[i].profileRow) << "catalogue order";
    }
}

// Sections over the catalogue: name and item count each; an item count
// of 0 spans one empty row.
void Sections(const std::vector<std::pair<std::string, int>>& sections)
{
    PV::Qendraarray.clear();
    PV::TacticsArrayAndStartStopNumbers.clear();
    int row = 1;
    int k = 0;
    for (const auto& [name, items] : sections) {
        // Column k describes one section: row 0 its name, row 1 its first catalogue row and row 2
        // its last, both inclusive.
        PV::TacticsArrayAndStartStopNumbers(0, k) = Variant(name);
        PV::TacticsArrayAndStartStopNumbers(1, k) = Variant(int16_t(row));
        for (int i = 0; i < items; ++i)
            PV::Qendraarray(row++, 0) = Variant(name + " item " + std::to_string(i + 1));
        // An empty section still takes a row, so its last row is not before its first. {"Empty",
        // 0}, {"Two", 2} gives rows 1 to 1 and 3 to 4.
        if (items == 0)
            ++row;
        PV::TacticsArrayAndStartStopNumbers(2, k) = Variant(int16_t(row - 1));
        ++row;  // an empty catalogue row between sections
        ++k;
    }
}

// Spreads the total over eleven sections, with any remainder going to the first ones: 187 gives 17
// each, 188 gives 18 and then ten times 17.
std::vector<std::pair<std::string, int>> Eleven(int total)
{
    std::vector<std::pair<std::string, int>> sections;
    for (int k = 0; k < 11; ++k)
        sections.push_back({"Area " + std::to_string(k + 1), total / 11 + (k < total % 11 ? 1 : 0)});
    return sections;
}

TEST(PyramidList, BySurveySection)
{
    // R is the number of rows in a column, counted from row 18. 188 items give R = 48 here but 47
    // rows in FourColumnList, so the two lists do not share one rounding rule. Headings and the
    // empty row before a later heading use up rows as well, which is why eleven sections with
    // headings leave 12 items for a fifth column.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> sections;
        bool headings;
        std::vector<ColumnFill> fill;
    } cases[] = {
        {"lifecycle layout, 187 items", Eleven(187), false,
         {{4, 47, 0, 18, 64}, {31, 47, 0, 18, 64}, {58, 47, 0, 18, 64}, {85, 46, 0, 18, 63}}},
        {"lifecycle layout, 188 items: R = 48", Eleven(188), false,
         {{4, 48, 0, 18, 65}, {31, 48, 0, 18, 65}, {58, 48, 0, 18, 65}, {85, 44, 0, 18, 61}}},
        {"four service areas with headings: R = 49",
         {{"Human Resources", 105}, {"Benefits Management", 45}, {"Workers Comp / Safety", 17},
          {"Payroll and Tax Administration", 20}},
         true,
         {{4, 48, 1, 18, 66}, {31, 49, 0, 18, 66}, {58, 47, 1, 18, 66}, {85, 43, 2, 18, 64}}},
        {"eleven sections with headings run into a fifth column", Eleven(187), true,
         {{4, 44, 3, 18, 66}, {31, 43, 3, 18, 66}, {58, 45, 2, 18, 66}, {85, 43, 3, 18, 66}, {112, 12, 0, 18, 29}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sections(c.sections);
        int total = 0;
        for (const auto& section : c.sections)
            total += section.second;
        // The item total is passed separately from the section tables, so it has to match the
        // sections just written.
        EXPECT_EQ(Fill(SectionList(total, c.headings)), c.fill);
    }
}

TEST(PyramidList, ServiceAreaHeadingsWhereTheyFall)
{
    Sections({{"Human Resources", 105}, {"Benefits Management", 45}, {"Workers Comp / Safety", 17},
              {"Payroll and Tax Administration", 20}});
    std::vector<ListCell> headings;
    for (const ListCell& cell : SectionList(187, true))
        if (cell.kind == ListCell::Kind::Heading)
            headings.push_back(cell);
    // Human Resources has 105 items: 48 under its heading in column 4, 49 in column 31 and 8 in
    // rows 18 to 25 of column 58. Row 26 stays empty and the next heading falls in row 27. The
    // last value of a heading is its section's index.
    const std::vector<ListCell> expected = {
        {ListCell::Kind::Heading, 18, 4, 0},
        {ListCell::Kind::Heading, 27, 58, 1},
        {ListCell::Kind::Heading, 25, 85, 2},
        {ListCell::Kind::Heading, 44, 85, 3},
    };
    EXPECT_EQ(headings, expected);
}

// No column check follows a heading: one on a column's last row is
// followed there, one row past R, by its section's first item.
TEST(PyramidList, HeadingOnTheLastRowKeepsItsFirstItem)
{
    Sections({{"Empty", 0}, {"Two", 2}});
    const std::vector<ListCell> cells = SectionList(2, true);  // R = 3
    // With R = 3 a column covers rows 18 to 20. The empty section still gets its heading in row
    // 18, row 19 stays empty, and the second heading takes row 20. Its first item follows in row
    // 21 and the next one starts column 31. For items the last value is the catalogue row, here 3
    // and 4.
    const std::vector<ListCell> expected = {
        {ListCell::Kind::Heading, 18, 4, 0},
        {ListCell::Kind::Heading, 20, 4, 1},
        {ListCell::Kind::Item, 21, 4, 3},
        {ListCell::Kind::Item, 18, 31, 4},
    };
    EXPECT_EQ(cells, expected);
}

TEST(PyramidList, OutsourcingRowHeightsByItemCount)
{
    // The pairs lie on both sides of each limit: 161 items give 9 and 160 give 10. From 80 items
    // down there is no value, which is different from a height of 0.
    const std::map<int, std::optional<double>> cases = {
        {187, 9},  {161, 9},  {160, 10}, {141, 10}, {140, 11}, {121, 11}, {120, 12},
        {101, 12}, {100, 13}, {81, 13},  {80, std::nullopt},  {0, std::nullopt},
    };
    for (const auto& [items, height] : cases)
        EXPECT_EQ(OutsourcingListRowHeight(items), height) << items;
}

TEST(PyramidBands, FirstColumnsOfTheBands)
{
    // The last column is included: 8, 34, 60, 86 for a step of 26. In these cases the steps land
    // on it exactly.
    struct Case {
        int first, step, last;
        std::vector<int> columns;
    } cases[] = {
        {5, 15, 95, {5, 20, 35, 50, 65, 80, 95}},
        {3, 10, 103, {3, 13, 23, 33, 43, 53, 63, 73, 83, 93, 103}},
        {8, 26, 86, {8, 34, 60, 86}},
        {3, 19, 98, {3, 22, 41, 60, 79, 98}},
        {13, 19, 89, {13, 32, 51, 70, 89}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstColumns({.first = c.first, .step = c.step, .last = c.last}), c.columns);
}

TEST(PyramidBands, LabelsEndInTheirCount)
{
    // Each line is followed by a line break, then come a space and the count in brackets, with the
    // mark behind the number. The mark may be left out, and a single empty line still gives its
    // line break.
    EXPECT_EQ(Label({"Increase", "Revenue"}, 21, "*"), "Increase\nRevenue\n (21*)");
    EXPECT_EQ(Label({"Leveraging HR Time"}, 0, "**"), "Leveraging HR Time\n (0**)");
    EXPECT_EQ(Label({""}, 7), "\n (7)");
}

// Each box a merged, filled, bordered range with its label in its first
// cell; the count line in the band's count font.
TEST(PyramidBands, BoxesAreMergedFilledAndBordered)
{
    WorkbookFrame::Run run(FrameSettings("Test.xls", 0.45, 0.35));
    // The frame has to be begun before a band is drawn; it also makes the header merges that are
    // compared at the end.
    ASSERT_TRUE(Begin(run, {.title = "Test", .apexFirstColumn = 43, .apexLastColumn = 70}));
    Worksheet& sheet = run.ReportSheet();
    const Band band{.row = 16, .first = 5, .step = 15, .last = 95, .width = 14, .fill = Amber, .fontSize = 8,
                    .bold = true, .height = 40, .countSize = 7};
    // The count depends on the column, so a box with another box's label would be noticed. The box
    // at column 5 reads "Box at", "5" and " (105)" on three lines.
    DrawBand(run, sheet, band, [](int c) { return Label({"Box at", std::to_string(c)}, c + 100); });
    EmphasiseCounts(run, sheet, band);

    std::vector<Area> merges;
    for (int c : FirstColumns(band)) {
        SCOPED_TRACE(c);
        // A width of 14 columns includes the first, so the box ends at c + 13: columns 5 to 18 for
        // the first one.
        merges.push_back({16, c, 16, c + 13});
        EXPECT_EQ(sheet.cellAt(16, c)->value.toString(), Label({"Box at", std::to_string(c)}, c + 100));
        for (int column : {c, c + 13}) {
            const CellStyle style = sheet.styleAt(16, column);
            EXPECT_EQ(style.fill, Amber);
            EXPECT_TRUE(style.wrapText);
            EXPECT_EQ(style.borders[SideTop].weight, xlHairline);
            EXPECT_EQ(style.borders[SideBottom].weight, xlHairline);
        }
        EXPECT_EQ(sheet.styleAt(16, c).borders[SideLeft].weight, xlHairline);
        EXPECT_EQ(sheet.styleAt(16, c + 13).borders[SideRight].weight, xlHairline);
        // The space before the bracket takes the count font, while the line break before it keeps
        // the bold font of the label.
        const std::string count = " (" + std::to_string(c + 100) + ")";
        EXPECT_EQ(IllustrationTest::CharactersWhere(sheet, 16, c,
                                                    [](const CellFont& f) { return !f.bold && f.size == 7; }),
                  count);
        EXPECT_EQ(IllustrationTest::CharactersWhere(sheet, 16, c,
                                                    [](const CellFont& f) { return f.bold && f.size == 8; }),
                  "Box at\n" + std::to_string(c) + "\n");
    }
    // The merges are compared in the order they were made, so the four from Begin go in front of
    // the boxes. The last of them spans columns 43 to 70, the apex columns passed above.
    const std::vector<Area> header = {{1, 1, 1, 111}, {3, 1, 4, 111}, {6, 1, 7, 111}, {9, 43, 9, 70}};
    merges.insert(merges.begin(), header.begin(), header.end());
    EXPECT_EQ(sheet.merges(), merges);
    EXPECT_EQ(sheet.rowHeight(16), 40);
}

TEST(IllustrationText, CharactersAreCountedAsTheSpreadsheetCountsThem)
{
    using IllustrationParts::InStr;
    using IllustrationParts::Len;
    // Positions start at 1, and 0 means not found. Ten letters and a line break come before the
    // space, hence 12.
    EXPECT_EQ(InStr("Recruiting\n (41)", " ("), 12);
    EXPECT_EQ(InStr("Ambervale (M", "(M"), 11);
    EXPECT_EQ(InStr("Caf\xC3\xA9 Nord (M", "(M"), 11) << "a two-byte letter is one character";
    EXPECT_EQ(InStr("\xF0\x9F\x99\x82 (M", "(M"), 4) << "beyond the basic plane: two";
    EXPECT_EQ(InStr("no count", " ("), 0);
    // Five characters, though the UTF-8 string is seven bytes long.
    EXPECT_EQ(Len("\xC3\xA9 7 \xC3\xA9"), 5);
}

}  // namespace
