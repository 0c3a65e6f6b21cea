// The start-up instructions printout: one page through the printer object.
#include "survey/frmSurvey.h"

#include "core/PublicVariables.h"
#include "home/Instructions.h"
#include "platform/Dialogs.h"
#include "platform/printing/LinePrinter.h"

#include <exception>
#include <vector>

namespace {

// One row of the page's table. It stays a plain aggregate, so that BodyLines can write a row as
// {kind, text}; the kind alone decides how PrintLine sets it.
struct PrintedLine {
    enum Kind { Plain, Indented, Heading } kind;
    std::string text;  // empty: an empty line
};

// The page below the product's name, all in 9 point.
std::vector<PrintedLine> BodyLines()
{
    using namespace PublicVariables;
    // Chooses between two texts by edition when the table is built. A choice of "" does not remove
    // the row: it still prints, as an empty line. So under the sales heading "1) Pellanor
    // 'Sheets'" an empty line stands where the other edition describes its two screens.
    const auto pick = [](const char* sales, const char* other) { return std::string(IsSalesEdition ? sales : other); };
    const PrintedLine::Kind P = PrintedLine::Plain, I = PrintedLine::Indented, H = PrintedLine::Heading;
    return {
        {P, "The " + ProductLongName + " is designed to be a simple-to-use, yet powerful business tool that"},
        {P, std::string("will let a User show a client how the vast number of ") + "things" +
                " (Tasks, Products, or Services) offered align with the"},
        {P, pick("7 Business Value Areas.", "7 Strategic HR Objectives.")},
        {P, ""},
        {P, "Simply put, it aligns"},
        {I, "All your Employment related Functions, Products and Services"},
        {I, "     with"},
        {I, pick("7 Business Value Areas", "7 Strategic HR Objectives")},
        {I, "(Save Time, Save Money, Protect Business, Control Costs, Reduce Turnover, Attract Talent, and Employee "
            "Productivity)"},
        {I, "     that support"},
        {I, "Profits."},
        {P, ""},
        {P, "(Users must have Microsoft Excel installed on their computer, since all reports can be exported to "
            "Excel,"},
        {P, "where they carry the User's chosen colors and logos and can be edited in full.)"},
        {H, pick("1) Pellanor 'Sheets'", "1) HR Value Illustrations (general)")},
        {P, pick("", "Two powerful, visual, interactive screens that facilitate teaching how the P&&L can be driven by "
                     "HR.")},
        {P, "Several sheets unique to your firm first show a company \"What you offer\", and then the more important"},
        {P, "\"Why your offering has Business Value\": showing it can be up to 6 times more effective than talking "
            "about it."},
        {H, "2) Client 's Employment Profile Documentation"},
        {P, "Your firm's offering is divided into smaller Key Service Areas, in the list box on the left of the "
            "screen."},
        {P, ""},
        {P, "Starting with the first Service Area, look at each item in the table in the middle of the screen, and"},
        {P, "check Column 2 when the client does or has it."},
        {P, ""},
        {P, "Then show HOW they accomplish it (time and/or money) by checking columns 3, 4 and/or 5 for:"},
        {I, "Executive/Owner Time, and/or"},
        {I, "Administrative Support Time, and/or"},
        {I, "'Hard' Costs tied with the item."},
        {P, ""},
        {P, "(Simply \"Click\" in the desired row and column to 'check' or 'uncheck' a cell.)"},
        {P, ""},
        {P, "Select each Key Employment Area in the list box on the left, to consider the whole list of"},
        {P, "Employment Tasks, Products, or Services."},
        {H, "3) Quantify: Time & Costs Wrkshts (Excel)"},
        {P, "Two custom worksheets (\"discussion documents\") collect the client's input on how much time and money"},
        {P, "they spend on the things they said they do or have. The sheet is effective because it leaves out the"},
        {P, "things they do not do."},
        {H, "4) Create Custom Value Reports (Excel)"},
        {P, "(Microsoft Excel must be installed on the User's computer for these reports.  All reports are editable.)"},
        {P, "Allows you to pick from " + pick("11", "22") +
                " different Proposal Sheets that illustrate value in different ways:"},
        {I, "3 functional side-by-side comparisons, separating CURRENT things (they're doing) from NEW things (you "
            "offer), and"},
        {I, pick("", "11 tactical (employee lifecycle) side-by-side comparisons, separating CURRENT from NEW things, "
                     "and")},
        {I, "8 strategic side-by-side comparisons, separating CURRENT things from NEW things."},
    };
}

// Prints one row and leaves bold and underline off for the next. It sets neither the font's name
// nor its size, so the caller must have chosen both.
void PrintLine(LinePrinter& printer, const PrintedLine& line)
{
    // There is no default case: a row of a new kind would print nothing until it gets a case here.
    switch (line.kind) {
    case PrintedLine::Heading:
        // The empty line above a heading comes from here, so the table needs no empty row before
        // one; adding one would double the gap.
        printer.Print();
        printer.SetFontBold(true);
        printer.SetFontUnderline(true);
        printer.Print(line.text);
        // The font settings stay with the printer after the call, so without these two resets all
        // the rows below the first heading would be bold and underlined.
        printer.SetFontBold(false);
        printer.SetFontUnderline(false);
        break;
    case PrintedLine::Indented:
        // An empty indented row does occur: in the sales edition the row on tactical comparisons
        // is "". It goes out without the tab, like an empty plain row.
        if (!line.text.empty())
            printer.Tab(5);
        printer.Print(line.text);
        break;
    case PrintedLine::Plain:
        printer.Print(line.text);
        break;
    }
}

}  // namespace

// Prints the product's name as a title, then each row of BodyLines, and closes the document. The
// confirmation at the end and the error message exclude each other.
void frmSurvey::PrintInstructions()
{
    // Declared outside the try block because the message box after it needs the name too.
    const std::string& name = PublicVariables::ProductLongName;
    try {
        // Fetched inside the try block, so that a failure to get the printer is handled like a
        // failure while printing.
        LinePrinter& printer = Printer();
        // Scale, start position and font are set before the first Print, since the title and the
        // rows after it rely on them.
        printer.SetScaleLeft(-0.5);
        printer.SetScaleTop(0);
        printer.SetCurrentY(0.5);
        printer.SetFontName("Arial");
        printer.SetFontSize(14);
        printer.Print();
        printer.Print();
        printer.SetFontBold(true);
        printer.Print(name);
        // Bold and the title's size must be undone before the loop, because a plain row changes no
        // font setting and would come out like the title.
        printer.SetFontBold(false);
        printer.SetFontSize(9);
        printer.Print();
        for (const PrintedLine& line : BodyLines())
            PrintLine(printer, line);
        // Part of the try block as well: an exception raised while the document is closed also
        // leads to the reset and the error message, not to the confirmation.
        printer.EndDoc();
    } catch (const std::exception&) {
        // A half-built page is dropped, so that it cannot end up in front of
        // the next printout.
        Printer().Reset();
        Instructions::ShowPrintError();
        return;
    }
    // Reached only when EndDoc has returned without an exception, since the handler above returns.
    Dialogs::MsgBox("Basic Instructions should have printed on your computer's default printer.", Dialogs::vbOKOnly,
                    name);
}
