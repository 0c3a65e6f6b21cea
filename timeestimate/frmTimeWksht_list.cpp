// The time-factor form's offering-list commands: trimming to the client's
// size and status, resetting, and omitting checked items by hand.
#include "timeestimate/frmTimeWksht.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Controls.h"
#include "timeestimate/TimeFactors.h"
#include "timeestimate/frmTimeWksht_parts.h"
#include "tools/zTestModuleForStuff.h"

#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace {

namespace PV = PublicVariables;
using namespace TimeWkshtParts;

std::string ResetMessage(int items)
{
    return "Offering list is reset to include all " + std::to_string(items) + " HR tasks, products, and services.";
}

}  // namespace

// Changes captions only, not the list itself, so both reset paths call it after the list has been
// reset and refilled.
void frmTimeWksht::ShowListUntrimmed()
{
    Command4->setText("Auto-Modify HR List");
    Label7->SetCaption("Modify HR List to reflect applicable laws based on Size, Union?, or Gov't Contractor?.");
}

void frmTimeWksht::Command4_Click()
{
    // Taken before the toggle below, because the same call both trims and resets. This earlier
    // state tells which of the two has just happened and picks the branch after it.
    const bool trimmed = PV::HRListModified;
    // Only trimming needs the employee count, so a reset goes through even when the box holds no
    // number.
    if (!trimmed && !TypedNumber(7)) {
        // The list would be trimmed by a count that is none: nothing changes.
        Dialogs::MsgBox("Enter a valid number greater than zero.", Dialogs::vbCritical, EntryTitle);
        Text1[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Row 0 gets the count and both flags as they stand on the form before the list call runs, so
    // values typed or ticked but not yet stored are in place by then.
    TimeFactors::Store(7, FactorValue(7));
    TimeFactors::Store(29, Variant(static_cast<int16_t>(Check1[0]->Value())));
    TimeFactors::Store(30, Variant(static_cast<int16_t>(Check1[1]->Value())));
    zTestModuleForStuff::AutoModifyOrResetHRList();
    RefillList1();
    if (trimmed) {
        ShowListUntrimmed();
        Command7->setEnabled(false);
        Dialogs::MsgBox(ResetMessage(PV::TotalNoItems));
        return;
    }
    // One result feeds the label, the count and the names: three removed items give "omit 3" and
    // three lines in the message.
    const std::vector<std::string> removed = zTestModuleForStuff::RemovedItems();
    const std::string count = std::to_string(removed.size());
    Command4->setText("Reset HR List");
    Label7->SetCaption("This clients HR List has been modified to omit " + count +
                       " non-applicable laws based on Size, Union?, or Gov't Contractor?.");
    Command7->setText("Reset HR List");
    Command7->setEnabled(true);
    std::string message = "The following " + count +
                          " items were removed from your HR list due to the Size, Union, and Gov't Contractor "
                          "selections made above:\n";
    for (const std::string& name : removed)
        message += "\n" + name;
    Dialogs::MsgBox(message);
}

void frmTimeWksht::Command5_Click()
{
    List1->setVisible(true);
    Command6->setVisible(true);
    Command7->setVisible(true);
    Command5->setVisible(false);
}

void frmTimeWksht::Command6_Click()
{
    // Items are gathered by name before the refill, which renews the list the check marks are read
    // from.
    std::vector<std::string> checked;
    for (int entry = 0; entry < List1->ListCount(); ++entry)
        if (List1->Checked(entry))
            checked.push_back(List1->List(entry));
    zTestModuleForStuff::OmitItems(checked);
    RefillList1();
    Command7->setEnabled(true);
    Command4->setText("Reset HR List");
}

void frmTimeWksht::Command7_Click()
{
    // Without this guard the toggle would trim an unmodified list instead of resetting it.
    if (!PV::HRListModified) {
        Dialogs::MsgBox("It's already been reset.");
        return;
    }
    zTestModuleForStuff::AutoModifyOrResetHRList();
    RefillList1();
    Command7->setEnabled(false);
    ShowListUntrimmed();
    // Counted after the refill, so the message gives the entries List1 now shows.
    Dialogs::MsgBox(ResetMessage(List1->ListCount()));
}
