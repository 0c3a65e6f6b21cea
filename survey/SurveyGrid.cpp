/*
 * Picks the row colours and keeps each cell's colour number in a Qt property beside its palette,
 * so BackColor returns the number that was set.
 */
#include "survey/SurveyGrid.h"

#include "platform/forms/Colors.h"

#include <QLineEdit>
#include <QVariant>

namespace SurveyGrid {
namespace {
constexpr const char* kBackColor = "hrpBackColor";
}

long RowColor(int r)
{
    return (r - 1) % 3 == 0 ? RowGrey : Colors::vbWhite;
}

void SetBackColor(QLineEdit* cell, long color)
{
    cell->setProperty(kBackColor, QVariant::fromValue<qlonglong>(color));
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Base, Colors::ToQColor(color));
    cell->setPalette(palette);
}

long BackColor(const QLineEdit* cell)
{
    const QVariant stored = cell->property(kBackColor);
    // A cell that SetBackColor has not touched has no stored number.
    return stored.isValid() ? static_cast<long>(stored.toLongLong()) : Colors::vbWindowBackground;
}

}  // namespace SurveyGrid
