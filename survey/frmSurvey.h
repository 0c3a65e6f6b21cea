#pragma once

#include "platform/forms/FormBase.h"

#include <array>
#include <string>
#include <vector>

class FormImage;
class FormLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The survey form: the catalogue one 25-row page at a time, with the section
// list as page selector. Its load is the program's loader: the catalogue,
// the client data file, the numbering, the section table and the counts.
class frmSurvey : public FormBase, public SingleForm<frmSurvey> {
    Q_OBJECT
public:
    // One grid row: cell 0 the item, cells 1-5 the ticks, cell 6 the comment.
    using GridRow = std::array<QLineEdit*, 7>;

    frmSurvey();

    // ---- Events.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    // Raised whenever the section list's selection changes, also from code.
    void List1_Click();
    void mnuExitAndSave_Click();
    void mnuExitWithoutSave_Click();

    // ---- Public procedures.
    void FillTimeArrayWithZeros();
    // Label1: the number of items and key areas of the current list.
    void ShowItemCount();
    // The texts of the section list, in page order.
    std::vector<std::string> SectionEntries() const;

    // ---- Controls, at their places on the form (twips).
    QListWidget* List1 = nullptr;  // the section list: one entry per page
    FormLabel* Label1 = nullptr;   // item-count caption
    FormLabel* Label2 = nullptr;   // how-to caption
    FormLabel* Label3 = nullptr;   // page title
    FormLabel* Label31 = nullptr;  // asterisk legend
    QPushButton* btnNext = nullptr;
    QPushButton* btnBack = nullptr;
    FormImage* Image1 = nullptr;  // headings of the tick columns
    FormImage* Image2 = nullptr;  // logo
    GridRow Text1{}, Text2{}, Text3{}, Text4{}, Text5{}, Text6{}, Text7{}, Text8{}, Text9{}, Text10{}, Text11{},
        Text12{}, Text13{}, Text14{}, Text15{}, Text16{}, Text17{}, Text18{}, Text19{}, Text20{}, Text21{}, Text22{},
        Text23{}, Text24{}, Text25{};
    // Grid row r, 1 (top) to 25.
    GridRow& TextRow(int r);

    // ---- Form-level state.
    // The form's copy of the "DocumentProfilePrompt" preference.
    bool DocumentProfilePrompt = false;

private:
    void BuildControls();
    void BuildGrid();
    void BuildMenus();
    void AddSectionEntries();
    void SetTabOrder();
    void SetCaptionForClient();
};
