// The matrix walk-through: "Next >" (also Right, Down and Space) reveals the
// picture group by group over 24 steps, with an explanatory text shown
// between the groups.
#include "screens/matrix/frmHRVRM.h"

#include "core/PublicVariables.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "screens/matrix/MatrixLook.h"

#include <string>

namespace {

using namespace MatrixLook;


void Border(FormLabel* label)
{
    label->SetBorderStyle(FormControl::FixedSingle);
}

void SetPoints(FormLabel* label, double points)
{
    // The font read here is a copy, so the new size reaches the label only through setFont.
    QFont font = label->font();
    font.setPointSizeF(points);
    label->setFont(font);
}

}  // namespace

// MatrixStep alone remembers how far the walk-through has come. A call carries out the one case
// for that step and then stores the next number. The cases build on what earlier ones left on
// screen: a note shown in one step is hidden in the next, and headings get their borders before
// their text colour.
void frmHRVRM::mnuNext_Click()
{
    const int step = MatrixStep;
    // After the last step MatrixStep is 24, so a further call ends here and changes nothing.
    if (step < 0 || step > 23)
        return;
    // Changes colour and border but not the caption, so the heading's text must already be in
    // place.
    const auto revealHeading = [this](int index, long color) {
        Label1[index]->SetForeColor(color);
        Border(Label1[index]);
    };
    switch (step) {
    case 0:
        Label2[InstructionNote]->SetVisible(false);
        Label2[ObjectivesNote]->SetVisible(true);
        break;
    case 1:
        Label2[ObjectivesNote]->SetVisible(false);
        Label1[PLPointer]->SetForeColor(Green);
        for (int r = 0; r < PLRows; ++r)
            Border(Label1[PLHeading(r)]);
        break;
    case 2:
    case 3:
    case 4:
    case 5: {
        // Two P&L rows a step, the last one alone.
        const int first = 2 * (step - 2);
        for (int r = first; r <= first + 1 && r < PLRows; ++r) {
            revealHeading(PLHeading(r), White);
            Label3[r]->SetForeColor(White);
        }
        break;
    }
    case 6:
        Label2[WhyNote]->SetVisible(true);
        break;
    case 7:
        Label2[WhyNote]->SetVisible(false);
        Label1[StrategyPointer]->SetForeColor(Orange);
        for (int c = 1; c <= StrategyColumns; ++c)
            Border(Label1[StrategyHeading(c)]);
        break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: {
        // Steps 8 to 14 stand for columns 1 to 7, one column a step.
        const int c = step - 7;
        Label1[StrategyHeading(c)]->SetForeColor(Black);
        // Columns 1, 4 and 7 also bring up Label3(7), (8) and (9): for column 4 the index is 7 + 3
        // / 3 = 8. The lower indexes belong to the P&L rows.
        if (c == 1 || c == 4 || c == 7)
            Label3[7 + (c - 1) / 3]->SetForeColor(Black);
        break;
    }
    case 15: {
        // The label hidden in step 0 is used again here with another caption, and step 16 hides it
        // once more.
        FormLabel* text = Label2[InstructionNote];
        text->SetVisible(true);
        text->SetCaption(ConnectProfitsText);
        const FormLabel* title = Label1[TitleBand];
        // Centres the text on the title band, then moves it by ExplanatoryShift.
        Twips::SetLeft(text, Twips::Left(title) + Twips::Width(title) / 2 - Twips::Width(text) / 2 + ExplanatoryShift);
        break;
    }
    case 16:
        Label2[InstructionNote]->SetVisible(false);
        for (int r = 0; r < PLRows; ++r)
            for (int c = 1; c <= StrategyColumns; ++c) {
                FormLabel* cell = Label1[MarkCell(r, c)];
                // The border comes before the test for a mark, so unmarked cells get one too and
                // the grid is complete.
                Border(cell);
                const Mark mark = MarkOf(r, c);
                if (mark == NoMark)
                    continue;
                QFont font = cell->font();
                font.setFamily("Wingdings");
                font.setPointSizeF(12);
                font.setBold(true);
                cell->setFont(font);
                // The line break puts the tick on the cell's second line. Its character depends on
                // the Wingdings font set just above.
                cell->SetCaption(std::string("\n") + PublicVariables::Tick);
                cell->SetAlignment(FormLabel::Center);
                cell->SetForeColor(mark == BlackMark ? Black : Grey);
            }
        Label4->SetForeColor(Black);
        break;
    case 17:
        Label2[HowNote]->SetVisible(true);
        break;
    case 18:
        Label2[HowNote]->SetVisible(false);
        Label1[TacticPointer]->SetForeColor(SteelBlue);
        for (int k = 0; k < MaxTacticRows; ++k)
            Border(Label1[TacticHeading(k)]);
        break;
    case 19: {
        for (int k = 0; k < MaxTacticRows; ++k)
            Label1[TacticHeading(k)]->SetForeColor(Black);
        SetPoints(Label1[TotalsCaption], 10);
        SetPoints(Label1[TotalsPointer], 10);
        FormLabel* caption = Label1[TotalsCaption];
        caption->SetAlignment(FormLabel::LeftJustify);
        caption->SetCaption("  ^  Number (of " + std::to_string(PublicVariables::TotalNoItems) +
                            " total) that may impact  ^\n     each Tactical Employee Lifecycle Initiative");
        // The caption stands without a border from here until step 23 sets it again.
        caption->SetBorderStyle(FormControl::NoBorder);
        caption->SetForeColor(Black);
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
        break;
    }
    case 20:
        Label2[ConnectNote]->SetVisible(true);
        break;
    case 21:
        Label2[ConnectNote]->SetVisible(false);
        revealHeading(ExpenseCell, Black);
        revealHeading(TimeCell, Black);
        break;
    case 22:
        FillCountCells(true);
        break;
    case 23: {
        FillTotals(true);
        // The totals labels go from the 10 points of step 19 to 9, and the caption's second line
        // has one blank less in front.
        SetPoints(Label1[TotalsCaption], 9);
        SetPoints(Label1[TotalsPointer], 9);
        FormLabel* caption = Label1[TotalsCaption];
        caption->SetAlignment(FormLabel::LeftJustify);
        caption->SetCaption("  ^  Number (of " + std::to_string(PublicVariables::TotalNoItems) +
                            " total) that may impact  ^\n    each Tactical Employee Lifecycle Initiative");
        Border(caption);
        caption->SetForeColor(Black);
        FormLabel* pointer = Label1[TotalsPointer];
        pointer->SetAlignment(FormLabel::RightJustify);
        pointer->SetCaption("Number that may impact     > >  \neach Strategic Initiative          ");
        pointer->SetForeColor(Black);
        break;
    }
    default: break;
    }
    // Reached by a break from the switch; a return inside a case would leave the step where it was
    // and repeat it at the next call.
    MatrixStep = static_cast<int16_t>(step + 1);
    if (MatrixStep == 24) {
        Menus::SetEnabled(this, "mnuShowAll", false);
        Menus::SetEnabled(this, "mnuNext", false);
    }
}
