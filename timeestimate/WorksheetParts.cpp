/*
 * Supplies the texts, entry cells and section walk that worksheets share, reading the firm, client
 * and section data from PublicVariables and writing only to the cells handed in.
 */
#include "timeestimate/WorksheetParts.h"

#include "core/PublicVariables.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace WorksheetParts {

namespace PV = PublicVariables;
using namespace Spreadsheet;

std::string InterestLegend()
{
    const std::string lead = "( Yellow highlights indicate where you expressed specific additional interest.   ";
    // Any value other than "FE" gets the affiliate wording.
    if (PV::FeeExtraOrAffiliate == "FE")
        return lead + "Asterisk (*) indicate 'fee-extra' " + PV::PEOnameslang + " services. )";
    return lead + "Asterisk (*) indicate 'affiliate-provided' services. )";
}

std::string PreparedBy(const std::string& forText)
{
    std::string text = "Prepared by:  " + PV::PEOnameslang;
    if (!PV::ProspectName.empty())
        text += forText + PV::ProspectName;
    return text;
}

void FrequencyEntry(CellRange cell, const std::string& choices)
{
    cell.SetValue(FrequencyMarker);
    cell.SetLocked(false);
    ValidationRef rule = cell.Validation();
    // Excel refuses to add a validation rule to a cell that already has one, so an old rule is
    // removed first.
    rule.Delete();
    rule.Add(xlValidateList, xlValidAlertInformation, xlBetween, choices);
    rule.SetErrorMessage("Choose a frequency from the dropdown box");
    rule.SetShowInput(false);
    rule.SetShowError(true);
}

void FrequencyCaption(CellRange cells)
{
    // Merged first, then written: the merged cell shows its first cell only.
    cells.Merge();
    cells.Cells(1, 1).SetValue("Choose Frequency Below");
    cells.Font().SetSize(5);
    cells.SetWrapText(true);
    cells.SetHorizontalAlignment(xlCenter);
    cells.SetVerticalAlignment(xlBottom);
}

void ForEachSection(const std::function<void(const std::string& name, int firstRow, int lastRow)>& visit)
{
    // A cell that holds no usable number gives 0, and one past the profile gives its last row, so
    // visitors can index the profile with what they get.
    const auto row = [](const Variant& cell) {
        return std::clamp<int>(Numbers::ToInteger16(cell).value_or(0), 0, PV::LastProfileRow);
    };
    for (int k = 0; k < 18; ++k) {
        const Variant& name = PV::TacticsArrayAndStartStopNumbers(0, k);
        if (name == Variant(""))
            continue;
        // The first row is at least 1, while the last may be 0: a section without numbers arrives
        // as 1 to 0, and a loop from first to last does nothing.
        visit(name.toString(), std::max(1, row(PV::TacticsArrayAndStartStopNumbers(1, k))),
              row(PV::TacticsArrayAndStartStopNumbers(2, k)));
    }
}

}  // namespace WorksheetParts
