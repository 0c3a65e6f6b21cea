#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <memory>
#include <string>

// The overall value pictures: on one landscape sheet, the items the client
// does not have now (NEW for a prospect, UNUSED for a client) or has now
// (EXISTING), spread over the five strategic objectives, each column grouped
// by survey section, or over the 11 lifecycle areas in two bands.
//
// Each builds one workbook on the common frame (staged errors), saves it
// under its fixed name in the program folder when auto-save is on and opens
// it for the user; each returns the finished workbook, or nothing when the
// command ended early. Menu callers drop them.
namespace ValuePictures {

// The strategic picture: "Prospect" (exactly) the NEW picture, anything
// else the UNUSED one; "Client" (exactly) then runs the UNUSED lifecycle
// picture as well, once the first workbook is saved.
struct StrategicRun {
    std::unique_ptr<Spreadsheet::Workbook> strategic;
    std::unique_ptr<Spreadsheet::Workbook> lifecycle;  // "Client" only
};
StrategicRun Create_NEW_or_UNUSED_Services_Value_Report(const std::string& ProspectOrClient);
// The strategic picture of the items the client has now.
std::unique_ptr<Spreadsheet::Workbook> mnuExistingStrategicValue_Click();

// The lifecycle picture of new services, with its formatting notice
// (outside the create-all run); with a retention switch on it uses the
// UNUSED wording and shows no notice.
std::unique_ptr<Spreadsheet::Workbook> mnuNewEElifecycleValue_Click();
// The UNUSED lifecycle picture that follows the UNUSED strategic one.
std::unique_ptr<Spreadsheet::Workbook> CreateUnusedEElifecycleValue();
// The lifecycle picture of the items the client has now, with the notice.
std::unique_ptr<Spreadsheet::Workbook> mnuExistingEElifecycleValue_Click();

// The text of the lifecycle pictures' formatting notice.
std::string FormattingNoticeText();

}  // namespace ValuePictures
