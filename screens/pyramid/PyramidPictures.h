#pragma once

#include <QPixmap>
#include <QString>

// The strips at the left edge of the HR value pyramid screen that name its
// tiers and its list: words written upwards on the tier's colour, drawn by
// the program at the size their controls have (twips).
namespace PyramidPictures {

// Lines joined by "\n" stand side by side, the first on the left, each
// centred along the strip; the font is the largest bold Arial up to 10
// points with which every line fits.
QPixmap Strip(double widthTwips, double heightTwips, long backColor, long textColor, const QString& lines);

}  // namespace PyramidPictures
