/*
 * Shows one image inside a clickable label, fitted to the label at each paint. The box keeps the
 * image as it was given and scales it only while drawing, so a resized box needs no new picture.
 * load is independent of any box and merely yields an image for setPicture.
 */
#include "goals/picture_box.h"

#include "kit/page_kit.h"

#include <QImageReader>
#include <QPainter>

namespace goals {

PictureBox::PictureBox(QWidget *parent) : platform::ClickableLabel(parent)
{
    setFrameShape(QFrame::Box);
    kit::setBackground(this, QColor(0xf4, 0xf7, 0xfb));
}

void PictureBox::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void PictureBox::clearPicture()
{
    picture_ = QImage();
    update();
}

QImage PictureBox::load(const QString &path, const QSize &atMost)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The size is asked before decoding. A 4000 x 3000 photo with a limit of 800 x 800 is decoded
    // at 800 x 600; a smaller picture keeps its size, as does one whose size the reader cannot
    // tell beforehand.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > atMost.width() || size.height() > atMost.height()))
        reader.setScaledSize(size.scaled(atMost, Qt::KeepAspectRatio));
    return reader.read();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    // The label paints first, so that the picture lies on top of its frame and background.
    platform::ClickableLabel::paintEvent(event);
    if (picture_.isNull())
        return;
    const QRect box = contentsRect();
    const QSize shown = picture_.size().scaled(box.size(), Qt::KeepAspectRatio);
    // Centres the picture: 400 x 200 in a box of 100 x 100 is drawn 100 x 50, with 25 pixels free
    // above and below.
    const QRect target(box.x() + (box.width() - shown.width()) / 2, box.y() + (box.height() - shown.height()) / 2,
                       shown.width(), shown.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

} // namespace goals
