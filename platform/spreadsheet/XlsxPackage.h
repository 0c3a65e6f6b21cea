#pragma once

#include <array>
#include <string>
#include <vector>

// Changes to a saved .xlsx package that the writer library cannot make.
namespace Spreadsheet {

// The header of a chart sheet with its pictures: the chart sheet's number
// among the chart sheets (from 1), the header text with its "&G" codes
// (already escaped as saved), and the prepared PNG file of each section
// (left, centre, right; empty where there is none).
struct ChartHeaderPictures {
    int chartSheet = 1;
    std::string header;
    std::array<std::string, 3> files;
};

// Puts the headers with their pictures into the chart sheets of the package
// at `path`; returns the reason of a failure, or the empty text.
std::string AddChartHeaderPictures(const std::string& path, const std::vector<ChartHeaderPictures>& headers);

}  // namespace Spreadsheet
