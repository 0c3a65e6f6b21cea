// Fuzzing target of the workbook reader and the survey import's use of it:
// any bytes end in a clean result or a clear error, never in a crash, a
// hang or exhausted memory.
#include "exchange/SurveyWorkbookImport.h"
#include "platform/spreadsheet/XlsxReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Spreadsheet::ReadResult read =
        Spreadsheet::ReadWorkbookBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (!read.ok() || read.sheets.front().chart)
        return 0;
    // The table is too large for the stack.
    static SurveyWorkbookImport::ImportTable table;
    std::string errorCell;
    if (SurveyWorkbookImport::FillImportTable(read.sheets.front(), table, errorCell))
        SurveyWorkbookImport::MergeImportTable(table);
    return 0;
}
