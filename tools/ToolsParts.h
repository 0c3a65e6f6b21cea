#pragma once

#include "platform/Variant.h"
#include "platform/spreadsheet/Workbook.h"
#include "reports/frame/WorkbookFrame.h"

#include <string>

// What the hidden tools' plain workbooks share: the frame they are built on
// and the grid rule by which a shared array lands on a sheet.
namespace ToolsParts {

// A workbook that is only shown: staged failure handling, no look, page
// set-up, footer or pictures, the window's gridlines left on.
WorkbookFrame::GeneratorSettings ShownSettings();

// The first TimeArray row (1 to 590) whose task name is exactly the text;
// 0 for none. Time data follows the names, not the row numbers.
int TimeRowNamed(const std::string& name);

// Element (r, c) of the table goes to sheet row r + 1, column c + 1, as it
// is: texts as texts, numbers as numbers, empty elements as empty cells.
template <class Table>
void WriteGrid(Spreadsheet::Worksheet& sheet, const Table& table)
{
    for (int row = 0; row < Table::rows; ++row)
        for (int column = 0; column < Table::columns; ++column)
            if (!table(row, column).isEmpty())
                sheet.Cells(row + 1, column + 1).SetValue(table(row, column));
}

}  // namespace ToolsParts
