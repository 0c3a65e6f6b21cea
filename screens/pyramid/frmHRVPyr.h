#pragma once

#include "platform/forms/FormBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class FormColumnList;
class FormFrame;
class FormImage;
class FormLabel;
class QPushButton;
class QWidget;

// The HR value pyramid screen: 25 clickable boxes in three tiers under the
// apex "Maximize Profits" (boxes 0-6 the P&L, 7-13 the HR strategies, 14-24
// the HR tactics, one per survey section; 25 stands for all tasks), a
// walk-through that reveals it step by step, the box selection that lights
// the connected boxes, the item list below it with the value flow of one
// item, and the quick print of a selection.
//
// The window is hidden, never unloaded, when the user moves to another
// screen; every activation rebuilds the picture: the whole pyramid when
// ShowFullHRValuePyramid is set, otherwise the walk-through from its start.
class frmHRVPyr : public FormBase, public SingleForm<frmHRVPyr> {
    Q_OBJECT
public:
    frmHRVPyr();

    // The way in from another screen (home, matrix, value connections): the
    // caller sets ShowFullHRValuePyramid, then this shows the pyramid, which
    // activates with it, and hides the caller.
    static void ShowInsteadOf(FormBase& caller);

    // ---- Form events.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int KeyCode, int Shift) override;
    void Form_Resize() override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_Unload(int& cancel) override;
    void label1_Click();

    // ---- Menu commands.
    void mnuGoToMainScreen_Click();
    void mnuGoToHRVM_Click();
    void mnuGoToMainSurveyScreen_Click();
    void mnuGroupByEmployeeLifecycle_Click();
    void mnuPrintSelection_Click();
    void mnuResetShow_Click();
    void mnuRevealAll_Click();
    void mnuShowNext_Click();

    // ---- The boxes and the list.
    void Label2_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void Label7_Click(int Index);
    void List1_Click();
    void Command1_Click();

    // ---- Public procedures.
    // Gives every tier its colours and font size back and hides the arrows.
    void ResetLabel2Colors();
    // Refills the item list and its headline for SelectedBox.
    void FillList1();

    // The list's column count for a number of entries at a list height in
    // twips, 209 twips allowed for an entry: 1 to 5.
    static int ColumnCountFor(int entries, double listHeightTwips);

    // ---- Controls, at their places on the form (twips).
    FormLabel* Label1 = nullptr;               // the apex "Maximize Profits"
    std::array<FormLabel*, 25> Label2{};       // the boxes
    std::array<FormLabel*, 25> Label8{};       // their arrow markers
    std::array<FormLabel*, 5> Label11{};       // walk-through question, headings, prompt
    std::array<FormLabel*, 2> Label9{};        // legend arrows
    std::array<FormLabel*, 2> Label10{};       // legend texts
    FormImage* Image1 = nullptr;               // the strips naming the tiers and the list
    FormImage* Image2 = nullptr;
    FormImage* Image3 = nullptr;
    FormImage* Image4 = nullptr;
    FormLabel* Label3 = nullptr;               // headline over the list
    FormLabel* Label4 = nullptr;               // "Font Size"
    FormLabel* Label5 = nullptr;               // "# Columns"
    std::array<FormLabel*, 4> Label7{};        // "Up", "Down", "More", "Less"
    FormColumnList* List1 = nullptr;           // the item list
    FormFrame* Frame1 = nullptr;               // "HR Impact Note:"
    FormLabel* Label6 = nullptr;               // the note's text
    QPushButton* Command1 = nullptr;           // "Okay / Hide"

    // ---- Form-level state.
    int16_t PyramidStep = 0;       // 0-29 the walk-through, 30 interactive
    int16_t SelectedBox = 25;      // 0-24 a box, 25 all tasks
    bool ObjectiveSelected = false;  // a selection the quick print can print
    bool GroupByLifecycle = false;
    int16_t ObjectiveColumn = 0;   // the profile's flag column of the box
    int16_t ListedItemCount = 0;   // items in the list, headings not counted
    // The design left edge of every control the resize rule moves, and
    // whether it moves by a twentieth of the extra width (the strips and the
    // legend) rather than by half of it.
    std::vector<std::pair<QWidget*, std::pair<double, bool>>> DesignLefts;

private:
    void BuildControls();
    void BuildMenus();
    void ApplyListHeight();
    // Moves to another screen: shows it, then hides this window once the
    // other one has become the active window.
    void LeaveFor(void (*showTarget)());

    // The walk-through's looks of a box: hidden, shown blank, revealed.
    void HideBox(int k);
    void ShowBoxBlank(int k);
    void RevealBox(int k);
    void SetPrompt(const std::string& caption, bool bold, double points, double top);
    // The prompt takes its text's width; it stays centred where it was
    // designed, moved with the rest of the pyramid.
    void PlacePrompt();
    // How far the resize rule moves a control right of its design place.
    double ResizeShift(bool side) const;

    // The selection's looks, worked out whole for every box and marker
    // before any is shown: a click resets, greys and lights the boxes, and a
    // box whose look comes back to what it was then is not repainted.
    struct BoxLook {
        long fore = 0;
        long back = 0;
        double points = 0;
        bool marked = false;            // its marker shown
        const char* glyph = nullptr;    // the marker's arrowhead and top
        double top = -1;                // (twips); null and -1: as it is
    };
    using Looks = std::array<BoxLook, 25>;
    // The looks the reset gives, the P&L markers kept where they are.
    static Looks ResetLooks();
    void ApplyLooks(const Looks& looks);
    static void GreyAllBoxes(Looks& looks);
    static void LightBox(Looks& looks, int k, bool clicked);
    static void ShowMarker(Looks& looks, int k, const char* glyph, double top);
    static void LightValueFlow(Looks& looks, int column);
    static void ScanTactics(Looks& looks, int column);
    // The boxes 0, 2, 6, 7 and 8 show the impact note.
    static bool HasImpactNote(int k);
    void ShowImpactNote(int k);
    void FillTacticList(int k);
};
