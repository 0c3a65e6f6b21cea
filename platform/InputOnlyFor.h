#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// An application-wide event filter for a wait: of the user's input only
// what goes to one control and the controls inside it (or to a modal box,
// such as one the wait shows) is handled; every other window takes none, so
// no command can start while the wait runs. Install it on the application.
class InputOnlyFor : public QObject {
public:
    // `answering` may be nullptr: then only a modal box takes input.
    explicit InputOnlyFor(QWidget* answering) : answering_(answering) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Answers(const QObject* watched) const;

    QPointer<QWidget> answering_;
};
