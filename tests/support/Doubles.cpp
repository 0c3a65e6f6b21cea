/*
 * Answers the boxes, waits and program starts of the code under test from what the test set up
 * beforehand, and keeps a record of each for the test to read afterwards. A call is recorded first
 * and answered second, so a refused or failing call is in the record too. Dialog replies come from
 * queues in the order they were added. The functions at the end hand out one object each per
 * process, which is how the test and the program share the same queues and records.
 */
#include "support/Doubles.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace TestDoubles {

int ScriptedDialogs::messageBox(const Dialogs::MessageBoxRequest& request)
{
    boxes.push_back({request.title, request.text, request.style});
    // ADD_FAILURE marks the test as failed but does not leave the function, so a reply must still
    // be chosen below. Yes/No boxes are handled apart because they have no OK or Cancel:
    // unscripted they get No, or Yes with acceptUnscripted.
    if (answers.empty()) {
        const bool hasCancel = request.buttons() == Dialogs::vbOKCancel || request.buttons() == Dialogs::vbYesNoCancel ||
                               request.buttons() == Dialogs::vbRetryCancel;
        if (!acceptUnscripted)
            ADD_FAILURE() << "unexpected message box \"" << request.title << "\": " << request.text;
        if (request.buttons() == Dialogs::vbYesNo)
            return acceptUnscripted ? Dialogs::vbYes : Dialogs::vbNo;
        if (request.buttons() == Dialogs::vbYesNoCancel)
            return acceptUnscripted ? Dialogs::vbYes : Dialogs::vbCancel;
        return hasCancel && !acceptUnscripted ? Dialogs::vbCancel : Dialogs::vbOK;
    }
    // A queued answer is returned as it stands, without a check against the box's buttons, so the
    // test must queue one the box has.
    const int a = answers.front();
    answers.pop_front();
    return a;
}

bool ScriptedDialogs::inputBox(const Dialogs::InputBoxRequest& request, std::string& answer)
{
    inputBoxes.push_back({request.title, request.prompt, request.defaultText});
    if (inputs.empty()) {
        if (!acceptUnscripted)
            ADD_FAILURE() << "unexpected input box \"" << request.title << "\": " << request.prompt;
        answer = request.defaultText;
        return acceptUnscripted;
    }
    // Copied out before pop_front destroys the element. An entry without a value is a cancelled
    // box: the result is false and `answer` keeps what the caller had in it.
    auto next = inputs.front();
    inputs.pop_front();
    if (!next)
        return false;
    answer = *next;
    return true;
}

void ScriptedDialogs::reset()
{
    answers.clear();
    inputs.clear();
    boxes.clear();
    inputBoxes.clear();
    acceptUnscripted = false;
}

namespace {

// The timer is a member, so a box destroyed before its timeout takes the timer with it and never
// counts as shown. The timeout needs a running event loop, and `owner` must outlive the box
// because it is held by reference.
class ScriptedBox : public ProgressBox::Box {
public:
    ScriptedBox(ScriptedProgress& owner, ShownProgress box, std::function<void()> cancel)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [&owner, box, cancel] {
            owner.shown.push_back(box);
            if (owner.cancels > 0)
                --owner.cancels;
            else
                ADD_FAILURE() << "unexpected progress box \"" << box.title << "\": " << box.text;
            cancel();
        });
        // The delay is read here, once: a test must change appearAfterMs before the wait opens.
        timer_.start(owner.appearAfterMs);
    }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<ProgressBox::Box> ScriptedProgress::open(const ProgressBox::Request& request,
                                                        std::function<void()> cancel)
{
    opened.push_back({request.title, request.text});
    return std::make_unique<ScriptedBox>(*this, opened.back(), std::move(cancel));
}

void ScriptedProgress::reset()
{
    // Must stay equal to the member's initial value in the class, or tests after a reset would
    // wait differently from the first.
    appearAfterMs = 5000;
    cancels = 0;
    opened.clear();
    shown.clear();
}

bool RecordingShell::open(const std::string& target)
{
    opened.push_back(target);
    return succeed;
}

bool RecordingShell::start(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingFolder)
{
    started.push_back({program, arguments, workingFolder});
    return succeed;
}

void RecordingShell::reset()
{
    opened.clear();
    started.clear();
    succeed = true;
}

ScriptedDialogs& dialogs()
{
    static ScriptedDialogs d;
    return d;
}

ScriptedProgress& progress()
{
    static ScriptedProgress p;
    return p;
}

RecordingShell& shell()
{
    static RecordingShell s;
    return s;
}

Printing::RecordingPrinter& printer()
{
    static Printing::RecordingPrinter p;
    return p;
}

// Handed out by reference so that callers can both count up and set it back to zero.
int& endCalls()
{
    static int calls = 0;
    return calls;
}

}  // namespace TestDoubles
