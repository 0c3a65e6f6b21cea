#pragma once

#include <string>

// Message and input boxes. Every box of the program goes through here, so
// that tests can answer them. Texts break lines at carriage returns (13) and
// line feeds (10); the carriage returns stay in the text until it is shown.
namespace Dialogs {

// Buttons and icons combine by addition, as the old toolkit's styles did.
enum Style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum Answer : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

struct MessageBoxRequest {
    std::string text;
    int style = vbOKOnly;
    std::string title;  // already resolved: never empty
    int buttons() const { return style & 7; }
    int icon() const { return style & 0x70; }
};

struct InputBoxRequest {
    std::string prompt;
    std::string title;  // already resolved: never empty
    std::string defaultText;
};

// Where the boxes go: the real one shows Qt dialogs; tests install a double.
class Backend {
public:
    virtual ~Backend() = default;
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    // Returns false when the box was cancelled.
    virtual bool inputBox(const InputBoxRequest& request, std::string& answer) = 0;
};

// Installs the backend that answers the boxes (nullptr: the Qt backend).
void SetBackend(Backend* backend);

// The title used when a box gives none.
void SetApplicationTitle(const std::string& title);
const std::string& ApplicationTitle();

// Shows a message box and returns the button pressed. Closing a box without a
// button counts as Cancel where the box has one, else as its only or first
// button.
int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = {});

// Shows an input box; returns the typed text, or the empty text on Cancel.
std::string InputBox(const std::string& prompt, const std::string& title = {}, const std::string& defaultText = {});

// The text as shown on screen: CR LF, lone CR and lone LF each become one line
// break.
std::string DisplayText(const std::string& text);

}  // namespace Dialogs
