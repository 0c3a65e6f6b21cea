/*
 * Gives the time as a day count and runs event loops that let windows repaint. Now() asks the
 * installed clock, or the system when none is installed; Today() and WaitAnsweringOnly() go
 * through Now(), so a replaced clock steers them too.
 */
#include "platform/Clock.h"

#include "platform/InputOnlyFor.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include <cmath>

namespace {

std::function<double()>& InstalledClock()
{
    static std::function<double()> clock;
    return clock;
}

double SystemNow()
{
    // Date and time come from one reading, so midnight cannot fall between them. The fraction is
    // the share of the day's 86400000 milliseconds: 18:00 gives 0.75.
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

std::string ShortDate(double day)
{
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(day)));
    return QLocale().toString(date, QLocale::ShortFormat).toStdString();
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
    // Asks the clock again after each timer, since the timer and the clock may disagree. Rounding
    // up makes a rest below one millisecond wait 1 ms instead of spinning with 0.
    for (double left = deadline - Now(); left > 0; left = deadline - Now()) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(std::ceil(left * 86400000.0)), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
    qApp->removeEventFilter(&filter);
}
