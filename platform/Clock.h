#pragma once

// The date and time as a day count (days since 30 December 1899 with the
// day's fraction), and the event pump that lets windows repaint.
double Now();

// Processes the pending window events except user input, so windows repaint
// but no command can start.
void ProcessPaintEvents();
