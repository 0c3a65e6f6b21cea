/*
 * Builds ten numbered help texts and shows one of them in a viewer form. TopicText picks a builder
 * by number, each builder passes its heading and paragraphs to Page, and ShowInstructions escapes
 * the result for the form's label. The wording depends on shared globals for the edition and the
 * product. No text is kept between calls, so each request reflects the values those globals have
 * at that moment. A few sentences are functions of their own because two topics quote them.
 */
#include "home/Instructions.h"

#include "core/PublicVariables.h"
#include "home/frmInstructions.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/forms/Controls.h"

#include <initializer_list>

namespace Instructions {
namespace {

using PublicVariables::IsSalesEdition;
using PublicVariables::ProductCode;

// The sales editions' wording or that of every other edition.
std::string ByEdition(const std::string& sales, const std::string& other)
{
    // Both wordings are built before the call, and only the choice is made here. The result is a
    // std::string, which lets callers join it to plain literals with +.
    return IsSalesEdition ? sales : other;
}

// A page: its heading, an empty line, then the paragraphs with an empty
// line between them. A paragraph may hold line breaks of its own (lists).
std::string Page(const std::string& heading, std::initializer_list<std::string> paragraphs)
{
    // Each paragraph brings a break before and after itself, which makes the empty line between
    // neighbours. Heading H with paragraphs a and b becomes H, an empty line, a, an empty line, b.
    // Without paragraphs the heading alone remains.
    std::string page = heading + "\n";
    for (const std::string& paragraph : paragraphs)
        page += "\n" + paragraph + "\n";
    // There is a break to remove even when the list is empty, because the heading has already
    // added one. ProfileDocumentation relies on this clean end when it appends more text.
    page.pop_back();  // the page ends with its last line, not a break
    return page;
}

std::string TieredValueSheets()
{
    // Commas separate the paragraphs, while literals that merely follow each other are joined by
    // the compiler. A dropped comma between two paragraphs therefore still compiles and silently
    // runs them together; this holds for every page below. The order of the sheets is one
    // paragraph with its own breaks, so its lines stay close together.
    return Page("Individual Value Sales Sheets for 'Tiered' presentation:",
                {"These are 6 \"Sales Sheets\": one for Time Savings and Expense Management, and one for each of "
                 "the other 5 Business-Impact areas. They are formatted to be used in a \"tiered\" manner, like on "
                 "one side of a pocket folder.",
                 "You will still need to adjust them yourself: the placement of your logo (by default it is placed "
                 "as a watermark), the left and right margins, and the line heights, so that the sheets can be cut "
                 "to tier. The cutting itself is up to you as well.",
                 "Most (but not all) " + ByEdition("HRO", "HR") +
                     " firms will find their impact-list-lengths are conducive to having these sheets tiered in the "
                     "following order (longest to shortest):\n"
                     "    Save Time and Expense Management\n"
                     "    Business Protection\n"
                     "    Turnover Reduction\n"
                     "    Employee Productivity\n"
                     "    Talent Attraction\n"
                     "    Long Term Cost Containment"});
}

std::string TimeSavingsRangeGraph()
{
    // The step numbers are typed into the texts, so a step added in the middle means renumbering
    // those after it. Both editions have the same nine steps; only names, menu paths and the last
    // step's wording differ. The menu entries are quoted as plain text and have to be kept in step
    // with the real menu by hand.
    return Page(
        ByEdition("Instructions to Create a Credible Time Savings Range Graph to Use In Initial Sales Meetings:",
                  "Instructions to Create a Credible Time Savings Range Graph to Use In An Initial Value Discussion:"),
        {"1.  Make sure that the offering list programmed into " +
             ByEdition("the Pellanor Software", "the Velquor software") +
             " matches the tasks, products and services your firm actually offers.",
         "2.  The graph is unique to your firm's offering, and to what most of your current clients were doing "
         "themselves before they became your clients.",
         "3.  Create this sheet with the " + ProductCode +
             " application in a separate template folder, named " +
             ByEdition("\"Sales Sheet Template Folder\"", "\"Value Illustration Sheets Template Folder\"") +
             ", so that the checkmarks made for it stay apart from every client's profile.",
         "4.  Create that folder from the main menu: " +
             ByEdition("'Pellanor Sheets' > 'Create Sales Sheet Template Folder'",
                       "'HR Value Illustrations' > 'Create Value Illustration Sheets Template Folder'") +
             ".",
         "5.  On the 'Client's Employment Profile Documentation' screen, check the Administrative Time column of "
         "every item that most of your clients had in place before they joined you.  THIS GRAPH ONLY READS "
         "CHECKMARKS IN THE 'ADMINISTRATIVE TIME' COLUMN.",
         "6.  Go back to " + ByEdition("'Pellanor Sheets'", "'HR Value Illustrations (General)'") +
             " on the main menu and choose 'Create Time Savings Range Graph'.",
         "7.  When you are asked, choose whether the graph shows saved Hours or saved Weeks.",
         "8.  The program creates the graph and saves the file 'Time_Savings_Range_Graph_(hours/weeks).xls(x)'.",
         ByEdition("9.  Print the sheet and use it in your sales presentation book.",
                   "9.  Print the sheet and use it in early value discussions with a client.")});
}

std::string ExampleTimeEstimate()
{
    // This page has no edition switch: the same four steps appear in every edition, with the menu
    // and button names written out.
    return Page("To create an example completed HR Time Estimate report, for showing a Client in an Initial Meeting:",
                {"1.  Complete the first part of an example client profile (main menu button 'Client's Employment "
                 "Profile Documentation...') as a \"case study\".",
                 "2.  Click 'Quantify: Time & Costs Wrkshts (Excel)' > 'HR Time Profile Estimate Factors' and fill in "
                 "the additional factors.",
                 "3.  Click 'Create HR Time Estimate Worksheet' at the bottom of that screen.",
                 "4.  Show the resulting sheet in the initial meeting: seeing an example makes a client want a "
                 "custom one of their own."});
}

std::string ValueSheetsGeneral()
{
    // These are the same two folder names that step 3 of TimeSavingsRangeGraph quotes. They are
    // separate literals, so a renamed folder has to be changed in both topics.
    const std::string folder =
        ByEdition("\"Sales Sheet Template Folder\"", "\"Value Illustration Sheets Template Folder\"");
    // The line naming the template folder is passed as an ordinary paragraph, which gives it an
    // empty line above and below like a heading within the page. The product code and the
    // program's file name are filled in at each call.
    return Page(
        "General Instructions for creating and using \"Sales\" or \"Value Communication\" Sheets:",
        {"Communicating the total business-impact value of the many employment-related services you offer is "
         "challenging.",
         "The \"Sales Sheets\" let you teach a client, verbally and visually, all of the impact your services have "
         "had on other companies.",
         "The sheets, and the sales scripts that go with them, lead to a discussion of business-impact issues "
         "rather than of expenses and products. That discussion is held after the complete value picture has been "
         "shown and the client has said which Business-Impact areas matter to them.",
         "The sheets are \"generic\", because little is known about a new client at first. Custom sheets follow "
         "once the client shares its profile with you.",
         ByEdition("SALES SHEET 'TEMPLATE' FOLDER:", "VALUE ILLUSTRATION SHEETS TEMPLATE FOLDER:"),
         "Keep these rarely changed sheets in a " + folder + ".",
         "The menu button " +
             ByEdition("'Create Sales Sheet Template Folder'", "'Value Illustration Sheets Template Folder'") +
             " creates a folder of that name under the " + ProductCode +
             " template folder; the program then prompts you to run the " + ProductCode + " application (" +
             ProgramFileName() + ") from within the new folder.",
         "Sheets created there are saved with fitting names IN THAT FOLDER.",
         "They are visual teaching tools: put them into transparent sheet protectors, back to back."});
}

// The two paragraphs of the one-time prompt, also the start of topic 9.
std::string DocumentOnScreen()
{
    // ProfileDocumentation opens with this sentence as well, so an edit here changes topics 5 and
    // 9 together.
    return "A company's profile can be documented right on the screen, by \"checking\" the columns of the table of "
           "HR items.";
}

std::string DocumentInExcel()
{
    return "Or a hard-copy version of the same survey can be created in Excel, with the options below the "
           "'Profile Documentation Tools...' menu button.";
}

std::string OneTimePrompt()
{
    // ShowInstructions keeps no record of earlier calls, so showing this prompt only once is up to
    // whoever asks for topic 5.
    return Page("THIS IS A ONE-TIME INSTRUCTIONS PROMPT:", {DocumentOnScreen(), DocumentInExcel()});
}

std::string ImpactRanking()
{
    // The weights are only described here; no calculation reads them from this text. The figures
    // belong together: 6 + 5 + 4 + 3 + 2 = 20, and 11 tactical areas at 1 each make 31, so a
    // changed weight means new totals as well. The two orders can disagree: an item for Talent
    // Attraction and Long Term Cost Containment counts 2 areas but weighs 5, while one for
    // Business Protection alone counts 1 and weighs 6.
    return Page(
        "Instructions for 'Impact Ranking' your HR Offering and the Solutions/Proposal Sheets:",
        {"The default Business Value Solutions report of the Velquor software lists each item where it initially "
         "falls in the Employee Lifecycle. 'Impact Rank' Options for Solution Worksheets offers two further sort "
         "orders:",
         "1) By the number (only) of the Strategic and Tactical areas the item impacts: the items that impact all 5 "
         "strategic areas come first, that group ranked by how many tactical areas each item impacts; then the "
         "items that impact 4 strategic areas, and so on.",
         "2) By \"weighted value\", with these weights:\n"
         "   Business Protection = 6       Turnover Reduction = 5       Employee Productivity = 4       "
         "Talent Attraction = 3\n"
         "   Long Term Cost Containment = 2       and each Tactical Employee Lifecycle area with a 1.",
         "So an item that impacts all 5 strategic areas (20) and all 11 tactical areas gets the highest factor, "
         "31; an item that impacts only Turnover (5) and Separation (1) gets 6.",
         "THE LATTER RANKING OPTION IS A COMPLEX SORT THAT MAY TAKE A FEW MOMENTS EACH TIME A SHEET IS CREATED, SO "
         "YOU MAY WANT TO SWITCH IT ON ONLY JUST BEFORE CREATING A CLIENT'S SOLUTIONS.",
         "A ranked list shows which initiatives bring a client the most business impact first, which makes it a "
         "natural business action plan. The Business Value Score Card / Dashboard is then the starting point of a "
         "Before/After business plan."});
}

std::string TimeEstimate()
{
    // The W-4 figure shows why the extra questions are needed: at 20 minutes for one event, 30
    // hires a year come to 600 minutes, or 10 hours. The figure is wording only, and nothing is
    // calculated here.
    return Page(
        "Mirelle:",
        {"Once you have documented where executive and administrative time is spent (under 'Client's Employment "
         "Profile Documentation...'), a few more questions about the company must be answered before an estimate "
         "of that time can be calculated.",
         "For example, administering a W-4 takes 20 minutes in all for one event, so the number of hires per year "
         "is needed to know the time it takes in a year.",
         "The \"HR Time Profile Estimate Factors\" menu button shows these questions. Hover over a question to see "
         "it explained in the white box at the bottom of the screen, and leave each box with the Tab key so that "
         "the entry counts.",
         "'View Hours Estimate' shows a running total of the hours. 'Create HR Time Estimate Worksheet' creates the "
         "estimate in Excel; it is only an initial estimate, to be reviewed with the client.",
         "'HR Time Worksheet' and 'HR Costs Worksheet' create UNPOPULATED worksheets, whose amounts are filled in "
         "from other sources."});
}

std::string RecommendRule()
{
    // SelectSolutions quotes this rule in every edition, ProfileDocumentation only outside the
    // sales editions. The phrase named here begins with "proposed", which agrees with the
    // first-word condition that ProfileDocumentation adds; the two statements have to stay in
    // agreement.
    return "To recommend an item, go to the 'Client's Employment Profile Documentation...' screen, place the cursor "
           "in the Comments / Notes column of the item, hold down the Control key and click: the term \"proposed "
           "initiative\" fills the cell. Doing the same again clears it.";
}

std::string SelectSolutions()
{
    // The recommending rule stands before the paragraph on the Before / After score card because
    // that paragraph speaks of the recommended items.
    return Page(
        "Select, Recommend, and Illustrate Solutions and their Business Impact:",
        {"The solution reports separate the items a client is \"doing now\" from the items it is \"not doing "
         "now\".",
         "The score card assumes that each item done now is done at its optimal performance level, which the "
         "software cannot judge. Items that are not done at all can add much value.",
         RecommendRule(),
         "The score card is then made in a Before / After format over all 5 strategic HR areas and all 11 tactical "
         "employee-lifecycle areas, and the single-page value illustrations highlight the recommended items in "
         "yellow in their \"not doing now\" column."});
}

std::string ProfileDocumentation()
{
    // This is the exact file name, with underscores, that a survey must have to be imported. The
    // title quoted further down has spaces instead and is only what the user reads, so the two are
    // not interchangeable.
    const std::string survey = ByEdition("HRO_Assessment_Survey", "HR_Assessment_Survey");
    // The last paragraph contains the program's file name and its current folder, so this page can
    // read differently on each computer. An ampersand in the folder's path is left single here;
    // ShowInstructions doubles it later.
    std::string page = Page(
        "Employment Profile Documentation:",
        {DocumentOnScreen(), DocumentInExcel(),
         "IMPORTANT!: this survey is no HR audit. It is the start of an \"Assessment\": a simple documentation "
         "exercise, from which the program creates worksheets and reports.",
         "IMPORTING A COMPLETED EMPLOYMENT PROFILE:",
         "A 'Clean' " + ByEdition("\"HRO Assessment Survey\"", "\"HR Assessment Survey\"") +
             " can be created by clicking\nProfile Documentation Tools... > Create Survey Forms (Excel) > Clean",
         "The file is named '" + survey +
             "', with the extension \".xls\" (Excel 2003) or \".xlsx\" (Excel 2007/2010). It can be e-mailed and "
             "completed electronically. To be imported it must lie, under exactly that name, in the folder from "
             "which " + ProgramFileName() + " runs.\n(The current folder name is: " + ProgramFolder() + ")"});
    // Page leaves no break at its end, so the two breaks in front of this heading give exactly one
    // empty line, as between the other paragraphs. The sales editions get the page without this
    // section.
    if (!IsSalesEdition)
        page += "\n\nRECOMMENDING INITIATIVES / CREATING A PROPOSAL:\n\n" + RecommendRule() +
                "\n\n[More words may follow in Comments / Notes, but for an item to count in the Before / After "
                "score card and the other solution sheets, the first word of its Comments / Notes must be "
                "\"proposed\".]";
    return page;
}

std::string SolutionReports()
{
    // The two versions differ in the number of paragraphs as well as in wording, so each is a
    // whole page instead of a row of ByEdition choices. The sales page returns here, and what
    // follows serves every other edition.
    if (IsSalesEdition)
        return Page("Proposal Sheets and their Formatting:",
                    {"The Wexmoor software gives a prospective client valuable HR business reports.",
                     "The types of reports include:\n"
                     "     1)  An HR Business Impact Assessment Score Card / Dashboard\n"
                     "     2)  An Overall HR Strategy Summary Report\n"
                     "     3)  7 Individual HR Strategy Impact Reports\n"
                     "     4)  Several Functional, Task Reports",
                     "These reports separate, visually, what a client does now from what your firm could provide."});
    // The small roman numerals behind the report types refer to the formats i to iv explained in
    // the next paragraphs. A format added, removed or moved has to be followed in the type list
    // and in the closing paragraph about the settings.
    return Page(
        "Solution Worksheets and Reports - Formatting options and \"Ranking\" options:",
        {"The Velquor software gives a client HR business reports in several formats.",
         "The types of reports (and their formatting option numbers) include:\n"
         "     1)  An HR Business Impact Factor Score Card / Dashboard (i) (iv)\n"
         "     2)  An Overall HR Strategy Summary Report (i) (ii) (iii)\n"
         "     3)  7 Individual HR Strategy Impact Reports (i) (ii) (iii)\n"
         "     4)  11 Individual HR Tactical (Employee Lifecycle) Impact Reports (i) (ii) (iii)\n"
         "     5)  Several Functional, Task Reports (i)",
         "i.  Separating what the client does now from what it does not do now.\n"
         "ii.  Listing the items:\n"
         "          a.  Where they INITIALLY fall in the Employee Lifecycle\n"
         "          b.  Value ranked based only on how many Strategic and Tactical areas the HR item impacts\n"
         "          c.  Weighted Value ranked based on which Strategic and Tactical areas the HR item impacts\n"
         "iii.  Marking the recommended solutions.\n"
         "iv.  A \"Before\" and \"After\" HR Business Impact Factor.",
         "Choosing Formats:",
         "Format (i) above is always \"on\".",
         "The ranking format (ii) is chosen under Settings > Impact Rank Options for Solution Worksheets; formats "
         "(iii) and (iv) are switched on under Settings > Select and Recommend Solutions > Show Selected Solutions / "
         "Impact. Each of these settings has its own Instructions command beside it."});
}

}  // namespace

std::string ProgramFileName()
{
    // One product code belongs to a program file with a different name; any other code is itself
    // the name, so ABC gives ABC.exe. The comparison is exact, including upper and lower case.
    // Users are told to run this file, so the result has to match the installed program.
    return (ProductCode == "Velquor" ? std::string("Korvex") : ProductCode) + ".exe";
}

// In a caption a single ampersand marks the next letter as an access key and disappears, while a
// doubled one shows as one. "P&L" becomes "P&&L" and is displayed as "P&L". Apply this once, right
// before the text goes into a caption: a second pass would turn two into four, and text meant for
// other uses should stay as it is.
std::string AsShown(const std::string& text)
{
    std::string caption;
    for (const char c : text) {
        caption += c;
        if (c == '&')
            caption += '&';
    }
    return caption;
}

// The numbers are how callers name a topic, so a new topic belongs at the end, with LastTopic
// raised to match; renumbering would make existing calls open other pages. An unknown number gives
// an empty string, not an error. The text is returned with single ampersands.
std::string TopicText(int TopicNumber)
{
    switch (TopicNumber) {
    case 1: return TieredValueSheets();
    case 2: return TimeSavingsRangeGraph();
    case 3: return ExampleTimeEstimate();
    case 4: return ValueSheetsGeneral();
    case 5: return OneTimePrompt();
    case 6: return ImpactRanking();
    case 7: return TimeEstimate();
    case 8: return SelectSolutions();
    case 9: return ProfileDocumentation();
    case 10: return SolutionReports();
    default: return {};
    }
}

void ShowPrintError()
{
    // OK is the only button offered, so the answer carries no information and is ignored.
    Dialogs::MsgBox("An error occurred trying to print to the default printer designated on this computer.",
                    Dialogs::vbOKOnly, PublicVariables::ProductLongName + " Quik Print Error");
}

void ShowInstructions(int TopicNumber)
{
    frmInstructions& viewer = frmInstructions::instance();
    // A number outside the range skips the label, so the viewer still opens but keeps the text it
    // had before. Without this test TopicText would return an empty string and blank it. A topic
    // added to TopicText alone is not shown until the range includes its number.
    if (TopicNumber >= FirstTopic && TopicNumber <= LastTopic)
        viewer.Label1->SetCaption(AsShown(TopicText(TopicNumber)));
    viewer.SetCaption("Instructions...");
    // The text and the title are set first, so the viewer does not appear with those of the
    // previous topic.
    viewer.Show();
}

}  // namespace Instructions
