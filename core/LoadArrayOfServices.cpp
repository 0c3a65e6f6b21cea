/*
 * Fills Qendraarray and TimeArray from the built-in catalogue, for whichever of two row layouts
 * PublicVariables::NumberOfBuckets selects. A layout lists the items in row order, and the loaders
 * walk it, each writing its own columns. They read the catalogue items rather than cells filled
 * earlier, so they do not depend on one another's order, but NumberOfBuckets must be set before
 * the first of them runs. Qendraarray rows come from the layout, while TimeArray rows are numbered
 * consecutively from 1.
 */
#include "core/LoadArrayOfServices.h"

#include "core/CatalogueData.h"
#include "core/PublicVariables.h"

#include <algorithm>
#include <cmath>

namespace LoadArrayOfServices {
namespace {

using CatalogueData::Item;
using PublicVariables::Qendraarray;
using PublicVariables::TimeArray;

// The rows the catalogue may occupy: 12 pages of 25.
constexpr int LastCatalogueRow = 300;

// Index n means the same item in both arrays. The items are pointers into the catalogue, not
// copies.
struct Layout {
    // Catalogue items in row order, with the row each occupies.
    std::array<const Item*, CatalogueData::ItemCount> items{};
    std::array<int16_t, CatalogueData::ItemCount> rows{};
};

Layout BuildLayout(bool lifecycle)
{
    Layout layout;
    const auto& all = CatalogueData::Items();
    std::array<int, CatalogueData::ItemCount> order{};
    for (int i = 0; i < CatalogueData::ItemCount; ++i)
        order[i] = i;
    // Indexes are sorted instead of items, leaving the shared catalogue in its own order for the
    // other layout.
    auto rowOf = [&](int i) { return lifecycle ? all[i].lifecycleRow : all[i].salesRow; };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return rowOf(a) < rowOf(b); });
    for (int n = 0; n < CatalogueData::ItemCount; ++n) {
        layout.items[n] = &all[order[n]];
        layout.rows[n] = rowOf(order[n]);
    }
    return layout;
}

// Both layouts are built once, on the first call, but the choice is made anew each time, so a
// later change of NumberOfBuckets takes effect at the next load.
const Layout& ActiveLayout()
{
    static const Layout sales = BuildLayout(false);
    static const Layout lifecycle = BuildLayout(true);
    return PublicVariables::NumberOfBuckets == 11 ? lifecycle : sales;
}

// An unset flag yields an empty cell rather than a false value, so writing it also erases a flag
// left by an earlier load.
const Variant& FlagCell(bool set)
{
    static const Variant flag(PublicVariables::Flag);
    static const Variant empty;
    return set ? flag : empty;
}

// The bit number is the column number itself: column 16 tests bit 16.
bool HasColumn(const Item& item, int column)
{
    return (item.flagColumns >> column) & 1u;
}

bool HasArea(const Item& item, int area)
{
    return (item.areas >> area) & 1u;
}

// Whole hours are integer cells, fractions doubles.
Variant NumberCell(double value)
{
    // 2.0 becomes the integer 2, while 1.5 stays a double, as does 40000, which would not fit in
    // 16 bits.
    if (value == std::floor(value) && std::fabs(value) <= 32767)
        return Variant(static_cast<int16_t>(value));
    return Variant(value);
}

// Gives one-character text, not a number: 3 becomes "3". Only 0 to 9 produce a digit.
Variant DigitCell(int8_t digit)
{
    return Variant(std::string(1, static_cast<char>('0' + digit)));
}

}  // namespace

void LoadServiceNamesAndStrategyFlags()
{
    const Layout& layout = ActiveLayout();
    // Names are cleared over the whole catalogue range first, because the other layout may have
    // used rows that this one leaves vacant.
    for (int row = 1; row <= LastCatalogueRow; ++row)
        Qendraarray(row, 0) = Variant();
    for (int n = 0; n < CatalogueData::ItemCount; ++n)
        Qendraarray(layout.rows[n], 0) = Variant(layout.items[n]->text);
    for (int column = 13; column <= 19; ++column)
        for (int n = 0; n < CatalogueData::ItemCount; ++n)
            Qendraarray(layout.rows[n], column) = FlagCell(HasColumn(*layout.items[n], column));
    for (int n = 0; n < CatalogueData::ItemCount; ++n)
        Qendraarray(layout.rows[n], 20) = DigitCell(layout.items[n]->group);
}

void LoadProviderRolesAndPLFlags()
{
    const Layout& layout = ActiveLayout();
    for (int n = 0; n < CatalogueData::ItemCount; ++n)
        Qendraarray(layout.rows[n], 25) = DigitCell(layout.items[n]->role);
    for (int column = 26; column <= 32; ++column) {
        for (int n = 0; n < CatalogueData::ItemCount; ++n) {
            const Item& item = *layout.items[n];
            const bool turnover = HasColumn(item, 16);
            const bool talent = HasColumn(item, 17);
            const bool productivity = HasColumn(item, 18);
            bool set = false;
            // Columns 27 to 30 are combinations of the flags for 16 to 18; 26, 31 and 32 have bits
            // of their own. An item with only bit 17 set is flagged in 27, 28 and 30, but not in
            // 29.
            switch (column) {
            case 27: set = turnover || talent || productivity; break;
            case 28: set = turnover || talent; break;
            case 29: set = turnover || productivity; break;
            case 30: set = talent || productivity; break;
            default: set = HasColumn(item, column); break;
            }
            Qendraarray(layout.rows[n], column) = FlagCell(set);
        }
    }
}

void LoadLifecycleFlags()
{
    const Layout& layout = ActiveLayout();
    // Areas 1 to 11 land in columns 33 to 43.
    for (int area = 1; area <= 11; ++area)
        for (int n = 0; n < CatalogueData::ItemCount; ++n)
            Qendraarray(layout.rows[n], 32 + area) = FlagCell(HasArea(*layout.items[n], area));
}

void LoadEmployeeCountThresholds()
{
    const Layout& layout = ActiveLayout();
    for (int k = 0; k < 3; ++k) {
        for (int n = 0; n < CatalogueData::ItemCount; ++n) {
            const char* threshold = layout.items[n]->thresholds[k];
            // A null or empty threshold empties the cell, so no old value survives a reload.
            Qendraarray(layout.rows[n], 8 + k) = threshold && *threshold ? Variant(threshold) : Variant();
        }
    }
}

void LoadTimeArray()
{
    const Layout& layout = ActiveLayout();
    for (int n = 0; n < CatalogueData::ItemCount; ++n) {
        const Item& item = *layout.items[n];
        // Position in the sorted order, not the layout's row: an item third in order is in
        // TimeArray row 3 even if its Qendraarray row is higher.
        const int row = n + 1;
        TimeArray(row, 0) = Variant(item.text);
        // A column of 0 or less marks an unused coefficient slot; skipping it also protects the
        // name in column 0.
        for (const auto& coefficient : item.coefficients)
            if (coefficient.column > 0)
                TimeArray(row, coefficient.column) = NumberCell(coefficient.value);
        if (item.defaultHours != CatalogueData::NoDefaultHours)
            TimeArray(row, 17) = NumberCell(item.defaultHours);
        TimeArray(row, 19) = Variant(item.period);
    }
}

// Only empty cells in columns 1 to 16 are filled, so loaded coefficients are kept. Column 17 is
// left out, so absent default hours are not turned into zero.
void FillTimeArrayWithZeros()
{
    const Variant nothing;
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row)
        for (int column = 1; column <= 16; ++column)
            if (TimeArray(row, column) == nothing)
                TimeArray(row, column) = Variant(int16_t{0});
}

void LoadFullCatalogue()
{
    LoadServiceNamesAndStrategyFlags();
    LoadProviderRolesAndPLFlags();
    LoadLifecycleFlags();
    LoadEmployeeCountThresholds();
    LoadTimeArray();
    FillTimeArrayWithZeros();
}

}  // namespace LoadArrayOfServices
