#pragma once

#include "platform/spreadsheet/RangeFormat.h"
#include "platform/spreadsheet/ShapeFormat.h"
#include "platform/spreadsheet/Sheet.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A chart sheet with its series, axes, title, legend and plot area.
namespace Spreadsheet {

struct ChartText {
    std::string text;
    const std::string& Text() const { return text; }
    void SetText(const std::string& value) { text = value; }
    // Characters.Text of a title is the title's text.
    ChartText& Characters() { return *this; }
};

struct DataLabelsInfo {
    bool showValue = false;
    std::string numberFormat;
    void SetShowValue(bool on) { showValue = on; }
    void SetNumberFormat(const std::string& format) { numberFormat = format; }
};

class ChartSheet;

class Series {
public:
    const std::string& Name() const { return name_; }
    // A text, or a reference "=Sheet1!R18C1" (R1C1 or A1).
    void SetName(const std::string& name) { name_ = name; }
    const std::string& Values() const { return values_; }
    void SetValues(const std::string& reference) { values_ = reference; }
    const std::string& XValues() const { return xValues_; }
    void SetXValues(const std::string& reference) { xValues_ = reference; }
    bool HasDataLabels() const { return hasDataLabels_; }
    void SetHasDataLabels(bool on) { hasDataLabels_ = on; }
    DataLabelsInfo& DataLabels() { return labels_; }
    const DataLabelsInfo& dataLabels() const { return labels_; }
    struct FormatRef {
        ThreeDFormat& ThreeD() { return series->threeD_; }
        ShadowFormat& Shadow() { return series->shadow_; }
        LineFormat& Line() { return series->line_; }
        Series* series;
    };
    FormatRef Format() { return {this}; }
    const ThreeDFormat& threeD() const { return threeD_; }
    const ShadowFormat& shadow() const { return shadow_; }
    const LineFormat& line() const { return line_; }
    // Removes the series from its chart; the reference is dead afterwards.
    void Delete();

private:
    friend class ChartSheet;
    explicit Series(ChartSheet& chart) : chart_(&chart) {}
    ChartSheet* chart_;
    std::string name_;
    std::string values_;
    std::string xValues_;
    bool hasDataLabels_ = false;
    DataLabelsInfo labels_;
    ThreeDFormat threeD_;
    ShadowFormat shadow_;
    LineFormat line_;
};

struct AxisInfo {
    bool hasTitle = false;
    ChartText title;
    std::string numberFormat;
    struct TickLabelsRef {
        AxisInfo* axis;
        void SetNumberFormat(const std::string& format) { axis->numberFormat = format; }
        const std::string& NumberFormat() const { return axis->numberFormat; }
    };
    bool HasTitle() const { return hasTitle; }
    void SetHasTitle(bool on) { hasTitle = on; }
    ChartText& AxisTitle() { return title; }
    TickLabelsRef TickLabels() { return {this}; }
};

struct ChartLegend {
    int position = xlLegendPositionBottom;
    int Position() const { return position; }
    void SetPosition(int value) { position = value; }
};

// A chart sheet: the sheet is the chart, as the object model's chart sheet is.
class ChartSheet : public Sheet {
public:
    int ChartType() const { return chartType_; }
    void SetChartType(int type) { chartType_ = type; }

    Series& NewSeries();
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    // From 1; AutomationError when there is no such series.
    Series& SeriesCollection(int index);
    Series& FullSeriesCollection(int index) { return SeriesCollection(index); }
    // Deletes series n when it exists; false (and nothing changed) when not.
    bool DeleteSeries(int index);

    bool HasTitle() const { return hasTitle_; }
    void SetHasTitle(bool on) { hasTitle_ = on; }
    ChartText& ChartTitle() { return title_; }
    AxisInfo& Axes(int type, int group = xlPrimary);
    bool HasLegend() const { return hasLegend_; }
    void SetHasLegend(bool on) { hasLegend_ = on; }
    ChartLegend& Legend() { return legend_; }
    // Data labels showing each point's value on every series.
    void ApplyDataLabels(bool showValue = true);
    struct PlotAreaRef {
        ChartSheet* chart;
        InteriorRef Interior();
    };
    PlotAreaRef PlotArea() { return {this}; }
    // The legend elements (msoElementLegend...) move the legend; any other
    // element is recorded.
    void SetElement(int element);
    // xlLocationAsNewSheet with a name renames the chart sheet; a chart
    // placed on a worksheet is not offered.
    void Location(int where, const std::string& name = {});

    const std::vector<std::unique_ptr<Series>>& series() const { return series_; }
    const ChartText& chartTitle() const { return title_; }
    const AxisInfo& categoryAxis() const { return axes_[0]; }
    const AxisInfo& valueAxis() const { return axes_[1]; }
    const ChartLegend& legend() const { return legend_; }
    bool plotAreaNoFill() const { return plotNoFill_; }
    std::optional<long> plotAreaFill() const { return plotFill_; }
    const std::vector<int>& elements() const { return elements_; }

private:
    friend class Workbook;
    friend class Series;
    ChartSheet(Workbook& workbook, std::string name) : Sheet(workbook, std::move(name), true, xlLandscape) {}
    void renameReferences(const std::string& oldName, const std::string& newName);

    int chartType_ = xlColumnClustered;
    std::vector<std::unique_ptr<Series>> series_;
    bool hasTitle_ = false;
    ChartText title_;
    std::array<AxisInfo, 2> axes_{};
    bool hasLegend_ = true;
    ChartLegend legend_;
    bool plotNoFill_ = false;
    std::optional<long> plotFill_;
    std::vector<int> elements_;
};

}  // namespace Spreadsheet
