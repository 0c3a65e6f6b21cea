#pragma once

#include "platform/spreadsheet/XlsxReader.h"

#include <string>

// Reading the cell values of a workbook saved in the old binary format
// (.xls), as a client's older spreadsheet application saves a returned
// survey. The cells come back by position, as the .xlsx reader gives them;
// nothing in the file is run. The library used reads stored values only:
// a formula cell comes back empty.
namespace Spreadsheet {

// Reads every worksheet (or only the first) of the old binary workbook at
// `path`, in a process of its own; a damaged, protected or oversized file
// ends in a clear error.
ReadResult ReadXlsWorkbook(const std::string& path, bool firstSheetOnly = false);
// The same for a workbook held in memory (written to a private temporary
// file, since the library reads files only).
ReadResult ReadXlsWorkbookBytes(const std::string& bytes, bool firstSheetOnly = false);

}  // namespace Spreadsheet
