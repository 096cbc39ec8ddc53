/*
 * Builds the uniform widgets of the goals pages: headings, texts, buttons and links. The add
 * functions create a widget or row and put it into the layout given, while the make functions only
 * create one under a parent and leave the placing to the caller. Button sizes are settled in
 * fitButton, which addButtonRow calls for both its buttons before laying them out.
 */
#include "goals/page_parts.h"

#include "platform/caption_button.h"
#include "platform/clickable_label.h"

#include <QBoxLayout>
#include <QLabel>

namespace goals {

QLabel *addHeading(QBoxLayout *layout, const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    // Plain text keeps Qt from reading a caption with angle brackets as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #1f3f7a;"));
    // The label is made without a parent; the widget that carries the layout becomes its parent
    // and owner.
    layout->addWidget(label);
    return label;
}

QLabel *addText(QBoxLayout *layout, const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

platform::CaptionButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new platform::CaptionButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumHeight(28);
    return button;
}

void fitButton(platform::CaptionButton *button, int width)
{
    // The caption is measured wrapped to the width less 18 pixels for the sides, so 230 leaves 212
    // for the text. The 1000 is only a generous height to wrap in. Outer spaces are trimmed so
    // that they add no width or line.
    const QRect lines = button->fontMetrics().boundingRect(QRect(0, 0, width - 18, 1000), Qt::TextWordWrap,
                                                           button->caption().trimmed());
    button->setFixedSize(width, qMax(28, lines.height() + 10));
}

void addButtonRow(QBoxLayout *layout, platform::CaptionButton *left, platform::CaptionButton *right, int width)
{
    auto *row = new QHBoxLayout;
    fitButton(left, width);
    fitButton(right, width);
    row->addWidget(left);
    // The stretch takes up the spare width and so pushes the two buttons to opposite edges.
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
    label->setStyleSheet(QStringLiteral("color: #0033cc;"));
    return label;
}

} // namespace goals
