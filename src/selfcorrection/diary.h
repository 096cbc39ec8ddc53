#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class QPlainTextEdit;
class QPoint;
class QScrollBar;
class QWidget;

namespace core { class Runtime; }
namespace platform {
class CaptionButton;
class RichTextBox;
}

namespace selfcorrection {

class F01;

// The rows of one column or section of a diary form: rows 0 to 1000.
inline constexpr int DiaryRows = 1001;
using DiaryColumn = std::array<QString, DiaryRows>;

// The diary of self-observation: its introduction (page 45), the table form
// (page 46, 1413.dat) and the expanded form (page 47, 1414.dat).
//
// Each form keeps its rows in memory for the whole run and shows one row at a
// time, the one its scroll bar stands on; the rows are 0 to the scroll bar's
// maximum. Every keystroke goes into the row on show; the form's file is
// written only when the form is left by "Далее" or "Возврат к началу работы с
// переживаниями" (and before an export). Row 0 of the table form is a fixed
// example. On a change of user both forms are emptied, and until a form is
// opened again its save writes nothing.
class Diary : public QObject {
    Q_OBJECT
public:
    Diary(core::Runtime &runtime, F01 &f01);
    ~Diary() override;

    // The introduction from its rich-text file, at start-up.
    void loadIntroduction(const QString &file);

    // The rows of 1413.dat and of 1414.dat, as the self-analysis start page
    // opens them. False when the file is there but cannot be read: a message
    // has named it, and the page that opened the form stays.
    bool openTableForm();
    bool openExpandedForm();
    // The saves before the diary pages are left; false when nothing could be
    // saved (reported), and the page then stays. A form not opened for the
    // current user writes nothing and gives true.
    bool Save_Tab1413();
    bool Save_Tab1414();
    // "Добавить строку для записи": a new empty row at the end, shown.
    void addTableRow();
    void addExpandedRow();

    // The last row of each form (the scroll bar's maximum).
    int tableLastRow() const;
    int expandedLastRow() const;
    // "Сохранить данные": member 2 on the table form, member 3 on the
    // expanded form. Each saves its form, then exports it.
    void Command2_Click(int index);

    // The rows in memory, read by the export of the diary; only the forms
    // write them (a save codes only the cells changed since).
    DiaryColumn Tab1413_Event;     // the event of my life that caused negative experiences
    DiaryColumn Tab1413_Ideal;     // the idealisations found
    DiaryColumn Tab1413_Work;      // working off the idealisations
    DiaryColumn Tab1414_What;      // what happened
    DiaryColumn Tab1414_Why;       // what am I being brought up for
    DiaryColumn Tab1414_WhatFor;   // why do I need this
    DiaryColumn Tab1414_Thanks;    // thanks for the lesson

    platform::RichTextBox *RTB1 = nullptr;   // the introduction
    // The two form buttons of the introduction.
    std::array<platform::CaptionButton *, 2> XpB76{};
    // Members 0 to 2 and 10 to 13: the headings; 3 to 5: the table form's
    // cells; 6 to 9: the expanded form's answers.
    std::array<QPlainTextEdit *, 14> Text41{};
    QScrollBar *VScroll1 = nullptr;   // the table form's rows
    QScrollBar *VScroll2 = nullptr;   // the expanded form's rows
    std::array<platform::CaptionButton *, 5> Command2{};   // members 2 and 3; 4 and 0 are the problems'

    // The introduction's link: the characters of the chapter's title.
    static constexpr int LinkFirst = 1946;
    static constexpr int LinkLast = 1983;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Form;

    void buildIntroduction();
    void buildTableForm();
    void buildExpandedForm();
    void makeExportButton(QWidget *page, int index);
    QPlainTextEdit *makeHeading(int member, const QString &text, QWidget *page, bool expanded);
    QPlainTextEdit *makeCell(int member, const QString &heading, QWidget *page);
    void connectForm(Form &form);

    bool open(Form &form);
    bool save(Form &form);
    void addRow(Form &form);
    void empty(Form &form, bool withExample);
    void showRow(Form &form);

    void XpB76_Click(int index);
    void RTB1_Click();
    // The character of the introduction under a point of its viewport; -1 for none.
    int characterAt(const QPoint &point) const;
    void currentUserChanged();

    core::Runtime &runtime_;
    F01 &f01_;
    std::unique_ptr<Form> table_;
    std::unique_ptr<Form> expanded_;
};

} // namespace selfcorrection
