#pragma once

// What the fuzzing targets of the workbook readers do with a workbook they
// read: the survey import's table filled from its first sheet and merged
// into the profile, as the import would.
#include "exchange/SurveyWorkbookImport.h"
#include "platform/spreadsheet/XlsxReader.h"

#include <string>

inline void ImportFirstSheet(const Spreadsheet::ReadResult& read)
{
    if (!read.ok() || read.sheets.front().chart)
        return;
    // The table is too large for the stack.
    static SurveyWorkbookImport::ImportTable table;
    std::string errorCell;
    if (SurveyWorkbookImport::FillImportTable(read.sheets.front(), table, errorCell))
        SurveyWorkbookImport::MergeImportTable(table);
}
