#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <memory>

// The value illustration sheets: one-page sales sheets drawn in worksheet
// cells from the catalogue's counts (never from the client's answers): the
// HR value matrix and the three value pyramids.
//
// The matrix runs the whole workbook frame (the one-time auto-save notice,
// the stage messages, the closing warning); the pyramids run the reduced
// one, passing over every failing step and showing no message. Each saves
// its workbook under its fixed name in the program folder when auto-save is
// on and opens it for the user. Each returns the finished workbook, or
// nothing when the command ended before a workbook existed; menu callers
// drop it. None reads CreatingAllReports.
namespace ValueIllustrations {

// "HR Value Matrix": the 7 HR objectives against the 7 components of
// profitability, and the items of each survey section per objective, with
// their totals. "HR_Value_Matrix.xlsx". The survey form's, the home form's
// and the value matrix screen's commands all come here.
std::unique_ptr<Spreadsheet::Workbook> CreateHRValueMatrix();

// "HR Value Pyramid": profits, 7 business strategies, 7 HR strategies and
// the 11 lifecycle areas as HR tactics, the catalogue in four columns below.
// "HRValuePyramid.xlsx".
std::unique_ptr<Spreadsheet::Workbook> CreateHRValuePyramid();

// "HR Outsourcing Value Pyramid": the business's cashflow, 7 business-impact
// areas (five broken down by service area), the 4 service areas, the
// catalogue in four columns below. "HRoutsourcingValuePyramid.xlsx".
std::unique_ptr<Spreadsheet::Workbook> HROutsourcingValuePyramid();

// "Employee Lifecycle Value Pyramid": the 11 lifecycle areas in two rows of
// boxes joined by arrows under the business results, the catalogue by
// survey section below. "YarrelvaluePyramid.xlsx".
std::unique_ptr<Spreadsheet::Workbook> YarrelvaluePyramid();

}  // namespace ValueIllustrations
