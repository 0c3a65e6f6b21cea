// The employee lifecycle value pyramid: the business results on top, the
// 11 lifecycle areas in two rows of boxes joined by arrows, and the
// catalogue by survey section below.
#include "reports/illustration/ValueIllustrations.h"

#include "core/PublicVariables.h"
#include "platform/Variant.h"
#include "reports/illustration/IllustrationParts.h"
#include "reports/illustration/PyramidSheet.h"

#include <string>

namespace ValueIllustrations {
namespace {

using namespace Spreadsheet;
using namespace PyramidSheet;
using WorkbookFrame::Run;
namespace PV = PublicVariables;

constexpr long NoteGrey = Rgb(120, 120, 120);
constexpr const char* Arrow = "\xC3\x98";  // "Ø", an arrowhead in Wingdings

// The first row of boxes: areas 1 to 6 on row 12, 19 columns apart.
// Areas 7 to 11 continue on row 14 from column 13, under the first row, and
// the chain of arrows runs from the end of row 12 to the start of row 14.
Band FirstRow()
{
    return {12, 3, 19, 98, 14, LightBlue, 9, true, static_cast<long>(Variant(PV::ReportFontColor).toNumber()), 42, 7};
}
Band SecondRow()
{
    Band band = FirstRow();
    band.row = 14;
    band.first = 13;
    band.last = 89;
    return band;
}

void WriteArrow(Run& run, Worksheet& sheet, int row, int column, bool general)
{
    run.Do([&] {
        CellRange cell = sheet.Cells(row, column);
        cell.SetValue(Arrow);
        cell.Font().SetName("Wingdings");
        cell.Font().SetSize(10);
        if (general)
            cell.SetHorizontalAlignment(xlGeneral);
    });
}

void WritePromise(Run& run, Worksheet& sheet)
{
    if (!PV::IsSalesEdition)
        return;
    // "time", "expertise", "products" and "services".
    for (const auto& [start, length] : {std::pair{9, 4}, {64, 9}, {75, 8}, {88, 8}})
        run.Do([&, start = start, length = length] {
            FontRef font = sheet.Cells(6, 3).Characters(start, length).Font();
            font.SetBold(true);
            font.SetUnderline(xlUnderlineStyleSingle);
        });
}

std::string PromiseText()
{
    if (PV::IsSalesEdition)
        return "Recover time.  (We'll show you how much!)\nCost effectively add expertise, products and services from "
               "your \"fractional use\" of our certified staff and our large group buying power.";
    return "Identify your Employee Lifecycle Objectives, and " + PV::PEOnameslang +
           " will show you how HR will help you achieve them.";
}

}  // namespace

std::unique_ptr<Workbook> YarrelvaluePyramid()
{
    Run run(FrameSettings("YarrelvaluePyramid.xls", 0.3, 0.3));
    const Header header{
        .title = "Employee Lifecycle Value Pyramid",
        .titleLastColumn = 114,
        .leadIn = "Employment and employees impact every single part of a company's success, with small Employee "
                  "improvements offering dramatically increased profits, and small Employment mistakes capable of "
                  "devastating the bottom line.",
        .promise = PromiseText(),
        .promiseFirstColumn = 3,
        .promiseLastColumn = 105,
        .promiseRowHeight = 30,
        .apex = "Improve Your Business Cashflow, Growth, Profits",
        .apexFirstColumn = 27,
        .apexLastColumn = 86,
    };
    if (!Begin(run, header))
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    WritePromise(run, sheet);
    run.Do([&] { sheet.Rows(10).SetRowHeight(10); });
    WriteNote(run, sheet, 11, 57,
              "(Numbers in parentheses in each box below indicate how many of the listed " +
                  std::to_string(PV::TotalNoItems) + " HR Tasks, Products, and Services MAY impact that area.)",
              NoteGrey, 7);
    run.Do([&] { sheet.Rows(11).SetRowHeight(13.5); });

    // Boxes and arrows where the second row stands once moved under the
    // first: the arrow after box 6 goes on at the start of row 14.
    const auto label = [](int area) {
        const IllustrationParts::LifecycleArea& a = IllustrationParts::LifecycleAreas[static_cast<std::size_t>(area)];
        return Label({a.boxLabel}, *a.count);
    };
    const Band first = FirstRow();
    const Band second = SecondRow();
    int area = 0;
    for (const Band* band : {&first, &second}) {
        for (int c : FirstColumns(*band)) {
            DrawBox(run, sheet, *band, band->row, c, label(area++));
            run.Do([&] { sheet.Rows(band->row).SetRowHeight(*band->height); });
            // The arrow before each box of row 14, after each box of row 12
            // but the last; the one after box 6 is written last, unaligned.
            if (band == &second)
                WriteArrow(run, sheet, 14, c - 4, true);
            else if (c != first.last)
                WriteArrow(run, sheet, 12, c + 15, true);
        }
    }
    EmphasiseCounts(run, sheet, first);
    EmphasiseCounts(run, sheet, second);
    run.Do([&] { sheet.Cells(1, 1).Select(); });
    WriteArrow(run, sheet, 12, 113, false);

    run.Do([&] { sheet.Rows(15).SetRowHeight(18); });
    run.Do([&] { sheet.Rows(16).SetRowHeight(24); });
    run.Do([&] { sheet.Rows(17).SetRowHeight(10); });
    run.Do([&] { sheet.Rows("18:100").SetHorizontalAlignment(xlGeneral); });

    const std::vector<ListCell> cells = SectionList(PV::TotalNoItems, PV::IsSalesEdition);
    WriteItems(run, sheet, cells);
    for (const ListCell& cell : cells) {
        if (cell.kind != ListCell::Kind::Heading)
            continue;
        run.Do([&] {
            CellRange heading = sheet.Cells(cell.row, cell.column);
            heading.SetValue(PV::TacticsArrayAndStartStopNumbers(0, cell.profileRow).toString());
            CellRange span = sheet.Range(cell.row, cell.column, cell.row, cell.column + 24);
            span.Merge();
            span.SetHorizontalAlignment(CentreAcross);
            span.Font().SetBold(true);
            span.Interior().SetColor(LightBlue);
        });
    }

    BandCaption(run, sheet, 12, 14, "Impact On Your Employee Lifecycle");
    WriteListHeading(run, sheet, 16, 4, 110,
                     std::to_string(PV::TotalNoItems) +
                         " Employment and Employee Related Tasks, Products, and Services Available From " +
                         PV::PEOnameslang +
                         "\n (Many can have impact in more than one part of the Employee Lifecycle above)");
    run.Do([&] {
        CellRange heading = sheet.Cells(16, 4);
        const int p = IllustrationParts::InStr(heading.Value().toString(), "(M");
        if (p == 0)
            return;
        FontRef font = heading.Characters(p, -1).Font();
        font.SetBold(false);
        font.SetItalic(true);
    });
    return PyramidSheet::Finish(run);
}

}  // namespace ValueIllustrations
