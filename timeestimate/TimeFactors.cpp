#include "timeestimate/TimeFactors.h"

#include "core/PublicVariables.h"
#include "platform/Numbers.h"

#include <bit>
#include <cfloat>
#include <cmath>

namespace TimeFactors {
namespace {

namespace PV = PublicVariables;

bool IsFactorColumn(int column)
{
    return (column >= 7 && column <= 24) || column == 29 || column == 30;
}

bool IsCompanyFlag(int column)
{
    return column == 29 || column == 30;
}

// The truth of a company flag as the client data file's reader takes it:
// any number but 0, and the texts "True" or a non-zero number.
bool Truth(const Variant& cell)
{
    if (cell.isText()) {
        const std::optional<double> number = cell.asNumber();
        return number ? *number != 0 : cell.text() == "True";
    }
    return cell.toNumber() != 0;
}

bool SameValue(int column, const Variant& before, const Variant& after)
{
    if (IsCompanyFlag(column))
        return Truth(before) == Truth(after);
    return before == after || NumericEquals(before, after);
}

}  // namespace

std::optional<double> FactorNumber(const std::string& text)
{
    const std::optional<double> value = Numbers::ParseNumber(text);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > FLT_MAX)
        return std::nullopt;
    return value;
}

std::optional<double> AcceptedFactor(int column, double value)
{
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX)
        return std::nullopt;
    switch (column) {
    case 7: return value > 0 ? std::optional<double>(value) : std::nullopt;
    case 9: return value != 0 ? std::optional<double>(value) : std::nullopt;
    case 17: return value >= 1 && value <= 10 ? std::optional<double>(value) : std::nullopt;
    default: return value;
    }
}

std::optional<double> AcceptedFactor(int column, const std::string& text)
{
    const std::optional<double> value = FactorNumber(text);
    return value ? AcceptedFactor(column, *value) : std::nullopt;
}

void Store(int column, const Variant& value)
{
    Variant& cell = PV::Qendraarray(0, column);
    if (IsFactorColumn(column) && !SameValue(column, cell, value))
        PV::TimeFactorsChanged = true;
    cell = value;
}

void RefreshTaskHours(const HoursFactors& factors)
{
    // The factors are read once for all rows, not once per row. Computing a
    // row's hours raises no error, so each row goes from its old value to
    // its hours in one step: the zero it was first set to was never seen,
    // and a walk over the table is saved.
    const HoursFactors& f = factors;
    const PV::TaskHoursFormula formula(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11]);
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        PV::TimeArray(row, 18) = formula.hoursOf(row);
}

TaskRows::TaskRows() : slots_(std::bit_ceil(2 * static_cast<std::size_t>(PV::LastProfileRow)))
{
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        const Variant& task = PV::TimeArray(row, 0);
        if (!task.isText())
            continue;
        // the first row of a text keeps it
        if (Slot& slot = slots_[slotOf(task.text())]; slot.row == 0)
            slot = {task.text(), row};
    }
}

std::size_t TaskRows::slotOf(std::string_view text) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = std::hash<std::string_view>()(text) & mask;
    while (slots_[at].row != 0 && slots_[at].text != text)
        at = (at + 1) & mask;
    return at;
}

int TaskRows::Of(const Variant& itemText) const
{
    if (!itemText.isText())
        return 0;
    return slots_[slotOf(itemText.text())].row;
}

}  // namespace TimeFactors
