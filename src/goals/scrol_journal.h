#pragma once

#include "core/user_file.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QScrollBar;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace goals {

class TextCell;

// One column of a journal: the variable that keeps it, the cell of Text6 that
// shows its entry of the current row, the header cell above it with its title,
// and what the cell shows before the journal was ever kept.
struct JournalColumn {
    const char *variable;
    int cell;
    int header;
    QString headerText;
    QString initialText;
};

// What makes one of the five journals: its file, its page and scroll bar, its
// columns in the order of the file (which is also their order on the page),
// its date column with the date button and the date picker's code, and
// whether an untouched journal leaves a missing file missing (journal 1).
struct JournalDescription {
    int number;                          // 1 to 5
    QString fileName;                    // "134.dat"
    int page;
    QString scrollBar;                   // "Scrol1"
    std::vector<JournalColumn> columns;
    int dateColumn = -1;                 // index into columns; -1 without dates
    int dateButton = -1;                 // member of XpB94
    int kalTarget = 0;                   // the date picker's code
    bool untouchedWritesNothing = false;
};

// A journal: columns of up to 1001 rows (0 to 1000) of which the page shows one
// row, chosen with a vertical scroll bar whose value is the current row. Every
// filling by the program is quiet; what the user types in a cell is stored in
// its column at the current row.
class Scrol_Journal final : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxRow = 1000;
    static const QString FullMessage;

    enum class SaveResult {
        Written,      // the file now holds the journal
        NotWritten,   // nothing written: not read for this user, unreadable, or journal 1 untouched
        Failed,       // the write failed; the user has been told
    };

    // cells: the data cell of each column, in the order of the columns.
    Scrol_Journal(core::Runtime &runtime, const JournalDescription &description, std::vector<TextCell *> cells,
                  QScrollBar *scrollBar, platform::CaptionButton *dateButton, QObject *parent);

    // Load_Scrol: the current user's file, shown from row 0.
    void load();
    // Save_Scrol: the rows that are not empty, in row order.
    SaveResult save();
    // "Добавить новую запись": the cells shown are stored at the current row,
    // then an empty row is added at the end and shown.
    void addRow();
    // The current row into the cells (the scroll bar's Change and Scroll).
    void showRow();
    // The date picker's choice for the row shown now.
    void setDate(const QString &date);
    // A change of user: the initial texts, no rows, the file forgotten.
    void reset();

    const JournalDescription &description() const { return description_; }
    int lastRow() const { return lastRow_; }
    int currentRow() const;
    // The entry of the column (in file order) at the row; "" outside the journal.
    QString entry(int column, int row) const;
    // The row's entries in file order.
    QStringList row(int row) const;
    bool rowEmpty(int row) const;
    core::UserFile &file() { return file_; }

private:
    void clearColumns();
    void setRows(int lastRow);
    void cellChanged(int column);
    void showDateButton(bool shown);

    core::Runtime &runtime_;
    const JournalDescription &description_;
    std::vector<TextCell *> cells_;
    QScrollBar *scrollBar_;
    platform::CaptionButton *dateButton_;
    core::UserFile file_;
    std::vector<std::vector<QString>> columns_;
    int lastRow_ = 0;
};

} // namespace goals
