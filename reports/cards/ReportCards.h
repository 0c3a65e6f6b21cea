#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <memory>

// The report cards and summary pages: the HR business impact report card
// (the dashboard), the lifecycle impact score card, the seven-advantage
// summary page and the workbook of six single-value pages.
//
// Each command builds its workbook on the common workbook frame (skipping
// form: a failing statement is passed over, no message), saves it under its
// fixed name in the program folder when auto-save is on and opens it for the
// user. Each returns the finished workbook, or nothing when the command
// ended before a workbook existed; menu callers drop it.
namespace ReportCards {

// "HR Business Impact Report Card / Dashboard (Strategic && Tactical)": the
// five strategic score rows, then the four service areas or the 11
// lifecycle areas, with targets and the proposed deliverables when the
// selected solutions are shown. "Report_Card.xlsx", or
// "Report_Card_Before_After.xlsx" when ranked with the selected solutions.
std::unique_ptr<Spreadsheet::Workbook> mnuCreateReportCard_Click();

// "Employee Lifecycle Impact Report Card / Dashboard (Tactical)": the 11
// lifecycle areas and the survey's service areas. "Yarrel_Report_Card.xlsx".
std::unique_ptr<Spreadsheet::Workbook> mnuCreateYarrelreportCard_Click();

// "7 Advantage Summary Page": asks first (unless CreatingAllReports) and
// may end there; in the four-area layout it offers the detailed counts.
// "7_Advantage_Summary_Page.xlsx" or "7_Advantage_Summary_Page_(detailed).xlsx".
std::unique_ptr<Spreadsheet::Workbook> mnu7AdvantageSummaryPage_Click();

// "Create all 6 Sheets (Excel)": a notice (unless CreatingAllReports), then
// one workbook of six single-value sheets. "6_Tiered_EE_Lifecycle_Sheets.xlsx".
std::unique_ptr<Spreadsheet::Workbook> mnuSingleValuePages_Click();

// ---------------------------------------------------------------------------
// Parts of the commands that stand on their own.

// The proposed deliverables of the report card: the ranked items the client
// does not do yet whose comment proposes them, in rank order, from A63 down
// to A122 and on from F63 (further names go on down column F); then the
// heading in A61 with their number and, in A62, their impact-factor points.
struct Deliverables {
    int count = 0;
    int points = 0;
};
Deliverables WriteProposedDeliverables(Spreadsheet::Worksheet& sheet);

// Where the next line of a single-value sheet goes once a catalogue row has
// been examined: sheet 1 breaks from B to D and from D to F when the row
// passes (NumberOfBuckets + n) / 3 + 6, going on at row 7; sheets 2 to 6
// break once, from B to D, when it passes (NumberOfBuckets + n) / 2 + 3,
// going on at row 4. The last column takes all further rows.
struct ListPosition {
    int row = 0;
    int column = 0;
    bool operator==(const ListPosition&) const = default;
};
ListPosition ApplyColumnRule(int sheetIndex, ListPosition position, int numberOfBuckets, int n);

}  // namespace ReportCards
