// The pyramid's quick print: the selected objective, the connected boxes of
// each tier, the count line and the item list in one to four columns, on
// the default printer.
#include "screens/pyramid/frmHRVPyr.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/forms/ColumnList.h"
#include "platform/forms/Controls.h"
#include "platform/printing/LinePrinter.h"
#include "screens/pyramid/PyramidLook.h"

#include <QString>

#include <exception>
#include <string>
#include <vector>

namespace {

using namespace PyramidLook;

// Lines stay above the footer's place; a line that would reach below it
// goes on a new page.
constexpr double FooterTop = 10.25;

struct TierText {
    int first;
    int last;
    const char* label;
    const char* note;
};
const TierText TierTexts[3] = {
    {0, 6, "Business and P&L Value:", "(The selected issue IS a P&L level item.)"},
    {7, 13, "HR Strategy(s):", "(The selected issue IS an HR Strategy level item.)"},
    {14, 24, "HR Tactic(s):", "(The selected issue IS an HR Tactic level item.)"},
};

// How the list is printed for its length.
struct ListLayout {
    double points;
    int columns;
    int width;              // characters of an entry; 0 the whole entry
    std::vector<int> tabs;  // the print columns of the columns after the first
};

ListLayout LayoutFor(int entries, bool allTasks)
{
    if (entries > 120 || allTasks)
        return {6, 4, 47, {50, 100, 152}};
    if (entries > 80)
        return {8, 3, 48, {50, 100}};
    if (entries > 40)
        return {8, 2, 58, {70}};
    return {8, 1, 0, {}};
}

std::string FirstCharacters(const std::string& text, int count)
{
    return count > 0 ? QString::fromStdString(text).left(count).toStdString() : text;
}

// A box's caption on one print line.
std::string OnOneLine(const std::string& caption)
{
    std::string line = caption;
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    return line;
}

void StartLineWithRoom(LinePrinter& printer)
{
    if (printer.CurrentY() + printer.TextHeight() > FooterTop)
        printer.NewPage();
}

}  // namespace

void frmHRVPyr::mnuPrintSelection_Click()
{
    using namespace PublicVariables;
    if (!ObjectiveSelected) {
        Dialogs::MsgBox("Click on any green, yellow, or blue box to be able to print resulting 'value/impact flow'.",
                        Dialogs::vbOKOnly, ProductCode + " Quik-Print");
        return;
    }
    const bool allTasks = SelectedBox == AllTasks;
    try {
        LinePrinter& printer = Printer();
        printer.SetOrientation(LinePrinter::vbPRORPortrait);
        printer.SetScaleLeft(-0.5);
        printer.SetScaleTop(0);
        printer.SetColorMode(LinePrinter::vbPRCMColor);
        printer.SetForeColor(Black);
        printer.SetFontName("Arial");

        printer.SetFontSize(allTasks ? 12 : 14);
        printer.SetFontBold(true);
        printer.SetFontUnderline(true);
        printer.Print();
        printer.PrintSameLine("Selected Objective:");
        printer.Tab(allTasks ? 30 : 28);
        printer.Print(allTasks ? std::string("Maximize Profits") : OnOneLine(Label2[SelectedBox]->Caption()));
        printer.SetFontSize(11);
        printer.SetFontUnderline(false);
        printer.Print();

        for (const TierText& tier : TierTexts) {
            if (SelectedBox >= tier.first && SelectedBox <= tier.last) {
                printer.PrintSameLine(tier.label);
                printer.Tab(36);
                printer.Print(tier.note);
            } else {
                if (allTasks)
                    printer.SetFontSize(10);
                bool first = true;
                for (int k = tier.first; k <= tier.last; ++k) {
                    if (!allTasks && !Label8[k]->Visible())
                        continue;
                    StartLineWithRoom(printer);
                    if (first)
                        printer.PrintSameLine(tier.label);
                    first = false;
                    printer.Tab(36);
                    printer.Print(OnOneLine(Label2[k]->Caption()));
                }
            }
            printer.Print();
        }
        StartLineWithRoom(printer);
        printer.Print(std::to_string(ListedItemCount) + " of " + std::to_string(TotalNoItems) +
                      " HR Tasks, Products, or Services that can impact the selected Objective:");
        printer.SetFontSize(8);
        printer.SetFontBold(false);
        printer.Print();

        // Down the first column, then down the next: line k holds entries
        // k, k + lines, k + 2 lines ...
        const int entries = List1->ListCount();
        const ListLayout layout = LayoutFor(entries, allTasks);
        printer.SetFontSize(layout.points);
        const int lines =
            layout.columns == 1
                ? entries
                : static_cast<int>(Numbers::RoundHalfEven(static_cast<double>(entries - 1) / layout.columns)) + 1;
        for (int k = 0; k < lines; ++k) {
            StartLineWithRoom(printer);
            for (int c = 0; c < layout.columns; ++c) {
                if (c > 0)
                    printer.Tab(layout.tabs[static_cast<std::size_t>(c - 1)]);
                printer.PrintSameLine(FirstCharacters(List1->List(k + c * lines), layout.width));
            }
            printer.Print();
        }

        if (printer.CurrentY() < FooterTop) {
            printer.SetCurrentY(FooterTop);
            printer.SetFontSize(5);
            printer.Print(ProductLongName + " - offered by " + PEOnameFormal);
        }
        printer.EndDoc();
    } catch (const std::exception&) {
        // The part already printed is dropped, so that it cannot end up in
        // front of the next printout.
        Printer().Reset();
        Dialogs::MsgBox("An error occurred trying to print to the default printer designated on this computer.",
                        Dialogs::vbOKOnly, ProductLongName + " Quik Print Error");
    }
}
