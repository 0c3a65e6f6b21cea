#pragma once

#include "platform/Variant.h"
#include "platform/spreadsheet/Workbook.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace WorkbookFrame {
class Run;
}

// The value impact reports: for one strategic objective, or for one of the
// 11 lifecycle areas, the client's current items with their time and cost
// marks beside the items the offering would add, by survey section, and with
// impact ranking on a second sheet of the same items in ranked order (the
// prioritization worksheet); and the time savings report of the items that
// take executive or administrative time.
//
// Each builds one workbook on the common frame (staged errors, the once-only
// auto-save notice), saves it under its fixed name in the program folder when
// auto-save is on and opens it for the user. Each returns the finished
// workbook, or nothing when the command ended early; menu callers drop it.
namespace ValueImpactReports {

// The strategic report of one objective: its title (it may hold a line
// feed), its item count as the area counter gives it, its flag column and
// the file name (".xls" included).
std::unique_ptr<Spreadsheet::Workbook> HRvalueReportGenerator(const std::string& StrategyName,
                                                              int16_t NmbrOfStrategyItems, int16_t StrategyColumn,
                                                              const std::string& ReportFileSaveName);

// The five objectives of the strategic report entries, in menu order.
struct Objective {
    const char* entry;     // the survey form's click handler
    std::string title;     // StrategyName
    const int16_t* count;  // the area counter, read at the click
    int16_t column;
    const char* fileName;
};
const std::vector<Objective>& Objectives();

// "Expense Management (Short Term)": the auto-save notice when due, then the
// question; Yes writes the HR costs worksheet (returned).
std::unique_ptr<Spreadsheet::Workbook> ExpenseManagement();
// The entry "Overall NEW Services Value Picture" of the survey form's
// menu: says that it is inactive.
void InactiveEntry();

// The lifecycle area report of area 1 (Recruiting) to 11 (Separation), held
// in the variant; any other value writes nothing.
std::unique_ptr<Spreadsheet::Workbook> TacticalEeLifeCycleReports(const Variant& TacticReportSelected);

// The area's title as the report shows it: the fixed title of the sales
// edition; otherwise the lifecycle section's name when the section table
// holds the 11 lifecycle sections, else the fixed title. Area 9 is always
// "Employment Compliance".
std::string AreaTitle(int area);
// The area's file name, ".xls" included ("" outside 1 to 11).
std::string AreaFileName(int area);

// The time savings report ("Leveraging_Time_Resources"), walking the survey
// section list (one entry per 25-row page, continuation pages included).
std::unique_ptr<Spreadsheet::Workbook> LeverageTimeResources(const std::vector<std::string>& sectionList);

// The ranked second sheet of a value impact report, added after sheet 1 of
// the run's workbook and filled from the ranked list in its present order;
// then both sheets are named.
enum class Layout { Strategic, Lifecycle };
void AddPrioritizationWorksheet(WorkbookFrame::Run& run, const std::string& areaTitle, int16_t flagColumn,
                                const std::string& sheetTitle, Layout layout);

}  // namespace ValueImpactReports
