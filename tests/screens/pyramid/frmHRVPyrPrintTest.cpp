/*
 * Prints from the full-view pyramid and checks the result on a printer double that records jobs,
 * pages and each text with its font and place. OpenForPrint gives the starting state, in which the
 * whole list already counts as a selection; pressing a box narrows it, and choosing a list item
 * takes it away. The print command is then triggered through the menu, and a test that expects a
 * message queues its answer beforehand. The failure test swaps the recording printer for one that
 * throws in the middle of a page.
 */
#include "screens/pyramid/frmHRVPyr.h"

#include "platform/Settings.h"
#include "platform/printing/LinePrinter.h"
#include "screens/pyramid/PyramidTestSupport.h"
#include "support/Doubles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace PyramidTestSupport;
using Printing::PrintedText;
using TestDoubles::dialogs;
using TestDoubles::printer;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Marks the list's one-time prompt as seen before the window opens, so that choosing an entry
// later adds no message to the ones the tests count.
frmHRVPyr& OpenForPrint()
{
    Settings::SaveSetting("Vureder7", "Mode", "ClickedHRPyramidList", "True");
    return OpenPyramid(true);
}

std::vector<std::string> Texts(const std::vector<PrintedText>& printed)
{
    std::vector<std::string> texts;
    for (const PrintedText& t : printed)
        texts.push_back(t.text);
    return texts;
}

std::vector<PrintedText> InSize(const std::vector<PrintedText>& printed, double points)
{
    std::vector<PrintedText> out;
    for (const PrintedText& t : printed)
        if (t.fontSize == points)
            out.push_back(t);
    return out;
}

std::string Footer()
{
    return PublicVariables::ProductLongName + " - offered by " + PublicVariables::PEOnameFormal;
}

TEST(PyramidPrint, ABoxPrintsItsTiersCountAndList)
{
    frmHRVPyr& pyramid = OpenForPrint();
    PressBox(pyramid, 1);  // Protect Revenue: 24 items, one column
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuPrintSelection"));
    EXPECT_THAT(dialogs().boxes, IsEmpty());
    ASSERT_EQ(printer().jobs.size(), 1u);
    const auto& job = printer().jobs[0];
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.setup.orientation, 1);
    EXPECT_EQ(job.pages, 1);

    // These sixteen texts take places 0 to 15, so the 24 entries run from 16 to 39 and the footer
    // is number 40. The checks by index further down rest on this order.
    std::vector<std::string> expected = {
        "Selected Objective:", "Protect Revenue",
        "Business and P&L Value:", "(The selected issue IS a P&L level item.)",
        "HR Strategy(s):", "Business and Asset Protection",
        "HR Tactic(s):", "Recruiting", "Hiring", "Performance Management", "Workplace Liability Management",
        "Workplace Safety / Workers Comp", "\"Other\" Employment Compliance", "Record Keeping / HRIS Technology",
        "Separation",
        "24 of 187 HR Tasks, Products, or Services that can impact the selected Objective:",
    };
    for (int i = 0; i < 24; ++i)
        expected.push_back(pyramid.List1->List(i));  // the whole entries, leading blanks included
    expected.push_back(Footer());
    const std::vector<PrintedText> page = printer().Page(0, 1);
    EXPECT_THAT(Texts(page), ElementsAreArray(expected));
    EXPECT_EQ(page[16].text, "          Employment verifications");

    // The title in 14 points, bold and underlined; the tiers in bold 11; the
    // list in plain 8; the footer at 10.25 inches in 5.
    EXPECT_EQ(page[0].fontSize, 14);
    EXPECT_TRUE(page[0].bold && page[0].underline);
    EXPECT_EQ(page[0].pageX, 0.5);
    EXPECT_GT(page[1].x, page[0].x);
    EXPECT_EQ(page[2].fontSize, 11);
    EXPECT_TRUE(page[2].bold && !page[2].underline);
    EXPECT_DOUBLE_EQ(page[3].x, page[5].x) << "the notes and boxes stand at one tab column";
    EXPECT_DOUBLE_EQ(page[7].x, page[8].x);
    EXPECT_EQ(page[8].y - page[7].y, page[9].y - page[8].y) << "one box a line";
    EXPECT_EQ(page[16].fontSize, 8);
    EXPECT_FALSE(page[16].bold);
    EXPECT_EQ(page[16].x, 0);
    EXPECT_EQ(page.back().fontSize, 5);
    EXPECT_DOUBLE_EQ(page.back().y, 10.25);
    for (const PrintedText& t : page)
        EXPECT_EQ(t.fontName, "Arial");
}

TEST(PyramidPrint, AllTasksPrintEveryBoxAndFourColumnsDownThePage)
{
    frmHRVPyr& pyramid = OpenForPrint();
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuPrintSelection"));
    ASSERT_EQ(printer().jobs.size(), 1u);
    const std::vector<PrintedText> page = printer().Page(0, 1);
    ASSERT_GE(page.size(), 2u);
    EXPECT_EQ(page[0].text, "Selected Objective:");
    // The four-column page is set smaller than the page of a single box: title 12 instead of 14,
    // tiers 10 instead of 11, list 6 instead of 8. Each part has a size of its own, which lets
    // InSize pick it out.
    EXPECT_EQ(page[0].fontSize, 12);
    EXPECT_EQ(page[1].text, "Maximize Profits");

    // 25 boxes in 10 points under their tier labels, then the count line.
    const std::vector<PrintedText> tiers = InSize(page, 10);
    std::vector<std::string> expected = {"Business and P&L Value:"};
    for (int k = 0; k < 25; ++k) {
        // Boxes 0 to 6 are the P&L tier, 7 to 13 the strategies and 14 to 24 the tactics; each
        // label comes just before the first box of its tier.
        if (k == 7)
            expected.push_back("HR Strategy(s):");
        if (k == 14)
            expected.push_back("HR Tactic(s):");
        // The caption of box 12 holds a line break, which the printout turns into a blank to keep
        // one box on one line.
        expected.push_back(k == 12 ? "Attract Best Talent" : pyramid.Label2[k]->Caption());
    }
    expected.push_back("187 of 187 HR Tasks, Products, or Services that can impact the selected Objective:");
    EXPECT_THAT(Texts(tiers), ElementsAreArray(expected));

    // 187 entries: (187 - 1) / 4 = 46.5, to the even 46, so 47 lines; line
    // k holds entries k, k + 47, k + 94 and k + 141, each cut to 47
    // characters.
    const std::vector<PrintedText> list = InSize(page, 6);
    ASSERT_EQ(list.size(), 187u);
    // The cut counts the ten leading blanks too, so 37 characters of an item's own text are left;
    // a shorter entry stays whole.
    const auto entry = [&](int i) { return pyramid.List1->List(i).substr(0, 47); };
    EXPECT_EQ(list[0].text, entry(0));
    EXPECT_EQ(list[1].text, entry(47));
    EXPECT_EQ(list[2].text, entry(94));
    EXPECT_EQ(list[3].text, entry(141));
    EXPECT_EQ(list[4].text, entry(1));
    EXPECT_DOUBLE_EQ(list[0].y, list[3].y);
    EXPECT_GT(list[1].x, list[0].x);
    EXPECT_GT(list[3].x, list[2].x);
    const PrintedText& last = list.back();
    EXPECT_EQ(last.text, entry(140)) << "the last line has three entries";
    EXPECT_DOUBLE_EQ(last.x, list[2].x);
    EXPECT_EQ(page.back().text, Footer());
}

TEST(PyramidPrint, ALongListGoesOnANewPageRatherThanBeLost)
{
    frmHRVPyr& pyramid = OpenForPrint();
    // With the catalogue's 187 this makes 487 entries, about 122 lines in four columns, more than
    // one page holds.
    for (int i = 0; i < 300; ++i)
        pyramid.List1->AddItem("          extra entry " + std::to_string(i));
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuPrintSelection"));
    ASSERT_EQ(printer().jobs.size(), 1u);
    const auto& job = printer().jobs[0];
    EXPECT_EQ(job.pages, 2);
    // The footer's height is the limit for the list, and no text of the first page reaches it: the
    // footer is printed on the last page only.
    for (const PrintedText& t : printer().Page(0, 1))
        EXPECT_LT(t.y, 10.25) << t.text;
    const std::vector<PrintedText> second = printer().Page(0, 2);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back().text, Footer());
    EXPECT_EQ(InSize(printer().Page(0, 1), 6).size() + InSize(second, 6).size(), 487u) << "every entry printed";
}

TEST(PyramidPrint, WithoutASelectionItSaysWhatToClick)
{
    frmHRVPyr& pyramid = OpenForPrint();
    pyramid.List1->SetListIndex(2);  // one item's value flow is not printable
    // Makes sure the refusal is what gets tested: while an objective is selected, the same menu
    // would print.
    ASSERT_FALSE(pyramid.ObjectiveSelected);
    dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuPrintSelection"));
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].title, PublicVariables::ProductCode + " Quik-Print");
    EXPECT_EQ(dialogs().boxes[0].text,
              "Click on any green, yellow, or blue box to be able to print resulting 'value/impact flow'.");
    EXPECT_THAT(printer().jobs, IsEmpty());
}

// A printer that fails after a few lines of the page.
class FailingPrinter : public Printing::Backend {
public:
    // Printing code owns the job and may destroy it before the checks run, so the counters live in
    // the printer, which the job reaches by reference.
    struct FailingJob : Printing::Job {
        FailingPrinter& owner;
        explicit FailingJob(FailingPrinter& o) : owner(o) {}
        void text(const PrintedText&) override
        {
            // The count carries on across jobs and is compared for equality, so the printer throws
            // once, at its fifth text.
            if (++owner.texts == 5)
                throw Printing::PrinterError("The printer stopped.");
        }
        void newPage() override {}
        bool end(std::string&) override { return ++owner.ended, true; }
        void kill() override
        {
            ++owner.killed;
            // Notes how many messages were up at the moment of the abort. A value of 1 means only
            // the earlier no-printer message, so the new one came after the job was dropped.
            owner.boxesAtKill = dialogs().boxes.size();
        }
    };
    int texts = 0, ended = 0, killed = 0;
    std::size_t boxesAtKill = 0;
    bool available(std::string&) override { return true; }
    std::unique_ptr<Printing::Job> startJob(const Printing::JobSetup&, std::string&) override
    {
        return std::make_unique<FailingJob>(*this);
    }
    bool printWidget(QWidget&, std::string&) override { return false; }
};

TEST(PyramidPrint, AFailureIsReportedAndDropsThePartPrinted)
{
    frmHRVPyr& pyramid = OpenForPrint();
    PressBox(pyramid, 4);
    const std::string title = PublicVariables::ProductLongName + " Quik Print Error";
    const std::string text = "An error occurred trying to print to the default printer designated on this computer.";

    printer().noPrinter = true;
    dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuPrintSelection"));
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].title, title);
    EXPECT_EQ(dialogs().boxes[0].text, text);
    EXPECT_THAT(printer().jobs, IsEmpty());

    FailingPrinter failing;
    Printing::SetBackend(&failing);
    dialogs().answer(Dialogs::vbOK);
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuPrintSelection"));
    EXPECT_EQ(failing.killed, 1);
    EXPECT_EQ(failing.boxesAtKill, 1u) << "the job is aborted before the message";
    EXPECT_EQ(failing.ended, 0);
    // The recording printer comes back before the local one goes out of scope, and the last print
    // below needs its record.
    Printing::SetBackend(&printer());
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[1].title, title);
    EXPECT_EQ(pyramid.SelectedBox, 4) << "the window keeps its state";
    EXPECT_EQ(ShownMarkers(pyramid).empty(), false);

    // The next print starts a clean page.
    printer().noPrinter = false;
    ASSERT_TRUE(Menus::Trigger(&pyramid, "mnuPrintSelection"));
    // Neither failure left a job in this record: the first started none and the second went to the
    // other printer.
    ASSERT_EQ(printer().jobs.size(), 1u);
    EXPECT_EQ(printer().Page(0, 1).front().text, "Selected Objective:");
}

}  // namespace
