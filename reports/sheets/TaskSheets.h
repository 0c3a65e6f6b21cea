#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <memory>

// The task sheets: the client's picture from the survey ticks, section by
// section of the survey area list. Each command builds its workbook on the
// common workbook frame (staged failure handling, the one-time auto-save
// notice), saves it under its fixed name in the program folder when
// auto-save is on and opens it for the user. None asks a question of its
// own, so the create-all run changes nothing in them. Each returns the
// finished workbook, or nothing when the command ended before a workbook
// existed; menu callers drop it.
namespace TaskSheets {

// "All CURRENT Tasks, Products, Services": the items the client does now,
// page by page of the survey, with their executive-time, administrative-time
// and fees / costs marks, in blocks of four columns.
// "Current_HR_Functions.xlsx".
std::unique_ptr<Spreadsheet::Workbook> mnuCurrentStuff_Click();

// "All NEW Tasks, Products, Services": the items the client does not do
// now, section by section with the "*" items last, under their count.
// "New_HR_Services.xlsx".
std::unique_ptr<Spreadsheet::Workbook> mnuNewStuff_Click();

// "Current AND New, Side-by-Side": current items with their marks beside
// the new items, section by section; with the ranking mode on, a second
// sheet lists the same items in impact-rank order.
// "Current_and_New_HR_Services.xlsx".
std::unique_ptr<Spreadsheet::Workbook> mnuCurrentAndNewStuff_Click();

// "New Functional Do/Don't Report for Online version": current items beside
// the new ones, these split into fee-inclusive and reduced-rate ("*")
// items, section by section of the section table. It saves under the
// side-by-side sheet's name, "Current_and_New_HR_Services.xlsx", so the
// later of the two replaces the other (the user is asked first).
std::unique_ptr<Spreadsheet::Workbook> mnuCurrentAndNewStuff_Click2();

}  // namespace TaskSheets
