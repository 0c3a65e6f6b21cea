#pragma once

// The one way out of the program with the profile: closing a main window or
// "Exit / Save Changes".
namespace UnloadAndSave {

// Finds out whether the profile changed since the client data file was read
// (the factors typed into an open time-factor form stored first, as closing
// that form would store them), asks "Save profile changes?" when a window is
// being closed (Yes, No, Cancel), writes the file when there is something to
// save and ends the program at once. It returns only when the program keeps
// running: after Cancel, or when the profile could not be saved (a message
// said why and nothing was changed); CancelExit is then true. "Exit / Don't
// Save Changes" never comes here, and stores nothing typed.
void SaveProfileAndExit();

// What a window close asks before the program ends, the typed factors stored
// first as above: with unsaved changes "Save profile changes?" (Yes saves,
// No drops them, Cancel keeps the program running). True when the program
// may end now; false after Cancel or a save that failed (a message said why).
bool AskToSaveBeforeLeaving();

// The change test: the list or time-factor flags, columns 1-6 of any row,
// or the time factors and company flags of row 0 (columns 7-24, 28-30)
// differ from the file as read.
bool ProfileChanged();

// What the main windows' commands do around it, one way for every window:
// a window's close (Form_Unload) asks and keeps the window open when the
// program runs on; "Exit / Save Changes" saves without asking; "Exit / Don't
// Save Changes" ends at once, saving nothing.
void UnloadMainWindow(int& cancel);
void ExitAndSave();
void ExitWithoutSaving();

}  // namespace UnloadAndSave
