/*
 * Shows a user's main goals as blinking text, as a picture of one goal, or as both, on two
 * workspaces after random waits. Timer2_Timer counts the wait and, once the drawn delay is passed,
 * has show() read the goals file and fill the windows. Success sets phase_ to Showing and starts
 * timer3_, whose ticks swap the colour and end the display through close(). Both timers count in
 * the same Remind_Count, so phase_ decides which of them may advance it, and it is zeroed whenever
 * a wait or a display ends.
 */
#include "app/reminders.h"

#include "app/program.h"
#include "core/settings.h"
#include "core/user_file.h"
#include "goals/f02.h"
#include "goals/main_goals_file.h"
#include "goals/pictures.h"
#include "selfcorrection/f01.h"

#include <QFileInfo>

#include <algorithm>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace app {

namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

} // namespace

Reminders::Reminders(Program &program, QTimer &timer2, QTimer &timer3)
    : program_(program), timer2_(timer2), timer3_(timer3)
{
    connect(&program.userEvents(), &core::UserEvents::currentUserChanged, this, &Reminders::currentUserChanged);
}

void Reminders::currentUserChanged()
{
    // A wait under way keeps its count across a change of user; only a display is cut short.
    if (phase_ != Phase::Showing)
        return;
    program_.state().Remind_Count = 0;
    close();
}

void Reminders::drawDelay()
{
    program_.state().Remind_Delay = core::drawRemindDelay(program_.random());
}

void Reminders::Timer2_Timer()
{
    core::RunState &state = program_.state();
    if (phase_ == Phase::Showing)
        return;   // the wait does not count while a reminder is shown
    ++state.Remind_Count;
    // With a Remind_Delay of 600, counts 1 to 600 only wait and the 601st tries a reminder.
    if (state.Remind_Count <= state.Remind_Delay)
        return;
    // Count and delay are renewed before show() runs, so an attempt that shows nothing starts a
    // full new wait instead of trying again on the next tick.
    state.Remind_Count = 0;
    drawDelay();
    if (show()) {
        state.Remind_Count = 0;
        phase_ = Phase::Showing;
        timer3_.start();
    } else {
        // show() may have put the text up before the picture failed, so the windows are cleared
        // here as well.
        close();
    }
}

void Reminders::Timer3_Timer()
{
    core::RunState &state = program_.state();
    // Outside a display the count belongs to the wait, so a stray tick must not advance it.
    if (phase_ != Phase::Showing) {
        timer3_.stop();
        return;
    }
    ++state.Remind_Count;
    // colour_ starts as an invalid QColor, which is unequal to Red, so the very first tick gives
    // Red.
    setTextColour(colour_ == Red ? Blue : Red);
    if (state.Remind_Count >= DisplayTicks) {
        state.Remind_Count = 0;
        close();
    }
}

bool Reminders::show()
{
    core::RunState &state = program_.state();
    const QString path = goals::mainGoalsPath(state.User_Dir);
    if (path.isEmpty())
        return false;
    // One line past the most a reminder holds tells a file of too many goals.
    const core::UserFileLines file = core::readUserFileLines(path, MaxGoals + 1, goals::MaxMainGoalBytes);
    if (file.state != core::UserFileState::Read && file.state != core::UserFileState::CutShort)
        return false;

    QStringList goals;   // as stored, with their numbers and capitals
    QString text = QStringLiteral("Мои главные цели: \r\n");
    for (const QString &line : file.lines) {
        if (line.isEmpty())
            continue;
        // Tested before the goal is added: 100 goals pass, the 101st ends the reminder. Empty
        // lines do not count.
        if (goals.size() == MaxGoals)
            return false;   // a file of more goals than a reminder holds ends it
        const QString goal = goals::mainGoalsFromLines({line}).constFirst();
        goals << goal;
        text += goal.toLower() + QStringLiteral("\r\n");
    }
    if (goals.isEmpty())
        return false;
    text.chop(2);

    bool shown = false;
    if (state.Remind_Text) {
        lastText_ = text;
        const QString shownText = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        program_.f01().showReminderText(shownText);
        program_.f02().showReminderText(shownText);
        shown = true;
    }
    if (state.Remind_Pic) {
        const PictureResult picture = showPicture(goals);
        if (picture == PictureResult::Failed)
            return false;   // a failure ends the reminder, the text with it
        // A goal without a picture leaves a text already shown standing; with only pictures
        // switched on it makes the result false.
        shown = shown || picture == PictureResult::Shown;
    }
    return shown;
}

int Reminders::goalIndex(int count, double random)
{
    // The generator gives values just below 1; a value of 1 or more still picks the last goal.
    const int k = static_cast<int>(count * random) + 1;
    // For a count of 3, random 0.5 gives 1.5, cut to 1, plus 1 is 2, so index 1; random 1.0 gives
    // 4, clamped to 3, so index 2.
    return std::clamp(k, 1, count) - 1;
}

Reminders::PictureResult Reminders::showPicture(const QStringList &goals)
{
    core::RunState &state = program_.state();
    const QString goal = goals[goalIndex(int(goals.size()), program_.random().next())];
    // A goal of one or two characters counts as a failure, not as a missing picture, so it takes
    // the text reminder down too.
    if (goal.size() < 3)
        return PictureResult::Failed;
    const QString picFile = goals::pictureFileName(goal);
    if (picFile.isEmpty())
        return PictureResult::NoPicture;   // a goal without text has no picture file
    const core::UserFileLines file = goals::readPictureFile(state.User_Dir + QLatin1Char('/') + picFile);
    if (file.state == core::UserFileState::Missing)
        return PictureResult::NoPicture;   // no picture chosen for this goal
    const QString name = goals::pictureNameFrom(file);
    if (name.isEmpty())
        return PictureResult::Failed;
    const QPixmap picture(goals::picturePath(program_, name));
    if (picture.isNull())
        return PictureResult::Failed;
    program_.f01().showReminderPicture(picture);
    program_.f02().showReminderPicture(picture);
    return PictureResult::Shown;
}

// Leaves Remind_Count alone: the callers zero it first.
void Reminders::close()
{
    timer3_.stop();
    program_.f01().closeReminder();
    program_.f02().closeReminder();
    phase_ = Phase::Waiting;
}

void Reminders::setTextColour(const QColor &colour)
{
    colour_ = colour;
    program_.f01().setReminderColour(colour);
    program_.f02().setReminderColour(colour);
}

} // namespace app
