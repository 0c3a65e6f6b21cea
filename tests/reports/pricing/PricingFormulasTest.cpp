// The estimates' formulas as a spreadsheet application computes them: the
// saved workbooks of the pricing profile converted to csv by LibreOffice
// headless, checked against the figures the hours and rates give.
#include "reports/pricing/ServiceHoursEstimates.h"

#include "PricingTestSupport.h"
#include "platform/spreadsheet/XlsxWriter.h"
#include "support/LibreOffice.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace PricingTest;

// One csv line split into its fields; a quoted field may hold commas and
// doubled quotes.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                fields.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

// The csv's cells by row and column from 1.
using Grid = std::map<std::pair<int, int>, std::string>;

Grid ReadCsv(const std::string& path)
{
    Grid grid;
    std::ifstream in(path);
    std::string line;
    for (int row = 1; std::getline(in, line); ++row) {
        const std::vector<std::string> fields = Fields(line);
        for (std::size_t column = 0; column < fields.size(); ++column)
            if (!fields[column].empty())
                grid[{row, static_cast<int>(column) + 1}] = fields[column];
    }
    return grid;
}

std::string Value(const Grid& grid, const std::string& address)
{
    const auto area = Spreadsheet::ParseA1Area(address);
    const auto found = grid.find({area->row1, area->column1});
    return found == grid.end() ? std::string() : found->second;
}

using ComputedFormulas = Profile;

TEST_F(ComputedFormulas, SumsAndCostsOfBothEstimates)
{
    ASSERT_TRUE(ServiceHoursEstimates::mnuServiceHoursEstimate_Click());
    const auto book = ServiceHoursEstimates::mnuNEWservicesHrsEst_Click();
    ASSERT_TRUE(book);
    // The NEW rates start at 0: a copy with two rates typed over them.
    const std::string folder = TestDoubles::programFolder();
    Spreadsheet::Worksheet& sheet = book->Worksheets(1);
    sheet.Range("G4").SetValue(Variant(50.0));
    sheet.Range("G9").SetValue(Variant(40.0));
    ASSERT_TRUE(Spreadsheet::SaveWorkbook(*book, folder + "/NEW_with_rates.xlsx").ok);

    // Values unformatted (the last option), so the numbers come as numbers.
    const std::string failed = LibreOffice::Convert(
        {folder + "/Service_Hours_Estimate.xlsx", folder + "/NEW_Services_Hours_Estimate.xlsx",
         folder + "/NEW_with_rates.xlsx"},
        "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,false,false", folder + "/csv", folder + "/lo-profile");
    ASSERT_EQ(failed, "");

    // Summary hours 1 / 3 / 4, 8 / 0 / 8 and 0 / 16 / 16 (Payroll, HR,
    // Recruiter); costs are total hours times 75, 110 and 95.
    const Grid all = ReadCsv(folder + "/csv/Service_Hours_Estimate.csv");
    const std::pair<const char*, const char*> service[] = {
        {"D10", "9"},   {"E10", "19"},  {"F10", "28"}, {"I4", "300"}, {"I5", "880"},
        {"I6", "0"},    {"I8", "0"},    {"I9", "1520"}, {"I10", "2700"}, {"G5", "110"},
    };
    for (const auto& [address, expected] : service)
        EXPECT_EQ(Value(all, address), expected) << "Service_Hours_Estimate " << address;

    // The rates start at 0; the NEW hours are 3, 0 and 16.
    const Grid added = ReadCsv(folder + "/csv/NEW_Services_Hours_Estimate.csv");
    const std::pair<const char*, const char*> newServices[] = {
        {"E10", "19"}, {"I4", "0"}, {"I9", "0"}, {"I10", "0"}, {"G4", "0"},
    };
    for (const auto& [address, expected] : newServices)
        EXPECT_EQ(Value(added, address), expected) << "NEW_Services_Hours_Estimate " << address;
    const Grid rated = ReadCsv(folder + "/csv/NEW_with_rates.csv");
    const std::pair<const char*, const char*> typedRates[] = {{"I4", "150"}, {"I9", "640"}, {"I10", "790"}};
    for (const auto& [address, expected] : typedRates)
        EXPECT_EQ(Value(rated, address), expected) << "with rates typed, " << address;
}

}  // namespace
