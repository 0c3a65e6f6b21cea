#pragma once

#include "platform/spreadsheet/Workbook.h"
#include "reports/frame/WorkbookFrame.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// What the two service hours estimates share: the provider roles and their
// columns, the frame settings and sheet set-up, the hours preparation from
// the time-factor form, the factor rows, the item tests in section order,
// the rate and cost columns of the summary, the title and the save.
namespace PricingSheet {

// A provider role: its number in Qendraarray column 25, its summary row
// and label in column C, its item columns (text, and hours right of it),
// the captions of its total lines in rows 17 to 19, and its default rate.
struct Role {
    int number;
    int summaryRow;
    const char* summaryLabel;
    int textColumn;
    const char* currentCaption;  // row 17
    const char* newCaption;      // row 18
    const char* totalCaption;    // row 19
    double defaultRate;
    int hoursColumn() const { return textColumn + 1; }
};

extern const std::array<Role, 6> Roles;

// Where the role blocks begin: "Current Initiatives" (or, in the NEW
// estimate, "NEW Proposed Initiatives") in row 21, the items from row 22.
inline constexpr int FirstBlockRow = 21;

// The frame of both estimates: staged failure handling, no notice, font
// size 10, landscape, margins 0.5 / 0.6 / 0.5 / 0.5 inch, fitted 1 page wide
// and 2 tall, no footer, logo, watermark or gridline setting.
WorkbookFrame::GeneratorSettings FrameSettings(const char* fileName);

// The start both estimates share: the frame's start, the column widths,
// the report font on every cell and the horizontal centring of the page,
// the hours preparation (also when no workbook could be made: the hours do
// not depend on it) and the factor rows. False when the command has ended.
bool Begin(WorkbookFrame::Run& run);

// The hours preparation: TimeArray column 18 of rows 1 to 590 from the
// factors as they stand in the time-factor form's boxes (typed and not yet
// stored included; the form is loaded hidden when it is not loaded), then
// each catalogue item's hours into Qendraarray column 50 from the first
// TimeArray row of the same text. A formula result without a value counts
// as 0; a row without an item, or an item without a task, keeps its column
// 50.
void PrepareServiceHours();

// The relief percentage of the form's box divided by 100; 0 when the box
// holds no number.
double ReliefFactor();

// The catalogue rows of each role in section order that the client does
// now (ticked in column 1), or that are proposed: not ticked, and the
// comment begins with exactly "proposed" (case-sensitive). One walk over
// the sections gives the rows of all roles, in the order of Roles.
enum class ItemKind { Current, Proposed };
using RoleItems = std::array<std::vector<int>, 6>;
RoleItems ItemsOfRoles(ItemKind kind);

// The item's hours (Qendraarray column 50) in arithmetic: nothing, or a
// text that is no number, counts as 0.
double ItemHours(int profileRow);

// Writes the items one row each from `firstRow` down: the item's text in
// the role's text column, its hours unrounded beside it. Returns the sum of
// their hours.
double WriteItems(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, int firstRow, const Role& role,
                  const std::vector<int>& profileRows);

// A role's total line: the caption in its text column and the hours rounded
// down beside it.
void WriteTotalLine(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, int row, const Role& role,
                    const char* caption, double hours);

// A bold, single-underlined heading.
void WriteHeading(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, int row, int column, const char* text);

// D3 to F3 right-aligned and the role labels in C4 to C9, right-aligned.
void WriteSummaryLabels(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet);

// The rate column G and the cost column I of the summary: the caption in
// G3, the rates in G4 to G9 (currency numbers the user types over), G3 to G9
// centred; "Total Cost" in I3, the cost formula and its format in I4 to I9,
// their sum in I10, I3 to I10 centred.
struct CostColumns {
    const char* rateCaption;
    std::array<double, 6> rates;
    const char* costFormulaR1C1;
    const char* costFormat;
};
void WriteCostColumns(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, const CostColumns& columns);

// The rate as typing "$75" leaves it: the number with a currency format.
inline constexpr const char* RateFormat = "$#,##0";

// A1: PEOnameslang, the estimate's title text and ProspectName; bold, 18
// point.
void WriteTitle(WorkbookFrame::Run& run, Spreadsheet::Worksheet& sheet, const char* titleText);

}  // namespace PricingSheet
