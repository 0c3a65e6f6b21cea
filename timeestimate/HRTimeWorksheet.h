#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <array>
#include <memory>

namespace WorkbookFrame {
class Run;
}

// The HR time worksheet: the items that take the client's executive time
// (left half) beside those that take administrative time (right half), by
// survey section, with hours and frequency entries, yearly hours, totals,
// the recaptured share and the cost and value of that time. In estimate mode
// the client's estimated hours, rates and profile factors are filled in.
namespace HRTimeWorksheet {

// Makes the next worksheet the estimate variant; set by the time-factor
// form's estimate button (and the create-all runner) right before it runs
// the command, cleared by the command when it ends.
extern bool TimeWkshtEstimateMode;

// The captions of the time-factor form's factor labels Label1(0) to
// Label1(17), in the order of the factors in Qendraarray row 0 columns 7 to
// 24; the estimate's profile block names its first 13 factors with them.
extern const std::array<const char*, 18> TimeFactorCaptions;

// The command: builds the worksheet, protects it, saves it as
// "HR_Time_Wksht.xlsx" (or "HR_Time_Wksht_Estimate.xlsx" in estimate mode)
// in the program folder when auto-save is on, opens it for the user and
// clears TimeWkshtEstimateMode. Returns the finished workbook (nothing when
// the command ended early); menu callers drop it.
std::unique_ptr<Spreadsheet::Workbook> Create();

// The estimate fill on the laid-out sheet, before it is protected. The two
// rows are the total rows of the executive and the administrative half.
void FillEstimate(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, int executiveTotalRow,
                  int administrativeTotalRow);

}  // namespace HRTimeWorksheet
