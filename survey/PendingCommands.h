#pragma once

// Commands of the survey form whose work lives in parts of the program that
// are not there yet. Each is the one place its menu item calls; until its
// owner fills it in it shows nothing and changes nothing.
namespace PendingCommands {

// The HR value matrix workbook.
void CreateHRValueMatrix();
// The two value-picture workbooks of the hidden tools menu.
void CreateValuePicLowerHalfConsolidated();
void CreateValuePicLowerHalfAligned();

}  // namespace PendingCommands
