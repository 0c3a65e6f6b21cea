// The two lower-half sheets of the HR value picture: the seven HR strategies
// one column each, under each the catalogue items flagged for it by survey
// section. They read the catalogue alone; the client shows only in the
// "Prepared by" line.
#include "tools/HiddenTools.h"

#include "core/PublicVariables.h"
#include "platform/spreadsheet/TextFit.h"
#include "reports/frame/WorkbookFrame.h"
#include "reports/impact/ImpactParts.h"
#include "reports/sheets/SurveyAreaWalk.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace HiddenTools {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using WorkbookFrame::Run;

// These numbers are columns of Qendraarray. SheetColumn and StrategyHeading both work from them,
// so a change to the range has to be carried into both.
constexpr int FirstFlag = 13;
constexpr int LastFlag = 19;
constexpr int ExpenseFlag = 14;
constexpr int TimeFlag = 19;
// The strategies that stand on their own; an expense or time item flagged
// for one of them is listed there, not in its own column.
constexpr std::array<int, 5> MainFlags = {13, 15, 16, 17, 18};
// The lists start two rows below the strategy headings, which leaves row 6 empty.
constexpr int FirstListRow = 7;
constexpr double StrategyWidth = 21;
constexpr int HeadingRow = 5;

// Strategies take the odd sheet columns and leave the even ones as spacers: flag 13 gives column
// 1, flag 14 gives 2 * 1 + 1 = 3, and flag 19 gives 13.
int SheetColumn(int flag)
{
    return 2 * (flag - FirstFlag) + 1;
}

// Flag 19 is served by the default branch, so a flag outside 13 to 19 would get that heading too.
// The line breaks inside two of the texts rely on the wrapping that WriteFrame turns on.
const char* StrategyHeading(int flag)
{
    switch (flag) {
    case 13: return "Business Protection";
    case 14: return "Employment Costs Management\n(Short Term)";
    case 15: return "Long Term Cost Containment";
    case 16: return "Turnover Reduction";
    case 17: return "Talent Attraction";
    case 18: return "Employee Productivity";
    default: return "Leveraging Resources\n(Value of Time)";
    }
}

const std::array<const char*, 14> NoteLines = {
    "The specific items listed above in this",  "column provide no business value nor pose",
    "significant business liability.  But",     "some are required by law to be done,",
    "and others may required under a",          "specific business profile, in either",
    "case taking valuable internal time, or",   "causing an expense if done by a vendor.",
    "",                                         "In addition to these listed items, any",
    "other product or activity shown on this",  "sheet may involve the use of internal",
    "time and/or external costs if a company",  "does or has the item in question.",
};
// Counted from 0, as the loop in FillConsolidated counts. The length of 33 stops just before the
// comma, so both constants have to follow any rewording of NoteLines.
constexpr int UnderlinedNoteLine = 9;  // "In addition to these listed items"
constexpr int UnderlinedNoteLength = 33;

WorkbookFrame::GeneratorSettings Settings()
{
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Staged;
    s.save = WorkbookFrame::SaveMode::ShowOnly;
    s.look.fontSize = 6;
    s.look.reportFont = WorkbookFrame::ReportFont::None;
    s.look.margins = {0.25, 0.6, 0.5, 0.5, 0, 0.3};
    s.look.fitPagesWide = 2;
    s.look.fitPagesTall = 1;
    s.look.printTitleRows = "$1:$2";
    s.look.footer = WorkbookFrame::Footer::Standard;
    return s;
}

// Rows without a name are gaps in the catalogue. Both fill functions skip them before they look at
// flags, and in the aligned sheet such a gap uses up no sheet row.
bool ItemRow(int row)
{
    return !PV::Qendraarray(row, 0).toString().empty();
}

bool Flagged(int row, int flag)
{
    return PV::IsFlagged(PV::Qendraarray(row, flag));
}

// The spacer right of a strategy column holds a blank, so a long name ends
// at its own column's edge.
void WriteInColumn(Run& run, Worksheet& sheet, int row, int column, const std::string& text)
{
    run.Do([&] { sheet.Cells(row, column).SetValue(text); });
    run.Do([&] { sheet.Cells(row, column + 1).SetValue(" "); });
}

void WriteHeading(Run& run, Worksheet& sheet, int row, int column, const std::string& text)
{
    run.Do([&] { WorkbookFrame::SectionHeading(sheet.Cells(row, column), text); });
    run.Do([&] { sheet.Cells(row, column + 1).SetValue(" "); });
}

// The frame's content both sheets share: widths, title block and the
// strategy headings of row 5.
void WriteFrame(Run& run, Worksheet& sheet)
{
    // Odd columns 1 to 13 carry the strategies and even ones are narrow spacers. Column 14, the
    // spacer after the last strategy, is narrower still and is set separately.
    for (int column = 1; column <= 13; ++column)
        run.Do([&] { sheet.Columns(column).SetColumnWidth(column % 2 == 1 ? StrategyWidth : 2); });
    run.Do([&] { sheet.Columns(14).SetColumnWidth(1); });

    run.Do([&] {
        CellRange title = sheet.Range("A1");
        title.SetValue("HR SYSTEMIZATION - Assessment of Overall HR Value Picture");
        title.Font().SetBold(true);
        title.Font().SetSize(12);
        // The first 16 characters are "HR SYSTEMIZATION"; the rest of the title stays without
        // underline.
        title.Characters(1, 16).Font().SetUnderline(xlUnderlineStyleSingle);
    });
    run.Do([&] {
        CellRange prepared = sheet.Range("A2");
        prepared.SetValue(ImpactParts::PreparedBy());
        prepared.Font().SetBold(true);
        prepared.Font().SetSize(11);
    });
    run.Do([&] { ImpactParts::DateCell(sheet.Range("A3"), 11, true); });

    for (int flag = FirstFlag; flag <= LastFlag; ++flag)
        run.Do([&] {
            CellRange heading = sheet.Cells(HeadingRow, SheetColumn(flag));
            const std::string text = StrategyHeading(flag);
            heading.SetValue(text);
            heading.Font().SetBold(true);
            heading.Font().SetSize(11);
            heading.SetHorizontalAlignment(xlCenter);
            heading.SetVerticalAlignment(xlCenter);
            heading.SetWrapText(true);
            heading.Interior().SetColor(ImpactParts::GoldColor);
            heading.Borders().SetWeight(3);
        });
    // The spreadsheet application grows the row to the wrapped headings.
    run.Do([&] { Spreadsheet::GrowRowToWrappedText(sheet, HeadingRow); });
}

// Both sheets are built here and differ only in the fill function passed in. A run that does not
// start gives a null result before any sheet is touched. Otherwise the frame is written first and
// the lists below it second, and the caller receives what Finish returns.
std::unique_ptr<Workbook> Build(void (*fill)(Run&, Worksheet&))
{
    Run run(Settings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    WriteFrame(run, sheet);
    // The section list read once, at the start of the walk.
    fill(run, sheet);
    return run.Finish();
}

// ---- Consolidated: strategy by strategy.

std::string ConsolidatedHeading(const std::string& entry)
{
    // An entry whose name can't be split from its number loses its first six characters instead.
    // One of six characters or fewer gives an empty heading, since the length is tested before the
    // cut.
    if (const auto name = SurveyAreaWalk::NameAfterNumber(entry))
        return ImpactParts::UCase(*name);
    return ImpactParts::UCase(entry.size() > 6 ? entry.substr(6) : std::string());
}

// Decides the column membership for the consolidated sheet. An item flagged 14 and 16 is listed
// under 16 only, while one flagged 14 and 19 appears under both, because neither of those is among
// MainFlags. For the five main strategies the flag alone is enough, so an item can stand in
// several of their columns.
bool ListedInColumn(int row, int flag)
{
    if (!Flagged(row, flag))
        return false;
    if (flag != ExpenseFlag && flag != TimeFlag)
        return true;
    for (const int other : MainFlags)
        if (Flagged(row, other))
            return false;
    return true;
}

// Fills one strategy column from top to bottom before going on to the next. Each column packs its
// own items, so the same section usually starts at different rows in different columns.
void FillConsolidated(Run& run, Worksheet& sheet)
{
    std::vector<SurveyAreaWalk::Section> sections;
    run.Do([&] { sections = SurveyAreaWalk::Sections(SurveyAreaWalk::SurveyAreaList()); });
    for (int flag = FirstFlag; flag <= LastFlag; ++flag) {
        const int column = SheetColumn(flag);
        // The row counter starts again for every strategy; nothing carries over from the column to
        // the left.
        int row = FirstListRow;
        for (const SurveyAreaWalk::Section& section : sections) {
            // The heading is written before it is known whether the section has items for this
            // strategy. The block after the item loop removes it if there are none.
            WriteHeading(run, sheet, row, column, ConsolidatedHeading(section.text));
            const int headingRow = row++;
            bool listed = false;
            for (int item = section.firstRow; item <= section.lastRow; ++item) {
                if (!ItemRow(item) || !ListedInColumn(item, flag))
                    continue;
                WriteInColumn(run, sheet, row++, column, "  " + PV::Qendraarray(item, 0).toString());
                listed = true;
            }
            // With a heading in row 7 and items in rows 8 and 9, the counter is now 10 and moves
            // to 11, where the next heading goes.
            ++row;  // one empty row after the section
            // For a section without items the counter has run from 7 to 9 and returns to 7. The
            // text and fill are cleared as well, because after the last section no further heading
            // would cover them.
            if (!listed) {
                // Taken back: the next heading, if any, goes into its cell.
                row = headingRow;
                run.Do([&] { sheet.Cells(row, column).SetValue(""); });
                run.Do([&] { sheet.Cells(row, column).Interior().SetColor(ImpactParts::WhiteColor); });
            }
        }
        // Only the expense and time columns end with the note, as only their lists leave out items
        // that are shown elsewhere.
        if (flag != ExpenseFlag && flag != TimeFlag)
            continue;
        for (std::size_t line = 0; line < NoteLines.size(); ++line)
            run.Do([&] {
                // The counter already stands one empty row past the last listed item, and 3 more
                // are added. If that item is in row 9, the counter is 11 and the note runs from
                // row 14 to row 27.
                CellRange note = sheet.Cells(row + 3 + static_cast<int>(line), column);
                note.SetValue(NoteLines[line]);
                note.Font().SetItalic(true);
                if (line == UnderlinedNoteLine)
                    note.Characters(1, UnderlinedNoteLength).Font().SetUnderline(xlUnderlineStyleSingle);
            });
    }
}

// ---- Aligned: section by section, one row per item.

std::string AlignedHeading(const std::string& entry)
{
    // Everything up to and including the first closing bracket is dropped, and a space after it
    // stays in the heading. An entry without a bracket is used whole.
    const std::size_t bracket = entry.find(')');
    return ImpactParts::UCase(bracket == std::string::npos ? entry : entry.substr(bracket + 1));
}

// Uses one row counter for all columns, so an item stands in the same row under each strategy it
// is flagged for and can be read across the sheet. Section headings are repeated in all seven
// columns, even where no item follows, and the next section starts directly below the last item.
void FillAligned(Run& run, Worksheet& sheet)
{
    std::vector<SurveyAreaWalk::Section> sections;
    run.Do([&] { sections = SurveyAreaWalk::Sections(SurveyAreaWalk::SurveyAreaList()); });
    int row = FirstListRow;
    for (const SurveyAreaWalk::Section& section : sections) {
        const std::string heading = AlignedHeading(section.text);
        for (int flag = FirstFlag; flag <= LastFlag; ++flag)
            WriteHeading(run, sheet, row, SheetColumn(flag), heading);
        ++row;
        for (int item = section.firstRow; item <= section.lastRow; ++item) {
            if (!ItemRow(item))
                continue;
            // Only the main strategies receive items here; columns 3 and 13, for flags 14 and 19,
            // carry headings alone.
            for (const int flag : MainFlags)
                if (Flagged(item, flag))
                    WriteInColumn(run, sheet, row, SheetColumn(flag), PV::Qendraarray(item, 0).toString());
            // The row is used up even when no main flag is set. An item flagged only 14 therefore
            // leaves an empty line, which keeps one row per named item.
            ++row;
        }
    }
}

}  // namespace

// Gives a null pointer when the run can't start, as does the aligned variant, so the caller has to
// test the result.
std::unique_ptr<Workbook> ValuePicLowerHalfConsolidated()
{
    return Build(FillConsolidated);
}

std::unique_ptr<Workbook> ValuePicLowerHalfAligned()
{
    return Build(FillAligned);
}

}  // namespace HiddenTools
