#pragma once

#include "platform/forms/FormBase.h"

#include <array>
#include <string>

class FormLabel;
class QListWidget;
class QPushButton;

// The help form: a list that mirrors the program's menus; choosing an entry
// shows what its command does, and a red note for the commands that write
// Excel workbooks. Every load rebuilds the list and the texts for the
// running edition.
class frmHelp : public FormBase, public SingleForm<frmHelp> {
    Q_OBJECT
public:
    static constexpr int EntryCount = 63;

    frmHelp();

    void Form_Load() override;
    void Form_KeyDown(int keyCode, int shift) override;

    // Every change of the selected entry, by mouse, keys or code.
    void List1_Click();
    void Close_Click();
    void Label4_DblClick() {}

    // The help of one list position, and whether its command writes a
    // workbook ("y").
    std::array<std::string, EntryCount> HelpText;
    std::array<std::string, EntryCount> HelpExcelFlag;

    // ---- Controls, at their places on the form (twips).
    FormLabel* Label4 = nullptr;  // the product's name
    FormLabel* Label6 = nullptr;  // the introduction
    FormLabel* Label3 = nullptr;  // "Choose a Sub-Menu Button from the list below:"
    FormLabel* Label2 = nullptr;  // the Excel note
    FormLabel* Label1 = nullptr;  // the chosen entry's help
    QListWidget* List1 = nullptr;
    QPushButton* Close = nullptr;

    // The fixed texts of the form for the running edition.
    static std::array<std::string, EntryCount> ListEntries();
    static std::array<std::string, EntryCount> HelpTexts();
    static std::array<std::string, EntryCount> ExcelFlags();
    static std::string Introduction();
    static std::string ExcelNote();
};
