// The value connections lists: the set-up for the chosen strategy, the
// fills by survey section and in impact order, the headlines, title and
// impact notes they write, and the ranking toggle.
#include "screens/connections/frmViewValue.h"

#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "core/RankingTaskList.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "screens/connections/ConnectionsLook.h"
#include "survey/frmSurvey.h"

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ConnectionsLook;
using PublicVariables::IsFlagged;
using PublicVariables::IsTicked;
using PublicVariables::PEOnameslang;
using PublicVariables::Qendraarray;
using PublicVariables::TotalNoItems;
using RankingTaskList::QendraarrayRanked;

const std::string ItemIndent(10, ' ');  // the blanks before an item's text
const char* const Proposed = "proposed initiative";

std::string Upper(const std::string& text)
{
    return QString::fromStdString(text).toUpper().toStdString();
}

std::string WithoutLeadingBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The caption after its first blank; a caption without one stays whole.
std::string AfterFirstBlank(const std::string& caption)
{
    const std::size_t blank = caption.find(' ');
    return blank == std::string::npos ? caption : caption.substr(blank + 1);
}

std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\r") + line;
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------
// Set-up.

void frmViewValue::SetUpLists()
{
    CurrentItemCount = 0;
    NewItemCount = 0;
    StrategyChosen = true;
    List1->Clear();
    List2->Clear();
    List2->SetVisible(true);
    if (!ByChoiceBoxes(SelectedStrategy)) {
        Frame1->SetVisible(false);
        for (FormCheckBox* box : Check1)
            box->SetVisible(false);
    }
    ImpactColumn = 0;
    if (SelectedStrategy >= 0 && SelectedStrategy <= LastStrategyIndex)
        SelectedStrategyName = AfterFirstBlank(Label2[SelectedStrategy]->Caption());
    const std::array<bool, 3> choices = {Check1[0]->Value() == vbChecked, Check1[1]->Value() == vbChecked,
                                         Check1[2]->Value() == vbChecked};
    ImpactColumn = static_cast<int16_t>(StrategyColumn(SelectedStrategy, choices));
    if (SelectedStrategy == 8)
        SecondImpactColumn = 3;
}

// ---------------------------------------------------------------------------
// Which rows go into which list: CURRENT items are those the client does
// now; NEW ones those it does not. The expense strategies test the costs
// tick and list no new items; Leveraging HR Time lists current items in
// both lists, by executive and by administrative time; all items take every
// row by its do/have tick alone.

bool frmViewValue::TakesRow(const PublicVariables::ProfileTable& table, int row, bool newList) const
{
    if (table(row, 0).text().empty())
        return false;
    const bool done = IsTicked(table(row, 1));
    switch (SelectedStrategy) {
    case 2:
    case 7: return !newList && done && IsTicked(table(row, ImpactColumn));
    case 8: return done && IsTicked(table(row, newList ? SecondImpactColumn : ImpactColumn));
    case AllItems: return newList ? table(row, 1) == Variant("") : done;
    default: return done != newList && IsFlagged(table(row, ImpactColumn));
    }
}

// The survey's section list: each entry that does not say "continued"
// starts a section of 25 rows, each one after it that does adds 25 more.
// A heading whose section has no row for the list is taken out again.
void frmViewValue::FillBySections(FormListBox& list, int16_t& count, bool newList)
{
    const std::vector<std::string> sections = frmSurvey::instance().SectionEntries();
    const int n = static_cast<int>(sections.size());
    int first = 1;
    int last = 25;
    for (int i = 0; i < n; ++i) {
        int k = 0;
        while (i + 1 + k < n && sections[static_cast<std::size_t>(i + 1 + k)].find("continued") != std::string::npos)
            ++k;
        last += 25 * k;
        list.AddItem(Upper(WithoutLeadingBlanks(sections[static_cast<std::size_t>(i)])));
        bool empty = true;
        for (int row = first; row <= last && row <= PublicVariables::LastProfileRow; ++row) {
            if (!TakesRow(Qendraarray, row, newList))
                continue;
            list.AddItem(ItemIndent + Qendraarray(row, 0).text());
            ++count;
            empty = false;
        }
        first += 25 * (k + 1);
        last += 25;
        i += k;
        if (empty)
            list.RemoveItem(list.ListCount() - 1);
    }
}

// The ranked rows in impact order, without headings, each with its impact
// counts as the ranking wrote them.
void frmViewValue::FillByRank(FormListBox& list, int16_t& count, bool newList)
{
    const int last = std::min<int>(TotalNoItems, PublicVariables::LastProfileRow);
    for (int row = 1; row <= last; ++row) {
        if (!TakesRow(QendraarrayRanked, row, newList))
            continue;
        list.AddItem(ItemIndent + QendraarrayRanked(row, 0).text());
        ++count;
    }
}

void frmViewValue::FillList1()
{
    FillBySections(*List1, CurrentItemCount, false);
    FinishList1();
}

void frmViewValue::FillList2()
{
    FillBySections(*List2, NewItemCount, true);
    FinishList2();
}

void frmViewValue::FillList1Ranked()
{
    FillByRank(*List1, CurrentItemCount, false);
    FinishList1();
}

void frmViewValue::FillList2Ranked()
{
    FillByRank(*List2, NewItemCount, true);
    FinishList2();
}

// The impact note and its choice boxes, the CURRENT headline, and List2
// hidden for the expense strategies (until the next set-up).
void frmViewValue::FinishList1()
{
    if (ByChoiceBoxes(SelectedStrategy))
        for (FormCheckBox* box : Check1)
            box->SetVisible(true);
    if (HasNote(SelectedStrategy)) {
        Label6->SetCaption(ImpactNote());
        Frame1->SetVisible(true);
    }
    if (SelectedStrategy >= 0 && SelectedStrategy <= LastStrategyIndex)
        Label3[CurrentItemsHeadline]->SetCaption(CurrentHeadline());
    if (ExpenseStrategy(SelectedStrategy))
        List2->SetVisible(false);
}

// The title and the NEW headline, then the ticks of the proposed
// initiatives again. The events those ticks raise, and the All box's, see
// FillingNewList and write nothing.
void frmViewValue::FinishList2()
{
    if (SelectedStrategy >= 0 && SelectedStrategy <= LastStrategyIndex) {
        Label1->SetCaption(Title());
        Label3[NewItemsHeadline]->SetCaption(NewHeadline());
    }
    FillingNewList = true;
    RetickProposals();
    CheckUncheckOrGrayCheckbox3();
    List2->SetListIndex(-1);
    FillingNewList = false;
}

// An item entry is ticked when a named profile row whose name it holds has
// exactly the comment "proposed initiative"; headings never are. Only the
// proposed rows can tick an entry, so they are gathered first.
void frmViewValue::RetickProposals()
{
    std::vector<const std::string*> proposed;
    for (int row = 1; row <= PublicVariables::LastProfileRow; ++row) {
        const std::string& name = Qendraarray(row, 0).text();
        if (!name.empty() && Qendraarray(row, 6) == Variant(Proposed))
            proposed.push_back(&name);
    }
    if (proposed.empty())
        return;
    const int entries = List2->ListCount();
    for (int n = 0; n < entries; ++n) {
        const std::string entry = List2->List(n);
        if (entry.compare(0, ItemIndent.size(), ItemIndent) != 0)
            continue;
        const std::string_view text = std::string_view(entry).substr(ItemIndent.size());
        for (const std::string* name : proposed) {
            if (text.find(*name) != std::string_view::npos) {
                List2->SetChecked(n, true);
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Texts. Lines are joined by a carriage return; names in capitals where the
// title gives them so.

std::string frmViewValue::CurrentHeadline() const
{
    const std::string n = std::to_string(CurrentItemCount);
    const std::string assess[2] = {"Assess:  Time Spent, Money Spent,", " and Current Effectiveness"};
    switch (SelectedStrategy) {
    case 2:
    case 7:
        return Lines({"Your " + n + " Current Initiatives (out of " + std::to_string(TotalNoItems) + " total)",
                      "You Spend Money On", "Where " + PEOnameslang, "May Have Financial Impact"});
    case 8:
        return Lines({"The " + n + " Current Initiatives", "Taking EXECUTIVE TIME", "Where " + PEOnameslang,
                      "May Provide Relief"});
    case AllItems: return Lines({"Your Current " + n + " Tactical HR Initiatives.", assess[0], assess[1]});
    default: {
        const std::string impacted = SelectedStrategy == 0   ? std::string("Revenue Generation.")
                                     : SelectedStrategy == 1 ? std::string("Revenue Protection.")
                                                             : SelectedStrategyName + ".";
        return Lines({"Your Current " + n + " Initiatives Impacting", impacted, assess[0], assess[1]});
    }
    }
}

std::string frmViewValue::NewHeadline() const
{
    const std::string m = std::to_string(NewItemCount);
    switch (SelectedStrategy) {
    case 2:
    case 7: return "";
    case 8:
        return Lines({"The " + m + " Current Initiatives", "Taking ADMINISTRATIVE SUPPORT TIME",
                      "Where " + PEOnameslang, "May Provide Relief"});
    case AllItems: return Lines({m + " NEW Services / Initiatives", "You'll Have Access To With ", PEOnameslang});
    default: {
        const std::string impacted = SelectedStrategy == 0   ? std::string("Revenue Generation")
                                     : SelectedStrategy == 1 ? std::string("Revenue Protection")
                                                             : SelectedStrategyName;
        return Lines({m + " NEW Services / Initiatives That May Impact", impacted, "You'll Have Access To With ",
                      PEOnameslang});
    }
    }
}

std::string frmViewValue::Title() const
{
    const std::string name = Upper(SelectedStrategyName);
    const std::string countLine = "(Impacted by " + std::to_string(CurrentItemCount + NewItemCount) + " of " +
                                  std::to_string(TotalNoItems) + " HR Tasks, Products, or Services Offered)";
    const std::string business = "Business Strategy:   " + name;
    const std::string value = "Business Value:   " + name;
    const char* const health = "  (Health Ins., Workers Comp, SUI)";
    switch (SelectedStrategy) {
    case 0:
    case 6: {
        const char* by = "(Choose one or more HR Strategies listed below to illustrate impact.)";
        switch (ImpactColumn) {
        case 27: by = "(By Impacting Turnover, Talent Attraction, and Employee Productivity)"; break;
        case 28: by = "(By Impacting Turnover and Talent Attraction)"; break;
        case 29: by = "(By Impacting Turnover and Employee Productivity)"; break;
        case 30: by = "(By Impacting Talent Attraction, and Employee Productivity)"; break;
        case 17: by = "(By Impacting Talent Attraction)"; break;
        case 18: by = "(By Impacting Employee Productivity)"; break;
        case 16: by = "(By Impacting Turnover)"; break;
        default: break;
        }
        return Lines({business, by});
    }
    case 1:
    case 4:
    case 5: return Lines({business, countLine});
    case 3: return Lines({business + health, countLine});
    case 2: return business;
    case 7:
    case 8: return value;
    case 10: return Lines({value + health, countLine});
    case AllItems:
        return Lines({"Human Resources Functional/Tactical Assessment:",
                      std::to_string(TotalNoItems) + " HR Tasks, Products, or Services Offered"});
    default: return Lines({value, countLine});
    }
}

std::string frmViewValue::ImpactNote() const
{
    const std::string& name = SelectedStrategyName;
    const std::string secondReport =
        "HR Strategy #3:  \"Business and Asset Protection\" combines both of those Initiatives into a single report.";
    switch (SelectedStrategy) {
    case 0:
    case 6:
        return std::string(SelectedStrategy == 0 ? "The Business Strategy to \"" : "The Business Strategy of \"") +
               name + "\" can be significantly impacted by 4 of the 7 HR Strategies shown to the left:\r\r" +
               "      #1. Leveraging Time  (This report must be generated separately.)\r\r\r\r\r\r" +
               "(Check the Strategic HR Impact areas above that you'd like to see in this combined report.)";
    case 1:
        return "The Business Strategy to \"" + name +
               "\" can also be significantly impacted by Turnover, as a whole Strategic Issue itself, in additional "
               "to just the shorter list of important Items above, which apply to all employees.\r\r"
               "If Turnover is a problem in your company, ensure you review that report too, to evaluate the "
               "offering's impact on that area.";
    case 4:
        return "The Business Strategy of \"" + name +
               "\" is separated here from \"Cost Avoidance - Fines\" to show HR issues that can cause or prevent "
               "problems TYPICALLY STARTED BY EMPLOYEES, rather than the Government.  (But nothing's for sure!)\r\r" +
               secondReport;
    case 5:
        return "The Business Strategy of \"" + name +
               "\" is separated here from \"Cost Avoidance - Lawsuits\" to show HR issues that can cause or prevent "
               "problems TYPICALLY STARTED BY THE GOVERNMENT, rather than by Employees.  (But nothing's for "
               "sure!)\r\r" +
               secondReport;
    default: return "";
    }
}

// ---------------------------------------------------------------------------
// "List By Impact Rank". Ticking it while nothing is ranked ranks the
// catalogue by number of impacts, and says so.

void frmViewValue::Check2_Click()
{
    using PublicVariables::CreateImpactSheets;
    if (Check2->Value() != vbUnchecked) {
        if (CreateImpactSheets == 0) {
            RankingTaskList::RankTaskList(true);
            frmHome& home = frmHome::instance();
            Menus::SetChecked(&home, "mnuNumberRankedLists", true);
            Menus::SetChecked(&home, "mnuNotRankedLists", false);
            CreateImpactSheets = 1;
            if (!Preferences::WriteKept(Preferences::Key::CreateImpactSheets, 1))
                Preferences::ShowNotKept({Preferences::Key::CreateImpactSheets.name});
            Dialogs::MsgBox(
                "The lists here will now be ranked by how many (non-weighted) Strategic/Tactical areas each HR item "
                "impacts.\n\nIf you want them ranked by their 'weighted value' of the Strategic and Tactical areas "
                "they impact, go to Custom Business Value Solutions (Excel) > 'Impact Rank' Options for Solutions "
                "Worksheets and check By Weighted Value of Strategic/Tactical Inputs.\n\nThen come back and use "
                "this Value Illustration Screen.",
                Dialogs::vbOKOnly + Dialogs::vbInformation,
                PublicVariables::ProductCode + " Impact Ranking Options...");
        }
        RankingTaskList::CopyAnswersToRankedList();
        SetUpLists();
        FillList1Ranked();
        FillList2Ranked();
    } else {
        SetUpLists();
        FillList1();
        FillList2();
    }
    // The graph follows the order the lists now have (ranked, or nothing to
    // weigh once the ranking is gone).
    RefreshBarGraph();
}
