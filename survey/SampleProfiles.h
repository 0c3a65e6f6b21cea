#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The fixed sample profiles: which catalogue items a sample ticks in which
// survey columns, and the time factors of its sample client.
namespace SampleProfiles {

// The complete text of one catalogue item and the columns (1-4) it ticks,
// one bit per column number.
struct Entry {
    const char* text;
    uint8_t columns;
    bool ticks(int column) const { return (columns >> column) & 1u; }
};

// The 20-employee sample when `little`, else the 100-employee sample; the
// time-only lists tick no costs (column 4) and leave out the entries that
// would tick nothing but column 1.
std::vector<Entry> Entries(bool little, bool timeOnly);

// Row 0 columns 7 to 24 of the sample client, all texts.
const std::array<const char*, 18>& TimeFactors(bool little);

}  // namespace SampleProfiles
