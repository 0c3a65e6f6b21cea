#pragma once

class QWidget;

// The date and time as a day count (days since 30 December 1899 with the
// day's fraction), and the event pump that lets windows repaint.
double Now();

// Processes the pending window events except user input, so windows repaint
// but no command can start.
void ProcessPaintEvents();

// Waits until the clock reaches `deadline` (a day count as Now gives it) in
// an event loop that a timer ends, so windows repaint and no processor is
// kept busy. Of the user's input only what goes to `answering` and the
// controls inside it (or to a box that it opens) is handled; every other
// window takes none, so no command can start during the wait.
void WaitAnsweringOnly(double deadline, QWidget* answering);
