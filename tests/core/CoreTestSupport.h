#pragma once

#include "core/LoadArrayOfServices.h"
#include "core/PublicVariables.h"

#include <ostream>
#include <string>
#include <vector>

namespace CoreTestSupport {

inline std::string PresetName(EditionPreset preset)
{
    return preset == EditionPreset::Korvex ? "Korvex" : "Dunmere";
}

// The edition's values and the full catalogue, as the start-up leaves them.
inline void LoadCatalogue(EditionPreset preset)
{
    PublicVariables::SetEdition(preset);
    LoadArrayOfServices::LoadFullCatalogue();
}

// The first Qendraarray row holding the text, 0 when none does.
inline int RowOf(const std::string& text)
{
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
        if (PublicVariables::Qendraarray(row, 0) == Variant(text))
            return row;
    return 0;
}

// The first TimeArray row holding the text, 0 when none does.
inline int TimeRowOf(const std::string& text)
{
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
        if (PublicVariables::TimeArray(row, 0) == Variant(text))
            return row;
    return 0;
}

// Two cells hold the same kind and value.
inline bool SameCell(const Variant& a, const Variant& b)
{
    return a.kind() == b.kind() && a.toString() == b.toString();
}

// The survey's section lists of the two layouts.
inline std::vector<std::string> SectionList(EditionPreset preset)
{
    const std::string continued = "           (continued...)";
    if (preset == EditionPreset::Korvex)
        return {"  1) Recruiting",
                "  2) Hiring",
                "  3) Compensation",
                "  4) Employee Benefits",
                continued,
                "  5) Payroll / Tax Administration",
                "  6) Performance Management",
                "  7) Workplace Liability Management",
                "  8) Workplace Safety / Workers Comp",
                "  9) \"Other\" Employment Compliance",
                "10) Record Keeping / HRIS Technology",
                "11) Separation"};
    return {"   1) Human Resources", continued, continued, continued, continued,
            "   2) Benefits Management", continued, "   3) Workers Comp / Safety",
            "   4) Payroll and Tax Administration"};
}

}  // namespace CoreTestSupport

// Test names show the preset by name.
inline void PrintTo(EditionPreset preset, std::ostream* os)
{
    *os << CoreTestSupport::PresetName(preset);
}
