#pragma once

#include "platform/forms/FormBase.h"

class FormLabel;

// The home form, the hub of the program. For now it holds what the start-up
// and the exit need: the item-count label, the auto-save menu item and the
// two exit commands; its dashboards, panels and menus grow here.
class frmHome : public FormBase, public SingleForm<frmHome> {
    Q_OBJECT
public:
    frmHome();

    // Events.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void mnuExitAndSave_Click();
    void mnuExitWithoutSave_Click();

    // Recounts the items ticked in column 1 into TotalItemsChecked and shows
    // the count in Label8.
    void ShowItemsChecked();

    // Controls.
    FormLabel* Label8 = nullptr;  // "( n of N Items Currently Checked )"

private:
    void BuildMenus();
};
