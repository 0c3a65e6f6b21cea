#pragma once

#include <string>

// The folder of the running program file, where the client data file, the
// pictures and the generated workbooks lie. No trailing separator. Both are
// the bytes the system names the file by: a folder name need not be valid
// UTF-8 (an old archive's or a network share's Latin-1 name), so they must
// never pass through the toolkit's text, which cannot hold such a name.
//
// Both are taken once, at the start, for the whole run: the system's name
// of a running file changes when its folder is renamed, and once its stick
// is pulled and lazily unmounted it names the file as if the stick were the
// root, so that saves would go into another folder, or to the root.
std::string ProgramFolder();
// The program file itself.
std::string ProgramFile();
// Takes both (the start does, before anything reads them); a later call
// changes nothing.
void TakeProgramFolder();

// Whether the program folder's name still leads to the folder taken at the
// start: false once it was renamed, moved or removed, or its stick was
// pulled, so that every save into it must fail and write nothing.
bool ProgramFolderIsThere();
// Whether `path` names something in the program folder or below it.
bool InProgramFolder(const std::string& path);

// Tests point the program folder at a temporary folder, taken as the start
// takes it (empty: the real one, taken afresh).
void SetProgramFolder(const std::string& folder);
