#pragma once

#include "platform/Dialogs.h"
#include "platform/ProgressBox.h"
#include "platform/Shell.h"
#include "platform/printing/RecordingPrinter.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The doubles the shared test main installs for every test. Each test runs
// in a process of its own (the test main refuses to run more in one).
namespace TestDoubles {

struct ShownBox {
    std::string title;
    std::string text;
    int style = 0;
    int buttons() const { return style & 7; }
    int icon() const { return style & 0x70; }
};

struct ShownInput {
    std::string title;
    std::string prompt;
    std::string defaultText;
};

// Records every box and answers from queues; a box without a queued answer
// fails the test (and is answered with Cancel, or OK where it has no Cancel).
class ScriptedDialogs : public Dialogs::Backend {
public:
    int messageBox(const Dialogs::MessageBoxRequest& request) override;
    bool inputBox(const Dialogs::InputBoxRequest& request, std::string& answer) override;

    void answer(int button) { answers.push_back(button); }
    void type(const std::string& text) { inputs.emplace_back(text); }
    void cancelInput() { inputs.emplace_back(std::nullopt); }
    // Boxes answered without a queued answer are accepted with OK (for tests
    // that do not care about the boxes at all).
    bool acceptUnscripted = false;

    std::deque<int> answers;
    std::deque<std::optional<std::string>> inputs;
    std::vector<ShownBox> boxes;
    std::vector<ShownInput> inputBoxes;

    void reset();
};

struct ShownProgress {
    std::string title;
    std::string text;
};

// Records the box of every wait and presses Cancel when a box appears with
// one queued; a box that appears with none fails the test (and is
// cancelled, so that the wait ends). A box appears when its wait lasts
// appearAfterMs, far longer than any read in a test.
class ScriptedProgress : public ProgressBox::Backend {
public:
    std::unique_ptr<ProgressBox::Box> open(const ProgressBox::Request& request, std::function<void()> cancel) override;

    void pressCancel() { ++cancels; }
    int appearAfterMs = 5000;
    int cancels = 0;
    std::vector<ShownProgress> opened;  // every wait
    std::vector<ShownProgress> shown;   // the waits that lasted until their box appeared

    void reset();
};

struct StartedProgram {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;
};

class RecordingShell : public Shell::Backend {
public:
    bool open(const std::string& target) override;
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingFolder) override;

    std::vector<std::string> opened;
    std::vector<StartedProgram> started;
    bool succeed = true;
    void reset();
};

ScriptedDialogs& dialogs();
ScriptedProgress& progress();
RecordingShell& shell();
// The printer every test prints to (a recorder; set noPrinter for a machine
// without one).
Printing::RecordingPrinter& printer();
// How many times the program asked to end at once.
int& endCalls();
// The temporary folders the test main made for this process.
const std::string& configFolder();
const std::string& programFolder();

// Resets every double and empties the program folder (used between tests).
void resetAll();

}  // namespace TestDoubles
