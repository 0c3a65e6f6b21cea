#pragma once

#include "core/LoadArrayOfServices.h"
#include "core/PublicVariables.h"

#include <cstdlib>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace CoreTestSupport {

// While it lives, the test runs without the superuser's rights, so that
// file permissions stop it as they stop a user (they do not stop root).
class WithoutSuperuser {
public:
    WithoutSuperuser() : switched_(geteuid() == 0 && seteuid(65534) == 0) {}
    ~WithoutSuperuser()
    {
        if (switched_ && seteuid(0) != 0)
            std::abort();
    }
    WithoutSuperuser(const WithoutSuperuser&) = delete;
    WithoutSuperuser& operator=(const WithoutSuperuser&) = delete;

private:
    bool switched_;
};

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
    for (int row = 1; row <= 590; ++row)
        if (PublicVariables::Qendraarray(row, 0) == Variant(text))
            return row;
    return 0;
}

// The first TimeArray row holding the text, 0 when none does.
inline int TimeRowOf(const std::string& text)
{
    for (int row = 1; row <= 590; ++row)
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
