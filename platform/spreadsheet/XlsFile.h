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

// The worksheets of the workbook at `path` as `scope` says, by position; a
// damaged, protected or oversized file ends in a clear error. Once the
// workbook stream is out of the file, the file's bytes are let go.
ReadResult ReadXlsFile(const std::string& path, const ReadScope& scope);
// The same for the bytes of such a file.
ReadResult ReadXlsBytes(const std::string& bytes, const ReadScope& scope);
// Every worksheet (or only the first), whole.
inline ReadResult ReadXlsFile(const std::string& path, bool firstSheetOnly)
{
    return ReadXlsFile(path, ReadScope{firstSheetOnly});
}
inline ReadResult ReadXlsBytes(const std::string& bytes, bool firstSheetOnly)
{
    return ReadXlsBytes(bytes, ReadScope{firstSheetOnly});
}

}  // namespace Spreadsheet
