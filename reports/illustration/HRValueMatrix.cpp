// The HR value matrix: how the 7 strategic HR objectives bear on the 7
// components of profitability (a fixed grid of check marks, grey where
// judging needs a documented profile), and how many catalogue items of each
// survey section serve five of the objectives, with their totals.
#include "reports/illustration/ValueIllustrations.h"

#include "core/PublicVariables.h"
#include "reports/frame/WorkbookFrame.h"
#include "reports/illustration/IllustrationParts.h"

#include <array>
#include <string>
#include <utility>

namespace ValueIllustrations {
namespace {

using namespace Spreadsheet;
using WorkbookFrame::Run;
namespace PV = PublicVariables;

constexpr long Green = Rgb(0, 128, 0);
constexpr long White = Rgb(255, 255, 255);
constexpr long Grey = Rgb(192, 192, 192);
constexpr long Black = Rgb(0, 0, 0);
constexpr long LightYellow = Rgb(255, 255, 153);
constexpr long Orange = Rgb(255, 102, 0);
constexpr long Blue = Rgb(51, 102, 255);
constexpr long LightBlue = Rgb(153, 204, 255);

// The spreadsheet application's codes.
constexpr int AlignGeneral = 1;
constexpr int AlignCentre = 3;
constexpr int AlignRight = 4;
// Vertical codes are a separate numbering: 1 is top here but general in the horizontal set, so the
// two groups must not be mixed.
constexpr int AlignTop = 1;
constexpr int AlignMiddle = 2;
constexpr int TopOfEachCell = 3;  // border item
constexpr int DashedLine = 2;     // line style, passed as given

// These four are letters that turn into symbols only in Wingdings, so each cell or span that holds
// one needs that font. Each is two bytes in UTF-8 but one character, and the positions below count
// characters.
constexpr const char* Tick = "\xC3\xBC";        // "ü", a check mark in Wingdings
constexpr const char* ArrowUp = "\xC3\xA9";     // "é"
constexpr const char* ArrowRight = "\xC3\xA8";  // "è"
constexpr const char* ArrowDown = "\xC3\xAA";   // "ê"

// The sheet's rows of survey sections and their totals.
constexpr int FirstTacticRow = 15;
// Sheet rows 15 to 25. Row 26 is a thin spacer before the totals.
constexpr int TacticRows = 11;
constexpr int TotalsRow = 27;

WorkbookFrame::GeneratorSettings Settings()
{
    WorkbookFrame::GeneratorSettings settings;
    settings.autoSaveNotice = true;
    settings.look.fontSize = 12;
    settings.look.reportFont = WorkbookFrame::ReportFont::NameOnly;
    settings.look.orientation = WorkbookFrame::Orientation::Landscape;
    // In the order top, bottom, left, right, header, footer. The header margin of 1.5 is far
    // larger than the top margin of 0.25, so the watermark, a header picture, starts down among
    // the cells instead of above them.
    settings.look.margins = {0.25, 0.28, 0.5, 0.5, 1.5, 0.3};
    settings.look.fitPagesWide = 1;
    settings.look.fitPagesTall = 1;
    settings.look.leftFooter = "&\"Arial,Italic\"&4HR Value Matrix   and   " + PV::ProductLongName;
    settings.watermark = true;
    settings.fileName = "HR_Value_Matrix.xls";
    return settings;
}

// start counts from 1 and a length of -1 runs to the end of the text. A null name or an empty bold
// leaves that property as it is; the size is set in every case.
void SetSpanFont(CellRange cell, int start, int length, const char* name, std::optional<bool> bold, double size)
{
    FontRef font = cell.Characters(start, length).Font();
    if (name)
        font.SetName(name);
    if (bold)
        font.SetBold(*bold);
    font.SetSize(size);
}

void Wingdings(CellRange cell, int start, int length)
{
    cell.Characters(start, length).Font().SetName("Wingdings");
}

void WriteGrid(Run& run, Worksheet& sheet)
{
    const std::array<double, 9> widths{1, 36, 13, 12.57, 12.57, 13, 12.57, 12.57, 12.57};
    for (std::size_t c = 0; c < widths.size(); ++c)
        run.Do([&] { sheet.Columns(static_cast<int>(c) + 1).SetColumnWidth(widths[c]); });
    // The spans cover rows 1 to 28 without a gap. Rows 10 to 14 add up to 84.75 points, the height
    // of the merged objective boxes.
    const std::pair<const char*, double> heights[] = {
        {"1:1", 39},   {"2:2", 25},      {"3:9", 27},   {"10:10", 4},  {"11:11", 21.75}, {"12:12", 24.25},
        {"13:13", 21.75}, {"14:14", 13}, {"15:25", 16.5}, {"26:26", 4}, {"27:27", 12.75}, {"28:28", 11.75},
    };
    // The copies in the capture list are there because a structured binding cannot portably be
    // captured by a plain [&] before C++20.
    for (const auto& [rows, height] : heights)
        run.Do([&, rows = rows, height = height] { sheet.Rows(rows).SetRowHeight(height); });
}

void WriteTitle(Run& run, Worksheet& sheet)
{
    run.Do([&] {
        CellRange b1 = sheet.Range("B1");
        b1.Font().SetSize(18);
        b1.Font().SetBold(true);
        sheet.Range("B1:I1").Merge();
        IllustrationParts::SetText(b1, "HUMAN RESOURCES VALUE MATRIX\n(Offered by " + PV::PEOnameslang + ")");
        b1.SetHorizontalAlignment(AlignCentre);
        b1.SetVerticalAlignment(AlignTop);
        b1.SetWrapText(true);
    });
    run.Do([&] {
        // The heading has 28 characters, so 29 is the line break and everything from it on, the
        // offer line, gets the smaller font. A change to the heading's length must change this
        // number.
        FontRef font = sheet.Range("B1").Characters(29, -1).Font();
        font.SetName("Arial");
        font.SetFontStyle("Bold");
        font.SetSize(10);
    });
    run.Do([&] {
        CellRange c2 = sheet.Range("C2");
        c2.Font().SetSize(16);
        c2.Font().SetBold(true);
        sheet.Range("C2:I2").Merge();
        c2.Font().SetColor(White);
        c2.Interior().SetColor(Green);
        c2.SetHorizontalAlignment(AlignCentre);
        c2.SetVerticalAlignment(AlignMiddle);
        c2.SetValue("Maximizing Profitability through Human Resources");
    });
}

// Formats the upper grid, rows 3 to 9, and writes its row captions. The Wingdings font set here
// for C3:I9 is what makes the letters from WriteCheckMarks appear as check marks.
void WriteProfitComponents(Run& run, Worksheet& sheet)
{
    run.Do([&] { sheet.Range("B3:B9").SetWrapText(true); });
    run.Do([&] { sheet.Range("B3:I9").Borders().SetWeight(xlHairline); });
    run.Do([&] { sheet.Range("B3:I9").Font().SetBold(true); });
    run.Do([&] {
        // Starts at B2, which gets no text: it only continues the green of the title bar beside
        // it.
        sheet.Range("B2:B9").Font().SetColor(White);
        sheet.Range("B2:B9").Interior().SetColor(Green);
    });
    run.Do([&] { sheet.Range("B3:B9").InsertIndent(1); });
    // Drawn after the hairlines, which cover the same edges. The dashed lines above rows 5 and 9
    // split the components into three groups: revenue (3 and 4), expense and cost (5 to 8), and
    // productivity (9).
    run.Do([&] { sheet.Range("B5:I5").Borders(TopOfEachCell).SetLineStyle(DashedLine); });
    run.Do([&] { sheet.Range("B9:I9").Borders(TopOfEachCell).SetLineStyle(DashedLine); });
    run.Do([&] {
        CellRange marks = sheet.Range("C3:I9");
        marks.Font().SetName("Wingdings");
        marks.SetHorizontalAlignment(AlignCentre);
        marks.SetVerticalAlignment(AlignMiddle);
    });
    const std::pair<const char*, const char*> captions[] = {
        {"Increase Revenue", "    (customer growth)"},
        {"Protect Revenue", "    (customer theft or loss, proprietary info)"},
        {"Expense Management", "    (short term, products, commodities)"},
        {"Cost Containment", "    (long term internally controllable expenses)"},
        {"Cost Avoidance - Lawsuits", "    (employee lawsuits / liability)"},
        {"Cost Avoidance - Fines", "    (fines / government compliance)"},
        {"Business Productivity", "    (margins, controllable output, etc.)"},
    };
    int row = 3;
    for (const auto& [name, sub] : captions) {
        run.Do([&, name = name, sub = sub] {
            CellRange cell = sheet.Cells(row, 2);
            IllustrationParts::SetText(cell, std::string(name) + "\n" + sub);
            // Starts at the line break: "Increase Revenue" has 16 characters, so the small plain
            // font begins at 17. size() counts bytes, which matches the characters only as long as
            // the captions stay plain ASCII.
            SetSpanFont(cell, static_cast<int>(std::string(name).size()) + 1, -1, "Arial", false, 8);
        });
        // Outside the Do, so a caption that fails leaves its row blank and does not shift the ones
        // after it.
        ++row;
    }
}

// Fills in layers. Columns C and D and the whole of row 5 start as grey marks, C5 is then turned
// black, and the single addresses at the end add marks in the sheet's own font colour. E4, for
// instance, sets Business & Asset Protection against Protect Revenue.
void WriteCheckMarks(Run& run, Worksheet& sheet)
{
    run.Do([&] {
        CellRange cells = sheet.Range("C3:D9");
        cells.SetValue(Tick);
        cells.Font().SetColor(Grey);
    });
    run.Do([&] { sheet.Range("C5").Font().SetColor(Black); });
    run.Do([&] {
        CellRange cells = sheet.Range("E5:I5");
        cells.SetValue(Tick);
        cells.Font().SetColor(Grey);
    });
    // None of these lies in row 5 or in columns C and D, so no grey mark is written over.
    for (const char* address : {"G3", "H3", "I3", "E4", "G4", "F6", "G6", "E7", "G7", "E8", "G9", "H9", "I9"})
        run.Do([&] { sheet.Range(address).SetValue(Tick); });
}

// Each objective is one box merged over rows 10 to 14 of its column. The order of the list must
// match the columns of the check marks above and of the counts below.
void WriteObjectiveBoxes(Run& run, Worksheet& sheet)
{
    for (int column = 3; column <= 9; ++column)
        run.Do([&] { sheet.Range(10, column, 14, column).Merge(); });
    run.Do([&] {
        CellRange boxes = sheet.Range("C10:I14");
        boxes.Borders().SetWeight(xlHairline);
        boxes.Font().SetSize(11);
        boxes.Font().SetBold(true);
        boxes.SetVerticalAlignment(AlignTop);
        boxes.SetHorizontalAlignment(AlignCentre);
        boxes.Interior().SetColor(LightYellow);
    });
    const std::pair<const char*, const char*> objectives[] = {
        {"HR Expense Management", "(Short Term)"},
        {"Leveraging HR Time", "(HR admin)"},
        {"Business & Asset Protection", nullptr},
        {"Long Term HR Cost Containment", "(Health, WC, SUI)"},
        {"Turnover Reduction", nullptr},
        {"Talent Attraction", nullptr},
        {"Employee Productivity", "(all employees)"},
    };
    int column = 3;
    for (const auto& [name, sub] : objectives) {
        run.Do([&, name = name, sub = sub] {
            CellRange cell = sheet.Cells(10, column);
            // The two leading line breaks push the name down in the top-aligned box; their own
            // font size of 10 sets how far.
            const std::string lead = std::string("\n\n") + name;
            IllustrationParts::SetText(cell, sub ? lead + "\n" + sub : lead);
            cell.Characters(1, 2).Font().SetSize(10);
            // A null sub means there is no second line to shrink. For "HR Expense Management", 21
            // characters plus the 2 breaks make 23, so the small font starts at 24, the break
            // before the sub-line.
            if (sub)
                SetSpanFont(cell, static_cast<int>(lead.size()) + 1, -1, "Arial", false, 8);
        });
        ++column;
    }
}

void WriteCaptions(Run& run, Worksheet& sheet)
{
    // Fonts for whole cells go first; the spans set below would lose their own sizes if this ran
    // after them.
    run.Do([&] {
        sheet.Range("B11:B13").Font().SetBold(true);
        sheet.Range("B11:B13").Font().SetSize(10);
        sheet.Range("B14").Font().SetSize(7);
    });
    run.Do([&] {
        CellRange b11 = sheet.Range("B11");
        b11.SetValue(std::string(ArrowUp) + " 7 Components of Profitability " + ArrowUp);
        b11.SetVerticalAlignment(AlignTop);
        b11.Font().SetColor(Green);
        Wingdings(b11, 1, 1);
        // The arrow stands after 1 + 31 characters, so at 33. This position and the fixed ones in
        // the next captions must be recounted whenever the wording changes.
        Wingdings(b11, 33, 1);
    });
    run.Do([&] {
        CellRange b12 = sheet.Range("B12");
        IllustrationParts::SetText(b12, std::string("7 Strategic HR Objectives  ") + ArrowRight + " " + ArrowRight +
                                           "\nthat can drain, restrain, or threaten Profits");
        b12.SetHorizontalAlignment(AlignRight);
        b12.Font().SetColor(Orange);
        FontRef rest = b12.Characters(26, -1).Font();
        rest.SetName("Arial");
        rest.SetBold(false);
        rest.SetSize(9);
        rest.SetItalic(true);
        // Must follow the Arial setting above, which runs from 26 to the end and would turn the
        // arrows at 28 and 30 back into letters.
        Wingdings(b12, 28, 3);
        // Underlines "drain", "restrain" and "threaten". The second line starts at 32, after the
        // line break at 31, which puts "drain" at 41.
        for (const auto& [start, length] : {std::pair{41, 5}, {48, 8}, {61, 8}})
            b12.Characters(start, length).Font().SetUnderline(xlUnderlineStyleSingle);
    });
    run.Do([&] {
        CellRange b13 = sheet.Range("B13");
        b13.Font().SetColor(Blue);
        b13.SetValue(std::string(ArrowDown) + " 11 HR Tactics (Employee Lifecycle) " + ArrowDown);
        Wingdings(b13, 1, 1);
        // Here the text between the arrows has 36 characters, so the second arrow is number 38.
        Wingdings(b13, 38, 1);
    });
    run.Do([&] {
        CellRange b14 = sheet.Range("B14");
        b14.SetValue("     (\"How\" HR accomplishes its Strategies)");
        b14.SetVerticalAlignment(AlignTop);
        b14.SetHorizontalAlignment(AlignGeneral);
        b14.Font().SetColor(Blue);
    });
}

// A top-aligned explanation: the characters from emphasisStart on (of
// emphasisLength) underlined and bold, those from noteStart to the end
// italic at size 8.
void ExplanationBox(Run& run, CellRange cell, const std::string& text, int emphasisStart, int emphasisLength,
                    int noteStart)
{
    run.Do([&] {
        cell.SetVerticalAlignment(AlignTop);
        // The text has to be in place before its spans can be formatted.
        IllustrationParts::SetText(cell, text);
        FontRef emphasis = cell.Characters(emphasisStart, emphasisLength).Font();
        emphasis.SetUnderline(xlUnderlineStyleSingle);
        emphasis.SetBold(true);
        FontRef note = cell.Characters(noteStart, -1).Font();
        note.SetItalic(true);
        note.SetSize(8);
    });
}

// The number of survey sections the matrix table holds: its rows up to the
// first without a title (the totals row).
int SectionCount()
{
    int n = 0;
    // The row limit is tested first, so no more than 11 rows are read even without an untitled
    // row. The result is also the index of the totals row, which WriteTotals relies on.
    while (n < TacticRows && !PV::HRVMarray(n, 0).toString().empty())
        ++n;
    return n;
}

// Fills the lower grid: names in column B, counts in E to I, and one merged explanation each in C
// and D. The block's styles and merges come first, because the explanations then format parts of
// their own text.
void WriteTactics(Run& run, Worksheet& sheet, int sections)
{
    run.Do([&] { sheet.Range("B15:B25").Font().SetSize(10); });
    run.Do([&] {
        CellRange block = sheet.Range("C15:I25");
        block.Font().SetSize(9);
        block.SetHorizontalAlignment(AlignCentre);
        block.Font().SetItalic(true);
    });
    run.Do([&] { sheet.Range("C15:C25").Merge(); });
    run.Do([&] { sheet.Range("D15:D25").Merge(); });
    run.Do([&] { sheet.Range("B15:I25").Borders().SetWeight(xlHairline); });
    run.Do([&] {
        sheet.Range("B15:B25").Interior().SetColor(LightBlue);
        sheet.Range("B15:B25").InsertIndent(1);
    });

    // The section rows only; the totals stand in their own row.
    for (int r = 0; r < sections; ++r) {
        const int row = FirstTacticRow + r;
        // Matrix column j goes to sheet column j + 2, so 0 lands in B and 3 to 7 in E to I. 1 and
        // 2 are left out, as they would land in C and D, where the explanations stand.
        for (int j : {0, 3, 4, 5, 6, 7}) {
            const Variant& value = PV::HRVMarray(r, j);
            if (value.isEmpty())
                continue;
            run.Do([&] { sheet.Cells(row, j + 2).SetValue(value); });
            if (j == 0)
                run.Do([&] {
                    CellRange name = sheet.Cells(row, 2);
                    // The position counts from 1, and 0 means there is no bracket. In "Benefits
                    // (12)" it is 10, so "(12)" turns small and italic while the name keeps its
                    // font.
                    const int p = IllustrationParts::InStr(name.Value().toString(), "(");
                    if (p == 0)
                        return;
                    FontRef count = name.Characters(p, -1).Font();
                    count.SetItalic(true);
                    count.SetSize(8);
                });
        }
    }

    // Time and expenses: what the client spends on them needs an assessment.
    ExplanationBox(run, sheet.Range("C15"),
                   "\nThere may be\nexpenses\ninvolved\nfor things a\nbusiness is\ncurrently doing.\n\n\n(Requires "
                   "assessment to evaluate.)",
                   15, 17, 74);
    // Positions count the line breaks too: 15 to 48 cover "time involved," and "on multiple
    // levels,", and 92 is the second break after "doing.". New wording needs all three numbers
    // recounted.
    ExplanationBox(run, sheet.Range("D15"),
                   "\nThere may be\ntime involved,\non multiple levels,\nfor things a\nbusiness is\ncurrently "
                   "doing.\n\n(Requires assessment to evaluate.)",
                   15, 34, 92);

    // No item for an objective: an empty grey cell.
    for (int row = FirstTacticRow; row < FirstTacticRow + TacticRows; ++row)
        for (int column = 5; column <= 9; ++column)
            run.Do([&] {
                CellRange cell = sheet.Cells(row, column);
                // Reads the value back from the sheet, so this loop must come after the one that
                // writes the counts. It starts at column 5 to keep clear of the merged
                // explanations.
                if (cell.Value() == Variant(int16_t{0})) {
                    cell.SetValue("");
                    cell.Interior().SetColor(Grey);
                }
            });
}

// Writes rows 27 and 28. sections serves as a row index here: it must be the value from
// SectionCount, the matrix row just after the last titled one.
void WriteTotals(Run& run, Worksheet& sheet, int sections)
{
    run.Do([&] {
        CellRange b27 = sheet.Range("B27");
        const std::string text = std::string(" ") + ArrowUp + "  Number (of " + std::to_string(PV::TotalNoItems) +
                                 " total) that may impact  " + ArrowUp;
        b27.SetValue(text);
        Wingdings(b27, 2, 1);
        // The number of items changes the length of the text, so the last arrow is found by
        // counting. text.size() would be 2 too high, as each arrow takes two bytes.
        Wingdings(b27, IllustrationParts::Len(text), 1);
        b27.Font().SetSize(10);
    });
    run.Do([&] {
        CellRange b28 = sheet.Range("B28");
        b28.SetValue("  each Tactical Employee Lifecycle Initiative");
        b28.Font().SetSize(10);
    });
    run.Do([&] {
        CellRange d27 = sheet.Range("D27");
        d27.SetValue(std::string("Number that may impact ") + ArrowRight);
        Wingdings(d27, 24, 1);
    });
    run.Do([&] { sheet.Range("D28").SetValue("each Strategic Initiative"); });
    run.Do([&] {
        CellRange captions = sheet.Range("D27:D28");
        captions.Font().SetSize(9);
        captions.Font().SetItalic(true);
        captions.SetHorizontalAlignment(AlignRight);
    });
    run.Do([&] {
        CellRange totals = sheet.Range("E27:I27");
        totals.Font().SetSize(10);
        totals.Font().SetBold(true);
        totals.Borders().SetWeight(xlHairline);
    });
    // Comes after the hairlines on E27:I27, so the thin frame wins on the edges they share.
    for (int edge : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight})
        run.Do([&] { sheet.Range("B27:I28").Borders(edge).SetWeight(xlThin); });
    for (int j = 3; j <= 7; ++j)
        run.Do([&] {
            CellRange cell = sheet.Cells(TotalsRow, j + 2);
            cell.SetValue(PV::HRVMarray(sections, j));
            cell.Font().SetBold(true);
            cell.SetHorizontalAlignment(AlignCentre);
        });
}

// The note is one box over C29:I30 and needs wrapping, since its text is far longer than a line of
// that width.
void WriteClosingNote(Run& run, Worksheet& sheet)
{
    run.Do([&] { sheet.Rows("29:30").Font().SetSize(7); });
    run.Do([&] {
        sheet.Range("C29:I30").Merge();
        sheet.Range("C29:I30").SetWrapText(true);
    });
    run.Do([&] {
        sheet.Range("C29").SetValue(
            "Note:   ALL business initiatives in ALL departments take either time and/or money to accomplish.  "
            "'Grayed' checkmarks above, in Time and Expense areas, reflect that a profile documentation would be "
            "necessary to determine current resources being expended.");
    });
}

}  // namespace

// Draws the whole sheet at stage 2, where Start leaves the run: a statement that fails is skipped,
// the rest is still written, and Finish shows the closing warning. The writers share no state but
// the sheet itself. WriteProfitComponents has to come before WriteCheckMarks, which relies on its
// font and alignment.
std::unique_ptr<Workbook> CreateHRValueMatrix()
{
    Run run(Settings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    run.PlaceWatermark(sheet);
    WriteGrid(run, sheet);
    WriteTitle(run, sheet);
    WriteProfitComponents(run, sheet);
    WriteCheckMarks(run, sheet);
    WriteObjectiveBoxes(run, sheet);
    WriteCaptions(run, sheet);
    // Counted once and passed to both writers, so the section rows and the totals row come from
    // the same reading of the matrix.
    const int sections = SectionCount();
    WriteTactics(run, sheet, sections);
    WriteTotals(run, sheet, sections);
    WriteClosingNote(run, sheet);
    return run.Finish();
}

}  // namespace ValueIllustrations
