#pragma once

#include "platform/spreadsheet/CellStyle.h"
#include "platform/spreadsheet/Chart.h"
#include "platform/spreadsheet/Codes.h"
#include "platform/spreadsheet/FormatCondition.h"
#include "platform/spreadsheet/Formula.h"
#include "platform/spreadsheet/PageSetup.h"
#include "platform/spreadsheet/Range.h"
#include "platform/spreadsheet/RangeFormat.h"
#include "platform/spreadsheet/Shape.h"
#include "platform/spreadsheet/ShapeFormat.h"
#include "platform/spreadsheet/Sheet.h"
#include "platform/spreadsheet/Validation.h"
#include "platform/spreadsheet/ValidationList.h"
#include "platform/spreadsheet/Window.h"
#include "platform/spreadsheet/Worksheet.h"

#include <memory>
#include <string>
#include <vector>

// The in-memory workbook that the report generators fill. It is shaped after
// the part of the spreadsheet object model they use, so that each call of a
// generator maps onto one call here: sheets, cells and ranges, fonts, fills,
// borders, alignment, merges, number formats, page set-up, headers and
// footers with pictures, inserted pictures and shapes, list validation,
// format conditions, protection and the clustered column chart.
//
// Property "X" is read with X() and written with SetX(value); the numeric
// codes are the spreadsheet application's own (the xl... constants below).
// A range operation merges into what each cell already has, as the
// spreadsheet application does; formats set on whole rows, whole columns or
// all cells also apply to cells written later. Nothing is calculated: the
// value of a formula cell is empty until a spreadsheet application opens the
// saved file.
//
// A call the spreadsheet application would refuse (a sheet index out of
// range, an invalid address or sheet name, a picture file it cannot read)
// throws AutomationError; the generators' frame treats it as a failed
// statement.
//
// Each object has a header of its own (Codes.h, CellStyle.h, RangeFormat.h,
// Validation.h, ValidationList.h, FormatCondition.h, Range.h, ShapeFormat.h,
// Shape.h, PageSetup.h, Sheet.h, Worksheet.h, Chart.h, Window.h); this one
// holds the workbook and brings in all of them, so callers include it alone.
namespace Spreadsheet {

class Workbook {
public:
    // A new workbook holds one worksheet, "Sheet1", as version 16 gives it.
    Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // The spreadsheet application this layer stands for.
    static constexpr int ApplicationVersion() { return 16; }
    static constexpr double InchesToPoints(double inches) { return inches * 72.0; }
    // A report's fixed file name as saved with this version: ".xls" gets an "x".
    static std::string SavedFileName(const std::string& fileName);

    int SheetsCount() const { return static_cast<int>(sheets_.size()); }
    // From 1, in order; AutomationError when out of range or unknown.
    Sheet& Sheets(int index);
    Sheet& Sheets(const std::string& name);
    int WorksheetsCount() const;
    Worksheet& Worksheets(int index);
    int ChartsCount() const;
    ChartSheet& Charts(int index);
    // Sheets.Add with After (or Before): a new worksheet named "SheetN",
    // which becomes the active sheet.
    Worksheet& AddSheetAfter(Sheet& after);
    Worksheet& AddSheetBefore(Sheet& before);
    // Charts.Add: a new chart sheet "ChartN" before the active sheet, which
    // becomes the active sheet.
    ChartSheet& AddChart();

    Sheet& ActiveSheet() { return *active_; }
    const Sheet& activeSheet() const { return *active_; }
    ChartSheet& ActiveChart();
    Window ActiveWindow() { return Window(*this); }

    const std::vector<std::unique_ptr<Sheet>>& sheets() const { return sheets_; }

private:
    friend class Sheet;
    std::string newName(const char* stem, int& counter) const;
    void rename(Sheet& sheet, const std::string& name);
    int indexOf(const Sheet& sheet) const;
    Sheet* findSheet(const std::string& name) const;

    std::vector<std::unique_ptr<Sheet>> sheets_;
    Sheet* active_ = nullptr;
    int sheetCounter_ = 1;
    int chartCounter_ = 0;
};

}  // namespace Spreadsheet
