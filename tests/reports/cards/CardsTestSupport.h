#pragma once

#include "core/CoreTestSupport.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "support/Doubles.h"

#include <string>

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

// The catalogue items flagged "y" in the column: all of them, those ticked,
// and those unticked with a proposing comment.
enum class Items { All, Ticked, Proposed };
inline int CountItems(int flagColumn, Items which)
{
    namespace PV = PublicVariables;
    int count = 0;
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        if (PV::Qendraarray(row, 0).toString().empty() || PV::Qendraarray(row, flagColumn).toString() != "y")
            continue;
        const std::string tick = PV::Qendraarray(row, 1).toString();
        const std::string comment = PV::Qendraarray(row, 6).toString();
        if (which == Items::All || (which == Items::Ticked && tick == PV::Tick) ||
            (which == Items::Proposed && tick.empty() && comment.rfind("proposed", 0) == 0))
            ++count;
    }
    return count;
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

}  // namespace CardsTestSupport
