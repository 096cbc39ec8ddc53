#pragma once

#include <QObject>
#include <QString>

namespace core { class Runtime; }
namespace platform { class RichTextBox; }

namespace selfcorrection {

class F01;

// The diary of self-observation: its introduction (page 45), the table form
// (page 46, 1413.dat) and the expanded form (page 47, 1414.dat).
class Diary : public QObject {
    Q_OBJECT
public:
    Diary(core::Runtime &runtime, F01 &f01);

    // The introduction from its rich-text file, at start-up.
    void loadIntroduction(const QString &file);

    // The rows of 1413.dat and of 1414.dat, as the self-analysis start page opens them.
    void openTableForm();
    void openExpandedForm();
    // The saves before the diary pages are left; false when nothing could be
    // saved, and the page then stays.
    bool Save_Tab1413();
    bool Save_Tab1414();
    void addTableRow();
    void addExpandedRow();

    platform::RichTextBox *RTB1 = nullptr;   // the introduction

private:
    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
