/*
 * Prints the value connections screen's report into a printer double and checks what reached the
 * page: texts in order, fonts and places, page breaks, and the outcome of failures. A test opens
 * the screen under a fixed clock and locale, clicks a strategy and triggers the print menu; the
 * double then holds a job for the print, read by job index from 0 and page number from 1. A report
 * is a heading block, the two lists side by side row by row, and a footer. Jobs, dialog boxes and
 * the printer backend are shared, so they are cleared or restored between prints.
 */
#include "screens/connections/frmViewValue.h"

#include "platform/Clock.h"
#include "platform/printing/LinePrinter.h"
#include "screens/connections/ConnectionsTestSupport.h"
#include "support/Doubles.h"
#include "support/FailingPrinter.h"

#include <QLocale>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace ConnectionsTestSupport;
using Printing::PrintedText;
using TestDoubles::dialogs;
using TestDoubles::printer;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Compared in full when there is no printer; failures in the middle of a job are checked by title
// alone.
const char* const ErrorText =
    "An error occurred trying to print to the default printer designated on this computer.  Alternatively, this "
    "report can be created in Excel (and then printed) via the Custom Business Value Solutions menu button.";

// Keeps the print order and drops fonts and places, so a whole page can be compared as one list.
std::vector<std::string> Texts(const std::vector<PrintedText>& printed)
{
    std::vector<std::string> texts;
    for (const PrintedText& t : printed)
        texts.push_back(t.text);
    return texts;
}

// Gives the first text that matches in full, so a repeated heading is found at its first place.
// When nothing matches, it records a failure and falls back to the front element, which needs a
// list that is not empty. The reference points into the caller's vector and lasts as long as that
// vector does.
const PrintedText& Find(const std::vector<PrintedText>& printed, const std::string& text)
{
    for (const PrintedText& t : printed)
        if (t.text == text)
            return t;
    ADD_FAILURE() << "not printed: " << text;
    return printed.front();
}

// Where print column n of a font size lies, by the printer's own measure.
double Column(int n, double points)
{
    // The font has to be set before the width is asked for, since a column is as wide as the font
    // makes it. Column 1 lies at 0 and column 63 at 62 widths. The font stays set on the shared
    // printer afterwards.
    Printer().SetFontName("Arial");
    Printer().SetFontSize(points);
    return (n - 1) * Printer().ColumnWidth();
}

std::string Footer()
{
    return PV::ProductLongName + " - offered by " + PV::PEOnameFormal;
}

// The small profile for Brightwater Logistics on 29 February 2024, dates in
// the US short form.
frmViewValue& OpenForPrint()
{
    // The expected short date depends on the default locale; left alone, it would follow the
    // machine that runs the test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A day serial whose fraction is the time of day, so .5 is noon. It is set before the screen
    // opens.
    SetClock([] { return 45351.5; });
    // The callback runs after the home form is loaded and before the screen opens; the prospect's
    // name ends up in the "Prepared by" line.
    return OpenConnections(EditionPreset::Korvex, [] {
        UseProfile(SmallProfileItems());
        PV::ProspectName = "Brightwater Logistics";
    });
}

using namespace ConnectionsTestSupport::Listed;
// Printed beside the items of strategy 2, for amounts to be filled in by hand.
const std::string CostLine = "$__________  per  Year/Qtr/Month/Week   =   $__________/Year";

std::vector<std::string> EditionRows()
{
    // In print order, row by row and left before right: the first and third texts belong to the
    // current list's heading, the second and fourth to the new list's. The sales edition words the
    // left pair differently.
    return {"Assess: Time Spent, Money Spent", "You'll Have Access To With ", "and Current Effectiveness",
            PV::PEOnameslang};
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    // The first list is a copy of the caller's, so appending to it leaves the original unchanged.
    // Nested calls build heading, edition rows and list body in that order.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------------------
// The layouts of the strategies.

TEST(ConnectionsPrint, NothingPrintsUntilAStrategyIsChosen)
{
    // No strategy is clicked after opening, so the print menu must stop at its message before any
    // job is begun.
    frmViewValue& screen = OpenForPrint();
    dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuPrintLists"));
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].title, PV::ProductCode);
    EXPECT_EQ(dialogs().boxes[0].text,
              "Click on a Business or HR objective in the list on the left of screen, so that there's a report to "
              "print.");
    EXPECT_THAT(printer().jobs, IsEmpty());
}

TEST(ConnectionsPrint, EachStrategyPrintsItsHeadingBlockThenItsBody)
{
    frmViewValue& screen = OpenForPrint();
    const std::string prepared = "Prepared by:  " + PV::PEOnameslang + "    for    Brightwater Logistics";
    const std::string date = "2/29/24";
    struct Case {
        int strategy;
        std::vector<std::string> texts;
    };
    // The lists are printed row by row, the current entry before the new one. For strategy 14,
    // {REC, A, HIR, G, ...} and {REC, B, BEN, D, ...} come out as REC, REC, A, B, HIR, BEN, G, D.
    // Strategies 3 and 10 print the same items but differ in wording: 3 sets the bracketed part
    // right after its title, 10 leaves it out.
    const Case cases[] = {
        {1, Join(Join({"Business Strategy:   PROTECT REVENUE",
                       "(Impacted by 2 of 6 HR Tasks, Products, or Services Offered)", prepared, date,
                       "HR IMPACT NOTE:",
                       "The Business Strategy to PROTECT REVENUE can be significantly impacted by TURNOVER,",
                       "as a whole Strategic Issue, in additional to list of important Items below, which apply to "
                       "all employees.",
                       "If TURNOVER is a problem in your company, ensure you review that report too,",
                       "to evaluate the offering's impact on that area.", "Your Current Effort / Initiatives To",
                       "1 NEW Services / Initiatives To", "Protect Revenue.", "Protect Revenue"},
                      EditionRows()),
                 {"1) RECRUITING", "4) EMPLOYEE BENEFITS", A, D, Footer()})},
        {10, Join(Join({"Business Value:   LONG TERM HR COST CONTAINMENT",
                        "(Impacted by 2 of 6 HR Tasks, Products, or Services Offered)", prepared, date,
                        "Your Current Effort / Initiatives That May Impact", "1 NEW Services / Initiatives That May Impact",
                        "Long Term HR Cost Containment", "Long Term HR Cost Containment"},
                       EditionRows()),
                  {"2) HIRING", "4) EMPLOYEE BENEFITS", G, D, Footer()})},
        {3, Join(Join({"Business Strategy:   LONG TERM COST CONTAINMENT(Health Ins., Workers Comp, SUI)",
                       "(Impacted by 2 of 6 HR Tasks, Products, or Services Offered)", prepared, date,
                       "Your Current Effort / Initiatives That May Impact", "1 NEW Services / Initiatives That May Impact",
                       "Long Term Cost Containment.", "Long Term Cost Containment"},
                      EditionRows()),
                 {"2) HIRING", "4) EMPLOYEE BENEFITS", G, D, Footer()})},
        {2, {"Business Strategy:   MANAGE EXPENSES", prepared, date,
             "(A \"functional\" version of this report is available in Excel, that will calculate total Annual Costs",
             "for the Amounts and Frequencies entered.)",
             "Your 1 Current Initiatives (out of 6 total) You Spend Money On Where ",
             PV::PEOnameslang + " Will Have Financial Impact", "1) RECRUITING", A, CostLine, Footer()}},
        {8, {"Business Value:   LEVERAGING HR TIME", prepared, date,
             "(A \"functional\" version of this report is available in Excel, that will calculate total",
             "     AMOUNT of TIME, total COST of TIME, and total VALUE of TIME.)", "The 2 Current Initiatives",
             "The 2 Current Initiatives", "Taking EXECUTIVE TIME", "Taking ADMINISTRATIVE SUPPORT TIME",
             "Where " + PV::PEOnameslang, "Where " + PV::PEOnameslang, "Could Provide Relief", "Could Provide Relief",
             "1) RECRUITING", "2) HIRING", A, G, "4) EMPLOYEE BENEFITS", "4) EMPLOYEE BENEFITS", E, E, Footer()}},
        {14, Join(Join({"Human Resources Functional/Tactical Assessment:", "6 HR Tasks, Products, or Services Offered",
                        prepared, date, "Your Current 3 Tactical HR Initiatives", "3 NEW Services / Initiatives"},
                       EditionRows()),
                  {"1) RECRUITING", "1) RECRUITING", A, B, "2) HIRING", "4) EMPLOYEE BENEFITS", G, D,
                   "4) EMPLOYEE BENEFITS", "5) PAYROLL / TAX ADMINISTRATION", E, F, Footer()})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strategy);
        // Clearing here makes each strategy's print job 0, so the checks below can use a fixed
        // index.
        printer().jobs.clear();
        ClickStrategy(screen, c.strategy);
        ASSERT_TRUE(Menus::Trigger(&screen, "mnuPrintLists"));
        ASSERT_EQ(printer().jobs.size(), 1u);
        // A job that was begun but not ended would still hold its texts, so the end is checked
        // separately.
        EXPECT_TRUE(printer().jobs[0].ended);
        EXPECT_EQ(printer().jobs[0].setup.orientation, 1);
        EXPECT_EQ(printer().jobs[0].setup.colorMode, 2);
        // Compares the whole page, so a missing, extra or misplaced text fails, not just a wrong
        // one.
        EXPECT_THAT(Texts(printer().Page(0, 1)), ElementsAreArray(c.texts));
    }
    EXPECT_THAT(dialogs().boxes, IsEmpty());
}

TEST(ConnectionsPrint, FontsPlacesAndTheCostLinesOfTheLayouts)
{
    frmViewValue& screen = OpenForPrint();
    ClickStrategy(screen, 1);
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuPrintLists"));
    // Kept in a variable because Find returns references into it. Jobs are not cleared in this
    // test, so the three prints are read as jobs 0, 1 and 2.
    std::vector<PrintedText> page = printer().Page(0, 1);
    struct Look {
        std::string text;
        double points;
        bool bold;
    };
    for (const Look& l : {Look{"Business Strategy:   PROTECT REVENUE", 13, true},
                          Look{"(Impacted by 2 of 6 HR Tasks, Products, or Services Offered)", 10, false},
                          Look{"2/29/24", 11, false}, Look{"HR IMPACT NOTE:", 11, false},
                          Look{"Protect Revenue.", 10, false}, Look{A, 8, false}, Look{Footer(), 5, false}}) {
        SCOPED_TRACE(l.text);
        EXPECT_EQ(Find(page, l.text).fontSize, l.points);
        EXPECT_EQ(Find(page, l.text).bold, l.bold);
        EXPECT_EQ(Find(page, l.text).fontName, "Arial");
    }
    // A column number means a different distance at each font size, so it is measured at the size
    // the text is printed in: column 63 at 10 points for the heading, 80 at 8 points for the
    // entries below it.
    EXPECT_DOUBLE_EQ(Find(page, "1 NEW Services / Initiatives To").x, Column(63, 10));
    EXPECT_DOUBLE_EQ(Find(page, D).x, Column(80, 8));
    EXPECT_DOUBLE_EQ(Find(page, Footer()).y, 10.25);
    EXPECT_DOUBLE_EQ(Find(page, "Business Strategy:   PROTECT REVENUE").pageX, 0.5) << "half an inch in";

    // Increase Revenue with #6 alone: that line bold and selected, the others
    // plain.
    ClickStrategy(screen, 0);
    // Unticks turnover and productivity, which leaves talent attraction alone. The click on
    // strategy 0 must come first, as it brings these boxes into view.
    screen.Check1[0]->click();
    screen.Check1[2]->click();
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuPrintLists"));
    page = printer().Page(1, 1);
    EXPECT_FALSE(Find(page, "    #1. Leveraging Time").bold);
    EXPECT_FALSE(Find(page, "    #5. Reducing Turnover").bold);
    EXPECT_TRUE(Find(page, "    #6. Attracting the Best Talent, and  (selected)").bold);
    EXPECT_FALSE(Find(page, "    #7. Maximizing Employee Productivity").bold);
    EXPECT_EQ(Find(page, "HR IMPACT NOTE:").fontSize, 11);
    // The date is smaller in this layout than under strategy 1, where it is 11 points.
    EXPECT_EQ(Find(page, "2/29/24").fontSize, 10);
    EXPECT_EQ(Find(page, "This report illustrates the combined impact of the HR Strategies shown 'selected' below.")
                  .fontSize,
              11);

    // The cost lines stand at column 70 beside items, not headings, with a
    // small gap after each row.
    ClickStrategy(screen, 2);
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuPrintLists"));
    page = printer().Page(2, 1);
    EXPECT_DOUBLE_EQ(Find(page, CostLine).x, Column(70, 8));
    // An equal height shows that the cost line shares the row of its item and does not follow on a
    // line of its own.
    EXPECT_DOUBLE_EQ(Find(page, CostLine).y, Find(page, A).y);
    // TextHeight is measured in the font that Column(70, 8) has just set, Arial at 8 points. A
    // step between rows larger than that height proves the gap.
    EXPECT_GT(Find(page, A).y - Find(page, "1) RECRUITING").y, Printer().TextHeight()) << "rows a little apart";
}

TEST(ConnectionsPrint, TheSalesEditionWordsTheEditionRowsForSelling)
{
    frmViewValue& screen = OpenForPrint();
    // Set before the strategy is clicked and the report printed, so both steps run as the sales
    // edition.
    PV::IsSalesEdition = true;
    ClickStrategy(screen, 11);
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuPrintLists"));
    const std::vector<std::string> texts = Texts(printer().Page(0, 1));
    const std::vector<std::string> rows = {"Where " + PV::PEOnameslang, "You'll Have Access To With ",
                                           "May Save You Time and Money", PV::PEOnameslang};
    // Looks for the four texts as one unbroken run, so their order counts as well as their
    // presence. Compared with EditionRows, the left pair changes and the right pair stays.
    EXPECT_NE(std::search(texts.begin(), texts.end(), rows.begin(), rows.end()), texts.end());
}

// ---------------------------------------------------------------------------
// Long lists: the smaller font, page breaks and the footer.

void UseLongList(int items)
{
    // Builds a profile and a ranked copy of equal length, with names such as "Item 007 task". The
    // items carry the flag of column 16 and no tick, so under strategy 11 they are all new and
    // List1 stays empty. The count must fit the profile's rows.
    std::vector<std::string> names;
    for (int i = 1; i <= items; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Item %03d task", i);
        names.emplace_back(name);
    }
    // One overlong name is enough to test the cut at 70 characters; the others stay well below it.
    names[0] += " with a name long enough to run past the seventy characters a row prints";
    static std::vector<std::string> kept;
    kept = names;
    PV::CreateImpactSheets = 2;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        for (int column = 0; column < PV::ProfileColumns; ++column)
            PV::Qendraarray(row, column) = Variant();
    // Cleared before the new rows are written, or entries of a longer list from an earlier turn
    // could remain behind a shorter one.
    RankingTaskList::ClearRankedList();
    for (int i = 0; i < items; ++i) {
        // Profile rows start at 1, hence i + 1. Both copies use the same row for an item, and the
        // ranked one adds the score in brackets to the name.
        PV::Qendraarray(i + 1, 0) = Variant(kept[static_cast<std::size_t>(i)]);
        PV::Qendraarray(i + 1, 16) = Variant(PV::Flag);
        RankingTaskList::QendraarrayRanked(i + 1, 0) = Variant(kept[static_cast<std::size_t>(i)] + " (1/0)");
        RankingTaskList::QendraarrayRanked(i + 1, 16) = Variant(PV::Flag);
    }
    PV::TotalNoItems = static_cast<int16_t>(items);
}

TEST(ConnectionsPrint, LongListsPrintSmallerAndGoOnOnNewPagesUnderContinuationRows)
{
    frmViewValue& screen = OpenForPrint();
    // Mode 2 has to be set before the click; with mode 0 the box would rank the catalogue and show
    // its message.
    PV::CreateImpactSheets = 2;  // ranked already: the box only switches the fills
    screen.Check2->click();      // the ranked fills: every entry an item
    struct Case {
        int items;
        double points;
        int column;
        bool twoPages;  // else as many as it takes
    };
    // 63 entries still print at 8 points and 64 switch to 7, so these two rows fix the limit. The
    // column moves with the font: if widths follow the point size, 79 x 8 = 632 and 91 x 7 = 637,
    // so the entries begin at nearly the same place.
    const Case cases[] = {{63, 8, 80, false}, {64, 7, 92, false}, {100, 7, 92, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        printer().jobs.clear();
        // Must come before the click on the strategy, which fills the lists from these arrays.
        UseLongList(c.items);
        ClickStrategy(screen, 11);
        ASSERT_EQ(screen.List2->ListCount(), c.items);
        ASSERT_TRUE(Menus::Trigger(&screen, "mnuPrintLists"));
        ASSERT_EQ(printer().jobs.size(), 1u);
        const auto& job = printer().jobs[0];
        if (c.twoPages) {
            EXPECT_EQ(job.pages, 2);
        }

        std::vector<PrintedText> rows;
        // The ten-space indent picks out the list entries; headings and the footer do not begin
        // with it.
        for (const PrintedText& t : job.texts)
            if (t.text.rfind(Indent, 0) == 0)
                rows.push_back(t);
        // An entry lost or printed twice at a page break would change this count.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.items)) << "every entry once";
        // The full text has 10 + 13 + 72 + 6 = 101 characters: indent, short name, added words and
        // score. Cut to 70, it loses the score and the end of the name, while the indent counts
        // towards the limit.
        EXPECT_EQ(rows[0].text, (Indent + "Item 001 task with a name long enough to run past the seventy characters "
                                          "a row prints (1/0)")
                                    .substr(0, 70));
        // Runs over the entries of all pages, so the font and column must not change after a page
        // break.
        for (const PrintedText& row : rows) {
            EXPECT_EQ(row.fontSize, c.points);
            EXPECT_DOUBLE_EQ(row.x, Column(c.column, c.points));
        }
        // The footer once, on the last page.
        int footers = 0;
        for (const PrintedText& t : job.texts)
            if (t.text == Footer()) {
                ++footers;
                EXPECT_EQ(t.page, job.pages);
                EXPECT_DOUBLE_EQ(t.y, 10.25);
            }
        EXPECT_EQ(footers, 1);
        if (!c.twoPages)
            continue;
        const std::vector<PrintedText> second = printer().Page(0, 2);
        // Guards the fixed indices below: two continuation headings and at least one entry.
        ASSERT_GE(second.size(), 3u);
        // The continuation heading of the current list is printed although that list is empty
        // here.
        EXPECT_EQ(second[0].text, "Turnover Reduction: Your Current Effort / Initiatives (cont.)");
        EXPECT_DOUBLE_EQ(second[0].y, 0.5);
        EXPECT_EQ(second[1].text, "Turnover Reduction: NEW Services / Initiatives (cont.)");
        EXPECT_DOUBLE_EQ(second[1].x, Column(80, 7)) << "column 80 in the smaller font too";
        // The entries go on at 1.0, half an inch below the continuation row at 0.5.
        EXPECT_DOUBLE_EQ(second[2].y, 1.0);
        // Nothing on the full page may lie below the height at which the footer is printed on the
        // last one.
        for (const PrintedText& t : printer().Page(0, 1))
            EXPECT_LE(t.y, 10.25) << t.text;
    }
}

// ---------------------------------------------------------------------------
// Failures.

TEST(ConnectionsPrint, AFailureDropsTheJobBeforeItsOneMessage)
{
    frmViewValue& screen = OpenForPrint();
    ClickStrategy(screen, 1);
    const std::string title = PV::ProductLongName + " Quik Print Error";

    // With no printer present the attempt ends before a job exists, so the message is the one
    // visible result.
    printer().noPrinter = true;
    dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuPrintLists"));
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].title, title);
    EXPECT_EQ(dialogs().boxes[0].text, ErrorText);
    EXPECT_THAT(printer().jobs, IsEmpty());

    // In the heading block, and in the lists' body: one message each time.
    for (int failing : {5, 20}) {
        SCOPED_TRACE(failing);
        // Local to the turn and handed over by address, so it has to stay alive while it is the
        // backend.
        TestDoubles::FailingPrinter broken(failing);
        Printing::SetBackend(&broken);
        // Drops the box left by the attempt before; otherwise the count of one message below would
        // not hold.
        dialogs().reset();
        dialogs().answer(Dialogs::vbOK);
        ASSERT_TRUE(Menus::Trigger(&screen, "mnuPrintLists"));
        // The shared double is put back before the checks, since a failed ASSERT leaves the test
        // at once and the local printer is gone at the end of the turn.
        Printing::SetBackend(&printer());
        // The failed job is killed once and not ended, so no half-finished report is handed on as
        // complete.
        EXPECT_EQ(broken.killed, 1);
        EXPECT_EQ(broken.boxesAtKill, 0u) << "the job is dropped before the message";
        EXPECT_EQ(broken.ended, 0);
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().boxes[0].title, title);
    }
    // The choice survives the failures, which lets the next print go ahead without another click
    // on the strategy.
    EXPECT_EQ(screen.SelectedStrategy, 1) << "the screen keeps its state";

    // The next print starts a clean job.
    printer().noPrinter = false;
    ASSERT_TRUE(Menus::Trigger(&screen, "mnuPrintLists"));
    // A single job shows that the failed attempts left nothing behind in the shared double.
    ASSERT_EQ(printer().jobs.size(), 1u);
    EXPECT_EQ(printer().Page(0, 1).front().text, "Business Strategy:   PROTECT REVENUE");
}

}  // namespace
