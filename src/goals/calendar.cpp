#include "goals/calendar.h"

#include "core/runtime.h"
#include "core/settings.h"
#include "goals/date_targets.h"
#include "goals/f02.h"
#include "goals/week.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace goals {

namespace {

const QString ClearPlanQuestion = QStringLiteral("Очистить список дел?");

// Codes 1 and 2 fill their field before the settings are saved, the others after.
bool filledBeforeSaving(int code) { return code == 1 || code == 2; }

} // namespace

Calendar::Calendar(core::Runtime &program, F02 &f02) : program_(program), f02_(f02)
{
    setObjectName(QStringLiteral("Calendar"));
    setWindowTitle(QStringLiteral("Календарь"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Kal = new QCalendarWidget(this);
    Kal->setObjectName(QStringLiteral("Kal"));
    Kal->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    Kal->setFirstDayOfWeek(Qt::Monday);
    Kal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Kal);
    // A pick is a click on a day or Enter; moving the selection with the keys is none.
    connect(Kal, &QCalendarWidget::clicked, this, &Calendar::Kal_DateChosen);
    connect(Kal, &QCalendarWidget::activated, this, &Calendar::Kal_DateChosen);
    setFixedSize(Kal->sizeHint());
}

void Calendar::showPicker()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    const QDate today = program_.clock().today();
    Kal->setSelectedDate(today);
    Kal->setCurrentPage(today.year(), today.month());
    // Kept above the workspace, which stays usable (once the workspace has a
    // window of its own: it is never made here).
    if (QWindow *workspace = f02_.windowHandle()) {
        winId();
        if (QWindow *window = windowHandle())
            window->setTransientParent(workspace);
    }
    const QRect screen = program_.screen().availableGeometry();
    move(screen.center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
}

void Calendar::Kal_DateChosen(QDate date)
{
    const int code = f02_.dateTargets().Kal_Target;
    const DateTarget *target = f02_.dateTargets().find(code);
    const auto fill = [&] {
        if (target && target->fill)
            target->fill(date.toString(target->format));
    };
    if (filledBeforeSaving(code))
        fill();
    core::Save_Nastr(program_);   // a failed write has been reported
    hide();
    if (f02_.week().planHoldsText()
        && program_.dialogs().message(ClearPlanQuestion, platform::MessageButtons::YesNo)
               == platform::MessageAnswer::Yes)
        f02_.week().Clear_Dela();
    if (!filledBeforeSaving(code))
        fill();
}

} // namespace goals
