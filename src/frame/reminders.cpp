/*
 * Shows the current user's main goals from time to time in both workspaces, as text, a picture or
 * both. Timer2 counts the wait in Remind_Count up to a drawn delay; show() then fills the labels,
 * and Timer3 uses the same counter for the display time, switching the text colour at each tick.
 * phase_ tells which timer may count, and close() leads back to waiting.
 */
#include "frame/reminders.h"

#include "frame/program.h"
#include "frame/settings.h"
#include "frame/text_coder.h"
#include "goals/f02.h"
#include "platform/page_control.h"
#include "platform/text_file.h"
#include "selfcorrection/f01.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace frame {

namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// The name in a goal's picture file: a bare file name of the Pictures folder.
bool isBareFileName(const QString &name)
{
    // The name is joined to the Pictures folder, so one like "../x" would lead out of it.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

Reminders::Reminders(Program &program, QTimer &timer2, QTimer &timer3)
    : program_(program), timer2_(timer2), timer3_(timer3)
{
    connect(&program.userEvents(), &UserEvents::currentUserChanged, this, &Reminders::currentUserChanged);
}

void Reminders::currentUserChanged()
{
    // While waiting nothing of the former user is on screen, and the wait simply runs on.
    if (phase_ != Phase::Showing)
        return;
    program_.state().Remind_Count = 0;
    close();
}

void Reminders::drawDelay()
{
    program_.state().Remind_Delay = drawRemindDelay(program_.random());
}

void Reminders::Timer2_Timer()
{
    RunState &state = program_.state();
    if (phase_ == Phase::Showing)
        return;   // the wait does not count while a reminder is shown
    ++state.Remind_Count;
    // A delay of 5 lets ticks 1 to 5 pass and shows the reminder on the sixth.
    if (state.Remind_Count <= state.Remind_Delay)
        return;
    state.Remind_Count = 0;
    // Drawn before show(), so the next wait has a new length whether or not this reminder appears.
    drawDelay();
    if (show()) {
        state.Remind_Count = 0;
        phase_ = Phase::Showing;
        timer3_.start();
    } else {
        // show() may have put up the text before the picture failed; close() takes it down again.
        close();
    }
}

void Reminders::Timer3_Timer()
{
    RunState &state = program_.state();
    // A tick arriving after the reminder was closed only stops the timer, leaving the counter to
    // Timer2.
    if (phase_ != Phase::Showing) {
        timer3_.stop();
        return;
    }
    ++state.Remind_Count;
    setTextColour(colour_ == Red ? Blue : Red);
    if (state.Remind_Count >= DisplayTicks) {
        state.Remind_Count = 0;
        close();
    }
}

bool Reminders::show()
{
    RunState &state = program_.state();
    if (state.User_Dir.isEmpty())
        return false;
    const QString path = state.User_Dir + QStringLiteral("/mainceli.ini");
    platform::FieldReader reader = platform::FieldReader::open(path);
    if (!reader.exists())
        return false;

    QStringList goals;   // as stored, with their numbers and capitals
    QString text = QStringLiteral("Мои главные цели: \r\n");
    while (!reader.atEnd()) {
        const QString line = reader.nextLine();
        if (line.isEmpty())
            continue;
        // Tested before adding, so exactly MaxGoals goals are accepted and one more cancels the
        // reminder.
        if (goals.size() == MaxGoals)
            return false;   // a file of more goals than a reminder holds ends it
        const QString goal = Decode_Text(line);
        // The unchanged goal is kept beside the lower-case text, because the picture file's name
        // is derived from its original letters.
        goals << goal;
        text += goal.toLower() + QStringLiteral("\r\n");
    }
    if (goals.isEmpty())
        return false;
    // Removes the CR LF after the last goal.
    text.chop(2);

    selfcorrection::F01 &f01 = program_.f01();
    goals::F02 &f02 = program_.f02();
    bool shown = false;
    if (state.Remind_Text) {
        lastText_ = text;
        // The label gets plain line feeds, while lastText_ keeps the CR LF form.
        const QString shownText = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        f01.Text44->setText(shownText);
        f02.Text44->setText(shownText);
        f01.Text44->show();
        f02.Text44->show();
        shown = true;
    }
    if (state.Remind_Pic) {
        const PictureResult picture = showPicture(goals);
        if (picture == PictureResult::Failed)
            return false;   // a failure ends the reminder, the text with it
        shown = shown || picture == PictureResult::Shown;
    }
    return shown;
}

Reminders::PictureResult Reminders::showPicture(const QStringList &goals)
{
    RunState &state = program_.state();
    const int n = int(goals.size());
    // Picks a goal counted from 1: with 3 goals and a draw of 0.7, 2.1 is cut to 2 and k is 3, the
    // last one. The draw has to stay below 1, or k would run past the list.
    const int k = static_cast<int>(n * program_.random().next()) + 1;
    const QString goal = goals[k - 1];
    if (goal.size() < 3)
        return PictureResult::Failed;
    // The first three characters are left out of the key, so "1. Sport" looks for the file of
    // "Sport".
    const QString picFile = state.User_Dir + QLatin1Char('/') + Goal_Key(goal.mid(3)) + QStringLiteral(".pic");
    // A goal without a picture file is no failure: the text, if on, stays. The failures below end
    // the whole reminder.
    if (!QFileInfo::exists(picFile))
        return PictureResult::NoPicture;   // no picture chosen for this goal
    platform::FieldReader reader = platform::FieldReader::open(picFile);
    if (!reader.exists())
        return PictureResult::Failed;
    const QString name = reader.nextLine();
    if (!isBareFileName(name))
        return PictureResult::Failed;
    const QPixmap picture(program_.path(QStringLiteral("Pictures/") + name));
    if (picture.isNull())
        return PictureResult::Failed;
    selfcorrection::F01 &f01 = program_.f01();
    goals::F02 &f02 = program_.f02();
    // The windows are changed only after every check has passed, so a failed picture leaves ATab
    // in sight.
    f01.Image13->setPixmap(picture);
    f02.Image2->setPixmap(picture);
    f01.Image13->show();
    f02.Image2->show();
    f01.ATab->hide();
    f02.ATab->hide();
    return PictureResult::Shown;
}

// Works from any phase and after a half-finished show(), since it restores both windows whatever
// was put up.
void Reminders::close()
{
    selfcorrection::F01 &f01 = program_.f01();
    goals::F02 &f02 = program_.f02();
    f01.ATab->show();
    f02.ATab->show();
    timer3_.stop();
    f01.Text44->hide();
    f02.Text44->hide();
    f01.Image13->hide();
    f02.Image2->hide();
    phase_ = Phase::Waiting;
}

void Reminders::setTextColour(const QColor &colour)
{
    // Remembered so that the next Timer3 tick can choose the other colour.
    colour_ = colour;
    const QString sheet = QStringLiteral("color: %1;").arg(colour.name());
    program_.f01().Text44->setStyleSheet(sheet);
    program_.f02().Text44->setStyleSheet(sheet);
}

} // namespace frame
