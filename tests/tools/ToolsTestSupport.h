#pragma once

#include "core/ClientDataFileTestSupport.h"
#include "core/CoreTestSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "platform/Clock.h"
#include "platform/spreadsheet/Formula.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

// The hidden tools' tests: the program started as far as the survey form's
// load (catalogue, section list and table of the edition), auto-save on, the
// notice seen, the client "Acme", the clock fixed; and a small catalogue
// written over the loaded one where a test wants to know every row.
namespace ToolsTest {

namespace PV = PublicVariables;

inline constexpr double FixedDay = 45351;  // 29 Feb 2024

inline void Start(EditionPreset preset)
{
    DataFileTestSupport::StartProgram(preset);
    PV::AutoSaveExcelFiles = true;
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    PV::ProspectName = "Acme";
    PV::LastSavedFilePath = "earlier.xlsx";
    SetClock([] { return FixedDay + 0.5; });
}

// Empties every catalogue row, so only the items a test writes are there.
inline void ClearCatalogue()
{
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        for (int column = 0; column < PV::ProfileColumns; ++column)
            PV::Qendraarray(row, column) = Variant();
}

// An item with the catalogue flags "y" in the columns given.
inline void Item(int row, const std::string& name, std::initializer_list<int> flags = {})
{
    PV::Qendraarray(row, 0) = Variant(name);
    for (int column : flags)
        PV::Qendraarray(row, column) = Variant(PV::Flag);
}

// The workbook the command showed last: it lies in a temporary folder, the
// program folder holds nothing of it, and LastSavedFilePath kept its value.
inline Spreadsheet::ReadSheet ShownOnly()
{
    const auto& opened = TestDoubles::shell().opened;
    EXPECT_FALSE(opened.empty());
    if (opened.empty())
        return {};
    EXPECT_NE(std::filesystem::path(opened.back()).parent_path(), std::filesystem::path(TestDoubles::programFolder()));
    EXPECT_TRUE(std::filesystem::is_empty(TestDoubles::programFolder()));
    EXPECT_EQ(PV::LastSavedFilePath, "earlier.xlsx");
    const Spreadsheet::ReadResult read = Spreadsheet::ReadWorkbook(opened.back());
    EXPECT_TRUE(read.ok()) << read.message;
    return read.ok() ? read.sheets.front() : Spreadsheet::ReadSheet();
}

// The value of a read-back cell by its A1 address, as text; "" when empty.
inline std::string At(const Spreadsheet::ReadSheet& sheet, const std::string& address)
{
    const auto area = Spreadsheet::ParseA1Area(address);
    EXPECT_TRUE(area) << address;
    const Spreadsheet::ReadCell* cell = area ? sheet.at(area->row1, area->column1) : nullptr;
    return cell ? cell->value().toString() : std::string();
}

// The last cell that holds something: the sheet's extent.
inline std::pair<int, int> Extent(const Spreadsheet::ReadSheet& sheet)
{
    std::pair<int, int> last{0, 0};
    for (const auto& [at, cell] : sheet.cells)
        if (!cell.value().isEmpty()) {
            last.first = std::max(last.first, at.first);
            last.second = std::max(last.second, at.second);
        }
    return last;
}

// A model cell's text; "" when it holds nothing.
inline std::string Text(const Spreadsheet::Worksheet& sheet, int row, int column)
{
    const Spreadsheet::CellData* cell = sheet.cellAt(row, column);
    return cell ? cell->value.toString() : std::string();
}

}  // namespace ToolsTest
