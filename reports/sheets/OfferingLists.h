#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <memory>

// The offering lists of the survey and home forms: what the offering firm
// does, from the catalogue alone (the three-types list also marks what the
// client does now). Each command builds its workbook on the common workbook
// frame, saves it under its fixed name in the program folder when auto-save
// is on (the variant with headings never saves) and opens it for the user.
// Each returns the finished workbook, or nothing when the command ended
// before a workbook existed; menu callers drop it.
namespace OfferingLists {

// "What We Do - Functions / Tactics": every item by the areas of the survey
// area list, the "*" items last in each area, flowing down four list
// columns of a landscape page. "Functional_Service_List.xlsx". In the
// lifecycle sales edition (IsSalesEdition and IsYarrelEdition) it writes
// the all-services list instead.
std::unique_ptr<Spreadsheet::Workbook> mnuWhatWeDoFunctionally_Click();

// "What We Do - Strategic Impact": the items of the five strategic areas,
// one column each, under the survey sections. Portrait and fitted to one
// page, or, when Landscape2page is set, landscape at full scale over two
// pages. Landscape2page is cleared on every way out, so one landscape
// request gives one landscape list. "Value_Focused_Service_List.xlsx".
std::unique_ptr<Spreadsheet::Workbook> mnuWhatWeDoStrategically_Click();

// The three types of HR work, one coloured column each (compliance, keeping
// up, ahead of the competition), the items the client does at the foot of
// each column; the columns end on one row. "3_types_of_HR.xlsx".
std::unique_ptr<Spreadsheet::Workbook> mnuShow3GroupedList_Click();

// The same three columns downwards from row 4, done items pale yellow,
// after the question "Include Headings?" (Yes: a row for each section of
// the section table). Shown, never saved into the program folder.
std::unique_ptr<Spreadsheet::Workbook> Create3GroupedListWithHeadings();

}  // namespace OfferingLists
