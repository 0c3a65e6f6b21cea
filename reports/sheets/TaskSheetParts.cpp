/*
 * Writes the cells that the task and offering sheets have in common, from title rows to item rows.
 * The caller supplies the Run and the target cell, and neighbouring cells are reached by offset
 * from it, so a block can stand in any column with room to its right. The writing goes through
 * run.Do in small steps whose lambdas capture locals by reference, so they rely on being called
 * before the helper returns. ComparisonSettings prepares the frame, and BeginComparison then fills
 * the top of the started sheet.
 */
#include "reports/sheets/TaskSheetParts.h"

#include "core/PublicVariables.h"
#include "platform/Clock.h"
#include "platform/spreadsheet/TextFit.h"
#include "reports/sheets/SheetItems.h"
#include "timeestimate/WorksheetParts.h"

namespace TaskSheetParts {

using namespace Spreadsheet;
namespace PV = PublicVariables;
using WorkbookFrame::Run;

// The settings are returned by value, so a caller can adjust its own copy before starting a run,
// as ComparisonSettings does with the frozen panes.
WorkbookFrame::GeneratorSettings Settings(const char* fileName, const char* printTitleRows, int logoColumn,
                                          double logoGap)
{
    WorkbookFrame::GeneratorSettings settings;
    settings.errorForm = WorkbookFrame::ErrorForm::Staged;
    settings.autoSaveNotice = true;
    settings.look.fontSize = 8;
    settings.look.margins = {0.25, 0.6, 0.5, 0.5, 0.3, 0.3};
    settings.look.zoom = 100;
    settings.look.printTitleRows = printTitleRows;
    settings.look.footer = WorkbookFrame::Footer::Standard;
    settings.logo = WorkbookFrame::Logo::RightHeader;
    settings.logoColumn = logoColumn;
    settings.logoGap = logoGap;
    settings.fileName = fileName;
    return settings;
}

std::string Title(const std::string& subject)
{
    return (PV::IsSalesEdition ? PV::PEOorHRO : std::string("HR")) + " Business Value Assessment - " + subject;
}

void WriteTitleRows(Run& run, Worksheet& sheet, const std::string& subject)
{
    run.Do([&] {
        CellRange title = sheet.Range("A1");
        title.SetValue(Title(subject));
        title.Font().SetBold(true);
        title.Font().SetSize(13);
    });
    run.Do([&] {
        CellRange preparedBy = sheet.Range("A2");
        preparedBy.SetValue(WorksheetParts::PreparedBy("    for    "));
        preparedBy.Font().SetSize(12);
    });
    run.Do([&] {
        CellRange date = sheet.Range("A3");
        date.SetValue(Today());
        // The cell gets a date value, not text; this format only decides how it is shown.
        date.SetNumberFormat("m/d/yyyy");
        date.SetHorizontalAlignment(2);
        date.Font().SetSize(10);
    });
}

void WriteBoldLine(Run& run, CellRange cell, const std::string& text)
{
    run.Do([&] {
        cell.SetValue(text);
        cell.Font().SetBold(true);
        cell.Font().SetSize(10);
    });
}

void WriteBoldLine(Run& run, CellRange cell, const std::string& text, int start, int length)
{
    WriteBoldLine(run, cell, text);
    // The underline comes after the text because it addresses characters already in the cell.
    // Positions count from 1.
    run.Do([&] { cell.Characters(start, length).Font().SetUnderline(xlUnderlineStyleSingle); });
}

void WriteCountLine(Run& run, CellRange cell, int count, const std::string& rest)
{
    const std::string digits = std::to_string(count);
    // For 12 and " New Tasks" the text is "12 New Tasks" and the underline starts at 2 + 2 = 4,
    // the "N". `rest` must therefore begin with exactly one blank, or the underline shifts.
    WriteBoldLine(run, cell, digits + rest, static_cast<int>(digits.size()) + 2, 4);
}

std::string AsteriskKind()
{
    return PV::FeeExtraOrAffiliate == "FE" ? "Fee-Extra" : "Affiliate-Provided";
}

void WriteLegend(Run& run, CellRange cell)
{
    WriteLegend(run, cell,
                "(Asterisks (*) indicate " + AsteriskKind() +
                    " services.  Items highlighted in yellow are those you expressed specific interest in.)");
}

void WriteLegend(Run& run, CellRange cell, const std::string& text)
{
    run.Do([&] {
        cell.SetValue(text);
        cell.Font().SetBold(false);
        cell.Font().SetItalic(true);
        cell.Font().SetSize(6);
    });
}

void WriteHeading(Run& run, CellRange cell, const std::string& text)
{
    run.Do([&] { WorkbookFrame::SectionHeading(cell, text); });
}

void WriteMarkLabels(Run& run, CellRange first)
{
    static const char* const labels[] = {"Exec Time", "Admin Time", "Fees / Costs"};
    for (int i = 0; i < 3; ++i)
        run.Do([&] { first.Offset(0, i).SetValue(labels[i]); });
    run.Do([&] {
        CellRange cells = first.Resize(1, 3);
        // The codes differ by direction: across, 2 is left and 3 is centre; down, 2 is centre and
        // 3 is bottom.
        cells.SetHorizontalAlignment(3);
        cells.SetVerticalAlignment(3);
        cells.SetWrapText(true);
        cells.Font().SetBold(true);
        cells.Font().SetSize(6);
    });
    // This comes last because the height needed depends on the labels, the wrapping and the 6
    // point size set above.
    run.Do([&] { GrowRowToWrappedText(first.Parent(), first.Row()); });
}

void WriteYellowBox(Run& run, CellRange cell, const std::string& caption)
{
    run.Do([&] {
        cell.SetValue(caption);
        cell.Font().SetBold(true);
        cell.Font().SetSize(11);
        cell.SetHorizontalAlignment(3);
        cell.SetVerticalAlignment(2);
        cell.Interior().SetColor(Rgb(255, 204, 0));
        cell.SetWrapText(true);
        cell.Borders().SetWeight(xlMedium);
    });
}

void WriteCurrentItem(Run& run, CellRange name, const PV::ProfileTable& profile, int row)
{
    // The item takes four cells in one row: the name, then profile columns 2, 3 and 4 at offsets
    // 1, 2 and 3. A caller must leave those three cells free.
    CellRange cells = name.Resize(1, 4);
    CellRange marks = name.Offset(0, 1).Resize(1, 3);
    run.Do([&] { name.SetValue(profile(row, 0).toString()); });
    if (PV::IsTicked(profile(row, 5)))
        run.Do([&] { WorkbookFrame::InterestFill(cells); });
    run.Do([&] { cells.Borders().SetWeight(xlHairline); });
    run.Do([&] { name.Offset(0, 1).SetValue(profile(row, 2)); });
    run.Do([&] {
        // The font goes on the mark cells only, since Wingdings would turn the item's name into
        // symbols as well.
        marks.Font().SetName("Wingdings");
        marks.Font().SetBold(true);
        marks.SetHorizontalAlignment(3);
    });
    run.Do([&] { name.Offset(0, 2).SetValue(profile(row, 3)); });
    run.Do([&] { name.Offset(0, 3).SetValue(profile(row, 4)); });
    // One mark is enough to prevent this fill. It is independent of column 5: when that is ticked
    // too, the marks simply get the same fill again.
    if (SheetItems::IsBlank(profile(row, 2)) && SheetItems::IsBlank(profile(row, 3)) &&
        SheetItems::IsBlank(profile(row, 4)))
        run.Do([&] { WorkbookFrame::InterestFill(marks); });
}

void WriteNewItem(Run& run, CellRange name, const std::string& text, bool highlight, bool blankBeside)
{
    run.Do([&] { name.SetValue(text); });
    // This replaces whatever stands to the right, so a caller that uses that cell must write it
    // afterwards. The fill and border below go to the name cell alone.
    if (blankBeside)
        run.Do([&] { name.Offset(0, 1).SetValue(" "); });
    if (highlight)
        run.Do([&] { WorkbookFrame::InterestFill(name); });
    run.Do([&] { name.Borders().SetWeight(xlHairline); });
}

WorkbookFrame::GeneratorSettings ComparisonSettings()
{
    // Rows 1 to 7 repeat on each printed page and also stay in view on screen, because the panes
    // freeze at A8. If the header block grows, both settings must change together. Column 7 is G,
    // the last column that BeginComparison sizes.
    WorkbookFrame::GeneratorSettings settings = Settings("Current_and_New_HR_Services.xls", "$1:$7", 7, 0);
    settings.look.freezePanesAt = "A8";
    return settings;
}

void BeginComparison(Run& run, Worksheet& sheet)
{
    static const double widths[] = {38, 5, 5, 5, 0.5, 38, 0.5};
    // Sheet columns count from 1 and the array from 0, so column 6 reads widths[5], 38. The loop's
    // end must match the array's length.
    for (int column = 1; column <= 7; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(widths[column - 1]); });
    // The logo is placed against column 7, whose position depends on the widths before it, so the
    // widths are set first.
    run.PlaceLogo();
    WriteTitleRows(run, sheet, "Comparison of Current and New");
    // "Your " takes five characters, so "Current" runs from 6 for 7 characters; a changed caption
    // needs new numbers.
    WriteBoldLine(run, sheet.Range("A5"), "Your Current Efforts / Initiatives", 6, 7);
}

}  // namespace TaskSheetParts
