/*
 * Checks the section table built from the section list texts, and the item counts that rest on it.
 * FillTacticsArrayAndStartStopNumbers turns the texts into names with first and last rows.
 * CountItemsPerImpactArea then uses those ranges with the flags in Qendraarray to fill the global
 * counters and HRVMarray. The catalogue and the section table must therefore be in place before
 * counting. Expected figures are partly fixed and partly counted again here from the raw flags.
 */
#include "core/CoreTestSupport.h"
#include "core/PublicVariables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PublicVariables;

struct Section {
    std::string name;
    int first;
    int last;
};

// Reads the table as its users do: one section per column, with name, first row and last row below
// each other, up to the first empty name. The bound is tested before the cell is read, so a full
// table ends after 18 sections.
std::vector<Section> SectionTable()
{
    std::vector<Section> sections;
    for (int k = 0; k < 18 && TacticsArrayAndStartStopNumbers(0, k) != Variant(""); ++k)
        sections.push_back({TacticsArrayAndStartStopNumbers(0, k).toString(),
                            static_cast<int>(TacticsArrayAndStartStopNumbers(1, k).toNumber()),
                            static_cast<int>(TacticsArrayAndStartStopNumbers(2, k).toNumber())});
    return sections;
}

// Needed by EXPECT_EQ, which compares the vectors element by element.
bool operator==(const Section& a, const Section& b)
{
    return a.name == b.name && a.first == b.first && a.last == b.last;
}

// GoogleTest finds this by its name and the argument's type, and prints a readable range on
// failure instead of raw bytes.
void PrintTo(const Section& s, std::ostream* os)
{
    *os << s.name << " " << s.first << "-" << s.last;
}

TEST(SectionTable, BuiltFromTheSectionListTexts)
{
    const std::string more = "           (continued...)";
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        std::vector<Section> expected;
    };
    // Each entry takes 25 rows, and a continuation lengthens the section before it instead of
    // opening a new one. So A with two continuations covers 3 * 25 = 75 rows, and B with one runs
    // from 76 to 125. The leading number and bracket are not part of the name.
    const Case cases[] = {
        {"four service areas",
         CoreTestSupport::SectionList(EditionPreset::Dunmere),
         {{"Human Resources", 1, 125},
          {"Benefits Management", 126, 175},
          {"Workers Comp / Safety", 176, 200},
          {"Payroll and Tax Administration", 201, 225}}},
        {"eleven lifecycle sections",
         CoreTestSupport::SectionList(EditionPreset::Korvex),
         {{"Recruiting", 1, 25},
          {"Hiring", 26, 50},
          {"Compensation", 51, 75},
          {"Employee Benefits", 76, 125},
          {"Payroll / Tax Administration", 126, 150},
          {"Performance Management", 151, 175},
          {"Workplace Liability Management", 176, 200},
          {"Workplace Safety / Workers Comp", 201, 225},
          {"\"Other\" Employment Compliance", 226, 250},
          {"Record Keeping / HRIS Technology", 251, 275},
          {"Separation", 276, 300}}},
        {"two continuations span 75 rows; one at the end closes its section",
         {" 1) A", more, more, " 2) B", more},
         {{"A", 1, 75}, {"B", 76, 125}}},
        {"an empty entry ends the table for its readers",
         {" 1) A", "", " 3) C"},
         {{"A", 1, 25}}},
    };
    for (const auto& c : cases) {
        FillTacticsArrayAndStartStopNumbers(c.entries);
        EXPECT_EQ(SectionTable(), c.expected) << c.name;
    }
    // The empty entry still took a section index and 25 rows.
    EXPECT_EQ(TacticsArrayAndStartStopNumbers(0, 2).toString(), "C");
    // Two entries come before C, so it starts at 2 * 25 + 1 = 51.
    EXPECT_TRUE(TacticsArrayAndStartStopNumbers(1, 2) == Variant(int16_t{51}));
    EXPECT_EQ(TacticsArrayAndStartStopNumbers(1, 2).kind(), Variant::Kind::Integer);

    // More sections than the table holds: the first 18 are kept.
    std::vector<std::string> many;
    for (int i = 1; i <= 20; ++i)
        many.push_back(std::to_string(i) + ") S" + std::to_string(i));
    FillTacticsArrayAndStartStopNumbers(many);
    // Stops the test on a wrong size, so that back() is not called on an empty vector.
    ASSERT_EQ(SectionTable().size(), 18u);
    // The eighteenth section starts at 17 * 25 + 1 = 426 and ends at 18 * 25 = 450.
    EXPECT_EQ(SectionTable().back(), (Section{"S18", 426, 450}));
}

// Runs the same checks for both section layouts. SetUp already counts once, so each test body
// starts from finished counters and a filled matrix.
class AreaCounts : public testing::TestWithParam<EditionPreset> {
protected:
    void SetUp() override
    {
        CoreTestSupport::LoadCatalogue(GetParam());
        FillTacticsArrayAndStartStopNumbers(CoreTestSupport::SectionList(GetParam()));
        // Row 0 holds the company record, never a flag.
        for (int column = 0; column < ProfileColumns; ++column)
            Qendraarray(0, column) = Variant("12");
        CountItemsPerImpactArea();
    }
};

TEST_P(AreaCounts, CountersAndValueMatrix)
{
    struct Counter {
        // A reference, so the table reads the global counter itself at the time of the comparison.
        const int16_t& counter;
        int expected;
    };
    // The figures hold for both presets: these counters depend on the flags of the catalogue, not
    // on how its rows are divided into sections.
    const Counter counters[] = {
        {NmbrOfProtectRevenueItems, 24},       {NmbrOfLongTermCostContainItems, 49},
        {NmbrOfCostAvoidLawsuitsItems, 68},    {NmbrOfCostAvoidFinesItems, 42},
        {NmbrOfAssetProtectionItems, 99},      {NmbrOfTurnoverItems, 97},
        {NmbrOfTalentAttractItems, 79},        {NmbrOfEmployeeProductivityItems, 82},
        {NmbrOfRecruitingItems, 59},           {NmbrOfHiringItems, 43},
        {NmbrOfCompensationItems, 24},         {NmbrOfBenefitsItems, 66},
        {NmbrOfPayrollAndTaxItems, 43},        {NmbrOfPerformanceMgmntItems, 77},
        {NmbrOfWorkplaceLiabilityItems, 35},   {NmbrOfSafetyWCItems, 44},
        {NmbrOfComplianceItems, 51},           {NmbrOfRecordsHRISItems, 115},
        {NmbrOfSeparationItems, 51},           {NmbrOfIncreaseRevenueItems, 124},
        {NmbrOfBusinessProductivityItems, 124}, {NmbrOfExpenseMgmtItems, 177},
        {NmbrOfLeverageResourcesItems, 171},
    };
    for (std::size_t i = 0; i < std::size(counters); ++i)
        EXPECT_EQ(counters[i].counter, counters[i].expected) << "counter " << i;

    const bool sales = GetParam() == EditionPreset::Dunmere;
    // In the sales layout the number in a title is the count of items lying in the section: 105 +
    // 45 + 17 + 20 = 187, each item once. In the other layout it is the lifecycle counter of that
    // area, such as 59 for Recruiting. Those add up to more than 187, since one item can be
    // flagged for several areas.
    const std::vector<std::string> titles =
        sales ? std::vector<std::string>{"Human Resources (105)", "Benefits Management (45)",
                                         "Workers Comp / Safety (17)", "Payroll and Tax Administration (20)"}
              : std::vector<std::string>{"Recruiting (59)",
                                         "Hiring (43)",
                                         "Compensation (24)",
                                         "Employee Benefits (66)",
                                         "Payroll / Tax Administration (43)",
                                         "Performance Management (77)",
                                         "Workplace Liability Management (35)",
                                         "Workplace Safety / Workers Comp (44)",
                                         "\"Other\" Employment Compliance (51)",
                                         "Record Keeping / HRIS Technology (115)",
                                         "Separation (51)"};
    const int sections = static_cast<int>(titles.size());
    int totals[5] = {};
    for (int s = 0; s < sections; ++s) {
        EXPECT_EQ(HRVMarray(s, 0).toString(), titles[s]);
        // Column 0 is the finished title, made from the plain name in column 1 and the number in
        // column 2.
        EXPECT_EQ(HRVMarray(s, 0).toString(), HRVMarray(s, 1).toString() + " (" + HRVMarray(s, 2).toString() + ")");
        const int first = static_cast<int>(TacticsArrayAndStartStopNumbers(1, s).toNumber());
        const int last = static_cast<int>(TacticsArrayAndStartStopNumbers(2, s).toNumber());
        // These flag columns go to matrix columns 3 to 7 in this order, so column 16 at index 2
        // lands in 5. Column 14 has no place in the matrix.
        const int columns[5] = {13, 15, 16, 17, 18};
        for (int c = 0; c < 5; ++c) {
            int count = 0;
            // The count is made afresh from the section's own rows in both layouts, even where the
            // title shows a lifecycle counter instead.
            for (int row = first; row <= last; ++row)
                count += IsFlagged(Qendraarray(row, columns[c]));
            EXPECT_TRUE(HRVMarray(s, 3 + c) == Variant(int16_t(count))) << s << "/" << c;
            totals[c] += count;
        }
    }
    // The totals row; every item lies in some section, so it holds the
    // column counts of the catalogue.
    const int columnCounts[5] = {99, 49, 97, 79, 82};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(totals[c], columnCounts[c]);
        // The totals row follows directly after the last section: row 4 for four sections, row 11
        // for eleven.
        EXPECT_TRUE(HRVMarray(sections, 3 + c) == Variant(int16_t(columnCounts[c])));
    }
    // The totals row has neither a title nor an item number, and the row after it stays unused.
    EXPECT_TRUE(HRVMarray(sections, 0).isEmpty() && HRVMarray(sections, 2).isEmpty());
    EXPECT_TRUE(HRVMarray(sections + 1, 3).isEmpty());

    // A second run gives the same; a flag "Y" is no flag.
    const VariantTable<21, 13> once = HRVMarray;
    const int protectedRow = CoreTestSupport::RowOf("HR audit(s)");
    CountItemsPerImpactArea();
    for (int r = 0; r <= 20; ++r)
        for (int c = 0; c <= 12; ++c)
            EXPECT_TRUE(CoreTestSupport::SameCell(HRVMarray(r, c), once(r, c))) << r << "/" << c;
    // The item was flagged in column 13, so replacing its "y" takes one off: 99 becomes 98 in both
    // the counter and the totals row.
    Qendraarray(protectedRow, 13) = Variant("Y");
    CountItemsPerImpactArea();
    EXPECT_EQ(NmbrOfAssetProtectionItems, 98);
    EXPECT_TRUE(HRVMarray(sections, 3) == Variant(int16_t{98}));
}

// The generator names each run after its preset, so a failure shows which layout it belongs to.
INSTANTIATE_TEST_SUITE_P(BothLayouts, AreaCounts, testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex),
                         [](const auto& info) { return CoreTestSupport::PresetName(info.param); });

TEST(ValueMatrix, SalesSectionsCountTheirOwnItems)
{
    Qendraarray.clear();
    IsSalesEdition = true;
    // Gives the sections rows 1 to 25 and 26 to 50. The items below fill only rows 1 to 20, so the
    // second section has none.
    FillTacticsArrayAndStartStopNumbers({" 1) Full", " 2) Empty"});
    for (int row = 1; row <= 20; ++row) {
        Qendraarray(row, 0) = Variant("item " + std::to_string(row));
        // Odd rows get the flag, which makes 10 of the 20 items. The others hold an empty text,
        // which must not count.
        Qendraarray(row, 16) = Variant(row % 2 ? Flag : "");
    }
    CountItemsPerImpactArea();
    EXPECT_EQ(HRVMarray(0, 0).toString(), "Full (20)");
    EXPECT_TRUE(HRVMarray(0, 5) == Variant(int16_t{10}));
    // A section without items still gets its title and a zero, and the totals row still comes
    // after it, at row 2.
    EXPECT_EQ(HRVMarray(1, 0).toString(), "Empty (0)");
    EXPECT_TRUE(HRVMarray(2, 5) == Variant(int16_t{10}));

    // Without a section table there is nothing to fill.
    TacticsArrayAndStartStopNumbers.clear();
    // The matrix is emptied as well, since the figures of the run above would otherwise be taken
    // for new ones.
    HRVMarray.clear();
    CountItemsPerImpactArea();
    for (int r = 0; r <= 20; ++r)
        for (int c = 0; c <= 12; ++c)
            ASSERT_TRUE(HRVMarray(r, c).isEmpty());
}

}  // namespace
