#pragma once

#include "core/PublicVariables.h"
#include "platform/forms/FormBase.h"

#include <array>
#include <cstdint>
#include <string>

class FormCheckBox;
class FormCheckList;
class FormFrame;
class FormLabel;
class FormListBox;
class FormShape;
class QPushButton;

// The value connections screen: for the client's own profile, how its HR
// items bear on 15 strategies. On the left three panels of clickable
// strategy labels (seven business strategies, seven HR strategies, all
// items) with a connection mark beside each; on the right the client's
// CURRENT items for the chosen strategy (List1) and the NEW items the
// offering adds (List2, a check box per entry: ticking one marks the item as
// a proposed initiative), grouped by survey section or, with "List By
// Impact Rank", in impact order; above List2 a bar graph of how much of the
// strategy's weighted impact the client covers now and would cover with the
// proposals; and a quick print of the selection.
//
// The window is hidden, never unloaded, when the user moves to another
// screen; every activation rebuilds the lists for the strategy last chosen.
// Ticks in List2 live on only as the comment "proposed initiative" in the
// profile, from which every fill ticks the entries again.
class frmViewValue : public FormBase, public SingleForm<frmViewValue> {
    Q_OBJECT
public:
    frmViewValue();

    // The way in from another screen: shows this window, which activates,
    // then hides the caller.
    static void ShowInsteadOf(FormBase& caller);

    // The Business Protection strategic value report that "Create Current
    // Report (Excel)" writes while "3. Business and Asset Protection" is
    // chosen.
    static void (*CreateBusinessProtectionReport)();

    // ---- Form events.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void Form_Unload(int& cancel) override;

    // ---- Control events.
    void Label2_Click(int Index);
    void Label2_MouseMove(int Index);
    void Check1_Click(int Index);
    void Check2_Click();
    void Check3_Click();
    void List2_ItemCheck(int Item);
    void Command1_Click();

    // ---- Menu commands.
    void mnuGoToMainScreen_Click();
    void mnuGoToSurvey_Click();
    void mnuGoToHRVP_Click();
    void mnuGoToHRVM_Click();
    void mnuPrintLists_Click();
    void mnuCreateCurrentReport_Click();

    // ---- Procedures of the lists, marks and graph.
    // The chosen strategy as the fills read it: its column, its name, zero
    // counts, two empty lists, List2 shown, the impact note hidden unless
    // the strategy has choice boxes.
    void SetUpLists();
    // The fills by survey section and in impact order; List1's first, since
    // List2's title counts both.
    void FillList1();
    void FillList2();
    void FillList1Ranked();
    void FillList2Ranked();
    void HideShowCheckMarks();
    void CheckUncheckOrGrayCheckbox3();
    void UpdateBarGraph();
    void AdjustBarGraphLocation();
    void PrintTwoStandardLists();

    // The all-items caption for the current item count and section layout.
    static std::string AllItemsCaption();

    // ---- Controls, at their places (twips; within their panel for the
    // strategy labels, marks and sub-captions).
    FormFrame* Frame2 = nullptr;                // business strategies
    FormFrame* Frame3 = nullptr;                // HR strategies
    FormFrame* Frame4 = nullptr;                // all items
    std::array<FormFrame*, 3> Frame5{};         // grey panels behind them
    std::array<FormLabel*, 3> Label4{};         // panel headings
    std::array<FormLabel*, 15> Label2{};        // the strategy labels
    std::array<FormLabel*, 14> Label5{};        // their sub-captions
    std::array<FormLabel*, 15> Label7{};        // their connection marks
    FormLabel* Label1 = nullptr;                // the title over both lists
    FormCheckBox* Check2 = nullptr;             // "List By Impact Rank"
    std::array<FormLabel*, 2> Label3{};         // the headlines of List1 and List2
    FormListBox* List1 = nullptr;               // CURRENT items
    FormCheckList* List2 = nullptr;             // NEW items
    FormFrame* Frame1 = nullptr;                // "HR Impact Note:"
    FormLabel* Label6 = nullptr;                // the note's text
    std::array<FormCheckBox*, 3> Check1{};      // #5, #6, #7 for strategies 0 and 6
    QPushButton* Command1 = nullptr;            // "Okay / Hide"
    FormShape* Shape1 = nullptr;                // the graph's track, 100%
    FormShape* Shape2 = nullptr;                // "Now"
    FormShape* Shape3 = nullptr;                // the proposals' addition
    std::array<FormShape*, 3> Shape4{};         // the colour legend
    FormLabel* Label9 = nullptr;                // "Now = ..%"
    FormLabel* Label10 = nullptr;               // "Target = ..%"
    FormCheckBox* Check3 = nullptr;             // "All"

    // ---- Form-level state.
    int16_t SelectedStrategy = -1;  // 0-14, -1 while none has been chosen
    std::string SelectedStrategyName;
    int16_t ImpactColumn = 0;        // the profile column of the strategy
    int16_t SecondImpactColumn = 0;  // strategy 8's administrative-time column
    int16_t CurrentItemCount = 0;    // item entries of List1 (headings not counted)
    int16_t NewItemCount = 0;        // item entries of List2
    bool StrategyChosen = false;     // the lists have been set up once
    int16_t LastStrategyIndex = 0;
    // Set while the fills tick entries again, while the All box ticks or
    // clears every entry, and while an item check runs, so that the events
    // those changes raise write nothing.
    bool FillingNewList = false;
    bool SettingAllChecks = false;
    bool HandlingItemCheck = false;
    int16_t PrintRowLimit = 0;
    int16_t PrintRow = 0;

private:
    void BuildControls();
    void BuildMenus();
    // The fills' common parts.
    bool TakesRow(const PublicVariables::ProfileTable& table, int row, bool newList) const;
    void FillBySections(FormListBox& list, int16_t& count, bool newList);
    void FillByRank(FormListBox& list, int16_t& count, bool newList);
    void FinishList1();
    void FinishList2();
    void RetickProposals();
    // The texts the fills write.
    std::string CurrentHeadline() const;
    std::string NewHeadline() const;
    std::string Title() const;
    std::string ImpactNote() const;
    // Set-up, fills, marks and graph, as an activation, a strategy click
    // and a choice box run them.
    void RebuildForStrategy();
    void FillLists();
    // The graph by UpdateBarGraph while List2 shows, hidden otherwise.
    void RefreshBarGraph();
    void SetBarGraphVisible(bool visible);
    // The first profile row whose name an item entry holds (0 for none).
    static int MatchingRow(const std::string& entry);
    void MarkSection(const std::string& heading, bool ticked);
    void MoveTo(FormBase& target);
    // The print's parts.
    void PrintHeadingRowsAndLists();
    void PrintEditionRows();
    void PrintLeftAndRight(const std::string& left, const std::string& right, int column);
    void PrintFooter();
    void PrintCostLineBody();
    void PrintTacticalBody();
    void PrintListRows(int column, const std::string& continuedLeft, const std::string& continuedRight);
    void BreakPageAfterRow(const std::string& left, const std::string& right);
};
