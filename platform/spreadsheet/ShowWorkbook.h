#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <string>

// Handing a finished workbook to the user: saving it and opening it in the
// desktop's spreadsheet application, in place of the spreadsheet application
// that used to stay open with the new workbook.
namespace Spreadsheet {

struct ShowResult {
    bool saved = false;     // written somewhere: at the target or in a temporary folder
    bool atTarget = false;  // written at the target path
    std::string path;       // where it was written; empty when nowhere
    std::string failure;    // why the target could not be written; empty when it was (or was not tried)
};

// With autoSave, saves the workbook at targetPath (in the program folder).
// When the file exists the user is asked first whether to replace it; No
// keeps it and saves the workbook in a fresh temporary folder only. A file
// with a lock file beside it (".~lock.NAME#": open in a spreadsheet
// application, or left so by one that crashed) is replaced only when the
// user says so; No keeps it and saves the copy in a temporary folder. Any
// failed save is reported with the path and the reason, and a copy is saved
// in a temporary folder so nothing is lost. Without autoSave the workbook is
// saved in a fresh temporary folder only, or, when no temporary folder can
// be made, at targetPath as with autoSave but without a copy, and under a
// name of its own when a file stands there ("Book1.xlsx" becomes
// "Book2.xlsx", "Report.xlsx" "Report (2).xlsx"), so nothing is replaced
// and nobody is asked. Temporary
// folders go where TMPDIR says, or in the system's own when TMPDIR names no
// folder. The saved file is then opened; when that fails and the file lies
// only in a temporary folder, a message says where it is.
//
// Message boxes carry the application title.
ShowResult ShowToUser(const Workbook& workbook, const std::string& targetPath, bool autoSave);

// The create-all run: between these calls workbooks are saved but not
// opened, and failures are gathered. EndShowBatch opens the folder that
// holds the saved workbooks once and shows the failures, if any, together in
// one message box.
void BeginShowBatch();
void EndShowBatch();
bool ShowBatchActive();

// The lock file a spreadsheet application keeps beside a file it has open.
std::string LockFilePath(const std::string& path);

}  // namespace Spreadsheet
