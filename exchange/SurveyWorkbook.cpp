/*
 * Builds the survey workbook, either blank or filled with the profile's answers, through one
 * shared path in Create. The sheet grows from top to bottom: title and headings, the items by
 * section, then the profile questions. WriteItems returns the last row it used, and the answer
 * formatting and the questions take their positions from it, so it has to run before them.
 * Content, editions and answers come from the PublicVariables globals, which are read while the
 * sheet is written. Protection comes last, once the input cells have been unlocked.
 */
#include "exchange/SurveyWorkbook.h"

#include "core/PublicVariables.h"
#include "reports/frame/WorkbookFrame.h"

#include <algorithm>
#include <string>

namespace SurveyWorkbook {

// Each entry holds the question, the column of Qendraarray row 0 with its answer, the list of
// choices and a note; an empty list or note is left out. The position in the table sets the sheet
// row, while the answer columns follow their own order: "Number of Terminations / Yr?" is entry 9
// but reads column 12. WriteQuestions counts on 15 entries.
const std::array<Question, 15> Questions = {{
    {"Total number of Employees?", 7, "", ""},
    {"Number of Work States?", 8, "", ""},
    {"Number of New Hires / Yr?", 11, "", ""},
    {"Number of Pay Periods?", 9, "52,26,24", ""},
    {"Currently Use a Payroll Service?", 10, "Yes,No", ""},
    {"Number of Disciplinary Issues / Yr?", 18, "", ""},
    {"\"Significant\" Employee Legal / Compliance Actions / Yr?", 16, "", ""},
    {"Workplace Safety Risk Factor?*", 17, "1,2,3,4,5,6,7,8,9,10",
     "(On a scale of 1 to 10, based on nature of work.  See notes below.)"},
    {"Number of Injuries / WC Claims / Yr?", 15, "", ""},
    {"Number of Terminations / Yr?", 12, "", ""},
    {"Total Number of Unemployment Claims?", 13, "", ""},
    {"Number of Contested Unemployment Claims?", 14, "", ""},
    {"What is average COST of Executive's Time?", 21, "", "( $$/Hr )"},
    {"What is average COST of Administrative Time?", 23, "", "( $$/Hr )"},
    {"What is average VALUE of Executive's (or Revenue Driver's) Time?", 22, "", "( $$/Hr )"},
}};

std::string SurveyFileName(bool salesEdition)
{
    return salesEdition ? "HRO_Assessment_Survey.xls" : "HR_Assessment_Survey.xls";
}

namespace {

using namespace Spreadsheet;
namespace PV = PublicVariables;
using WorkbookFrame::Run;

constexpr const char* Instruction =
    "(For each function or product listed below, type an \"X\" in all appropriate columns that apply, along with any "
    "notes/comments about the issue to its right.)";
constexpr const char* QuestionsIntroduction =
    "If you would like an HR Time Estimate calculated for the things checked above that take Time, please complete "
    "the following profile questions:";
constexpr const char* SafetyScaleNote =
    "* On a scale of 1 to 10 examples of scaled Workplace Safety Risk Factor would be:   1: totally "
    "administrative/clerical     2: exposure outside of office - sales, deliveries, etc., medical practice     3: "
    "restaurant     4: autobody shop5: printing company     6: sheet metal shop     7: inside electricians     8: "
    "trucking     9: building erection     10: roofing.     These are just examples.  Your exact profession/profile "
    "may not be listed here.";

constexpr long LightYellow = Rgb(255, 255, 153);

WorkbookFrame::GeneratorSettings Settings(bool filled)
{
    WorkbookFrame::GeneratorSettings s;
    s.autoSaveNotice = true;
    s.look.fontSize = 8;
    s.look.margins = {0.25, 0.6, 0.3, 0.3, 0.25, 0.3};
    s.look.zoom = 100;
    // Rows 1 and 2 repeat on each printed page, and the pane is frozen just below them. Both
    // settings have to follow if the headings ever take up more rows.
    s.look.printTitleRows = "$1:$2";
    s.look.footer = WorkbookFrame::Footer::ProductOnly;
    s.look.freezePanesAt = "A3";  // the title and the headings stay in view
    s.logo = WorkbookFrame::Logo::LeftHeader;
    s.protection = WorkbookFrame::Protection::Always;
    // The completed survey has one fixed name; the blank one is named by edition.
    s.fileName = filled ? CompletedSurveyFileName : SurveyFileName(PV::IsSalesEdition);
    if (filled)
        s.noSpreadsheetText = "The " + PV::ProductLongName + " application could not find Microsoft Excel on your computer.";
    return s;
}

// A text made of blanks is not empty by this test.
bool IsEmptyCell(const Variant& cell)
{
    return cell.isEmpty() || (cell.isText() && cell.text().empty());
}

// Value and font are set together, so the tick is shown in MarkFont wherever it is placed.
void Mark(CellRange cell)
{
    cell.SetValue(Variant(PV::Tick));
    cell.Font().SetName(MarkFont);
}

// The title of A2: heading, lead-in and firm, and the client when there is
// one; the lead-in and "for" lines print smaller.
void WriteTitle(Run& run, Worksheet& sheet)
{
    const bool retention = PV::IsClientRetentionEdition;
    const bool client = !PV::ProspectName.empty();
    CellRange title = sheet.Range("A2");
    // The size of the whole cell is set before the smaller parts, because setting it afterwards
    // would undo them.
    run.Do([&] { title.Font().SetSize(12); });
    run.Do([&] {
        std::string text = retention ? "Employment Profile Documentation\nprovided by\n" : "Employment Profile Survey\noffered by\n";
        text += PV::PEOnameslang;
        if (client)
            text += "\nfor\n" + PV::ProspectName;
        title.SetValue(text);
    });
    // The positions count from 1 and depend on the exact wording above. "Employment Profile
    // Survey" and its line break take 26 characters, so "offered by" starts at 27 and the firm at
    // 38; the retention wording gives 34 and 46. The five characters of "\nfor\n" follow the
    // firm's n characters, so n has to be the length of PEOnameslang. A changed wording needs new
    // numbers here.
    const int n = PV::PEOnameslangLen;
    run.Do([&] { title.Characters(retention ? 34 : 27, 11).Font().SetSize(8); });
    if (client)
        run.Do([&] { title.Characters(n + (retention ? 46 : 38), 5).Font().SetSize(8); });
    run.Do([&] {
        title.Font().SetBold(true);
        title.SetWrapText(true);
        title.SetVerticalAlignment(3);
    });
    // A merge keeps the content of the upper left cell, so the title written to A2 remains.
    run.Do([&] { sheet.Range("A2:B2").Merge(); });
}

void WriteHeadings(Run& run, Worksheet& sheet)
{
    // The headings of C to G are turned by 45 degrees because Create makes those columns only 3.71
    // wide, with row 2 high enough to hold them.
    run.Do([&] {
        CellRange headings = sheet.Range("C2:G2");
        headings.Font().SetBold(true);
        headings.Font().SetSize(8);
        headings.SetOrientation(45);
        headings.SetWrapText(true);
        headings.SetHorizontalAlignment(xlCenter);
        for (int edge : {1, 2, 4})
            headings.Borders(edge).SetWeight(xlHairline);
    });
    // The order of these headings has to match WriteAnswers, which puts answer columns 1 to 5 into
    // C to G and the comment into CommentColumn.
    run.Do([&] {
        sheet.Range("C2").SetValue(PV::IsClientRetentionEdition ? "Client Has Received This From Us"
                                                                : "We Have This, or We Do It and Do It Well");
        sheet.Range("D2").SetValue("It Takes Executive Level Time");
        sheet.Range("E2").SetValue("It Takes Administrative Support Time");
        sheet.Range("F2").SetValue("It Has Costs (ie, Vendor / Product / Tax)");
        sheet.Range("G2").SetValue("Let's Discuss More / Need Help");
        sheet.Range("H2").SetValue("Additional notes / comments");
    });
    run.Do([&] {
        CellRange notes = sheet.Range("H2");
        notes.Font().SetSize(8);
        notes.Font().SetBold(true);
        notes.SetVerticalAlignment(3);
        notes.SetHorizontalAlignment(3);
    });
    run.Do([&] {
        CellRange instruction = sheet.Range("C1:H1");
        instruction.Merge();
        instruction.SetWrapText(true);
        sheet.Rows(1).SetRowHeight(22.5);
        instruction.SetVerticalAlignment(1);
        instruction.SetValue(Instruction);
        instruction.Font().SetSize(8);
        instruction.Font().SetItalic(true);
    });
}

// The profile's answers of catalogue row r on sheet row `row`.
void WriteAnswers(Run& run, Worksheet& sheet, int row, int r)
{
    const auto ticked = [r](int column) { return PV::IsTicked(PV::Qendraarray(r, column)); };
    run.Do([&] {
        const Variant& comment = PV::Qendraarray(r, 6);
        if (!IsEmptyCell(comment))
            sheet.Cells(row, CommentColumn).SetValue(comment);
    });
    // This mark does not depend on column 1, so it has to be handled before the early return
    // below.
    if (ticked(5))
        run.Do([&] {
            sheet.Range(sheet.Cells(row, 1), sheet.Cells(row, CommentColumn)).Interior().SetColor(LightYellow);
            Mark(sheet.Cells(row, 7));
        });
    // Time and cost marks are written only for an item ticked in column 1; ticks in columns 2-4
    // without it do not reach the sheet.
    if (!ticked(1))
        return;
    run.Do([&] { Mark(sheet.Cells(row, 3)); });
    // Answer column 3, for example, goes to sheet column 5, under "It Takes Administrative Support
    // Time".
    for (int column = 2; column <= 4; ++column)
        if (ticked(column))
            run.Do([&] { Mark(sheet.Cells(row, column + 2)); });
}

// The sections with their items from row 3 on; returns L, the last row
// written.
int WriteItems(Run& run, Worksheet& sheet, bool filled)
{
    // Row 0 of this table holds the section name, and rows 1 and 2 hold its first and last
    // catalogue row.
    const auto& sections = PV::TacticsArrayAndStartStopNumbers;
    int row = FirstSectionRow;
    int number = 1;
    for (int k = 0; k < 18; ++k) {
        // A section without a name is left out together with its items.
        if (IsEmptyCell(sections(0, k)))
            continue;
        run.Do([&] {
            CellRange name = sheet.Cells(row, 1);
            name.SetValue(sections(0, k).toString());
            name.Font().SetBold(true);
            name.Font().SetColor(PV::ReportHeadingFontColor);
            sheet.Range(sheet.Cells(row, 1), sheet.Cells(row, CommentColumn)).Interior().SetColor(PV::ReportsColor);
        });
        ++row;
        const int start = row;
        const int first = static_cast<int>(sections(1, k).toNumber());
        const int last = static_cast<int>(sections(2, k).toNumber());
        // The limits keep r inside the catalogue: a first row of 0 starts at 1, and a last row
        // past the end stops at LastProfileRow.
        for (int r = std::max(first, 1); r <= std::min(last, PV::LastProfileRow); ++r) {
            const Variant& item = PV::Qendraarray(r, 0);
            // An empty item uses up neither a sheet row nor a number, so the numbering runs
            // without gaps and carries on across sections.
            if (IsEmptyCell(item))
                continue;
            // The step captures row and number by reference, so it has to run before they are
            // advanced below.
            run.Do([&] {
                sheet.Cells(row, 1).SetValue(Variant(static_cast<int16_t>(number)));
                sheet.Cells(row, ItemTextColumn).SetValue(Variant(item.toString()));
            });
            if (filled)
                WriteAnswers(run, sheet, row, r);
            ++row;
            ++number;
        }
        // With the heading on row 3 and four items, start is 4 and row ends at 8, so rows 4-7 get
        // borders. A section without items has row equal to start and is skipped, as its range
        // would run backwards.
        if (row > start)
            run.Do([&] { sheet.Range(sheet.Cells(start, 1), sheet.Cells(row - 1, CommentColumn)).Borders().SetWeight(xlHairline); });
    }
    // When no section is written, this is the row before FirstSectionRow.
    return row - 1;
}

// The ranges reach last + 1, the row between the items and the introduction to the questions at
// last + 2.
void FormatAnswerArea(Run& run, Worksheet& sheet, int last)
{
    run.Do([&] {
        CellRange marks = sheet.Range(sheet.Cells(FirstItemRow, 3), sheet.Cells(last + 1, 7));
        marks.Font().SetBold(true);
        marks.SetHorizontalAlignment(3);
    });
    // Cells are locked by default, and a protected sheet takes input only in unlocked ones.
    run.Do([&] { sheet.Range(sheet.Cells(FirstItemRow, 3), sheet.Cells(last + 1, CommentColumn)).SetLocked(false); });
    // A row marked as done now without its time or costs shows them pale
    // yellow, as the survey screen highlights it.
    for (int v = FirstItemRow; v <= last + 1; ++v) {
        // For row 7 the formula is =AND(R7C3<>"",R7C4="",R7C5="",R7C6=""). Its references are
        // absolute, so the three cells share one formula and lose the colour together as soon as
        // one of them is filled.
        const std::string r = "R" + std::to_string(v);
        const std::string formula = "=AND(" + r + "C3<>\"\"," + r + "C4=\"\"," + r + "C5=\"\"," + r + "C6=\"\")";
        for (int column = 4; column <= 6; ++column)
            run.Do([&] {
                sheet.Cells(v, column)
                    .FormatConditions()
                    .Add(xlExpression, 0, formula, ReferenceStyle::R1C1)
                    .Interior()
                    .SetColor(LightYellow);
            });
    }
}

void WriteQuestions(Run& run, Worksheet& sheet, int last, bool filled)
{
    // With last = 100 the introduction stands on row 102, the questions on 103-117 and the safety
    // note on 119-121, with row 118 left empty.
    const int q = last + 2;
    run.Do([&] { sheet.Cells(q, 1).Font().SetSize(9); });
    run.Do([&] { sheet.Range(sheet.Cells(q + 1, 2), sheet.Cells(q + 15, 2)).SetHorizontalAlignment(xlRight); });
    run.Do([&] { sheet.Cells(q, 1).SetValue(QuestionsIntroduction); });
    run.Do([&] { sheet.Range(sheet.Cells(q + 1, 1), sheet.Cells(q + 19, 4)).Font().SetSize(8); });
    run.Do([&] { sheet.Range(sheet.Cells(q + 1, 3), sheet.Cells(q + 15, 3)).SetLocked(false); });
    for (int i = 0; i < 15; ++i) {
        const Question& question = Questions[static_cast<std::size_t>(i)];
        const int row = q + 1 + i;
        run.Do([&] { sheet.Cells(row, 2).SetValue(question.text); });
        run.Do([&] { sheet.Cells(row, 3).Borders().SetWeight(xlHairline); });
        if (*question.list)
            run.Do([&] {
                // In Excel's object model, Add fails on a cell that already has a validation, so
                // any old one is deleted first. The information style tells the user about a value
                // outside the list but lets it stand.
                ValidationRef validation = sheet.Cells(row, 3).Validation();
                validation.Delete();
                validation.Add(xlValidateList, xlValidAlertInformation, xlBetween, question.list);
            });
        if (*question.note)
            run.Do([&] { sheet.Cells(row, 4).SetValue(question.note); });
        // An answer goes in as the spreadsheet application takes an assigned
        // value; a text never becomes a formula.
        if (filled)
            run.Do([&] { WorkbookFrame::WriteAsAssigned(sheet.Cells(row, 3), PV::Qendraarray(0, question.factorColumn)); });
    }
    run.Do([&] {
        CellRange note = sheet.Range(sheet.Cells(q + 17, 1), sheet.Cells(q + 19, CommentColumn));
        note.Merge();
        sheet.Cells(q + 17, 1).SetWrapText(true);
        sheet.Cells(q + 17, 1).SetValue(SafetyScaleNote);
    });
}

std::unique_ptr<Workbook> Create(bool filled)
{
    Run run(Settings(filled));
    // Callers have to expect a null pointer when the run cannot start; nothing has been written to
    // a sheet by then.
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    run.Do([&] {
        sheet.Columns(1).SetColumnWidth(3.71);
        sheet.Columns(2).SetColumnWidth(39);
        sheet.Columns("C:G").SetColumnWidth(3.71);
        sheet.Columns(8).SetColumnWidth(30);
        sheet.Rows(2).SetRowHeight(110);
    });
    run.PlaceLogo();
    WriteTitle(run, sheet);
    WriteHeadings(run, sheet);
    const int last = WriteItems(run, sheet, filled);
    FormatAnswerArea(run, sheet, last);
    WriteQuestions(run, sheet, last, filled);
    // Protecting comes after all the writing and unlocking, so that these steps work on an open
    // sheet.
    run.Protect(sheet);
    return run.Finish();
}

}  // namespace

// The blank form has the same items, questions and input cells as the completed one, but no
// answers.
std::unique_ptr<Workbook> CreateCleanSurvey()
{
    return Create(false);
}

std::unique_ptr<Workbook> CreateCompletedSurvey()
{
    return Create(true);
}

}  // namespace SurveyWorkbook
