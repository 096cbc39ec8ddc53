#pragma once

#include "platform/rtf_reader.h"

#include <QTextEdit>

class QMouseEvent;

namespace platform {

// A read-only rich text view in the manner of the Windows rich-text control:
// it loads RTF documents and is driven through the caret and the selection.
// Positions count characters of the plain text from 0, one character per
// paragraph break, so they equal positions in RtfDocument::text; a document's
// final \par is a break like any other.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    // Loads an RTF file. A missing file or one that is not RTF leaves the box
    // empty and gives false.
    bool LoadFile(const QString &path);
    void setRtf(const RtfDocument &doc);

    // The plain text with '\n' between paragraphs; line breaks stay U+2028.
    QString Text() const;

    // Setting the start puts the caret there and drops the selection.
    int SelStart() const;
    void setSelStart(int position);
    // The selection runs from SelStart over this many characters.
    int SelLength() const;
    void setSelLength(int length);

    // Formats of the selection (of the insertion point when nothing is selected).
    void setSelBold(bool bold);
    void setSelItalic(bool italic);
    void setSelFontSize(double points);
    void setSelColor(const QColor &color);   // an invalid colour gives the default black

signals:
    // After a click (the release) has put the caret at the clicked position.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int lastPosition() const;
    void mergeSelectionFormat(const QTextCharFormat &format);
};

} // namespace platform
