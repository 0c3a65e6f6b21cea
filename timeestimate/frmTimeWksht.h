#pragma once

#include "platform/Variant.h"
#include "platform/forms/FormBase.h"

#include <array>
#include <optional>
#include <string>

class FormCheckBox;
class FormCheckList;
class FormLabel;
class FormLine;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The time-factor form, "Important Factors in Estimating HR Time": the
// client's name and the 18 company facts of Qendraarray row 0 (columns 7 to
// 24) that drive the HR time estimate, the union and contractor flags, the
// quick hours summary, the estimate worksheet, the offering-list
// modification and the time-savings range graph. It is shown modeless; every
// activation fills the boxes from row 0 again.
//
// Other parts read its controls directly: Label1[i] names the factor of
// column i + 7; Text1 and Combo1 hold the factors as typed, which
// TypedNumber and FactorValue read as the entry reads them.
class frmTimeWksht : public FormBase, public SingleForm<frmTimeWksht> {
    Q_OBJECT
public:
    frmTimeWksht();

    // ---- Form events.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;

    // ---- Name, flags, link and write-back.
    void txtCoName_Change();
    void Check1_Click(int Index);
    void Label5_Click();
    void Command2_Click();
    void SaveChangedTimeFactors();

    // ---- Entry and validation (Index: the member of Text1 or Combo1).
    void Text1_GotFocus(int Index);
    void Text1_KeyDown(int Index, int KeyCode, int Shift);
    void Text1_KeyPress(int Index, int& KeyAscii);
    void Text1_LostFocus(int Index);
    void Combo1_LostFocus(int Index);
    void Label1_MouseMove(int Index, int Button, int Shift, double X, double Y);

    // ---- Hours summary and estimate worksheet.
    void Command3_Click();
    void Command1_Click();

    // ---- Offering-list modification.
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();

    // ---- The time-savings range graph workbook.
    void CreateTimeRangeGraphInExcel();

    // TimeArray column 18 for the factors as they stand in the boxes, typed
    // and not yet stored included.
    void RefreshTaskHoursFromBoxes();

    // The text of the factor control of row 0 column 7-24, and setting it.
    std::string FactorText(int column) const;
    void SetFactorText(int column, const std::string& text);
    // The number a factor control holds, read as the checks on leaving it
    // read it: by the desktop's number conventions. Nothing where its text
    // reads as no number.
    std::optional<double> TypedNumber(int column) const;
    // A factor control's text as row 0 and the workbooks keep it, the same
    // on every desktop: a number in the program's own writing ("2.5" for a
    // German "2,5", "1000" for "1.000"; a text the program reads as the same
    // number stays as typed), any other text (the payroll answer among
    // them) as it stands.
    Variant FactorValue(int column) const;

    // At the program's exit, which runs no close of this window: an open
    // form stores each factor typed since its boxes were filled, as closing
    // it would (an entry its check refuses keeps its column). A hidden form
    // stores nothing: what it holds was stored when it was left, and row 0
    // may have changed since.
    void KeepTypedFactors();

    // ---- Controls, at their places on the form (twips).
    std::array<QLineEdit*, 15> Text1{};
    std::array<QComboBox*, 3> Combo1{};  // pay periods, payroll service, risk factor
    std::array<FormLabel*, 18> Label1{};  // the factors' names
    FormLabel* Label2 = nullptr;          // help and summary box
    FormLabel* Label3 = nullptr;          // growth line
    std::array<FormLabel*, 2> Label4{};   // "%"
    FormLabel* Label5 = nullptr;          // "What Does Turnover Cost?"
    FormLabel* Label6 = nullptr;          // "Client Company Name:"
    FormLabel* Label7 = nullptr;          // state of the offering list
    FormLine* Line1 = nullptr;
    QLineEdit* txtCoName = nullptr;
    std::array<FormCheckBox*, 2> Check1{};  // union, government contractor
    QPushButton* Command1 = nullptr;        // "Create HR Time Estimate Worksheet"
    QPushButton* Command2 = nullptr;        // "Done"
    QPushButton* Command3 = nullptr;        // "View Hours Estimate" / "Hide Hours Estimate"
    QPushButton* Command4 = nullptr;        // "Auto-Modify HR List" / "Reset HR List"
    QPushButton* Command5 = nullptr;        // "Further Modify HR List Manually"
    QPushButton* Command6 = nullptr;        // "Omit Checked Items"
    QPushButton* Command7 = nullptr;        // "Reset HR List"
    FormCheckList* List1 = nullptr;         // the offering, to check items for omission

    // ---- Form-level state.
    // True only while the form's own code has a shown summary recomputed.
    bool RefreshingSummary = false;
    // What the last factor fill showed: the 18 factor texts in column order,
    // then the values of Check1(0) and Check1(1).
    std::array<Variant, 20> OriginalTimeFactors;

private:
    void BuildControls();
    void HookEntryEvents();
    void PlaceAndLook();
    void ShowClientName();
    void FillFactors();
    void UpdateGrowthLine();
    void RefillList1();
    void CompareWithOriginal();
    // A factor as the checks on leaving its control take it; nothing for an
    // entry they refuse or correct.
    std::optional<double> AcceptedEntry(int column) const;
    // Stores one factor as the write-back does: a number the checks accept
    // (the payroll answer as its text); a refused entry stores nothing.
    void StoreFactor(int column);
    // The leave check of a text box; false when its entry was refused.
    bool CheckTextBox(int Index);
    void RefuseEntry(int Index, const char* message);
    // Recomputes a summary that is on screen.
    void RefreshShownSummary();
    bool SummaryShown() const;
    // The first two steps of both summary buttons: the boxes' texts into
    // row 0 (with the check boxes when `withFlags`).
    void StoreFactorTexts(bool withFlags);
    void ShowListUntrimmed();

    friend class TimeEntryHooks;
    // A control whose next loss of focus is not a leave: the one the focus
    // passed to while a refused entry took it back.
    QWidget* notLeaving_ = nullptr;
};
