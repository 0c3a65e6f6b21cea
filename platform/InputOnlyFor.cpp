/*
 * Filters the application's events during a wait. User input is swallowed unless it is meant for
 * the answering control, the active modal box or something inside them; other events, such as
 * paints and timers, pass.
 */
#include "platform/InputOnlyFor.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::Close:
        return true;
    default: return false;
    }
}

bool Within(const QWidget* outer, const QObject* watched)
{
    if (!outer)
        return false;
    // The same input reaches the filter twice, first for the native window and then for the
    // widget. Both must pass, or the control would receive nothing.
    if (const auto* widget = qobject_cast<const QWidget*>(watched))
        return widget == outer || outer->isAncestorOf(widget);
    // The window of the control: the toolkit hands the input on to it.
    const QWidget* top = outer->window();
    return top && watched == top->windowHandle();
}

}  // namespace

bool InputOnlyFor::eventFilter(QObject* watched, QEvent* event)
{
    // A close that code asks for is not spontaneous and passes; one from the window system counts
    // as user input.
    if (!IsUserInput(event->type()) || (event->type() == QEvent::Close && !event->spontaneous()))
        return false;
    return !Answers(watched);
}

bool InputOnlyFor::Answers(const QObject* watched) const
{
    // The modal box is looked up for each event, so one opened during the wait is answered at
    // once.
    return Within(answering_, watched) || Within(QApplication::activeModalWidget(), watched);
}
