// Fuzzing target of the old binary workbook reader (.xls), run in this
// process, and of the survey import's use of what it reads: any bytes end
// in a clean result or a clear error, never in a crash, a hang or exhausted
// memory. The import's block of cells ends as the whole sheet does, with
// the whole sheet's cells of that block.
#include "ImportSheet.h"
#include "platform/spreadsheet/XlsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Spreadsheet::ReadResult whole = Spreadsheet::ReadXlsBytes(bytes, true);
    ImportFirstSheet(whole);
    const Spreadsheet::ReadScope scope{true, 4, 1, 453, 8};
    const Spreadsheet::ReadResult block = Spreadsheet::ReadXlsBytes(bytes, scope);
    if (block.error != whole.error || block.message != whole.message || block.sheets.size() != whole.sheets.size())
        std::abort();
    if (whole.ok()) {
        std::size_t inBlock = 0;
        for (const auto& [place, cell] : whole.sheets[0].cells) {
            if (!scope.contains(place.first, place.second))
                continue;
            ++inBlock;
            const Spreadsheet::ReadCell* kept = block.sheets[0].at(place.first, place.second);
            if (!kept || kept->kind != cell.kind || kept->text != cell.text)
                std::abort();
        }
        if (inBlock != block.sheets[0].cells.size())
            std::abort();
    }
    return 0;
}
