/*
 * Runs TimeRangeGraph::Create from scripted dialog answers to the finished workbook and compares
 * its labels, figures, chart and saved file with values worked out here. In the interactive tests
 * Start loads a catalogue and ticks items, Script queues the answers, and only then is Create
 * called; the create-all tests set a flag instead and queue nothing. Expected estimates come from
 * LowEnd or HighEnd, are scaled by the relief factor and the unit, and pass through Shown, which
 * gives them the sheet's rounding. The ticked rows collected by Start are the link between the
 * catalogue and those sums.
 */
#include "timeestimate/TimeRangeGraph.h"

#include "WorksheetTestSupport.h"
#include "platform/Numbers.h"
#include "platform/spreadsheet/PackageTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace PV = PublicVariables;
using namespace Spreadsheet;
using TestDoubles::dialogs;

// A script step: a button for the next message box, or a text for the next
// input box.
struct Step {
    // Used only when typed is null; 0 is just a filler in a text step.
    int button = 0;
    // Null marks a button step. An empty text is still a typed answer, as in the case that enters
    // "" for the number of employees.
    const char* typed = nullptr;
};
Step Press(int button)
{
    return {button, nullptr};
}
// Keeps the pointer, not a copy, so the text must outlive the step; the tests pass string
// literals.
Step Type(const char* text)
{
    return {0, text};
}

// Buttons and texts are handed over by separate calls and checked as two lists, so a script fixes
// the order among the buttons and among the texts, but not that a text comes between two
// particular buttons.
void Script(const std::vector<Step>& steps)
{
    for (const Step& step : steps)
        if (step.typed)
            dialogs().type(step.typed);
        else
            dialogs().answer(step.button);
}

// The hours of the administrative-time items for one factor set: the sum of
// the task-hours formula over their tasks.
double TickedHours(const std::vector<int>& rows, const std::vector<Variant>& f)
{
    // The sum is left unrounded and without relief, so callers must scale it before comparing it
    // with a sheet cell.
    double sum = 0;
    for (int row : rows) {
        // An item's row in the profile is not its row in the time table, so the two are joined by
        // the item's text.
        const int task = CoreTestSupport::TimeRowOf(PV::Qendraarray(row, 0).toString());
        // The formula takes the time row and then twelve factors, so f must hold twelve entries in
        // the order of the data sheet's rows 25 to 36.
        sum += PV::CalcTaskHoursPerYear(Variant(int16_t(task)), f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8],
                                        f[9], f[10], f[11])
                   .toNumber();
    }
    return sum;
}

double LowEnd(const std::vector<int>& rows, int employees)
{
    // The cheapest factor set: 26 in the third place, "Yes" in the fourth, and zeros except for
    // the scale of 1 to 10, whose lowest value is 1.
    return TickedHours(rows, {int16_t(employees), int16_t{1}, int16_t{26}, "Yes", int16_t{0}, int16_t{0}, int16_t{0},
                              int16_t{0}, int16_t{0}, int16_t{0}, int16_t{1}, int16_t{0}});
}

double HighEnd(const std::vector<int>& rows, int employees)
{
    // Six factors are shares of the head count and stay fractional: 5 employees give 0.75 for a
    // 15% share, and 100 give 15. Rounding them here would move the expected estimates of small
    // sizes.
    const double e = employees;
    return TickedHours(rows, {int16_t(employees), int16_t{1}, int16_t{52}, "No", 0.15 * e, 0.15 * e, 0.05 * e,
                              0.03 * e, 0.03 * e, 0.01 * e, int16_t{5}, 0.1 * e});
}

// A cell of the data sheet as the model holds it.
Variant Cell(const Workbook& book, int row, int column)
{
    // The const_cast only lets the helper accept a const workbook; the sheet is read and not
    // changed. A cell the model does not hold comes back as an empty Variant.
    const Worksheet& data = const_cast<Workbook&>(book).Sheets("Chart Data and Instructions").AsWorksheet();
    const CellData* cell = data.cellAt(row, column);
    return cell ? cell->value : Variant();
}

// The estimate as the sheet shows it: "#.#" of the value in the unit, as
// typed.
Variant Shown(double value)
{
    // Rounding to one decimal happens before the text is read back, so 12.34 is expected as the
    // number 12.3. A zero leaves only ".", which stays a text.
    return InterpretTypedText(Numbers::Format(value, "#.#")).value;
}

// Shared set-up for the graph tests. Start must come before any expected value is computed,
// because it fills both the catalogue and the list of ticked rows.
class RangeGraph : public testing::Test {
protected:
    // Appends to ticked without clearing it, so a test that calls it again must empty the list
    // first or rows would be summed twice.
    void Start(EditionPreset preset, bool tick = true)
    {
        CoreTestSupport::LoadCatalogue(preset);
        // With this on, the runs leave their workbook in the program folder without a scripted
        // answer about saving.
        PV::AutoSaveExcelFiles = true;
        if (tick)
            for (int row : {1, 2, 5, 30})
                if (PV::Qendraarray(row, 0) != Variant()) {
                    // Column 3 holds the administrative-time tick. Rows the loaded edition leaves
                    // empty are skipped, so ticked names only rows that can be looked up in the
                    // time table.
                    PV::Qendraarray(row, 3) = PV::Tick;
                    ticked.push_back(row);
                }
        // Row 3 is not in ticked, so if a tick in column 1 or 2 were counted, the estimates and
        // the "y" marks would differ from the expected ones.
        PV::Qendraarray(3, 1) = PV::Tick;  // other columns count nowhere
        PV::Qendraarray(3, 2) = PV::Tick;
    }
    // Sheets counts from 1 and the chart comes first; the list of sheets read from a file counts
    // from 0.
    static ChartSheet& Chart(Workbook& book) { return book.Sheets(1).AsChart(); }
    std::vector<int> ticked;
};

TEST_F(RangeGraph, SizesRiseByATwentiethOfTheTopCount)
{
    // The step is the top count divided by 20, with halves going to the even number: 30 gives 1.5
    // and so 2, 50 gives 2.5 and also 2, 70 gives 3.5 and so 4, and 10 gives 0.5 and so 0.
    struct Case {
        std::vector<Step> script;  // after the unit question
        int step;
    } cases[] = {
        {{Type("100")}, 5},
        {{Type("30")}, 2},
        {{Type("50")}, 2},
        {{Type("70")}, 4},
        {{Type("10")}, 0},
        {{Type("62.5")}, 3},                                   // 62 employees
        {{Type("0"), Press(Dialogs::vbNo), Type("0")}, 0},     // asked once more, then taken
        {{Type("abc"), Press(Dialogs::vbNo), Type("40")}, 2},  // no number counts as 0
    };
    Start(EditionPreset::Dunmere);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Clears what the last pass recorded as well as what it queued; the count of boxes after
        // the loop relies on the same reset.
        dialogs().reset();
        dialogs().answer(Dialogs::vbYes);  // hours
        Script(c.script);
        const auto book = TimeRangeGraph::Create();
        ASSERT_TRUE(book);
        std::filesystem::remove(TestDoubles::programFolder() + "/Time_Savings_Range_Graph_(Hours).xlsx");
        // A leftover answer would mean that an expected question was never asked.
        EXPECT_TRUE(dialogs().answers.empty() && dialogs().inputs.empty());
        EXPECT_EQ(Cell(*book, 17, 2), Variant("")) << "size 0 shows no count";
        for (int k = 2; k <= 21; ++k) {
            // Size number k stands in column k + 1, so with a step of 5 the last one, k = 21, is
            // 20 * 5 = 100 in column 22. With a step of 0 the counts are empty texts, not zeros.
            const Variant count = Cell(*book, 17, k + 1);
            if (c.step == 0)
                EXPECT_TRUE(count.isText() && count.text().empty()) << k;
            else
                EXPECT_TRUE(CoreTestSupport::SameCell(count, Variant(double((k - 1) * c.step)))) << k;
        }
    }
    // The sales edition asks only for the unit and the top count.
    dialogs().reset();
    Script({Press(Dialogs::vbYes), Type("100")});
    TimeRangeGraph::Create();
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].title, "Show Saved HOURS or WEEKS?");
    EXPECT_EQ(dialogs().boxes[0].text, "Show recovered HOURS? (click 'Yes')\r\r(Click 'No' to show recovered WEEKS.)");
    EXPECT_EQ(dialogs().boxes[0].style, Dialogs::vbYesNoCancel + Dialogs::vbQuestion);
    ASSERT_EQ(dialogs().inputBoxes.size(), 1u);
    EXPECT_EQ(dialogs().inputBoxes[0].title, "Time Savings Range Graph");
    EXPECT_EQ(dialogs().inputBoxes[0].defaultText, "100");
    EXPECT_EQ(dialogs().inputBoxes[0].prompt,
              "On the Time Savings Range Graph, what size company (number of employees) do you want on the high end "
              "of the graph?  (20, 40, 60, 80, etc. recommended)");
}

// The create-all run: no question; the saved file read back.
TEST_F(RangeGraph, CreateAllRunWritesTheDataSheetAndAChartOfTwoSeries)
{
    Start(EditionPreset::Korvex);
    // Replaces all the answers: the run takes hours, a relief of 75% and a top count of 100, as
    // the figures below show.
    PV::CreatingAllReports = true;
    const auto book = TimeRangeGraph::Create();
    ASSERT_TRUE(book);
    EXPECT_TRUE(dialogs().boxes.empty() && dialogs().inputBoxes.empty());
    EXPECT_EQ(PV::ErrorStage, 2);

    const std::string path = TestDoubles::programFolder() + "/Time_Savings_Range_Graph_(Hours).xlsx";
    const ReadResult read = ReadWorkbook(path);
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_EQ(read.sheets.size(), 2u);
    EXPECT_EQ(read.sheets[0].name, "Estimate of HR Hours");
    EXPECT_TRUE(read.sheets[0].chart);
    const ReadSheet& s = read.sheets[1];
    EXPECT_EQ(s.name, "Chart Data and Instructions");
    // An absent cell reads as an empty Variant, so the checks against Variant() also accept a cell
    // that was never written.
    const auto value = [&](int row, int column) {
        const ReadCell* cell = s.at(row, column);
        return cell ? cell->value() : Variant();
    };

    EXPECT_EQ(value(1, 1), Variant("Instructions to Create a Credible Time Savings Range Graph to Use In Initial "
                                   "Sales Meetings:"));
    EXPECT_EQ(value(2, 1), Variant(1.0));
    EXPECT_EQ(value(13, 1), Variant(8.0));
    EXPECT_EQ(value(2, 2), Variant("Ensure your offering list programmed into the " + PV::ProductLongName +
                                   " has been customized to match your actual offering."));
    EXPECT_EQ(value(11, 2), Variant("When done, go back to 'HR Value Illustrations' on the Main Menu, and choose "
                                    "'Create Time Savings Range Graph'."));
    EXPECT_EQ(value(17, 1), Variant("Nmbr of Employees"));
    EXPECT_EQ(value(18, 1), Variant("Low End Estimate of Recovered Hours"));
    EXPECT_EQ(value(19, 1), Variant("High End Estimate of Recovered Hours"));
    EXPECT_EQ(value(17, 2), Variant());
    EXPECT_EQ(value(18, 2), Variant()) << "size 0 shows no estimate";
    EXPECT_EQ(value(17, 3), Variant(5.0));
    EXPECT_EQ(value(17, 22), Variant(100.0));
    for (int size : {5, 50, 100}) {
        // Sizes rise by 5 from 0 in column 2, so 5 stands in column 3, 50 in column 12 and 100 in
        // column 22.
        const int column = size / 5 + 2;
        EXPECT_EQ(value(18, column), Shown(0.75f * LowEnd(ticked, size))) << size;
        EXPECT_EQ(value(19, column), Shown(0.75f * HighEnd(ticked, size))) << size;
    }
    // Catches swapped rows or factor sets that leave both ends alike.
    EXPECT_GT(value(19, 22).toNumber(), value(18, 22).toNumber());

    EXPECT_EQ(value(25, 15), Variant("Total number of Employees:"));
    EXPECT_EQ(value(35, 15), Variant("Workplace Safety Risk Factor (Scale of 1 to 10):"));
    EXPECT_EQ(value(36, 15), Variant("Number of Disciplinary Issues / Yr:"));
    EXPECT_EQ(value(24, 17), Variant("Min Time"));
    EXPECT_EQ(value(27, 17), Variant(26.0));
    EXPECT_EQ(value(27, 19), Variant(52.0));
    EXPECT_EQ(value(28, 19), Variant("No"));
    EXPECT_EQ(value(29, 19), Variant("Nmbr of EEs x 15%"));
    EXPECT_EQ(value(36, 19), Variant("Nmbr of EEs x 10%"));
    // Every item from row 24 on, "y" beside those ticked for administrative time.
    int sheetRow = 24;
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        if (PV::Qendraarray(row, 0) == Variant(""))
            continue;
        // Empty profile rows take no sheet row, so the list has no gaps. The test stops at the
        // first mismatch, since every later row would be shifted too.
        ASSERT_EQ(value(sheetRow, 2), PV::Qendraarray(row, 0)) << sheetRow;
        EXPECT_EQ(value(sheetRow, 1), PV::IsTicked(PV::Qendraarray(row, 3)) ? Variant("y") : Variant()) << row;
        ++sheetRow;
    }

    // The saved chart part is searched as raw text, which shows what reached the file and not just
    // the model. Columns B to V are the 21 sizes, from 0 to the top count.
    const std::string chart = PackageTest::Entry(path, "xl/charts/chart1.xml");
    std::size_t series = 0;
    for (std::size_t at = chart.find("<c:ser>"); at != std::string::npos; at = chart.find("<c:ser>", at + 1))
        ++series;
    EXPECT_EQ(series, 2u) << chart;
    for (const char* reference : {"<c:f>'Chart Data and Instructions'!$A$18</c:f>",
                                  "<c:f>'Chart Data and Instructions'!$B$18:$V$18</c:f>",
                                  "<c:f>'Chart Data and Instructions'!$B$17:$V$17</c:f>",
                                  "<c:f>'Chart Data and Instructions'!$A$19</c:f>",
                                  "<c:f>'Chart Data and Instructions'!$B$19:$V$19</c:f>", "c:barDir val=\"col\"",
                                  "Estimate of Recovered Hours Per Year From Ambervale Services", "Number of Employees"})
        EXPECT_NE(chart.find(reference), std::string::npos) << reference;

    ChartSheet& c = Chart(*book);
    EXPECT_EQ(c.ChartType(), xlColumnClustered);
    EXPECT_EQ(c.legend().position, xlLegendPositionTop);
    EXPECT_TRUE(c.plotAreaNoFill());
    EXPECT_EQ(c.SeriesCollection(1).dataLabels().numberFormat, "_(* #,##0_);_(* (#,##0);_(* \"-\"??_);_(@_)");
    EXPECT_DOUBLE_EQ(c.SeriesCollection(2).shadow().transparency, 0.6);
    EXPECT_DOUBLE_EQ(c.pageSetup().TopMargin(), 72);
    EXPECT_EQ(c.pageSetup().CenterHeader(), "") << "no logo, no header";

    // TimeArray keeps the high-end hours of the largest size.
    const int task = CoreTestSupport::TimeRowOf(PV::Qendraarray(ticked[0], 0).toString());
    // The stored hours are those before relief: HighEnd is compared without the factor 0.75 used
    // for the sheet.
    EXPECT_DOUBLE_EQ(PV::TimeArray(task, 18).toNumber(), HighEnd({ticked[0]}, 100));
}

TEST_F(RangeGraph, TotalOrSavingsHoursOrWeeks)
{
    // The chart title says "Recovered" only for a relief below 100%, while the row label drops
    // that word only at exactly 100%. At 150% the two therefore differ. A relief that is no number
    // counts as 0, and answering No to the question that follows goes on with it.
    struct Case {
        const char* name;
        std::vector<Step> script;  // from the total-or-savings question to the top count
        double factor;             // of the total hours
        int divisor;
        const char* low;
        const char* title;
        bool timeIsMoney;
    } cases[] = {
        {"total in weeks", {Press(Dialogs::vbYes), Press(Dialogs::vbNo), Type("100")}, 1, 40,
         "Low End Estimate of Weeks", "Estimate of Total Weeks Per Year Spent on HR Tasks, Products, Initiatives",
         false},
        {"relief 100", {Press(Dialogs::vbNo), Type("100"), Press(Dialogs::vbYes), Type("100")}, 1, 1,
         "Low End Estimate of Hours", "Estimate of Total Hours Per Year Spent on HR Tasks, Products, Initiatives",
         false},
        {"relief 150", {Press(Dialogs::vbNo), Type("150"), Press(Dialogs::vbYes), Type("100")}, 1.5, 1,
         "Low End Estimate of Recovered Hours",
         "Estimate of Total Hours Per Year Spent on HR Tasks, Products, Initiatives", false},
        {"relief 40 in weeks", {Press(Dialogs::vbNo), Type("40"), Press(Dialogs::vbNo), Type("100")}, 0.4, 40,
         "Low End Estimate of Recovered Weeks", "Estimate of Recovered Weeks Per Year From Ambervale Services", true},
        {"relief no number, go on",
         {Press(Dialogs::vbNo), Type("lots"), Press(Dialogs::vbNo), Press(Dialogs::vbYes), Type("100")}, 0, 1,
         "Low End Estimate of Recovered Hours", "Estimate of Recovered Hours Per Year From Ambervale Services", true},
    };
    Start(EditionPreset::Korvex);
    PV::LogoFile = WorksheetTest::WritePicture("logo.bmp");
    PV::LogoFound = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs().reset();
        Script(c.script);
        const auto book = TimeRangeGraph::Create();
        ASSERT_TRUE(book);
        EXPECT_TRUE(dialogs().answers.empty() && dialogs().inputs.empty());
        EXPECT_EQ(Cell(*book, 18, 1), Variant(c.low));
        EXPECT_EQ(Chart(*book).chartTitle().text, c.title);
        EXPECT_EQ(Chart(*book).Name(), std::string("Estimate of HR ") + (c.divisor == 1 ? "Hours" : "Weeks"));
        EXPECT_TRUE(std::filesystem::exists(TestDoubles::programFolder() + "/Time_Savings_Range_Graph_(" +
                                            (c.divisor == 1 ? "Hours" : "Weeks") + ").xlsx"));
        // Narrowed to float on purpose: 0.4 becomes about 0.400000006, and multiplying by the
        // double instead could tip a value lying on a rounding edge to another decimal.
        const float relief = static_cast<float>(c.factor);
        // Column 12 is size 50 and column 3 is size 5. Weeks are hours over 40, so 400 hours at a
        // relief of 40% show as 4 weeks.
        EXPECT_EQ(Cell(*book, 19, 12), Shown(relief * HighEnd(ticked, 50) / c.divisor));
        EXPECT_EQ(Cell(*book, 18, 3), Shown(relief * LowEnd(ticked, 5) / c.divisor));
        const PageSettings& page = Chart(*book).pageSetup();
        // "&G" is the header code that places the section's picture, so the code and the picture's
        // file name are both needed for the logo to appear.
        EXPECT_EQ(page.RightHeader(), "&G");
        EXPECT_EQ(page.headerPictures()[PageSettings::RightSection].filename, PV::LogoFile);
        EXPECT_DOUBLE_EQ(page.HeaderMargin(), 0.3 * 72);
        EXPECT_EQ(page.CenterHeader(), c.timeIsMoney ? "&\"Arial,Bold\"&18TIME IS MONEY!" : "");
        EXPECT_EQ(Chart(*book).SeriesCollection(2).dataLabels().numberFormat,
                  c.divisor == 1 ? "_(* #,##0_);_(* (#,##0);_(* \"-\"??_);_(@_)"
                                 : "_(* #,###.0_);_(* (#,##0);_(* \"-\"??_);_(@_)");
        // Several cases save under the same name; without this removal the existence check could
        // pass on the file of an earlier case.
        for (const char* unit : {"Hours", "Weeks"})
            std::filesystem::remove(TestDoubles::programFolder() + "/Time_Savings_Range_Graph_(" + unit + ").xlsx");
    }
}

TEST_F(RangeGraph, AnswersThatEndTheReportBeforeAnythingIsComputed)
{
    // Yes to a zero relief or a zero head count ends the report. No differs between them: it goes
    // on with the zero relief, but asks for the head count again.
    struct Case {
        const char* name;
        bool tick;
        std::vector<Step> script;
    } cases[] = {
        {"no to the blank graph", false, {Press(Dialogs::vbNo)}},
        {"cancel total or savings", true, {Press(Dialogs::vbCancel)}},
        {"yes to zero relief", true, {Press(Dialogs::vbNo), Type("0"), Press(Dialogs::vbYes)}},
        {"cancel the unit", true, {Press(Dialogs::vbYes), Press(Dialogs::vbCancel)}},
        {"yes to zero employees",
         true,
         {Press(Dialogs::vbYes), Press(Dialogs::vbYes), Type(""), Press(Dialogs::vbYes)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        // Start runs once per case on the same fixture and only appends.
        ticked.clear();
        Start(EditionPreset::Korvex, c.tick);
        // A marker set after the catalogue is loaded; it would be overwritten if the hours were
        // refreshed before the report gave up.
        PV::TimeArray(1, 18) = Variant("untouched");
        Script(c.script);
        EXPECT_FALSE(TimeRangeGraph::Create());
        EXPECT_TRUE(dialogs().answers.empty() && dialogs().inputs.empty());
        EXPECT_EQ(PV::TimeArray(1, 18), Variant("untouched"));
        EXPECT_TRUE(std::filesystem::is_empty(TestDoubles::programFolder()));
    }
}

// The interactive run asks whether a blank graph is wanted when nothing is ticked; here no box may
// appear and the workbook is still made. Its zero estimates show as ".", the text that "#.#"
// leaves of 0, while size 0 in column 2 stays empty.
TEST_F(RangeGraph, WithoutAdministrativeTicksTheCreateAllRunWritesZeros)
{
    Start(EditionPreset::Korvex, false);
    PV::CreatingAllReports = true;
    const auto book = TimeRangeGraph::Create();
    ASSERT_TRUE(book);
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_EQ(Cell(*book, 18, 2), Variant());
    for (int column = 3; column <= 22; ++column)
        for (int row : {18, 19})
            EXPECT_TRUE(CoreTestSupport::SameCell(Cell(*book, row, column), Variant("."))) << row << "," << column;
    EXPECT_EQ(Cell(*book, 24, 1), Variant()) << "nothing marked";
}

}  // namespace
