/*
 * Makes the basic pieces of a page: heading and paragraph labels, and a painted background
 * picture. The functions keep no state, and the labels are children of the parent passed in, which
 * deletes them.
 */
#include "selfcorrection/page_parts.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace selfcorrection {

QLabel *pageHeading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Plain text keeps Qt from reading markup in the string, so characters such as < appear as
    // written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    QFont font = label->font();
    font.setPointSize(font.pointSize() + 5);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #1f3f7a;"));
    return label;
}

QLabel *pageText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPixmap calmPicture(int width, int height, const QString &title)
{
    QPixmap picture(width, height);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(0x2b, 0x5f, 0x8c));
    sky.setColorAt(1, QColor(0x9c, 0xc8, 0xe8));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    // Sizes and margins follow from the picture's size: at 300 by 210 the large circle is 70 wide
    // at (200, 21), the small one 46 wide at (30, 143).
    const int large = qMin(width, height) / 3;
    painter.drawEllipse(width - large - width / 10, height / 10, large, large);
    const int small = large * 2 / 3;
    painter.drawEllipse(width / 10, height - small - height / 10, small, small);
    if (!title.isEmpty()) {
        QFont font = painter.font();
        // The title grows with the height, 15 pixels at 210, but never falls below 12.
        font.setPixelSize(qMax(12, height / 14));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextWordWrap, title);
    }
    return picture;
}

} // namespace selfcorrection
