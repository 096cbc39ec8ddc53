#pragma once

#include <QPlainTextEdit>

class QKeyEvent;
class QMouseEvent;

namespace goals {

// One cell of the self-esteem pages (the array Text6): a column title, a date
// that only the date picker fills, a one-line entry of a fixed page, or a
// journal entry of several lines with a scroll bar. Every cell holds "\n" as
// its line break.
class TextCell final : public QPlainTextEdit {
    Q_OBJECT
public:
    enum class Kind {
        Header,   // read-only, centred, several lines
        Date,     // read-only, centred, one line
        Line,     // editable, one line
        Entry,    // editable, several lines, a vertical scroll bar
    };

    TextCell(Kind kind, const QString &name, QWidget *parent);

    Kind kind() const { return kind_; }
    QString text() const { return toPlainText(); }
    // The program's own filling: the change handler does not hear it.
    void fill(const QString &text);

signals:
    // A click in the cell (the release).
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Kind kind_;
};

} // namespace goals
