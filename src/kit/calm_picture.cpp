/*
 * One painting routine serves two uses: calmPicture runs it on a new pixmap, and the CalmPicture
 * label runs it on itself at every paint event. All measures derive from the area's width and
 * height, so the same design suits a thin header strip and a large picture.
 */
#include "kit/calm_picture.h"

#include <QLinearGradient>
#include <QPainter>

#include <utility>

namespace kit {

void paintCalmPicture(QPainter &painter, const QRect &area, const QString &title)
{
    const int width = area.width();
    const int height = area.height();
    painter.save();
    painter.translate(area.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(0x2b, 0x5f, 0x8c));
    sky.setColorAt(1, QColor(0x9c, 0xc8, 0xe8));
    painter.fillRect(QRect(0, 0, width, height), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    // For 360 x 40 the large circle is 13 across at (311, 4) and the small one 8 across at (36,
    // 28).
    const int large = qMin(width, height) / 3;
    painter.drawEllipse(width - large - width / 10, height / 10, large, large);
    const int small = large * 2 / 3;
    painter.drawEllipse(width / 10, height - small - height / 10, small, small);
    if (!title.isEmpty()) {
        QFont font = painter.font();
        // The title is a fourteenth of the height but at least 12 pixels; a 40-pixel strip would
        // otherwise get 2.
        font.setPixelSize(qMax(12, height / 14));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter | Qt::TextWordWrap, title);
    }
    painter.restore();
}

QPixmap calmPicture(int width, int height, const QString &title)
{
    // A new pixmap's content is undefined; the gradient covers it completely, so no fill is needed
    // first.
    QPixmap picture(width, height);
    QPainter painter(&picture);
    paintCalmPicture(painter, picture.rect(), title);
    return picture;
}

CalmPicture::CalmPicture(QSize size, QString title, QWidget *parent)
    : platform::ClickableLabel(parent), size_(size), title_(std::move(title))
{
}

void CalmPicture::paintEvent(QPaintEvent *)
{
    // The picture keeps its size and stays centred when the layout makes the label larger.
    QRect area(QPoint(0, 0), size_);
    area.moveCenter(rect().center());
    QPainter painter(this);
    paintCalmPicture(painter, area, title_);
}

} // namespace kit
