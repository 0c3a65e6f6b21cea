#include "screens/matrix/MatrixLook.h"

namespace MatrixLook {
namespace {

// Heading column and strategy columns 1 to 7. The Lefts are fixed numbers:
// neighbours overlap by 15 or 30 twips, so their borders meet.
constexpr double ColumnLeft[8] = {825, 4665, 6090, 7500, 8910, 10320, 11730, 13140};
constexpr double HeadingWidth = 3855;
constexpr double CellWidth = 1440;

// Tops of the P&L rows: the heading, the first mark cell, the other cells.
constexpr double HeadingTop[PLRows] = {528, 1061, 1594, 2127, 2660, 3193, 3720};
constexpr double FirstCellTop[PLRows] = {528, 1060, 1592, 2124, 2656, 3188, 3720};
constexpr double CellTop[PLRows] = {528, 1065, 1597, 2129, 2661, 3193, 3725};

constexpr double TacticTop = 5940;
constexpr double TotalsTop = 9645;

// Rows Increase Revenue, Protect Revenue, Expense Management, Cost
// Containment, Cost Avoidance - Lawsuits, Cost Avoidance - Fines, Business
// Productivity; columns HR Expense Management to Employee Productivity.
constexpr char Marks[PLRows][StrategyColumns + 1] = {
    "ggxxbbb", "ggbxbxx", "bgggggg", "ggxbbxx", "ggbxbxx", "ggbxxxx", "ggxxbbb",
};

}  // namespace

Mark MarkOf(int r, int c)
{
    if (r < 0 || r >= PLRows || c < 1 || c > StrategyColumns)
        return NoMark;
    const char m = Marks[r][c - 1];
    return m == 'b' ? BlackMark : m == 'g' ? GreyMark : NoMark;
}

Place DesignPlace(int i)
{
    if (i == 0)
        return {825, 0, 13755, 555};
    if (i <= 56) {
        const int r = (i - 1) / 8;
        const int c = (i - 1) % 8;
        if (c == 0)
            return {ColumnLeft[0], HeadingTop[r], HeadingWidth, 555};
        if (c == 1)
            return {ColumnLeft[1], FirstCellTop[r], CellWidth, 555};
        // The last row's second cell stands with the first.
        const bool tall = r == 0 || (r == 6 && c == 2);
        return {ColumnLeft[c], r == 6 && c == 2 ? 3720 : CellTop[r], CellWidth, tall ? 555.0 : 550.0};
    }
    switch (i) {
    case PLPointer: return {825, 4270, 3855, 495};
    case StrategyPointer: return {655, 4740, 4005, 645};
    case TacticPointer: return {825, 5370, 3855, 585};
    case ExpenseCell: return {ColumnLeft[1], TacticTop, CellWidth, 3645};
    case TimeCell: return {ColumnLeft[2], TacticTop, CellWidth, 3645};
    case TotalsCaption: return {825, TotalsTop, 6705, 480};
    case TotalsPointer: return {4860, 9660, 2655, 450};
    default: break;
    }
    if (i >= 60 && i <= 66)
        return {ColumnLeft[i - 59], 4260, CellWidth, 1710};
    if (i >= 67 && i <= 77)
        return {ColumnLeft[0], TacticTop + TacticRowStep * (i - 67), HeadingWidth, 345};
    if (i >= 80 && i <= 134)
        return {ColumnLeft[3 + (i - 80) % 5], TacticTop + TacticRowStep * ((i - 80) / 5), CellWidth, 345};
    if (i >= 135 && i <= 139)
        return {ColumnLeft[3 + i - 135], TotalsTop, CellWidth, 480};
    return {};
}

Place ExplanatoryPlace(int index)
{
    constexpr Place places[5] = {
        {14235, 1080, 0, 195}, {14235, 1320, 0, 195}, {14175, 4265, 0, 195},
        {14235, 6300, 0, 195}, {14235, 6615, 0, 195},
    };
    return index >= 0 && index < 5 ? places[index] : Place{};
}

Place SubCaptionPlace(int index)
{
    constexpr double tops[10] = {870, 1395, 1935, 2460, 2985, 3525, 4050, 4500, 5070, 5685};
    return index >= 0 && index < 10 ? Place{210, tops[index], 0, 0} : Place{};
}

}  // namespace MatrixLook
