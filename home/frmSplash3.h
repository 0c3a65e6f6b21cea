#pragma once

#include "platform/forms/FormBase.h"

class FormFrame;
class FormImage;
class FormLabel;

// The start screen: the product's name, version and the offering firm while
// the program starts. It has no title bar and cannot be closed by the user;
// its logo opens the firm's web site.
class frmSplash3 : public FormBase, public SingleForm<frmSplash3> {
    Q_OBJECT
public:
    frmSplash3();

    void Form_Load() override;
    // Only the start-up unloads the screen; a close request is refused.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Image2_Click();

    FormFrame* Frame1 = nullptr;
    FormLabel* lblProductName = nullptr;
    FormLabel* Label3 = nullptr;  // "by"
    FormImage* Image2 = nullptr;  // the firm's logo (sales editions)
    FormImage* Image1 = nullptr;  // the picture of the assessment edition
    FormLabel* Label1 = nullptr;  // "Licensed To:" or "Offered By:"
    FormLabel* lblIndividual = nullptr;
    FormLabel* lblVersion = nullptr;
};
