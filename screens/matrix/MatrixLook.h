#pragma once

#include "platform/forms/Colors.h"

// The fixed look and design geometry of the HR value matrix screen, shared
// by its fill, walk-through and layout. Places are twips for a window whose
// inner width is the design width.
//
// Label1 index map: 0 the title band; 1 + 8r the P&L headings (r = 0..6);
// 1 + 8r + c the mark cells (c = 1..7); 57, 58, 59 the pointer labels;
// 59 + c the strategy headings; 67 + k the tactic headings (k = 0..10);
// 78, 79 the time and expense cells; 80 + 5k + j the count cells (j = 0..4,
// under strategy column 3 + j); 135 + j the totals; 140 the totals caption
// and 141 its pointer.
namespace MatrixLook {

inline constexpr int GridLabels = 142;
inline constexpr int PLRows = 7;
inline constexpr int StrategyColumns = 7;
inline constexpr int MaxTacticRows = 11;
inline constexpr int CountColumns = 5;

inline constexpr int PLHeading(int r) { return 1 + 8 * r; }
inline constexpr int MarkCell(int r, int c) { return 1 + 8 * r + c; }
inline constexpr int StrategyHeading(int c) { return 59 + c; }
inline constexpr int TacticHeading(int k) { return 67 + k; }
inline constexpr int CountCell(int k, int j) { return 80 + 5 * k + j; }
inline constexpr int Total(int j) { return 135 + j; }
inline constexpr int TitleBand = 0;
// The pointer labels between the two matrices, in the heading column.
inline constexpr int PLPointer = 57;        // "^   7 Components of Profitability   ^"
inline constexpr int StrategyPointer = 58;  // "7 Strategic HR Objectives       > >  "
inline constexpr int TacticPointer = 59;    // "v   11 HR Tactics (Employee Lifecycle)   v"
inline constexpr int TotalsCaption = 140;
inline constexpr int TotalsPointer = 141;
inline constexpr int ExpenseCell = 78;
inline constexpr int TimeCell = 79;

// The explanatory texts Label2(0) to Label2(4), in the order the
// walk-through shows them: the instruction text (later the connection
// text), "Business Objectives:", "WHY HR Exists:", "HOW" and "Connect".
inline constexpr int InstructionNote = 0;
inline constexpr int ObjectivesNote = 1;
inline constexpr int WhyNote = 2;
inline constexpr int HowNote = 3;
inline constexpr int ConnectNote = 4;

inline constexpr long Green = Colors::RGB(0, 128, 0);
inline constexpr long White = Colors::RGB(255, 255, 255);
inline constexpr long Orange = Colors::RGB(255, 102, 0);
inline constexpr long SteelBlue = Colors::RGB(0, 100, 153);
inline constexpr long LightYellow = Colors::RGB(255, 255, 153);
inline constexpr long LightBlue = Colors::RGB(153, 204, 255);
inline constexpr long Grey = Colors::RGB(200, 200, 200);
inline constexpr long Black = Colors::RGB(0, 0, 0);
inline constexpr long Navy = Colors::RGB(0, 0, 128);

// The check marks between P&L row r and strategy column c: none, black (a
// direct connection) or grey (one that only an assessment of the client's
// time and money can confirm).
enum Mark { NoMark, BlackMark, GreyMark };
Mark MarkOf(int r, int c);

// The instruction text that Reset 'Show' puts over the title band (and the
// fill gives the first explanatory text in the full view).
inline constexpr const char* InstructionText =
    "Use the 'Next >' button\ron the menu bar above\rto scroll\rthrough a\rvisual \"building\"\rof the\rHR Value "
    "Matrix\r";

// The text the walk-through shows over the grid before it draws the marks.
inline constexpr const char* ConnectProfitsText =
    "\rConnect\r\rProfits (on the left)\rto\rHR Strategies (below)\r\r(Makes a lot of sense after you study it for a "
    "moment...)\r";

inline constexpr double DesignWidth = 15360;
inline constexpr double ExplanatoryShift = 2000;
inline constexpr double StrategySubCaptionTop = 5485;
inline constexpr double TacticRowStep = 330;

struct Place {
    double left, top, width, height;
};
// The design place of Label1(index).
Place DesignPlace(int index);
// The companions' design places: the explanatory texts (their sizes follow
// their text), the sub-captions and the note line.
Place ExplanatoryPlace(int index);
Place SubCaptionPlace(int index);
inline constexpr Place NotePlace{4680, 10170, 9870, 390};

}  // namespace MatrixLook
