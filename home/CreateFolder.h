#pragma once

#include <cstdint>
#include <string>

// Client folders: a new sub-folder of the program folder with copies of the
// program file, its run-time library file and the logo and watermark
// pictures, and the offer to start the copy there and end this program.
namespace CreateFolder {

// The module's state, kept from one call to the next.
extern std::string TemplateFolder;
extern std::string NewFolderName;
extern std::string NewFolderPath;
// The copy step reached: 0 none, 1 making the folder, 2 the program file,
// 3 the run-time library file, 4 the pictures and what follows.
extern int16_t FolderStep;
extern std::string LogoCopyName;
extern std::string WatermarkCopyName;

// The program file of the edition: "Korvex" for the base product code
// "Velquor", else ProductCode.
std::string ProgramFileName();
// The one library file the program needs beside it; empty when the build
// needs none, and then nothing is copied for it.
extern std::string RuntimeLibraryFile;

// A name that makes exactly one folder inside the program folder: not empty,
// no "/" or "\", not "." or "..", no control character (tab, line feed...)
// and no blank of any kind at either end.
bool IsPlainFolderName(const std::string& name);

// "Create New Client Folder/Files": a folder named by the user.
void CreateNewProspectFolder();
// "Create 'Value Illustration Sheets' Template Folder": a folder with the
// edition's fixed name.
void CreateSalesSheetTemplateFolder();

}  // namespace CreateFolder
