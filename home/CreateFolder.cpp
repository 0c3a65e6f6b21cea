#include "home/CreateFolder.h"

#include "core/PublicVariables.h"
#include "home/UnloadAndSave.h"
#include "platform/Dialogs.h"
#include "platform/EndProgram.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "platform/spreadsheet/XlsReader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

// The file the program needs beside it: it reads old binary workbooks
// through its reader program, so a copy without it could import no .xls
// survey.
#ifndef HRP_RUNTIME_LIBRARY_FILE
#define HRP_RUNTIME_LIBRARY_FILE Spreadsheet::XlsReaderProgramName
#endif

namespace CreateFolder {

std::string TemplateFolder;
std::string NewFolderName;
std::string NewFolderPath;
int16_t FolderStep = 0;
std::string LogoCopyName;
std::string WatermarkCopyName;
std::string RuntimeLibraryFile = HRP_RUNTIME_LIBRARY_FILE;

namespace {

namespace fs = std::filesystem;
using Dialogs::MsgBox;

const char* const NothingCreated = "No new folder created or files copied.";
const char* const ExistsQuestion = "This folder name already exists.  Would you like to create one with a different "
                                   "name?";
const char* const SecondNamePrompt = "Enter the name of new Client folder you'd like to create under the template "
                                     "folder.";

// The two operations differ only in their texts and titles.
struct Wording {
    std::string title;             // every box but the start offer and its failure
    std::string runTitle;          // the start offer
    std::string runQuestion;       // after "... has been created." CR CR
    std::string libraryMissing;    // step 3
    std::string notOpenedTitle;    // the start failed
};

std::string FolderPathOf(const std::string& name)
{
    return (fs::path(TemplateFolder) / name).string();
}

void SetNewFolder(const std::string& name)
{
    NewFolderName = name;
    NewFolderPath = FolderPathOf(name);
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

// Copies one file of the template folder into the new folder, under the
// same name; false when it cannot.
bool CopyIntoNewFolder(const std::string& name)
{
    std::error_code ec;
    const fs::path source = fs::path(TemplateFolder) / name;
    if (name.empty() || !fs::is_regular_file(source, ec))
        return false;
    return fs::copy_file(source, fs::path(NewFolderPath) / name, fs::copy_options::none, ec) && !ec;
}

// The first ordinary file of the template folder whose name starts with the
// given "name." (the listing is taken in name order), or the empty text.
std::string FirstPictureNamed(const std::string& stem)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(TemplateFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.rfind(stem + ".", 0) == 0 && it->is_regular_file(typeError))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names.empty() ? std::string() : names.front();
}

std::string LastCharacters(const std::string& text, std::size_t count)
{
    return text.size() <= count ? text : text.substr(text.size() - count);
}

void CopyPictures()
{
    LogoCopyName = LastCharacters(FirstPictureNamed("logo"), 8);
    if (!LogoCopyName.empty())
        CopyIntoNewFolder(LogoCopyName);  // a failure here is passed over
    WatermarkCopyName = LastCharacters(FirstPictureNamed("wtrmk"), 9);
    if (!WatermarkCopyName.empty())
        CopyIntoNewFolder(WatermarkCopyName);
}

// The copy steps, the start offer and the end.
void RunCopySequence(const Wording& words)
{
    FolderStep = 1;
    // Its name may lead elsewhere now (an empty mount point, a folder made
    // since): nothing is made there.
    if (!ProgramFolderIsThere()) {
        MsgBox(std::string("The program's folder is no longer there: put it back, then try again.\r") + NothingCreated,
               Dialogs::vbOKOnly + Dialogs::vbCritical, words.title);
        return;
    }
    std::error_code ec;
    if (!IsPlainFolderName(NewFolderName) || !fs::create_directory(NewFolderPath, ec) || ec) {
        MsgBox(std::string("This was also an invalid folder name.\r") + NothingCreated,
               Dialogs::vbOKOnly + Dialogs::vbInformation, words.title);
        return;
    }

    FolderStep = 2;
    if (!CopyIntoNewFolder(ProgramFileName()))
        MsgBox("The file \"" + ProgramFileName() + "\" did not exist to be copied.",
               Dialogs::vbOKOnly + Dialogs::vbCritical, words.title);

    FolderStep = 3;
    if (!RuntimeLibraryFile.empty() && !CopyIntoNewFolder(RuntimeLibraryFile))
        MsgBox(words.libraryMissing, Dialogs::vbOKOnly + Dialogs::vbCritical, words.title);

    FolderStep = 4;
    CopyPictures();

    const std::string created = "A new folder named \"" + NewFolderName + "\" has been created.\r\r";
    if (MsgBox(created + words.runQuestion, Dialogs::vbYesNo + Dialogs::vbQuestion, words.runTitle) != Dialogs::vbYes)
        return;
    // The copy starts with a clean profile and this program ends at once:
    // unsaved answers are saved first, or kept by staying open.
    if (!UnloadAndSave::AskToSaveBeforeLeaving())
        return;
    const std::string program = (fs::path(NewFolderPath) / ProgramFileName()).string();
    if (!Shell::Start(program, {}, NewFolderPath)) {
        MsgBox("The new application did not open properly and this template application will remain open.",
               Dialogs::vbOKOnly + Dialogs::vbExclamation, words.notOpenedTitle);
        return;
    }
    EndProgram();
}

// Step 5 of both operations: an existing name may be replaced by another,
// which is not tested before the copy.
bool ResolveExistingName(const std::string& title, const std::string& secondTitle)
{
    if (!IsPlainFolderName(NewFolderName) || !Exists(NewFolderPath))
        return true;
    if (MsgBox(ExistsQuestion, Dialogs::vbYesNo + Dialogs::vbCritical, title) != Dialogs::vbYes) {
        MsgBox(NothingCreated, Dialogs::vbOKOnly + Dialogs::vbInformation, title);
        return false;
    }
    SetNewFolder(Dialogs::InputBox(SecondNamePrompt, secondTitle));
    return true;
}

// Blanks of every kind: spaces of all widths, the no-break and zero-width
// ones and the byte-order mark.
bool IsBlank(char32_t c)
{
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF || c == 0x180E;
}

}  // namespace

std::string ProgramFileName()
{
    const std::string& code = PublicVariables::ProductCode;
    return code == "Velquor" ? "Korvex" : code;
}

bool IsPlainFolderName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    if (name.find_first_of("/\\") != std::string::npos)
        return false;
    const std::u32string characters = TextFile::CodePoints(name);
    // A tab or line break in a folder name, or a blank nobody sees at its
    // end, makes a folder the user cannot find again by its name.
    for (const char32_t c : characters)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
            return false;
    return !IsBlank(characters.front()) && !IsBlank(characters.back());
}

void CreateNewProspectFolder()
{
    using PublicVariables::ProductCode;
    const std::string title = "New Client Folder";
    FolderStep = 0;
    if (MsgBox("This program will create a new sub folder, in your " + ProductCode +
                   " template folder, with the name of the new Client you designate.\r\rOnce created, you can "
                   "move/copy that folder to any location you wish, and when working on that client, you should run "
                   "the " +
                   ProductCode + " in that client's folder.\r\rContinue?",
               Dialogs::vbYesNoCancel, title) != Dialogs::vbYes)
        return;
    const std::string name = Dialogs::InputBox("Enter the name of new Client folder you'd like to create under the " +
                                                   ProductCode + " template folder.",
                                               title);
    if (name.empty()) {
        MsgBox(NothingCreated, Dialogs::vbOKOnly + Dialogs::vbInformation, title);
        return;
    }
    TemplateFolder = ProgramFolder();
    SetNewFolder(name);
    if (!ResolveExistingName(title, title))
        return;
    RunCopySequence({title, "Run application in New Client Folder?",
                     "Would you like to start the " + ProductCode +
                         " application in that new folder now and close this current (template) application file?  "
                         "(recommended)",
                     "The file \"" + RuntimeLibraryFile +
                         "\" did not exist to be copied, thus your application may not run properly.",
                     "Copied application did not open."});
}

void CreateSalesSheetTemplateFolder()
{
    using PublicVariables::ProductCode;
    FolderStep = 0;
    NewFolderName = PublicVariables::IsSalesEdition ? "Sales Sheet Template Folder"
                                                    : "Value Illustration Sheets Template Folder";
    const std::string firstName = NewFolderName;
    const std::string title = "Create " + firstName + "?";
    if (MsgBox("This program will create a new sub folder, in/under your " + ProductCode +
                   " template folder, with the name of " + firstName + ".\r\rOnce created, you should run the " +
                   ProductCode +
                   " application IN THAT FOLDER to create an \"illustrative company profile\" from which you should "
                   "create your \"Value Communication / Sales Sheets\" for initial meetings.  Unlike custom reports "
                   "generated for each unique client, these sheets typically will not need to change for Initial "
                   "Meetings.\r\rContinue?",
               Dialogs::vbYesNoCancel, title) != Dialogs::vbYes)
        return;
    TemplateFolder = ProgramFolder();
    SetNewFolder(firstName);
    if (!ResolveExistingName(title, title))
        return;
    // The later boxes are titled with the name the folder gets.
    RunCopySequence({NewFolderName, "Run Application in newly created Folder?",
                     "Would you like to start the application in that new '" + NewFolderName +
                         "' now and close this current (template) application file?  (recommended)",
                     "The file \"" + RuntimeLibraryFile + "\" did not exist to be copied, thus your " + ProductCode +
                         " application may not run properly.",
                     "Copied application did not open"});
}

}  // namespace CreateFolder
