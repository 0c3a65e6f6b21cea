#pragma once

#include <string>

// The web survey import: the answers of a web survey, delivered as a header
// file ("websurvey1-...") and a data file ("...websurvey2...") in the program
// folder, become ticks of the profile, and the visitor's company becomes the
// client name. Ticks are only added, never removed.
namespace WebSurveyImportStuff {

// The bare name of the data file read last, and the visitor's details from
// its header file; they keep their values until the next import.
extern std::string WebSurveyDataFileName;
extern std::string VisitorName;
extern std::string VisitorEmail;

// Chooses the newest data file and reads the header, then the answers.
// True when the answers were read; false when a file was missing or could
// not be read (its message has been shown and the import has ended there;
// the program keeps running and nothing entered is lost).
bool ImportWebSurvey();
// Reads the header file that belongs to WebSurveyDataFileName and the data
// file; only when both can be read, takes the visitor's details, each also
// written to the settings store, and the client name; then the answers.
bool ReadWebSurveyHeader();
// Reads the data file: ticks, then the recount and the home form's count
// label (also after an answer that could not be read).
bool ReadWebSurveyAnswers();

// For the closing message of an import that read the answers: how many
// texts it changed as it took them, and the first ("\r\r1 text was
// changed ..."); empty when it took every text as read.
std::string ChangedTextsNote();

}  // namespace WebSurveyImportStuff
