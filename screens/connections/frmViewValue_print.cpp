// The quick print of the value connections screen: a heading block worded
// for the chosen strategy, then its CURRENT and NEW lists side by side (or,
// for the expense strategies, the CURRENT items with a cost line each to be
// filled in by hand) and a footer, on the default printer.
#include "screens/connections/frmViewValue.h"

#include "core/PublicVariables.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Controls.h"
#include "platform/printing/LinePrinter.h"

#include <QString>

#include <algorithm>
#include <exception>
#include <string>

namespace {

using namespace PublicVariables;

// Body rows below this depth start a new page.
constexpr double PageDepth = 10.0;
// The last body row is page-checked too, so the rows end at or above PageDepth and the footer at
// 10.25 stays clear of them.
constexpr double FooterTop = 10.25;
// The right-hand column of the heading rows.
constexpr int HeadingColumn = 63;

// The detour through QString upper-cases letters outside ASCII as well, which a byte-by-byte
// conversion of the UTF-8 text would miss.
std::string Upper(const std::string& text)
{
    return QString::fromStdString(text).toUpper().toStdString();
}

// The cut counts QString's UTF-16 units, not bytes, so an accented letter stored as two UTF-8
// bytes counts once and is not split. Shorter text comes back whole.
std::string First70(const std::string& entry)
{
    return QString::fromStdString(entry).left(70).toStdString();
}

// Shared by the two catch blocks here. Neither rethrows after calling it, so one failure brings up
// one message.
void ReportPrintFailure()
{
    // The part already printed is dropped, so that it cannot end up in front
    // of the next printout.
    Printer().Reset();
    Dialogs::MsgBox("An error occurred trying to print to the default printer designated on this computer.  "
                    "Alternatively, this report can be created in Excel (and then printed) via the Custom Business "
                    "Value Solutions menu button.",
                    Dialogs::vbOKOnly, ProductLongName + " Quik Print Error");
}

// With no ProspectName the "for" part falls away together with its spacing, and the line ends
// after PEOnameslang.
std::string PreparedLine()
{
    return "Prepared by:  " + PEOnameslang + (ProspectName.empty() ? std::string() : "    for    " + ProspectName);
}

// The title and the prepared line in 13-point bold, then today's date and
// an empty line in the size given.
void PrintTitleBlock(LinePrinter& printer, const std::string& title, double dateSize)
{
    printer.Print(title);
    printer.Print(PreparedLine());
    // Bold stays off and dateSize stays in force on return. Callers rely on that: the cost report
    // goes straight on in 10 points, the executive time report in 11.
    printer.SetFontBold(false);
    printer.SetFontSize(dateSize);
    printer.Print(ShortDate(Today()));
    printer.Print();
}

}  // namespace

// PrintSameLine leaves the line open so that the right text can join it at the column; the closing
// Print ends the row. The text comes out in whatever font size the caller has set.
void frmViewValue::PrintLeftAndRight(const std::string& left, const std::string& right, int column)
{
    LinePrinter& printer = Printer();
    printer.PrintSameLine(left);
    printer.Tab(column);
    printer.Print(right);
}

// After a body row that reaches below the page's depth, the rows go on on a
// new page under a continuation row.
void frmViewValue::BreakPageAfterRow(const std::string& left, const std::string& right)
{
    LinePrinter& printer = Printer();
    // CurrentY is read after the row has been printed, so it tells where the next row would start.
    // A position of exactly 10.0 still stays on the page.
    if (printer.CurrentY() <= PageDepth)
        return;
    printer.NewPage();
    // Both positions are fixed, so the rows resume at 1.0 on a new page whatever the font size of
    // the continuation row.
    printer.SetCurrentY(0.5);
    PrintLeftAndRight(left, right, 80);
    printer.SetCurrentY(1.0);
}

// EndDoc closes the job, so this has to be the last print call of a report. The list bodies call
// it once, after their loop.
void frmViewValue::PrintFooter()
{
    LinePrinter& printer = Printer();
    printer.SetCurrentY(FooterTop);
    printer.SetFontSize(5);
    printer.Print(ProductLongName + " - offered by " + PEOnameFormal);
    printer.EndDoc();
}

void frmViewValue::PrintEditionRows()
{
    // The editions differ in the left column alone. The right column reads the same in both, its
    // first row ending in "With " so that the name below completes the phrase.
    if (IsSalesEdition) {
        PrintLeftAndRight("Where " + PEOnameslang, "You'll Have Access To With ", HeadingColumn);
        PrintLeftAndRight("May Save You Time and Money", PEOnameslang, HeadingColumn);
    } else {
        PrintLeftAndRight("Assess: Time Spent, Money Spent", "You'll Have Access To With ", HeadingColumn);
        PrintLeftAndRight("and Current Effectiveness", PEOnameslang, HeadingColumn);
    }
}

// The business and HR strategies' heading rows (10 points) over their two
// lists.
void frmViewValue::PrintHeadingRowsAndLists()
{
    LinePrinter& printer = Printer();
    printer.SetFontSize(10);
    printer.Print();
    // The joint ends the first heading row in both columns and the strategy's name follows on the
    // row below. Strategy 6, for instance, gives "Your Current Effort / Initiatives To Drive" over
    // its name and a full stop, while strategy 9 keeps " That May Impact" and has no full stop.
    // Strategies 2, 7, 8 and 14 print their own headings and do not come through here.
    const char* joint = " That May Impact";
    bool fullStop = true;
    switch (SelectedStrategy) {
    case 0:
    case 1: joint = " To"; break;
    case 4:
    case 5: joint = " For"; break;
    case 6: joint = " To Drive"; break;
    case 12: joint = " To"; fullStop = false; break;
    case 9:
    case 10:
    case 11:
    case 13: fullStop = false; break;
    default: break;
    }
    PrintLeftAndRight(std::string("Your Current Effort / Initiatives") + joint,
              std::to_string(NewItemCount) + " NEW Services / Initiatives" + joint, HeadingColumn);
    PrintLeftAndRight(SelectedStrategyName + (fullStop ? "." : ""), SelectedStrategyName, HeadingColumn);
    PrintEditionRows();
    // This sets the height of the empty line below; PrintTwoStandardLists picks its own size for
    // the rows.
    printer.SetFontSize(8);
    printer.Print();
    PrintTwoStandardLists();
}

void frmViewValue::mnuPrintLists_Click()
{
    // -1 means that no strategy is chosen. The check comes before the printer is touched, so no
    // job is begun.
    if (SelectedStrategy == -1) {
        Dialogs::MsgBox("Click on a Business or HR objective in the list on the left of screen, so that there's a "
                        "report to print.",
                        Dialogs::vbOKOnly, ProductCode);
        return;
    }
    // The longer list sets the number of rows: with 40 entries in List1 and 25 in List2, 40 rows
    // are printed. The limit must be set before a body method runs, because they loop up to it and
    // PrintTwoStandardLists also chooses its font by it.
    PrintRowLimit = static_cast<int16_t>(std::max(List2->ListCount(), List1->ListCount()));
    const int s = SelectedStrategy;
    const std::string name = Upper(SelectedStrategyName);
    const std::string n = std::to_string(CurrentItemCount);
    const std::string m = std::to_string(NewItemCount);
    try {
        // The printer is fetched inside the try, so an exception from fetching it or from the page
        // setup is reported like one from printing.
        LinePrinter& printer = Printer();
        printer.SetOrientation(LinePrinter::vbPRORPortrait);
        printer.SetScaleLeft(-0.5);
        printer.SetScaleTop(0);
        printer.SetColorMode(LinePrinter::vbPRCMColor);
        printer.SetForeColor(0);
        printer.SetFontName("Arial");
        printer.SetFontSize(13);
        printer.SetFontBold(true);
        printer.Print();

        // This title serves strategies 0 and 6 and the general branch at the end. The others take
        // Label1's caption instead.
        const std::string title = s >= 9 ? "Business Value:   " + name
                                         : "Business Strategy:   " + name +
                                               (s == 3 ? "(Health Ins., Workers Comp, SUI)" : "");
        if (s == 0 || s == 6) {
            PrintTitleBlock(printer, title, 10);
            printer.SetFontSize(11);
            printer.Print("HR IMPACT NOTE:");
            if (s == 0) {
                printer.Print("The Business Strategy to " + name +
                              " can be significantly impacted by 4 of 7 Key HR Strategies.");
                printer.Print("This report illustrates the combined impact of the HR Strategies shown 'selected' "
                              "below.");
            } else {
                printer.Print("The Business Strategy of Increasing " + name + " can be significantly impacted by");
                printer.Print(" 4 of 7 Key HR Strategies.  This report illustrates the combined impact of the HR "
                              "Strategies shown 'selected' below.");
            }
            // Strategy #1 is listed without a check box behind it. Together with the three choices
            // below it makes up the four that the note speaks of.
            printer.Print("    #1. Leveraging Time");
            // The texts are matched to Check1 by index, so their order has to follow that of the
            // check boxes.
            const char* choices[3] = {"    #5. Reducing Turnover", "    #6. Attracting the Best Talent, and",
                                      "    #7. Maximizing Employee Productivity"};
            for (int i = 0; i < 3; ++i) {
                const bool selected = Check1[i]->Value() == vbChecked;
                printer.SetFontBold(selected);
                printer.Print(std::string(choices[i]) + (selected ? "  (selected)" : ""));
            }
            // The last choice may have left bold on, which would carry over into the heading rows
            // and lists.
            printer.SetFontBold(false);
            PrintHeadingRowsAndLists();
        } else if (s == 2 || s == 7) {
            PrintTitleBlock(printer, Label1->Caption(), 10);
            printer.Print("(A \"functional\" version of this report is available in Excel, that will calculate "
                          "total Annual Costs");
            printer.Print("for the Amounts and Frequencies entered.)");
            printer.Print();
            printer.Print("Your " + n + " Current Initiatives (out of " + std::to_string(TotalNoItems) +
                          " total) You Spend Money On Where ");
            printer.Print(PEOnameslang + " Will Have Financial Impact");
            printer.SetFontSize(8);
            printer.Print();
            // This body prints List1 with cost lines and leaves List2 out, which is why the
            // heading above speaks of current initiatives alone.
            PrintCostLineBody();
        } else if (s == 8) {
            PrintTitleBlock(printer, Label1->Caption(), 11);
            printer.Print("(A \"functional\" version of this report is available in Excel, that will calculate "
                          "total");
            printer.Print("     AMOUNT of TIME, total COST of TIME, and total VALUE of TIME.)");
            printer.SetFontSize(10);
            printer.Print();
            // Here both columns are headed as current initiatives, so NewItemCount serves as the
            // count for the administrative support list on the right.
            PrintLeftAndRight("The " + n + " Current Initiatives", "The " + m + " Current Initiatives", HeadingColumn);
            PrintLeftAndRight("Taking EXECUTIVE TIME", "Taking ADMINISTRATIVE SUPPORT TIME", HeadingColumn);
            PrintLeftAndRight("Where " + PEOnameslang, "Where " + PEOnameslang, HeadingColumn);
            PrintLeftAndRight("Could Provide Relief", "Could Provide Relief", HeadingColumn);
            printer.SetFontSize(8);
            printer.Print();
            PrintTwoStandardLists();
        } else if (s == 14) {
            PrintTitleBlock(printer, Label1->Caption(), 11);
            printer.SetFontSize(10);
            printer.Print();
            PrintLeftAndRight("Your Current " + n + " Tactical HR Initiatives", m + " NEW Services / Initiatives",
                      HeadingColumn);
            PrintEditionRows();
            printer.SetFontSize(8);
            printer.Print();
            PrintTacticalBody();
        } else {
            // PrintTitleBlock does not fit here: the "Impacted by" line goes between the title and
            // the prepared line, and the sizes step down from 13 to 12 and 11. With 12 current and
            // 30 new items that line reads "Impacted by 42 of" the total.
            printer.Print(title);
            printer.SetFontBold(false);
            printer.SetFontSize(10);
            printer.Print("(Impacted by " + std::to_string(CurrentItemCount + NewItemCount) + " of " +
                          std::to_string(TotalNoItems) + " HR Tasks, Products, or Services Offered)");
            printer.SetFontBold(true);
            printer.SetFontSize(12);
            printer.Print(PreparedLine());
            printer.SetFontBold(false);
            printer.SetFontSize(11);
            printer.Print(ShortDate(Today()));
            printer.Print();
            // Strategies 1, 4 and 5 get a note of their own; the others in this branch go straight
            // on to the heading rows.
            if (s == 1) {
                printer.Print("HR IMPACT NOTE:");
                printer.Print("The Business Strategy to " + name +
                              " can be significantly impacted by TURNOVER,");
                printer.Print("as a whole Strategic Issue, in additional to list of important Items below, which "
                              "apply to all employees.");
                printer.Print();
                printer.Print("If TURNOVER is a problem in your company, ensure you review that report too,");
                printer.Print("to evaluate the offering's impact on that area.");
            } else if (s == 4 || s == 5) {
                printer.Print("HR IMPACT NOTE:");
                printer.Print("The Business Strategy of " + name + " is separated here to show HR issues that");
                printer.Print(s == 4 ? "can cause or prevent problems TYPICALLY STARTED BY EMPLOYEES, rather than the "
                                       "Government."
                                     : "can cause or prevent problems TYPICALLY STARTED BY THE GOVERNMENT, rather "
                                       "than by Employees.");
                printer.Print();
                printer.Print("(HR Strategy #3: \"Business and Asset Protection\" combines both of those Initiatives "
                              "into a single report.)");
            }
            PrintHeadingRowsAndLists();
        }
    } catch (const std::exception&) {
        // Failures inside PrintTwoStandardLists are caught and reported there and do not reach
        // this point. Those from the headings, the cost lines and the tactical body do.
        ReportPrintFailure();
    }
}

// The two lists side by side, in a smaller font with the NEW list further
// right when they are long; then the footer, and the job is sent.
void frmViewValue::PrintTwoStandardLists()
{
    try {
        // From 64 rows on, the rows use 7 points with the right list at column 92; 63 rows still
        // print in 8 points at column 80.
        const bool longLists = PrintRowLimit >= 64;
        Printer().SetFontSize(longLists ? 7 : 8);
        PrintListRows(longLists ? 92 : 80, SelectedStrategyName + ": Your Current Effort / Initiatives (cont.)",
                      SelectedStrategyName + ": NEW Services / Initiatives (cont.)");
    } catch (const std::exception&) {
        ReportPrintFailure();
    }
}

// Row by row, List1's entry at the margin and List2's at the column, each
// cut to 70 characters; then the footer.
void frmViewValue::PrintListRows(int column, const std::string& continuedLeft, const std::string& continuedRight)
{
    for (PrintRow = 0; PrintRow < PrintRowLimit; ++PrintRow) {
        // PrintRow runs to the length of the longer list, so the shorter one is also asked for
        // entries past its end.
        PrintLeftAndRight(First70(List1->List(PrintRow)), First70(List2->List(PrintRow)), column);
        BreakPageAfterRow(continuedLeft, continuedRight);
    }
    PrintFooter();
}

// The CURRENT items, each with a line for its cost, a little apart.
void frmViewValue::PrintCostLineBody()
{
    LinePrinter& printer = Printer();
    printer.SetFontSize(8);
    for (PrintRow = 0; PrintRow < PrintRowLimit; ++PrintRow) {
        const std::string entry = List1->List(PrintRow);
        printer.PrintSameLine(First70(entry));
        // An entry that starts with a space gets a cost line. Headings, which start at the margin,
        // and empty entries are printed without one.
        if (!entry.empty() && entry[0] == ' ') {
            printer.Tab(70);
            printer.PrintSameLine("$__________  per  Year/Qtr/Month/Week   =   $__________/Year");
        }
        printer.Print();
        // The empty line in 3 points makes the small gap between entries.
        printer.SetFontSize(3);
        printer.Print();
        // The size must be back at 8 before the page check, because BreakPageAfterRow sets none
        // for its continuation row.
        printer.SetFontSize(8);
        BreakPageAfterRow("Your Current Effort / Initiatives (cont.)", "NEW Services / Initiatives (cont.)");
    }
    PrintFooter();
}

void frmViewValue::PrintTacticalBody()
{
    // Unlike PrintTwoStandardLists, this keeps 8 points and column 80 however long the lists are,
    // and leaves exceptions to mnuPrintLists_Click.
    Printer().SetFontSize(8);
    PrintListRows(80, "Tactical HR: Your Current Effort / Initiatives (cont.)",
                  "Tactical HR: NEW Services / Initiatives (cont.)");
}
