#include "platform/spreadsheet/XlsFile.h"

#include <freexl.h>

#include <cstdio>
#include <memory>

namespace Spreadsheet {
namespace {

const char* const DamagedStart = "The workbook is damaged and cannot be read: ";

ReadResult Failed(ReadError error, const std::string& message)
{
    ReadResult result;
    result.error = error;
    result.message = message;
    return result;
}

// The reason, for the user, of a code the library returns.
ReadResult FailedWith(int code, const std::string& path)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return Failed(ReadError::NotFound, "The file \"" + path + "\" was not found or cannot be opened.");
    case FREEXL_INSUFFICIENT_MEMORY: return Failed(ReadError::TooLarge, "The workbook is too large to be read.");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return Failed(ReadError::NotAWorkbook, "The file is not a workbook.");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
        return Failed(ReadError::Damaged, std::string(DamagedStart) + "its file structure is broken.");
    default:
        return Failed(ReadError::Damaged, std::string(DamagedStart) + "its sheets are broken (code " +
                                              std::to_string(code) + ").");
    }
}

struct Closer {
    void operator()(const void* handle) const { freexl_close(handle); }
};
using Handle = std::unique_ptr<const void, Closer>;

int DaysFromCivil(int y, int m, int d)
{
    // Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// A date, time or both as the library spells them ("2020-01-02",
// "12:30:00", "2020-01-02 12:30:00"), as the day number the .xlsx reader
// gives (days since 1899-12-30 with the day's fraction).
bool DayNumber(const std::string& text, double& number)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) >= 3) {
        number = DaysFromCivil(y, mo, d) - DaysFromCivil(1899, 12, 30);
    } else if (std::sscanf(text.c_str(), "%2d:%2d:%2d", &h, &mi, &s) == 3) {
        number = 0;
    } else {
        return false;
    }
    number += (h * 3600 + mi * 60 + s) / 86400.0;
    return true;
}

}  // namespace

ReadResult ReadXlsFile(const std::string& path, bool firstSheetOnly)
{
    const void* opened = nullptr;
    const int code = freexl_open(path.c_str(), &opened);
    const Handle handle(opened);  // closed on every path, also after a failed open
    if (code != FREEXL_OK)
        return FailedWith(code, path);
    unsigned int info = 0;
    if (freexl_get_info(opened, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        return Failed(ReadError::Damaged, "The workbook is protected by a password and cannot be read.");
    unsigned int sheetCount = 0;
    if (freexl_get_info(opened, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK || sheetCount == 0)
        return Failed(ReadError::NotAWorkbook, "The workbook holds no sheet.");
    if (firstSheetOnly)
        sheetCount = 1;

    ReadResult result;
    std::size_t textBytes = 0;
    for (unsigned int index = 0; index < sheetCount && index <= 0xFFFF; ++index) {
        ReadSheet sheet;
        const char* name = nullptr;
        if (freexl_get_worksheet_name(opened, static_cast<unsigned short>(index), &name) == FREEXL_OK && name)
            sheet.name = name;
        unsigned int rows = 0;
        unsigned short columns = 0;
        int status = freexl_select_active_worksheet(opened, static_cast<unsigned short>(index));
        if (status == FREEXL_OK)
            status = freexl_worksheet_dimensions(opened, &rows, &columns);
        if (status != FREEXL_OK)
            return FailedWith(status, path);
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue value;
                status = freexl_get_cell_value(opened, row, column, &value);
                if (status != FREEXL_OK)
                    return FailedWith(status, path);
                ReadCell cell;
                switch (value.type) {
                case FREEXL_CELL_INT:
                    cell.kind = ReadCell::Kind::Number;
                    cell.number = value.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell.kind = ReadCell::Kind::Number;
                    cell.number = value.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: {
                    const std::string text = value.value.text_value ? value.value.text_value : "";
                    if (value.type != FREEXL_CELL_TEXT && value.type != FREEXL_CELL_SST_TEXT &&
                        DayNumber(text, cell.number)) {
                        cell.kind = ReadCell::Kind::Number;
                        break;
                    }
                    textBytes += text.size();
                    if (textBytes > MaxTextBytes)
                        return Failed(ReadError::TooLarge, "The workbook is too large to be read.");
                    cell.kind = ReadCell::Kind::Text;
                    cell.text = text;
                    break;
                }
                default: continue;  // nothing there
                }
                sheet.cells.emplace(std::make_pair(static_cast<int>(row) + 1, column + 1), std::move(cell));
            }
        }
        result.sheets.push_back(std::move(sheet));
    }
    return result;
}

}  // namespace Spreadsheet
