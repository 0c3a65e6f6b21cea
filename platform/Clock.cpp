#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDateTime>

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
