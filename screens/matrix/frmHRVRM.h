#pragma once

#include "platform/forms/FormBase.h"

#include <array>
#include <cstdint>

class FormLabel;

// The HR value matrix screen: one picture built of labels that connects the
// 7 components of profitability (the P&L rows) with check marks to the 7
// strategic HR objectives (the strategy columns), and counts for each HR
// tactic (survey section) the catalogue items that serve five of those
// objectives. It is theory over the offering catalogue, not the client's
// answers.
//
// The window shows the picture whole (ShowFullHRVM set) or as a walk-through
// that reveals it group by group, one step per "Next >" or Right, Down and
// Space. It is hidden, never unloaded, when the user moves to another
// screen; every activation rebuilds the picture by ShowFullHRVM.
class frmHRVRM : public FormBase, public SingleForm<frmHRVRM> {
    Q_OBJECT
public:
    frmHRVRM();

    // The way in from another screen (home, pyramid, value connections): the
    // caller sets ShowFullHRVM or leaves it, then this shows the matrix,
    // which activates with it, and hides the caller.
    static void ShowInsteadOf(FormBase& caller);

    // Loading this window first hides the value connections window, which
    // creates that window hidden when it is not there yet; its own load
    // hides this one in turn. A window counts as there from the start of its
    // load, so neither is made twice. This is the procedure that hides it.
    static void (*HideValueConnectionsWindow)();

    // ---- Form events.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int KeyCode, int Shift) override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    // ---- Menu commands.
    void mnuGoToMainScreen_Click();
    void mnuGoToHRVP_Click();
    void mnuGoToSurvey_Click();
    void mnuPrintSelection_Click();
    void mnuResetShow_Click();
    void mnuShowAll_Click();
    void mnuNext_Click();

    // Builds the whole picture afresh: with ShowAll the full view, otherwise
    // the hidden state the walk-through starts from (only the title band and
    // the empty coloured heading bars show). The explanatory texts are
    // hidden either way.
    void FillValueMatrix(bool ShowAll);

    // The tactic rows the picture draws: one per section of the survey's
    // section table, at most 11. The totals are the section table's row
    // after them.
    static int TacticRows();

    // ---- Controls (see MatrixLook.h for the index map).
    std::array<FormLabel*, 142> Label1{};  // the grid
    std::array<FormLabel*, 5> Label2{};    // explanatory texts of the walk-through
    std::array<FormLabel*, 10> Label3{};   // sub-captions of the headings
    FormLabel* Label4 = nullptr;           // the note line below the grid

    // ---- Form-level state.
    int16_t MatrixStep = 0;      // walk-through steps run since the restart, 0-24
    int16_t CountCellIndex = 0;  // the count cell being written
    int16_t LastLabelIndex = 0;  // the highest index of Label1
    // Show All has put the whole picture up; the keys then run no step.
    bool FullViewShown = false;

private:
    void BuildControls();
    void BuildMenus();
    // The explanatory texts and sub-captions by the grid's current places.
    void PlaceCompanions();
    // The rows of the current section table: rows past them are not drawn;
    // fewer rows grow until the time and expense cells beside them hold
    // their texts, and the totals row and the note line close up under the
    // last one. With 11 rows everything stands at its design place.
    void ArrangeTacticRows();
    // The count cells and the totals, as the fill and the walk-through write
    // them: with show, black text and borders.
    void FillCountCells(bool show);
    void FillTotals(bool show);
    void MoveTo(FormBase& target);
};
