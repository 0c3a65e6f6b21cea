/*
 * Paints two mouse pointers in code and hands them out by reference. Each accessor draws its
 * cursor on the first call and keeps it in a static, so a QGuiApplication must exist by then.
 */
#include "platform/forms/Cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Cursors {
namespace {

QPixmap Canvas()
{
    QPixmap pixmap(32, 32);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QCursor DrawHand()
{
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    // The raised index finger, the folded fingers and the back of the hand.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(9, 1, 5, 16), 2.5, 2.5);
    hand.addRoundedRect(QRectF(13.5, 9, 5, 9), 2.5, 2.5);
    hand.addRoundedRect(QRectF(18, 10, 5, 8), 2.5, 2.5);
    hand.addRoundedRect(QRectF(22.5, 11, 5, 8), 2.5, 2.5);
    hand.addRoundedRect(QRectF(9, 14, 18.5, 10), 3, 3);
    p.setBrush(Qt::white);
    // Merges the overlapping shapes into one outline; otherwise inner edges would show and the
    // odd-even fill would leave overlaps unpainted.
    p.drawPath(hand.simplified());
    p.setBrush(QColor(0, 0, 255));
    p.drawRect(QRectF(11, 24, 15, 6));
    p.end();
    return QCursor(pixmap, 11, 1);
}

QCursor DrawCheckMark()
{
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(5, 16), QPointF(12, 24), QPointF(27, 6)}));
    p.end();
    // The hot spot repeats the polyline's middle point, so change both together.
    return QCursor(pixmap, 12, 24);
}

}  // namespace

const QCursor& Hand()
{
    static const QCursor cursor = DrawHand();
    return cursor;
}

const QCursor& CheckMark()
{
    static const QCursor cursor = DrawCheckMark();
    return cursor;
}

}  // namespace Cursors
