#pragma once

#include "platform/Variant.h"

// The edition a program file is built as; it fixes the edition switches.
enum class EditionPreset { Dunmere, Korvex };

namespace PublicVariables {

// The entry procedure of both programs.
void Main(EditionPreset preset);

// The client profile over the catalogue: row 0 the company record, rows
// 1-590 the items.
extern VariantTable<591, 51> Qendraarray;
// The profile as read from the client data file, to detect unsaved changes.
extern VariantTable<591, 51> QendraarrayFromFile;
// Per catalogue task the time coefficients, default hours, period and hours.
extern VariantTable<591, 31> TimeArray;
// The value-matrix counts by survey section and strategy.
extern VariantTable<21, 13> HRVMarray;
// The survey section table: name, first and last row per section.
extern VariantTable<3, 18> TacticsArrayAndStartStopNumbers;

}  // namespace PublicVariables
