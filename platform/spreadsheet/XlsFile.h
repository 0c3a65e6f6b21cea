#pragma once

#include "platform/spreadsheet/XlsxReader.h"

#include <string>

// Reading the cells of an old binary workbook (.xls) in the calling process.
// Only the reader process calls it: the program itself goes through
// XlsReader, so that a file the library cannot cope with ends that process
// only.
namespace Spreadsheet {

// Every worksheet (or only the first) of the workbook at `path`, by
// position; a damaged, protected or oversized file ends in a clear error.
ReadResult ReadXlsFile(const std::string& path, bool firstSheetOnly);

}  // namespace Spreadsheet
