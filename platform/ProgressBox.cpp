/*
 * Shows a cancellable busy dialog for a wait that lasts longer than half a second. Open() settles
 * the title and asks the installed backend, or the Qt one, for a box; the Qt box starts a timer
 * and builds its dialog only when that fires. The timer and Cancel both need a running event loop,
 * and destroying the box ends whichever stage it has reached.
 */
#include "platform/ProgressBox.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

namespace ProgressBox {
namespace {

// A wait shorter than this shows no box at all.
constexpr int AppearAfterMs = 500;

class QtBox : public Box {
public:
    QtBox(Request request, std::function<void()> cancel) : request_(std::move(request)), cancel_(std::move(cancel))
    {
        timer_.setSingleShot(true);
        // The timer is a member, so a box destroyed before the timeout takes it along and show()
        // never runs.
        QObject::connect(&timer_, &QTimer::timeout, [this] { show(); });
        timer_.start(AppearAfterMs);
    }
    ~QtBox() override
    {
        delete dialog_;
        // Override cursors form a stack: restoring one this box never set would undo someone
        // else's.
        if (busyCursor_)
            QApplication::restoreOverrideCursor();
    }
    // The connected lambdas hold this object's address, so it must stay where it was made.
    QtBox(const QtBox&) = delete;
    QtBox& operator=(const QtBox&) = delete;

private:
    void show()
    {
        dialog_ = new QProgressDialog(QApplication::activeWindow());
        auto* label = new QLabel(QString::fromStdString(Dialogs::DisplayText(request_.text)));
        label->setTextFormat(Qt::PlainText);
        dialog_->setLabel(label);
        dialog_->setWindowTitle(QString::fromStdString(request_.title));
        dialog_->setCancelButtonText("Cancel");
        dialog_->setRange(0, 0);  // a busy bar: how long the wait takes is not known
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setWindowModality(Qt::ApplicationModal);
        QObject::connect(dialog_, &QProgressDialog::canceled, [this] { cancel_(); });
        QApplication::setOverrideCursor(Qt::BusyCursor);
        busyCursor_ = true;
        dialog_->show();
    }

    Request request_;
    std::function<void()> cancel_;
    QTimer timer_;
    // The pointer then turns null, and the destructor's delete does nothing.
    QPointer<QProgressDialog> dialog_;  // its parent window may take it along
    bool busyCursor_ = false;
};

// Without a graphical application (a tool run on its own) there is no box.
class NoBox : public Box {};

class QtBackend : public Backend {
public:
    std::unique_ptr<Box> open(const Request& request, std::function<void()> cancel) override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return std::make_unique<NoBox>();
        return std::make_unique<QtBox>(request, std::move(cancel));
    }
};

Backend*& CurrentBackend()
{
    static Backend* backend = nullptr;
    return backend;
}

}  // namespace

void SetBackend(Backend* backend)
{
    // Only the pointer is kept: the caller owns the backend and must keep it alive until another
    // is installed.
    CurrentBackend() = backend;
}

std::unique_ptr<Box> Open(const std::string& text, std::function<void()> cancel, const std::string& title)
{
    static QtBackend qt;
    Backend& backend = CurrentBackend() ? *CurrentBackend() : qt;
    std::string resolved = title.empty() ? Dialogs::ApplicationTitle() : title;
    // With neither a given title nor an application title, the Qt application name is the last
    // resort.
    if (resolved.empty() && QCoreApplication::instance())
        resolved = QCoreApplication::applicationName().toStdString();
    return backend.open({text, resolved}, std::move(cancel));
}

}  // namespace ProgressBox
