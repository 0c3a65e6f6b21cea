/*
 * Exercises a form with three check lists that share one check and two step labels that fold hint
 * boxes. The tests start the program in an edition and take the form from frmTest::instance(),
 * which loads it when none is loaded. Checked and Entries turn the lists into plain texts, so that
 * the state of the form can be compared at once. The last test goes through the home form's menu
 * and follows the form from opening to closing and reopening.
 */
#include "tools/frmTest.h"

#include "home/frmHome.h"
#include "home/frmPictures.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "tools/ToolsTestSupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>

#include <gmock/gmock.h>

namespace {

using namespace ToolsTest;

// Which entries are checked, as "list.entry" pairs.
std::vector<std::string> Checked(const frmTest& form)
{
    std::vector<std::string> checked;
    // List and entry count from 0: the third entry of the second list is "1.2".
    for (int list = 0; list < 3; ++list)
        for (int entry = 0; entry < form.List1[list]->ListCount(); ++entry)
            if (form.List1[list]->Checked(entry))
                checked.push_back(std::to_string(list) + "." + std::to_string(entry));
    return checked;
}

std::vector<std::string> Entries(const FormCheckList* list)
{
    std::vector<std::string> entries;
    for (int entry = 0; entry < list->ListCount(); ++entry)
        entries.push_back(list->List(entry));
    return entries;
}

class TestFormLoad : public testing::TestWithParam<EditionPreset> {};

// The third list depends on the edition, four sections for Dunmere and eleven for Korvex; the
// other two are expected to be the same in both.
TEST_P(TestFormLoad, FillsTheThreeListsWithTheSectionsOfTheLayout)
{
    const EditionPreset preset = GetParam();
    Start(preset);
    frmTest& form = frmTest::instance();
    EXPECT_EQ(form.Caption(), "Test Form Only");
    const std::vector<std::string> tactics = Entries(form.List1[2]);
    if (preset == EditionPreset::Dunmere) {
        EXPECT_EQ(tactics, (std::vector<std::string>{"1. Human Resources", "2. Benefits Management",
                                                     "3. Workers Comp / Safety",
                                                     "4. Payroll and Tax Administration"}));
    } else {
        // Stops here on a wrong size, because front() and back() need a filled vector.
        ASSERT_EQ(tactics.size(), 11u);
        EXPECT_EQ(tactics.front(), "1. Recruiting");
        EXPECT_EQ(tactics.back(), "11. Separation");
    }
    const std::vector<std::string> business = Entries(form.List1[0]);
    ASSERT_EQ(business.size(), 7u);
    EXPECT_EQ(business[0], "1. Increase Revenue");
    EXPECT_EQ(business[6], "7. Business Productivity");
    EXPECT_EQ(Entries(form.List1[1])[3], "4. Long Term Cost HR Containment");
    EXPECT_EQ(form.Label2[0]->ShownText().toStdString(), "Business / Profit & Loss Strategies");
    EXPECT_EQ(form.Label2[1]->BackColor(), Colors::RGB(255, 255, 153));
    EXPECT_EQ(form.List1[2]->palette().color(QPalette::Base), Colors::ToQColor(Colors::RGB(153, 204, 255)));
    for (const FormCheckList* list : form.List1)
        EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_TRUE(Checked(form).empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, TestFormLoad, testing::Values(EditionPreset::Dunmere, EditionPreset::Korvex),
                         [](const testing::TestParamInfo<EditionPreset>& info) {
                             // Puts the edition's name into the test name instead of a running
                             // index.
                             return CoreTestSupport::PresetName(info.param);
                         });

TEST(frmTest, OneCheckInTheWholeForm)
{
    Start(EditionPreset::Korvex);
    frmTest& form = frmTest::instance();
    // The steps run in order on one form, so each starts from the check that the one before it
    // left; after is the state of all three lists.
    struct Step {
        int list, entry;
        bool check;
        std::vector<std::string> after;
    };
    const Step steps[] = {
        {0, 0, true, {"0.0"}},   // Increase Revenue
        {1, 2, true, {"1.2"}},   // Business Protection: the other list's check goes
        {1, 4, true, {"1.4"}},   // a second entry of the same list
        {2, 10, true, {"2.10"}},
        {2, 10, false, {}},      // unchecking the only check leaves none
        {2, 3, true, {"2.3"}},
    };
    for (const Step& s : steps) {
        // The selection moves along with the check, since the loop below expects the other two
        // lists to have lost theirs.
        form.List1[s.list]->SetListIndex(s.entry);
        form.List1[s.list]->SetChecked(s.entry, s.check);
        EXPECT_EQ(Checked(form), s.after) << s.list << "." << s.entry;
        for (int other = 0; other < 3; ++other)
            if (other != s.list) {
                EXPECT_EQ(form.List1[other]->ListIndex(), -1);
            }
    }
}

TEST(frmTest, StepLabelsFoldAndUnfoldBothHints)
{
    Start(EditionPreset::Korvex);
    frmTest& form = frmTest::instance();
    const std::string first = "1)  TEACH P&&L-to-HR Value Connections             X";
    const std::string second = "2)  DIAGNOSE:  Find \"Pain\" or \"Desire for Gain\"             X";
    ASSERT_EQ(form.Label1[0]->Caption(), first);
    ASSERT_EQ(form.Label1[1]->Caption(), second);
    EXPECT_EQ(form.Text1[0]->toPlainText().toStdString(), "Use the tools under the HR Value Illustrations menu above.");

    emit form.Label1[1]->Click();  // label 1 folds the hint under label 0 too
    // isHidden tells the box's own state; isVisible would also depend on whether the window is
    // shown.
    EXPECT_TRUE(form.Text1[0]->isHidden());
    EXPECT_TRUE(form.Text1[1]->isHidden());
    // Folding takes just the closing X off the caption; the spaces before it stay, so the expected
    // text is one character shorter.
    EXPECT_EQ(form.Label1[0]->Caption(), first.substr(0, first.size() - 1));
    EXPECT_EQ(form.Label1[1]->Caption(), second.substr(0, second.size() - 1));
    emit form.Label1[1]->Click();
    EXPECT_FALSE(form.Text1[0]->isHidden());
    EXPECT_FALSE(form.Text1[1]->isHidden());
    EXPECT_EQ(form.Label1[0]->Caption(), first);
    EXPECT_EQ(form.Label1[1]->Caption(), second);
}

// Each step caption's closing "X" stands within its hint box; both labels
// keep their places and share one type size, on one line each.
TEST(frmTest, EachClosingXStandsWithinItsHintBox)
{
    Start(EditionPreset::Korvex);
    frmTest& form = frmTest::instance();
    // In twips, 1440 to the inch, so 5775 is about 4.01 inches.
    const double lefts[2] = {5775, 5835};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const FormLabel* label = form.Label1[i];
        EXPECT_EQ(label->Caption().back(), 'X');
        EXPECT_EQ(Twips::Left(label), lefts[i]);
        EXPECT_LE(label->geometry().right(), form.Text1[i]->geometry().right());
        EXPECT_GT(label->geometry().right(), form.Text1[i]->geometry().center().x()) << "the X stands at the right";
        // A wrapped caption would need at least two line heights.
        EXPECT_LT(label->height(), 2 * QFontMetrics(label->font()).height()) << "one line";
        EXPECT_EQ(label->font().pointSizeF(), form.Label1[0]->font().pointSizeF());
        EXPECT_LE(label->font().pointSizeF(), 11.25);
        EXPECT_TRUE(label->font().bold());
    }
}

TEST(frmTest, ShowTestFormsKeepsAnOpenFormAndLoadsAClosedOneAfresh)
{
    Start(EditionPreset::Korvex);
    frmHome& home = frmHome::instance();
    home.Image1_MouseDown(1, 2, 3, 0, 0);
    ASSERT_TRUE(Menus::Trigger(&home, "mnuShowTestForms"));
    // Asked before instance(), which would load the form itself and hide a menu that did nothing.
    ASSERT_TRUE(frmTest::isLoaded());
    frmTest* shown = &frmTest::instance();
    EXPECT_TRUE(shown->Visible());
    EXPECT_TRUE(frmPictures::instance().Visible());
    EXPECT_EQ(FormBase::ActiveForm(), &frmPictures::instance());  // shown last, on top

    // Leaves a trace on the form: a reload would clear this check, so the same object with "1.2"
    // still checked shows that the second trigger kept it.
    shown->List1[1]->SetChecked(2, true);
    emit shown->Label1[0]->Click();
    ASSERT_TRUE(Menus::Trigger(&home, "mnuShowTestForms"));
    EXPECT_EQ(&frmTest::instance(), shown);
    EXPECT_EQ(Checked(*shown), std::vector<std::string>{"1.2"});

    shown->close();  // the user closes the window
    // Closing only schedules the deletion, and no event loop runs here to carry it out, so the
    // pending deletions are sent by hand. The pointer shown is dangling from here on.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmTest::isLoaded());
    ASSERT_TRUE(Menus::Trigger(&home, "mnuShowTestForms"));
    // The new object may get the old address, so its fresh state is checked and not its pointer.
    frmTest& again = frmTest::instance();
    EXPECT_TRUE(Checked(again).empty());
    EXPECT_FALSE(again.Text1[0]->isHidden());
    EXPECT_EQ(again.Label1[0]->Caption().back(), 'X');
    EXPECT_EQ(again.List1[0]->ListCount(), 7);
}

}  // namespace
