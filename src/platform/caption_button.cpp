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

QSize CaptionButton::sizeHint() const
{
    const QSize label = label_->sizeHint();
    return QSize(qMax(label.width() + 16, 120), qMax(label.height() + 8, 32));
}

} // namespace platform
