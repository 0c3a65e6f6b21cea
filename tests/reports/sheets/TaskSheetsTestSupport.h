#pragma once

#include "core/ClientDataFileTestSupport.h"
#include "core/CoreTestSupport.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "home/frmHome.h"
#include "platform/forms/Menus.h"
#include "platform/spreadsheet/Formula.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "survey/frmSurvey.h"
#include "support/Doubles.h"
#include "timeestimate/WorksheetTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// The task sheets' tests: the program started as far as the survey form's
// load (the catalogue, the area list and the section table of the edition),
// with auto-save on, the notice already seen and nothing ticked.
namespace TaskSheetsTest {

namespace PV = PublicVariables;

inline void Start(EditionPreset preset, const std::string& client = "Acme")
{
    DataFileTestSupport::StartProgram(preset);
    PV::AutoSaveExcelFiles = true;
    Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    PV::ProspectName = client;
}

// Runs a menu item by its name, as its menu would: of the home form (its
// hidden demo tools shown first) or of the survey form. False when the form
// has no such item, or it is hidden or disabled.
inline bool TriggerEntry(bool home, const char* item)
{
    if (!home)
        return Menus::Trigger(&frmSurvey::instance(), item);
    frmHome& form = frmHome::instance();
    Menus::SetVisible(&form, "mnuDemoTools", true);
    return Menus::Trigger(&form, item);
}

using WorksheetTest::Item;
// The item rows of Qendraarray from first to last.
inline std::vector<int> Items(int first, int last)
{
    return WorksheetTest::ItemRows(first, last);
}

// Ticks the columns named by their digits ("125": done now, executive time,
// interest).
inline void Tick(int row, const std::string& columns)
{
    for (char column : columns)
        PV::Qendraarray(row, column - '0') = Variant(PV::Tick);
}

inline void TickAll(const std::string& columns)
{
    for (int row : Items(1, PV::LastProfileRow))
        Tick(row, columns);
}

// A sheet of a workbook saved in the program folder, by its index from 0.
inline Spreadsheet::ReadSheet Saved(const std::string& fileName, std::size_t index = 0)
{
    const Spreadsheet::ReadResult read = Spreadsheet::ReadWorkbook(TestDoubles::programFolder() + "/" + fileName);
    EXPECT_TRUE(read.ok()) << read.message;
    if (!read.ok() || read.sheets.size() <= index)
        return {};
    return read.sheets[index];
}

// The text of a read-back cell by its A1 address; "" when empty.
inline std::string At(const Spreadsheet::ReadSheet& sheet, const std::string& address)
{
    const auto area = Spreadsheet::ParseA1Area(address);
    EXPECT_TRUE(area) << address;
    const Spreadsheet::ReadCell* cell = area ? sheet.at(area->row1, area->column1) : nullptr;
    return cell ? cell->value().toString() : std::string();
}

struct CellCase {
    const char* address;
    std::string text;
};

inline void ExpectCells(const Spreadsheet::ReadSheet& sheet, const std::vector<CellCase>& cases)
{
    for (const CellCase& c : cases)
        EXPECT_EQ(At(sheet, c.address), c.text) << c.address;
}

// How often each text stands in the sheet's cells.
inline std::map<std::string, int> TextCounts(const Spreadsheet::ReadSheet& sheet)
{
    std::map<std::string, int> counts;
    for (const auto& [at, cell] : sheet.cells)
        ++counts[cell.value().toString()];
    return counts;
}

// A whole-catalogue case of a layout: cells named by catalogue rows, so
// built once the catalogue is loaded.
struct LayoutCase {
    EditionPreset preset;
    std::function<std::vector<CellCase>()> cells;
};

inline void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << CoreTestSupport::PresetName(c.preset);
}

inline std::string LayoutCaseName(const testing::TestParamInfo<LayoutCase>& info)
{
    return CoreTestSupport::PresetName(info.param.preset);
}

// Every catalogue item and every given heading stands exactly once in the
// sheet, and nothing stands right of the last column.
inline void ExpectEachOnce(const Spreadsheet::ReadSheet& sheet, const std::vector<std::string>& headings,
                           int lastColumn)
{
    const std::map<std::string, int> counts = TextCounts(sheet);
    const auto count = [&](const std::string& text) { return counts.count(text) ? counts.at(text) : 0; };
    for (int row : Items(1, PV::LastProfileRow))
        EXPECT_EQ(count(Item(row)), 1) << Item(row);
    for (const std::string& heading : headings)
        EXPECT_EQ(count(heading), 1) << heading;
    for (const auto& [at, cell] : sheet.cells)
        EXPECT_LE(at.second, lastColumn) << cell.value().toString();
}

// The texts of the area list's entries that open a section.
inline std::vector<std::string> SectionHeadings(EditionPreset preset)
{
    std::vector<std::string> headings;
    for (const std::string& entry : CoreTestSupport::SectionList(preset))
        if (entry.find("(continued...)") == std::string::npos)
            headings.push_back(entry);
    return headings;
}

// The style of a cell of the model by its A1 address.
inline Spreadsheet::CellStyle StyleAt(const Spreadsheet::Worksheet& sheet, const std::string& address)
{
    const auto area = Spreadsheet::ParseA1Area(address);
    EXPECT_TRUE(area) << address;
    return area ? sheet.styleAt(area->row1, area->column1) : Spreadsheet::CellStyle();
}

// The characters (from 1) of a cell's text that are single underlined.
inline std::vector<int> UnderlinedCharacters(const Spreadsheet::Worksheet& sheet, const std::string& address)
{
    const auto area = Spreadsheet::ParseA1Area(address);
    std::vector<int> underlined;
    const Spreadsheet::CellData* cell = area ? sheet.cellAt(area->row1, area->column1) : nullptr;
    if (!cell)
        return underlined;
    for (std::size_t i = 0; i < cell->characterFonts.size(); ++i)
        if (cell->characterFonts[i].underline == Spreadsheet::xlUnderlineStyleSingle)
            underlined.push_back(static_cast<int>(i) + 1);
    return underlined;
}

inline std::vector<int> Span(int first, int last)
{
    std::vector<int> span;
    for (int i = first; i <= last; ++i)
        span.push_back(i);
    return span;
}

inline bool NoBorder(const Spreadsheet::CellStyle& style)
{
    for (const Spreadsheet::CellBorder& border : style.borders)
        if (border.visible())
            return false;
    return true;
}

inline bool HairlineBox(const Spreadsheet::CellStyle& style)
{
    for (const Spreadsheet::CellBorder& border : style.borders)
        if (!border.visible() || border.weight != Spreadsheet::xlHairline)
            return false;
    return true;
}

// The page set-up all task sheets share.
inline void ExpectTaskSheetPage(const Spreadsheet::Worksheet& sheet, const std::string& titleRows)
{
    const Spreadsheet::PageSettings& page = sheet.pageSetup();
    EXPECT_DOUBLE_EQ(page.TopMargin(), 0.25 * 72);
    EXPECT_DOUBLE_EQ(page.BottomMargin(), 0.6 * 72);
    EXPECT_DOUBLE_EQ(page.LeftMargin(), 0.5 * 72);
    EXPECT_DOUBLE_EQ(page.RightMargin(), 0.5 * 72);
    EXPECT_DOUBLE_EQ(page.HeaderMargin(), 0.3 * 72);
    EXPECT_DOUBLE_EQ(page.FooterMargin(), 0.3 * 72);
    EXPECT_EQ(page.Orientation(), Spreadsheet::xlPortrait);
    EXPECT_EQ(page.PrintTitleRows(), titleRows);
    EXPECT_EQ(page.RightFooter(), "&\"Arial,Italic\"&4" + PV::ProductLongName + " " + PV::PEOnameFormal);
    EXPECT_FALSE(sheet.displayGridlines());
    EXPECT_EQ(sheet.styleAt(200, 30).font.size, 8);
    EXPECT_EQ(sheet.styleAt(200, 30).font.name, PV::ReportFontName);
}

inline void ExpectWidths(const Spreadsheet::Worksheet& sheet, const std::vector<double>& widths)
{
    for (std::size_t i = 0; i < widths.size(); ++i)
        EXPECT_DOUBLE_EQ(sheet.columnWidth(static_cast<int>(i) + 1), widths[i]) << "column " << i + 1;
}

}  // namespace TaskSheetsTest
