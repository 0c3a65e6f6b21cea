#pragma once

#include <stdexcept>

// The spreadsheet application's codes that the workbook model takes (the
// xl... and mso... constants), its colour numbers and the error a refused
// call throws.
//
// A call the spreadsheet application would refuse (a sheet index out of
// range, an invalid address or sheet name, a picture file it cannot read)
// throws AutomationError; the generators' frame treats it as a failed
// statement.
namespace Spreadsheet {

class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Colour numbers are red + 256 x green + 65536 x blue, as RGB(r, g, b) gives.
constexpr long Rgb(int red, int green, int blue)
{
    return static_cast<long>(red) + 256L * green + 65536L * blue;
}

// The spreadsheet application's codes.
inline constexpr int xlNone = -4142;
inline constexpr int xlAutomatic = -4105;
// horizontal alignment (2, 3 and 4 are accepted as left, centre and right)
inline constexpr int xlGeneral = 1;
inline constexpr int xlLeft = -4131;
inline constexpr int xlCenter = -4108;
inline constexpr int xlRight = -4152;
inline constexpr int xlFill = 5;
inline constexpr int xlJustify = -4130;
inline constexpr int xlCenterAcrossSelection = 7;
inline constexpr int xlDistributed = -4117;
// vertical alignment (1, 2 and 3 are accepted as top, centre and bottom)
inline constexpr int xlTop = -4160;
inline constexpr int xlBottom = -4107;
// border indexes: 1 to 4 are the left, right, top and bottom edge of every
// cell of the range; 7 to 10 the outer edges; 11 and 12 the inner lines
inline constexpr int xlDiagonalDown = 5;
inline constexpr int xlDiagonalUp = 6;
inline constexpr int xlEdgeLeft = 7;
inline constexpr int xlEdgeTop = 8;
inline constexpr int xlEdgeBottom = 9;
inline constexpr int xlEdgeRight = 10;
inline constexpr int xlInsideVertical = 11;
inline constexpr int xlInsideHorizontal = 12;
// border weights (3 is accepted as medium)
inline constexpr int xlHairline = 1;
inline constexpr int xlThin = 2;
inline constexpr int xlMedium = -4138;
inline constexpr int xlThick = 4;
// border line styles
inline constexpr int xlContinuous = 1;
inline constexpr int xlDash = -4115;
inline constexpr int xlDashDot = 4;
inline constexpr int xlDashDotDot = 5;
inline constexpr int xlDot = -4118;
inline constexpr int xlDouble = -4119;
inline constexpr int xlSlantDashDot = 13;
inline constexpr int xlLineStyleNone = -4142;
// font underline
inline constexpr int xlUnderlineStyleNone = -4142;
inline constexpr int xlUnderlineStyleSingle = 2;
inline constexpr int xlUnderlineStyleDouble = -4119;
inline constexpr int xlUnderlineStyleSingleAccounting = 4;
inline constexpr int xlUnderlineStyleDoubleAccounting = 5;
// text orientation beside degrees
inline constexpr int xlHorizontal = -4128;
inline constexpr int xlUpward = -4171;
inline constexpr int xlDownward = -4170;
inline constexpr int xlVertical = -4166;
// page set-up
inline constexpr int xlPortrait = 1;
inline constexpr int xlLandscape = 2;
// validation and format conditions
inline constexpr int xlValidateList = 3;
inline constexpr int xlValidAlertStop = 1;
inline constexpr int xlValidAlertWarning = 2;
inline constexpr int xlValidAlertInformation = 3;
inline constexpr int xlBetween = 1;
inline constexpr int xlCellValue = 1;
inline constexpr int xlExpression = 2;
// charts
inline constexpr int xlColumnClustered = 51;
inline constexpr int xlColumnStacked = 52;
inline constexpr int xlBarClustered = 57;
inline constexpr int xlLine = 4;
inline constexpr int xlPie = 5;
inline constexpr int xlCategory = 1;
inline constexpr int xlValue = 2;
inline constexpr int xlPrimary = 1;
inline constexpr int xlLegendPositionBottom = -4107;
inline constexpr int xlLegendPositionTop = -4160;
inline constexpr int xlLegendPositionLeft = -4131;
inline constexpr int xlLegendPositionRight = -4152;
inline constexpr int xlLegendPositionCorner = 2;
inline constexpr int xlLocationAsNewSheet = 1;
inline constexpr int xlLocationAsObject = 2;
inline constexpr int msoElementLegendNone = 100;
inline constexpr int msoElementLegendRight = 101;
inline constexpr int msoElementLegendTop = 102;
inline constexpr int msoElementLegendLeft = 103;
inline constexpr int msoElementLegendBottom = 104;
// shapes
inline constexpr int msoShapeRectangle = 1;
inline constexpr int msoTrue = -1;
inline constexpr int msoFalse = 0;

}  // namespace Spreadsheet
