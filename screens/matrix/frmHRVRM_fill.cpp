// The value matrix fill: every label's caption, font, colours and border for
// the full view or for the hidden state the walk-through starts from, and
// the tactic rows of the current section table.
#include "screens/matrix/frmHRVRM.h"

#include "core/PublicVariables.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "screens/matrix/MatrixLook.h"

#include <algorithm>
#include <string>

namespace {

using namespace MatrixLook;
using PublicVariables::HRVMarray;

// Entry r belongs to P&L row r, in the same order as the rows of Marks in MatrixLook.cpp, so
// moving an entry here without its mark row would put the ticks beside the wrong heading. The
// leading spaces act as a left margin, because these headings are left-justified.
const char* const PLHeadings[PLRows] = {
    "  Increase Revenue",          "  Protect Revenue",        "  Expense Management",   "  Cost Containment",
    "  Cost Avoidance - Lawsuits", "  Cost Avoidance - Fines", "  Business Productivity",
};
// Entry r goes to Label3[r], so these take sub-captions 0 to 6 and the strategy ones start at 7.
const char* const PLSubCaptions[PLRows] = {
    "        ( customer growth )",
    "        ( loss/theft of customers/confidential info )",
    "        ( short term, products, commodities )",
    "        ( long term internally controllable expenses )",
    "        ( employee lawsuits / liability )",
    "        ( fines / government compliance )",
    "        ( margins, controllable output, etc. )",
};
// Strategy columns count from 1 and this array from 0, so column c takes entry c - 1. The order
// must match the columns of Marks.
const char* const StrategyNames[StrategyColumns] = {
    "HR Expense Management", "Leveraging HR Time", "Business && Asset Protection", "Long Term HR Cost Containment",
    "Turnover Reduction",    "Talent Attraction",  "Employee Productivity",
};
// Under strategy headings 1, 4 and 7.
const char* const StrategySubCaptions[3] = {"(Short Term)", "(Health, WC, SUI)", "(all employees)"};

const char* const NoteText =
    "Note:  ALL business initiatives in ALL departments take Time and/or Money to accomplish.  'Grayed' checkmarks "
    "above, in Time and Expense areas, reflect that a profile documentation would be necessary to determine "
    "current resources being expended.";

// Tells SetFont to keep the family the label already has, which during a fill is the Calibri given
// by the reset loop.
const char* const SameFamily = nullptr;

// Changes a copy of the label's present font and sets it back, so whatever is not named here
// survives. A label once made bold therefore stays bold through later fills, even after the reset
// loop's plain call.
void SetFont(FormLabel* label, const char* family, double points, bool bold = false)
{
    QFont font = label->font();
    if (family != SameFamily)
        font.setFamily(QString::fromLatin1(family));
    font.setPointSizeF(points);
    if (bold)
        font.setBold(true);  // bold is only ever switched on
    label->setFont(font);
}

void SetBorder(FormLabel* label, bool border)
{
    label->SetBorderStyle(border ? FormControl::FixedSingle : FormControl::NoBorder);
}

}  // namespace

// Counts the leading filled names and stops at the first empty one, so a gap ends the table. With
// names at 0 to 7 and nothing at 8 the result is 8. The limit is tested before the read, which
// keeps the index at 10 or below. The result is never 0, and ArrangeTacticRows relies on that.
int frmHRVRM::TacticRows()
{
    const auto& sections = PublicVariables::TacticsArrayAndStartStopNumbers;
    int rows = 0;
    while (rows < MaxTacticRows && !sections(0, rows).toString().empty())
        ++rows;
    // Without a section table there is nothing to count: all rows, empty.
    return rows == 0 ? MaxTacticRows : rows;
}

// Resets the grid labels, then writes them group by group. Hidden texts are not removed: they are
// drawn in the colour of their background. The order at the end matters, since PlaceCompanions
// needs the final text widths and ArrangeTacticRows the final texts of the time and expense cells.
void frmHRVRM::FillValueMatrix(bool ShowAll)
{
    // The second colour must equal the label's background in the hidden state, or the text would
    // show through before its step.
    const auto shown = [ShowAll](long full, long hidden) { return ShowAll ? full : hidden; };

    LastLabelIndex = static_cast<int16_t>(Label1.size() - 1);
    // Clears what an earlier fill or walk-through left behind, such as Wingdings in mark cells or
    // grey in count cells. The groups below set just what differs from this state, so it has to
    // run first.
    for (int i = 0; i <= LastLabelIndex; ++i) {
        FormLabel* label = Label1[i];
        label->SetBorderStyle(FormControl::NoBorder);
        label->SetBackColor(White);
        label->SetCaption("");
        label->SetAlignment(FormLabel::Center);
        SetFont(label, "Calibri", 14);
        label->SetForeColor(Black);
    }

    // The title takes the same colours in both states, so it stays readable when the walk-through
    // starts.
    FormLabel* title = Label1[TitleBand];
    title->SetBackColor(Green);
    title->SetCaption("Maximizing Profitability through Human Resources");
    SetFont(title, SameFamily, 18, true);
    title->SetForeColor(White);

    for (int r = 0; r < PLRows; ++r) {
        FormLabel* heading = Label1[PLHeading(r)];
        heading->SetAlignment(FormLabel::LeftJustify);
        SetFont(heading, SameFamily, 13);
        heading->SetBackColor(Green);
        heading->SetForeColor(shown(White, Green));
        SetBorder(heading, ShowAll);
        heading->SetCaption(PLHeadings[r]);
        // The sub-caption lies over its heading bar and changes colour with it. The reset loop
        // does not cover Label3, so the font family is named here.
        FormLabel* sub = Label3[r];
        sub->SetAlignment(FormLabel::LeftJustify);
        SetFont(sub, "Calibri", 8);
        sub->SetForeColor(shown(White, Green));
        sub->SetCaption(PLSubCaptions[r]);
    }

    const struct {
        int index;
        int alignment;
        long color;
        const char* caption;
    } pointers[3] = {
        {PLPointer, FormLabel::Center, Green, "^   7 Components of Profitability   ^"},
        {StrategyPointer, FormLabel::RightJustify, Orange,
         "7 Strategic HR Objectives       > >  \nthat can drain, restrain, or threaten Profits  "},
        {TacticPointer, FormLabel::Center, SteelBlue, "\nv   11 HR Tactics (Employee Lifecycle)   v"},
    };
    // These labels keep the white background of the reset loop, so white is their hidden colour.
    // They have no border in either state.
    for (const auto& p : pointers) {
        FormLabel* label = Label1[p.index];
        SetFont(label, SameFamily, 11, true);
        label->SetBorderStyle(FormControl::NoBorder);
        label->SetForeColor(shown(p.color, White));
        label->SetAlignment(p.alignment);
        label->SetCaption(p.caption);
    }

    for (int c = 1; c <= StrategyColumns; ++c)
        for (int r = 0; r < PLRows; ++r) {
            FormLabel* cell = Label1[MarkCell(r, c)];
            const Mark mark = MarkOf(r, c);
            // Row 0 is "ggxxbbb": columns 1 and 2 get grey ticks, 3 and 4 none, 5 to 7 black ones.
            // A cell without a mark keeps the empty caption from the reset but still gets its
            // border in the full view.
            if (mark != NoMark) {
                SetFont(cell, "Wingdings", 12, true);
                cell->SetCaption(std::string("\n") + PublicVariables::Tick);
                cell->SetAlignment(FormLabel::Center);
                cell->SetForeColor(shown(mark == BlackMark ? Black : Grey, White));
            }
            SetBorder(cell, ShowAll);
        }

    for (int c = 1; c <= StrategyColumns; ++c) {
        FormLabel* heading = Label1[StrategyHeading(c)];
        SetFont(heading, SameFamily, 12, true);
        heading->SetBackColor(LightYellow);
        heading->SetForeColor(shown(Black, LightYellow));
        SetBorder(heading, ShowAll);
        heading->SetCaption(std::string("\n") + StrategyNames[c - 1]);
    }
    // Label3[7] to Label3[9] belong to strategy columns 1, 4 and 7; PlaceCompanions uses the same
    // three columns to centre them.
    for (int i = 0; i < 3; ++i) {
        FormLabel* sub = Label3[7 + i];
        sub->SetAlignment(FormLabel::Center);
        SetFont(sub, "Calibri", 9);
        sub->SetForeColor(shown(Black, LightYellow));
        sub->SetCaption(StrategySubCaptions[i]);
    }

    const int rows = TacticRows();
    for (int k = 0; k < MaxTacticRows; ++k) {
        FormLabel* heading = Label1[TacticHeading(k)];
        // Names are read just for k below rows, because the next row of HRVMarray holds the
        // totals. Headings past it are still formatted, and ArrangeTacticRows hides them.
        const std::string name = k < rows ? HRVMarray(k, 0).toString() : std::string();
        if (!name.empty())
            heading->SetCaption("  " + name);
        heading->SetAlignment(FormLabel::LeftJustify);
        SetFont(heading, SameFamily, 10);
        heading->SetBackColor(LightBlue);
        heading->SetForeColor(shown(Black, LightBlue));
        SetBorder(heading, ShowAll);
    }

    FillCountCells(ShowAll);

    const struct {
        int index;
        const char* caption;
    } areas[2] = {
        {ExpenseCell,
         "\n\nThere may be expenses involved for things a business is currently doing.\n\n(Requires assessment to "
         "evaluate.)"},
        {TimeCell,
         "\n\nThere may be time involved,\non multiple levels, for things a business is currently doing.\n\n"
         "(Requires assessment to evaluate.)"},
    };
    // The font and caption set here decide how tall the tactic rows become, since
    // ArrangeTacticRows measures these two cells.
    for (const auto& a : areas) {
        FormLabel* cell = Label1[a.index];
        SetFont(cell, SameFamily, 9);
        cell->SetForeColor(shown(Black, White));
        SetBorder(cell, ShowAll);
        cell->SetAlignment(FormLabel::Center);
        cell->SetCaption(a.caption);
    }

    FillTotals(ShowAll);

    const std::string items = std::to_string(PublicVariables::TotalNoItems);
    FormLabel* caption = Label1[TotalsCaption];
    FormLabel* pointer = Label1[TotalsPointer];
    for (FormLabel* label : {caption, pointer}) {
        SetFont(label, SameFamily, 10, true);
        label->SetForeColor(shown(Black, White));
    }
    caption->SetAlignment(FormLabel::LeftJustify);
    SetBorder(caption, ShowAll);
    caption->SetCaption("  ^  Number (of " + items + " total) that may impact  ^\n      each Tactical Employee Lifecycle "
                        "Initiative");
    pointer->SetAlignment(FormLabel::RightJustify);
    pointer->SetBorderStyle(FormControl::NoBorder);
    pointer->SetCaption("Number that may impact  > >  \n  each Strategic Initiative          ");

    // In Label2 order. After a fill with false, mnuResetShow_Click at once replaces the first text
    // with InstructionText and centres it again.
    const std::string texts[5] = {
        ShowAll ? InstructionText : ConnectProfitsText,
        "\rBusiness Objectives:\r\r  7 \"Parts\" of the P/L  \rand\rProfitability\r",
        "\rWHY HR Exists:\r\r7 Strategic HR Objectives\r(that if not done properly or to their fullest extent\rcan "
        "Drain, Restrain or Threaten Business Profitability)\r",
        "\rHOW\rHR accomplishes\r its Strategies:\r\r11 HR Tactics\r(All the \"Parts\" of the\r Employee Lifecycle)\r",
        "\rConnect\r\rHR Strategies (above)\rto\rHR Tactics (on the left) and\r to\r" + items +
            "(!) HR Tasks, Products, or Services.\r",
    };
    for (int i = 0; i < 5; ++i) {
        FormLabel* text = Label2[i];
        SetFont(text, "Calibri", 12, true);
        text->SetForeColor(Navy);
        text->SetBackColor(White);
        text->SetAlignment(FormLabel::Center);
        text->SetVisible(false);
        text->SetCaption(texts[i]);
    }

    // Must follow the fonts and captions of Label2 and Label3: those labels size themselves to
    // their text, and centring uses their current width.
    PlaceCompanions();

    Label4->SetCaption(NoteText);
    SetFont(Label4, "Calibri", 8);
    Label4->SetForeColor(shown(Black, White));

    ArrangeTacticRows();
}

// Runs row by row from label 80 to 134, in step with CountCell(k, j): k = 2, j = 3 is label 93.
// The counts come from columns 3 to 7 of HRVMarray, which match the strategy columns above the
// cells.
void frmHRVRM::FillCountCells(bool show)
{
    const int rows = TacticRows();
    CountCellIndex = 80;
    for (int k = 0; k < MaxTacticRows; ++k)
        for (int j = 0; j < CountColumns; ++j) {
            FormLabel* cell = Label1[CountCellIndex];
            const Variant count = k < rows ? HRVMarray(k, 3 + j) : Variant();
            // A count of zero is shown as a grey cell without a number, so unserved objectives
            // stand out from the counted ones.
            if (count != Variant(int16_t{0})) {
                cell->SetCaption(count.toString());
                cell->SetAlignment(FormLabel::Center);
                SetFont(cell, SameFamily, 9);
                cell->SetForeColor(show ? Black : White);
            } else {
                cell->SetCaption("");
                cell->SetBackColor(show ? Grey : White);
            }
            SetBorder(cell, show);
            ++CountCellIndex;
        }
}

void frmHRVRM::FillTotals(bool show)
{
    // The totals row directly follows the tactic rows, so with 8 tactics it is row 8. Unlike the
    // count cells, a total has no special case for zero.
    const int row = TacticRows();
    CountCellIndex = 135;
    for (int j = 0; j < CountColumns; ++j) {
        FormLabel* cell = Label1[CountCellIndex];
        cell->SetCaption(HRVMarray(row, 3 + j).toString());
        SetFont(cell, SameFamily, 11, true);
        SetBorder(cell, show);
        cell->SetForeColor(show ? Black : White);
        ++CountCellIndex;
    }
}

void frmHRVRM::ArrangeTacticRows()
{
    const int rows = TacticRows();
    // The time and expense cells span the rows and must hold their texts,
    // so fewer rows than the design's 11 each grow (by whole pixels) until
    // they do. Rows the section table does not fill are not drawn, and what
    // stands below the rows closes up under them.
    double needed = 0;
    for (int index : {ExpenseCell, TimeCell}) {
        FormLabel* cell = Label1[index];
        cell->SetAutoSize(true);  // grows downwards at its width to its text
        needed = std::max(needed, Twips::Height(cell) + 2 * Twips::PerPixel);
        cell->SetAutoSize(false);
    }
    const double overlap = 15;  // each row's foot lies on the next row's top
    double step = TacticRowStep;
    // Ends because rows is at least 1. With 8 rows, 3000 twips needed and 15 twips to a pixel,
    // step grows from 330 to 375 and block becomes 3015.
    while (rows * step + overlap < needed)
        step += Twips::PerPixel;
    const double block = rows * step + overlap;
    // How far the part below the rows moves up: 3645 - 3015 = 630 in that example. With 11 rows at
    // the design step, block is 3645 and rise is 0; a taller block makes rise negative and moves
    // that part down.
    const double rise = DesignPlace(ExpenseCell).height - block;
    const double top = DesignPlace(TacticHeading(0)).top;
    for (int k = 0; k < MaxTacticRows; ++k) {
        FormLabel* heading = Label1[TacticHeading(k)];
        heading->SetVisible(k < rows);
        // Tops are worked out from the design place, not from the current one, so repeated fills
        // do not make the rows drift.
        Twips::SetTop(heading, top + step * k);
        Twips::SetHeight(heading, step + overlap);
        for (int j = 0; j < CountColumns; ++j) {
            FormLabel* cell = Label1[CountCell(k, j)];
            cell->SetVisible(k < rows);
            Twips::SetTop(cell, top + step * k);
            Twips::SetHeight(cell, step + overlap);
        }
    }
    for (int index : {ExpenseCell, TimeCell})
        Twips::SetHeight(Label1[index], block);
    // Labels 135 to 141 are the totals, their caption and its pointer, so one index run moves them
    // together and keeps their design distance from the rows.
    for (int index = Total(0); index <= TotalsPointer; ++index)
        Twips::SetTop(Label1[index], DesignPlace(index).top - rise);
    Twips::SetTop(Label4, NotePlace.top - rise);
}
