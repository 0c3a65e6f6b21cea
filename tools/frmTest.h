#pragma once

#include "platform/forms/FormBase.h"

#include <array>
#include <string>

class FormCheckList;
class FormLabel;
class QPlainTextEdit;

// "Test Form Only": a prototype of a value-connection screen. Three check-box
// lists lead from business strategies through HR strategies to HR tactics
// (the survey's sections), and two step labels with hint boxes name the first
// two steps of the sales process. One entry at a time can be checked in the
// whole form; a click on a step label folds or unfolds both hints. Nothing
// here touches the profile or is saved; closing the form forgets it, so the
// next showing loads it afresh.
class frmTest : public FormBase, public SingleForm<frmTest> {
    Q_OBJECT
public:
    frmTest();

    void Form_Load() override;
    // One handler for the three lists: the list's index and the entry whose
    // tick changed.
    void List1_ItemCheck(int Index, int Item);
    // One handler for both step labels.
    void label1_Click(int Index);

    // ---- Controls (twips).
    std::array<FormLabel*, 3> Label2{};      // the list headings
    std::array<FormCheckList*, 3> List1{};   // business, HR strategies, HR tactics
    std::array<FormLabel*, 2> Label1{};      // the step labels
    std::array<QPlainTextEdit*, 2> Text1{};  // their hint boxes

private:
    void FitStepLabels();
    // The step captions as designed, each ending in its closing "X".
    std::array<std::string, 2> stepCaptions_;
    // Set while the handler unticks the other entries, whose tick changes
    // raise the handler again.
    bool uncheckingOthers_ = false;
};
