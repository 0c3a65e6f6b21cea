/*
 * Holds the editing side of a chart sheet: adding, finding and deleting series, and changing axes,
 * labels, legend and plot area. The sheet owns its series through a vector of pointers, so a
 * reference to one stays good while others come and go, until that series is deleted. Indexes
 * taken from callers count from 1 and are shifted to the vector's 0.
 */
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ModelInternals.h"

#include <algorithm>

namespace Spreadsheet {

using namespace ModelInternals;

// ----------------------------------------------------------------- Charts

void Series::Delete()
{
    // A series does not know its index, so it is looked up by address in the list that owns it.
    // Later series then move down by one.
    ChartSheet* chart = chart_;
    auto& list = chart->series_;
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& s) { return s.get() == this; });
    if (it != list.end())
        list.erase(it);  // destroys this series: nothing may follow
}

Series& ChartSheet::NewSeries()
{
    series_.push_back(std::unique_ptr<Series>(new Series(*this)));
    return *series_.back();
}

Series& ChartSheet::SeriesCollection(int index)
{
    if (index < 1 || index > SeriesCount())
        throw AutomationError("The series " + std::to_string(index) + " does not exist");
    return *series_[static_cast<std::size_t>(index - 1)];
}

bool ChartSheet::DeleteSeries(int index)
{
    if (index < 1 || index > SeriesCount())
        return false;
    series_.erase(series_.begin() + (index - 1));
    return true;
}

AxisInfo& ChartSheet::Axes(int type, int group)
{
    // Category (1) and value (2) map to slots 0 and 1. This test also keeps the subtraction below
    // inside the array.
    if ((type != xlCategory && type != xlValue) || group != xlPrimary)
        throw AutomationError("The chart has no such axis");
    return axes_[static_cast<std::size_t>(type - 1)];
}

void ChartSheet::ApplyDataLabels(bool showValue)
{
    for (auto& s : series_) {
        s->hasDataLabels_ = showValue;
        s->labels_.showValue = showValue;
    }
}

InteriorRef ChartSheet::PlotAreaRef::Interior()
{
    // The callbacks capture the chart itself, since the PlotAreaRef is a short-lived temporary.
    // They must not outlive the chart.
    ChartSheet* c = chart;
    return InteriorRef(
        [c](std::optional<long> color) {
            c->plotFill_ = color;
            // Before the first write both the fill and this flag are unset; writing no colour sets
            // the flag, which is what tells the two states apart.
            c->plotNoFill_ = !color.has_value();
        },
        [c]() { return c->plotFill_; });
}

void ChartSheet::SetElement(int element)
{
    elements_.push_back(element);
    switch (element) {
    // Hiding the legend leaves its last position in place.
    case msoElementLegendNone: hasLegend_ = false; break;
    case msoElementLegendRight: hasLegend_ = true; legend_.position = xlLegendPositionRight; break;
    case msoElementLegendTop: hasLegend_ = true; legend_.position = xlLegendPositionTop; break;
    case msoElementLegendLeft: hasLegend_ = true; legend_.position = xlLegendPositionLeft; break;
    case msoElementLegendBottom: hasLegend_ = true; legend_.position = xlLegendPositionBottom; break;
    default: break;
    }
}

void ChartSheet::Location(int where, const std::string& name)
{
    if (where != xlLocationAsNewSheet)
        throw AutomationError("A chart can only be placed on a chart sheet here");
    if (!name.empty())
        SetName(name);
}

void ChartSheet::renameReferences(const std::string& oldName, const std::string& newName)
{
    for (auto& s : series_) {
        // A name is a reference only when it starts with '='; plain text that happens to contain
        // the sheet's name stays as it is.
        if (!s->name_.empty() && s->name_.front() == '=')
            s->name_ = RenameSheetInFormula(s->name_, oldName, newName);
        s->values_ = RenameSheetInFormula(s->values_, oldName, newName);
        s->xValues_ = RenameSheetInFormula(s->xValues_, oldName, newName);
    }
}

}  // namespace Spreadsheet
