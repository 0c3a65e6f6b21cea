#pragma once

#include <string>

// Commands timed on a real display, each run by the benchmark program
// started again with OnDisplayArgument and the command's name on the
// benchmark's X server: it prints one line per run (milliseconds, paints).
inline constexpr const char* OnDisplayArgument = "--on-display";
inline constexpr const char* DisplayCommands[] = {"ranking", "pyramid box 8", "connections strategy 0",
                                                   "pyramid box 8 after box 2"};
int OnDisplay(const std::string& what);
