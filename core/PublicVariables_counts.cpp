// The section table, the area counters and the value-matrix table.
#include "core/PublicVariables.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <array>

namespace PublicVariables {
namespace {

// The number of columns in the section table. The value matrix has 21 rows, so 18 sections and the
// totals row after them fit.
constexpr int MaxSections = 18;

bool ContainsContinued(const std::string& entry)
{
    return entry.find("continued") != std::string::npos;
}

// The part of an entry after its first ") ": "   1) Human Resources" gives
// "Human Resources". Without ") " the first character is dropped, as the
// position arithmetic of the list format gives.
std::string SectionName(const std::string& entry)
{
    // The first ") " counts, so a later one inside the name stays part of it.
    const std::size_t at = entry.find(") ");
    if (at != std::string::npos)
        return entry.substr(at + 2);
    if (entry.empty())
        return {};
    // Bytes of the form 10xxxxxx continue a UTF-8 character; stopping in the middle of one would
    // leave broken text.
    std::size_t next = 1;  // skip one whole UTF-8 character
    while (next < entry.size() && (static_cast<unsigned char>(entry[next]) & 0xC0) == 0x80)
        ++next;
    return entry.substr(next);
}

// Scans the whole profile once per call. At most 591 rows can match, so callers can narrow the
// result to 16 bits.
int CountFlagged(int column)
{
    int count = 0;
    for (int row = 0; row <= LastProfileRow; ++row)
        if (IsFlagged(Qendraarray(row, column)))
            ++count;
    return count;
}

// A row number from the section table, kept inside the profile.
int SectionRow(const Variant& cell)
{
    // A cell that gives no number counts as 0, and a row beyond the profile is pulled back to 590,
    // so the loops in FillHRVMarray never index outside the table.
    const auto row = Numbers::ToInteger16(cell);
    return std::clamp<int>(row.value_or(0), 0, LastProfileRow);
}

}  // namespace

// Each list entry stands for 25 profile rows, and a "continued" entry extends the section before
// it. For "1) A", "A continued", "2) B" the first column gets A with rows 1 to 50 and the second
// gets B with rows 51 to 75.
void FillTacticsArrayAndStartStopNumbers(const std::vector<std::string>& sectionListEntries)
{
    auto& table = TacticsArrayAndStartStopNumbers;
    // Cleared first because a shorter list would otherwise leave old sections behind its end.
    table.clear();
    int k = 0;
    int first = 1;
    int last = 25;
    const int entries = static_cast<int>(sectionListEntries.size());
    for (int i = 0; i < entries && k < MaxSections; ++i) {
        const std::string& entry = sectionListEntries[i];
        bool continued = false;
        if (!entry.empty()) {
            // A continuation entry brings no name of its own; column k still holds the one its
            // section's first entry stored.
            if (!ContainsContinued(entry))
                table(0, k) = Variant(SectionName(entry));
            // Looks one entry ahead, because the last row is known only at the section's final
            // entry. The end of the list also closes a section.
            const bool nextContinues = i + 1 < entries && ContainsContinued(sectionListEntries[i + 1]);
            if (nextContinues) {
                continued = true;
                // k and first stay as they are, so the next entry works on the same section with
                // 25 more rows.
                last += 25;
            } else {
                table(1, k) = Variant(static_cast<int16_t>(first));
                table(2, k) = Variant(static_cast<int16_t>(last));
            }
        }
        // An empty entry comes here too: it uses up a column and 25 rows but stores nothing in
        // them.
        if (!continued) {
            ++k;
            first = last + 1;
            last += 25;
        }
    }
}

void CountItemsPerImpactArea()
{
    struct Area {
        int column;
        int16_t* counter;
        int16_t* secondCounter;
    };
    // Pairs each flag column with the counter it fills. The column numbers must match those the
    // catalogue loaders write.
    const std::array<Area, 22> areas{{
        {26, &NmbrOfProtectRevenueItems, nullptr},
        {15, &NmbrOfLongTermCostContainItems, nullptr},
        {32, &NmbrOfCostAvoidLawsuitsItems, nullptr},
        {31, &NmbrOfCostAvoidFinesItems, nullptr},
        {13, &NmbrOfAssetProtectionItems, nullptr},
        {16, &NmbrOfTurnoverItems, nullptr},
        {17, &NmbrOfTalentAttractItems, nullptr},
        {18, &NmbrOfEmployeeProductivityItems, nullptr},
        {33, &NmbrOfRecruitingItems, nullptr},
        {34, &NmbrOfHiringItems, nullptr},
        {35, &NmbrOfCompensationItems, nullptr},
        {36, &NmbrOfBenefitsItems, nullptr},
        {37, &NmbrOfPayrollAndTaxItems, nullptr},
        {38, &NmbrOfPerformanceMgmntItems, nullptr},
        {39, &NmbrOfWorkplaceLiabilityItems, nullptr},
        {40, &NmbrOfSafetyWCItems, nullptr},
        {41, &NmbrOfComplianceItems, nullptr},
        {42, &NmbrOfRecordsHRISItems, nullptr},
        {43, &NmbrOfSeparationItems, nullptr},
        {27, &NmbrOfIncreaseRevenueItems, &NmbrOfBusinessProductivityItems},
        {14, &NmbrOfExpenseMgmtItems, nullptr},
        {19, &NmbrOfLeverageResourcesItems, nullptr},
    }};
    // Counters are assigned, not added to, so repeated runs give the same result.
    for (const Area& area : areas) {
        const auto count = static_cast<int16_t>(CountFlagged(area.column));
        *area.counter = count;
        if (area.secondCounter)
            *area.secondCounter = count;
    }
    // Comes last because outside the sales edition the matrix takes its item numbers from the
    // counters just filled.
    FillHRVMarray();
}

// Needs the section table, and outside the sales edition the lifecycle counters too. Each named
// section gets one row, and the row after the last one gets the column totals.
void FillHRVMarray()
{
    // These five profile columns become matrix columns 3 to 7 in this order; 14 and 19 are not
    // part of the matrix.
    static constexpr std::array<int, 5> strategyColumns{13, 15, 16, 17, 18};
    const std::array<const int16_t*, 11> lifecycleCounters{
        &NmbrOfRecruitingItems,        &NmbrOfHiringItems,         &NmbrOfCompensationItems,
        &NmbrOfBenefitsItems,          &NmbrOfPayrollAndTaxItems,  &NmbrOfPerformanceMgmntItems,
        &NmbrOfWorkplaceLiabilityItems, &NmbrOfSafetyWCItems,      &NmbrOfComplianceItems,
        &NmbrOfRecordsHRISItems,       &NmbrOfSeparationItems,
    };
    const auto& sections = TacticsArrayAndStartStopNumbers;
    const Variant emptyText("");
    std::array<int, 5> totals{};
    int s = 0;
    for (; s < MaxSections; ++s) {
        const Variant& name = sections(0, s);
        // The first column without a name ends the table, so s then equals the number of sections
        // and is the index of the totals row.
        if (name == emptyText)
            break;
        const int first = SectionRow(sections(1, s));
        const int last = SectionRow(sections(2, s));
        int items = 0;
        std::array<int, 5> counts{};
        for (std::size_t c = 0; c < strategyColumns.size(); ++c) {
            for (int row = first; row <= last; ++row) {
                if (IsFlagged(Qendraarray(row, strategyColumns[c])))
                    ++counts[c];
                // Items are counted only during the first strategy pass; without the c == 0 test
                // each one would count five times.
                if (c == 0 && IsSalesEdition && Qendraarray(row, 0) != emptyText)
                    ++items;
            }
        }
        // Sections are matched to the counters by position, so the section list must keep the
        // lifecycle order from Recruiting to Separation. A section past the eleventh gets 0.
        if (!IsSalesEdition)
            items = s < 11 ? *lifecycleCounters[s] : 0;
        const std::string text = name.toString();
        // The label joins name and number: "Hiring" with 12 items becomes "Hiring (12)". Columns 1
        // and 2 hold the two parts separately.
        HRVMarray(s, 0) = Variant(text + " (" + std::to_string(items) + ")");
        HRVMarray(s, 1) = Variant(text);
        HRVMarray(s, 2) = Variant(static_cast<int16_t>(items));
        for (std::size_t c = 0; c < counts.size(); ++c) {
            HRVMarray(s, 3 + static_cast<int>(c)) = Variant(static_cast<int16_t>(counts[c]));
            totals[c] += counts[c];
        }
    }
    if (s == 0)
        return;  // no section table yet: nothing to total
    // Only the strategy columns are totalled; columns 0 to 2 of this row are not written.
    for (std::size_t c = 0; c < totals.size(); ++c)
        HRVMarray(s, 3 + static_cast<int>(c)) = Variant(static_cast<int16_t>(totals[c]));
}

}  // namespace PublicVariables
