/*
 * Builds a printable one-sheet handout of employment questions with blanks to fill in by hand; no
 * profile answers go into it, and the only program data in its text is the name at the start of
 * the box. Create hands Settings to a WorkbookFrame run, then passes each write to that run as a
 * small step: row and column sizes, logo, title, questions, footnote and a text box. Protection
 * and finishing come last, and the finished workbook goes to the caller.
 */
#include "exchange/TimeProfileQuestionsPage.h"

#include "core/PublicVariables.h"
#include "home/frmHome.h"
#include "reports/frame/WorkbookFrame.h"

#include <array>
#include <string>

namespace TimeProfileQuestionsPage {
namespace {

using namespace Spreadsheet;
namespace PV = PublicVariables;

// Rows 3 to 19 of column A.
const std::array<const char*, 17> QuestionLines = {
    "Total number of Employees?  ___",
    "Number of Work States?  ___",
    "Number of New Hires / Yr?  ___",
    "What \"employment things\" do you currently do / not do?",
    "Number of Pay Periods?  ___",
    "Currently Use a Payroll Service?  ___",
    "Number of Disciplinary Issues / Yr?  ___",
    "\"Significant\" Employee Legal / Compliance Actions / Yr?  ___",
    "Workplace Safety Risk Factor?*  ___",
    "Number of Injuries / WC Claims / Yr?  ___",
    "Number of Terminations / Yr?  ___",
    "Total Number of Unemployment Claims?  ___",
    "Number of Contested Unemployment Claims?  ___",
    "Who handles your current initiatives \xE2\x80\x93 Management and/or Administrative employees? ",
    "What is average cost of Executive's Time?  ___",
    "What is average cost of Administrative Time?  ___",
    "What is average value of Executive's (or Revenue Driver's) Time?  ___",
};

// The footnote is one sentence split over two cells: scale values 1 to 4 go to A20 and 5 to 10 to
// A21. FootnoteEnd therefore starts with blanks and continues the list, so a change to the scale
// has to keep both parts in step.
constexpr const char* FootnoteStart =
    "* On a scale of 1 to 10 examples of scaled Workplace Safety Risk Factor would be:   1: totally "
    "administrative/clerical   2: exposure outside of office - sales, deliveries, etc., medical practice     3: "
    "restaurant     4: autobody shop";
constexpr const char* FootnoteEnd =
    "  5: printing company     6: sheet metal shop     7: inside electricians     8: trucking     9: building "
    "erection     10: roofing    These are just examples.  Your exact profession/profile may not be listed here.";

WorkbookFrame::GeneratorSettings Settings()
{
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Skipping;
    s.look.fontSize = 12;
    s.look.orientation = WorkbookFrame::Orientation::Landscape;
    s.look.margins = {0.5, 0.6, 0.5, 0.5, 0.3, 0.3};
    s.look.zoom = 100;
    s.look.footer = WorkbookFrame::Footer::ProductOnly;
    // Just right of the 14 page columns, moved left by its width and 10 points.
    s.logo = WorkbookFrame::Logo::RightHeader;
    s.logoColumn = 15;
    s.logoGap = 10;
    s.protection = WorkbookFrame::Protection::WhenProtectForZellan;
    s.fileName = FileName;
    return s;
}

}  // namespace

// Returns null when the run does not start. The home window is already minimized by then, and
// nothing here restores it.
std::unique_ptr<Workbook> Create()
{
    // The page opens in the desktop's spreadsheet application; the home
    // window makes way for it, also when it is hidden.
    frmHome::instance().SetWindowState(FormBase::vbMinimized);
    WorkbookFrame::Run run(Settings());
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    // These are the rows the question loop fills, so this range has to change with the length of
    // QuestionLines.
    run.Do([&] { sheet.Rows("3:19").SetRowHeight(27); });
    run.Do([&] { sheet.Columns("A:N").SetColumnWidth(8.29); });
    run.PlaceLogo();

    run.Do([&] {
        CellRange title = sheet.Range("A1");
        title.SetValue("HR Takes Time and/or Money - But Every Company Employment Profile Is Different!");
        title.Font().SetBold(true);
        title.Font().SetSize(14);
    });
    // Index 0 lands in row 3 and index 16 in row 19. An 18th line would fall in row 20 and be
    // overwritten by the footnote below.
    for (std::size_t i = 0; i < QuestionLines.size(); ++i)
        run.Do([&] {
            CellRange line = sheet.Cells(3 + static_cast<int>(i), 1);
            line.SetValue(QuestionLines[i]);
            line.Font().SetSize(12);
        });
    run.Do([&] {
        sheet.Range("A20").SetValue(FootnoteStart);
        sheet.Range("A20").Font().SetSize(7);
    });
    run.Do([&] {
        CellRange end = sheet.Range("A21");
        end.SetValue(FootnoteEnd);
        end.Font().SetSize(7);
        end.SetVerticalAlignment(1);
    });

    // The pointer is set only inside the step, so it stays null if the shape is not added; the
    // box's formatting is then passed over and the page is still finished without it.
    Shape* box = nullptr;
    run.Do([&] { box = &sheet.AddShape(msoShapeRectangle, 375, 118.25, 248, 197); });
    if (box) {
        // The box lies over the sheet's cells, so without a fill whatever stands beneath it stays
        // visible.
        run.Do([&] { box->Fill().SetVisible(false); });
        run.Do([&] {
            box->Shadow().SetType(1);
            box->Shadow().SetObscured(true);
        });
        run.Do([&] {
            box->TextFrame().Characters().SetText(
                PV::PEOnameslang +
                " has a very easy employment profile survey that will actually create an Employment Time Profile "
                "estimate for your firm...\n\n\nMost of our clients found that exercise to be quite eye-opening!");
        });
        // The font is set after the text, so that it applies to the characters just written.
        run.Do([&] {
            FontRef font = box->TextFrame().Characters().Font();
            font.SetSize(16);
            font.SetColor(Rgb(0, 0, 0));
        });
        run.Do([&] { box->TextFrame().SetHorizontalAlignment(xlCenter); });
    }
    // Protection follows the last write to the sheet, because a protected sheet can refuse changes
    // to its locked cells and shapes.
    run.Protect(sheet);
    return run.Finish();
}

}  // namespace TimeProfileQuestionsPage
