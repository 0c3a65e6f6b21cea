#pragma once

#include "core/CoreTestSupport.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "support/Doubles.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace CardsTestSupport {

// A sample-like profile over the full catalogue of the edition: the
// section table and counts as the survey's load leaves them, a client
// name, about two items in five ticked and every seventh unticked item
// proposed; ranked when `rankingMode` is 1 or 2.
inline void SampleProfile(EditionPreset preset, int16_t rankingMode, bool selectedSolutions)
{
    namespace PV = PublicVariables;
    PV::Qendraarray.clear();
    PV::TacticsArrayAndStartStopNumbers.clear();
    PV::HRVMarray.clear();
    RankingTaskList::QendraarrayRanked.clear();
    CoreTestSupport::LoadCatalogue(preset);
    PV::FillTacticsArrayAndStartStopNumbers(CoreTestSupport::SectionList(preset));
    PV::NumberItems(PV::LastProfileRow);
    PV::ProspectName = "Brightwater Logistics";
    PV::Qendraarray(0, 6) = Variant(PV::ProspectName);
    PV::TotalItemsChecked = 0;
    int unticked = 0;
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        if (PV::Qendraarray(row, 0) == Variant(""))
            continue;
        if ((row * 7) % 10 < 4) {
            PV::Qendraarray(row, 1) = Variant(PV::Tick);
            ++PV::TotalItemsChecked;
        } else if (++unticked % 7 == 0) {
            PV::Qendraarray(row, 6) = Variant("proposed for next year");
        }
    }
    PV::CountItemsPerImpactArea();
    PV::CreateImpactSheets = rankingMode;
    PV::ShowSelectedSolutionsAndImpact = selectedSolutions;
    PV::AutoSaveExcelFiles = true;
    if (rankingMode > 0)
        RankingTaskList::RankTaskList(rankingMode == 1);
}

// The first sheet (or every sheet) of a workbook saved in the program folder.
inline Spreadsheet::ReadResult Saved(const std::string& fileName)
{
    return Spreadsheet::ReadWorkbook(TestDoubles::programFolder() + "/" + fileName);
}

inline std::string Text(const Spreadsheet::ReadSheet& sheet, int row, int column)
{
    const Spreadsheet::ReadCell* cell = sheet.at(row, column);
    return cell ? cell->value().toString() : std::string();
}

// The text of a cell of the model, "" for none.
inline std::string TextAt(const Spreadsheet::Worksheet& sheet, int row, int column)
{
    const Spreadsheet::CellData* cell = sheet.cellAt(row, column);
    return cell ? cell->value.toString() : std::string();
}

// One score row of a card as a reader sees it: its label in A, the score
// text and the column where the bar ends (3, C, for a zero score), and the
// text in Y.
struct BarRow {
    int row;
    std::string label;
    std::string score;
    int end;
    std::string aside;
    bool operator==(const BarRow&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const BarRow& bar)
{
    return out << "{" << bar.row << ", \"" << bar.label << "\", \"" << bar.score << "\", " << bar.end << ", \""
               << bar.aside << "\"}";
}

// Reads a score row from the model. The bar is the run of cells from D with
// a thin top edge, all in one colour, its score text in its last cell; a
// zero score is C filled red with its text in D. A run that changes colour
// or a text elsewhere reads as end 0.
inline BarRow ReadBar(const Spreadsheet::Worksheet& sheet, int row)
{
    using namespace Spreadsheet;
    BarRow bar{row, TextAt(sheet, row, 1), {}, 0, TextAt(sheet, row, 25)};
    const auto thinTop = [&](int column) {
        const CellBorder top = sheet.styleAt(row, column).borders[SideTop];
        return top.visible() && top.weight == xlThin;
    };
    if (!thinTop(4)) {
        if (sheet.styleAt(row, 3).fill == std::optional<long>(255)) {
            bar.end = 3;
            bar.score = TextAt(sheet, row, 4);
        }
        return bar;
    }
    int end = 4;
    while (end < 23 && thinTop(end + 1))
        ++end;
    for (int column = 4; column <= end; ++column)
        if (sheet.styleAt(row, column).fill != sheet.styleAt(row, 4).fill)
            return bar;
    bar.end = end;
    bar.score = TextAt(sheet, row, end);
    return bar;
}

inline std::vector<BarRow> ReadBars(const Spreadsheet::Worksheet& sheet, const std::vector<int>& rows)
{
    std::vector<BarRow> bars;
    for (const int row : rows)
        bars.push_back(ReadBar(sheet, row));
    return bars;
}

// A target after a bar: its text and the column it stands in (the column
// after the bar, or after the extension that the target reaches).
struct TargetRow {
    int row;
    std::string text;
    int column;
    bool operator==(const TargetRow&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TargetRow& target)
{
    return out << "{" << target.row << ", \"" << target.text << "\", " << target.column << "}";
}

// The first text right of the bar's end, up to X.
inline TargetRow ReadTarget(const Spreadsheet::Worksheet& sheet, int row)
{
    const BarRow bar = ReadBar(sheet, row);
    for (int column = bar.end + 1; column <= 24; ++column)
        if (!TextAt(sheet, row, column).empty())
            return {row, TextAt(sheet, row, column), column};
    return {row, {}, 0};
}

}  // namespace CardsTestSupport
