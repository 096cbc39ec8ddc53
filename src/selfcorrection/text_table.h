#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QPlainTextEdit;
class QWidget;

namespace selfcorrection {

// A numbered table of free-text rows as the self-analysis pages show them: a
// heading row ("№" and the column's title) in fixed text boxes, then one row
// a cell, numbered "1.", "2.", ... Each cell takes several lines; the Tab key
// moves on to the next cell.
struct TextTable {
    QList<QPlainTextEdit *> cells;

    QStringList texts() const;
    // Fills the cells in order; a cell without a text is emptied.
    void setTexts(const QStringList &texts);
    void clear() { setTexts({}); }
};

// Builds the table on the page, its cells named as given, and adds it to the layout.
TextTable addTextTable(QWidget *page, QBoxLayout *layout, const QString &title, const QStringList &cellNames,
                       int rowHeight);

} // namespace selfcorrection
