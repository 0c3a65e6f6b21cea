#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDateTime>

double Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate base(1899, 12, 30);
    const double days = static_cast<double>(base.daysTo(now.date()));
    const double fraction = now.time().msecsSinceStartOfDay() / 86400000.0;
    return days + fraction;
}

void ProcessPaintEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
