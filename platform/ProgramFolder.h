#pragma once

#include <string>

// The folder of the running program file, where the client data file, the
// pictures and the generated workbooks lie. No trailing separator. Both are
// the bytes the system names the file by: a folder name need not be valid
// UTF-8 (an old archive's or a network share's Latin-1 name), so they must
// never pass through the toolkit's text, which cannot hold such a name.
std::string ProgramFolder();
// The program file itself.
std::string ProgramFile();

// Tests point the program folder at a temporary folder (empty: the real one).
void SetProgramFolder(const std::string& folder);
