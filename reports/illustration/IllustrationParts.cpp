/*
 * Holds the table that ties each lifecycle area to its live counter, and the text helpers used
 * when cells are filled and partly reformatted. Positions and lengths go through one counting
 * routine, so a position from InStr can be used directly to address a span of a cell's text.
 */
#include "reports/illustration/IllustrationParts.h"

#include "core/PublicVariables.h"

namespace IllustrationParts {

namespace PV = PublicVariables;

// The order is the left to right order of the boxes wherever a column is converted to an index
// into this table.
const std::array<LifecycleArea, 11> LifecycleAreas = {{
    {"Recruiting", "Recruiting", &PV::NmbrOfRecruitingItems},
    {"Hiring", "Hiring", &PV::NmbrOfHiringItems},
    {"Compensation", "Compensation", &PV::NmbrOfCompensationItems},
    {"Employee Benefits", "Employee Benefits", &PV::NmbrOfBenefitsItems},
    {"Payroll / Tax Administration", "Payroll & Tax Administration", &PV::NmbrOfPayrollAndTaxItems},
    {"Performance Management", "Performance Mgmt.", &PV::NmbrOfPerformanceMgmntItems},
    {"Workplace Liability Management", "Workplace Liability Mgmt.", &PV::NmbrOfWorkplaceLiabilityItems},
    {"Workplace Safety / Workers Comp", "Workplace Safety & WC", &PV::NmbrOfSafetyWCItems},
    {"\"Other\" Employment Compliance", "Employment Compliance", &PV::NmbrOfComplianceItems},
    {"Record Keeping / HRIS Technology", "Record Keeping & HRIS", &PV::NmbrOfRecordsHRISItems},
    {"Separation", "Separation", &PV::NmbrOfSeparationItems},
}};

void SetText(Spreadsheet::CellRange cell, const std::string& text)
{
    cell.SetValue(text);
    // Wrapping is only ever turned on here; a text without a line feed leaves the cell's setting
    // alone.
    if (text.find('\n') != std::string::npos)
        cell.SetWrapText(true);
}

namespace {
// Characters as the spreadsheet counts them: UTF-16 units, so a character
// beyond the basic plane counts twice.
int Units(const std::string& text, std::size_t bytes)
{
    int units = 0;
    for (std::size_t i = 0; i < bytes && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a UTF-8 character and add nothing; a lead byte from
        // 0xF0 up starts a four-byte character, which takes two units.
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}
}  // namespace

int InStr(const std::string& text, const std::string& what)
{
    const std::size_t found = text.find(what);
    // The byte offset becomes a 1-based character position: in "é (" the match for " (" is at byte
    // 2, one character precedes it, and the result is 2.
    return found == std::string::npos ? 0 : Units(text, found) + 1;
}

int Len(const std::string& text)
{
    return Units(text, text.size());
}

}  // namespace IllustrationParts
