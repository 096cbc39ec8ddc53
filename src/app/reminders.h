#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class QTimer;

namespace app {

class Program;

// The goal reminders: every 10 to 15 minutes the main goals blink above both
// workspaces, or a goal's picture is shown in place of their pages, for ten
// seconds while the user goes on working. Timer2 counts the seconds of the
// wait, Timer3 blinks and counts the display.
class Reminders : public QObject {
    Q_OBJECT
public:
    enum class Phase { Waiting, Showing };

    Reminders(Program &program, QTimer &timer2, QTimer &timer3);

    void Timer2_Timer();
    void Timer3_Timer();

    Phase phase() const { return phase_; }
    // The text of the last text reminder ("Мои главные цели: " and the goals).
    const QString &lastText() const { return lastText_; }

    static constexpr int DisplayTicks = 20;   // of 500 ms
    static constexpr int MaxGoals = 100;

    // The goal whose picture is shown: 0 to count - 1 for a random value of
    // 0 up to 1 (count >= 1).
    static int goalIndex(int count, double random);

private:
    // A reminder of one user's goals is never left on screen for the next user.
    void currentUserChanged();
    // Reads the goals and shows what the options ask for; false when nothing is shown.
    bool show();
    enum class PictureResult { Shown, NoPicture, Failed };
    PictureResult showPicture(const QStringList &goals);
    void close();
    void drawDelay();
    void setTextColour(const QColor &colour);

    Program &program_;
    QTimer &timer2_;
    QTimer &timer3_;
    Phase phase_ = Phase::Waiting;
    QString lastText_;
    QColor colour_;
};

} // namespace app
