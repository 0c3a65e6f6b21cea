// Fuzzing target of the old binary workbook reader (.xls), run in this
// process, and of the survey import's use of what it reads: any bytes end
// in a clean result or a clear error, never in a crash, a hang or exhausted
// memory.
#include "ImportSheet.h"
#include "platform/spreadsheet/XlsFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ImportFirstSheet(Spreadsheet::ReadXlsBytes(std::string(reinterpret_cast<const char*>(data), size), false));
    return 0;
}
