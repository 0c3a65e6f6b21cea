/*
 * Reports how long the program took to show its first window. Watch() attaches a filter to the
 * window when the environment asks for it; the filter notices the first paint event and prints one
 * line of timings from a timer.
 */
#include "platform/FirstPaintProbe.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace FirstPaintProbe {
namespace {

// Sees the window's (or a child's) first paint and reports once the event
// loop comes round again, when that paint has reached the screen.
class Watcher : public QObject {
public:
    // The window is the parent, so the watcher is deleted with it and needs no other owner.
    explicit Watcher(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The filter runs before the window handles the paint, so the measuring is put off to
            // a zero timer, which fires once control is back in the event loop.
            QTimer::singleShot(0, this, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                rusage used{};
                getrusage(RUSAGE_SELF, &used);
                // 1.25 s of user time and 0.5 s of system time give 1000000 + 250000 + 500000 =
                // 1750000.
                const long long cpuMicroseconds = (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000LL +
                                                  used.ru_utime.tv_usec + used.ru_stime.tv_usec;
                std::printf("%lld %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                            cpuMicroseconds);
                // Output to a pipe is buffered, so without the flush the benchmark would not see
                // the line yet.
                std::fflush(stdout);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    bool seen_ = false;
};

}  // namespace

bool Active()
{
    // The variable's presence counts, whatever its value.
    return std::getenv("HRP_FIRST_PAINT_PROBE") != nullptr;
}

void Watch(QWidget* window)
{
    if (Active() && window)
        new Watcher(window);
}

}  // namespace FirstPaintProbe
