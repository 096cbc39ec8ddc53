/*
 * Draws three small pixmaps with QPainter at fixed pixel coordinates. Each function fills a new
 * pixmap with transparency first, so only the painted shape covers what lies behind it, and
 * returns it by value. They share no state and can be called in any order once the Qt application
 * object exists.
 */
#include "selfcorrection/library_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace selfcorrection::pictures {

QPixmap bookHighlight(const QColor &colour)
{
    QPixmap picture(40, 30);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(150), 1.5));
    p.setBrush(colour.lighter(160));
    QPainterPath left;
    left.moveTo(20, 8);
    left.cubicTo(14, 4, 8, 4, 3, 6);
    left.lineTo(3, 26);
    left.cubicTo(8, 24, 14, 24, 20, 28);
    left.closeSubpath();
    // The right page mirrors the left about the spine at x = 20, each x becoming 40 - x (3 gives
    // 37), so a change to one half needs its twin.
    QPainterPath right;
    right.moveTo(20, 8);
    right.cubicTo(26, 4, 32, 4, 37, 6);
    right.lineTo(37, 26);
    right.cubicTo(32, 24, 26, 24, 20, 28);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(colour.darker(130), 1));
    for (int y = 11; y <= 21; y += 5) {
        p.drawLine(QPointF(7, y), QPointF(17, y + 1));
        p.drawLine(QPointF(23, y + 1), QPointF(33, y));
    }
    return picture;
}

QPixmap arrow(bool right, bool greyed)
{
    QPixmap picture(52, 34);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = greyed ? QColor(0xc8, 0xc8, 0xc8) : QColor(0x3a, 0x7c, 0xc8);
    p.setPen(QPen(fill.darker(140), 1.5));
    p.setBrush(fill);
    QPolygonF shape({{4, 11}, {30, 11}, {30, 3}, {48, 17}, {30, 31}, {30, 23}, {4, 23}});
    if (!right) {
        // Mirrors across the 52-pixel width: the tip moves from x = 48 to 4.
        for (QPointF &point : shape)
            point.setX(52 - point.x());
    }
    p.drawPolygon(shape);
    return picture;
}

QPixmap stepMark(int step, int steps)
{
    const int size = 14;
    QPixmap picture(steps * (size + 6), size + 4);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 1; k <= steps; ++k) {
        p.setPen(QPen(QColor(0x1f, 0x3f, 0x7a), 1.5));
        p.setBrush(k == step ? QColor(0x3a, 0x7c, 0xc8) : QColor(Qt::white));
        // Dots stand 20 pixels apart: dot 3 spans x = 43 to 57.
        p.drawEllipse(QRectF((k - 1) * (size + 6) + 3, 2, size, size));
    }
    return picture;
}

} // namespace selfcorrection::pictures
