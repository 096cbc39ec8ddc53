/*
 * Builds a push button whose caption is drawn by a child label in a horizontal layout, since a
 * plain push button does not wrap its text. The base class's own text stays unset, so the caption
 * goes to the label and to the accessible name. An optional picture label joins the same row, and
 * the size hint adds its width to the label's.
 */
#include "platform/caption_button.h"

#include <QHBoxLayout>
#include <QLabel>

namespace platform {

CaptionButton::CaptionButton(const QString &caption, QWidget *parent)
    : QPushButton(parent), label_(new QLabel(this))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->addWidget(label_);
    setCaption(caption);
}

void CaptionButton::setCaption(const QString &caption)
{
    caption_ = caption;
    // Leading and trailing blanks only centre a caption; the label shows the words.
    label_->setText(caption.trimmed());
    setAccessibleName(caption.trimmed());
}

void CaptionButton::setEdgePicture(const QPixmap &picture, Edge edge)
{
    // The cast relies on the constructor having installed a QHBoxLayout; it must change if that
    // layout does.
    auto *row = static_cast<QHBoxLayout *>(layout());
    if (!picture_) {
        picture_ = new QLabel(this);
        picture_->setObjectName(QStringLiteral("edgePicture"));
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture_->setAlignment(Qt::AlignCenter);
    } else {
        // The picture leaves the row first so that it can be put back at the other edge.
        row->removeWidget(picture_);
    }
    edge_ = edge;
    // The picture sits in the margin at its edge, so the caption loses little width.
    row->setSpacing(EdgeSpacing);
    if (edge == Edge::Left)
        row->setContentsMargins(EdgeMargin, 2, 8, 2);
    else
        row->setContentsMargins(8, 2, EdgeMargin, 2);
    picture_->setPixmap(picture);
    picture_->setFixedSize(picture.size());
    if (edge == Edge::Left)
        row->insertWidget(0, picture_);
    else
        row->addWidget(picture_);
    updateGeometry();
}

int CaptionButton::edgePictureWidth() const
{
    // The picture costs its width and the spacing, less what the narrower margin gives back: 20
    // pixels wide takes 20 + 2 - (8 - 2) = 16.
    return picture_ ? picture_->width() + EdgeSpacing - (8 - EdgeMargin) : 0;
}

QPixmap CaptionButton::edgePicture() const
{
    return picture_ ? picture_->pixmap() : QPixmap();
}

QSize CaptionButton::sizeHint() const
{
    QSize label = label_->sizeHint();
    if (picture_) {
        const QSize picture = picture_->size();
        label = QSize(label.width() + edgePictureWidth(), qMax(label.height(), picture.height()));
    }
    // The 16 covers the two side margins of 8. A label 100 wide with a 20-wide picture asks for
    // 100 + 16 + 16 = 132, which is also 2 + 20 + 2 + 100 + 8 in the row.
    return QSize(qMax(label.width() + 16, 120), qMax(label.height() + 8, 32));
}

} // namespace platform
