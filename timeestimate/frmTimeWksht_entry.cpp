// The time-factor form's entry: focus and keys of the factor boxes, the
// check on leaving a box, the combo-box corrections and the labels' help.
#include "timeestimate/frmTimeWksht.h"

#include "platform/Dialogs.h"
#include "platform/forms/Controls.h"
#include "platform/forms/InputCodes.h"
#include "timeestimate/frmTimeWksht_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <map>

using namespace TimeWkshtParts;

// Turns the Qt focus and key events of the factor controls into the form's
// event procedures. Only a focus change inside the form counts: a message
// box, a drop-down list or another window taking the focus is no leave, so
// a refused entry is reported once, not again by its own message box. The
// leave check runs once the focus change is complete, so its message box
// and its taking back of the focus never interrupt one.
class TimeEntryHooks : public QObject {
public:
    TimeEntryHooks(frmTimeWksht& form) : QObject(&form), form_(form) {}

    void Watch(QWidget* control, bool combo, int index)
    {
        controls_[control] = {combo, index};
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto found = controls_.find(watched);
        if (found == controls_.end())
            return false;
        Control& control = found->second;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (control.combo || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
                return false;
            int ascii = 13;
            form_.Text1_KeyPress(control.index, ascii);
            form_.Text1_KeyDown(control.index, 13, Input::ShiftCode(key->modifiers()));
            return true;
        }
        case QEvent::FocusIn: {
            // The box that has the focus when the form opens gets it with the
            // window; it is entered all the same, so that leaving it checks it.
            // Only the window coming back to a box that kept the focus (after
            // a message box, or from another window) is no entry.
            const bool entered = !control.focused;
            control.focused = true;
            if (control.combo || (!WithinForm(*static_cast<QFocusEvent*>(event)) && !entered))
                return false;
            // The box's own focus handling (the selection a Tab gives) first.
            static_cast<QObject*>(watched)->event(event);
            form_.Text1_GotFocus(control.index);
            return true;
        }
        case QEvent::FocusOut: {
            if (!WithinForm(*static_cast<QFocusEvent*>(event)) || !control.focused)
                return false;
            control.focused = false;
            if (form_.notLeaving_ == watched) {
                form_.notLeaving_ = nullptr;
                return false;
            }
            const bool combo = control.combo;
            const int index = control.index;
            QMetaObject::invokeMethod(
                &form_,
                [form = &form_, combo, index] {
                    if (combo)
                        form->Combo1_LostFocus(index);
                    else
                        form->Text1_LostFocus(index);
                },
                Qt::QueuedConnection);
            return false;
        }
        default: return false;
        }
    }

private:
    struct Control {
        bool combo = false;
        int index = 0;
        bool focused = false;
    };

    static bool WithinForm(const QFocusEvent& event)
    {
        return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
    }

    frmTimeWksht& form_;
    std::map<QObject*, Control> controls_;
};

void frmTimeWksht::HookEntryEvents()
{
    auto* hooks = new TimeEntryHooks(*this);
    for (int i = 0; i < 15; ++i)
        hooks->Watch(Text1[static_cast<std::size_t>(i)], false, i);
    for (int i = 0; i < 3; ++i)
        hooks->Watch(Combo1[static_cast<std::size_t>(i)], true, i);
}

// From the caret (or the selection's start) to the end of the text, so a
// box entered at its start has its whole text selected.
void frmTimeWksht::Text1_GotFocus(int Index)
{
    QLineEdit* box = Text1[static_cast<std::size_t>(Index)];
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    box->setSelection(start, static_cast<int>(box->text().length()) - start);
}

void frmTimeWksht::Text1_KeyPress(int, int& KeyAscii)
{
    if (KeyAscii == 13)
        KeyAscii = 0;
}

// Enter (or Tab, where it reaches the box) confirms the entry and goes on
// to the next text box. A refused entry keeps the focus, reported once.
void frmTimeWksht::Text1_KeyDown(int Index, int KeyCode, int)
{
    if (KeyCode != 13 && KeyCode != 9)
        return;
    if (!CheckTextBox(Index))
        return;
    if (Index < 14)
        Text1[static_cast<std::size_t>(Index) + 1]->setFocus(Qt::OtherFocusReason);
}

void frmTimeWksht::Text1_LostFocus(int Index)
{
    CheckTextBox(Index);
}

bool frmTimeWksht::CheckTextBox(int Index)
{
    const bool accepted = AcceptedEntry(TextBoxColumn(Index)).has_value();
    if (Index == 0 && !accepted) {
        RefuseEntry(0, "Enter a valid number greater than zero.");
        return false;
    }
    if (!accepted)
        RefuseEntry(Index, "Enter a valid number.");
    Skipping([this] { UpdateGrowthLine(); });
    RefreshShownSummary();
    return accepted;
}

void frmTimeWksht::RefuseEntry(int Index, const char* message)
{
    QLineEdit* box = Text1[static_cast<std::size_t>(Index)];
    Dialogs::MsgBox(message, Dialogs::vbCritical, EntryTitle);
    // The control the focus went to gives it back without leaving: it was
    // never entered. Focus events are sent at once, so the mark is spent
    // when setFocus returns.
    QWidget* current = QApplication::focusWidget();
    notLeaving_ = current != box ? current : nullptr;
    box->setFocus(Qt::OtherFocusReason);
    notLeaving_ = nullptr;
    Text1_GotFocus(Index);
}

// Leaving any of the three puts all three right, silently.
void frmTimeWksht::Combo1_LostFocus(int)
{
    if (!AcceptedEntry(9))
        Combo1[0]->setEditText("52");
    if (const std::string payroll = FactorText(10); payroll != "Yes" && payroll != "No")
        Combo1[1]->setEditText("Yes");
    if (!AcceptedEntry(17))
        Combo1[2]->setEditText("1");
    RefreshShownSummary();
}

namespace {

const char* const HelpTexts[18] = {
    "Self explanatory.",
    "Number of states employees work in.",
    "Self explanatory.",
    "Payroll service, versus doing payroll internally.\r\rTHIS PROGRAM ASSUMES 'INTERNAL' PAYROLL IS DONE USING SOME "
    "TYPE OF SOFTWARE AND NOT 'MANUALLY'.\r\rIf payroll is truly done 'manually', the estimated time numbers for "
    "payroll related things should be increased by a factor of 2 to 3.",
    "Total number of new hires per year.",
    "Total number of terminations per year.",
    "Total number of unemployment claims per year, regardless of whether valid or contested.",
    "Of the total number of unemployment claims, how many does the company contest (which typically involves a "
    "hearing)?",
    "Self explanatory.",
    "Total number of 'significant' employee claims, regardless of whether they go to court.  (i.e., Age "
    "discrimination related; sexual harassment; wrongful termination; wage and hour issues; disability related; etc., "
    "etc.)",
    "On a scale of 1 to 10 examples of scaled risk factor would be:\r1: totally administrative/clerical    2: exposure "
    "outside of office - sales, deliveries, etc., medical practice     3: restaurant     4: autobody shop     5: "
    "printing company     6: sheet metal shop     7: inside electricians     8: trucking     9: building erection     "
    "10: roofing\r\rThese are just examples.  Client's exact profession/profile may not be listed here.",
    "Total number of 'significant' disciplinary actions per year, typically involving counseling and/or probation "
    "and/or written documentation.",
    "Of items taking both Executive and Administrative Support time, approximately what percentage of the total time "
    "on the item is bourne by Executives?",
    "Of the total time a company spends on these Employment related issues, approximately what percentage relief will "
    "your services offer them?\r\rNote:  If you just want to create to TOTAL Estimated Hours Report, without a portion "
    "of them saved, enter zero (0).",
    "What is the average hourly COST of the Executive time spent on these employment related issues?",
    "What is the average hourly VALUE (in profits) of this Executive time spent on these employment related issues?",
    "What is the average hourly COST of the Administrative Support time spent on these employment related issues?",
    "What is the average hourly VALUE of the Administrative Support time spent on these employment related "
    "issues?\r\rNote:  It is very difficult to obtain a direct value estimate here.  Thus it's critical to note on "
    "the worksheet the 'Leveraged Value' of the Administrative Support time freed up.",
};

}  // namespace

// A shown summary keeps the box; otherwise the label's help shows there.
void frmTimeWksht::Label1_MouseMove(int Index, int, int, double, double)
{
    if (Command3->text() != ViewSummaryCaption)
        return;
    Label2->SetCaption(Label1[static_cast<std::size_t>(Index)]->Caption() + "\r\r" + HelpTexts[Index]);
}
