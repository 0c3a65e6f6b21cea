#pragma once

#include "core/PublicVariables.h"
#include "platform/Variant.h"
#include "platform/spreadsheet/XlsxReader.h"

#include <string>
#include <vector>

// The import of a survey workbook the client returned: the cells of its
// first sheet, read by their positions in the survey format, become ticks
// (added, never removed), comments and the asked time factors of the
// profile; then the survey's first page and the home form's count show the
// result.
namespace SurveyWorkbookImport {

// The cells read from the workbook, each at its own sheet row and column
// (C17 is (17, 3)); a cell that is empty leaves its place empty. Each
// import starts it afresh.
using ImportTable = PublicVariables::ProfileTable;
extern ImportTable ExcelSurveyArray;

// The command: asks, finds the survey file in the program folder (".xls"
// before ".xlsx", either recognised by its bytes; a name taken by a folder,
// a pipe or a link to nothing only when neither name holds a file), reads
// the cells it looks at and merges them. A file that cannot be read changes
// nothing and says why.
void ImportExcelSurvey();

// Fills the table from rows 4 to 453, columns A to H, of the sheet. False,
// with the cell's address, when one of them holds an error value.
bool FillImportTable(const Spreadsheet::ReadSheet& sheet, ImportTable& table, std::string& errorCell);
// Why the table is not this program's survey, naming the cell; empty when
// it is: from row 4 on a value in column A of every row of the item block,
// an item text in B beside each item number, and below the block one row
// with A empty, the introduction and the fifteen questions in B, each where
// the survey puts it.
std::string LayoutProblem(const ImportTable& table);

// What a merge left out or changed, for the closing message.
struct MergeNotes {
    // The answers the time-factor form would refuse typed: the question
    // and the cell ("\"Total number of Employees?\" (cell C27)").
    std::vector<std::string> leftOut;
    // The texts stored otherwise than read (cleaned or cut), and the first
    // of them ("the comment of \"Exit Interviews\"").
    int changedTexts = 0;
    std::string firstChanged;
};

// Merges the table into the profile: marks and comments of the rows whose
// column B names a catalogue item, and the fifteen answers below the first
// row whose column A is empty. Imported texts are cleaned for the data file
// and comments cut to what the survey screen takes; an answer the
// time-factor form would refuse typed (no number where one is asked, another
// payroll answer than "Yes" or "No", a text longer than a box takes) leaves
// its factor empty. A time factor that changes sets TimeFactorsChanged.
MergeNotes MergeImportTable(const ImportTable& table);

}  // namespace SurveyWorkbookImport
