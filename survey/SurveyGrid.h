#pragma once

class QLineEdit;

// The look of the survey's answer grid: row colours, the highlight of an
// incomplete row, and cell back colours kept as colour numbers.
namespace SurveyGrid {

inline constexpr long RowGrey = 0xE0E0E0;        // RGB(224, 224, 224)
inline constexpr long IncompleteYellow = 0x99FFFF;  // RGB(255, 255, 153)

// Rows 1, 4, 7 ... 25 are grey, the others white.
long RowColor(int r);
// Cells 1-5 hold ticks; 0 is the item, 6 the comment.
inline bool IsTickCell(int index)
{
    return index >= 1 && index <= 5;
}

void SetBackColor(QLineEdit* cell, long color);
long BackColor(const QLineEdit* cell);

}  // namespace SurveyGrid
