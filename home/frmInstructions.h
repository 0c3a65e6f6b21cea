#pragma once

#include "platform/forms/FormBase.h"

class FormLabel;

// The instruction viewer: a plain white window with one page of text
// (Label1) and a link that prints the window (Label2). Instructions::
// ShowInstructions fills and shows it. The window grows to fit a long page
// whenever it is resized or first shown; it never shrinks by itself.
class frmInstructions : public FormBase, public SingleForm<frmInstructions> {
    Q_OBJECT
public:
    frmInstructions();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;

    // "Print This Screen": prints the window at the printing size and gives
    // it its size back afterwards.
    void Label2_Click();
    void Label2_MouseMove();

    FormLabel* Label1 = nullptr;  // the page
    FormLabel* Label2 = nullptr;  // "Print This Screen"

    // The window's size when it loads, and while it prints (twips).
    static constexpr double StartHeight = 10590;
    static constexpr double StartWidth = 11395;
    static constexpr double PrintHeight = 10590;
    static constexpr double PrintWidth = 10395;

private:
    void SetLinkUnderline(bool underline);
};
