#include "timeestimate/TimeFactors.h"

#include "core/PublicVariables.h"
#include "platform/Numbers.h"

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
    // A factor typed as a number is read once here, not once per row: as a
    // number it gives the formula the same value, and a text that is no
    // number (the payroll answer "No") stays as it is.
    HoursFactors f = factors;
    for (Variant& factor : f)
        if (factor.isText())
            if (const auto number = factor.asNumber())
                factor = Variant(*number);
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        PV::TimeArray(row, 18) = Variant(int16_t{0});
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        PV::TimeArray(row, 18) = PV::CalcTaskHoursPerYear(Variant(static_cast<int16_t>(row)), f[0], f[1], f[2], f[3],
                                                          f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11]);
}

TaskRows::TaskRows()
{
    rows_.reserve(static_cast<std::size_t>(PV::LastProfileRow));
    for (int row = PV::LastProfileRow; row >= 1; --row)
        if (PV::TimeArray(row, 0).isText())
            rows_[PV::TimeArray(row, 0).text()] = row;
}

int TaskRows::Of(const Variant& itemText) const
{
    if (!itemText.isText())
        return 0;
    const auto found = rows_.find(itemText.text());
    return found == rows_.end() ? 0 : found->second;
}

}  // namespace TimeFactors
