#pragma once

class QWidget;

// For the start-up benchmark, which launches the program as a process: with
// HRP_FIRST_PAINT_PROBE set in the environment, the first time the watched
// window has been painted the monotonic clock's nanoseconds and the
// process's processor time so far (user and system, microseconds) are
// written to the standard output as one line. Without it nothing is watched.
namespace FirstPaintProbe {

bool Active();
void Watch(QWidget* window);

}  // namespace FirstPaintProbe
