/*
 * Checks how the survey's list of areas is cut into ranges of profile rows. Each list entry stands
 * for 25 rows, so entry i begins at row 25 * i + 1. Sections joins an entry with the continued
 * entries after it, while Pages keeps them apart. The first tests use fixed lists and need no
 * loaded data; the last one starts the program and compares both walks with the catalogue items
 * and with the section table in PublicVariables.
 */
#include "reports/sheets/SurveyAreaWalk.h"

#include "core/ClientDataFileTestSupport.h"
#include "core/CoreTestSupport.h"
#include "core/PublicVariables.h"
#include "reports/sheets/SheetItems.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace PV = PublicVariables;
using namespace SurveyAreaWalk;

const std::string Continued = "           (continued...)";

struct Expected {
    // Index from 0 of the entry that opens the section. The next section's entry is this one plus
    // continuedPages plus 1: entry 0 with 4 continued pages is followed by entry 5.
    int entry;
    const char* text;
    int continuedPages;
    int firstRow;
    int lastRow;
};

// Compares field by field and numbers the failures. The size is asserted first so that the loop
// cannot index past the shorter vector.
void ExpectSections(const std::vector<Section>& sections, const std::vector<Expected>& expected)
{
    ASSERT_EQ(sections.size(), expected.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& s = sections[i];
        const Expected& e = expected[i];
        EXPECT_EQ(s.entry, e.entry) << i;
        EXPECT_EQ(s.text, e.text) << i;
        EXPECT_EQ(s.continuedPages, e.continuedPages) << i;
        EXPECT_EQ(s.firstRow, e.firstRow) << i;
        EXPECT_EQ(s.lastRow, e.lastRow) << i;
    }
}

TEST(SurveyAreaWalk, SectionsOfBothLayouts)
{
    // Nine entries give four sections. The first takes entry 0 and four continued pages, 5 * 25 =
    // 125 rows, so the second opens at row 126.
    ExpectSections(Sections(CoreTestSupport::SectionList(EditionPreset::Dunmere)),
                   {{0, "   1) Human Resources", 4, 1, 125},
                    {5, "   2) Benefits Management", 1, 126, 175},
                    {7, "   3) Workers Comp / Safety", 0, 176, 200},
                    {8, "   4) Payroll and Tax Administration", 0, 201, 225}});
    ExpectSections(Sections(CoreTestSupport::SectionList(EditionPreset::Korvex)),
                   {{0, "  1) Recruiting", 0, 1, 25},
                    {1, "  2) Hiring", 0, 26, 50},
                    {2, "  3) Compensation", 0, 51, 75},
                    {3, "  4) Employee Benefits", 1, 76, 125},
                    {5, "  5) Payroll / Tax Administration", 0, 126, 150},
                    {6, "  6) Performance Management", 0, 151, 175},
                    {7, "  7) Workplace Liability Management", 0, 176, 200},
                    {8, "  8) Workplace Safety / Workers Comp", 0, 201, 225},
                    {9, "  9) \"Other\" Employment Compliance", 0, 226, 250},
                    {10, "10) Record Keeping / HRIS Technology", 0, 251, 275},
                    {11, "11) Separation", 0, 276, 300}});
}

TEST(SurveyAreaWalk, LookAheadEdges)
{
    // A list that begins with a continued page: that page is a section of
    // its own, marked so that no heading is written for it. The look-ahead
    // takes any entry with "continued" in it (case-sensitive) and stops at
    // the end of the list.
    const std::vector<Section> sections =
        Sections({Continued, "  1) A", "  2) Discontinued plans", "  3) Continued care", "  4) B", Continued});
    // "Discontinued plans" contains "continued", so it is taken into section 1), which then covers
    // rows 26 to 75. "Continued care" has a capital C and opens its own section at row 76.
    ExpectSections(sections, {{0, Continued.c_str(), 0, 1, 25},
                              {1, "  1) A", 1, 26, 75},
                              {3, "  3) Continued care", 0, 76, 100},
                              {4, "  4) B", 1, 101, 150}});
    // The mark describes the opening entry only. Section 1) has a continued page after it and
    // still is not marked.
    EXPECT_TRUE(sections[0].continuedEntry);
    EXPECT_FALSE(sections[1].continuedEntry);
    EXPECT_TRUE(Sections({}).empty());

    // The same two entries would make one section, but they stay two pages, the second with rows
    // 26 to 50.
    const std::vector<Page> pages = Pages({"  1) A", Continued});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(pages[0].continuedEntry);
    EXPECT_TRUE(pages[1].continuedEntry);
    EXPECT_EQ(pages[1].firstRow, 26);
    EXPECT_EQ(pages[1].lastRow, 50);
}

// Twenty-five entries of 25 rows would reach row 625, beyond the profile's end, so the last rows
// have to be cut off.
TEST(SurveyAreaWalk, RowsStopAtTheLastProfileRow)
{
    std::vector<std::string> entries(25, Continued);
    // Entries 0 to 22 form one section of 23 * 25 = 575 rows. This heading therefore opens the
    // second at row 576.
    entries[23] = "24) Long";
    const std::vector<Section> sections = Sections(entries);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].lastRow, 575);
    EXPECT_EQ(sections[1].firstRow, 576);
    EXPECT_EQ(sections[1].lastRow, PV::LastProfileRow);
    EXPECT_EQ(Pages(entries).back().firstRow, 601);
    // Only the end is cut back, the start stays at 601. A loop from first to last row then simply
    // runs no step.
    EXPECT_LT(Pages(entries).back().lastRow, Pages(entries).back().firstRow) << "an empty range";
}

TEST(SurveyAreaWalk, NameAfterNumber)
{
    EXPECT_EQ(NameAfterNumber("   1) Human Resources"), "Human Resources");
    EXPECT_EQ(NameAfterNumber("  9) \"Other\" Employment Compliance"), "\"Other\" Employment Compliance");
    EXPECT_EQ(NameAfterNumber(Continued), std::nullopt);
}

// The real survey list of each layout: every catalogue item stands in
// exactly one section and one page, and the sections are those of the
// section table the loader built from the same list.
class RealSurveyList : public testing::TestWithParam<EditionPreset> {};

TEST_P(RealSurveyList, EveryItemInExactlyOnePlace)
{
    // Has to come first: the item rows, the totals and the section table read below depend on the
    // loaded program.
    DataFileTestSupport::StartProgram(GetParam());
    const std::vector<std::string> entries = SurveyAreaList();
    EXPECT_EQ(entries, CoreTestSupport::SectionList(GetParam()));

    // Counts how often each item row is met. A row never met reads as 0 through operator[] and
    // fails the check for 1.
    std::map<int, int> inSections;
    std::map<int, int> onPages;
    const std::vector<Section> sections = Sections(entries);
    for (const Section& section : sections)
        for (int row : SheetItems::Rows(section.firstRow, section.lastRow, [](int r) { return SheetItems::IsItem(r); }))
            ++inSections[row];
    for (const Page& page : Pages(entries))
        for (int row : SheetItems::Rows(page.firstRow, page.lastRow, [](int r) { return SheetItems::IsItem(r); }))
            ++onPages[row];
    // The reference set: one pass over all profile rows, without regard to sections or pages.
    const std::vector<int> items = SheetItems::Rows(1, PV::LastProfileRow, [](int r) { return SheetItems::IsItem(r); });
    EXPECT_EQ(static_cast<int>(items.size()), PV::TotalNoItems);
    for (int row : items) {
        EXPECT_EQ(inSections[row], 1) << "row " << row;
        EXPECT_EQ(onPages[row], 1) << "row " << row;
    }
    // The loop above has read every item row, so a larger map means that a section or page reached
    // an item row outside the profile range.
    EXPECT_EQ(inSections.size(), items.size());
    EXPECT_EQ(onPages.size(), items.size());

    ASSERT_EQ(static_cast<int>(sections.size()), PV::NumberOfKeyAreas);
    for (std::size_t k = 0; k < sections.size(); ++k) {
        // The table's first index selects the value, 0 for the name, 1 for the first row and 2 for
        // the last; the second index is the section.
        EXPECT_EQ(NameAfterNumber(sections[k].text), PV::TacticsArrayAndStartStopNumbers(0, k).toString());
        EXPECT_EQ(Variant(int16_t(sections[k].firstRow)), PV::TacticsArrayAndStartStopNumbers(1, k));
        EXPECT_EQ(Variant(int16_t(sections[k].lastRow)), PV::TacticsArrayAndStartStopNumbers(2, k));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RealSurveyList, testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex));

}  // namespace
