#include "platform/Clock.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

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

// Lets the user's input through to one control (and to a modal box it
// opens) only.
class InputOnlyFor : public QObject {
public:
    explicit InputOnlyFor(QWidget* answering) : answering_(answering) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!IsUserInput(event->type()) || (event->type() == QEvent::Close && !event->spontaneous()))
            return false;
        return !Answers(watched);
    }

private:
    static bool Within(const QWidget* outer, const QObject* watched)
    {
        if (!outer)
            return false;
        if (const auto* widget = qobject_cast<const QWidget*>(watched))
            return widget == outer || outer->isAncestorOf(widget);
        // The window of the control: the toolkit hands the input on to it.
        const QWidget* top = outer->window();
        return top && watched == top->windowHandle();
    }

    bool Answers(const QObject* watched) const
    {
        return Within(answering_, watched) || Within(QApplication::activeModalWidget(), watched);
    }

    QPointer<QWidget> answering_;
};

}  // namespace

#include <cmath>

namespace {

std::function<double()>& InstalledClock()
{
    static std::function<double()> clock;
    return clock;
}

double SystemNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate base(1899, 12, 30);
    const double days = static_cast<double>(base.daysTo(now.date()));
    const double fraction = now.time().msecsSinceStartOfDay() / 86400000.0;
    return days + fraction;
}

}  // namespace

double Now()
{
    const std::function<double()>& clock = InstalledClock();
    return clock ? clock() : SystemNow();
}

double Today()
{
    return std::floor(Now());
}

void SetClock(std::function<double()> clock)
{
    InstalledClock() = std::move(clock);
}

void ProcessPaintEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitAnsweringOnly(double deadline, QWidget* answering)
{
    if (!QCoreApplication::instance())
        return;
    InputOnlyFor filter(answering);
    qApp->installEventFilter(&filter);
    for (double left = deadline - Now(); left > 0; left = deadline - Now()) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(std::ceil(left * 86400000.0)), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
    qApp->removeEventFilter(&filter);
}
