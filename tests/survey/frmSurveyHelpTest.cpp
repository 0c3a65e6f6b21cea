// The survey form's help procedures: the start-up instructions printout and
// the About box.
#include "core/ClientDataFileTestSupport.h"
#include "core/PublicVariables.h"
#include "platform/printing/LinePrinter.h"
#include "support/Doubles.h"
#include "survey/frmSurvey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace {

using Printing::PrintedText;
using TestDoubles::dialogs;
using TestDoubles::printer;

const char* const PrintedMessage = "Basic Instructions should have printed on your computer's default printer.";
const char* const PrintErrorMessage =
    "An error occurred trying to print to the default printer designated on this computer.";

// Prints the page, answering the closing box.
std::vector<PrintedText> PrintPage()
{
    // A fresh recorder holds no earlier jobs and has its printer back, so jobs[0] is the printout
    // made here.
    printer() = Printing::RecordingPrinter();
    dialogs().reset();
    dialogs().answer(Dialogs::vbOK);
    frmSurvey::instance().PrintInstructions();
    EXPECT_EQ(printer().jobs.size(), 1u);
    // The ASSERT macros work only in functions that return nothing, so the missing job is caught
    // by hand before jobs[0] is read. Callers get an empty list and must check for it.
    if (printer().jobs.empty())
        return {};
    EXPECT_TRUE(printer().jobs[0].ended);
    EXPECT_EQ(printer().jobs[0].pages, 1);
    return printer().jobs[0].texts;
}

// The printed 9-point lines by line number, counted from the first one
// (empty lines print nothing but take their place).
std::map<int, PrintedText> BodyByLine(const std::vector<PrintedText>& texts)
{
    std::map<int, PrintedText> lines;
    if (texts.size() < 3)
        return lines;
    const double top = texts[1].y;
    const double height = texts[2].y - texts[1].y;
    for (std::size_t i = 1; i < texts.size(); ++i)
        lines[static_cast<int>(std::lround((texts[i].y - top) / height))] = texts[i];
    return lines;
}

struct PrintCase {
    EditionPreset preset;
    const char* objectives;  // line 7, and without its full stop line 12
    const char* heading1;
    bool screensLine;        // line 20
    const char* sheets;      // line 44
    bool tacticalLine;       // line 46
};

TEST(StartUpInstructions, PrintsThePageOfTheEdition)
{
    const PrintCase cases[] = {
        {EditionPreset::Dunmere, "7 Business Value Areas.", "1) Pellanor 'Sheets'", false, "11", false},
        {EditionPreset::Korvex, "7 Strategic HR Objectives.", "1) HR Value Illustrations (general)", true, "22", true},
    };
    // The program starts once and only the edition is switched in the loop, so the page's words
    // must be chosen when it is printed, not at the start.
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.heading1);
        PublicVariables::SetEdition(c.preset);
        const std::vector<PrintedText> texts = PrintPage();
        // Guards the fixed indexes into texts that follow.
        ASSERT_GT(texts.size(), 30u);
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().boxes[0].text, PrintedMessage);
        EXPECT_EQ(dialogs().boxes[0].title, PublicVariables::ProductLongName);
        EXPECT_EQ(dialogs().boxes[0].style, Dialogs::vbOKOnly);

        // The name, in 14 point bold, below two empty lines half an inch
        // down and half an inch in.
        const PrintedText& name = texts[0];
        EXPECT_EQ(name.text, PublicVariables::ProductLongName);
        EXPECT_EQ(name.fontName, "Arial");
        EXPECT_DOUBLE_EQ(name.fontSize, 14);
        EXPECT_TRUE(name.bold);
        EXPECT_DOUBLE_EQ(name.pageX, 0.5);
        // Only a lower bound, as the height of the two empty lines depends on the font.
        EXPECT_GT(name.pageY, 0.5 + 0.3);
        EXPECT_EQ(texts[1].text, "The " + PublicVariables::ProductLongName +
                                     " is designed to be a simple-to-use, yet powerful business tool that");

        // Line numbers from line 5 on; each heading prints an empty line first.
        const std::map<int, PrintedText> lines = BodyByLine(texts);
        // A line that printed nothing has no entry in the map and comes back as empty text, so the
        // same call checks both wording and absence.
        const auto at = [&lines](int line) {
            const auto found = lines.find(line);
            return found == lines.end() ? std::string() : found->second.text;
        };
        EXPECT_EQ(at(2), c.objectives);
        const std::string objectives = c.objectives;
        // The same phrase recurs in mid-sentence, so its full stop is cut off: "7 Business Value
        // Areas." is looked for as "7 Business Value Areas".
        EXPECT_EQ(at(7), objectives.substr(0, objectives.size() - 1));
        EXPECT_EQ(at(15), c.heading1);
        EXPECT_EQ(at(16).empty(), !c.screensLine);
        if (c.screensLine) {
            EXPECT_EQ(at(16), "Two powerful, visual, interactive screens that facilitate teaching how the P&&L can be "
                              "driven by HR.");
        }
        EXPECT_EQ(at(20), "2) Client 's Employment Profile Documentation");
        EXPECT_EQ(at(31), "(Simply \"Click\" in the desired row and column to 'check' or 'uncheck' a cell.)");
        EXPECT_EQ(at(36), "3) Quantify: Time & Costs Wrkshts (Excel)");
        EXPECT_EQ(at(41), "4) Create Custom Value Reports (Excel)");
        EXPECT_EQ(at(43), "Allows you to pick from " + std::string(c.sheets) +
                              " different Proposal Sheets that illustrate value in different ways:");
        EXPECT_EQ(at(45).empty(), !c.tacticalLine);
        // The map is sorted by line, so its last key is the lowest line printed.
        EXPECT_EQ(lines.rbegin()->first, 46) << "the page ends on line 47 of the table";

        // Headings bold and underlined; indented lines start at column 5.
        const double indent = lines.at(5).x;
        // Makes sure the indent is a real one; if it were 0, the comparison below could not tell
        // indented lines from the others.
        EXPECT_GT(indent, 0.1);
        for (const auto& [line, text] : lines) {
            SCOPED_TRACE(text.text);
            EXPECT_DOUBLE_EQ(text.fontSize, 9);
            const bool heading = line == 15 || line == 20 || line == 36 || line == 41;
            EXPECT_EQ(text.bold, heading);
            EXPECT_EQ(text.underline, heading);
            const bool indented = (line >= 5 && line <= 10) || (line >= 27 && line <= 29) || line >= 44;
            EXPECT_DOUBLE_EQ(text.x, indented ? indent : 0);
        }
    }
}

// The printout must not depend on client data. The texts are taken once before the answers and the
// client name are filled in and once after, and the two lists must be equal.
TEST(StartUpInstructions, SameLinesWithOrWithoutAClient)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    const auto texts = [] {
        std::vector<std::string> out;
        for (const PrintedText& t : PrintPage())
            out.push_back(t.text);
        return out;
    };
    const std::vector<std::string> without = texts();
    DataFileTestSupport::FillClientAnswers();
    PublicVariables::ProspectName = "Acme Widgets, Inc.";
    EXPECT_EQ(texts(), without);
}

// A printer whose jobs cannot be sent.
class RefusingPrinter : public Printing::Backend {
public:
    // Accepts the whole page and fails only when the job is ended, so the error arrives after all
    // the text has been handed over.
    class RefusedJob : public Printing::Job {
    public:
        void text(const PrintedText&) override {}
        void newPage() override {}
        bool end(std::string& reason) override
        {
            reason = "The print job could not be sent to the printer.";
            return false;
        }
        void kill() override {}
    };
    // A printer is reported as present, so that printing gets as far as the job instead of
    // stopping for want of one.
    bool available(std::string&) override { return true; }
    std::unique_ptr<Printing::Job> startJob(const Printing::JobSetup&, std::string&) override
    {
        return std::make_unique<RefusedJob>();
    }
    bool printWidget(QWidget&, std::string&) override { return false; }
};

// Covers a failure at either end of printing: no printer to start with, and a job refused at its
// end. Both must show the error box alone, without the message that the page has printed.
TEST(StartUpInstructions, PrinterFailureShowsTheErrorInsteadOfTheMessage)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    RefusingPrinter refusing;
    const std::function<void()> failures[] = {
        [] { printer().noPrinter = true; },
        [&refusing] { Printing::SetBackend(&refusing); },
    };
    for (const auto& fail : failures) {
        dialogs().reset();
        // The recorder is renewed before the failure is set up, because the first failure is a
        // flag on the recorder itself and would be wiped if the order were reversed.
        printer() = Printing::RecordingPrinter();
        fail();
        dialogs().answer(Dialogs::vbOK);
        frmSurvey::instance().PrintInstructions();
        // Puts the recorder back as the backend straight after the call: the second failure
        // replaced it with a local object that is gone when the test ends, and later printing
        // would reach it.
        Printing::SetBackend(&printer());
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().boxes[0].text, PrintErrorMessage);
        EXPECT_EQ(dialogs().boxes[0].title, PublicVariables::ProductLongName + " Quik Print Error");
        EXPECT_EQ(dialogs().boxes[0].style, Dialogs::vbOKOnly);
        // Holds for both failures: the first starts no job, and the second sends its job to the
        // other printer.
        EXPECT_TRUE(printer().jobs.empty());
    }
    // The next printout starts on a page of its own.
    const std::vector<PrintedText> texts = PrintPage();
    // A page that failed must leave nothing behind, so the next one opens with the product name as
    // its first text.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, PublicVariables::ProductLongName);
}

// Switches the edition between two showings of the box, so the version and the product name must
// be read each time it opens.
TEST(AboutBox, ProductVersionAndFirm)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    struct Case {
        EditionPreset preset;
        const char* version;
    } cases[] = {{EditionPreset::Dunmere, "Version 2.0"}, {EditionPreset::Korvex, "Version 3.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        PublicVariables::SetEdition(c.preset);
        dialogs().reset();
        dialogs().answer(Dialogs::vbOK);
        frmSurvey::instance().mnuAbout_Click();
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        const TestDoubles::ShownBox& box = dialogs().boxes[0];
        EXPECT_EQ(box.text, PublicVariables::ProductLongName + "\r\r" + c.version + "\r\r" +
                                PublicVariables::PEOnameFormal);
        // An empty firm name would satisfy the comparison above on both sides, so it is ruled out
        // separately.
        EXPECT_FALSE(PublicVariables::PEOnameFormal.empty());
        EXPECT_EQ(box.title, PublicVariables::ProductLongName);
        EXPECT_EQ(box.buttons(), Dialogs::vbOKOnly);
        EXPECT_EQ(box.icon(), Dialogs::vbInformation);
    }
}

}  // namespace
