#pragma once

#include "platform/Variant.h"
#include "platform/spreadsheet/Workbook.h"

#include <memory>

// The lifecycle offering sheets: the whole service list of the offering
// firm on one printable sheet, and the eleven tiered employee-lifecycle
// sheets in one workbook. Both read the catalogue only, never the client's
// answers. Each returns the finished workbook, or nothing when the command
// ended before a workbook existed; callers may drop it.
namespace YarrelsheetCreator {

// Every item under its service area, the "*" items last in each, flowing
// down two or three list columns under a slogan, a headline and the
// asterisk legend that repeat on every page; the watermark in the header.
// "All_Services_List.xlsx".
std::unique_ptr<Spreadsheet::Workbook> CreateAllServicesList();

// Eleven sheets, one per employee-lifecycle area, each listing the items
// linked to its area under their survey sections in two columns. `ApCode`
// is the edition code ("Wexmoor" in the sales editions, "Velquor"
// otherwise); "Wexmoor" writes the all-services list first where lifecycle
// features are included outside the lifecycle edition. Outside the
// create-all run a note on printing the workbook comes first. Saved by
// auto-save as "11_Tiered_EE_Lifecycle_Sheets.xlsx"; LastSavedFilePath is
// left as it was.
std::unique_ptr<Spreadsheet::Workbook> CreateTieredLifecycleSheets(const Variant& ApCode);

}  // namespace YarrelsheetCreator
