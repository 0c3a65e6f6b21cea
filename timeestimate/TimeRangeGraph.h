#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <memory>

// The time-savings range graph, a sales sheet: for 21 company sizes from 0
// employees to a size the user picks, the yearly HR hours (or 40-hour weeks)
// a company spends on the items the profile ticks in the administrative-time
// column, with a low-end and a high-end set of company facts, shown as a
// clustered column chart. A savings graph takes the relief share of them, a
// total graph all of them.
namespace TimeRangeGraph {

// The command: asks its questions (none in a create-all run, which takes
// 100 employees, hours and a relief of 75 %), computes every size (leaving
// TimeArray column 18 at the high-end hours of the largest size), writes
// the chart sheet and the data sheet, saves the workbook as
// "Time_Savings_Range_Graph_(Hours).xlsx" or "..._(Weeks).xlsx" when
// auto-save is on and opens it. Returns the workbook (nothing when an
// answer ended the command); menu callers drop it.
std::unique_ptr<Spreadsheet::Workbook> Create();

}  // namespace TimeRangeGraph
