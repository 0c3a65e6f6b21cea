#pragma once

#include "platform/spreadsheet/XlsxReader.h"

#include <string>

// Reading the cells of an old binary workbook (.xls, Excel 5 to 2003) in the
// calling process: the workbook stream is taken out of its compound file
// (CompoundFile.h) and its records are walked here. Cells come back by position as the
// .xlsx reader gives them: texts, numbers (dates as day numbers), logical
// values, error values, and the stored result of every formula (whose text
// is not decompiled: such a cell's formula is "="). Every size is bounded,
// so a damaged or hostile file ends in a clear error. The program goes
// through XlsReader, which runs this apart from itself.
namespace Spreadsheet {

// Every worksheet (or only the first) of the workbook at `path`, by
// position; a damaged, protected or oversized file ends in a clear error.
ReadResult ReadXlsFile(const std::string& path, bool firstSheetOnly);
// The same for the bytes of such a file.
ReadResult ReadXlsBytes(const std::string& bytes, bool firstSheetOnly);

}  // namespace Spreadsheet
