#pragma once

// The loaders of the built-in offering catalogue. Each writes only its own
// cells of the item rows of the layout that NumberOfBuckets picks (11: the
// lifecycle layout, any other value the four-area sales layout), empty values
// included, so a reload resets its columns completely. They read nothing else
// and may run any number of times; a full load runs all five in this order.
namespace LoadArrayOfServices {

// Column 0 of Qendraarray rows 1-300, then columns 13-19 and 20 of the items.
void LoadServiceNamesAndStrategyFlags();
// Columns 25-32 of the items: provider role and P&L flags.
void LoadProviderRolesAndPLFlags();
// Columns 33-43 of the items: lifecycle areas.
void LoadLifecycleFlags();
// Columns 8-10 of the items: employee-count thresholds.
void LoadEmployeeCountThresholds();
// TimeArray rows 1-187 in catalogue order: text, coefficients, default hours
// and period; columns 18 and the cells without a value are left alone.
void LoadTimeArray();

// Puts the 16-bit integer 0 into every cell of TimeArray rows 1-590, columns
// 1-16, that equals nothing (nothing, the empty text or 0). The survey form's
// FillTimeArrayWithZeros is this procedure.
void FillTimeArrayWithZeros();

// The five loaders in order, then FillTimeArrayWithZeros: what every full
// (re)load of the catalogue runs.
void LoadFullCatalogue();

}  // namespace LoadArrayOfServices
