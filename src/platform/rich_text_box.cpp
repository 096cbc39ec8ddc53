/*
 * Shows a parsed RTF document in a read-only QTextEdit and lets callers select and format its text
 * by position. setRtf copies the text piece by piece into the QTextDocument, one block per '\n',
 * so that positions in the box equal those in the parsed text. The selection has no state of its
 * own here: the Sel methods read the widget's text cursor and write a changed copy back. SelStart
 * must be set before SelLength, since setting the start drops the selection.
 */
#include "platform/rich_text_box.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace platform {
namespace {

QTextCharFormat charFormat(const RtfFormat &format)
{
    QTextCharFormat chars;
    chars.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    chars.setFontItalic(format.italic);
    chars.setFontUnderline(format.underline);
    // The size counts half points, so 21 gives 10.5 points.
    chars.setFontPointSize(format.halfPoints / 2.0);
    // Without a colour the foreground stays unset and the text takes the palette's black.
    if (format.color.isValid())
        chars.setForeground(format.color);
    return chars;
}

// Inserts text whose '\n' are paragraph breaks; the breaks carry the format too.
void insertText(QTextCursor &cursor, QStringView text, const QTextCharFormat &format)
{
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf(u'\n');
        const QStringView piece = end < 0 ? text : text.first(end);
        if (!piece.isEmpty())
            cursor.insertText(piece.toString(), format);
        if (end < 0)
            return;
        cursor.insertBlock(QTextBlockFormat(), format);
        text = text.sliced(end + 1);
    }
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    // Comes after setReadOnly, which chooses interaction flags of its own.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

bool RichTextBox::LoadFile(const QString &path)
{
    // A failed read gives an empty document, which still goes to setRtf and so clears the earlier
    // text.
    const RtfDocument doc = readRtfFile(path);
    setRtf(doc);
    return doc.valid;
}

void RichTextBox::setRtf(const RtfDocument &doc)
{
    QTextDocument *document = this->document();
    document->clear();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    const QTextCharFormat plain = charFormat(RtfFormat{});
    cursor.setBlockCharFormat(plain);
    const QStringView text(doc.text);
    qsizetype done = 0;
    for (const RtfRun &run : doc.runs) {
        // Clamping keeps done <= start <= end <= the text's size, so overlapping runs insert
        // nothing twice: after a run over 0 to 5, one over 3 to 7 adds just 5 to 7.
        const qsizetype start = std::clamp<qsizetype>(run.start, done, text.size());
        const qsizetype end = std::clamp<qsizetype>(qsizetype(run.start) + run.length, start, text.size());
        insertText(cursor, text.sliced(done, start - done), plain);   // text outside the runs
        insertText(cursor, text.sliced(start, end - start), charFormat(run.format));
        done = end;
    }
    insertText(cursor, text.sliced(done), plain);
    cursor.endEditBlock();
    setTextCursor(QTextCursor(document));
}

QString RichTextBox::Text() const
{
    // toRawText, unlike toPlainText, keeps line separators and non-breaking spaces. The
    // replacement swaps one character for one, so positions hold.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

int RichTextBox::lastPosition() const
{
    // The count includes an end mark after the last block: "abc" counts 4, so its last caret
    // position is 3.
    return std::max(document()->characterCount() - 1, 0);
}

int RichTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(position, 0, lastPosition()));
    setTextCursor(cursor);
}

int RichTextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    // Moves the anchor too; the next call then moves just the caret. In "hello" with start 2, a
    // length of 10 ends at 5.
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + std::max(length, 0), start, lastPosition()),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = textCursor();
    // Merging changes the properties set in the format and leaves the rest as they were.
    cursor.mergeCharFormat(format);
    setTextCursor(cursor);
}

void RichTextBox::setSelBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    mergeSelectionFormat(format);
}

void RichTextBox::setSelItalic(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    mergeSelectionFormat(format);
}

void RichTextBox::setSelFontSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeSelectionFormat(format);
}

void RichTextBox::setSelColor(const QColor &color)
{
    QTextCharFormat format;
    // Black is set outright, because merging a format without a foreground would leave the old
    // colour.
    format.setForeground(color.isValid() ? color : QColor(Qt::black));
    mergeSelectionFormat(format);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class settles the caret and selection first, so a slot of clicked() sees them in
    // place.
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

} // namespace platform
