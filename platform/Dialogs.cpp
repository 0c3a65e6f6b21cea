/*
 * Turns the program's message and input boxes into requests and hands them to a backend. MsgBox
 * and InputBox settle the title first, then call Active(), which picks the installed backend or,
 * without one, the Qt dialogs. The Qt backend decodes the style number into icon, buttons and
 * default button, and translates the button clicked back into an Answer value. The application
 * title and the backend pointer are shared by the whole process.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace Dialogs {
namespace {

std::string& TitleStore()
{
    static std::string title;
    return title;
}

// A window manager cuts a title that is wider than its window ("Vant...ware"):
// the box is made wide enough for its whole title, in the bold face title
// bars use, beside the title bar's icon and buttons.
void FitTitle(QMessageBox& box)
{
    QFont font = QApplication::font();
    font.setBold(true);
    // Adds a quarter to the text's width and 120 pixels for icon and buttons: a title 400 pixels
    // wide asks for 620.
    const int titleBar = QFontMetrics(font).horizontalAdvance(box.windowTitle()) * 5 / 4 + 120;
    // A message box takes its size from its layout, so the width is forced by a spacer of no
    // height in a new last row across all columns. The title must already be set on the box, as it
    // is measured from there.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleBar, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

class QtBackend : public Backend {
public:
    int messageBox(const MessageBoxRequest& request) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(QString::fromStdString(request.title));
        box.setText(QString::fromStdString(DisplayText(request.text)));
        box.setTextFormat(Qt::PlainText);
        // The style is a sum of independent parts. For example 292 = 4 + 32 + 256 gives the
        // buttons vbYesNo, the icon vbQuestion and the second button as default.
        switch (request.icon()) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }

        struct Choice {
            QMessageBox::StandardButton button;
            int answer;
        };
        // The order matters: the default button is an index into this list, and the first entry is
        // the fallback answer when the box is closed.
        std::vector<Choice> choices;
        switch (request.buttons()) {
        case vbOKCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: choices = {{QMessageBox::Ok, vbOK}}; break;
        }
        QMessageBox::StandardButtons buttons;
        for (const auto& c : choices)
            buttons |= c.button;
        box.setStandardButtons(buttons);
        std::size_t defaultIndex = 0;
        if (request.style & vbDefaultButton2)
            defaultIndex = 1;
        if (request.style & vbDefaultButton3)
            defaultIndex = 2;
        // Asking for the third button of a two-button box gives index 2, which is out of range; no
        // default is then set and the toolkit chooses.
        if (defaultIndex < choices.size())
            box.setDefaultButton(choices[defaultIndex].button);
        // Closing the box without a button: Cancel where there is one.
        int closeAnswer = choices.front().answer;
        for (const auto& c : choices)
            if (c.answer == vbCancel)
                closeAnswer = vbCancel;
        // Without this case, closing a Yes/No box would fall back to the first choice, which is
        // Yes.
        if (request.buttons() == vbYesNo) {
            // no Cancel: the window's close button is the last choice
            box.setEscapeButton(QMessageBox::No);
            closeAnswer = vbNo;
        }

        FitTitle(box);
        box.exec();
        // The clicked button is compared by pointer with the box's own buttons. If none matches,
        // as when no button was clicked, closeAnswer stands.
        auto* clicked = box.clickedButton();
        for (const auto& c : choices)
            if (clicked == box.button(c.button))
                return c.answer;
        return closeAnswer;
    }

    bool inputBox(const InputBoxRequest& request, std::string& answer) override
    {
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(QString::fromStdString(request.title));
        dialog.setLabelText(QString::fromStdString(DisplayText(request.prompt)));
        dialog.setTextValue(QString::fromStdString(request.defaultText));
        dialog.setInputMode(QInputDialog::TextInput);
        // On Cancel the caller's answer is left untouched.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        answer = dialog.textValue().toStdString();
        return true;
    }
};

// The pointer is not owned: whoever installs a backend must keep it alive until another one, or
// nullptr, is installed.
Backend*& CurrentBackend()
{
    static Backend* backend = nullptr;
    return backend;
}

Backend& Active()
{
    static QtBackend qt;
    Backend* b = CurrentBackend();
    return b ? *b : qt;
}

// Order of preference: the box's own title, the title set for the application, then the toolkit's
// application name.
std::string ResolveTitle(const std::string& title)
{
    if (!title.empty())
        return title;
    if (!TitleStore().empty())
        return TitleStore();
    return QApplication::applicationName().toStdString();
}

}  // namespace

void SetBackend(Backend* backend)
{
    CurrentBackend() = backend;
}

void SetApplicationTitle(const std::string& title)
{
    TitleStore() = title;
}

const std::string& ApplicationTitle()
{
    return TitleStore();
}

int MsgBox(const std::string& text, int style, const std::string& title)
{
    return Active().messageBox({text, style, ResolveTitle(title)});
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText)
{
    // Cancel and an accepted empty entry both come back as the empty text, so a caller cannot tell
    // them apart.
    std::string answer;
    if (!Active().inputBox({prompt, ResolveTitle(title), defaultText}, answer))
        return {};
    return answer;
}

// A carriage return writes the line break and swallows a line feed right after it, so "a\r\nb\rc"
// becomes "a\nb\nc" and not a text with a blank line. The result is no longer than the input, so
// the reserved size is enough.
std::string DisplayText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace Dialogs
