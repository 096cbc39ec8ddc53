/*
 * Small builders give pages a common look: framePage makes the scrolling column, and the add
 * functions create labels and place them in a layout. Headings, captions and named texts build on
 * pageText or set plain text themselves, so markup signs in a text appear as typed. fitButton
 * settles a button's size from its caption, font and edge picture, so it belongs after those are
 * set. sharedPicture is the common way to the pixmap cache for pictures painted in code.
 */
#include "kit/page_kit.h"

#include "platform/caption_button.h"
#include "platform/clickable_label.h"

#include <QBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>
#include <QScrollArea>

namespace kit {

PageFrame framePage(QWidget *page, const QString &headerName)
{
    // The page's column scrolls when its text is longer than the page, so
    // nothing is ever cut off at the bottom of a small screen.
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("pageScroll"));
    // The content follows the viewport's width, which makes wrapped labels break their lines there
    // and grow downwards, so a vertical bar is enough.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("pageContent"));
    scroll->setWidget(content);
    // The page shows through: the scrolling adds no background of its own.
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    // This has to come after setWidget, which turns the content's background filling on.
    content->setAutoFillBackground(false);

    PageFrame frame;
    frame.column = new QVBoxLayout(content);
    if (!headerName.isEmpty()) {
        // The label starts empty; whoever called framePage gives it its picture through the
        // returned frame.
        frame.header = new QLabel(content);
        frame.header->setObjectName(headerName);
        frame.column->addWidget(frame.header, 0, Qt::AlignLeft);
    }
    return frame;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText and text-entry widgets with Text, so both roles are set.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this the new colour would
    // stay unseen.
    widget->setAutoFillBackground(true);
}

QLabel *pageHeading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    label->setFont(font);
    setTextColour(label, QColor(0x1f, 0x3f, 0x7a));
    return label;
}

QLabel *pageText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLabel *addHeading(QBoxLayout *layout, const QString &name, const QString &text)
{
    // The label has no parent yet; it gets one from the layout, once that layout belongs to a
    // widget.
    QLabel *label = pageHeading(text, nullptr);
    label->setObjectName(name);
    layout->addWidget(label);
    return label;
}

QLabel *addText(QBoxLayout *layout, const QString &text)
{
    QLabel *label = pageText(text, nullptr);
    layout->addWidget(label);
    return label;
}

QLabel *addNamedText(QBoxLayout *layout, const QString &name, const QString &text)
{
    QLabel *label = addText(layout, text);
    label->setObjectName(name);
    return label;
}

QLabel *boldCaption(const QString &text, QWidget *parent, const QString &name)
{
    QLabel *label = pageText(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

platform::CaptionButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new platform::CaptionButton(caption, parent);
    button->setObjectName(name);
    // Just the height gets a floor here; the width stays open until fitButton fixes it.
    button->setMinimumHeight(28);
    return button;
}

void fitButton(platform::CaptionButton *button, int width, int minimumHeight)
{
    // A picture at the button's edge takes its width from the caption's.
    const int pictureWidth = button->edgePictureWidth();
    // The caption is wrapped in what is left after 18 pixels of margin and the picture: a width of
    // 230 with a 20-pixel picture leaves 192. The 1000 is merely ample height for the measuring.
    // Trimming keeps padding spaces from adding lines.
    const QRect lines = button->fontMetrics().boundingRect(QRect(0, 0, width - 18 - pictureWidth, 1000), Qt::TextWordWrap,
                                                           button->caption().trimmed());
    button->setFixedSize(width, qMax(minimumHeight, lines.height() + 10));
}

void addButtonRow(QBoxLayout *layout, platform::CaptionButton *left, platform::CaptionButton *right, int width)
{
    auto *row = new QHBoxLayout;
    fitButton(left, width);
    fitButton(right, width);
    row->addWidget(left);
    // The stretch takes up the spare width and pushes the buttons to opposite ends.
    row->addStretch();
    row->addWidget(right);
    layout->addLayout(row);
}

platform::ClickableLabel *makeLinkLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *label = new platform::ClickableLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    setTextColour(label, QColor(0x00, 0x33, 0xcc));
    return label;
}

QImage resourcePicture(const QString &path)
{
    QImageReader reader(path, "png");
    // Naming the format is not enough, as the reader would still probe others. If reading fails,
    // the result is a null image.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap sharedPicture(const QString &key, const std::function<QPixmap()> &draw)
{
    QPixmap picture;
    // The key alone identifies a picture, so anything that changes its look must be part of the
    // key; two drawings under one key would both show whichever came first.
    if (!QPixmapCache::find(key, &picture)) {
        picture = draw();
        // The local copy is what gets returned, so the caller has its picture even if the cache
        // refuses to keep it.
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

} // namespace kit
