/*
 * Drives the survey grid with real clicks and keystrokes, and checks that the cells on screen, the
 * stored profile in Qendraarray, the incomplete-row colour and the message boxes agree afterwards.
 * A test brings the form up with ShowSurvey, acts on one cell, then reads the screen through
 * CellText and CellBackColor and the store through Qendraarray. Clicks on ticks change both sides
 * at once, while typed text is stored only from the comment column. Answers to message boxes are
 * given before the input that raises them, because the box opens while that input is being
 * handled.
 */
#include "survey/frmSurvey.h"

#include "platform/Dialogs.h"
#include "survey/SurveyGrid.h"
#include "survey/SurveyTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace SurveyTestSupport;
using TestDoubles::dialogs;
using testing::HasSubstr;

// On the Dunmere preset the second list entry continues the first area:
// its grid row 4 (a grey row) is profile row 25 + 4.
constexpr int Page = 1;
constexpr int GridRow = 4;
// List entries count from 0 and take 25 profile rows each, so entry 1 starts at profile row 26 and
// this is row 29.
constexpr int ProfileRow = Page * 25 + GridRow;

// One click on the grid row: its state before, the click, and its state after. Both tick strings
// need five characters, since SetProfileTicks and the test index them without a length check.
struct ClickCase {
    const char* name;
    const char* ticksBefore;  // cells 1-5, see TickText
    const char* commentBefore;
    // 0 is the item, 1 doing it, 2 to 4 the efforts, 5 discuss and 6 the comment.
    int cell;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    const char* ticksAfter;
    const char* commentAfter;
    // Whether cells 2 to 4 are yellow after the click.
    bool incompleteAfter;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name; without it a
// failure would print the struct as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << c.name;
}

// The instantiation below registers these tests as Cases/GridClick, so the plain TEST that also
// says GridClick forms a suite apart.
class GridClick : public testing::TestWithParam<ClickCase> {};

TEST_P(GridClick, ChangesTheCellsAndTheProfileTogether)
{
    const ClickCase& c = GetParam();
    frmSurvey& survey = ShowSurvey(EditionPreset::Dunmere);
    // The profile is filled before the page is turned, because turning to a page is what loads its
    // cells. Filled afterwards, the grid would still show the old row and the check before the
    // click would stop the test.
    SetProfileTicks(ProfileRow, c.ticksBefore);
    Qendraarray(ProfileRow, 6) = Variant(c.commentBefore);
    survey.List1->setCurrentRow(Page);
    ASSERT_EQ(GridTicks(survey, GridRow), c.ticksBefore);

    Click(Cell(survey, GridRow, c.cell), c.button, c.modifiers);

    EXPECT_EQ(GridTicks(survey, GridRow), c.ticksAfter);
    EXPECT_EQ(ProfileTicks(ProfileRow), c.ticksAfter);
    EXPECT_EQ(survey.CellText(GridRow, 6), c.commentAfter);
    EXPECT_EQ(Qendraarray(ProfileRow, 6), Variant(c.commentAfter));
    // ProfileTicks shows an empty text and a value never set both as '.', so the kind of value is
    // checked separately in each column that the click changed.
    for (int column = 1; column <= 5; ++column) {
        if (c.ticksBefore[column - 1] != c.ticksAfter[column - 1]) {
            EXPECT_TRUE(Qendraarray(ProfileRow, column).isText()) << "an untick is the empty text, column " << column;
        }
    }
    // A row is incomplete when cell 1 is ticked and cells 2 to 4 are empty. Unticking cell 2 of
    // "vv..." leaves "v....", which turns yellow; ticking cell 3 of an empty row gives "v.v..",
    // which stays grey.
    const long effort = c.incompleteAfter ? SurveyGrid::IncompleteYellow : SurveyGrid::RowGrey;
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(survey.CellBackColor(GridRow, i), effort) << "cell " << i;
    EXPECT_TRUE(dialogs().boxes.empty());
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

// The rules the cases pin down: an effort tick also ticks cell 1, and unticking cell 1 clears the
// efforts but neither discuss nor the comment. Ctrl on the comment puts the proposal into an empty
// cell and empties a filled one, whatever it says; Ctrl with Shift does nothing. The last argument
// turns each name into a test name, so names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridClick,
    testing::Values(
        ClickCase{"ItemCellChangesNothing", "v....", "", 0, Qt::LeftButton, None, "v....", "", true},
        ClickCase{"DoingItTicksAndAwaitsHow", ".....", "", 1, Qt::LeftButton, None, "v....", "", true},
        ClickCase{"UntickingDoingItClearsTheEffortsOnly", "vvvvv", "note", 1, Qt::LeftButton, None, "....v", "note",
                  false},
        ClickCase{"AnEffortTickTicksDoingIt", ".....", "", 3, Qt::LeftButton, None, "v.v..", "", false},
        ClickCase{"UntickingTheOnlyEffortLeavesDoingIt", "vv...", "", 2, Qt::LeftButton, None, "v....", "", true},
        ClickCase{"DiscussStandsAlone", ".....", "", 5, Qt::LeftButton, None, "....v", "", false},
        ClickCase{"ATypedCharacterCountsAsATick", "x....", "", 1, Qt::LeftButton, None, ".....", "", false},
        ClickCase{"CtrlClickOnATickTogglesIt", ".....", "", 4, Qt::LeftButton, Ctrl, "v..v.", "", false},
        ClickCase{"CtrlClickProposesAnInitiative", "v....", "", 6, Qt::LeftButton, Ctrl, "v....",
                  "proposed initiative", true},
        ClickCase{"CtrlRightClickProposesToo", ".....", "", 6, Qt::RightButton, Ctrl, ".....", "proposed initiative",
                  false},
        ClickCase{"CtrlClickAgainWithdrawsIt", ".....", "proposed initiative", 6, Qt::LeftButton, Ctrl, ".....", "",
                  false},
        ClickCase{"CtrlClickEmptiesAnyComment", ".....", "Call in May", 6, Qt::LeftButton, Ctrl, ".....", "", false},
        ClickCase{"CtrlShiftClickLeavesTheComment", ".....", "Call in May", 6, Qt::LeftButton,
                  Qt::ControlModifier | Qt::ShiftModifier, ".....", "Call in May", false},
        ClickCase{"PlainClickLeavesTheComment", "v....", "Call in May", 6, Qt::LeftButton, None, "v....",
                  "Call in May", true}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST(GridClick, OnlyAnAnswerCellRefreshesTheHighlightOfEveryRow)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    survey.SetCellText(7, 1, Tick);  // on screen only: the highlight does not know yet
    ASSERT_EQ(survey.CellBackColor(7, 2), SurveyGrid::RowGrey);

    Click(Cell(survey, 7, 0));
    EXPECT_EQ(survey.CellBackColor(7, 2), SurveyGrid::RowGrey) << "a click on an item refreshes nothing";

    // The click is in another row on purpose: row 7 can turn yellow only if the refresh goes over
    // the other rows too.
    Click(Cell(survey, 2, 6));
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(survey.CellBackColor(7, i), SurveyGrid::IncompleteYellow);
    EXPECT_EQ(GridTicks(survey, 7), "v....") << "a comment click changes no tick";
    EXPECT_EQ(ProfileTicks(7), ".....");
}

// A tick cell accepts typed text on screen but does not store it, so screen and profile differ
// until the page is displayed again.
TEST(GridTyping, ReachesTheProfileOnlyThroughTheComment)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    QTest::keyClicks(Cell(survey, 3, 2), "x");
    QTest::keyClicks(Cell(survey, 3, 6), "Ask, then decide");
    EXPECT_EQ(survey.CellText(3, 2), "x");
    EXPECT_TRUE(Qendraarray(3, 2).isEmpty()) << "typing in a tick cell is not an answer";
    EXPECT_EQ(Qendraarray(3, 6), Variant("Ask, then decide"));

    // The page is already the current one, so selecting it again would signal no change; the
    // handler is called directly to redisplay it.
    survey.List1_Click();
    EXPECT_EQ(survey.CellText(3, 2), "") << "the next display shows what is stored";
}

// Keystrokes arrive one at a time, so each of the two quotes raises its own box and needs its own
// answer. Typing then goes on in the same cell, and the text around the quotes is kept.
TEST(GridTyping, AQuoteIsDroppedWithAWarningAndTheRestOfTheCommentStays)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    survey.List1->setCurrentRow(2);
    dialogs().answer(Dialogs::vbOK);
    dialogs().answer(Dialogs::vbOK);
    QTest::keyClicks(Cell(survey, 5, 6), "Plan \"A\" now");

    EXPECT_EQ(survey.CellText(5, 6), "Plan A now");
    EXPECT_EQ(Qendraarray(2 * 25 + 5, 6), Variant("Plan A now"));
    ASSERT_EQ(dialogs().boxes.size(), 2u) << "one warning per quote";
    EXPECT_EQ(dialogs().boxes[0].text,
              "Quotation marks cannot be used in this column.  Please retype your comment without any quotes.");
    EXPECT_EQ(dialogs().boxes[0].title, PublicVariables::ProductLongName);
    EXPECT_EQ(dialogs().boxes[0].icon(), Dialogs::vbExclamation);
    EXPECT_EQ(survey.List1->currentRow(), 2) << "the warning leaves the page on screen";
}

// What the data file cannot hold never reaches the profile: the character
// is named and taken out, so the screen shows what is saved.
TEST(GridTyping, ACharacterTheDataFileCannotHoldIsNamedAndDropped)
{
    // The strings are UTF-8, split wherever the next letter or digit would be read as part of a
    // hex escape, as the "d" after \xB3 would. Only the refused characters go, so the spaces on
    // both sides of one remain: "at least  5" has two.
    struct Case {
        const char* typed;
        const char* refused;  // nullptr: accepted as typed
        const char* kept;
    } cases[] = {
        {"at least \xE2\x89\xA5 5", "\xE2\x89\xA5", "at least  5"},                   // ≥
        {"then \xE2\x86\x92 call", "\xE2\x86\x92", "then  call"},                     // →
        {"done \xE2\x9C\x94", "\xE2\x9C\x94", "done "},                               // the check mark
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA office", "\xC5\x81", "\xC3\xB3" "d office"},   // Łódź
        {"great \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "great "},                    // an emoji
        {"Caf\xC3\xA9 \xE2\x82\xAC" "5 \xE2\x80\x9C" "best\xE2\x80\x9D", nullptr,
         "Caf\xC3\xA9 \xE2\x82\xAC" "5 \xE2\x80\x9C" "best\xE2\x80\x9D"},             // all in the code page
    };
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    QLineEdit* cell = Cell(survey, 4, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs().reset();
        survey.SetCellText(4, 6, "");
        // An answer is given only where a box is due; the accepted text must raise none.
        if (c.refused)
            dialogs().answer(Dialogs::vbOK);
        cell->setFocus();
        // Unlike keyClicks, this changes the cell once with the whole text. That is why the fourth
        // case loses two characters but shows one box, which names the first of them.
        cell->insert(QString::fromUtf8(c.typed));  // as a paste puts it in
        EXPECT_EQ(survey.CellText(4, 6), c.kept);
        EXPECT_EQ(Qendraarray(4, 6), Variant(c.kept));
        ASSERT_EQ(dialogs().boxes.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_THAT(dialogs().boxes[0].text, HasSubstr(std::string("\"") + c.refused + "\""));
            EXPECT_EQ(dialogs().boxes[0].icon(), Dialogs::vbExclamation);
        }
    }
}

// Fills the cell exactly to MaxCommentLength, which must pass silently, then adds two characters
// at the end. Both are dropped, and screen and profile keep the full text.
TEST(GridTyping, ACommentLongerThanAWorkbookCellIsCutWithAMessage)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    QLineEdit* cell = Cell(survey, 4, 6);
    const std::string full(frmSurvey::MaxCommentLength, 'x');
    cell->insert(QString::fromStdString(full));
    EXPECT_TRUE(dialogs().boxes.empty()) << "a full cell is no excess";
    EXPECT_EQ(Qendraarray(4, 6), Variant(full));

    dialogs().answer(Dialogs::vbOK);
    cell->insert("yz");
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_THAT(dialogs().boxes[0].text, HasSubstr("32,767 characters"));
    EXPECT_EQ(Qendraarray(4, 6), Variant(full)) << "the excess is refused, not stored";
    EXPECT_EQ(survey.CellText(4, 6), full);
}

// Showing a page cleans its stored comments as well: row 31 is row 6 of list entry 1, and turning
// there rewrites both the cell and the profile. The two quotes arrive together, so one box covers
// them, where typing them would raise two.
TEST(GridTyping, AStoredQuoteIsDroppedWhenItsPageIsShown)
{
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    Qendraarray(31, 6) = Variant("Say \"yes\" first");
    dialogs().answer(Dialogs::vbOK);
    survey.List1->setCurrentRow(1);
    EXPECT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(survey.CellText(6, 6), "Say yes first");
    EXPECT_EQ(Qendraarray(31, 6), Variant("Say yes first"));
}

struct HighlightCase {
    const char* name;
    const char* ticks;  // cells 1-5
    bool incomplete;
};

void PrintTo(const HighlightCase& c, std::ostream* os)
{
    *os << c.name;
}

class Highlight : public testing::TestWithParam<HighlightCase> {};

// The ticks are put on screen only and the highlight is called directly, so the result depends on
// the cells and not on the profile. Cells 1 and 5 keep the row's own colour even when the row is
// incomplete.
TEST_P(Highlight, MarksRowsThatAreDoneButNotHowInTheirOwnColourOtherwise)
{
    const HighlightCase& c = GetParam();
    frmSurvey& survey = ShowSurvey(EditionPreset::Korvex);
    // Two row colours show that a complete row gets its own colour back and not one fixed colour.
    for (int r : {1, 2}) {  // a grey row and a white one
        for (int i = 1; i <= 5; ++i)
            survey.SetCellText(r, i, TickText(c.ticks[i - 1]));
        survey.HighlightIncompletes();
        const long own = SurveyGrid::RowColor(r);
        for (int i = 2; i <= 4; ++i)
            EXPECT_EQ(survey.CellBackColor(r, i), c.incomplete ? SurveyGrid::IncompleteYellow : own)
                << "row " << r << " cell " << i;
        EXPECT_EQ(survey.CellBackColor(r, 1), own);
        EXPECT_EQ(survey.CellBackColor(r, 5), own);
    }
}

// Cell 1 counts only when it holds the tick itself, while an effort cell counts when it holds
// anything, even a blank. So "x...." is not done and stays plain, and "v ..." is done with an
// effort given.
INSTANTIATE_TEST_SUITE_P(Cases, Highlight,
                         testing::Values(HighlightCase{"DoneOnly", "v....", true},
                                         HighlightCase{"DiscussDoesNotCount", "v...v", true},
                                         HighlightCase{"ExecutiveTime", "vv...", false},
                                         HighlightCase{"Costs", "v..v.", false},
                                         HighlightCase{"EffortsWithoutDone", ".vvv.", false},
                                         HighlightCase{"BlankIsNoTickInCellOne", " ....", false},
                                         HighlightCase{"BlankIsATickInAnEffortCell", "v ...", false},
                                         HighlightCase{"OnlyTheTickCountsInCellOne", "x....", false}),
                         [](const testing::TestParamInfo<HighlightCase>& info) { return info.param.name; });

}  // namespace
