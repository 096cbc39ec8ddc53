#pragma once

#include "core/coded_lines.h"

#include <QObject>
#include <QString>

#include <array>

class QTableWidget;

namespace core { class Runtime; }

namespace selfcorrection {

class F01;

// Working off idealisations (pages 48 and 49), cleansing from emotional
// negativity with its five meditations (page 50) and the forgiveness table
// (page 51, 1416.dat).
//
// The table lives in its cells alone: it is read from the file each time it
// is opened and written back only on the way back to page 50. On a change of
// user it is emptied, and until it is opened again for the new user its save
// writes nothing.
class WorkingOff : public QObject {
    Q_OBJECT
public:
    WorkingOff(core::Runtime &runtime, F01 &f01);
    ~WorkingOff() override;

    // The forgiveness table from 1416.dat, before page 51 is shown; the two
    // default names when the file is missing or empty. False when the file is
    // there but cannot be read: a message has named it, and page 50 stays.
    bool fillForgivenessTable();
    // The table into 1416.dat on the way back; false when nothing could be
    // saved (reported), and the page then stays. A table not opened for the
    // current user writes nothing and gives true.
    bool Save_Tab1416();

    // The cells of the table are the members 30 to 55 of the text boxes; the
    // file holds them in member order, one line each. Where each stands:
    // row 0 to 12 (the table's rows 1 to 13), column 1 (name) or 2 (minutes).
    static constexpr int FirstCell = 30;
    static constexpr int CellCount = 26;
    struct CellPlace {
        int row;
        int column;
    };
    static const std::array<CellPlace, CellCount> CellPlaces;

    // The text of member 30 to 55.
    QString cellText(int member) const;

    QTableWidget *ForgivenessTable = nullptr;

private:
    void buildFirstWaysPage();
    void buildFurtherWaysPage();
    void buildCleansingPage();
    void buildTablePage();
    void setCell(int member, const QString &text);
    void emptyTable();
    // The editor of a cell being edited; null when none is open.
    QWidget *openEditor() const;
    // A cell still being edited keeps what was typed.
    void commitEditing();
    void currentUserChanged();

    core::Runtime &runtime_;
    F01 &f01_;
    core::CodedLinesFile file_;
};

} // namespace selfcorrection
