/*
 * Shows a goal reminder over a workspace's pages, either as text across their top or as a picture
 * in their place. Showing a picture hides the page control, and closeReminder brings it back and
 * clears the picture. Resizing repeats the placing and scaling for whichever reminder control is
 * visible.
 */
#include "kit/page_pane.h"

#include "platform/page_control.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>

namespace kit {

PagePane::PagePane(int pageCount, const QString &pictureName, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pages_ = new platform::PageControl(pageCount, this);
    pages_->setObjectName(QStringLiteral("ATab"));
    layout->addWidget(pages_, 0, 0);

    picture_ = new QLabel(this);
    picture_->setObjectName(pictureName);
    picture_->setAlignment(Qt::AlignCenter);
    // Without this a label's minimum size follows its pixmap, and a scaled picture would keep the
    // pane from shrinking again.
    picture_->setMinimumSize(1, 1);
    picture_->hide();
    // This is the same grid cell as the pages, so the picture gets exactly their area once they
    // are hidden.
    layout->addWidget(picture_, 0, 0);

    // Over the pages, outside the layout: showing it moves nothing.
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("Text44"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAutoFillBackground(true);
    text_->setMargin(4);
    QFont font = text_->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    text_->setFont(font);
    text_->hide();
}

void PagePane::placeText()
{
    const int width = qMax(1, this->width());
    // The wrapped text decides the height, up to that of the pane; text longer than that is cut
    // off at the bottom. The text must therefore be set before placing.
    text_->setGeometry(0, 0, width, qMin(height(), text_->heightForWidth(width)));
    text_->raise();
}

void PagePane::showReminderText(const QString &text)
{
    text_->setText(text);
    placeText();
    text_->show();
}

void PagePane::setReminderColour(const QColor &colour)
{
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, colour);
    text_->setPalette(palette);
}

void PagePane::showReminderPicture(const QPixmap &picture)
{
    // The unscaled picture is kept so that each resize scales from it, without adding up losses.
    original_ = picture;
    scalePicture();
    picture_->show();
    pages_->hide();
    if (text_->isVisible())
        text_->raise();
}

void PagePane::scalePicture()
{
    if (original_.isNull())
        return;
    // The area is kept at 1 x 1 or more, because scaling to an empty size yields a null pixmap. A
    // 400 x 300 picture in an 800 x 400 pane becomes 533 x 400.
    const QSize area = size().boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)).expandedTo(QSize(1, 1));
    picture_->setPixmap(original_.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PagePane::closeReminder()
{
    pages_->show();
    text_->hide();
    picture_->hide();
    picture_->clear();
    // With a null original, scalePicture does nothing until the next picture is shown.
    original_ = QPixmap();
}

void PagePane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (text_->isVisible())
        placeText();
    if (picture_->isVisible())
        scalePicture();
}

} // namespace kit
