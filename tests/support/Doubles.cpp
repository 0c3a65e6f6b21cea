#include "support/Doubles.h"

#include <gtest/gtest.h>

namespace TestDoubles {

int ScriptedDialogs::messageBox(const Dialogs::MessageBoxRequest& request)
{
    boxes.push_back({request.title, request.text, request.style});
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

int& endCalls()
{
    static int calls = 0;
    return calls;
}

}  // namespace TestDoubles
