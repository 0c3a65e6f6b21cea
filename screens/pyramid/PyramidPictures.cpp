/*
 * Draws lines of bold text that read from bottom to top on a filled background, first looking for
 * a font size at which they fit and then painting them through a turned painter.
 */
#include "screens/pyramid/PyramidPictures.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace PyramidPictures {

QPixmap Strip(double widthTwips, double heightTwips, long backColor, long textColor, const QString& lines)
{
    const int width = Twips::ToPixels(widthTwips);
    const int height = Twips::ToPixels(heightTwips);
    QPixmap picture(width, height);
    picture.fill(Colors::ToQColor(backColor));
    const QStringList words = lines.split('\n');

    // Written upwards, a line runs along the strip's height and the lines
    // stack across its width.
    QFont font = MakeFont("Arial", 10, true);
    // Tries 10, 9.5 and so on down to 5 points, keeping 6 pixels free along the strip and 2 across
    // it. If even 5 points is too large, the text is drawn at 5.
    for (double points = 10; points >= 5; points -= 0.5) {
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font);
        double longest = 0;
        for (const QString& line : words)
            longest = std::max(longest, metrics.horizontalAdvance(line));
        if (longest <= height - 6 && metrics.height() * words.size() <= width - 2)
            break;
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Colors::ToQColor(textColor));
    // The origin moves to the bottom left corner first; turned about the top corner, the text
    // would lie above the picture.
    painter.translate(0, height);
    painter.rotate(-90);
    // Now x runs up the strip and y across it, left to right.
    const double lineHeight = QFontMetricsF(font).height();
    // Centres the block of lines: a width of 40 with two lines of 16 leaves 4 on either side.
    const double top = (width - lineHeight * words.size()) / 2;
    for (int i = 0; i < words.size(); ++i)
        painter.drawText(QRectF(0, top + i * lineHeight, height, lineHeight), Qt::AlignCenter, words[i]);
    return picture;
}

}  // namespace PyramidPictures
