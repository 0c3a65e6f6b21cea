// The seven-advantage summary page: two boxes on time and costs, five on
// the strategic impact areas with their item counts, and in the four-area
// layout optionally the counts per service area.
#include "reports/cards/ReportCards.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "reports/cards/CardLayout.h"
#include "reports/frame/WorkbookFrame.h"

#include <string>
#include <utility>
#include <vector>

namespace ReportCards {
namespace {

using namespace Spreadsheet;
namespace PV = PublicVariables;
using CardLayout::Step;

// One of the five impact-area boxes, shared by the loops over rows 9, 11, 12 and 13 to 17. The
// count is held as a pointer, so the table can be built at start-up while the number is read only
// when the page is written.
struct AreaBox {
    int column;
    const char* title;
    const int16_t* count;
    int matrixColumn;  // of HRVMarray
    const char* body;
    // Characters (start from 1, length) shown italic and underlined.
    std::vector<std::pair<int, int>> emphasis;
};

// The boxes sit in the even columns 2 to 10, with the odd columns as gaps. DrawFrames has its own
// list of these columns, so moving a box means changing both. The emphasis pairs are counted by
// hand in the body text, each line break counting as one character: {31, 16} covers "highly
// regulated". Any rewording before or inside a marked phrase needs a new count.
const AreaBox AreaBoxes[] = {
    {2, "Business Protection", &PV::NmbrOfAssetProtectionItems, 3,
     "Employment is one of the most highly regulated and potentially litigious parts of running a business...\n\n"
     "Mandatory Compliance\n\nVoluntary Risk / Compliance\n\nProactive Risk Reduction",
     {{31, 16}, {51, 22}}},
    {4, "Long Term Cost Containment", &PV::NmbrOfLongTermCostContainItems, 4,
     "Costs that will always exist in a business...\n\nbut the\nINTERNAL EXPERIENCE of the company can lower the "
     "cost or mitigate increases.\n\n(Workers Comp, State Unemployment, Health Insurance Increases)",
     {{17, 6}}},
    {6, "Turnover Reduction", &PV::NmbrOfTurnoverItems, 5,
     "Huge drain on\nExpenses\nTime &\nProductivity...\n\nand increases exposure to Employee Litigation.",
     {{1, 10}}},
    {8, "Talent Attraction", &PV::NmbrOfTalentAttractItems, 6,
     "Inability to compete\nwith bigger or better employers for\nthe best talent...\n\nholds back a company's "
     "progress and success.",
     {{62, 4}}},
    {10, "Employee Productivity", &PV::NmbrOfEmployeeProductivityItems, 7,
     "In a poor economy it's more important than ever to get the most out of employees...\n\nespecially if the "
     "staff is smaller than in the past.",
     {{56, 8}}},
};

constexpr const char* ManualEntryText =
    "Once this sheet is created in Excel, it still requires your MANUAL ENTRY of your company's HR Time Savings "
    "per employee\runder the Recover Time section.\r\r  You will see the instructions typed in red, and they "
    "should be deleted once you fill in your numbers.\r\rContinue?";
constexpr const char* DetailedCountsText =
    "Include detailed service items counts for each impact area?\r\r(Choosing 'Yes' will show how many things in "
    "EACH PART of your offering affect each Business-Impact area, rather than just one total number for each "
    "area.)";

// The positions refer to text already in the cell, so the value has to be written before this is
// called.
void Emphasise(CellRange cell, int start, int length)
{
    FontRef font = cell.Characters(start, length).Font();
    font.SetItalic(true);
    font.SetUnderline(xlUnderlineStyleSingle);
}

// Rows 2 and 3 are only set to a low height here, as a gap between the title and the first boxes
// in row 4.
void WriteTitle(Worksheet& sheet, const Step& step)
{
    step([&] {
        CellRange title = sheet.Range("A1");
        title.SetValue("Business Value of " + PV::PEOnameslang + "'s " + std::to_string(PV::TotalNoItems) +
                       " Services, Functions, and Products");
        title.Font().SetBold(true);
        title.Font().SetSize(16);
        sheet.Rows(1).SetRowHeight(23.25);
        sheet.Rows("2:3").SetRowHeight(10);
    });
}

void BoxTitle(CellRange cell, const std::string& title)
{
    cell.SetValue(title);
    cell.Font().SetBold(true);
    cell.Font().SetSize(11);
    cell.SetHorizontalAlignment(3);
    cell.SetVerticalAlignment(2);
    cell.Interior().SetColor(CardLayout::TitleGold);
    cell.SetWrapText(true);
}

// Unlike BoxTitle, this leaves the fill alone and takes the font size from the caller, because the
// red instruction in B6 is set smaller than the two real bodies.
void BoxBody(CellRange cell, const std::string& text, double size)
{
    cell.SetValue(text);
    cell.Font().SetSize(size);
    cell.SetHorizontalAlignment(3);
    cell.SetVerticalAlignment(1);
    cell.SetWrapText(true);
}

// Fills rows 4 to 8: titles in row 4, bodies in row 6, low rows between and below. The work is cut
// into many small steps because a failure passes over the rest of its own step only; a title that
// cannot be written still leaves the row heights and the other box in place.
void WriteTopBoxes(Worksheet& sheet, const Step& step, bool detailed)
{
    step([&] { BoxTitle(sheet.Range("D4"), "Recover Time"); });
    step([&] { sheet.Rows(4).SetRowHeight(31.5); });
    step([&] { BoxTitle(sheet.Range("H4"), "Manage Employment Costs"); });
    step([&] { sheet.Rows(5).SetRowHeight(8.25); });
    step([&] {
        CellRange body = sheet.Range("D6");
        BoxBody(body,
                "Our average Client \"recovers\" between\n _ and _ hours per employee per year.\n\n\"How much?\" "
                "depends on what you're doing now in the area of Employment and Employees.",
                11);
        // Character 78 is the opening quotation mark of "How much?", after two line breaks that
        // count as one character each. The twelve characters take in the closing mark and the
        // space after it. The italic range in H6 is counted the same way, so changed wording in
        // either body shifts its range.
        body.Characters(78, 12).Font().SetItalic(true);
    });
    step([&] { sheet.Rows(6).SetRowHeight(150); });
    step([&] {
        CellRange instruction = sheet.Range("B6");
        BoxBody(instruction,
                "Use your previously created Time Savings Range Graph to calculate your Time Savings Range per "
                "Employee Per Year, and type those two numbers into the cell on the right.  For example, if you "
                "typically save 20 employee companies between 100 and 400 hours per year, that equates to 5 to 20 "
                "hours PER EMPLOYEE per year.   Then delete these instructions in this cell.",
                8);
        instruction.Font().SetBold(true);
        instruction.Font().SetColor(255);
    });
    // Locking takes effect only on a protected sheet. Unlocking these cells keeps it possible to
    // type the two hour figures into D6 and to delete the instruction in B6 even then.
    step([&] { sheet.Range("B6:D6").SetLocked(false); });
    step([&] {
        CellRange body = sheet.Range("H6");
        BoxBody(body,
                "Clients benefit from the elimination and/or reduction of some fees and costs they were already "
                "spending money on.\n\n\"How much?\" depends on what you're spending money on now.",
                11);
        body.Characters(115, 12).Font().SetItalic(true);
    });
    step([&] { sheet.Rows(7).SetRowHeight(detailed ? 12 : 27.75); });
    step([&] { sheet.Rows(8).SetRowHeight(8.25); });
}

// Works row by row: the shared format goes on the whole run from B to J, then each box gets its
// own content. The gold fill is set per title cell instead, since filling the run would colour the
// gap columns as well.
void WriteAreaBoxes(Worksheet& sheet, const Step& step)
{
    step([&] {
        sheet.Rows(9).SetRowHeight(31.5);
        CellRange titles = sheet.Range("B9:J9");
        titles.Font().SetBold(true);
        titles.Font().SetSize(11);
        titles.SetHorizontalAlignment(3);
        titles.SetVerticalAlignment(2);
        titles.SetWrapText(true);
    });
    for (const AreaBox& box : AreaBoxes)
        step([&] {
            CellRange title = sheet.Cells(9, box.column);
            title.SetValue(box.title);
            title.Interior().SetColor(CardLayout::TitleGold);
        });
    step([&] {
        sheet.Rows(10).SetRowHeight(10);
        sheet.Rows(11).SetRowHeight(20.25);
        CellRange counts = sheet.Range("B11:J11");
        counts.Font().SetItalic(true);
        counts.Font().SetSize(9);
        counts.SetHorizontalAlignment(3);
        counts.SetVerticalAlignment(1);
    });
    for (const AreaBox& box : AreaBoxes)
        step([&] {
            // This single total per area is written in both forms of the page; the detailed form
            // later hides its row and shows the split by service area in its place.
            sheet.Cells(11, box.column).SetValue("(" + std::to_string(*box.count) + " parts of our offering)");
        });
    step([&] {
        sheet.Rows(12).SetRowHeight(192);
        CellRange bodies = sheet.Range("B12:J12");
        bodies.Font().SetSize(11);
        bodies.SetHorizontalAlignment(3);
        bodies.SetVerticalAlignment(1);
        bodies.SetWrapText(true);
    });
    for (const AreaBox& box : AreaBoxes)
        step([&] {
            CellRange body = sheet.Cells(12, box.column);
            body.SetValue(box.body);
            for (const auto& [start, length] : box.emphasis)
                Emphasise(body, start, length);
        });
}

// Gives a line such as "Name (12)": the text from column 1 of row s, then that row's figure from
// the given column. Callers pass rows 0 to 3; row 4 is read separately for the area totals.
std::string AreaLine(int s, int matrixColumn)
{
    return PV::HRVMarray(s, 1).toString() + " (" + PV::HRVMarray(s, matrixColumn).toString() + ")";
}

// Adds the split by service area: a summary in F6, between the two top boxes, and rows 13 to 17
// under the area boxes. It has to run after WriteAreaBoxes, which gives row 11 a visible height
// that is taken away again here.
void WriteDetailedCounts(Worksheet& sheet, const Step& step)
{
    step([&] {
        std::string text = std::to_string(PV::TotalNoItems) + " parts in our total offering:\n";
        for (int s = 0; s <= 3; ++s)
            text += AreaLine(s, 2) + (s < 3 ? "\n" : "");
        CellRange cell = sheet.Range("F6");
        cell.SetValue(text);
        cell.Font().SetSize(8);
        cell.Font().SetItalic(true);
        cell.SetHorizontalAlignment(3);
        cell.SetVerticalAlignment(2);
        cell.SetWrapText(true);
        // The underline covers the heading line only. find counts from 0, so adding 1 gives a
        // length that includes the colon: with a total of 250 the colon is at position 31 and 32
        // characters are underlined. The heading comes first, so a colon in an area name cannot be
        // found before it.
        cell.Characters(1, static_cast<int>(text.find(':')) + 1).Font().SetUnderline(xlUnderlineStyleSingle);
    });
    step([&] {
        sheet.Rows(7).SetRowHeight(12);
        // Height 0 hides the single totals without deleting them, as row 13 now states the figure
        // for each area.
        sheet.Rows(11).SetRowHeight(0);
        sheet.Rows(13).SetRowHeight(13);
        sheet.Rows("14:17").SetRowHeight(11.25);
        CellRange lines = sheet.Rows("13:17");
        lines.Font().SetSize(8);
        lines.Font().SetItalic(true);
        lines.SetHorizontalAlignment(3);
        sheet.Rows(13).Font().SetUnderline(true);
    });
    for (const AreaBox& box : AreaBoxes)
        step([&] {
            sheet.Cells(13, box.column).SetValue(PV::HRVMarray(4, box.matrixColumn).toString() +
                                                 " parts of our total offering:");
            for (int s = 0; s <= 3; ++s)
                sheet.Cells(14 + s, box.column).SetValue(AreaLine(s, box.matrixColumn));
        });
}

// The frames of the two title cells and five body cells of each row of
// boxes: rectangles with a soft grey shadow. They belong to their cells, so
// they are drawn once the rows and columns have their sizes.
void DrawFrames(Worksheet& sheet, const Step& step)
{
    // The two arrays are read in pairs, so entry i of each gives one cell and both must stay the
    // same length as the loop limit. Entry 3, for example, is row 6, column 8: the body under
    // "Manage Employment Costs".
    static constexpr int Rows[] = {4, 4, 6, 6, 9, 9, 9, 9, 9, 12, 12, 12, 12, 12};
    static constexpr int Columns[] = {4, 8, 4, 8, 2, 4, 6, 8, 10, 2, 4, 6, 8, 10};
    for (int i = 0; i < 14; ++i)
        step([&] {
            CellRange cell = sheet.Cells(Rows[i], Columns[i]);
            cell.Select();
            Shape& frame = sheet.AddShape(msoShapeRectangle, cell.Left(), cell.Top(), cell.Width(), cell.Height());
            // The rectangle lies on top of its cell, so a visible fill would cover the text.
            frame.Fill().SetVisible(false);
            frame.Line().SetWeight(0.25);
            ShadowFormat& shadow = frame.Shadow();
            shadow.SetType(1);
            shadow.SetObscured(true);
            shadow.SetBlur(0);
            // Negative offsets throw the shadow to the left and upwards.
            shadow.SetOffsetX(-5);
            shadow.SetOffsetY(-5);
            shadow.SetForeColor(Rgb(50, 50, 50));
            shadow.SetTransparency(0.5);
        });
    // Each step above moves the selection to its cell; this puts it back at the top of the page.
    step([&] { sheet.Range("A1").Select(); });
}

WorkbookFrame::GeneratorSettings FrameSettings(bool detailed)
{
    WorkbookFrame::GeneratorSettings s =
        CardLayout::PageSettings(11, WorkbookFrame::Orientation::Landscape, {0.4, 0.6, 0.5, 0.5, 0.4, 0.5},
                                 detailed ? "7_Advantage_Summary_Page_(detailed).xls" : "7_Advantage_Summary_Page.xls");
    s.logo = WorkbookFrame::Logo::RightHeader;
    s.logoColumn = 11;
    s.logoGap = 1;
    return s;
}

}  // namespace

// The answers come before the workbook is started, so declining the first question leaves nothing
// to undo. When all reports are being created no question is asked and the page always takes the
// plain form.
std::unique_ptr<Workbook> mnu7AdvantageSummaryPage_Click()
{
    bool detailed = false;
    if (!PV::CreatingAllReports) {
        if (Dialogs::MsgBox(ManualEntryText, Dialogs::vbYesNo + Dialogs::vbInformation, "Manual Entry Required") !=
            Dialogs::vbYes)
            return nullptr;
        // The detailed form reads rows 0 to 3 as the service areas and row 4 as the totals, which
        // only fits a layout of four areas.
        if (PV::NumberOfBuckets == 4 && PV::HRVMarray(4, 0) == Variant(""))
            detailed = Dialogs::MsgBox(DetailedCountsText, Dialogs::vbYesNo + Dialogs::vbQuestion,
                                       "Include services count on this sales sheet?") == Dialogs::vbYes;
    }
    WorkbookFrame::Run run(FrameSettings(detailed));
    if (!run.Start())
        return nullptr;
    Worksheet& sheet = run.ReportSheet();
    const Step step = CardLayout::StepsOf(run);
    // All eleven columns are narrowed first and the five box columns widened afterwards; in the
    // other order the boxes would be narrowed too.
    step([&] {
        sheet.Columns("a:k").SetColumnWidth(1);
        for (const AreaBox& box : AreaBoxes)
            sheet.Columns(box.column).SetColumnWidth(23);
    });
    run.PlaceLogo();
    WriteTitle(sheet, step);
    WriteTopBoxes(sheet, step, detailed);
    WriteAreaBoxes(sheet, step);
    if (detailed)
        WriteDetailedCounts(sheet, step);
    // The frames copy the position and size of their cells at this moment. Row 11 may just have
    // been hidden, which moves row 12 up, so drawing them any earlier would leave the lower frames
    // out of place.
    DrawFrames(sheet, step);
    return run.Finish();
}

}  // namespace ReportCards
