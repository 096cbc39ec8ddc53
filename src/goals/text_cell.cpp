/*
 * Implements a text box whose behaviour is fixed by its kind at construction: read-only or
 * editable, one line or several, with or without a scroll bar. Keys and mouse releases pass
 * through to the base editor, except that line breaks are held back outside journal entries and a
 * left release is also announced as a click.
 */
#include "goals/text_cell.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextOption>

namespace goals {

TextCell::TextCell(Kind kind, const QString &name, QWidget *parent) : QPlainTextEdit(parent), kind_(kind)
{
    setObjectName(name);
    setTabChangesFocus(true);
    const bool oneLine = kind == Kind::Date || kind == Kind::Line;
    if (kind == Kind::Header || kind == Kind::Date) {
        setReadOnly(true);
        QTextOption option = document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        document()->setDefaultTextOption(option);
    }
    if (kind == Kind::Header) {
        setFrameShape(QFrame::NoFrame);
        setStyleSheet(QStringLiteral("goals--TextCell { background: #eef3fa; font-weight: bold; }"));
    }
    if (kind == Kind::Entry) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (oneLine) {
        setLineWrapMode(QPlainTextEdit::NoWrap);
        document()->setDocumentMargin(2);
        setFixedHeight(QFontMetrics(font()).lineSpacing() + 12);
    }
}

void TextCell::fill(const QString &text)
{
    const QSignalBlocker quiet(this);
    // The blocker lasts until the method returns, so later typing is reported again.
    setPlainText(text);
}

void TextCell::keyPressEvent(QKeyEvent *event)
{
    // A one-line cell takes no line break.
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (lineBreak && kind_ != Kind::Entry) {
        // Ignoring the event hands the key on to the parent widget.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextCell::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first, so the cursor and selection are settled before the click is
    // announced.
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

} // namespace goals
