#pragma once

#include <string>

// The folder of the running program file, where the client data file, the
// pictures and the generated workbooks lie. No trailing separator.
std::string ProgramFolder();
// The program file itself.
std::string ProgramFile();

// Tests point the program folder at a temporary folder (empty: the real one).
void SetProgramFolder(const std::string& folder);
