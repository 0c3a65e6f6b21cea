// The three-types grouped list: the catalogue's items by their HR type, one
// coloured column each (compliance, keeping up, ahead of the competition).
// The list fills each column upwards from one bottom row, the items the
// client does at the foot in the column's strong colour, the others above
// them in its pale tint, under a merged sub-line with the column's count.
// The variant with headings fills downwards from row 4.
#include "reports/sheets/OfferingLists.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/spreadsheet/TextFit.h"
#include "reports/sheets/OfferingListLayout.h"
#include "reports/sheets/SheetItems.h"
#include "reports/sheets/SurveyAreaWalk.h"
#include "reports/sheets/TaskSheetParts.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace OfferingLists {

using namespace Spreadsheet;
namespace PV = PublicVariables;
using WorkbookFrame::Run;

namespace {

struct Colors {
    long fill;
    std::optional<long> font;  // nothing: the sheet's own
};

struct HRType {
    int type;  // column 20
    int column;
    const char* heading;
    Colors strong;  // the heading and the items done
    Colors pale;    // the other items
    int subLineRows;
};

const HRType HRTypes[] = {
    {1, 1, "Keep me in compliance and out of jail HR", {Rgb(255, 0, 0), Rgb(255, 255, 255)},
     {Rgb(255, 221, 236), Rgb(0, 0, 0)}, 6},
    {2, 3, "Keepin' up with the Jones' HR", {Rgb(255, 255, 0), std::nullopt}, {Rgb(255, 255, 217), std::nullopt}, 16},
    {3, 5, "Keep me ahead of the competition HR", {Rgb(55, 87, 35), Rgb(255, 255, 255)},
     {Rgb(238, 246, 234), Rgb(0, 0, 0)}, 7},
};

constexpr const char* Title = "\"Employment Related\" Tasks, Services, and Products";

std::string SubLine(int type, int placed)
{
    const std::string p = std::to_string(placed);
    switch (type) {
    case 1: return "Mandatory\n(if applicable to Size and/or Industry) (" + p + ")\n";
    case 2:
        return "Voluntary / common and/or contingent on offering Benefits (" + p +
               ")\n\nIf you DON'T do these things, you're behind the curve, but if you DO do them, you're NOT AHEAD "
               "of the curve\n";
    default:
        return "Voluntary / only in best companies that choose to have a compelling \"people strategy\" to DRIVE "
               "profits (" +
               p + ")\n";
    }
}

std::string ShortSubLine(int type, int placed)
{
    const std::string p = "(" + std::to_string(placed) + ")";
    switch (type) {
    case 1: return "Mandatory (if applicable to Size and/or Industry) " + p;
    case 2: return "Voluntary / Common and/or contingent on offering Benefits " + p;
    default: return "Voluntary / Only in Best Companies or those with resources " + p;
    }
}

void Color(CellRange cell, const Colors& colors)
{
    cell.Interior().SetColor(colors.fill);
    if (colors.font)
        cell.Font().SetColor(*colors.font);
}

// Both layouts: the widths of A to E, all cells 6 point in the report font,
// margins 0.3 / 0.3 / 0.5 / 0.5 inch, fitted to one page, centred across;
// orientation, header and footer and the gridlines as a new sheet has them.
WorkbookFrame::GeneratorSettings ThreeTypesSettings()
{
    WorkbookFrame::GeneratorSettings settings;
    settings.errorForm = WorkbookFrame::ErrorForm::Staged;
    settings.look.fontSize = 6;
    settings.look.reportFont = WorkbookFrame::ReportFont::NameOnly;
    settings.look.margins.top = 0.3;
    settings.look.margins.bottom = 0.3;
    settings.look.margins.left = 0.5;
    settings.look.margins.right = 0.5;
    settings.look.fitPagesWide = 1;
    settings.look.fitPagesTall = 1;
    settings.look.centerHorizontally = true;
    settings.look.gridlinesOff = false;
    settings.fileName = "3_types_of_HR.xls";
    return settings;
}

void WriteWidths(Run& run, Worksheet& sheet)
{
    for (int column = 1; column <= 5; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(column % 2 ? 29 : 2); });
}

void WriteHeading(Run& run, Worksheet& sheet, const HRType& type)
{
    run.Do([&] {
        CellRange heading = sheet.Cells(2, type.column);
        heading.SetValue(type.heading);
        Color(heading, type.strong);
    });
}

// The items of a type in one pass from the section table's last slot to
// its first, each section from its last row to its first.
std::vector<int> BottomUp(const std::vector<SurveyAreaWalk::TableSection>& sections, const SheetItems::RowTest& test)
{
    std::vector<int> rows;
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        std::vector<int> own = SheetItems::Rows(section->firstRow, section->lastRow, test);
        rows.insert(rows.end(), own.rbegin(), own.rend());
    }
    return rows;
}

}  // namespace

std::unique_ptr<Workbook> mnuShow3GroupedList_Click()
{
    int counts[3] = {};
    for (int row = SheetItems::FirstRow; row <= SheetItems::LastRow; ++row)
        for (const HRType& type : HRTypes)
            if (SheetItems::IsOfType(row, type.type))
                ++counts[type.type - 1];
    const int bottom = OfferingListLayout::ThreeTypesBottomRow(counts[0], counts[1], counts[2]);

    Run run(ThreeTypesSettings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    WriteWidths(run, sheet);
    run.Do([&] { sheet.Columns(6).SetColumnWidth(0.5); });

    const std::vector<SurveyAreaWalk::TableSection> sections = SurveyAreaWalk::SectionTable();
    for (const HRType& type : HRTypes) {
        int row = bottom;
        const auto ofType = [&](int r) { return SheetItems::IsItem(r) && SheetItems::IsOfType(r, type.type); };
        const auto place = [&](int item, const Colors& colors) {
            run.Do([&] { sheet.Cells(row, type.column).SetValue(SheetItems::Text(item)); });
            run.Do([&] { sheet.Cells(row, type.column + 1).SetValue(" "); });
            run.Do([&] { Color(sheet.Cells(row, type.column), colors); });
            --row;
        };
        for (int item : BottomUp(sections, [&](int r) { return ofType(r) && SheetItems::IsCurrent(r); }))
            place(item, type.strong);
        for (int item : BottomUp(sections, [&](int r) { return ofType(r) && SheetItems::IsNew(r); }))
            place(item, type.pale);
        run.Do([&] {
            CellRange heading = sheet.Cells(2, type.column);
            heading.SetWrapText(true);
            heading.Font().SetSize(14);
            heading.Font().SetBold(true);
            heading.SetHorizontalAlignment(3);
            heading.SetVerticalAlignment(1);
        });
        WriteHeading(run, sheet, type);
        // Each heading wraps to two lines, which the application's row shows.
        run.Do([&] { GrowRowToWrappedText(sheet, 2); });
        const int top = row - (type.subLineRows - 1);
        run.Do([&] {
            sheet.Range(top, type.column, row, type.column).Merge();
            CellRange subLine = sheet.Cells(top, type.column);
            subLine.SetValue(SubLine(type.type, bottom - row));
            subLine.SetWrapText(true);
            subLine.Font().SetSize(9);
            subLine.SetHorizontalAlignment(3);
            // The block's 9-point font would make each of its rows a 9-point
            // line and space the items beside it wider than the others: the
            // rows keep the height of the sheet's own lines.
            for (int r = top; r <= row; ++r)
                sheet.Rows(r).SetRowHeight(sheet.defaultRowHeight());
        });
    }

    run.Do([&] {
        sheet.Range("A1:F1").Merge();
        CellRange title = sheet.Range("A1");
        title.SetHorizontalAlignment(3);
        title.SetValue(Title);
        title.Font().SetBold(true);
        title.Font().SetSize(18);
        title.Font().SetItalic(true);
    });
    return run.Finish();
}

std::unique_ptr<Workbook> Create3GroupedListWithHeadings()
{
    const bool headings =
        Dialogs::MsgBox("Include Headings?", Dialogs::vbYesNo + Dialogs::vbQuestion, PV::ProductCode) == Dialogs::vbYes;

    WorkbookFrame::GeneratorSettings settings = ThreeTypesSettings();
    settings.save = WorkbookFrame::SaveMode::ShowOnly;
    Run run(settings);
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    WriteWidths(run, sheet);

    run.Do([&] {
        CellRange rows = sheet.Range("2:3");
        rows.SetWrapText(true);
        rows.Font().SetSize(9);
        rows.SetHorizontalAlignment(3);
        rows.SetVerticalAlignment(1);
        sheet.Range("2:2").Font().SetBold(true);
    });

    const std::vector<SurveyAreaWalk::TableSection> sections = SurveyAreaWalk::SectionTable();
    for (const HRType& type : HRTypes) {
        int row = 4;
        int placed = 0;
        for (const SurveyAreaWalk::TableSection& section : sections) {
            if (headings)
                TaskSheetParts::WriteHeading(run, sheet.Cells(row++, type.column), section.name);
            for (int item : SheetItems::Rows(section.firstRow, section.lastRow, [&](int r) {
                     return SheetItems::IsItem(r) && SheetItems::IsOfType(r, type.type);
                 })) {
                run.Do([&] { sheet.Cells(row, type.column).SetValue(SheetItems::Text(item)); });
                if (SheetItems::IsCurrent(item))
                    run.Do([&] { WorkbookFrame::InterestFill(sheet.Cells(row, type.column)); });
                ++row;
                ++placed;
            }
        }
        WriteHeading(run, sheet, type);
        run.Do([&] { sheet.Cells(3, type.column).SetValue(ShortSubLine(type.type, placed)); });
        // Headings and sub-lines wrap to two lines.
        run.Do([&] { GrowRowToWrappedText(sheet, 2); });
        run.Do([&] { GrowRowToWrappedText(sheet, 3); });
    }

    run.Do([&] {
        CellRange title = sheet.Range("A1");
        title.SetValue(Title);
        title.Font().SetBold(true);
        title.Font().SetItalic(true);
        title.Font().SetSize(14);
    });
    return run.Finish();
}

}  // namespace OfferingLists
