#include "frame/settings.h"

#include "frame/f00.h"
#include "frame/program.h"
#include "platform/random.h"
#include "platform/text_file.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace frame {

namespace {

// Six short lines; whatever lies beyond this is not settings.
constexpr qint64 MaxSettingsBytes = 64 * 1024;
constexpr int MaxProbeNames = 1000;

const QString FlagOn = QStringLiteral("1");
const QString FlagOff = QStringLiteral("0");

void switchReminderTimerOn(Program &program)
{
    QTimer *timer = program.f00().Timer2;
    if (!timer->isActive())
        timer->start();
}

// A value as one line of the file: a line break (which only a damaged file can
// have put into a value) would move every later line.
QString oneLine(QString value)
{
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    return value;
}

bool reminderOn(const RunState &state)
{
    return state.Remind_Text || state.Remind_Pic;
}

// The whole number at the start of the characters, after blanks; 0 when none.
int numberAt(const QString &text, qsizetype first, qsizetype count)
{
    const QString part = text.mid(first, count);
    qsizetype i = 0;
    while (i < part.size() && part[i] == QLatin1Char(' '))
        ++i;
    int value = 0;
    for (; i < part.size() && part[i] >= QLatin1Char('0') && part[i] <= QLatin1Char('9'); ++i)
        value = value * 10 + (part[i].unicode() - '0');
    return value;
}

// Year, month and day of a "dd.MM.yyyy" text, read by position.
std::tuple<int, int, int> yearMonthDay(const QString &date)
{
    return {numberAt(date, 6, 4), numberAt(date, 3, 2), numberAt(date, 0, 2)};
}

// A name for the probe file that no file of the folder has, "" when none is free.
QString freeProbe(const QString &folder)
{
    for (int n = 0; n < MaxProbeNames; ++n) {
        const QString name = n == 0 ? QStringLiteral("test.txt") : QStringLiteral("test%1.txt").arg(n);
        const QFileInfo info(folder + name);
        if (!info.exists() && !info.isSymLink())
            return info.filePath();
    }
    return {};
}

} // namespace

QString settingsFile(const QString &userDir)
{
    if (userDir.isEmpty())
        return {};
    return userDir + QStringLiteral("/settings.ini");
}

QString defaultExportDir(Program &program)
{
    QDir().mkdir(program.path(QStringLiteral("My Data")));   // an existing folder is fine
    return program.path(QStringLiteral("My Data/"));
}

int drawRemindDelay(platform::Random &random)
{
    const double r = random.next();
    return std::clamp(static_cast<int>(std::floor(r * 300.0)) + 600, 600, 899);
}

bool resultsDue(const QString &today, const QString &periodEnd)
{
    if (periodEnd.isEmpty())
        return false;
    return yearMonthDay(today) >= yearMonthDay(periodEnd);
}

bool Test_Dir(const QString &folder)
{
    if (!folder.endsWith(QLatin1Char('/')) || !QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir())
        return false;
    const QString probe = freeProbe(folder);
    if (probe.isEmpty())
        return false;
    bool readBack = false;
    if (platform::writeLines(probe, {QStringLiteral("YES")}))
        readBack = platform::FieldReader::open(probe, 64).nextField() == QLatin1String("YES");
    QFile::remove(probe);
    return readBack;
}

bool Save_Nastr(Program &program)
{
    RunState &state = program.state();
    bool written = false;
    const QString file = settingsFile(state.User_Dir);
    if (!file.isEmpty()) {
        written = platform::writeLines(file, {
            state.Remind_Text ? FlagOn : FlagOff,
            state.Remind_Pic ? FlagOn : FlagOff,
            oneLine(state.Period_Start),
            oneLine(state.Period_End),
            oneLine(state.Export_Dir),
            state.Read_News ? FlagOff : FlagOn,
        });
    }
    if (reminderOn(state)) {
        state.Remind_Count = 0;
        switchReminderTimerOn(program);
    }
    return written;
}

void Load_Nastr(Program &program)
{
    RunState &state = program.state();
    program.f00().dbg();

    const QString file = settingsFile(state.User_Dir);
    platform::FieldReader reader;
    if (!file.isEmpty())
        reader = platform::FieldReader::open(file, MaxSettingsBytes);

    if (!reader.exists()) {
        // A user without settings starts afresh: nothing of the previous user's week stays.
        state.Remind_Text = false;
        state.Remind_Pic = false;
        state.Read_News = true;
        state.Period_Start.clear();
        state.Period_End.clear();
        state.Itogi_Due = false;
        state.Export_Dir = defaultExportDir(program);
        Save_Nastr(program);
        state.Remind_Delay = drawRemindDelay(program.random());
        return;
    }

    state.Remind_Text = reader.nextField() == FlagOn;
    state.Remind_Pic = reader.nextField() == FlagOn;
    state.Period_Start = reader.nextField();
    state.Period_End = reader.nextField();
    // The folder is read as a whole line, so that a folder name with a comma survives.
    state.Export_Dir = reader.nextLine();
    state.Read_News = reader.nextField() != FlagOn;

    if (!Test_Dir(state.Export_Dir)) {
        state.Export_Dir = defaultExportDir(program);
        Save_Nastr(program);
    }
    state.Itogi_Due = resultsDue(program.clock().today().toString(QStringLiteral("dd.MM.yyyy")), state.Period_End);
    if (reminderOn(state))
        switchReminderTimerOn(program);
    state.Remind_Count = 0;
    state.Remind_Delay = drawRemindDelay(program.random());
}

} // namespace frame
