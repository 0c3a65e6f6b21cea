/*
 * Drives the time-estimate form through its event handlers and real key presses, then checks both
 * what it shows and what it leaves in the shared arrays. The eighteen factors live in row 0 of
 * Qendraarray, columns 7 to 24; activating or showing the form copies them into its boxes, and the
 * Done, summary and estimate buttons copy the boxes back, each in its own way. Item rows from 1 on
 * carry the ticks that turn TimeArray coefficients into hours. Message boxes are scripted: an
 * answer is queued before the call that opens the box, and the recorded boxes are compared
 * afterwards. Tests that seed row 0 once the form exists must activate or show it again before
 * they read its boxes.
 */
#include "timeestimate/frmTimeWksht.h"

#include "WorksheetTestSupport.h"
#include "core/ClientDataFileTestSupport.h"
#include "home/frmHome.h"
#include "platform/DesktopNumbers.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "timeestimate/HRTimeWorksheet.h"
#include "support/PixelScan.h"
#include "support/WorkbookParts.h"
#include "tools/zTestModuleForStuff.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace PV = PublicVariables;
using TestDoubles::dialogs;

// The text the help box falls back to. It appears when no label is pointed at and no summary is on
// screen, so several tests compare with it to prove that something was hidden again.
const char* const Explanation = "Item Explanation / Additional Considerations:  (Mouse over a label for more info.)";

// Desktops by the locale their numbers follow (the toolkit has their
// conventions whatever the machine's locales).
const char* const German = "de_DE.UTF-8";
// English and C give the same readings in the number table further down: a comma groups thousands
// and a point marks decimals. German swaps the two roles, so "1,000" is a thousand here and one
// there.
const char* const English = "en_US.UTF-8";
const char* const PlainC = "C";

// Collects the shown texts of columns 7 to 24 in order, so index i of the result is column i + 7:
// index 3 is the payroll answer of column 10, and index 13 the relief of column 20. Expected lists
// must hold exactly 18 texts.
std::vector<std::string> ShownFactors(const frmTimeWksht& form)
{
    std::vector<std::string> texts;
    for (int column = 7; column <= 24; ++column)
        texts.push_back(form.FactorText(column));
    return texts;
}

// The assessment edition's catalogue, auto-save on and its notice seen.
class TimeForm : public testing::Test {
protected:
    // Runs before each test body. The catalogue has to be loaded first, because TaskItem looks up
    // item names in it. The tests built on TEST instead of TEST_F go through StartProgram, as they
    // also need the home and survey windows or the full list commands.
    void SetUp() override
    {
        CoreTestSupport::LoadCatalogue(EditionPreset::Korvex);
        PV::AutoSaveExcelFiles = true;
        Preferences::Write(Preferences::Key::CheckedForAutoSave, true);
    }
    // Hands out the one shared form by reference; tests neither create nor delete it.
    frmTimeWksht& Form() { return frmTimeWksht::instance(); }

    // An item with a task whose yearly hours are `coefficient` / 20 per
    // employee, nothing else.
    int TaskItem(int row, double coefficient)
    {
        // The item row and its task row are different indexes: the name in column 0 of the item
        // leads to the row in TimeArray. The returned value is the item row, which is what the
        // callers need to set ticks.
        const int task = CoreTestSupport::TimeRowOf(PV::Qendraarray(row, 0).toString());
        EXPECT_GT(task, 0) << row;
        // Clears the other time coefficients the catalogue brings, so that only column 1, hours by
        // number of employees, adds to the item. With coefficient 40 and 10 employees the item
        // takes 40 / 20 * 10 = 20 hours.
        for (int column = 1; column <= 16; ++column)
            PV::TimeArray(task, column) = Variant(int16_t{0});
        PV::TimeArray(task, 1) = Variant(coefficient);
        return row;
    }
};

TEST_F(TimeForm, AFreshProfileShowsTheDefaultsAndNoName)
{
    frmTimeWksht& form = Form();
    EXPECT_EQ(form.Caption(), "Important Factors in Estimating HR Time");
    // Read by column: 7 and 8 are "1", 9 is "52", 10 is empty, 11 to 16 are "0", 17 is "1", 18 is
    // "0", 19 is "20", 20 is "75" and 21 to 24 are "0". The payroll answer has no default until
    // its combo box is left, when it becomes "Yes".
    EXPECT_EQ(ShownFactors(form), (std::vector<std::string>{"1", "1", "52", "", "0", "0", "0", "0", "0", "0", "1",
                                                            "0", "20", "75", "0", "0", "0", "0"}));
    EXPECT_EQ(form.txtCoName->text().toStdString(), "None Entered");
    EXPECT_EQ(PV::Qendraarray(0, 6), Variant()) << "the placeholder is no name";
    EXPECT_TRUE(PV::ProspectName.empty());
    EXPECT_EQ(form.Label3->Caption(), "No growth.\rTurnover = 0%.");
    EXPECT_EQ(form.Label2->Caption(), Explanation);
    EXPECT_FALSE(PV::TimeFactorsChanged);

    // The offering-list controls of a full list; the manual ones wait.
    EXPECT_FALSE(form.Check1[0]->isHidden());
    EXPECT_EQ(form.Check1[0]->Value(), vbUnchecked);
    EXPECT_EQ(form.Command4->text().toStdString(), "Auto-Modify HR List");
    EXPECT_EQ(form.Label7->Caption(),
              "Modify HR List to reflect applicable laws based on Size, Union?, or Gov't Contractor?.");
    EXPECT_TRUE(form.List1->isHidden());
    EXPECT_TRUE(form.Command6->isHidden());
    // Counts the profile rows that have a name in column 0. Empty rows may lie inside the range,
    // so the last row number alone would not do as the expected length of the list.
    int items = 0;
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        items += PV::Qendraarray(row, 0) != Variant();
    EXPECT_EQ(form.List1->ListCount(), items);

    // A few places: the factor rows, the help box, the buttons.
    EXPECT_EQ(form.ScaleWidth(), 12825);
    EXPECT_EQ(form.ScaleHeight(), 10155);
    // Text1 skips the three columns that belong to combo boxes (9, 10 and 17). Boxes 0 and 1 are
    // columns 7 and 8, boxes 2 to 7 are columns 11 to 16, and boxes 8 to 14 are columns 18 to 24.
    // Tests that mix box numbers and column numbers rely on this mapping.
    EXPECT_EQ(Twips::Top(form.Text1[8]), 4049);    // column 18, the last of the 364 step
    EXPECT_EQ(Twips::Top(form.Text1[12]), 5710);   // column 22
    EXPECT_EQ(Twips::Width(form.Text1[9]), 405);
    EXPECT_EQ(Twips::Left(form.Combo1[2]), 3615);
    EXPECT_EQ(Twips::Top(form.Label2), 7350);
    EXPECT_EQ(Twips::Height(form.Label2), 2700);
    EXPECT_EQ(form.Command2->toolTip().toStdString(), "Info on this page will save.");
    EXPECT_EQ(form.Label1[10]->Caption(), "Workplace Safety Risk Factor (Scale of 1 to 10):");
}

// The window asks the window manager for a title bar with a close button
// only, and for one fixed size, so that no maximise (or minimise) is offered
// even where a window manager draws its buttons regardless.
TEST_F(TimeForm, TheWindowAsksForNeitherMaximiseNorMinimise)
{
    frmTimeWksht& form = Form();
    form.Show();
    // A widget has no window handle until its native window is created, which showing it does. The
    // assertion is fatal because the lines below dereference the handle.
    ASSERT_NE(form.windowHandle(), nullptr);
    const Qt::WindowFlags asked = form.windowHandle()->flags();
    // The mask cuts the flags down to the window type. A dialog or tool window also carries the
    // plain window bit, so testing that bit alone would not tell them apart.
    EXPECT_EQ(asked & Qt::WindowType_Mask, Qt::Window);
    EXPECT_FALSE(asked & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(asked & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(asked & Qt::CustomizeWindowHint) << "only the buttons asked for";
    EXPECT_TRUE(asked & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes on the native window are what tell the window manager that
    // resizing, and so maximising, is not possible.
    EXPECT_EQ(form.windowHandle()->minimumSize(), form.windowHandle()->maximumSize()) << "one fixed size";
    EXPECT_EQ(form.windowHandle()->minimumSize(), form.size());
}

TEST_F(TimeForm, TheFillShowsStoredFactorsAndOnlyNothingAsItsDefault)
{
    // An unset cell and an empty text both give way to the column's default, while a zero is a
    // stored value and must be shown as "0", whether it is a double, an integer or a text. If zero
    // counted as empty, a relief of 0 in column 20 would come back as 75.
    struct Case {
        int column;
        Variant cell;
        const char* shown;
    } cases[] = {
        {20, Variant(), "75"},          {20, Variant(""), "75"},      {20, Variant(0.0), "0"},
        {20, Variant("0"), "0"},        {19, Variant(int16_t{0}), "0"}, {19, Variant(), "20"},
        {7, Variant(12.5), "12.5"},     {8, Variant("abc"), "abc"},   {9, Variant(), "52"},
        {10, Variant(), ""},            {10, Variant("No"), "No"},    {17, Variant(), "1"},
        {24, Variant(35.0), "35"},
    };
    frmTimeWksht& form = Form();
    for (const Case& c : cases) {
        PV::Qendraarray(0, c.column) = c.cell;
        form.Form_Activate();
        EXPECT_EQ(form.FactorText(c.column), c.shown) << "column " << c.column << ", " << c.cell.toString();
        // Filling the boxes also records the shown texts, with column 7 at index 0. The snapshot
        // has to match what is on screen, since an untouched form must not count as changed when
        // it is closed.
        EXPECT_EQ(form.OriginalTimeFactors[static_cast<std::size_t>(c.column - 7)], Variant(c.shown));
    }
    EXPECT_FALSE(PV::TimeFactorsChanged) << "showing writes nothing";
}

TEST_F(TimeForm, GrowthLineFollowsHiresTerminationsAndEmployees)
{
    // The word compares hires with terminations, and the percentage is the smaller of the two over
    // the employees: 3 hires and 8 terminations among 40 people give 3 / 40 = 7.5%, not 20%. When
    // both are zero the figure is written "0%" without a decimal. With zero employees there is
    // nothing to divide by, so the line from the case before is kept, which makes the order of the
    // last two cases matter.
    struct Case {
        const char *employees, *hires, *terminations, *line;
    } cases[] = {
        {"100", "10", "9", "Growing.\rTurnover = 9.0%."},
        {"40", "3", "8", "Shrinking.\rTurnover = 7.5%."},
        {"50", "5", "5", "No growth.\rTurnover = 10.0%."},
        {"10", "0", "0", "No growth.\rTurnover = 0%."},
        {"10", "abc", "2", "Shrinking.\rTurnover = 0.0%."},  // hires that are no number count as 0
        {"0", "3", "2", "Shrinking.\rTurnover = 0.0%."},     // no employees: the line stays
    };
    frmTimeWksht& form = Form();
    // The "abc" and zero entries may open refusal messages on the way. They are let through here
    // without a scripted answer, because only the caption is under test.
    dialogs().acceptUnscripted = true;  // the refused entries are another test's
    for (const auto& c : cases) {
        form.Text1[0]->setText(c.employees);
        form.Text1[2]->setText(c.hires);
        form.Text1[3]->setText(c.terminations);
        form.Text1_LostFocus(3);
        EXPECT_EQ(form.Label3->Caption(), c.line) << c.employees << "/" << c.hires << "/" << c.terminations;
    }
}

TEST_F(TimeForm, LeavingATextBoxChecksItsEntryByItsClass)
{
    // Two classes of box are covered. Box 0, the employees, needs a number above zero and has its
    // own message; the other boxes listed take negative numbers and zero-free limits alike,
    // refusing only empty text, text that is no number and values too large for single precision.
    // The largest such value is about 3.4028e38, so "3.4e38" passes and "1e39" does not. Spaces
    // around a number are accepted.
    struct Case {
        int box;
        const char* text;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {0, "0", "Enter a valid number greater than zero."},
        {0, "-5", "Enter a valid number greater than zero."},
        {0, "abc", "Enter a valid number greater than zero."},
        {0, "", "Enter a valid number greater than zero."},
        {0, "0.5", nullptr},
        {1, "", "Enter a valid number."},
        {2, "abc", "Enter a valid number."},
        {2, "-3", nullptr},
        {9, "150", nullptr},
        {13, " 1e3 ", nullptr},
        {14, "12,5", "Enter a valid number."},
        // Beyond what a single-precision factor holds: it would be stored
        // as infinity.
        {0, "1e39", "Enter a valid number greater than zero."},
        {2, "1e39", "Enter a valid number."},
        {11, "-1e308", "Enter a valid number."},
        {12, "3.4e38", nullptr},
    };
    frmTimeWksht& form = Form();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " \"" + c.text + "\"");
        // Clears the boxes recorded by the case before, so the count below is 0 or 1 for this
        // entry alone. An answer is queued only when a message is expected.
        dialogs().reset();
        if (c.message)
            dialogs().answer(Dialogs::vbOK);
        form.Text1[static_cast<std::size_t>(c.box)]->setText(c.text);
        form.Text1_LostFocus(c.box);
        ASSERT_EQ(dialogs().boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(dialogs().boxes[0].text, c.message);
            EXPECT_EQ(dialogs().boxes[0].title, "Time Estimate Factors");
            EXPECT_EQ(dialogs().boxes[0].icon(), Dialogs::vbCritical);
            EXPECT_EQ(dialogs().boxes[0].buttons(), Dialogs::vbOKOnly);
        }
        EXPECT_EQ(form.Text1[static_cast<std::size_t>(c.box)]->text().toStdString(), c.text) << "never corrected";
        // Puts an accepted number back, so a refused text does not stay in the form while later
        // cases check other boxes.
        form.Text1[static_cast<std::size_t>(c.box)]->setText("1");
    }
}

// Real focus changes: a refused entry is reported once and takes the focus
// back; Enter confirms and goes on to the next text box.
TEST_F(TimeForm, FocusComesBackToARefusedEntryAfterOneMessage)
{
    frmTimeWksht& form = Form();
    form.Show();
    // A widget reports keyboard focus only while its window is the active one. Activating the form
    // explicitly keeps the focus checks from depending on a window manager.
    QApplication::setActiveWindow(&form);
    QLineEdit* hires = form.Text1[2];
    hires->setFocus();
    ASSERT_TRUE(hires->hasFocus());

    hires->setText("abc");
    dialogs().answer(Dialogs::vbOK);
    form.Text1[3]->setFocus(Qt::TabFocusReason);
    // Lets queued events run before the result is read, so that focus changes posted while the
    // entry was being refused have taken effect.
    QApplication::processEvents();
    EXPECT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_TRUE(hires->hasFocus());

    dialogs().answer(Dialogs::vbOK);
    QTest::keyClick(hires, Qt::Key_Return);
    QApplication::processEvents();
    // Enter could report the entry twice, once for the key and once for losing the focus. The
    // running total going from 1 to 2 proves that it was reported once.
    EXPECT_EQ(dialogs().boxes.size(), 2u) << "Enter on a refused entry: one message";
    EXPECT_TRUE(hires->hasFocus());

    hires->setText("2");
    form.Text1[3]->setFocus(Qt::TabFocusReason);
    form.Text1[3]->setText("7");
    form.Text1[0]->setText("70");
    QTest::keyClick(form.Text1[3], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(form.Text1[4]->hasFocus());
    // Hires are 2, terminations 7 and employees 70, so the turnover is 2 / 70 = 2.857%, shown as
    // 2.9%. Confirming box 3 with Enter is enough to refresh the line.
    EXPECT_EQ(form.Label3->Caption(), "Shrinking.\rTurnover = 2.9%.");

    // Entered by Tab, a box has its whole text selected, so typing replaces it.
    form.Text1[14]->setText("125");
    form.Text1[14]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form.Text1[14]->selectedText(), "125");
    QTest::keyClick(form.Text1[14], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(form.Text1[14]->hasFocus()) << "the last box has no successor";
    EXPECT_EQ(dialogs().boxes.size(), 2u);
}

TEST_F(TimeForm, LeavingAComboBoxCorrectsAllThreeSilently)
{
    // Pay periods must be a number above zero that single precision can hold, otherwise they
    // become 52. The risk factor must lie between 1 and 10, both ends being allowed as well as
    // fractions such as 2.5, otherwise it becomes 1. An empty payroll answer becomes "Yes", and
    // "yes" ends up with its capital letter.
    struct Case {
        const char *periods, *payroll, *risk;
        const char *periodsAfter, *payrollAfter, *riskAfter;
    } cases[] = {
        {"0", "yes", "11", "52", "Yes", "1"},  {"13", "No", "2.5", "13", "No", "2.5"},
        {"", "", "", "52", "Yes", "1"},         {"abc", "Yes", "0", "52", "Yes", "1"},
        {"7.5", "No", "10", "7.5", "No", "10"}, {"1e39", "No", "1e39", "52", "No", "1"},
    };
    frmTimeWksht& form = Form();
    for (const auto& c : cases) {
        form.Combo1[0]->setEditText(c.periods);
        form.Combo1[1]->setEditText(c.payroll);
        form.Combo1[2]->setEditText(c.risk);
        // Only the middle box is reported as left, yet the other two are corrected too: the
        // handler goes over all three whatever its index. Unlike the text boxes, it opens no
        // message.
        form.Combo1_LostFocus(1);
        EXPECT_EQ(form.Combo1[0]->currentText().toStdString(), c.periodsAfter);
        EXPECT_EQ(form.Combo1[1]->currentText().toStdString(), c.payrollAfter);
        EXPECT_EQ(form.Combo1[2]->currentText().toStdString(), c.riskAfter);
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

// The box that has the focus when the form opens is checked when it is left,
// as every other box is.
TEST_F(TimeForm, TheBoxFocusedAtOpeningIsCheckedWhenLeft)
{
    frmTimeWksht& form = Form();
    form.Show();
    QApplication::setActiveWindow(&form);
    QLineEdit* employees = form.Text1[0];
    ASSERT_TRUE(employees->hasFocus()) << "the first box has the focus";
    // The keys go to the box without setFocus being called, since the case at stake is the focus
    // the form gives by itself on opening. The text "abc" alone can only result if the default "1"
    // was selected beforehand.
    QTest::keyClicks(employees, "abc");
    EXPECT_EQ(employees->text().toStdString(), "abc") << "its text was selected, so typing replaced it";
    dialogs().answer(Dialogs::vbOK);
    QTest::keyClick(employees, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].text, "Enter a valid number greater than zero.");
    EXPECT_TRUE(employees->hasFocus());
}

// Done and closing store no entry that the checks refuse: its column keeps
// what it held; an accepted entry beside it is stored.
TEST_F(TimeForm, DoneStoresNoEntryThatTheChecksRefuse)
{
    // The seed of 40 differs from the defaults and from the typed texts, so finding it afterwards
    // means the column was left alone. The limits are those applied on leaving a box: above zero
    // for columns 7 and 9, 1 to 10 for column 17, and single precision for the others.
    struct Case {
        int column;
        const char* text;
        Variant stored;  // what the column holds afterwards
    } cases[] = {
        {7, "0", Variant(40.0)},      {7, "-5", Variant(40.0)},   {7, "1e39", Variant(40.0)},
        {7, "250", Variant(250.0)},   {11, "1e308", Variant(40.0)}, {11, "abc", Variant(40.0)},
        {11, "-3", Variant(-3.0)},    {9, "0", Variant(40.0)},    {17, "11", Variant(40.0)},
        {17, "2.5", Variant(2.5)},    {24, "1e39", Variant(40.0)},
    };
    frmTimeWksht& form = Form();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " \"" + c.text + "\"");
        PV::Qendraarray(0, c.column) = Variant(40.0);
        form.Show();
        // The column was seeded directly in the array, so the form has to read row 0 again before
        // the entry is typed over it. Done hides the form, which is why each round also shows it
        // again.
        form.Form_Activate();
        form.SetFactorText(c.column, c.text);
        form.Command2_Click();
        EXPECT_TRUE(CoreTestSupport::SameCell(PV::Qendraarray(0, c.column), c.stored))
            << PV::Qendraarray(0, c.column).toString();
    }
}

TEST_F(TimeForm, LabelsExplainTheirFactorsWhileNoSummaryIsShown)
{
    frmTimeWksht& form = Form();
    form.Label1_MouseMove(10, 0, 0, 0, 0);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means
    // "begins with this text". The same form of check is used for other long captions in these
    // tests.
    EXPECT_EQ(form.Label2->Caption().rfind("Workplace Safety Risk Factor (Scale of 1 to 10):\r\rOn a scale of 1 to 10 "
                                           "examples of scaled risk factor would be:\r1: totally administrative/clerical "
                                           "   2: exposure",
                                           0),
              0u);
    form.Label1_MouseMove(13, 0, 0, 0, 0);
    EXPECT_EQ(form.Label2->Caption(),
              "Percentage Relief Your Services Offer:\r\rOf the total time a company spends on these Employment related "
              "issues, approximately what percentage relief will your services offer them?\r\rNote:  If you just want "
              "to create to TOTAL Estimated Hours Report, without a portion of them saved, enter zero (0).");
    form.Form_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(form.Label2->Caption(), Explanation);

    form.Command3_Click();
    const std::string summary = form.Label2->Caption();
    // While the summary occupies the help box, moving the mouse over a label or over the form must
    // not overwrite it; only pressing the button again gives the box back.
    form.Label1_MouseMove(3, 0, 0, 0, 0);
    form.Form_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(form.Label2->Caption(), summary) << "the summary stays";
}

TEST_F(TimeForm, QuickLookSummaryAddsUpTheTickedHoursByKindOfTime)
{
    using PV::Qendraarray;
    // With 10 employees the hours are 10, 20, 5 and 40. Column 1 of an item says that the client
    // does the task, column 2 that executives spend time on it and column 3 that administrators
    // do. An item ticked in both 2 and 3 is shared, and the executive share in box 9 divides its
    // hours.
    const int a = TaskItem(1, 20), b = TaskItem(2, 40), c = TaskItem(3, 10), d = TaskItem(4, 80);
    for (int column : {1, 2})
        Qendraarray(a, column) = PV::Tick;
    for (int column : {1, 2, 3})
        Qendraarray(b, column) = PV::Tick;
    for (int column : {1, 3})
        Qendraarray(c, column) = PV::Tick;
    Qendraarray(d, 2) = PV::Tick;  // executive time without doing it: not counted
    // Set by hand because the ticks were written straight into the array. The summary takes the
    // unchecked items as the difference, 187 - 3 = 184.
    PV::TotalNoItems = 187;
    PV::TotalItemsChecked = 3;
    frmTimeWksht& form = Form();
    form.Text1[0]->setText("10");    // hours: a 10, b 20, c 5
    form.Text1[9]->setText("20");    // b: 4 executive, 16 administrative
    form.Text1[10]->setText("75");
    form.Text1[11]->setText("40");
    form.Text1[13]->setText("1000");

    form.Command3_Click();
    // Executive hours are 10 + 4 = 14 and administrative hours 16 + 5 = 21. A relief of 75% gives
    // 10.5 and 15.75, shown as 11 and 16. The costs are worked out before rounding: 10.5 * 40 =
    // 420 and 15.75 * 1000 = 15,750. The shared item counts in both groups.
    const std::string body =
        "2 Exec Items Checked;  11 Recovered Exec Hrs;  $420 Exec Time Cost\r\r"
        "2 Admin Items Checked;  16 Recovered Admin Hrs;  $15,750 Admin Time Cost\r\r"
        "(1 shared Time Items; 184 Unchecked Items)\r\r"
        "(Note:  Changes above may not cause a change in this summary, as the current 'checks' in the client profile "
        "may not reflect any time spent in the area impacted.)";
    EXPECT_EQ(form.Label2->Caption(), "QUICK LOOK SUMMARY: (Remember, this shows Time SAVINGS, based on relief "
                                      "percentage you've entered above.)\r\r" +
                                          body);
    EXPECT_EQ(form.Command3->text().toStdString(), "Hide Hours Estimate");
    // The shared totals hold the full hours, before the relief percentage is applied; only the
    // text shows the recovered part.
    EXPECT_FLOAT_EQ(PV::TotalExecHours, 14);
    EXPECT_FLOAT_EQ(PV::TotalAdminHours, 21);
    EXPECT_EQ(Qendraarray(0, 7), Variant("10")) << "the factors go into row 0 as typed";
    EXPECT_EQ(Qendraarray(0, 23), Variant("1000"));
    EXPECT_TRUE(PV::TimeFactorsChanged) << "row 0 changed";

    // Confirming a factor recomputes the summary on screen.
    form.Text1[10]->setText("100");
    form.Text1_LostFocus(10);
    // At 100% relief the full 14 hours are recovered and cost 14 * 40 = 560. The remark about
    // savings also drops out of the heading, so the text runs straight on to the figures.
    EXPECT_EQ(form.Label2->Caption().rfind("QUICK LOOK SUMMARY: \r\r2 Exec Items Checked;  14 Recovered Exec Hrs;  "
                                           "$560 Exec Time Cost",
                                           0),
              0u);
    // A relief that is no number leaves the box as it was.
    const std::string shown = form.Label2->Caption();
    form.Text1[10]->setText("");
    dialogs().answer(Dialogs::vbOK);
    form.Text1_LostFocus(10);
    EXPECT_EQ(form.Label2->Caption(), shown);

    // The second press hides it.
    form.Text1[10]->setText("75");
    form.Command3_Click();
    EXPECT_EQ(form.Label2->Caption(), Explanation);
    EXPECT_EQ(form.Command3->text().toStdString(), "View Hours Estimate");
}

TEST_F(TimeForm, SummaryFiguresAreRoundedAndSeparated)
{
    // The first case separates rounding from cost: 20.6 hours at 75% are 15.45, shown as 15, while
    // the cost is 15.45 * 40 = 618 and not 15 * 40 = 600. The second needs thousands separators in
    // both figures, and the third shows that a relief of 0 counts as a real percentage.
    struct Case {
        double hours;
        const char *relief, *cost;
        const char* line;
    } cases[] = {
        {20.6, "75", "40", "1 Exec Items Checked;  15 Recovered Exec Hrs;  $618 Exec Time Cost"},
        {1400, "100", "2", "1 Exec Items Checked;  1,400 Recovered Exec Hrs;  $2,800 Exec Time Cost"},
        {50, "0", "40", "1 Exec Items Checked;  0 Recovered Exec Hrs;  $0 Exec Time Cost"},
    };
    frmTimeWksht& form = Form();
    const int a = TaskItem(1, 0);
    PV::Qendraarray(a, 1) = PV::Tick;
    PV::Qendraarray(a, 2) = PV::Tick;
    form.Text1[0]->setText("1");
    for (const Case& c : cases) {
        // With one employee, multiplying by 20 cancels the division in the hours formula, so the
        // item takes exactly the hours named in the case.
        TaskItem(a, c.hours * 20);
        form.Text1[10]->setText(c.relief);
        form.Text1[11]->setText(c.cost);
        form.Command3_Click();
        const std::string summary = form.Label2->Caption();
        EXPECT_NE(summary.find("\r\r" + std::string(c.line) + "\r\r"), std::string::npos) << summary;
        // The button toggles, so the summary must be hidden again; otherwise the next round's
        // press would hide it instead of computing it.
        form.Command3_Click();
    }
}

TEST_F(TimeForm, TheEstimateButtonStoresTheFactorsAndWritesTheEstimateWorkbook)
{
    using PV::Qendraarray;
    const char* const stored[18] = {"25", "2", "26", "No", "3", "2", "1", "0", "1",
                                    "0", "4", "1", "30", "60", "80", "150", "25", "40"};
    // Stored as numbers, with only the payroll answer as text, so the button has to turn them into
    // texts. That change of kind must not be taken for a change of value.
    for (int column = 7; column <= 24; ++column)
        Qendraarray(0, column) = column == 10 ? Variant(stored[column - 7])
                                               : Variant(std::stod(stored[column - 7]));
    frmTimeWksht& form = Form();
    form.Show();
    const int a = TaskItem(1, 20);
    form.Command1_Click();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(PV::TimeFactorsChanged) << "the same values, now as texts";
    EXPECT_EQ(Qendraarray(0, 7), Variant("25"));
    EXPECT_TRUE(Qendraarray(0, 7).isText());
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 29), Variant(int16_t{0})));
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 30), Variant(int16_t{0})));
    // One yearly hour per employee (20 / 20) times the 25 employees of column 7. The result in
    // column 18 of the task row shows that the stored factors reached the calculation.
    EXPECT_DOUBLE_EQ(PV::TimeArray(CoreTestSupport::TimeRowOf(Qendraarray(a, 0).toString()), 18).toNumber(), 25);
    EXPECT_FALSE(HRTimeWorksheet::TimeWkshtEstimateMode);
    EXPECT_TRUE(std::filesystem::exists(TestDoubles::programFolder() + "/HR_Time_Wksht_Estimate.xlsx"));

    // A changed box or check box counts as a change.
    dialogs().answer(Dialogs::vbYes);  // replace the estimate written above
    form.Show();
    form.Text1[1]->setText("3");
    form.Check1[1]->SetValue(vbChecked);
    form.Command1_Click();
    EXPECT_TRUE(PV::TimeFactorsChanged);
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 30), Variant(int16_t{1})));
    EXPECT_TRUE(PV::GovContractor);
}

TEST_F(TimeForm, DoneWritesTheFactorsBackOnlyWhenSomethingChanged)
{
    using PV::Qendraarray;
    frmTimeWksht& form = Form();
    form.Show();
    // Done on an untouched form must leave row 0 as it was. Column 20 stays unset although its box
    // shows the default 75, so defaults are not written merely because they were displayed.
    form.Command2_Click();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(PV::TimeFactorsChanged);
    EXPECT_EQ(Qendraarray(0, 20), Variant()) << "nothing written";

    // Only the union box changed: the flag is set and the boxes are stored
    // as numbers, the payroll answer as its text; a relief of 0 survives.
    form.Show();
    form.Text1[10]->setText("0");
    form.Text1[9]->setText("12.1");
    form.Combo1[1]->setEditText("No");
    form.Check1[0]->SetValue(vbChecked);
    // Ticking the union box takes effect at once, in the shared flag and in column 29, before Done
    // is pressed.
    EXPECT_TRUE(PV::UnionNow);
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 29), Variant(true)));
    form.Command2_Click();
    EXPECT_TRUE(PV::TimeFactorsChanged);
    // Done stores numbers as doubles, whereas the summary and estimate buttons store texts.
    // SameCell is used so that the kind of the cell counts here as well as its value.
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 20), Variant(0.0)));
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 19), Variant(12.1)));
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 7), Variant(1.0)));
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 10), Variant("No")));
    form.Show();
    EXPECT_EQ(form.FactorText(20), "0");

    // Closing with a box that holds no number keeps that column as it was.
    form.Text1[11]->setText("abc");
    form.Text1[12]->setText("33");
    int cancel = 0;
    // Closing the window stores the boxes just as Done does. Column 21 holds 0 from the Done above
    // and keeps it because "abc" is no number, while the 33 beside it is stored. The cancel
    // argument stays 0, so a refused entry does not hold the window open.
    form.Form_Unload(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 21), Variant(0.0)));
    EXPECT_TRUE(CoreTestSupport::SameCell(Qendraarray(0, 22), Variant(33.0)));
}

TEST_F(TimeForm, ComingBackDiscardsAnUnstoredEditAndShowsRowZero)
{
    frmTimeWksht& form = Form();
    form.Show();
    form.Text1[4]->setText("9");
    PV::Qendraarray(0, 8) = Variant("4");  // stored meanwhile by another command
    // Activation reads the whole of row 0 again. The typed 9 in column 13 was never stored and is
    // lost, and the 4 written to the array meanwhile appears in column 8.
    form.Form_Activate();
    EXPECT_EQ(form.FactorText(13), "0");
    EXPECT_EQ(form.FactorText(8), "4");
    EXPECT_FALSE(PV::TimeFactorsChanged);
}

TEST_F(TimeForm, ShiftCtrlRightClickFillsTheTestValuesWithoutStoringThem)
{
    frmTimeWksht& form = Form();
    // Button 2 is the right button, and the shift value adds 1 for Shift and 2 for Ctrl, so 3
    // means both. Compared with the defaults, the payroll answer becomes "Yes", the executive
    // share 0 and the relief 100.
    form.Form_MouseDown(2, 3, 100, 100);
    EXPECT_EQ(ShownFactors(form), (std::vector<std::string>{"1", "1", "52", "Yes", "0", "0", "0", "0", "0", "0",
                                                            "1", "0", "0", "100", "0", "0", "0", "0"}));
    EXPECT_EQ(PV::Qendraarray(0, 20), Variant());
    form.Text1[0]->setText("5");
    form.Form_MouseDown(2, 1, 100, 100);  // Shift alone: no test values
    EXPECT_EQ(form.FactorText(7), "5");
}

// Every box reads a number as the desktop writes it, with or without
// thousands separators, under the three rules and the two messages: what
// Done stores, or the message on leaving (the column then keeps what it
// held); and the text the summary stores in row 0, in the program's own
// writing on every desktop.
TEST_F(TimeForm, BoxesReadNumbersAsTheDesktopWritesThem)
{
    const std::optional<double> refused;
    const std::vector<const char*> german = {German};
    const std::vector<const char*> englishAndC = {English, PlainC};
    // On a German desktop "1.000" is a thousand and "1,000" is one, but "2.5" is refused, since a
    // point there groups digits and a lone 5 is no group of three. Numbers without desktop
    // punctuation, such as "1e3" or " 7 ", go into row 0 just as typed. Text that cannot be read
    // is also stored unchanged by the summary, although Done refuses it.
    struct Case {
        std::vector<const char*> desktops;
        const char* entry;
        std::optional<double> hires;      // nothing: "Enter a valid number."
        std::optional<double> employees;  // nothing: "Enter a valid number greater than zero."
        const char* summaryStores;
    } cases[] = {
        {german, "1.000", 1000, 1000, "1000"},
        {german, "1,000", 1, 1, "1"},
        {german, "2,5", 2.5, 2.5, "2.5"},
        {german, "2.5", refused, refused, "2.5"},
        {german, "-3", -3, refused, "-3"},
        {german, "1e3", 1000, 1000, "1e3"},
        {german, " 7 ", 7, 7, " 7 "},
        {german, "abc", refused, refused, "abc"},
        {german, "", refused, refused, ""},
        {englishAndC, "1.000", 1, 1, "1.000"},
        {englishAndC, "1,000", 1000, 1000, "1000"},
        {englishAndC, "2,5", refused, refused, "2,5"},
        {englishAndC, "2.5", 2.5, 2.5, "2.5"},
        {englishAndC, "-3", -3, refused, "-3"},
        {englishAndC, "1e3", 1000, 1000, "1e3"},
        {englishAndC, " 7 ", 7, 7, " 7 "},
        {englishAndC, "abc", refused, refused, "abc"},
        {englishAndC, "", refused, refused, ""},
    };
    frmTimeWksht& form = Form();
    for (const Case& c : cases)
        for (const char* desktop : c.desktops) {
            SCOPED_TRACE(std::string(desktop) + " \"" + c.entry + "\"");
            DesktopNumbers::UseLocale(desktop);
            // Both columns start at 40, which no entry in the table produces, so value_or(40.0)
            // below stands for "the column kept what it held".
            PV::Qendraarray(0, 7) = Variant(40.0);
            PV::Qendraarray(0, 11) = Variant(40.0);
            form.Show();
            form.Text1[0]->setText(c.entry);
            form.Text1[2]->setText(c.entry);
            dialogs().reset();
            // The messages are expected in the order the boxes are left, employees before hires,
            // and one answer is queued for each. An entry like "-3" brings only the first message,
            // as hires may be negative.
            std::vector<std::string> expected;
            if (!c.employees)
                expected.push_back("Enter a valid number greater than zero.");
            if (!c.hires)
                expected.push_back("Enter a valid number.");
            for (std::size_t i = 0; i < expected.size(); ++i)
                dialogs().answer(Dialogs::vbOK);
            form.Text1_LostFocus(0);
            form.Text1_LostFocus(2);
            std::vector<std::string> shown;
            for (const auto& box : dialogs().boxes)
                shown.push_back(box.text);
            EXPECT_EQ(shown, expected);

            form.Command2_Click();
            EXPECT_TRUE(CoreTestSupport::SameCell(PV::Qendraarray(0, 7), Variant(c.employees.value_or(40.0))))
                << PV::Qendraarray(0, 7).toString();
            EXPECT_TRUE(CoreTestSupport::SameCell(PV::Qendraarray(0, 11), Variant(c.hires.value_or(40.0))))
                << PV::Qendraarray(0, 11).toString();

            // The summary follows Done and writes the boxes again, this time as texts. Column 11
            // is therefore checked twice, first as a number and then in the program's own writing.
            form.Command3_Click();
            EXPECT_TRUE(CoreTestSupport::SameCell(PV::Qendraarray(0, 11), Variant(c.summaryStores)))
                << PV::Qendraarray(0, 11).toString();
            form.Command3_Click();  // hidden again
        }
}

// On a German desktop a stored 2.5 shows as "2,5" and a stored 1000 as
// "1000": left as they are, they pass their checks, Done finds nothing
// changed, and the estimate button stores the same numbers.
TEST_F(TimeForm, OnAGermanDesktopAStoredNumberIsShownInItsWritingAndKept)
{
    using PV::Qendraarray;
    DesktopNumbers::UseLocale(German);
    for (int column = 7; column <= 24; ++column)
        Qendraarray(0, column) = column == 10 ? Variant("No") : Variant(int16_t{1});
    // The numbers are seeded as doubles, integers and texts on purpose, since row 0 can hold any
    // of these depending on which button wrote it last. The German writing has to come out the
    // same for each kind.
    Qendraarray(0, 7) = Variant(1000.0);
    Qendraarray(0, 8) = Variant(2.5);
    Qendraarray(0, 11) = Variant("17");
    Qendraarray(0, 12) = Variant(int16_t{17});
    Qendraarray(0, 17) = Variant(2.5);
    Qendraarray(0, 20) = Variant("75.5");  // as a summary stored it
    Qendraarray(0, 21) = Variant("1E+20");
    frmTimeWksht& form = Form();
    form.Show();
    EXPECT_EQ(form.FactorText(7), "1000") << "never grouped";
    EXPECT_EQ(form.FactorText(8), "2,5");
    EXPECT_EQ(form.FactorText(17), "2,5");
    EXPECT_EQ(form.FactorText(20), "75,5");
    EXPECT_EQ(form.FactorText(21), "1E+20");
    // 17 hires and 17 terminations among 1000 employees give 17 / 1000 = 1.7%. The line comes out
    // right only if the text "17" and the integer 17 are read alike and the "1000" on screen is
    // read back as a thousand.
    EXPECT_EQ(form.Label3->Caption(), "No growth.\rTurnover = 1.7%.");

    for (int box = 0; box < 15; ++box)
        form.Text1_LostFocus(box);
    form.Combo1_LostFocus(2);
    EXPECT_TRUE(dialogs().boxes.empty()) << "every box passes its check";
    EXPECT_EQ(form.FactorText(17), "2,5") << "the risk factor stays";

    form.Command2_Click();
    EXPECT_FALSE(PV::TimeFactorsChanged);
    // The kind tells whether a write took place: column 8 was seeded as a double, and the estimate
    // button below turns it into a text.
    EXPECT_EQ(Qendraarray(0, 8).kind(), Variant::Kind::Double) << "nothing written";

    form.Show();
    form.Command1_Click();
    EXPECT_FALSE(PV::TimeFactorsChanged) << "the same numbers";
    EXPECT_EQ(Qendraarray(0, 7), Variant("1000"));
    EXPECT_EQ(Qendraarray(0, 8), Variant("2.5"));
    EXPECT_EQ(Qendraarray(0, 17), Variant("2.5"));
    EXPECT_EQ(Qendraarray(0, 20), Variant("75.5"));
}

// The estimate workbook made from the entries as a German desktop writes
// them is, byte for byte, the one made from the same numbers under C, and
// row 0 holds the same texts after both.
TEST_F(TimeForm, TheEstimateFromGermanEntriesIsTheOneFromTheSameNumbersUnderC)
{
    // Pairs the same value in the two writings; column 22 uses both German marks, so "1.250,5" is
    // 1250.5. Columns that are not listed keep the values the form already shows, in both rounds
    // alike.
    struct Entry {
        int column;
        const char* german;
        const char* plain;
    } entries[] = {
        {7, "1.000", "1000"}, {8, "2,5", "2.5"},     {9, "26", "26"},        {10, "No", "No"},
        {11, "12,5", "12.5"}, {12, "3", "3"},        {15, "0,5", "0.5"},     {17, "2,5", "2.5"},
        {19, "20,5", "20.5"}, {20, "75,5", "75.5"},  {21, "40,25", "40.25"}, {22, "1.250,5", "1250.5"},
        {23, "18,75", "18.75"}, {24, "22", "22"},
    };
    // Hours per employee, per work state, per hire and by the risk factor.
    for (int row = 1; row <= 6; ++row) {
        const int task = CoreTestSupport::TimeRowOf(PV::Qendraarray(TaskItem(row, 3.5 * row), 0).toString());
        PV::TimeArray(task, 4) = Variant(1.5);
        PV::TimeArray(task, 9) = Variant(0.75);
        PV::TimeArray(task, 13) = Variant(0.2);
        for (const int column : {1, row % 2 ? 2 : 3})
            PV::Qendraarray(row, column) = PV::Tick;
    }
    PV::Qendraarray(3, 2) = PV::Tick;  // a shared item
    frmTimeWksht& form = Form();
    const std::filesystem::path folder = TestDoubles::programFolder();
    std::vector<std::vector<Variant>> stored;
    for (const bool german : {true, false}) {
        const char* desktop = german ? German : PlainC;
        // The locale is set before the form is shown, because showing it writes the stored numbers
        // into the boxes in the desktop's manner. In the second round row 0 still holds the German
        // round's results, and the entries are typed over them.
        DesktopNumbers::UseLocale(desktop);
        form.Show();
        for (const Entry& e : entries)
            form.SetFactorText(e.column, german ? e.german : e.plain);
        form.Command1_Click();
        // Moving the workbook away keeps it for the comparison and frees its name. Otherwise the
        // second round would find the file and ask whether to replace it.
        std::filesystem::rename(folder / "HR_Time_Wksht_Estimate.xlsx", folder / (std::string(desktop) + ".xlsx"));
        std::vector<Variant> row0;
        for (int column = 7; column <= 24; ++column)
            row0.push_back(PV::Qendraarray(0, column));
        stored.push_back(row0);
    }
    EXPECT_THAT(WorkbookParts::Differences(folder / (std::string(German) + ".xlsx"),
                                           folder / (std::string(PlainC) + ".xlsx")),
                testing::IsEmpty());
    EXPECT_EQ(stored[0], stored[1]);
    EXPECT_EQ(stored[0][0], Variant("1000"));
}

// "Create HR Time Estimate Worksheet" is drawn flat in its colour,
// RGB(171, 188, 240), at every pixel ratio: inside its edge no pixel is
// lighter (the fixed style drew a pale gradient of it, not one pixel of the
// colour itself), the caption stands out dark, and a focus mark shows when
// the keyboard brings the focus to it.
TEST_F(TimeForm, TheEstimateButtonIsDrawnFlatInItsColour)
{
    frmTimeWksht& form = Form();
    form.Show();
    QApplication::setActiveWindow(&form);
    QPushButton* button = form.Command1;
    const QColor face(171, 188, 240);
    // Visits the pixels of the button's face, leaving out a margin of 3 logical pixels for the
    // edge. The bounds are converted to device pixels, because at a ratio of 2 the image has twice
    // as many in each direction.
    const auto inside = [&](const QImage& image, const std::function<void(const QColor&)>& each) {
        const double r = image.devicePixelRatio();
        for (int y = PixelScan::Device(3, r); y < PixelScan::Device(button->height() - 3, r); ++y)
            for (int x = PixelScan::Device(3, r); x < PixelScan::Device(button->width() - 3, r); ++x)
                each(image.pixelColor(x, y));
    };
    for (const double ratio : PixelScan::Ratios) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        int all = 0, exact = 0, lighter = 0, dark = 0;
        inside(PixelScan::Render(button, ratio), [&](const QColor& c) {
            ++all;
            exact += c.rgb() == face.rgb();
            lighter += c.red() > face.red() || c.green() > face.green() || c.blue() > face.blue();
            dark += std::max({c.red(), c.green(), c.blue()}) < 96;
        });
        // More than three quarters of the face must have the exact colour, which leaves room for
        // the caption and its smoothed edges. Those edges blend towards the dark text, so they
        // never exceed the face in a channel, and even one lighter pixel points to a gradient.
        EXPECT_GT(exact, all * 3 / 4);
        EXPECT_EQ(lighter, 0);
        EXPECT_GT(dark, 40) << "the caption";
    }
    const QImage unfocused = PixelScan::Render(button, 1);
    // The picture without focus has to be taken before this step. The focus is brought by a Tab
    // key press and not by setFocus on the button, since the mark is expected for keyboard use; it
    // also relies on the button following Command3 in the tab order.
    form.Command3->setFocus();
    QTest::keyClick(form.Command3, Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = PixelScan::Render(button, 1);
    int marked = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            marked += focused.pixel(x, y) != unfocused.pixel(x, y);
    // Single lines along the top and the bottom could change at most twice the button's width in
    // pixels, so passing this limit takes a mark that also runs down the sides or is thicker.
    EXPECT_GT(marked, 2 * button->width()) << "the focus mark runs round the caption";
}

// The name box, the window captions and the client-name menus.
TEST(TimeFormName, EveryKeystrokeNamesTheClientInBothWindows)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    frmHome& home = frmHome::instance();
    frmSurvey& survey = frmSurvey::instance();
    frmTimeWksht& form = frmTimeWksht::instance();
    const std::string licensed = PV::ProductLongName + "     Licensed To: " + PV::PEOnameFormal;
    struct Case {
        const char* typed;
        // The name expected to be saved. Typing the placeholder "None Entered" counts as no name,
        // just like an empty box, so both captions then end after the licence text.
        const char* name;
    } cases[] = {{"A", "A"}, {"Acme", "Acme"}, {"", ""}, {"None Entered", ""}};
    for (const Case& c : cases) {
        form.txtCoName->setText(c.typed);
        EXPECT_EQ(PV::ProspectName, c.name);
        EXPECT_EQ(PV::Qendraarray(0, 6), Variant(c.name));
        const std::string caption = *c.name ? licensed + "            Profile for:   " + c.name : licensed;
        EXPECT_EQ(survey.Caption(), caption);
        EXPECT_EQ(home.Caption(), caption);
        EXPECT_EQ(Menus::Caption(&survey, "mnuClientsName"), *c.name ? "Clear Client's Name" : "Enter Client's Name");
    }
    form.txtCoName->clear();
    QTest::keyClicks(form.txtCoName, "A\"B");
    EXPECT_EQ(PV::ProspectName, "AB") << "a double quote is refused";
    dialogs().answer(Dialogs::vbOK);
    // The literal is split because C is a hexadecimal digit and would otherwise be read as part of
    // the last escape. Only the arrow is dropped from the pasted text; the C behind it joins the
    // "AB" already there, and one message is shown.
    form.txtCoName->insert(QString::fromUtf8("\xE2\x86\x92" "C"));  // "→C", as a paste
    EXPECT_EQ(PV::ProspectName, "ABC");
    EXPECT_EQ(form.txtCoName->text().toStdString(), "ABC") << "the box shows what is saved";
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().boxes[0].text.rfind("The character \"\xE2\x86\x92\" cannot be saved", 0), 0u);
    PV::Qendraarray(0, 6) = Variant("Beta Co");
    // A name put straight into row 0 reaches the box only on activation, as the factors do.
    form.Form_Activate();
    EXPECT_EQ(form.txtCoName->text().toStdString(), "Beta Co");
}

// A control character in the client's name (a tab or a line break pasted
// in) would break the workbooks' texts: the box refuses it, as a folder name
// refuses it, naming its code, and keeps the rest.
TEST(TimeFormName, AControlCharacterIsRefusedAndNamed)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    frmTimeWksht& form = frmTimeWksht::instance();
    // U+0085 takes the two bytes C2 85 in UTF-8, neither of them below 0x20, so looking for low
    // byte values would not find it. The characters have to be examined after decoding. The space
    // in the first case is ordinary text and is kept.
    struct Case {
        const char* pasted;
        const char* code;
        const char* kept;
    } cases[] = {
        {"Acme\x01 Inc", "U+0001", "Acme Inc"},
        {"Acme\tInc", "U+0009", "AcmeInc"},
        {"Acme\xC2\x85Inc", "U+0085", "AcmeInc"},
    };
    for (const Case& c : cases) {
        dialogs().boxes.clear();
        dialogs().answer(Dialogs::vbOK);
        form.txtCoName->setText(QString::fromUtf8(c.pasted));
        ASSERT_EQ(dialogs().boxes.size(), 1u) << c.code;
        EXPECT_EQ(dialogs().boxes[0].text, std::string("A control character (such as a tab or a line break; here ") +
                                               c.code +
                                               ") cannot be used in the client's name.  Please retype the name "
                                               "without it.");
        EXPECT_EQ(PV::ProspectName, c.kept);
        EXPECT_EQ(PV::Qendraarray(0, 6), Variant(c.kept));
    }
}

// The list commands of the form on a started program.
TEST(TimeFormList, AutoModifyResetAndManualOmission)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    const int items = PV::TotalNoItems;
    frmTimeWksht& form = frmTimeWksht::instance();
    // Bound by reference, so it keeps showing the live record. The boxes are not cleared between
    // steps here, which is why the expected counts run on from 1 to 4.
    auto& boxes = dialogs().boxes;

    dialogs().answer(Dialogs::vbOK);
    form.Command7_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "It's already been reset.");

    // A count that is no number: nothing is trimmed.
    form.Text1[0]->setText("ten");
    dialogs().answer(Dialogs::vbOK);
    form.Command4_Click();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Enter a valid number greater than zero.");
    EXPECT_FALSE(PV::HRListModified);
    EXPECT_EQ(PV::TotalNoItems, items);

    form.Text1[0]->setText("10");
    dialogs().answer(Dialogs::vbOK);
    form.Command4_Click();
    ASSERT_EQ(boxes.size(), 3u);
    const std::vector<std::string> removed = zTestModuleForStuff::RemovedItems();
    ASSERT_EQ(removed.size(), 14u);
    std::string expected = "The following 14 items were removed from your HR list due to the Size, Union, and Gov't "
                           "Contractor selections made above:\n";
    // The message must name the removed items in the same order as RemovedItems returns them, one
    // to a line after an empty line.
    for (const std::string& name : removed)
        expected += "\n" + name;
    EXPECT_EQ(boxes[2].text, expected);
    EXPECT_EQ(boxes[2].style, Dialogs::vbOKOnly);
    EXPECT_EQ(form.Label7->Caption(), "This clients HR List has been modified to omit 14 non-applicable laws based on "
                                      "Size, Union?, or Gov't Contractor?.");
    EXPECT_EQ(form.Command4->text().toStdString(), "Reset HR List");
    EXPECT_EQ(form.List1->ListCount(), items - 14);
    // Modifying the list also stores the number of employees it was based on, as text, without
    // Done being pressed.
    EXPECT_EQ(PV::Qendraarray(0, 7), Variant("10"));

    // By hand: the first two entries checked and omitted.
    form.Command5_Click();
    EXPECT_FALSE(form.List1->isHidden());
    EXPECT_TRUE(form.Command5->isHidden());
    const std::string first = form.List1->List(0);
    // The two checked entries are neighbours at the top. Removing the first moves the second into
    // its place, so the drop from items - 14 to items - 16 also shows that neither is skipped.
    form.List1->SetChecked(0, true);
    form.List1->SetChecked(1, true);
    form.Command6_Click();
    EXPECT_EQ(form.List1->ListCount(), items - 16);
    for (int entry = 0; entry < form.List1->ListCount(); ++entry)
        ASSERT_NE(form.List1->List(entry), first);
    // Row 0 means "not found": the omitted item is gone from the profile array and not only from
    // the list on screen.
    EXPECT_EQ(CoreTestSupport::RowOf(first), 0);
    EXPECT_TRUE(form.Command7->isEnabled());
    EXPECT_EQ(boxes.size(), 3u) << "omission shows no message";

    dialogs().answer(Dialogs::vbOK);
    form.Command7_Click();
    ASSERT_EQ(boxes.size(), 4u);
    // One reset brings back both the 14 items removed automatically and the 2 omitted by hand, so
    // the full count from the start of the test is expected, also in the survey window's caption.
    EXPECT_EQ(boxes[3].text, "Offering list is reset to include all " + std::to_string(items) +
                                 " HR tasks, products, and services.");
    EXPECT_FALSE(PV::HRListModified);
    EXPECT_FALSE(form.Command7->isEnabled());
    EXPECT_EQ(form.Command4->text().toStdString(), "Auto-Modify HR List");
    EXPECT_EQ(frmSurvey::instance().Label1->Caption().rfind(std::to_string(items) + " HR Tasks", 0), 0u);
}

// On a German desktop the employees typed "1.000" are a thousand: the list
// loses only the three items that no company size brings in, and row 0
// holds the count in the program's writing.
TEST(TimeFormList, OnAGermanDesktopTheEmployeesAreReadAsTyped)
{
    DataFileTestSupport::StartProgram(EditionPreset::Korvex);
    DesktopNumbers::UseLocale(German);
    frmTimeWksht& form = frmTimeWksht::instance();
    form.Text1[0]->setText("1.000");
    dialogs().answer(Dialogs::vbOK);
    form.Command4_Click();
    // With 10 employees the list lost 14 items in the test above. Only 3 going here shows that the
    // entry was taken as a large company and not as a single employee.
    EXPECT_EQ(zTestModuleForStuff::RemovedItems().size(), 3u);
    EXPECT_EQ(PV::Qendraarray(0, 7), Variant("1000"));
}

}  // namespace
