#pragma once

#include "platform/spreadsheet/XlsxReader.h"

#include <string>

// Reading the cell values of a workbook saved in the old binary format
// (.xls), as a client's older spreadsheet application saves a returned
// survey. The cells come back by position, as the .xlsx reader gives them;
// nothing in the file is run. A formula cell gives the result the file
// stored with it.
//
// The reading runs in a small program of its own, hrprofile-xls-reader,
// which lies beside the running program and is started for each file with
// limits on its memory and time: a damaged or hostile file that makes the
// reading fail, loop or grow ends that program only. While it reads, the
// windows repaint and take no input; after a moment a box with Cancel shows.
namespace Spreadsheet {

// Reads the worksheets of the old binary workbook at `path` as `scope`
// says (the reader program hands back only the cells asked for); a damaged,
// protected or oversized file ends in a clear error, a reading that runs
// past the time limit in TimedOut, Cancel in Cancelled.
ReadResult ReadXlsWorkbook(const std::string& path, const ReadScope& scope);
// The same for a workbook held in memory (written to a private temporary
// file, since the reader program is given a path).
ReadResult ReadXlsWorkbookBytes(const std::string& bytes, const ReadScope& scope);
// Every worksheet (or only the first), whole.
inline ReadResult ReadXlsWorkbook(const std::string& path, bool firstSheetOnly = false)
{
    return ReadXlsWorkbook(path, ReadScope{firstSheetOnly});
}
inline ReadResult ReadXlsWorkbookBytes(const std::string& bytes, bool firstSheetOnly = false)
{
    return ReadXlsWorkbookBytes(bytes, ReadScope{firstSheetOnly});
}

// The file name of the reader program, beside the running program.
inline constexpr const char* XlsReaderProgramName = "hrprofile-xls-reader";
// Tests start another program in its place (empty: the one beside the
// running program) and shorten the time limit (0: the standard 30 s).
void SetXlsReaderProgram(const std::string& program);
void SetXlsReadTimeLimit(int milliseconds);

}  // namespace Spreadsheet
