#pragma once

#include "platform/spreadsheet/Workbook.h"

#include <array>
#include <memory>
#include <string>

// The employment profile survey workbook that goes to the client: every
// catalogue item under its survey section with six answer columns, then the
// fifteen company-fact questions of the HR time estimate, on one protected
// sheet whose answer cells alone accept input. Written blank or filled with
// the profile's marks, comments and answers; the import reads a returned one
// back by the cell positions fixed here.
namespace SurveyWorkbook {

// Cell positions of the format (rows and columns from 1).
inline constexpr int FirstSectionRow = 3;
inline constexpr int FirstItemRow = 4;
// The import reads rows FirstItemRow to LastReadRow, columns A to H.
inline constexpr int LastReadRow = 453;
inline constexpr int ItemTextColumn = 2;      // B
inline constexpr int FirstAnswerColumn = 3;   // C: profile column 1
inline constexpr int CommentColumn = 8;       // H: profile column 6
// An answer column's profile column (C to G give 1 to 5, H the comment 6).
constexpr int ProfileColumn(int sheetColumn)
{
    return sheetColumn - FirstAnswerColumn + 1;
}

// The questions, in sheet order: the question, the time factor (row 0
// column of the profile) it asks for, its list ("" for none) and the note
// beside the answer ("" for none).
struct Question {
    const char* text;
    int factorColumn;
    const char* list;
    const char* note;
};
extern const std::array<Question, 15> Questions;

// A mark in an answer cell: "ü" in this font shows as a check mark.
inline constexpr const char* MarkFont = "Wingdings";

// The survey file names in the program folder ("HRO_Assessment_Survey.xls"
// in the sales editions, "HR_Assessment_Survey.xls" in the others), before
// the layer's version appends its "x".
std::string SurveyFileName(bool salesEdition);
inline constexpr const char* CompletedSurveyFileName = "Completed_Employment_Profile_Survey.xls";

// The blank survey (the client's name in the title only) and the survey
// filled with the profile's current marks, comments and answers. Each is
// saved and shown through the workbook frame; the finished workbook is
// returned (nothing when the command ended early).
std::unique_ptr<Spreadsheet::Workbook> CreateCleanSurvey();
std::unique_ptr<Spreadsheet::Workbook> CreateCompletedSurvey();

}  // namespace SurveyWorkbook
