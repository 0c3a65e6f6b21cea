// The pyramid's item list: its fill for the selected box, its font size and
// column links, the impact note's button and the value flow of one clicked
// item up the pyramid.
#include "screens/pyramid/frmHRVPyr.h"

#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/forms/ColumnList.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Twips.h"
#include "screens/pyramid/PyramidLook.h"
#include "survey/frmSurvey.h"

#include <QString>

#include <string>
#include <vector>

namespace {

using namespace PyramidLook;
using PublicVariables::IsFlagged;
using PublicVariables::Qendraarray;
using PublicVariables::TacticsArrayAndStartStopNumbers;

const char* const ItemIndent = "          ";  // ten blanks before an item's text

bool IsContinued(const std::string& entry)
{
    return entry.find("continued") != std::string::npos;
}

// Strips blanks only, not tabs. List1_Click relies on this to turn an indented list entry back
// into the item's text.
std::string TrimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // A text of nothing but blanks gives an empty string; without this test substr would throw on
    // npos.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Upper(const std::string& text)
{
    // Goes through QString so that letters outside ASCII are raised too, which a byte-wise toupper
    // would miss in UTF-8.
    return QString::fromStdString(text).toUpper().toStdString();
}

}  // namespace

int frmHRVPyr::ColumnCountFor(int entries, double listHeightTwips)
{
    // The ratio is the number of columns the entries would fill. At a height of 2090 twips a
    // column holds 10 entries, so 25 entries give 2.5 and thus 3 columns, 10 give exactly 1 and
    // stay in one column, and 50 or more stop at 5.
    const float r = static_cast<float>(entries) / (static_cast<float>(listHeightTwips) / 209.0f);
    if (r > 1 && r < 5)
        return static_cast<int>(r) + 1;
    return r >= 5 ? 5 : 1;
}

// Works from SelectedBox, ObjectiveColumn and GroupByLifecycle, so a caller selecting one of the
// boxes 0-13 must set ObjectiveColumn first.
void frmHRVPyr::FillList1()
{
    // filled at once: a refill with the same items asks for no paint
    std::vector<std::string> items;
    // The impact notes of boxes 2, 7 and 8 and the quick print quote this count, so those notes
    // have to be shown after the fill.
    ListedItemCount = 0;
    const bool allTasks = SelectedBox == AllTasks;
    // All tasks is numbered above the tactic boxes and must be excluded here. For a tactic box the
    // row loop below never runs, which leaves the list and headline empty; FillTacticList fills
    // them instead.
    const bool tactic = SelectedBox >= 14 && !allTasks;

    // The survey's section list: each entry that does not say "continued"
    // starts a section of 25 rows a page, the entries after it that do add a
    // page each.
    const std::vector<std::string> sections = frmSurvey::instance().SectionEntries();
    int first = 1;
    for (std::size_t i = 0; i < sections.size();) {
        std::size_t pages = 1;
        while (i + pages < sections.size() && IsContinued(sections[i + pages]))
            ++pages;
        // A first section with one continued entry has 2 pages and covers rows 1 to 50; the next
        // section then starts at row 51.
        const int last = first + 25 * static_cast<int>(pages) - 1;
        // The heading goes in before it is known whether the section has items, and is taken out
        // again below if none followed.
        if (GroupByLifecycle)
            items.push_back("  " + Upper(TrimBlanks(sections[i])));
        bool any = false;
        for (int row = first; row <= last && row <= PublicVariables::LastProfileRow && !tactic; ++row) {
            const std::string& text = Qendraarray(row, 0).text();
            // With all tasks selected the flag is not tested, so an ObjectiveColumn left from an
            // earlier box does no harm.
            if (text.empty() || (!allTasks && !IsFlagged(Qendraarray(row, ObjectiveColumn))))
                continue;
            items.push_back(ItemIndent + text);
            ++ListedItemCount;
            any = true;
        }
        if (GroupByLifecycle && !any)
            items.pop_back();  // a heading without items
        first = last + 1;
        i += pages;
    }
    List1->SetItems(items);

    const std::string grouped =
        GroupByLifecycle ? "\r(Shown where they INITIALLY fall (task-wise) in the Employee Lifecycle.)" : "";
    const std::string count = std::to_string(ListedItemCount);
    if (allTasks)
        Label3->SetCaption(count + " HR Tasks, Products, or Services that can impact Profitability in many ways." +
                           grouped);
    else if (!tactic)
        Label3->SetCaption(count + " of " + std::to_string(PublicVariables::TotalNoItems) +
                           " HR Tasks, Products, or Services may impact the objective of \"" +
                           Label2[SelectedBox]->Caption() + "\"." + grouped);
    else
        Label3->SetCaption("");
    List1->SetForeColor(allTasks ? ListGrey : ListBlue);
    List1->SetColumns(ColumnCountFor(ListedItemCount, Twips::Height(List1)));
}

void frmHRVPyr::Label7_Click(int Index)
{
    switch (Index) {
    case 0:
    case 1:
        List1->SetFontSize(List1->FontSize() + (Index == 0 ? 1 : -1));
        ApplyListHeight();
        break;
    case 2: List1->SetColumns(List1->Columns() + 1); break;
    case 3: List1->SetColumns(List1->Columns() - 1); break;
    default: break;
    }
}

void frmHRVPyr::Command1_Click()
{
    Frame1->SetVisible(false);
}

void frmHRVPyr::List1_Click()
{
    // Grouping stays disabled until a box 0-13 is pressed or the show is revealed or reset.
    Menus::SetEnabled(this, "mnuGroupByEmployeeLifecycle", false);
    if (PyramidStep < 30)
        return;
    if (!PublicVariables::ClickedHRPyramidList) {
        Dialogs::MsgBox("Since doing or having any or all of the listed HR Items takes either Time and/or Money,\r\r"
                        "Clicking on any Item in this list shows its Value Flow up the HR Value Pyramid,\r\r"
                        "in all areas EXCEPT 'HR Expense Management' and 'Leveraging Time'.",
                        Dialogs::vbOKOnly, "One-Time Menu Instruction Prompt");
        PublicVariables::ClickedHRPyramidList = true;
        Preferences::Write(Preferences::Key::ClickedHRPyramidList, true);
    }
    // Reset first, then greyed: greying changes only colours and markers, so the font sizes come
    // from the reset.
    Looks looks = ResetLooks();
    Frame1->SetVisible(false);
    // The quick print refuses to run after an item click, until a box is selected again.
    ObjectiveSelected = false;
    GreyAllBoxes(looks);

    const std::string text = TrimBlanks(List1->List(List1->ListIndex()));
    int itemRow = 0;
    // The first row with exactly this text wins if an item occurs twice.
    for (int row = 1; row <= PublicVariables::LastProfileRow && !itemRow; ++row)
        if (!text.empty() && Qendraarray(row, 0).text() == text)
            itemRow = row;
    if (!itemRow) {  // a section heading
        ApplyLooks(looks);
        Label3->SetCaption("");
        return;
    }
    std::string section;
    // Row 2 of the array holds each section's last profile row. The first one not below the item's
    // row names its section: with ends at 25 and 75, an item in row 30 belongs to the second.
    for (int k = 0; k < 18; ++k)
        if (TacticsArrayAndStartStopNumbers(2, k).toNumber() >= itemRow) {
            section = TacticsArrayAndStartStopNumbers(0, k).toString();
            break;
        }

    // These are the columns of the ValueFlow table; flags in several of them add up, each lighting
    // its own boxes.
    for (int column : {14, 15, 16, 17, 18, 19, 26, 31, 32})
        if (IsFlagged(Qendraarray(itemRow, column)))
            LightValueFlow(looks, column);
    for (int column = 33; column <= 43; ++column)
        if (IsFlagged(Qendraarray(itemRow, column))) {
            // Column 33 belongs to box 14 and column 43 to box 24, the reverse of the k + 19 used
            // when a tactic box is pressed.
            const int box = 14 + (column - 33);
            LightBox(looks, box, false);
            ShowMarker(looks, box, Up, TacticFlowTop);
        }
    ApplyLooks(looks);
    // An item of up to 37 characters gets a line break before "but"; the length is taken from the
    // QString, so an accented letter does not count as several bytes.
    Label3->SetCaption("The item \"" + text + "\" generally falls INITIALLY under the HR Tactic of \"" + section +
                       "\"," + (QString::fromStdString(text).size() <= 37 ? "\r" : "") +
                       " but has effects in other blue Tactical areas shown too.");
}
