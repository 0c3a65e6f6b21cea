/*
 * Tells done items of the survey profile from new ones and writes the cells that the value impact
 * reports have in common. An Item is just a table pointer and a row, so its tests read the shared
 * global tables at the moment they are asked, and the larger tests are built from the smaller
 * ones. Functions that take a Run wrap their cell writes in run.Do themselves. Those that take
 * only a cell or a sheet do not, so the caller wraps them to bring them under the frame's error
 * handling.
 */
#include "reports/impact/ImpactParts.h"

#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/spreadsheet/TextFit.h"
#include "reports/frame/WorkbookFrame.h"
#include "timeestimate/WorksheetParts.h"

#include <algorithm>

namespace ImpactParts {

namespace PV = PublicVariables;
using namespace Spreadsheet;

namespace {
// Whether a cell equals the empty text: nothing or an empty text (a number
// never does). The lists ask it of every catalogue row several times.
bool IsBlank(const Variant& cell)
{
    return cell.isEmpty() || (cell.isText() && cell.text().empty());
}
}  // namespace

bool Item::named() const
{
    return !IsBlank(cell(0));
}

bool Item::done() const
{
    return PV::IsTicked(cell(1));
}

bool Item::notDone() const
{
    // Not the negation of done(): a cell that is neither blank nor ticked makes both false, and
    // the item then lands in neither the current nor the new list.
    return IsBlank(cell(1));
}

bool Item::flagged(int column) const
{
    return PV::IsFlagged(cell(column));
}

bool Item::starred() const
{
    const Variant& name = cell(0);
    // Only the very last character counts, so "Payroll*" is starred and "Payroll* " with a
    // trailing blank is not. The empty test must come before back(), which needs at least one
    // character.
    return name.isText() && !name.text().empty() && name.text().back() == '*';
}

bool Item::interest() const
{
    return PV::IsTicked(cell(5));
}

bool Item::proposed() const
{
    return PV::IsProposedComment(cell(6));
}

bool Item::open() const
{
    return done() && IsBlank(cell(2)) && IsBlank(cell(3)) && IsBlank(cell(4));
}

Item ProfileItem(int row)
{
    // The row is not checked here; the caller keeps it within the table.
    return {&PV::Qendraarray, row};
}

Item RankedItem(int row)
{
    return {&RankingTaskList::QendraarrayRanked, row};
}

bool IsCurrentItem(const Item& item, int flagColumn)
{
    return item.named() && item.flagged(flagColumn) && item.done();
}

bool IsNewItem(const Item& item, int flagColumn)
{
    return item.named() && item.flagged(flagColumn) && item.notDone();
}

std::pair<int, int> SectionRows(int k)
{
    const auto row = [](const Variant& cell) {
        // A cell that yields no 16-bit integer counts as 0. Two such cells give {1, 0}, a range
        // whose last row lies before its first, so a loop from first to last does nothing.
        return std::clamp<int>(Numbers::ToInteger16(cell).value_or(0), 0, PV::LastProfileRow);
    };
    return {std::max(1, row(PV::TacticsArrayAndStartStopNumbers(1, k))), row(PV::TacticsArrayAndStartStopNumbers(2, k))};
}

std::string UCase(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

void BeginCommand()
{
    PV::ErrorStage = 0;
}

WorkbookFrame::GeneratorSettings ReportSettings(const std::string& fileName)
{
    // Handed back by value, so a report can add its own margins, title rows and panes before it
    // builds the Run.
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Staged;
    s.autoSaveNotice = true;
    s.look.fontSize = 8;
    s.look.footer = WorkbookFrame::Footer::Standard;
    s.logo = WorkbookFrame::Logo::RightHeader;
    s.logoColumn = 7;
    s.fileName = fileName;
    return s;
}

void ListColumnWidths(WorkbookFrame::Run& run, Worksheet& sheet, double e, double g)
{
    const double widths[] = {38, 5, 5, 5, e, 38, g};
    for (int column = 1; column <= 7; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(widths[column - 1]); });
}

void TextCell(CellRange cell, const std::string& text, double size, bool bold)
{
    cell.SetValue(text);
    cell.Font().SetSize(size);
    if (bold)
        cell.Font().SetBold(true);
}

void ObjectiveLabel(CellRange cell)
{
    TextCell(cell, "Business Impact Objective:", 13, true);
}

std::string PreparedBy()
{
    return WorksheetParts::PreparedBy("    for    ");
}

void DateCell(CellRange cell, double size, bool bold)
{
    cell.SetValue(Today());
    // A date value shows as the spreadsheet application shows a date it is
    // given.
    cell.SetNumberFormat("m/d/yyyy");
    cell.Font().SetSize(size);
    if (bold)
        cell.Font().SetBold(true);
    cell.SetHorizontalAlignment(2);
}

void CountWithUnderlinedNew(CellRange cell, int count, const std::string& rest)
{
    const std::string digits = std::to_string(count);
    cell.SetValue(digits + rest);
    // Characters counts from 1. For 12 the text starts "12 New", the digits take 2 places and the
    // blank 1, so the underline starts at 2 + 2 = 4 and covers 3 letters. `rest` must therefore
    // begin with one blank and "New".
    cell.Characters(static_cast<int>(digits.size()) + 2, 3).Font().SetUnderline(xlUnderlineStyleSingle);
}

void ObjectiveTitle(CellRange cell, const std::string& title)
{
    cell.SetValue(title);
    cell.Font().SetBold(true);
    cell.Font().SetSize(12);
    cell.SetHorizontalAlignment(3);
    cell.SetVerticalAlignment(2);
    cell.SetWrapText(true);
    cell.Interior().SetColor(GoldColor);
    cell.Borders().SetWeight(3);
    // Comes last because the height needed depends on the text, font size and wrapping set above.
    GrowRowToWrappedText(cell.Parent(), cell.Row());
}

void LifecycleAreaLabel(CellRange cell, const std::string& title)
{
    cell.SetValue("Tactical Employee Lifecycle Area:   " + UCase(title));
    cell.Font().SetBold(true);
    cell.Font().SetSize(13);
    // 33 is the length of the label up to and including its colon; change it together with the
    // text.
    cell.Characters(1, 33).Font().SetUnderline(xlUnderlineStyleSingle);
}

void MarkLabels(Worksheet& sheet, int row, bool twoLines)
{
    const char* labels[3][2] = {{"Exec\nTime", "Exec Time"}, {"Admin\n Time", "Admin Time"}, {"Fees /\nCosts", "Fees / Costs"}};
    for (int i = 0; i < 3; ++i)
        sheet.Cells(row, 2 + i).SetValue(labels[i][twoLines ? 0 : 1]);
    CellRange marks = sheet.Range(row, 2, row, 4);
    // The alignment codes differ by direction: 3 is centred across but bottom down, while 2 is
    // left across and centred down.
    marks.SetHorizontalAlignment(3);
    marks.SetVerticalAlignment(3);
    marks.SetWrapText(true);
    marks.Font().SetSize(6);
    marks.Font().SetBold(true);
    // On one line the labels are still wider than their columns and wrap.
    GrowRowToWrappedText(sheet, row);
}

void CurrentItemRow(WorkbookFrame::Run& run, Worksheet& sheet, int row, const Item& item, bool openMark)
{
    run.Do([&] { sheet.Cells(row, 1).SetValue(item.cell(0)); });
    if (item.interest())
        run.Do([&] { WorkbookFrame::InterestFill(sheet.Range(row, 1, row, 4)); });
    run.Do([&] { sheet.Range(row, 1, row, 4).Borders().SetWeight(xlHairline); });
    run.Do([&] {
        for (int column = 2; column <= 4; ++column)
            sheet.Cells(row, column).SetValue(item.cell(column));
    });
    run.Do([&] {
        CellRange marks = sheet.Range(row, 2, row, 4);
        marks.Font().SetName("Wingdings");
        marks.Font().SetBold(true);
        marks.SetHorizontalAlignment(3);
    });
    // Narrower than the interest fill above, which also covers the name in A; an item may get
    // both.
    if (openMark && item.open())
        run.Do([&] { WorkbookFrame::InterestFill(sheet.Range(row, 2, row, 4)); });
}

// Unlike CurrentItemRow, this leaves the choice of yellow to the caller, since reports mark new
// items by different tests.
void NewItemRow(WorkbookFrame::Run& run, Worksheet& sheet, int row, const Item& item, bool yellow)
{
    run.Do([&] { sheet.Cells(row, 6).SetValue(item.cell(0)); });
    run.Do([&] { sheet.Cells(row, 7).SetValue(" "); });
    if (yellow)
        run.Do([&] { WorkbookFrame::InterestFill(sheet.Cells(row, 6)); });
    run.Do([&] { sheet.Cells(row, 6).Borders().SetWeight(xlHairline); });
}

}  // namespace ImpactParts
