// The help form's fixed texts: the list that mirrors the menus, the help of
// each entry, the entries that write workbooks, the introduction and the
// Excel note. Line breaks are carriage returns.
#include "home/frmHelp.h"

#include "core/PublicVariables.h"

#include <initializer_list>

namespace {

using PublicVariables::IsSalesEdition;
using PublicVariables::ProductCode;

// Picks one of two wordings by IsSalesEdition, which is read at each call, so a text built after
// an edition switch follows the new edition. The result is a std::string, so callers can append to
// it with +, as ProgramFile does. Neither argument may be null.
std::string ByEdition(const char* sales, const char* other)
{
    return IsSalesEdition ? sales : other;
}

// The word for the offering firm.
std::string Firm()
{
    // Carries no spaces of its own, so callers supply them: position 42 begins "HRO
    // initiatives/products" in the sales edition and "HR initiatives/products" otherwise.
    return ByEdition("HRO", "HR");
}

std::string ProgramFile()
{
    return ByEdition("Wexmoor", "Korvex") + ".exe";
}

// These constants are built once at program start, in the order written here. Separator1 and
// Separator2 read Level1 and Level2, so the two levels must stay above them. None depends on the
// edition; the texts that do are functions, evaluated when the form asks for them.
const std::string ParentText = "Parent Menu Button to Sub-Menus below it.";
// The list is flat, so leading spaces alone show the menu depth: four for a command under a top
// menu and eight for one in a submenu.
const std::string Level1 = "    ";
const std::string Level2 = "        ";
// Separators are ordinary list entries: they take up a row number and can be selected. This one is
// 4 + 41 = 45 characters long, Separator2 8 + 44 = 52.
const std::string Separator1 = Level1 + std::string(41, '-');
const std::string Separator2 = Level2 + std::string(44, '-');

// Shared by positions 39 and 50 of HelpTexts, which put two carriage returns and one between the
// points. The strings hold no line breaks, so each text chooses its own spacing.
const std::string ThreePoints[3] = {"1)  Saving the Company money (in select areas)",
                                    "2)  Giving them back time of focus on revenue generation, and",
                                    "3)  Enhancing their existing efforts with your expertise or improved products."};

// Stands before DiscussionNote in the help of the two worksheets at positions 33 and 35; a change
// here alters both. The callers add the carriage returns around it.
std::string ProtectionNote()
{
    return "The file is protected against editing, so that its formulas are not deleted by accident.";
}

std::string DiscussionNote()
{
    return "The worksheet is a 'discussion document': it leads to a discussion on saving the company money and on "
           "giving back time for revenue generation.";
}

// The opening of the two functional reports.
std::string FunctionalReportOpening()
{
    // Stops in mid-sentence: positions 50 and 51 go on with ", that the company does", so no full
    // stop or trailing space may be added here. The sales edition names an HRO Service Category,
    // the other a part of the employee lifecycle.
    return "Creates a Report showing every " + Firm() + " Item, under their appropriate " +
           ByEdition("HRO Service Category", "part of the Employee Lifecyle");
}

}  // namespace

// Builds the list in menu order; the place of an entry in the braces is its row number, counted
// from 0. HelpTexts and ExcelFlags address entries by that number, so inserting, removing or
// moving a line means renumbering both tables. For example, a new entry after row 4 would push the
// separator now at row 5 to row 6, where it would get the help of 'Create New Client
// Folder/Files'.
std::array<std::string, frmHelp::EntryCount> frmHelp::ListEntries()
{
    // The array holds EntryCount strings, 63: a 64th line does not compile, but a missing one does
    // and leaves an empty string at the end. Blank lines and separators count too, so the rows run
    // from "File..." at 0 to "About" at 62. The edition changes the wording inside an entry, not
    // the row numbers.
    return {
        "File...",
        Level1 + "Exit / Save Changes",
        Level1 + "Exit / Don't Save Changes",
        Separator1,
        Level1 + "Import Completed Excel Survey",
        Separator1,
        Level1 + "Create New Client Folder/Files",
        Separator1,
        Level1 + "Enter Client's Name",
        "",
        ByEdition("Pellanor \"Sheets\"", "HR Value Illustrations (General)"),
        Level1 + "What We Do - Shows ALL Services, Functions, Products (Excel)",
        Level1 + "Why We Do What We Do - Business Value Impact (1 page portrait Excel)",
        Level1 + "Why We Do What We Do - Business Value Impact (2 page landscape Excel)",
        "",
        "Client's Employment Profile Documentation\u2026",
        "",
        "Profile Documentation Tools\u2026 (this menu button is on HR Profile Documentation screen)",
        Level1 + "Create Survey Forms (Excel) ",
        Level2 + "Clean",
        Level2 + "With Existing Checks and Notes",
        Separator1,
        Level1 + "Clear Survey ",
        Level2 + "Clear This Section",
        Level2 + "Clear All",
        Separator1,
        Level1 + "Enter Client's Company Name",
        Level1 + "Import Completed Excel Survey",
        Separator1,
        Level1 + "Fill Sample Checks",
        "",
        "Quantify:  Time & Costs Wrkshts (Excel)",
        Level1 + "HR Time Profile Estimate Factors",
        Level1 + "HR Time Worksheet",
        Separator1,
        Level1 + "HR Costs Worksheet",
        "",
        "",
        "Custom Business Value \"Proposal Sheets\" (Excel)",
        Level1 + "Business Value Impact Reports (Excel) >",
        Level2 + "Overall NEW Services Value Picture",
        Separator2,
        Level2 + "Business & Asset Protection",
        Level2 + "Expense Management (Short Term)",
        Level2 + "Cost Containment (Long Term)",
        Level2 + "Turnover Reduction",
        Level2 + "Attract Best Talent",
        Level2 + "Employee Productivity Performance",
        Level2 + "Leverage Resources And Time",
        Level1 + "Functional / Tactical Value Reports (Excel) >",
        Level2 + "All CURRENT Functions And Products",
        Level2 + "All NEW Functions and Products",
        Level2 + "Current AND New, Side-by-Side",
        "",
        "Help",
        Level1 + ProductCode + " Help" + std::string(10, ' ') + "(F1)",
        Level1 + "Print Startup Instructions (on default printer)",
        Level1 + "Reset (show) Instructions Prompts",
        Level1 + "Auto Save Excel Report Files",
        Level1 + "User Tools ",
        Level2 + "Fill Sample Profile",
        Level2 + "Create All 16 Reports (Excel)",
        Level1 + "About",
    };
}

// Marks the rows whose selection shows the Excel note in Label2. The mark is not limited to
// commands that create a workbook: 4 and 27 import one, and 38, 39 and 49 are parent entries above
// Excel reports.
std::array<std::string, frmHelp::EntryCount> frmHelp::ExcelFlags()
{
    // The strings start empty, so a row not listed below holds "", which List1_Click treats as no
    // note.
    std::array<std::string, EntryCount> flags;
    // 41 is left out because it is the separator inside the report group, so the run goes from 40
    // to 42. Each number must stay below 63, since operator[] on std::array promises no bounds
    // check.
    for (const int position : {4, 11, 12, 13, 19, 20, 27, 32, 33, 35, 38, 39, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                               51, 52, 58, 61})
        flags[static_cast<std::size_t>(position)] = "y";
    return flags;
}

// Fills the help by row number, not by caption, so the numbers must match ListEntries. Commands
// that appear in two menus share one text: 4 and 27 import a survey, 8 and 26 enter the client's
// name, 29 and 60 fill the sample. The array is built anew on each call with the product code and
// edition words then in force; Form_Load keeps the result in HelpText.
std::array<std::string, frmHelp::EntryCount> frmHelp::HelpTexts()
{
    const std::string& code = ProductCode;
    std::array<std::string, EntryCount> text;
    // Copies one help text to each row in its list, writing through a reference to the local
    // array. No row is listed twice; if one were, the later call would win without a warning.
    // Carriage returns in the help are its line breaks, and the text passes through
    // Instructions::AsShown before display.
    const auto set = [&text](std::initializer_list<int> positions, const std::string& help) {
        // A position must lie from 0 to 62: the cast merely changes the type, and -1 would become
        // a huge index.
        for (const int position : positions)
            text[static_cast<std::size_t>(position)] = help;
    };

    set({0, 10, 18, 31, 38, 49, 54, 59}, ParentText);
    set({1}, "The " + code + " will save a small data file named " + ByEdition("'HROdata.txt'", "'Korvexdata.txt'") +
                 " in the same folder/location where the " + code + " application file resides.\r\rEach time the " +
                 code + " is opened, after it's initial opening, the data saved in this file will appear.\r\r"
                 "To keep the profiles of several clients on one computer, use 'Create New Client Folder/Files' to "
                 "copy the template folder with its three files (" + ProgramFile() +
                 ", the runtime library file and the logo picture), name the new folder after the client, and "
                 "always run that client's copy of the program from its own folder.");
    set({2}, "The " + code + " will close without saving any changes made during the current session.");
    set({4, 27}, "A 'clean' survey made in Excel can be sent to a client and returned electronically. Once it is "
                 "saved in the client's folder, still named " +
                     ByEdition("'HRO_Assessment_Survey.xls(x)'", "'HR_Assessment_Survey.xls(x)'") +
                     ", this command imports it into the " + code +
                     " application; every notation other than comments counts as a checkmark.");
    set({6}, "Creates a new folder under the folder of the " + code +
                 " in use, with a name you give it (the client's name is recommended), holding the 3 files the " +
                 code + " application needs. The folder can then be moved anywhere.");
    set({8, 26}, "The client company's name is entered in an input box. It shows on the right side of the program "
                 "title bar and in all later printed or Excel reports. 'Clear Client's Name' clears it.");
    set({11}, "Creates a single Excel worksheet showing all your services and products offering, where they "
              "INITIALLY fall under the " +
                  ByEdition("HRO Service Categories you've chosen.", "parts of the Employee Lifecyle.") +
                  " It is a comprehensive 'What we do' sales sheet.");
    set({12}, "Creates one Excel worksheet lining all services up under each of the 5 Business Value Areas, also "
              "showing the time and money saved on what the client does now. Its print may be too small to read "
              "comfortably; the next menu button makes the same report on 2 landscape pages.");
    set({13}, "The same report as the menu button above, but formatted for larger print on 2 page, landscape mode.");
    set({15}, "Opens Employment Profile Documentation screen, closing the Home Screen");
    set({17}, ParentText + "\rThis menu button is on Employment Profile Documentation screen, NOT the Home Screen.");
    set({19}, "(Ideal for sending electronically to a client in advance of an initial meeting, or for completing "
              "manually)\r\rCreates a survey with the screen's column headings, listing every employment area with "
              "all its services and products, 'clean', without checkmarks.");
    set({20}, "(Ideal for distribution to addition people for review and input)\r\rCreates the same survey with all "
              "the checkmarks and comments as currently stored in the " + code + ".");
    set({23}, "The Employment Area category visible on the screen at the time of choosing this option will have all "
              "it's checkmarks and comments cleared.");
    set({24}, "All Employment Area categories will have all their checkmarks and comments cleared, and the first "
              "Employment Area on the list will be selected.");
    set({29, 60}, "Fills the " + code +
                      " with the checkmarks a small company might give. Since every company fills it in differently "
                      "there is no 'average'; the sample profile mainly saves time when showing what filled-out "
                      "reports look like.");
    set({32}, "The time a company spends on HR varies with many factors. This command opens a screen with \"18 basic "
              "issues\" to answer before an 'estimate' can be made. The estimate is only an initial one, to be "
              "adjusted by you and the client.");
    set({33}, "Creates a company-specific worksheet listing:\r1) the items on which owner/executive time is spent, "
              "with a section for the cost and the value of that time, and\r2) the items on which administrative "
              "time is spent, with sections for its cost and value and a section for the leveraged value of "
              "administrative time.\r\r" + ProtectionNote() + "\r\r" + DiscussionNote());
    set({35}, "Creates a company-specific worksheet listing the items that carry a \"hard\" cost.\r\r" +
                  ProtectionNote() + "\r\r" + DiscussionNote());
    set({39}, ParentText +
                  "\r\rThe 7 Reports (below the initial one) connect the 'functional What' of your offering to the "
                  "'Business Value' reasons for doing it.\r\rOn the left, each report shows what the company does, "
                  "with executive time, administrative time and hard costs beside each item, as the centre of a "
                  "discussion on three points:\r\r" +
                  ThreePoints[0] + "\r\r" + ThreePoints[1] + "\r\r" + ThreePoints[2] +
                  "\r\rOn the right it shows the items of the chosen Business Value area that the company does NOT "
                  "do now.");
    set({40}, "This option will create a landscape report showing all of the things a client is NOT doing now, and "
              "how they align with the 5 Business Value areas (excluding Time and Expense management).");
    set({42}, Firm() + " initiatives/products that avoid costs due to compliance fines and/or lawsuit awards.");
    set({43}, "These are " + Firm() +
                  " products and services currently in place that should be prudently monitored to ensure the "
                  "Company is getting the best price.");
    set({44}, "Existing employment related costs that can be impacted by internal experience, thus either lowering "
              "the cost over time (WC and SUI), or lessening the increase in cost (Health insurance).");
    set({45}, Firm() + " initiatives/products that can lower the costs of Turnover, or lower Turnover itself.");
    set({46}, Firm() + " initiatives/products that improve a Company's attractiveness as an employer, thus improving "
                       "their ability to hire better people, thus improving Profits.");
    set({47}, Firm() + " initiatives/products that decrease wasted time and provide direction to employees, thus "
                       "making them more productive and increasing Profits.");
    set({48}, "A list of the current employment activities that take time at the various levels of the company. "
              "Some of them may be worth outsourcing, to regain time or to cut staff. In small businesses without a "
              "true 'HR Dept', administrative time won back is most valuable when it goes to the people who drive "
              "revenue.");
    set({50}, FunctionalReportOpening() +
                  ", that the company does or has now, with executive time, administrative time and hard costs "
                  "beside each item, as the centre of a discussion on:\r" +
                  ThreePoints[0] + "\r" + ThreePoints[1] + "\r" + ThreePoints[2]);
    set({51}, FunctionalReportOpening() +
                  ", that the company does NOT do or have: the new services and products your firm offers, as the "
                  "centre of the 'Value-Add' discussion.");
    set({52}, "Creates a Report combining the above two lists in a side-by-side column format.  It is ideal for "
              "inserting in a Proposal as two facing pages, to give the overall picture.");
    set({55}, "Menu button to take you to this Help screen.");
    set({56}, "Prints a one-page basic " + code + " program instruction sheet.");
    set({57}, "Resets " + code + " program to show all initial introductory User prompts that the program offers.");
    set({58}, "An on/off option (a check mark on the menu): while it is checked, the " + code +
                  " saves every Excel report it creates, under a report-appropriate name, in the folder where the "
                  "running application lies. Unchecked, you save and name the reports yourself.");
    set({61}, "Creates all 16 Excel reports consecutively.");
    set({62}, "Shows the version of the " + code + " application.");
    return text;
}

// Text for Label6, set once per load and not changed by choosing entries. The file name comes from
// ProgramFile in both places, so it agrees with the help of position 1. One carriage return breaks
// the line, two leave an empty line between paragraphs.
std::string frmHelp::Introduction()
{
    const std::string& code = ProductCode;
    return "The " + code +
           " is a software application meant to run on most PC operating systems without a full Windows "
           "installation process.\r(It is not made for Mac computers.)\r\rIt is designed so that a User can easily "
           "complete the survey portion and then immediately create, print and discuss numerous functional and "
           "value reports, custom to their Client's profile.\r\rThe following 3 files must always reside in the "
           "same folder for the " + code + " to run: " + ProgramFile() +
           ", the runtime library file, and logo.(jpg,bmp,gif). Keep these 3 files in a folder named after each "
           "client, and run " + ProgramFile() +
           " from that folder. 'Create New Client Folder/File' under 'File...' makes such folders.";
}

// Shown in Label2 by List1_Click for each row that ExcelFlags marks with "y", and built again at
// each such selection. One text serves all those rows, so wording for a single command belongs in
// HelpTexts. It has no line breaks; the label wraps it.
std::string frmHelp::ExcelNote()
{
    return "Microsoft Excel must be available on the User's computer for this Report option to work. Once an Excel "
           "file is created, it can be changed in any way: formatting, logo insertion, copying and pasting. By "
           "default the " + ProductCode +
           " saves each Excel report it creates, with a report-appropriate name, in the program's folder; from there "
           "it can also be saved elsewhere.";
}
