#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <memory>

// The service hours estimates for pricing: the client's yearly task hours,
// estimated from the time-factor form's boxes as they stand, grouped by the
// provider role that would do each task (payroll, HR, risk and safety,
// benefits, trainer, recruiter), with a rate per role and the costs as live
// formulas, so that the representative can price the offering's services.
//
// Each command asks nothing, builds its one-sheet workbook on the common
// workbook frame (staged failure handling), saves it under its fixed name in
// the program folder when auto-save is on and opens it for the user. Each
// returns the finished workbook, or nothing when the command ended before a
// workbook existed; menu callers drop it.
namespace ServiceHoursEstimates {

// "Service Time Estimate for Pricing": per role the items the client does
// now ("Current Initiatives") and the proposed new ones, their hours, the
// hours to replace scaled by the relief percentage, the new hours and the
// costs. "Service_Hours_Estimate.xlsx".
std::unique_ptr<Spreadsheet::Workbook> mnuServiceHoursEstimate_Click();

// "NEW Services Time Est for Pricing": per role only the proposed new
// items, their hours, a rate to fill in and the costs.
// "NEW_Services_Hours_Estimate.xlsx".
std::unique_ptr<Spreadsheet::Workbook> mnuNEWservicesHrsEst_Click();

}  // namespace ServiceHoursEstimates
