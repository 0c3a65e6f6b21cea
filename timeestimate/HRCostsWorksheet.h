#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <memory>

// The HR costs worksheet: every item the client marked as carrying hard
// costs, by survey section (plain items first, starred ones after), with an
// amount and a frequency to enter, the yearly amount and the yearly total.
namespace HRCostsWorksheet {

// The command: builds and protects the worksheet, saves it as
// "HR_Costs_Wksht.xlsx" in the program folder when auto-save is on and
// opens it for the user. Returns the finished workbook (nothing when the
// command ended early); menu callers drop it.
std::unique_ptr<Spreadsheet::Workbook> Create();

}  // namespace HRCostsWorksheet
