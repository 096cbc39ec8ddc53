/*
 * Keeps one journal in memory as equally long columns and shows a single row of it in the page's
 * cells, the scroll bar's value being the row number. Typed text passes through cellChanged into
 * columns_, and showRow carries it back to the cells when the bar moves. load and save translate
 * between the columns and a flat list of coded lines, one line per cell, row after row. save
 * relies on the state the last read left in file_, so load has to come first.
 */
#include "goals/scrol_journal.h"

#include "core/coded_lines.h"
#include "core/runtime.h"
#include "goals/text_cell.h"
#include "platform/caption_button.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace goals {

namespace {

// A full journal of five columns of long entries stays far below this.
constexpr qint64 MaxJournalBytes = qint64(64) * 1024 * 1024;

} // namespace

// The 1001 in the text is MaxRow + 1, for rows 0 to 1000, so the text must change together with
// MaxRow.
const QString Scrol_Journal::FullMessage =
    QStringLiteral("В журнале уже 1001 запись, больше он не вмещает. Записи на странице сохранены, "
                   "новая строка не добавлена.");

Scrol_Journal::Scrol_Journal(core::Runtime &runtime, const JournalDescription &description,
                             std::vector<TextCell *> cells, QScrollBar *scrollBar,
                             platform::CaptionButton *dateButton, QObject *parent)
    : QObject(parent), runtime_(runtime), description_(description), cells_(std::move(cells)),
      scrollBar_(scrollBar), dateButton_(dateButton),
      file_(runtime, description.fileName, int(description.columns.size()) * (MaxRow + 1), MaxJournalBytes),
      columns_(description.columns.size(), std::vector<QString>(MaxRow + 1))
{
    Q_ASSERT(cells_.size() == description.columns.size());
    {
        const QSignalBlocker quiet(scrollBar_);
        scrollBar_->setRange(0, 0);
        scrollBar_->setValue(0);
    }
    // Each cell gets its example before its signal is connected, so no example lands in columns_
    // here and row 0 still counts as empty.
    for (int column = 0; column < int(cells_.size()); ++column) {
        cells_[column]->fill(description_.columns[column].initialText);
        connect(cells_[column], &TextCell::textChanged, this, [this, column] { cellChanged(column); });
    }
    connect(scrollBar_, &QScrollBar::valueChanged, this, &Scrol_Journal::showRow);
    showDateButton(true);
}

int Scrol_Journal::currentRow() const
{
    // lastRow_ never goes below 0, which std::clamp needs; the result can index columns_ directly.
    return std::clamp(scrollBar_->value(), 0, lastRow_);
}

QString Scrol_Journal::entry(int column, int row) const
{
    if (column < 0 || column >= int(columns_.size()) || row < 0 || row > lastRow_)
        return QString();
    return columns_[column][row];
}

QStringList Scrol_Journal::row(int row) const
{
    QStringList entries;
    for (int column = 0; column < int(columns_.size()); ++column)
        entries << entry(column, row);
    return entries;
}

bool Scrol_Journal::rowEmpty(int row) const
{
    for (int column = 0; column < int(columns_.size()); ++column) {
        if (!entry(column, row).isEmpty())
            return false;
    }
    return true;
}

// Clears the contents but keeps every column's MaxRow + 1 slots, so later code can index any row
// without resizing.
void Scrol_Journal::clearColumns()
{
    for (std::vector<QString> &column : columns_)
        std::fill(column.begin(), column.end(), QString());
}

void Scrol_Journal::setRows(int lastRow)
{
    // The current row is set before any cell shows it.
    lastRow_ = lastRow;
    // With signals blocked showRow does not run, so the caller has to fill the cells afterwards,
    // as load and reset do.
    const QSignalBlocker quiet(scrollBar_);
    scrollBar_->setRange(0, lastRow_);
    scrollBar_->setValue(0);
}

void Scrol_Journal::load()
{
    clearColumns();
    const core::UserFileLines content = file_.read();
    setRows(0);
    switch (content.state) {
    case core::UserFileState::NotRead:
    case core::UserFileState::Missing:
        // A journal never kept shows its examples, which are not yet its row 0.
        for (int column = 0; column < int(cells_.size()); ++column)
            cells_[column]->fill(description_.columns[column].initialText);
        showDateButton(true);
        return;
    case core::UserFileState::Unreadable:
        break;   // reported by name; the page shows one empty row
    case core::UserFileState::Read:
    case core::UserFileState::CutShort: {
        // Each line is one cell, read whole; the last row's missing cells are empty.
        const int k = int(columns_.size());
        // Rounds up so that a partly filled last row counts. With k = 3, 7 lines give (7 + 2) / 3
        // = 3 rows, the third holding one line; no lines give 0 rows, which setRows below turns
        // into the single empty row 0.
        const int rows = std::min<int>((int(content.lines.size()) + k - 1) / k, MaxRow + 1);
        for (int r = 0; r < rows; ++r) {
            const QStringList texts = core::decodeLines(content.lines.mid(qsizetype(r) * k, k), k);
            for (int column = 0; column < k; ++column)
                columns_[column][r] = texts[column];
        }
        setRows(std::max(rows - 1, 0));
        break;
    }
    }
    showRow();
}

Scrol_Journal::SaveResult Scrol_Journal::save()
{
    // Only a journal read for the current user is written, and never over a
    // file that could not be read whole.
    if (!file_.readForCurrentUser() || file_.state() == core::UserFileState::Unreadable
        || file_.state() == core::UserFileState::CutShort)
        return SaveResult::NotWritten;
    // Journal 1 untouched: a journal never kept stays without a file; one kept
    // before is written, so that deleting its last entry holds.
    if (description_.untouchedWritesNothing && lastRow_ == 0 && rowEmpty(0)
        && !QFileInfo::exists(file_.currentPath()))
        return SaveResult::NotWritten;
    // Empty rows are dropped, so the rows after them move up in the file: if row 1 of rows 0 to 3
    // is empty, row 2 comes back as row 1 on the next load. A kept row writes all its cells, empty
    // ones too, because load finds rows by counting k lines.
    QStringList texts;
    for (int r = 0; r <= lastRow_; ++r) {
        if (!rowEmpty(r))
            texts << row(r);
    }
    return file_.save(core::encodeLines(texts)) ? SaveResult::Written : SaveResult::Failed;
}

void Scrol_Journal::showRow()
{
    const int r = currentRow();
    for (int column = 0; column < int(cells_.size()); ++column)
        cells_[column]->fill(columns_[column][r]);
    if (description_.dateColumn >= 0)
        showDateButton(columns_[description_.dateColumn][r].isEmpty());
}

void Scrol_Journal::cellChanged(int column)
{
    columns_[column][currentRow()] = cells_[column]->text();
}

// Copying the cells first matters for an untouched journal: its examples are on the page but not
// in columns_, and this step makes them row 0. The new row goes after the last one, wherever the
// user was: at row 2 of 0 to 4, row 5 is added and shown. In a full journal the copy is still made
// before the message.
void Scrol_Journal::addRow()
{
    const int r = currentRow();
    for (int column = 0; column < int(cells_.size()); ++column)
        columns_[column][r] = cells_[column]->text();
    if (lastRow_ >= MaxRow) {
        runtime_.dialogs().message(FullMessage);
        return;
    }
    ++lastRow_;
    {
        const QSignalBlocker quiet(scrollBar_);
        scrollBar_->setRange(0, lastRow_);
        scrollBar_->setValue(lastRow_);
    }
    showRow();
}

void Scrol_Journal::setDate(const QString &date)
{
    if (description_.dateColumn < 0)
        return;
    // The date is put into the column here, not left to cellChanged, since the cell is filled by
    // the program.
    columns_[description_.dateColumn][currentRow()] = date;
    cells_[description_.dateColumn]->fill(date);
    showDateButton(false);
}

void Scrol_Journal::reset()
{
    file_.forget();
    clearColumns();
    setRows(0);
    for (int column = 0; column < int(cells_.size()); ++column)
        cells_[column]->fill(description_.columns[column].initialText);
    showDateButton(true);
}

void Scrol_Journal::showDateButton(bool shown)
{
    if (dateButton_)
        dateButton_->setVisible(shown);
}

} // namespace goals
