/*
 * Asks for the graph's kind, unit and top size, works out a low and a high hours figure for 21
 * company sizes, and writes them with a chart into a new workbook. Create drives it: Ask yields
 * the answers or nothing, Estimate turns them into a three-row table, and the Write functions lay
 * that table out on the data sheet, whose cells the chart reads by fixed addresses. Ticks and task
 * hours come from shared PublicVariables arrays, and Estimate overwrites the hours as it goes. The
 * chart is linked before the sheets are renamed, because its addresses use the name Sheet1.
 */
#include "timeestimate/TimeRangeGraph.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/forms/Controls.h"
#include "reports/frame/WorkbookFrame.h"
#include "timeestimate/TimeFactors.h"
#include "timeestimate/frmTimeWksht.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace TimeRangeGraph {
namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using WorkbookFrame::Run;

// Size 0 plus 20 equal steps. The divisor 20 in Estimate and the chart addresses, which end at
// column 22, depend on this number and have to change with it.
constexpr int Sizes = 21;
const char* const Title = "Time Savings Range Graph";
const char* const TopCountPrompt =
    "On the Time Savings Range Graph, what size company (number of employees) do you want on the high end of the "
    "graph?";

// The defaults stand wherever a question is not asked. The divisor is applied only when cells are
// written, so the table itself stays in hours.
struct Answers {
    int16_t topCount = 100;
    int16_t divisor = 1;  // 1 hours, 40 weeks
    float relief = 0.75f;
    // A typed 100 percent gives a relief of 1 as well, and so the same graph as choosing the total
    // one.
    bool total() const { return relief >= 1; }
    const char* unit() const { return divisor == 1 ? "Hours" : "Weeks"; }
};

// An answer of an input box as a whole number (halves to even); no number,
// an empty answer and a number beyond 16 bits count as 0.
int16_t WholeNumber(const std::string& text)
{
    const std::optional<double> number = Numbers::ParseNumber(text);
    // "2.5" gives 2, while "abc" and "40000" both give 0. Ask relies on this: it takes 0 as the
    // sign of an unusable answer and offers to cancel.
    return number ? Numbers::ToInteger16(*number).value_or(0) : int16_t{0};
}

bool AnyAdministrativeTick()
{
    // Row 0 holds the client's name and time factors rather than an offering item, so the walks
    // over the profile start at row 1. Column 3 is the administrative-time tick.
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (PV::IsTicked(PV::Qendraarray(row, 3)))
            return true;
    return false;
}

// The questions; nothing when an answer ends the command.
std::optional<Answers> Ask()
{
    using namespace Dialogs;
    Answers answers;
    // This comes before the check for ticks, so a create-all run is not held up by a question even
    // when the profile would give a blank graph.
    if (PV::CreatingAllReports)
        return answers;
    if (!AnyAdministrativeTick() &&
        MsgBox("There are no checkmarks in the Administrative Time column of the current profile.\r\rIt is that column "
               "ONLY that this graph is generated from.\r\rWould you like to continue with a blank graph?  "
               "('Instructions' menu button will tell you how to create the needed profile for this graph.)",
               vbYesNo + vbQuestion, PV::ProductLongName) != vbYes)
        return std::nullopt;
    // The sales edition is not offered the total graph or another percentage, and keeps the relief
    // of 0.75.
    if (!PV::IsSalesEdition) {
        switch (MsgBox("Do you want to create a TOTAL HR Time Range Graph?\n\nYou can create either a TOTAL HR Time "
                       "Range Graph, or an HR Time SAVINGS Range Graph.\n\nClick 'Yes' for a TOTAL HR Time Range "
                       "Graph.\nClick 'No' for an HR Time SAVINGS Range Graph.",
                       vbYesNoCancel + vbQuestion, PV::ProductLongName)) {
        case vbYes: answers.relief = 1; break;
        case vbNo: {
            const int16_t percent = WholeNumber(InputBox(
                "Enter the approximate PERCENT amount of time relief (as an whole number between 0 and 100) that "
                "you'll offer the client for the tasks being done in this illustration.",
                PV::ProductCode, "75"));
            // Answering No here goes on with a relief of 0, which makes every estimate 0. A typed
            // 75 becomes 75 / 100.0 = 0.75.
            if (percent == 0 &&
                MsgBox("You either entered zero (0) or an invalid number.  Do you want to cancel making this graph?",
                       vbYesNo + vbCritical, "Zero Time Relief Percent Entered") == vbYes)
                return std::nullopt;
            answers.relief = static_cast<float>(percent / 100.0);
            break;
        }
        default: return std::nullopt;
        }
    }
    switch (MsgBox("Show recovered HOURS? (click 'Yes')\r\r(Click 'No' to show recovered WEEKS.)",
                   vbYesNoCancel + vbQuestion, "Show Saved HOURS or WEEKS?")) {
    case vbYes: answers.divisor = 1; break;
    case vbNo: answers.divisor = 40; break;
    default: return std::nullopt;
    }
    answers.topCount =
        WholeNumber(InputBox(std::string(TopCountPrompt) + "  (20, 40, 60, 80, etc. recommended)", Title, "100"));
    // An empty answer and one that is not a number also arrive here as 0. The question is put once
    // more, and the second answer is taken without a further check.
    if (answers.topCount == 0) {
        if (MsgBox("You indicated 0 employees.  Do you want to cancel making the graph?", vbYesNo + vbCritical,
                   "Zero employees?") == vbYes)
            return std::nullopt;
        answers.topCount = WholeNumber(InputBox(TopCountPrompt, Title, "100"));
    }
    return answers;
}

// Row 0 the employee counts, rows 1 and 2 the low-end and high-end
// estimates; column 0 the headings, columns 1-21 the sizes.
using RangeTable = std::array<std::array<Variant, Sizes + 1>, 3>;

// Fills the table in yearly hours, with the relief already applied. Each size takes two passes
// over the ticked tasks, one with the low and one with the high factor set.
RangeTable Estimate(const Answers& answers)
{
    RangeTable table;
    // The headings in column 0 end up in A18 and A19, which the chart uses as series names, so
    // this word also decides what the legend says.
    const std::string recovered = answers.relief == 1 ? "" : "Recovered ";
    table[0][0] = Variant("Nmbr of Employees");
    table[1][0] = Variant("Low End Estimate of " + recovered + answers.unit());
    table[2][0] = Variant("High End Estimate of " + recovered + answers.unit());

    // The tasks of the items ticked for administrative time, an item without
    // a task adding nothing.
    const TimeFactors::TaskRows tasks;
    // Collected once, since the ticks do not change between the 42 estimates. Two ticked items
    // with the same task put it in twice, and its hours then count twice.
    std::vector<int> ticked;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (PV::IsTicked(PV::Qendraarray(row, 3)))
            if (const int task = tasks.Of(PV::Qendraarray(row, 0)))
                ticked.push_back(task);
    // Column 18 of TimeArray is shared and holds the hours of one factor set at a time, so the sum
    // has to be taken right after the refresh, before the next estimate replaces them. With a
    // relief of 0.75, a sum of 200 hours gives 150.
    const auto estimate = [&](const TimeFactors::HoursFactors& factors) {
        TimeFactors::RefreshTaskHours(factors);
        double sum = 0;
        for (const int task : ticked)
            sum += PV::TimeArray(task, 18).toNumber();
        return Variant(static_cast<double>(answers.relief) * sum);
    };

    // The step is a whole number, so the largest size is 20 times the step and not always the
    // number typed: 100 gives steps of 5 up to 100, but 50 gives 2.5, rounded to 2, and ends at
    // 40. An answer up to 10 gives a step of 0, and all columns then stand for 0 employees. Even
    // 32767 gives 1638 * 20 = 32760, which still fits 16 bits.
    const int16_t step = Numbers::ToInteger16(static_cast<float>(answers.topCount) / 20.0f).value_or(0);
    for (int k = 1; k <= Sizes; ++k) {
        const auto employees = static_cast<int16_t>((k - 1) * step);
        const double e = employees;
        table[0][k] = Variant(employees);
        const Variant size(employees);
        const Variant none(int16_t{0});
        // The factors stand in the order in which WriteFactorSets prints them beside the form's
        // labels: after the size come three fixed facts, then hires, terminations and the rest,
        // with the safety risk factor second to last.
        table[1][k] = estimate({size, Variant(int16_t{1}), Variant(int16_t{26}), Variant("Yes"), none, none, none,
                                none, none, none, Variant(int16_t{1}), none});
        // The high set scales with the size: at 100 employees it assumes 15 hires and 15
        // terminations. It runs after the low set, so the last refresh leaves the high-end hours
        // of the largest size in TimeArray.
        table[2][k] = estimate({size, Variant(int16_t{1}), Variant(int16_t{52}), Variant("No"), Variant(0.15 * e),
                                Variant(0.15 * e), Variant(0.05 * e), Variant(0.03 * e), Variant(0.03 * e),
                                Variant(0.01 * e), Variant(int16_t{5}), Variant(0.1 * e)});
    }
    return table;
}

WorkbookFrame::GeneratorSettings FrameSettings(const Answers& answers)
{
    WorkbookFrame::GeneratorSettings s;
    s.errorForm = WorkbookFrame::ErrorForm::Skipping;
    s.look.fontSize = 8;
    s.look.reportFont = WorkbookFrame::ReportFont::None;
    s.look.orientation = WorkbookFrame::Orientation::Landscape;
    s.look.margins.top = 0.4;
    s.look.margins.bottom = 0.5;
    s.look.margins.left = 0.4;
    s.look.margins.right = 0.3;
    s.logo = WorkbookFrame::Logo::RightHeader;
    s.fileName = std::string("Time_Savings_Range_Graph_(") + answers.unit() + ").xls";
    return s;
}

// Fills rows 1 to 13, above the table that starts in row 17. Column A takes the step numbers, B
// the texts and C the lines that continue a text.
void WriteInstructions(Run& run, Worksheet& sheet)
{
    run.Do([&] {
        sheet.Range("A1").SetValue(
            "Instructions to Create a Credible Time Savings Range Graph to Use In Initial Sales Meetings:");
        sheet.Range("A1").Font().SetBold(true);
        sheet.Range("A1").Font().SetSize(10);
    });
    run.Do([&] { sheet.Rows("2:15").Font().SetSize(9); });
    // The rows whose text opens a numbered step; 3, 8, 10 and 12 carry on without a number. The
    // sixth entry is 9, so "6" lands in A9 beside the text of B9. Moving a text means changing its
    // row here too.
    const int steps[] = {2, 4, 5, 6, 7, 9, 11, 13};
    for (int n = 1; n <= 8; ++n)
        run.Do([&] { sheet.Cells(steps[n - 1], 1).SetValue(Variant(static_cast<int16_t>(n))); });
    const std::string menu = PV::IsSalesEdition ? "'Pellanor Sheets'" : "'HR Value Illustrations'";
    const std::pair<const char*, std::string> texts[] = {
        {"B2", "Ensure your offering list programmed into the " + PV::ProductLongName +
                   " has been customized to match your actual offering."},
        {"C3", "(Initial customization is included in your Set-Up Fee)"},
        {"B4", "This Graph will not only be unique to your firm's offering, but also to what most of your clients were "
               "doing PRIOR to joining you."},
        {"B5", "It is recommended that you create this sales sheet using the " + PV::ProductCode +
                   " application in a separate 'Sales Sheet Template Folder'."},
        {"B6", "Create that folder by clicking Business Value Sales Sheets > Create Sales Sheet Template Folder on the "
               "main menu."},
        {"B7", "On the 'Client's Employment Profile Documentation' screen, go through the whole offering list, and put "
               "a checkmark in the Administrative Time column"},
        {"C8", "for every item that the vast majority of your clients were doing or had in place prior to joining "
               "you."},
        {"B9", "THIS GRAPH ONLY READS CHECKMARKS IN THE 'ADMINISTRATIVE TIME' COLUMN.  ANY OTHER CHECKMARKS OR "
               "NOTATIONS ARE IGNORED"},
        {"C10", "FOR THIS GRAPH."},
        {"B11", "When done, go back to " + menu +
                    " on the Main Menu, and choose 'Create Time Savings Range Graph'."},
        {"B12", "The program will create your graph, from your data, and save the Excel file named "
                "'Time_Savings_Range_Graph.xls(x)'."},
        {"B13", "Simply print this Sales Sheet graph and use it in your sales presention book."},
    };
    for (const auto& entry : texts)
        run.Do([&] { sheet.Range(entry.first).SetValue(entry.second); });
}

// Rows 17-19: the counts as "###" gives them, the estimates in the unit as
// "#.#" gives them, each taken as typed; size 0 shows no estimate.
void WriteRangeTable(Run& run, Worksheet& sheet, const RangeTable& table, const Answers& answers)
{
    for (int t = 0; t < 3; ++t) {
        run.Do([&] { sheet.Cells(17 + t, 1).SetValue(table[t][0]); });
        // Column 1 holds the heading, so size k goes to column k + 1: the first to B, the last to
        // V. The chart reads exactly these columns.
        for (int k = 1; k <= Sizes; ++k)
            run.Do([&] {
                // The counts in the first row are never divided. An estimate of 100 hours shows as
                // 100 / 40 = 2.5 in weeks.
                const double value = t == 0 ? table[t][k].toNumber() : table[t][k].toNumber() / answers.divisor;
                sheet.Cells(17 + t, k + 1).SetTypedText(Numbers::Format(value, t == 0 ? "###" : "#.#"));
            });
    }
    // Has to follow the loop, which writes these two cells for size 0 like the others.
    run.Do([&] { sheet.Range("B18:B19").ClearContents(); });
}

// Prints the assumptions behind both estimates: labels in column 15, low values in 17 and high
// values in 19. The labels are read from the time-factor form, so they match what the user sees
// there.
void WriteFactorSets(Run& run, Worksheet& sheet)
{
    frmTimeWksht& form = frmTimeWksht::instance();
    for (int i = 0; i <= 11; ++i)
        run.Do([&] {
            sheet.Cells(25 + i, 15).SetValue(form.Label1[static_cast<std::size_t>(i)]->Caption());
            sheet.Cells(25 + i, 15).SetHorizontalAlignment(4);
        });
    run.Do([&] { sheet.Range("Q24:S36").SetHorizontalAlignment(2); });
    // Entry 0 is the column heading in row 24, so entry r stands beside label r - 1: entry 11,
    // with 1 and 5, shares row 35 with the risk factor's label. These lists only describe the
    // factors; a change to the numbers in Estimate has to be repeated here.
    const Variant low[] = {"Min Time", "Nmbr of EEs", int16_t{1}, int16_t{26}, "Yes", int16_t{0}, int16_t{0},
                           int16_t{0}, int16_t{0},   int16_t{0},  int16_t{0}, int16_t{1}, int16_t{0}};
    const Variant high[] = {"Max Time",          "Nmbr of EEs",      int16_t{1},         int16_t{52},
                            "No",                "Nmbr of EEs x 15%", "Nmbr of EEs x 15%", "Nmbr of EEs x 5%",
                            "Nmbr of EEs x 3%",  "Nmbr of EEs x 3%",  "Nmbr of EEs x 1%",  int16_t{5},
                            "Nmbr of EEs x 10%"};
    for (int r = 0; r < 13; ++r) {
        run.Do([&] { sheet.Cells(24 + r, 17).SetValue(low[r]); });
        run.Do([&] { sheet.Cells(24 + r, 19).SetValue(high[r]); });
    }
}

// Lists the named items of the profile, ticked or not, so the reader sees what was left out as
// well. A ticked item without a task gets its "y" too, although it adds no hours.
void WriteItemList(Run& run, Worksheet& sheet)
{
    run.Do([&] {
        sheet.Range("A21").SetValue("The time ranges in this graph are based on the following things (marked with "
                                    "'y') being done by MOST of your clients before they joined you.");
    });
    run.Do([&] {
        sheet.Range("A22").SetValue("The offering items marked with 'y' have a checkmark in the ADMINISTRATIVE TIME "
                                    "column in this profile (the only column considered for this graph).");
    });
    run.Do([&] { sheet.Range("A24:A228").SetHorizontalAlignment(3); });
    int sheetRow = 24;
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        const Variant& item = PV::Qendraarray(row, 0);
        if (item == Variant(""))
            continue;
        run.Do([&] {
            sheet.Cells(sheetRow, 2).SetValue(item);
            if (PV::IsTicked(PV::Qendraarray(row, 3)))
                sheet.Cells(sheetRow, 1).SetValue("y");
        });
        // Moves on only for an item that has a name, so blank profile rows leave no gaps: items in
        // rows 1, 2 and 4 go to sheet rows 24, 25 and 26.
        ++sheetRow;
    }
}

void WriteChart(Run& run, ChartSheet& chart, const Answers& answers)
{
    WorkbookFrame::SheetLook look;
    look.reportFont = WorkbookFrame::ReportFont::None;
    look.gridlinesOff = false;
    look.margins.top = 1;
    look.margins.bottom = 0.5;
    look.margins.left = 1;
    look.margins.right = 0.5;
    run.SetUpSheet(chart, look);
    run.PlaceLogo(chart);
    // In Excel's header codes the quoted part picks the font and &18 its size. The slogan is about
    // savings, so a total graph goes without it.
    if (PV::LogoFound && !answers.total())
        run.Do([&] { chart.PageSetup().SetCenterHeader("&\"Arial,Bold\"&18TIME IS MONEY!"); });

    run.Do([&] { chart.SetChartType(xlColumnClustered); });
    run.Do([&] {
        Series& low = chart.NewSeries();
        // Row 17, columns 2 to 22, is B17:V17, the 21 employee counts. Sheet1 is the data sheet's
        // name at this point; Create renames it only after the chart is finished.
        low.SetXValues("=Sheet1!R17C2:R17C22");
        low.SetValues("=Sheet1!R18C2:R18C22");
        low.SetName("=Sheet1!R18C1");
    });
    run.Do([&] {
        Series& high = chart.NewSeries();
        high.SetValues("=Sheet1!R19C2:R19C22");
        high.SetName("=Sheet1!R19C1");
    });
    // Whatever series adding the chart made on its own goes.
    run.Do([&] { chart.DeleteSeries(4); });
    // The higher index goes first, because removing series 3 would turn series 4 into the new 3.
    run.Do([&] { chart.DeleteSeries(3); });
    run.Do([&] { chart.Location(xlLocationAsNewSheet, "Time Chart"); });
    run.Do([&] {
        chart.SetHasTitle(true);
        chart.ChartTitle().Characters().SetText(
            answers.total() ? std::string("Estimate of Total ") + answers.unit() +
                                  " Per Year Spent on HR Tasks, Products, Initiatives"
                            : std::string("Estimate of Recovered ") + answers.unit() + " Per Year From " +
                                  PV::PEOnameslang + " Services");
    });
    run.Do([&] {
        chart.Axes(xlCategory, xlPrimary).SetHasTitle(true);
        chart.Axes(xlCategory, xlPrimary).AxisTitle().Characters().SetText("Number of Employees");
        chart.Axes(xlValue, xlPrimary).SetHasTitle(false);
    });
    run.Do([&] {
        chart.SetHasLegend(true);
        chart.Legend().SetPosition(xlLegendPositionBottom);
    });
    // The data labels have to exist before their number formats are set below.
    run.Do([&] { chart.ApplyDataLabels(true); });
    // The sections between semicolons are for positive, negative, zero and text values, so a zero
    // shows as a dash. The weeks format adds one decimal for positive values, as in 12.5; the axis
    // keeps whole numbers in both units.
    const char* const wholeFormat = "_(* #,##0_);_(* (#,##0);_(* \"-\"??_);_(@_)";
    const char* const weeksFormat = "_(* #,###.0_);_(* (#,##0);_(* \"-\"??_);_(@_)";
    run.Do([&] { chart.Axes(xlValue).TickLabels().SetNumberFormat(wholeFormat); });
    for (int n : {2, 1})
        run.Do([&] {
            chart.SeriesCollection(n).DataLabels().SetNumberFormat(answers.divisor == 1 ? wholeFormat : weeksFormat);
        });
    run.Do([&] { chart.PlotArea().Interior().SetColorIndex(xlNone); });
    // At version 11 or below the columns stay plain and the legend stays at the bottom.
    if (Workbook::ApplicationVersion() > 11) {
        for (int n : {1, 2})
            run.Do([&] {
                Series::FormatRef format = chart.FullSeriesCollection(n).Format();
                format.ThreeD().SetLightAngle(145);
                format.ThreeD().SetBevelTopInset(15);
                format.ThreeD().SetBevelTopDepth(3);
                ShadowFormat& shadow = format.Shadow();
                shadow.SetType(25);
                shadow.SetVisible(true);
                shadow.SetStyle(2);
                shadow.SetBlur(3.5);
                shadow.SetOffsetX(0);
                shadow.SetOffsetY(2.2);
                shadow.SetRotateWithShape(true);
                shadow.SetForeColor(0);
                shadow.SetTransparency(0.6);
                shadow.SetSize(100);
                format.Line().SetVisible(false);
            });
        // Comes after the legend was set to the bottom, so the top position is the one that lasts
        // here.
        run.Do([&] { chart.SetElement(msoElementLegendTop); });
    }
}

}  // namespace

// Returns nothing when a question ends the command or the workbook cannot be started; in the first
// case neither TimeArray nor a workbook has been touched.
std::unique_ptr<Workbook> Create()
{
    const std::optional<Answers> answers = Ask();
    if (!answers)
        return nullptr;
    // Every size is computed before the workbook is begun.
    const RangeTable table = Estimate(*answers);

    Run run(FrameSettings(*answers));
    if (!run.Start())
        return nullptr;
    Worksheet& data = run.ReportSheet();
    run.Do([&] { data.Cells().SetColumnWidth(4.5); });
    // Set after the width of all cells, which would otherwise reset column A to 4.5.
    run.Do([&] { data.Columns("a:a").SetColumnWidth(13); });
    WriteInstructions(run, data);
    WriteRangeTable(run, data, table, *answers);
    WriteFactorSets(run, data);
    WriteItemList(run, data);

    // Stays null when the step that adds the chart does not complete; the chart is then left out
    // and the rest still runs.
    ChartSheet* chart = nullptr;
    run.Do([&] { chart = &run.Book().AddChart(); });
    if (chart)
        WriteChart(run, *chart, *answers);
    // The chart sheet is the first sheet by now and the data sheet the second. This name replaces
    // the "Time Chart" that WriteChart gave.
    run.Do([&] { run.Book().Sheets(1).SetName(std::string("Estimate of HR ") + answers->unit()); });
    run.Do([&] { run.Book().Sheets(2).SetName("Chart Data and Instructions"); });
    return run.Finish();
}

}  // namespace TimeRangeGraph
