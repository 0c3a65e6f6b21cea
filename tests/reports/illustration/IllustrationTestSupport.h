#pragma once

#include "core/CoreTestSupport.h"
#include "core/PublicVariables.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "platform/spreadsheet/PackageTestSupport.h"
#include "support/Doubles.h"

#include <QString>
#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

// The value illustration sheets' fixtures: an edition's catalogue with its
// sections and counts as the survey's load leaves them, then every area
// counter set to a number of its own, so that each box shows which counter
// it took; and the geometry of a saved sheet read back from its file.
namespace IllustrationTest {

namespace PV = PublicVariables;

// The counters, each with a value no other counter has (the pairs that
// share one catalogue column share one value).
struct Counter {
    int16_t* counter;
    int16_t value;
};
inline const std::vector<Counter>& Counters()
{
    static const std::vector<Counter> counters = {
        {&PV::NmbrOfIncreaseRevenueItems, 21},      {&PV::NmbrOfBusinessProductivityItems, 21},
        {&PV::NmbrOfProtectRevenueItems, 22},       {&PV::NmbrOfExpenseMgmtItems, 23},
        {&PV::NmbrOfLongTermCostContainItems, 24},  {&PV::NmbrOfCostAvoidLawsuitsItems, 25},
        {&PV::NmbrOfCostAvoidFinesItems, 26},       {&PV::NmbrOfLeverageResourcesItems, 27},
        {&PV::NmbrOfTalentAttractItems, 28},        {&PV::NmbrOfEmployeeProductivityItems, 29},
        {&PV::NmbrOfTurnoverItems, 30},             {&PV::NmbrOfAssetProtectionItems, 0},
        {&PV::NmbrOfRecruitingItems, 41},           {&PV::NmbrOfHiringItems, 42},
        {&PV::NmbrOfCompensationItems, 43},         {&PV::NmbrOfBenefitsItems, 44},
        {&PV::NmbrOfPayrollAndTaxItems, 45},        {&PV::NmbrOfPerformanceMgmntItems, 46},
        {&PV::NmbrOfWorkplaceLiabilityItems, 47},   {&PV::NmbrOfSafetyWCItems, 48},
        {&PV::NmbrOfComplianceItems, 49},           {&PV::NmbrOfRecordsHRISItems, 50},
        {&PV::NmbrOfSeparationItems, 0},
    };
    return counters;
}

// The edition's catalogue (187 items), the survey's sections of the preset,
// the counts, then the counters above; auto-save on, no pictures.
inline void Profile(EditionPreset preset)
{
    PV::Qendraarray.clear();
    PV::TacticsArrayAndStartStopNumbers.clear();
    PV::HRVMarray.clear();
    CoreTestSupport::LoadCatalogue(preset);
    PV::FillTacticsArrayAndStartStopNumbers(CoreTestSupport::SectionList(preset));
    PV::NumberItems(PV::LastProfileRow);
    PV::CountItemsPerImpactArea();
    for (const Counter& c : Counters())
        *c.counter = c.value;
    PV::AutoSaveExcelFiles = true;
    PV::WatermarkFound = false;
    PV::LogoFound = false;
}

// The item texts of the catalogue in order.
inline std::vector<std::string> ItemTexts()
{
    std::vector<std::string> items;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (!PV::Qendraarray(row, 0).toString().empty())
            items.push_back(PV::Qendraarray(row, 0).toString());
    return items;
}

// What a saved sheet says of its geometry: the widths of columns and the
// heights of rows as the file stores them, and its merged ranges.
struct Geometry {
    double defaultColumnWidth = 0;
    std::map<int, double> columnWidths;
    std::map<int, double> rowHeights;
    std::set<std::string> merges;

    double width(int column) const
    {
        const auto it = columnWidths.find(column);
        return it == columnWidths.end() ? defaultColumnWidth : it->second;
    }
    // 0 for a row without a height of its own.
    double height(int row) const
    {
        const auto it = rowHeights.find(row);
        return it == rowHeights.end() ? 0 : it->second;
    }
};

inline Geometry ReadGeometry(const std::string& path)
{
    Geometry g;
    pugi::xml_document sheet;
    const std::string xml = PackageTest::Entry(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.load_string(xml.c_str())) << path;
    const pugi::xml_node root = sheet.child("worksheet");
    g.defaultColumnWidth = root.child("sheetFormatPr").attribute("defaultColWidth").as_double();
    for (pugi::xml_node col : root.child("cols").children("col"))
        for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
            g.columnWidths[c] = col.attribute("width").as_double();
    for (pugi::xml_node row : root.child("sheetData").children("row"))
        if (row.attribute("customHeight").as_bool())
            g.rowHeights[row.attribute("r").as_int()] = row.attribute("ht").as_double();
    for (pugi::xml_node merge : root.child("mergeCells").children("mergeCell"))
        g.merges.insert(merge.attribute("ref").as_string());
    return g;
}

// A column width as a file stores it (characters with their padding), in
// pixels: 7 a character of the default font.
inline long Pixels(double storedWidth)
{
    return std::lround(storedWidth * 7);
}

// "E12:R12" for a range of one row.
inline std::string RowSpan(int row, int first, int last)
{
    return Spreadsheet::RelativeAddress({row, first, row, last});
}

inline std::string Text(const Spreadsheet::ReadSheet& sheet, int row, int column)
{
    const Spreadsheet::ReadCell* cell = sheet.at(row, column);
    return cell ? cell->value().toString() : std::string();
}

// The characters of a model cell's text in a font the test asks about, as
// the text's stretches joined by "|".
template <typename Matches>
std::string CharactersWhere(const Spreadsheet::Worksheet& sheet, int row, int column, Matches matches)
{
    const Spreadsheet::CellData* cell = sheet.cellAt(row, column);
    if (!cell)
        return {};
    const std::u16string text = QString::fromStdString(cell->value.toString()).toStdU16String();
    std::u16string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Spreadsheet::CellFont& font =
            i < cell->characterFonts.size() ? cell->characterFonts[i] : cell->style.font;
        if (matches(font))
            shown += text[i];
        else if (!shown.empty() && shown.back() != u'|')
            shown += u'|';
    }
    if (!shown.empty() && shown.back() == u'|')
        shown.pop_back();
    return QString::fromStdU16String(shown).toStdString();
}

}  // namespace IllustrationTest
