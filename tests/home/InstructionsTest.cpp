/*
 * Checks the instruction pages as plain text and then the window that shows them. The page tests
 * set an edition first and then ask for a topic's text, because the wording is taken from the
 * edition state at the moment of the call. The window tests share one form instance that is loaded
 * on demand and stays loaded until it is closed, so a later topic lands in the window already
 * open. Printing and message boxes go to recording doubles, which are emptied before each printing
 * round.
 */
#include "home/Instructions.h"

#include "core/PublicVariables.h"
#include "home/frmInstructions.h"
#include "platform/ProgramFolder.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "support/Doubles.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Instructions::TopicText;
using TestDoubles::dialogs;
using TestDoubles::printer;

// Splits at line feeds with getline, so an empty text gives no lines and a line feed at the very
// end adds no empty last line. "a\n\nb\n" gives "a", "" and "b"; a caller that cares about a
// trailing line feed has to look at the text itself.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// An empty piece counts as found, so an empty string in a hasNot list would fail its case.
bool Contains(const std::string& text, const std::string& piece)
{
    return text.find(piece) != std::string::npos;
}

// Positions of the pieces in the text, in the order given; false when one is
// missing or out of order.
bool InOrder(const std::string& text, const std::vector<std::string>& pieces)
{
    // The search offset moves past each match, so two pieces cannot share characters and a
    // repeated piece needs a second occurrence: {"a", "a"} holds for "aa" but not for "a". An
    // empty list holds for every text.
    std::size_t at = 0;
    for (const std::string& piece : pieces) {
        at = text.find(piece, at);
        if (at == std::string::npos)
            return false;
        at += piece.size();
    }
    return true;
}

// One topic under one edition. An empty heading skips only the heading comparison; the layout
// checks still run. The pieces in `has` must follow each other in the page, while those in
// `hasNot` are looked for one by one anywhere in it.
struct TopicCase {
    int topic;
    EditionPreset preset;
    const char* heading;
    std::vector<std::string> has;    // in this order
    std::vector<std::string> hasNot;
};

TEST(InstructionTopics, HeadingsAndWordingPerEdition)
{
    const auto D = EditionPreset::Dunmere;
    const auto K = EditionPreset::Korvex;
    // The adjacent literals join into a single element, so the whole block has to appear in one
    // run, line feeds and indents included.
    const std::vector<std::string> tiers = {
        "(longest to shortest):\n    Save Time and Expense Management\n    Business Protection\n    Turnover "
        "Reduction\n    Employee Productivity\n    Talent Attraction\n    Long Term Cost Containment"};
    // Builds "\n\n1.  " to "\n\n9.  ". The empty line in front keeps a number inside a sentence
    // from counting as a step, and together with the unwanted "\n\n10.  " the list pins the page
    // to nine steps in order.
    std::vector<std::string> nineSteps;
    for (int step = 1; step <= 9; ++step)
        nineSteps.push_back("\n\n" + std::to_string(step) + ".  ");
    const std::vector<std::string> weights = {
        "\n   Business Protection = 6       Turnover Reduction = 5       Employee Productivity = 4       Talent "
        "Attraction = 3\n   Long Term Cost Containment = 2       and each Tactical Employee Lifecycle area with a 1."};

    // The order inside each `has` list matters: a piece added in the wrong place fails even when
    // the page contains it. Topic 2 of the Korvex preset stands here twice, once for its wording
    // and once, without a heading, for its numbered steps.
    const TopicCase cases[] = {
        {1, D, "Individual Value Sales Sheets for 'Tiered' presentation:", {"Most (but not all) HRO firms", tiers[0]},
         {}},
        {1, K, "Individual Value Sales Sheets for 'Tiered' presentation:", {"Most (but not all) HR firms", tiers[0]},
         {"HRO"}},
        {2, D, "Instructions to Create a Credible Time Savings Range Graph to Use In Initial Sales Meetings:",
         {"Pellanor Software", "\"Sales Sheet Template Folder\"",
          "'Pellanor Sheets' > 'Create Sales Sheet Template Folder'", "'ADMINISTRATIVE TIME' COLUMN.",
          "'Pellanor Sheets' on the main menu", "'Time_Savings_Range_Graph_(hours/weeks).xls(x)'",
          "sales presentation book"},
         {"Velquor software", "Value Illustration"}},
        {2, K, "Instructions to Create a Credible Time Savings Range Graph to Use In An Initial Value Discussion:",
         {"the Velquor software", "\"Value Illustration Sheets Template Folder\"",
          "'HR Value Illustrations' > 'Create Value Illustration Sheets Template Folder'",
          "'HR Value Illustrations (General)' on the main menu", "early value discussions with a client"},
         {"Pellanor", "Sales Sheet"}},
        {2, K, "", nineSteps, {"\n\n10.  "}},
        {3, D, "To create an example completed HR Time Estimate report, for showing a Client in an Initial Meeting:",
         {"\n\n1.  ", "'Client's Employment Profile Documentation...'", "\n\n2.  ",
          "'Quantify: Time & Costs Wrkshts (Excel)' > 'HR Time Profile Estimate Factors'", "\n\n3.  ",
          "'Create HR Time Estimate Worksheet'", "\n\n4.  "},
         {"\n\n5.  "}},
        {4, D, "General Instructions for creating and using \"Sales\" or \"Value Communication\" Sheets:",
         {"\n\nSALES SHEET 'TEMPLATE' FOLDER:\n\n", "\"Sales Sheet Template Folder\"",
          "'Create Sales Sheet Template Folder'", "Dunmere template folder", "(Dunmere.exe)", "IN THAT FOLDER"},
         {"VALUE ILLUSTRATION"}},
        {4, K, "General Instructions for creating and using \"Sales\" or \"Value Communication\" Sheets:",
         {"\n\nVALUE ILLUSTRATION SHEETS TEMPLATE FOLDER:\n\n", "\"Value Illustration Sheets Template Folder\"",
          "'Value Illustration Sheets Template Folder'", "Velquor template folder", "(Korvex.exe)"},
         {"SALES SHEET"}},
        {5, K, "THIS IS A ONE-TIME INSTRUCTIONS PROMPT:", {"\"checking\"", "'Profile Documentation Tools...'"}, {}},
        {6, K, "Instructions for 'Impact Ranking' your HR Offering and the Solutions/Proposal Sheets:",
         {"'Impact Rank' Options for Solution Worksheets",
          "\n\n1) By the number (only) of the Strategic and Tactical areas the item impacts", "\n\n2) By "
          "\"weighted value\"", weights[0], "31", "6", "THE LATTER RANKING OPTION IS A COMPLEX SORT",
          "Business Value Score Card / Dashboard"},
         {}},
        {7, K, "Mirelle:", {"W-4", "\"HR Time Profile Estimate Factors\"", "'View Hours Estimate'",
                            "'Create HR Time Estimate Worksheet'", "UNPOPULATED"}, {}},
        {8, K, "Select, Recommend, and Illustrate Solutions and their Business Impact:",
         {"Control key", "\"proposed initiative\"", "Before / After", "yellow"}, {}},
        {9, D, "Employment Profile Documentation:",
         {"\"checking\"", "'Profile Documentation Tools...'", "\n\nIMPORTANT!:", "\"Assessment\"",
          "\n\nIMPORTING A COMPLETED EMPLOYMENT PROFILE:\n\n", "\"HRO Assessment Survey\"",
          "\nProfile Documentation Tools... > Create Survey Forms (Excel) > Clean\n", "'HRO_Assessment_Survey'",
          "\".xls\" (Excel 2003)", "\".xlsx\" (Excel 2007/2010)", "Dunmere.exe",
          "\n(The current folder name is: "},
         {"RECOMMENDING"}},
        {9, K, "Employment Profile Documentation:",
         {"\"HR Assessment Survey\"", "'HR_Assessment_Survey'", "Korvex.exe", "\n(The current folder name is: ",
          ")\n\nRECOMMENDING INITIATIVES / CREATING A PROPOSAL:\n\n", "Control key", "\"proposed\"."},
         {"HRO"}},
        {10, D, "Proposal Sheets and their Formatting:",
         {"Wexmoor software", "The types of reports include:",
          "\n     1)  An HR Business Impact Assessment Score Card / Dashboard"
          "\n     2)  An Overall HR Strategy Summary Report"
          "\n     3)  7 Individual HR Strategy Impact Reports"
          "\n     4)  Several Functional, Task Reports\n"},
         {"Choosing Formats:"}},
        {10, K, "Solution Worksheets and Reports - Formatting options and \"Ranking\" options:",
         {"Velquor software", "The types of reports (and their formatting option numbers) include:",
          "\n     1)  An HR Business Impact Factor Score Card / Dashboard (i) (iv)"
          "\n     2)  An Overall HR Strategy Summary Report (i) (ii) (iii)"
          "\n     3)  7 Individual HR Strategy Impact Reports (i) (ii) (iii)"
          "\n     4)  11 Individual HR Tactical (Employee Lifecycle) Impact Reports (i) (ii) (iii)"
          "\n     5)  Several Functional, Task Reports (i)",
          "\ni.", "\nii.", "\n          a.  Where they INITIALLY fall in the Employee Lifecycle",
          "\n          b.  Value ranked based only on how many Strategic and Tactical areas the HR item impacts",
          "\n          c.  Weighted Value ranked based on which Strategic and Tactical areas the HR item impacts",
          "\niii.", "\niv.", "\"Before\" and \"After\"", "\n\nChoosing Formats:\n\n",
          "Format (i) above is always \"on\".", "Impact Rank Options for Solution Worksheets",
          "Show Selected Solutions / Impact"},
         {"Wexmoor"}},
    };
    for (const TopicCase& c : cases) {
        SCOPED_TRACE("topic " + std::to_string(c.topic) + (c.preset == D ? " sales" : " assessment"));
        // Has to come before TopicText, which words the page for the edition set at that moment.
        PublicVariables::SetEdition(c.preset);
        const std::string text = TopicText(c.topic);
        const std::vector<std::string> lines = Lines(text);
        ASSERT_GE(lines.size(), 3u);
        if (*c.heading) {
            EXPECT_EQ(lines[0], c.heading);
        }
        EXPECT_EQ(lines[1], "") << "the heading is followed by one empty line";
        EXPECT_NE(lines[2], "");
        EXPECT_TRUE(InOrder(text, c.has)) << text;
        for (const std::string& piece : c.hasNot)
            EXPECT_FALSE(Contains(text, piece)) << piece;
        EXPECT_FALSE(Contains(text, "\r")) << "pages break lines with line feeds";
        // Three line feeds in a row would be two empty lines. This covers the whole page, where
        // the check on the third line covers only the gap under the heading.
        EXPECT_FALSE(Contains(text, "\n\n\n")) << "paragraphs are one empty line apart";
        // Looked up in the text itself, since Lines drops a final line feed without a trace.
        EXPECT_NE(text.back(), '\n');
    }
}

TEST(InstructionTopics, WhatDependsOnTheEdition)
{
    std::vector<std::string> sales, assessment;
    // Runs one past the topics at both ends, so that a vector index equals its topic number and
    // entries 0 and 11 hold what an unknown number gives, an empty text.
    for (int topic = 0; topic <= 11; ++topic) {
        PublicVariables::SetEdition(EditionPreset::Dunmere);
        sales.push_back(TopicText(topic));
        PublicVariables::SetEdition(EditionPreset::Korvex);
        assessment.push_back(TopicText(topic));
    }
    EXPECT_EQ(sales[0], "");
    EXPECT_EQ(sales[11], "");
    EXPECT_EQ(assessment[0], "");
    EXPECT_EQ(assessment[11], "");
    // This list and the next one together name each topic from 1 to 10 once; a topic whose wording
    // starts or stops depending on the edition has to move from one to the other.
    for (const int topic : {3, 5, 6, 7, 8})
        EXPECT_EQ(sales[topic], assessment[topic]) << "topic " << topic;
    for (const int topic : {1, 2, 4, 9, 10})
        EXPECT_NE(sales[topic], assessment[topic]) << "topic " << topic;

    // Topic 1 differs only in the firm word.
    std::string withHR = sales[1];
    // Replaces the three letters "HRO" of the first match only, so the equality below also shows
    // that no second difference exists. If the phrase were gone, find would give npos and replace
    // would throw.
    withHR.replace(withHR.find("HRO firms"), 3, "HR");
    EXPECT_EQ(withHR, assessment[1]);

    // Topic 9 tells the real folder of the running program.
    EXPECT_TRUE(Contains(assessment[9], "(The current folder name is: " + ProgramFolder() + ")"));
    // For the sales edition the folder line closes the page; in the assessment edition the section
    // on recommending initiatives follows it, so there it is only searched for.
    EXPECT_EQ(Lines(sales[9]).back(), "(The current folder name is: " + ProgramFolder() + ")");
}

TEST(InstructionTopics, ProgramFileName)
{
    // The file name is not always the code with ".exe" added: "Velquor" gives "Korvex.exe", while
    // the other two codes keep their own name.
    struct Case {
        const char* code;
        const char* file;
    } cases[] = {{"Velquor", "Korvex.exe"}, {"Dunmere", "Dunmere.exe"}, {"Wexmoor", "Wexmoor.exe"}};
    for (const Case& c : cases) {
        PublicVariables::ProductCode = c.code;
        EXPECT_EQ(Instructions::ProgramFileName(), c.file);
    }
}

// ---------------------------------------------------------------------------
// The viewer.

class InstructionViewer : public testing::Test {
protected:
    // Gives each viewer test the same edition, so that a TopicText call in a test words the page
    // as the window did.
    void SetUp() override { PublicVariables::SetEdition(EditionPreset::Korvex); }

    // Reads the text as displayed rather than the caption as set, which is what makes the
    // ampersand check meaningful.
    static std::string Shown(const frmInstructions& viewer) { return viewer.Label1->ShownText().toStdString(); }
};

TEST_F(InstructionViewer, ShowsTheTopicModelessAndKeepsItsPlace)
{
    Instructions::ShowInstructions(6);
    // Asked before instance(), which would itself load the form and hide that ShowInstructions had
    // not.
    ASSERT_TRUE(frmInstructions::isLoaded());
    frmInstructions& viewer = frmInstructions::instance();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.Caption(), "Instructions...");
    EXPECT_EQ(Shown(viewer), TopicText(6));
    EXPECT_TRUE(viewer.windowFlags() & Qt::Tool);
    EXPECT_DOUBLE_EQ(viewer.Width(), frmInstructions::StartWidth);
    // Both labels are placed from the inner width: the text leaves 525 twips free, and the print
    // link starts 1655 twips before the right edge.
    EXPECT_DOUBLE_EQ(Twips::Width(viewer.Label1), viewer.ScaleWidth() - 525);
    EXPECT_DOUBLE_EQ(Twips::Left(viewer.Label2), viewer.ScaleWidth() - 1455 - 200);

    // An ampersand of the page shows as itself.
    Instructions::ShowInstructions(3);
    EXPECT_TRUE(Contains(Shown(viewer), "'Quantify: Time & Costs Wrkshts (Excel)'"));

    // A number outside the topics changes no text and still shows the window.
    const double height = viewer.Height();
    // The caption is changed and the window hidden before each call, so the checks pass only if
    // the call itself sets the caption and shows the window again. The text must still be that of
    // topic 3, the last valid one.
    for (const int topic : {0, 11}) {
        viewer.SetCaption("other");
        viewer.hide();
        Instructions::ShowInstructions(topic);
        EXPECT_EQ(Shown(viewer), TopicText(3));
        EXPECT_TRUE(viewer.isVisible());
        EXPECT_EQ(viewer.Caption(), "Instructions...");
    }

    // Another topic in the open window keeps its size.
    Instructions::ShowInstructions(10);
    // The same address means the open window was reused, not replaced by a new one.
    EXPECT_EQ(&frmInstructions::instance(), &viewer);
    EXPECT_DOUBLE_EQ(viewer.Height(), height);
}

TEST_F(InstructionViewer, GrowsToFitALongPageOnDisplay)
{
    // Each round adds an empty line and a text line to the heading, so 3 gives 7 lines and 120
    // gives 241 before wrapping.
    struct Case {
        int lines;
        bool grows;
    } cases[] = {{3, false}, {120, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        frmInstructions& viewer = frmInstructions::instance();
        std::string page = "Heading:";
        for (int i = 0; i < c.lines; ++i)
            page += "\n\nA line of text that wraps once the window is narrower than this long line of words.";
        viewer.Label1->SetCaption(page);
        viewer.Show();
        // Lets the pending show and layout events run before the label is measured.
        QApplication::processEvents();
        const double textHeight = Twips::Height(viewer.Label1);
        if (c.grows) {
            // Shows first that the page really is too tall for the start size; otherwise the exact
            // height below could not tell growing from standing still.
            EXPECT_GT(textHeight + 1000, frmInstructions::StartHeight);
            EXPECT_DOUBLE_EQ(viewer.Height(), textHeight + 2000);
        } else {
            EXPECT_DOUBLE_EQ(viewer.Height(), frmInstructions::StartHeight);
        }
        // Closed by the user, the next showing starts from the start-up size.
        viewer.close();
        QApplication::processEvents();
        // processEvents does not deliver deferred deletions, so they are sent explicitly. Only
        // then is the form gone and the next round's instance() a new one; `viewer` must not be
        // used after this.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(frmInstructions::isLoaded());
    }
}

TEST_F(InstructionViewer, PrintThisScreenPrintsAtThePrintingSizeAndRestoresTheWindow)
{
    struct Case {
        bool printerThere;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printerThere ? "printer" : "no printer");
        // A new recorder drops the widgets printed in the round before, which the count of one
        // below depends on.
        printer() = Printing::RecordingPrinter();
        printer().noPrinter = !c.printerThere;
        dialogs().reset();
        // Queues the answer to the error box before the click, as the box comes up during it. With
        // a printer no box is expected and none is answered.
        if (!c.printerThere)
            dialogs().answer(Dialogs::vbOK);
        Instructions::ShowInstructions(10);
        frmInstructions& viewer = frmInstructions::instance();
        viewer.Move(viewer.Left(), viewer.Top(), 12000, 11000);
        QApplication::processEvents();
        // Read back after the move instead of assuming 12000 by 11000, so the comparison is with
        // the size the window really took.
        const double width = viewer.Width();
        const double height = viewer.Height();

        QTest::mouseClick(viewer.Label2, Qt::LeftButton);

        // Checked in both rounds: the size has to come back after a failed print as well.
        EXPECT_DOUBLE_EQ(viewer.Width(), width);
        EXPECT_DOUBLE_EQ(viewer.Height(), height);
        if (c.printerThere) {
            ASSERT_EQ(printer().widgets.size(), 1u);
            EXPECT_DOUBLE_EQ(printer().widgets[0].widthTwips, frmInstructions::PrintWidth);
            // The width is exact but the height only a lower bound, so a page taller than the
            // printing height passes.
            EXPECT_GE(printer().widgets[0].heightTwips, frmInstructions::PrintHeight);
            EXPECT_TRUE(dialogs().boxes.empty());
        } else {
            ASSERT_EQ(dialogs().boxes.size(), 1u);
            EXPECT_EQ(dialogs().boxes[0].text,
                      "An error occurred trying to print to the default printer designated on this computer.");
        }
    }
}

TEST_F(InstructionViewer, PrintLinkUnderlinedUnderThePointer)
{
    Instructions::ShowInstructions(1);
    frmInstructions& viewer = frmInstructions::instance();
    EXPECT_EQ(viewer.Label2->ShownText(), "Print This Screen");
    // The colour number holds blue in its third byte, so 200 * 65536 is blue 200 with no red or
    // green.
    EXPECT_EQ(viewer.Label2->ForeColor(), 200L * 65536);
    EXPECT_FALSE(viewer.Label2->font().underline());
    QTest::mouseMove(viewer.Label2);
    EXPECT_TRUE(viewer.Label2->font().underline());
    // Calls the form's own move handler directly, as if the pointer had left the link for the
    // form; that handler takes the underline away.
    viewer.Form_MouseMove(0, 0, 100, 5000);
    EXPECT_FALSE(viewer.Label2->font().underline());
}

}  // namespace
