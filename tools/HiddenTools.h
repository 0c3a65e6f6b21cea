#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The commands of the hidden "Demo Tools" menus that the home and survey
// forms perform themselves: offering sheets for demonstrations, exports of
// the shared arrays, bulk changes to the client profile, developer listings
// and a word-processor prototype.
//
// The workbooks are built on the common workbook frame (staged failure
// handling: no spreadsheet, a failing step and a failed save are reported)
// and are only shown to the user, never saved into the program folder;
// LastSavedFilePath stays as it was. Each workbook command returns its
// workbook, or nothing when it ended before one was finished; the menu
// handlers drop it.
namespace HiddenTools {

// ---- The survey form's menu.

// "Value Pic - Lower Half - Consolidated": the seven HR strategies one
// column each, under each the catalogue items flagged for it grouped by the
// survey's sections; the expense and time columns list only items no other
// strategy lists, followed by a note.
std::unique_ptr<Spreadsheet::Workbook> ValuePicLowerHalfConsolidated();
// "Value Pic - Lower Half - Aligned": the same columns walked section by
// section, one sheet row per catalogue item.
std::unique_ptr<Spreadsheet::Workbook> ValuePicLowerHalfAligned();

// ---- The home form's menu.

// "recreate value and time input sheet in Excel": asks first; the profile
// array from A1 and, on each item's row, its time assumptions from AS.
// Ends with "done".
std::unique_ptr<Spreadsheet::Workbook> ExportValueAndTimeArrays();

// "Export Time Assumptions Array": each task's positive hour factors as
// one line of text, appended to the items' comments (Yes) or written to a
// stand-alone sheet (No, which returns it).
std::unique_ptr<Spreadsheet::Workbook> ExportTimeAssumptionsArray();
// Appends the positive factors of TimeArray row `timeRow` to `target` by
// the piece rule: the first piece of an empty target "##.0#", every other
// one after " / " in "##.00".
void AppendTimeFactors(std::string& target, int timeRow);

// "Check All Admin's": every catalogue item ticked as done now with
// administrative time, then renumbered, recounted and the home form's count
// label rewritten.
void CheckAllAdmin();

// "Optimize an Strategic Area": asks for an impact column and a maximum,
// marks the highest-ranked items of that column that the client does not do
// now as "proposed initiative" in the ranked list, then copies every such
// mark of the ranked list onto the profile.
void OptimizeAnArea();
// An answer to either question as a 16-bit whole number, a half going to
// the even neighbour ("16.5" is 16, "2.5" is 2); 0 (as Cancel) when it does
// not convert.
int16_t OptimizerNumber(const std::string& answer);
// The column an answer to the first question names: its whole number, when
// that is a column of the profile beyond the names, offered in the prompt or
// not (14, 19); 0 for any other.
int OptimizerColumn(const std::string& answer);

// "Print All Home Screens Menu Names": every menu item of the home form
// with its name, caption and visible and enabled states.
std::unique_ptr<Spreadsheet::Workbook> PrintHomeScreenMenuNames();

// "Create User Specific Sample Profile": the ticks of the profile as
// source lines of a sample profile, one per ticked cell.
std::unique_ptr<Spreadsheet::Workbook> CreateUserSpecificSampleProfile();
// One such line; a double quote in the text is doubled, so the line stays
// valid source.
std::string SampleProfileLine(int row, int column, const std::string& text);

// "Create Word Doc": asks for the company name and types a letter-size
// document of the client's current Recruiting items, which is shown to the
// user. Returns where it was saved, empty when it was not.
std::string CreateWordDoc();
// The line naming the parties of the cost analysis.
inline constexpr const char* ConjunctionLine =
    "(Estimated cost analysis done in conjunction with [Consultant] and [Client contact].)";

}  // namespace HiddenTools
