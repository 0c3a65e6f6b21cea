#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <memory>

// The one-page landscape sheet of the questions that drive the HR time
// estimate, for a prospect to fill in by hand, with a shadowed text box that
// recommends the firm's employment profile survey. It reads no client data.
// Every step that fails is passed over and nothing is ever shown.
namespace TimeProfileQuestionsPage {

inline constexpr const char* FileName = "Time_Profile_Questions.xls";

// Builds, saves (with auto-save on) and shows the page, and minimises the
// home window; returns the workbook (nothing when none could be made).
std::unique_ptr<Spreadsheet::Workbook> Create();

}  // namespace TimeProfileQuestionsPage
