#pragma once

#include "core/PublicVariables.h"
#include "platform/Variant.h"

#include <string>
#include <string_view>

// The client data file beside the program: the whole of Qendraarray, one line
// of 51 comma-separated fields per row, 591 lines ending in CR LF, in the
// Windows-1252 code page. A field is empty for nothing, a text between double
// quotes, a number in plain decimal or "#TRUE#" / "#FALSE#".
//
// It is read once, by the survey form's load, and written once, when the
// program ends with changes to save.
namespace ClientDataFile {

using Profile = PublicVariables::ProfileTable;

inline constexpr const char* SalesFileName = "HROdata.txt";
inline constexpr const char* AssessmentFileName = "Korvexdata.txt";
// Appended to the name of a file the load rejected when it is copied aside.
inline constexpr const char* RejectedSuffix = ".rejected";

// The path of the file in a folder: the folder, a "/" unless it already ends
// in one, and the edition's file name.
std::string DataFilePath(const std::string& folder, bool salesEdition);
// Sets PublicVariables::ProfileDataFile for the program folder and edition.
void SetProfileDataFile();
// The last part of a path ("Korvexdata.txt").
std::string FileNameOf(const std::string& path);

// The file's text for a profile (UTF-8 inside; the writer encodes it). A
// double quote inside a text is written as an apostrophe, so every file the
// program writes reads back field for field.
std::string FormatProfile(const Profile& profile);

// Texts typed into the profile hold only what the file can: the first
// character of a text that the file cannot hold (a double quote, or one that
// the code page lacks, such as "≥" or an emoji), as UTF-8; empty when the
// file holds the whole text.
std::string FirstCharacterItCannotHold(std::string_view text);
// The text without the characters the file cannot hold.
std::string WithoutCharactersItCannotHold(std::string_view text);
// The message that refuses a character other than the double quote where it
// is typed, naming it.
std::string CannotHoldMessage(const std::string& character);

// The client's name also refuses control characters (a tab, a line break),
// as a folder name does: the first character the name box refuses, as
// UTF-8; empty when it takes the whole name.
std::string FirstCharacterRefusedInName(std::string_view name);
// The name without the characters the name box refuses.
std::string WithoutCharactersRefusedInName(std::string_view name);
// The message that refuses a character of the client's name, naming it (a
// control character by its code, since it shows as nothing).
std::string RefusedInNameMessage(const std::string& character);

// Reads the fields of rows 0 to 589 of a file's text into `into`, row by row.
// A row is read only with exactly 51 fields; the reading stops at the first
// row that cannot be read and reports how many rows it read. Every row not
// read, row 590 included, is left empty; what follows row 589 in the text is
// never looked at.
struct ParseResult {
    int rowsRead = 0;
    bool complete = false;
};
ParseResult ParseProfile(std::string_view text, Profile& into);

// The load's reading of ProfileDataFile. False when there is no such ordinary
// file (nothing is read or shown). Otherwise fills QendraarrayFromFile, shows
// the corrupt-file and mismatch messages where they apply (a file that
// cannot be read at all is said to be so, with the reason), restores the
// answers and company record into Qendraarray or starts clean, sets
// ErrorStage to 2 and the company variables; cleanStart tells which. Either
// way it notes which file the path named, for ChangedOnDisk.
bool ReadProfile(bool& cleanStart);
// The same from a text already read; nullptr when the file could not be
// read. Returns the clean-start flag.
bool RestoreProfile(const std::string* fileText);

// True when the file at ProfileDataFile is no longer the one the load read
// (or the last save wrote): another running copy of the program, or someone
// else, replaced, changed, made or removed it. False before any read.
bool ChangedOnDisk();
// The user agreed to replace the file that ChangedOnDisk, or a save that
// found the file changed, found last: the next save may replace that one,
// and only that one.
void AgreeToReplaceFileOnDisk();

// True when the load rejected the file (mismatch or corrupt).
bool FileRejectedAtLoad();

// Writes Qendraarray to ProfileDataFile under a temporary name and renames it
// over the old file, which keeps its permissions. A file the load rejected is
// first copied aside as NAME.rejected (NAME.2.rejected, NAME.3.rejected ...
// when that name is taken), made exclusively, never through a link, with the
// file's permissions. False, with the reason, when nothing could be written;
// the old file is then as it was. `advice` receives what the user can do
// about that cause, as a sentence.
//
// A file kept as a symbolic link is saved where the link leads (written
// beside that file and renamed there), and the link stays; a link is
// followed only when this user or the folder's owner made it.
//
// Copies of the program saving into the folder take turns (a SaveLock) from
// the look at the file on disk to the rename, so the later of two saves at
// once finds the earlier one's file. Given `changedOnDisk`, a file on disk
// that ChangedOnDisk would call changed, and that the user did not agree to
// replace, is not replaced: false, with `changedOnDisk` set, and the lock is
// let go, so the user can be asked without holding up the other copy. The
// file is looked at once more immediately before the rename, to the same
// end, lock or not: where no lock can be had, and where locks do not meet
// (copies working through two mounts of one folder each take "its" lock).
// Without `changedOnDisk` the file is replaced whatever stands there.
bool WriteProfile(std::string& error, std::string* advice = nullptr, bool* changedOnDisk = nullptr);
// The name the rejected file was kept under ("Korvexdata.txt.2.rejected");
// empty while none was kept.
std::string KeptAsideName();

}  // namespace ClientDataFile
