/*
 * Lays out a numbered grid of edit boxes on a page and moves their texts in and out as a list.
 * addTextTable makes the widgets once; afterwards texts and setTexts match list entry i to row i +
 * 1. A TextTable holds bare pointers to boxes the page owns, so it must not be used after the page
 * is gone.
 */
#include "selfcorrection/text_table.h"

#include "kit/page_kit.h"

#include <QBoxLayout>
#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace selfcorrection {

namespace {

// A cell of fixed text, framed like the others.
QLabel *fixedCell(const QString &text, QWidget *page)
{
    auto *cell = new QLabel(text, page);
    cell->setTextFormat(Qt::PlainText);
    cell->setWordWrap(true);
    cell->setFrameShape(QFrame::StyledPanel);
    cell->setMargin(3);
    kit::setBackground(cell, Qt::white);
    QFont font = cell->font();
    font.setBold(true);
    cell->setFont(font);
    return cell;
}

} // namespace

QStringList TextTable::texts() const
{
    QStringList result;
    for (const QPlainTextEdit *cell : cells)
        result << cell->toPlainText();
    return result;
}

void TextTable::setTexts(const QStringList &texts)
{
    // With five cells and three texts, cells 4 and 5 are emptied; with seven texts the last two
    // are dropped.
    for (int i = 0; i < cells.size(); ++i)
        cells[i]->setPlainText(i < texts.size() ? texts[i] : QString());
}

TextTable addTextTable(QWidget *page, QBoxLayout *layout, const QString &title, const QStringList &cellNames,
                       int rowHeight)
{
    TextTable table;
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    QLabel *number = fixedCell(QStringLiteral("№"), page);
    number->setFixedWidth(34);
    number->setAlignment(Qt::AlignCenter);
    grid->addWidget(number, 0, 0);
    grid->addWidget(fixedCell(title, page), 0, 1);
    // Row 0 of the grid is the heading, so cell i goes into row i + 1, and its number label shows
    // the same figure.
    for (int i = 0; i < cellNames.size(); ++i) {
        QLabel *rowNumber = fixedCell(QStringLiteral("%1.").arg(i + 1), page);
        rowNumber->setFixedWidth(34);
        rowNumber->setAlignment(Qt::AlignCenter);
        grid->addWidget(rowNumber, i + 1, 0, Qt::AlignTop);
        auto *cell = new QPlainTextEdit(page);
        cell->setObjectName(cellNames[i]);
        cell->setTabChangesFocus(true);
        cell->setFixedHeight(rowHeight);
        grid->addWidget(cell, i + 1, 1);
        table.cells << cell;
    }
    layout->addLayout(grid);
    return table;
}

} // namespace selfcorrection
