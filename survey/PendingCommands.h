#pragma once

// Commands of the survey form whose work lives in parts of the program that
// are not there yet. Each is the one place its menu item calls; until its
// owner fills it in it shows nothing and changes nothing.
namespace PendingCommands {

// The instruction viewer with one of its topics.
void ShowInstructions(int topic);
// The new client folder with copies of the program and its pictures.
void CreateNewProspectFolder();
// The offering firm's web site in the default browser.
void OpenFirmWebSite();
// The HR value matrix workbook.
void CreateHRValueMatrix();
// The two value-picture workbooks of the hidden tools menu.
void CreateValuePicLowerHalfConsolidated();
void CreateValuePicLowerHalfAligned();
// The help form, the start-up instructions printout, the create-all runner
// and the About box.
void ShowHelp();
void PrintStartUpInstructions();
void CreateAllReports();
void ShowAbout();

}  // namespace PendingCommands
