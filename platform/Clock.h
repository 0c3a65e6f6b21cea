#pragma once

#include <functional>

class QWidget;

// The date and time as a day count (days since 30 December 1899 with the
// day's fraction), and the event pump that lets windows repaint.
//
// Everything that reads the date or the time reads it here, so a test can
// fix the clock and a run across midnight cannot change what it expects.
double Now();
// Today as a whole day count: Now() without the time of day.
double Today();
// Replaces the clock that Now() and Today() read (tests fix the date with
// it); an empty function restores the system clock.
void SetClock(std::function<double()> clock);

// Processes the pending window events except user input, so windows repaint
// but no command can start.
void ProcessPaintEvents();

// Waits until the clock reaches `deadline` (a day count as Now gives it) in
// an event loop that a timer ends, so windows repaint and no processor is
// kept busy. Of the user's input only what goes to `answering` and the
// controls inside it (or to a box that it opens) is handled; every other
// window takes none, so no command can start during the wait.
void WaitAnsweringOnly(double deadline, QWidget* answering);
