#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;

namespace core { class Runtime; }

namespace goals {

class F02;

// The date picker of the goals workspace: a small tool window over the
// workspace holding the calendar Kal. The workspace sets the code of the field
// to fill (F02::showCalendar) and shows it without waiting; a pick fills that
// field, saves the settings, hides the window and may offer to clear the week
// plan. Its close box changes nothing.
class Calendar final : public QWidget {
    Q_OBJECT
public:
    Calendar(core::Runtime &program, F02 &f02);

    // Shows the window in the middle of the screen, opening on today; shown
    // already, it comes to the front as it is.
    void showPicker();

    // A date was chosen: a click on a day or Enter.
    void Kal_DateChosen(QDate date);

    QCalendarWidget *Kal = nullptr;


private:
    core::Runtime &program_;
    F02 &f02_;
};

} // namespace goals
