#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <memory>
#include <string>
#include <vector>

// The hidden tools' half of the test module: the commands of the home
// form's "Demo Tools" menu that forward here (the offering-list half of the
// module is core/zTestModuleForStuff.h). Each returns what it built for its
// callers and the tests; the menu handlers drop it.
namespace zTestModuleForStuff {

// "Create 4 Bucket Pages": one workbook for each of the first four survey
// sections, with the section's name, its value-matrix count and its items in
// two columns, the asterisk items last; each is saved into the program
// folder when auto-save is on. In the assessment edition it asks first; No
// returns no workbook. Failing steps are passed over, and reported at the
// end of their page.
std::vector<std::unique_ptr<Spreadsheet::Workbook>> CreateFourBucketPages();
// The file name of a section's page: the name with every character a file
// name cannot hold replaced by "-", then " Page.xls".
std::string BucketPageFileName(const std::string& sectionName);

// "Export Selected Array to Excel": asks which shared array to dump (1 to
// 5) and writes it whole from A1 into a new workbook, which is shown; any
// other number leaves the workbook empty; an answer that is no number
// (Cancel and the empty answer included) ends the command.
std::unique_ptr<Spreadsheet::Workbook> ExportSelectedArray();

// "Fee Inclusive Offering HRBIF (excel)": ranks by weighted value, lists
// every ranked item without an asterisk with its impact factor and a "y"
// when the client does it now, and shows the sum of the listed factors. A
// "By Number" preference gets its own order back afterwards.
std::unique_ptr<Spreadsheet::Workbook> ExportFeeInclusiveHRBIF();

}  // namespace zTestModuleForStuff
