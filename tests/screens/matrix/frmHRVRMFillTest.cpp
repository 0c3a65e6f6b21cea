/*
 * Opens the HR value matrix in full view or as a step-by-step walk-through and checks what its
 * label arrays show: captions, colours, borders, fonts and places. The fill tests compare single
 * labels with expected looks, while the walk-through tests press on through the steps and compare
 * lists of label indexes. The same form is redrawn within a test, so a test that compares two
 * states copies the first into Look values before it goes on. Text is often hidden by drawing it
 * in its back colour, so a visible label is not yet a readable one; the helpers keep the two
 * apart.
 */
#include "screens/matrix/frmHRVRM.h"

#include "screens/matrix/MatrixTestSupport.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace MatrixTestSupport;
using testing::IsEmpty;

// The same colours serve for showing and hiding: a heading's caption is white on green when shown
// and green on green when hidden. Grey is both the text colour of the lighter ticks and the back
// colour of a count cell that has no count.
constexpr long Green = Colors::RGB(0, 128, 0);
constexpr long White = Colors::RGB(255, 255, 255);
constexpr long Orange = Colors::RGB(255, 102, 0);
constexpr long SteelBlue = Colors::RGB(0, 100, 153);
constexpr long Yellow = Colors::RGB(255, 255, 153);
constexpr long Blue = Colors::RGB(153, 204, 255);
constexpr long Grey = Colors::RGB(200, 200, 200);
constexpr long Black = Colors::RGB(0, 0, 0);
constexpr long Navy = Colors::RGB(0, 0, 128);

// The two bytes are UTF-8 for the character that Wingdings draws as a check mark, so the caption
// reads as a tick only in that font. The leading line break belongs to the caption and has to
// match too.
const std::string Tick = std::string("\n") + "\xC3\xBC";
// Mark cells lie in seven rows of seven, with a heading label before each row, so the index is 2 +
// 8 * row + column, counted from 0. For example 18 = 2 + 8 * 2 + 0 is the third row's first cell.
// The two lists share no index and together mark 32 of the 49 cells.
const std::vector<int> BlackMarks = {6, 7, 8, 12, 14, 18, 29, 30, 36, 38, 44, 54, 55, 56};
const std::vector<int> GreyMarks = {2, 3, 10, 11, 19, 20, 21, 22, 23, 24, 26, 27, 34, 35, 42, 43, 50, 51};

// The expected look of one Label1 element. The tables below fill it by position, so a change in
// the order of the fields changes the meaning of their entries.
struct Cell {
    int index;
    std::string caption;
    long fore;
    long back;
    bool border;
    double points;
    bool bold;
};

// Uses EXPECT checks throughout, so one wrong label does not stop the rest from being compared,
// and the trace adds the label's index to each failure. The label must also be visible, so hidden
// labels cannot be listed here.
void ExpectCells(const frmHRVRM& matrix, const std::vector<Cell>& cells)
{
    for (const Cell& c : cells) {
        SCOPED_TRACE("Label1(" + std::to_string(c.index) + ")");
        const FormLabel* label = matrix.Label1[c.index];
        EXPECT_TRUE(label->Visible());
        EXPECT_EQ(label->Caption(), c.caption);
        EXPECT_EQ(label->ForeColor(), c.fore);
        EXPECT_EQ(label->BackColor(), c.back);
        EXPECT_EQ(Bordered(label), c.border);
        EXPECT_EQ(label->font().pointSizeF(), c.points);
        EXPECT_EQ(label->font().bold(), c.bold);
    }
}

// A label whose text can be read: shown, with a caption, not drawn in its
// back colour.
bool Readable(const FormLabel* label)
{
    return label->Visible() && !label->Caption().empty() && label->ForeColor() != label->BackColor();
}

// Gathers the indexes in ascending order, which is the order the expected lists must have. The
// test is a plain function pointer, so a lambda passed here must capture nothing.
std::vector<int> Labels1(const frmHRVRM& matrix, bool (*test)(const FormLabel*))
{
    std::vector<int> found;
    // Label1 runs from 0 to 141; the loops over the whole array further down use the same bound.
    for (int i = 0; i < 142; ++i)
        if (test(matrix.Label1[i]))
            found.push_back(i);
    return found;
}

// A border style on a hidden label draws nothing, so it does not count as shown.
bool BorderShown(const FormLabel* label)
{
    return label->Visible() && Bordered(label);
}

// The last value is included when the step lands on it: Range(1, 49, 8) gives 1, 9, 17, 25, 33,
// 41, 49, the row headings. The step must be positive, or the loop would not end as meant.
std::vector<int> Range(int first, int last, int step = 1)
{
    std::vector<int> v;
    for (int i = first; i <= last; i += step)
        v.push_back(i);
    return v;
}

// Sorts the result because Labels1 reports in ascending order and vectors compare element by
// element. Duplicates are kept, so parts that overlap would make a comparison fail.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    std::sort(all.begin(), all.end());
    return all;
}

// ---------------------------------------------------------------------------
// The fill on the real catalogue.

TEST(MatrixFill, FullViewOfTheLifecycleCatalogue)
{
    frmHRVRM& matrix = OpenMatrix(true);
    // A sample from each group of labels. Count cells are numbered 80 + 5 * row + column: 102 is
    // row 4, column 2, which belongs to the tactic heading 67 + 4 = 71. A cell without a count is
    // expected grey and empty, not with a zero. The doubled ampersand in the caption of 62 stands
    // for a single one on screen.
    ExpectCells(matrix, {
        {0, "Maximizing Profitability through Human Resources", White, Green, false, 18, true},
        {1, "  Increase Revenue", White, Green, true, 13, false},
        {49, "  Business Productivity", White, Green, true, 13, false},
        {18, Tick, Black, White, true, 12, true},  // Expense Management x HR Expense Management
        {20, Tick, Grey, White, true, 12, true},
        {2, Tick, Grey, White, true, 12, true},
        {56, Tick, Black, White, true, 12, true},
        {4, "", Black, White, true, 14, false},
        {46, "", Black, White, true, 14, false},  // Cost Avoidance - Fines x Turnover Reduction
        {57, "^   7 Components of Profitability   ^", Green, White, false, 11, true},
        {58, "7 Strategic HR Objectives       > >  \nthat can drain, restrain, or threaten Profits  ", Orange, White,
         false, 11, true},
        {59, "\nv   11 HR Tactics (Employee Lifecycle)   v", SteelBlue, White, false, 11, true},
        {60, "\nHR Expense Management", Black, Yellow, true, 12, true},
        {62, "\nBusiness && Asset Protection", Black, Yellow, true, 12, true},
        {67, "  Recruiting (59)", Black, Blue, true, 10, false},
        {71, "  Payroll / Tax Administration (43)", Black, Blue, true, 10, false},
        {77, "  Separation (51)", Black, Blue, true, 10, false},
        {78,
         "\n\nThere may be expenses involved for things a business is currently doing.\n\n(Requires assessment to "
         "evaluate.)",
         Black, White, true, 9, false},
        {79,
         "\n\nThere may be time involved,\non multiple levels, for things a business is currently doing.\n\n(Requires "
         "assessment to evaluate.)",
         Black, White, true, 9, false},
        {80, "11", Black, White, true, 9, false},   // Recruiting, Business & Asset Protection
        {84, "7", Black, White, true, 9, false},    // Recruiting, Employee Productivity
        {102, "", Black, Grey, true, 14, false},   // Payroll / Tax, Turnover Reduction: none
        {103, "", Black, Grey, true, 14, false},   // Payroll / Tax, Talent Attraction: none
        {113, "", Black, Grey, true, 14, false},   // Workplace Liability, Talent Attraction: none
        {129, "8", Black, White, true, 9, false},   // Record Keeping, Employee Productivity
        {134, "3", Black, White, true, 9, false},   // Separation, Employee Productivity
        {135, "99", Black, White, true, 11, true},
        {136, "49", Black, White, true, 11, true},
        {137, "97", Black, White, true, 11, true},
        {138, "79", Black, White, true, 11, true},
        {139, "82", Black, White, true, 11, true},
        {140, "  ^  Number (of 187 total) that may impact  ^\n      each Tactical Employee Lifecycle Initiative", Black,
         White, true, 10, true},
        {141, "Number that may impact  > >  \n  each Strategic Initiative          ", Black, White, false, 10, true},
    });
    EXPECT_EQ(matrix.Label1[18]->font().family().toStdString(), "Wingdings");
    // Compares captions only, so this settles where the ticks are and that no other label has one;
    // their black or grey colour is checked just for the sampled cells above.
    EXPECT_EQ(Labels1(matrix, [](const FormLabel* l) { return l->Caption() == "\n\xC3\xBC"; }),
              Join({BlackMarks, GreyMarks}));
    // Label3 holds the sub-captions: 0 to 6 lie on the green headings and are white when shown, 7
    // to 9 lie on the yellow ones and are black.
    EXPECT_EQ(matrix.Label3[0]->Caption(), "        ( customer growth )");
    EXPECT_EQ(matrix.Label3[0]->ForeColor(), White);
    EXPECT_EQ(matrix.Label3[8]->Caption(), "(Health, WC, SUI)");
    EXPECT_EQ(matrix.Label3[8]->ForeColor(), Black);
    EXPECT_THAT(matrix.Label4->Caption(), testing::StartsWith("Note:  ALL business initiatives in ALL departments"));
    EXPECT_EQ(matrix.Label4->ForeColor(), Black);
    for (const FormLabel* text : matrix.Label2) {
        EXPECT_FALSE(text->Visible());
        EXPECT_EQ(text->ForeColor(), Navy);
    }
    // The number is the same total that the caption of Label1(140) gives.
    EXPECT_THAT(matrix.Label2[4]->Caption(), testing::EndsWith("\r187(!) HR Tasks, Products, or Services.\r"));
    EXPECT_EQ(Labels1(matrix, [](const FormLabel* l) { return !l->Visible(); }), std::vector<int>{});
    EXPECT_EQ(matrix.LastLabelIndex, 141);
    EXPECT_EQ(matrix.CountCellIndex, 140);
}

TEST(MatrixFill, TheFourAreaLayoutDrawsItsFourRowsAndTheirTotals)
{
    frmHRVRM& matrix = OpenMatrix(true, EditionPreset::Dunmere);
    ExpectCells(matrix, {
        {67, "  Human Resources (105)", Black, Blue, true, 10, false},
        {70, "  Payroll and Tax Administration (20)", Black, Blue, true, 10, false},
        {80, "62", Black, White, true, 9, false},
        {87, "33", Black, White, true, 9, false},   // Benefits Management, Turnover Reduction
        {97, "", Black, Grey, true, 14, false},    // Payroll and Tax, Turnover Reduction: none
        {98, "", Black, Grey, true, 14, false},
        {99, "6", Black, White, true, 9, false},
        {135, "99", Black, White, true, 11, true},  // the section table's totals row after the four
        {139, "82", Black, White, true, 11, true},
    });
    // Four rows of five counts take up 80 to 99, so the count cells from 100 to 134 stay hidden
    // along with the headings 71 to 77. The totals keep their indexes from 135 on.
    EXPECT_EQ(Labels1(matrix, [](const FormLabel* l) { return !l->Visible(); }), Join({Range(71, 77), Range(100, 134)}))
        << "the rows the section table does not fill are not drawn";

    // The rows grow so that the time and expense cells hold their texts; the
    // totals row and the note close up under them.
    const double rowHeight = Twips::Height(matrix.Label1[67]);
    // 345 twips is the row height in the eleven-row layout, so a greater value shows that the rows
    // have grown.
    EXPECT_GT(rowHeight, 345);
    // Neighbouring rows overlap by 15 twips, which makes the step from row to row rowHeight - 15.
    // The first and the last count cell of a row, 80 + 5 * k and 84 + 5 * k, must follow their
    // heading.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Twips::Top(matrix.Label1[67 + k]), 5940 + (rowHeight - 15) * k);
        EXPECT_EQ(Twips::Top(matrix.Label1[80 + 5 * k]), Twips::Top(matrix.Label1[67 + k]));
        EXPECT_EQ(Twips::Height(matrix.Label1[84 + 5 * k]), rowHeight);
    }
    // The bottom edge of the last row: its top is 5940 + 3 * (rowHeight - 15), and adding
    // rowHeight gives this sum. What lies below is placed relative to it.
    const double foot = 5940 + 4 * (rowHeight - 15) + 15;
    EXPECT_EQ(Twips::Height(matrix.Label1[78]), foot - 5940);
    EXPECT_EQ(Twips::Top(matrix.Label1[135]), foot + 60);
    EXPECT_EQ(Twips::Top(matrix.Label1[140]), foot + 60);
    EXPECT_EQ(Twips::Top(matrix.Label1[141]), foot + 75);
    EXPECT_EQ(Twips::Top(matrix.Label4), foot + 585);
    // A scratch label with the cell's font, border, wrapping and width sizes itself to the
    // caption, and its height is what the text needs. The width is set before the caption, since
    // the number of wrapped lines depends on it.
    for (int index : {78, 79}) {
        FormLabel measure;
        measure.setFont(matrix.Label1[index]->font());
        measure.SetBorderStyle(FormControl::FixedSingle);
        measure.SetWordWrap(true);
        measure.resize(matrix.Label1[index]->width(), 1);
        measure.SetAutoSize(true);
        measure.SetCaption(matrix.Label1[index]->Caption());
        EXPECT_LE(measure.height(), matrix.Label1[index]->height()) << "Label1(" << index << ") holds its text";
    }
}

// These figures follow the same rule as the four-row layout with a row height of 345: the last row
// starts at 5940 + 10 * 330 = 9240 and ends at 9585. From there the expense cell is 9585 - 5940 =
// 3645 high, and the totals, the side caption and the note start 60, 75 and 585 lower.
TEST(MatrixFill, TheLifecycleLayoutKeepsEveryRowAtItsDesignPlace)
{
    frmHRVRM& matrix = OpenMatrix(true);
    EXPECT_EQ(Twips::Top(matrix.Label1[77]), 9240);
    EXPECT_EQ(Twips::Height(matrix.Label1[77]), 345);
    EXPECT_EQ(Twips::Top(matrix.Label1[134]), 9240);
    EXPECT_EQ(Twips::Height(matrix.Label1[78]), 3645);
    EXPECT_EQ(Twips::Top(matrix.Label1[135]), 9645);
    EXPECT_EQ(Twips::Top(matrix.Label1[141]), 9660);
    EXPECT_EQ(Twips::Top(matrix.Label4), 10170);
}

TEST(MatrixFill, TheHiddenStateShowsOnlyTheTitleAndTheEmptyHeadingBars)
{
    frmHRVRM& matrix = OpenMatrix(false);
    // The explicit fill matters for the texts: an opened walk-through shows Label2(0), whereas
    // after this call all the Label2 texts are expected hidden.
    matrix.FillValueMatrix(false);
    EXPECT_EQ(Labels1(matrix, Readable), std::vector<int>{0});
    EXPECT_THAT(Labels1(matrix, BorderShown), IsEmpty());
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(matrix.Label1[1 + 8 * r]->BackColor(), Green);
    for (int i = 60; i <= 66; ++i)
        EXPECT_EQ(matrix.Label1[i]->BackColor(), Yellow);
    for (int i = 67; i <= 77; ++i)
        EXPECT_EQ(matrix.Label1[i]->BackColor(), Blue);
    // The three cells without a count, which are grey in full view. Grey left here would give away
    // the finished picture.
    for (int index : {102, 103, 113})
        EXPECT_EQ(matrix.Label1[index]->BackColor(), White) << "an empty count cell is white while hidden";
    // Text in the colour of its heading cannot be seen, though the label itself may stay visible.
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(matrix.Label3[r]->ForeColor(), Green) << "on its green heading";
    for (int i = 7; i < 10; ++i)
        EXPECT_EQ(matrix.Label3[i]->ForeColor(), Yellow);
    EXPECT_EQ(matrix.Label4->ForeColor(), White);
    EXPECT_EQ(matrix.Label2[0]->Caption(),
              "\rConnect\r\rProfits (on the left)\rto\rHR Strategies (below)\r\r(Makes a lot of sense after you "
              "study it for a moment...)\r");
    for (const FormLabel* text : matrix.Label2)
        EXPECT_FALSE(text->Visible());

    // A second call changes nothing.
    std::vector<Look> first;
    for (const FormLabel* label : matrix.Label1)
        first.push_back(LookOf(label));
    matrix.FillValueMatrix(false);
    for (int i = 0; i < 142; ++i)
        EXPECT_EQ(LookOf(matrix.Label1[i]), first[i]) << "Label1(" << i << ")";
    // The explicit fill has run twice by now, so an index that carried on from the earlier fill
    // would not be back at 140.
    EXPECT_EQ(matrix.CountCellIndex, 140);
}

// ---------------------------------------------------------------------------
// The walk-through.

TEST(MatrixWalkThrough, EachStepRevealsItsGroupOrShowsItsText)
{
    // Runs a table of expected pictures against one open form. Each entry describes the whole
    // picture after so many presses, not just what the last press added, so anything lost on the
    // way shows up as well.
    frmHRVRM& matrix = OpenMatrix(false);
    const std::vector<int> pl = Range(1, 49, 8);
    const std::vector<int> marks = Join({BlackMarks, GreyMarks});
    std::vector<int> cells;  // the 49 mark cells
    for (int i = 2; i <= 56; ++i)
        if ((i - 1) % 8 != 0)
            cells.push_back(i);
    // Leaves out the three cells without a count: their captions are empty, so they are never
    // readable, yet they are bordered with the others from step 23.
    std::vector<int> counts;
    for (int i = 80; i <= 134; ++i)
        if (i != 102 && i != 103 && i != 113)
            counts.push_back(i);
    // One expected state of the walk-through. The index lists must be ascending, and presses is
    // counted from the opening, not from the entry before.
    struct Step {
        int presses;
        int text;  // the Label2 shown, -1 none
        std::vector<int> readable;
        std::vector<int> bordered;
        std::vector<int> subs;  // Label3 in their full-view colour
    };
    // Entries must stand in ascending order of presses. Frames come before their contents: step 2
    // borders the seven headings, steps 3 to 6 fill them, and step 8 borders 60 to 66 before steps
    // 9 to 15 fill these one by one. A step with a text keeps the picture beneath it unchanged.
    // Steps missing from the table are still run, but their pictures are not compared.
    const std::vector<Step> steps = {
        {0, 0, {0}, {}, {}},
        {1, 1, {0}, {}, {}},
        {2, -1, {0, 57}, pl, {}},
        {3, -1, {0, 1, 9, 57}, pl, {0, 1}},
        {5, -1, Join({{0, 57}, Range(1, 41, 8)}), pl, Range(0, 5)},
        {6, -1, Join({{0, 57}, pl}), pl, Range(0, 6)},
        {7, 2, Join({{0, 57}, pl}), pl, Range(0, 6)},
        {8, -1, Join({{0, 57, 58}, pl}), Join({pl, Range(60, 66)}), Range(0, 6)},
        {9, -1, Join({{0, 57, 58, 60}, pl}), Join({pl, Range(60, 66)}), Range(0, 7)},
        {12, -1, Join({{0, 57, 58}, pl, Range(60, 63)}), Join({pl, Range(60, 66)}), Range(0, 8)},
        {15, -1, Join({{0, 57, 58}, pl, Range(60, 66)}), Join({pl, Range(60, 66)}), Range(0, 9)},
        {16, 0, Join({{0, 57, 58}, pl, Range(60, 66)}), Join({pl, Range(60, 66)}), Range(0, 9)},
        {17, -1, Join({{0, 57, 58}, pl, Range(60, 66), marks}), Join({pl, cells, Range(60, 66)}), Range(0, 9)},
        {18, 3, Join({{0, 57, 58}, pl, Range(60, 66), marks}), Join({pl, cells, Range(60, 66)}), Range(0, 9)},
        {19, -1, Join({{0, 57, 58, 59}, pl, Range(60, 66), marks}), Join({pl, cells, Range(60, 77)}), Range(0, 9)},
        {20, -1, Join({{0, 57, 58, 59, 140}, pl, Range(60, 77), marks}), Join({pl, cells, Range(60, 77)}),
         Range(0, 9)},
        {21, 4, Join({{0, 57, 58, 59, 140}, pl, Range(60, 77), marks}), Join({pl, cells, Range(60, 77)}),
         Range(0, 9)},
        {22, -1, Join({{0, 57, 58, 59, 140}, pl, Range(60, 79), marks}), Join({pl, cells, Range(60, 79)}),
         Range(0, 9)},
        {23, -1, Join({{0, 57, 58, 59, 140}, pl, Range(60, 79), marks, counts}),
         Join({pl, cells, Range(60, 134)}), Range(0, 9)},
        {24, -1, Join({{0, 57, 58, 59}, pl, Range(60, 79), marks, counts, Range(135, 141)}),
         Join({pl, cells, Range(60, 140)}), Range(0, 9)},
    };
    int pressed = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.presses);
        // The count carries over between entries, so going from the entry for 3 to the one for 5
        // presses twice. A failed press ends the test, as the later entries would then be compared
        // with the wrong step.
        for (; pressed < s.presses; ++pressed)
            ASSERT_TRUE(Menus::Trigger(&matrix, "mnuNext"));
        EXPECT_EQ(matrix.MatrixStep, s.presses);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(matrix.Label2[i]->Visible(), i == s.text) << "Label2(" << i << ")";
        EXPECT_EQ(Labels1(matrix, Readable), s.readable);
        EXPECT_EQ(Labels1(matrix, BorderShown), s.bordered);
        std::vector<int> subs;
        // A sub-caption counts as shown once it has its full-view colour, white for the first
        // seven and black for the other three.
        for (int i = 0; i < 10; ++i)
            if (matrix.Label3[i]->ForeColor() == (i < 7 ? White : Black))
                subs.push_back(i);
        EXPECT_EQ(subs, s.subs);
        // The note is hidden as white text and turns black at step 17, together with the ticks.
        EXPECT_EQ(matrix.Label4->ForeColor(), s.presses >= 17 ? Black : White);
        EXPECT_EQ(Menus::IsEnabled(&matrix, "mnuNext"), s.presses < 24);
        EXPECT_EQ(Menus::IsEnabled(&matrix, "mnuShowAll"), s.presses < 24);
        EXPECT_TRUE(Menus::IsEnabled(&matrix, "mnuResetShow"));
        if (s.presses == 16) {
            // The connection text, centred 2000 twips right of the title band's centre.
            const FormLabel* text = matrix.Label2[0];
            EXPECT_EQ(text->Caption(), "\rConnect\r\rProfits (on the left)\rto\rHR Strategies (below)\r\r(Makes a lot "
                                       "of sense after you study it for a moment...)\r");
            // Dividing by 2.0 keeps the half twip: 13755 / 2.0 is 6877.5, where integer division
            // would give 6877.
            EXPECT_DOUBLE_EQ(Twips::Left(text) + Twips::Width(text) / 2,
                             Twips::Left(matrix.Label1[0]) + 13755 / 2.0 + 2000);
        }
        // The first and the last compared step at which this caption stands without the totals
        // row.
        if (s.presses == 20 || s.presses == 23) {
            const FormLabel* caption = matrix.Label1[140];
            EXPECT_EQ(caption->Caption(),
                      "  ^  Number (of 187 total) that may impact  ^\n     each Tactical Employee Lifecycle Initiative");
            EXPECT_FALSE(Bordered(caption)) << "without border until the totals come";
            EXPECT_EQ(caption->font().pointSizeF(), 10);
        }
    }
    // With the totals the caption changes again, to 9 points and one space less in its second
    // line. The full view has 10 points and other spacing for both 140 and 141, so the two
    // pictures differ in these labels.
    const FormLabel* caption = matrix.Label1[140];
    EXPECT_EQ(caption->Caption(),
              "  ^  Number (of 187 total) that may impact  ^\n    each Tactical Employee Lifecycle Initiative");
    EXPECT_EQ(caption->font().pointSizeF(), 9);
    EXPECT_EQ(matrix.Label1[141]->Caption(), "Number that may impact     > >  \neach Strategic Initiative          ");
    EXPECT_EQ(matrix.Label1[141]->font().pointSizeF(), 9);

    // A 25th press changes nothing.
    QTest::keyClick(&matrix, Qt::Key_Space);
    EXPECT_EQ(matrix.MatrixStep, 24);
}

class MatrixWalkThroughEnd : public testing::TestWithParam<EditionPreset> {};

// Compares the end of the walk-through with the full view label by label, once for each edition.
// Look includes top and height, so the grown rows of the four-row layout are compared too.
TEST_P(MatrixWalkThroughEnd, TheLastStepLeavesTheFullViewButForTheTotalsCaptions)
{
    frmHRVRM& matrix = OpenMatrix(false, GetParam());
    for (int i = 0; i < 24; ++i)
        matrix.mnuNext_Click();
    // Copied before the reset, because the same labels are redrawn for the full view.
    std::vector<Look> walked;
    for (const FormLabel* label : matrix.Label1)
        walked.push_back(LookOf(label));
    std::vector<Look> subs;
    for (const FormLabel* label : matrix.Label3)
        subs.push_back(LookOf(label));
    const Look note = LookOf(matrix.Label4);

    // The reset has to come first: after step 24 Show All is disabled until the show starts again.
    ASSERT_TRUE(Menus::Trigger(&matrix, "mnuResetShow"));
    ASSERT_TRUE(Menus::Trigger(&matrix, "mnuShowAll"));
    for (int i = 0; i < 142; ++i) {
        if (i == 140 || i == 141)
            continue;
        EXPECT_EQ(walked[i], LookOf(matrix.Label1[i])) << "Label1(" << i << ")";
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(subs[i], LookOf(matrix.Label3[i])) << "Label3(" << i << ")";
    EXPECT_EQ(note, LookOf(matrix.Label4));
}

INSTANTIATE_TEST_SUITE_P(Editions, MatrixWalkThroughEnd, testing::Values(EditionPreset::Korvex, EditionPreset::Dunmere),
                         [](const testing::TestParamInfo<EditionPreset>& info) {
                             // The name becomes part of the test's name, which must be unique
                             // within the suite. A further preset would need its own branch, or it
                             // would share the second name.
                             return info.param == EditionPreset::Korvex ? "Korvex" : "Dunmere";
                         });

// Follows one form through the keys, Show All and Reset, so each part relies on the step the part
// before it left.
TEST(MatrixWalkThrough, RightDownAndSpaceRunTheStepsOtherKeysAndTheFullViewDoNothing)
{
    frmHRVRM& matrix = OpenMatrix(false);
    QTest::keyClick(&matrix, Qt::Key_Right);
    EXPECT_EQ(matrix.MatrixStep, 1);
    EXPECT_TRUE(matrix.Label2[1]->Visible());
    QTest::keyClick(&matrix, Qt::Key_Down);
    // Shift held down does not keep Space from running a step, so the count reaches 3.
    QTest::keyClick(&matrix, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(matrix.MatrixStep, 3);
    // Left and Up do not step back; the walk-through has no way backwards but the reset.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Return, Qt::Key_A, Qt::Key_PageDown})
        QTest::keyClick(&matrix, key);
    EXPECT_EQ(matrix.MatrixStep, 3);

    // Show All in the middle: the full view, the step kept, and the keys run
    // no step over the finished picture.
    ASSERT_TRUE(Menus::Trigger(&matrix, "mnuShowAll"));
    // At step 3 the menu items would still be enabled in a walk-through, so their being disabled
    // here comes from the full view and not from the step count.
    EXPECT_EQ(matrix.MatrixStep, 3);
    EXPECT_FALSE(Menus::IsEnabled(&matrix, "mnuShowAll"));
    EXPECT_FALSE(Menus::IsEnabled(&matrix, "mnuNext"));
    // The ticks would otherwise come only at step 17, which shows that the fill does not depend on
    // the step.
    EXPECT_EQ(matrix.Label1[18]->Caption(), Tick);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(&matrix, key);
    EXPECT_EQ(matrix.MatrixStep, 3);
    for (const FormLabel* text : matrix.Label2)
        EXPECT_FALSE(text->Visible());

    // Reset 'Show' starts again, and the keys work again.
    ASSERT_TRUE(Menus::Trigger(&matrix, "mnuResetShow"));
    EXPECT_EQ(matrix.MatrixStep, 0);
    EXPECT_TRUE(matrix.Label2[0]->Visible());
    QTest::keyClick(&matrix, Qt::Key_Space);
    EXPECT_EQ(matrix.MatrixStep, 1);
}

// A full view opens at step 0, from which a key press in the walk-through would lead to step 1 and
// its text, Label2(1). Here neither the step nor the text may change.
TEST(MatrixWalkThrough, TheFirstKeyInAFullViewOpeningShowsNoText)
{
    frmHRVRM& matrix = OpenMatrix(true);
    QTest::keyClick(&matrix, Qt::Key_Space);
    EXPECT_EQ(matrix.MatrixStep, 0);
    EXPECT_FALSE(matrix.Label2[1]->Visible());
}

}  // namespace
