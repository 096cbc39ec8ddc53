#include "core/settings.h"

#include "core/runtime.h"
#include "core/windows.h"
#include "platform/random.h"
#include "core/user_file.h"
#include "platform/text_file.h"
#include "platform/windows1251.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace core {

namespace {

// Six short lines; whatever lies beyond this is not settings.
constexpr qint64 MaxSettingsBytes = 64 * 1024;
constexpr int MaxProbeNames = 1000;
constexpr int SettingsLines = 6;

const QString SaveFailedText =
    QStringLiteral("Не удалось сохранить настройки: файл настроек текущего пользователя недоступен для записи.");

const QString FlagOn = QStringLiteral("1");
const QString FlagOff = QStringLiteral("0");

void switchReminderTimerOn(Runtime &program)
{
    program.windows().switchReminderTimerOn();
}

// A value as one line of the file: a line break (which only a damaged file can
// have put into a value) would move every later line.
QString oneLine(QString value)
{
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    return value;
}

// The six lines of the file from the settings in force. The default export
// folder under a path the file cannot hold is kept as an empty line, which
// the next reading turns into the default again.
QStringList settingsLines(Runtime &program)
{
    const RunState &state = program.state();
    QString exportDir = oneLine(state.Export_Dir);
    if (!storableInSettings(exportDir) && exportDir == program.path(QStringLiteral("My Data/")))
        exportDir.clear();
    return {
        state.Remind_Text ? FlagOn : FlagOff,
        state.Remind_Pic ? FlagOn : FlagOff,
        oneLine(state.Period_Start),
        oneLine(state.Period_End),
        exportDir,
        state.Read_News ? FlagOff : FlagOn,
    };
}

// The program's own write of the settings, only where it changes the file.
void repairSettings(Runtime &program, UserFile &file, const QStringList &linesRead)
{
    const QStringList lines = settingsLines(program);
    if (linesRead.mid(0, SettingsLines) != lines)
        file.repair(lines);
}

// A line's first field, as the settings' values are read.
QString firstField(const QString &line)
{
    return platform::FieldReader(platform::toWindows1251(line)).nextField();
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

QString defaultExportDir(Runtime &program)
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

bool storableInSettings(const QString &folder)
{
    return platform::fromWindows1251(platform::toWindows1251(folder)) == folder && !folder.contains(QLatin1Char('\r'))
           && !folder.contains(QLatin1Char('\n'));
}

bool Test_Dir(const QString &folder)
{
    if (!folder.endsWith(QLatin1Char('/')) || !QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir())
        return false;
    const QString probe = freeProbe(folder);
    if (probe.isEmpty())
        return false;
    // A file of its own, made new: nothing that was there is ever written over or
    // removed, and a probe that is removed at once needs no flush to the disc.
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = file.write("YES\r\n") == 5 && file.flush();
    file.close();
    const bool readBack = written && platform::FieldReader::open(probe, 64).nextField() == QLatin1String("YES");
    QFile::remove(probe);
    return readBack;
}

std::unique_ptr<UserFile> makeSettingsFile(Runtime &program)
{
    return std::make_unique<UserFile>(program, QStringLiteral("settings.ini"), SettingsLines, MaxSettingsBytes,
                                      SaveFailedText);
}

bool Save_Nastr(Runtime &program)
{
    RunState &state = program.state();
    const bool written = program.settingsFile().save(settingsLines(program));
    if (reminderOn(state)) {
        state.Remind_Count = 0;
        switchReminderTimerOn(program);
    }
    return written;
}

void Load_Nastr(Runtime &program)
{
    RunState &state = program.state();
    program.dbg();

    UserFile &file = program.settingsFile();
    const UserFileLines content = file.read();

    if (content.state != UserFileState::Read && content.state != UserFileState::CutShort) {
        // A user without settings starts afresh: nothing of the previous user's week stays.
        state.Remind_Text = false;
        state.Remind_Pic = false;
        state.Read_News = true;
        state.Period_Start.clear();
        state.Period_End.clear();
        state.Itogi_Due = false;
        state.Export_Dir = defaultExportDir(program);
        file.repair(settingsLines(program));   // never over a file that is there but cannot be read
        state.Remind_Delay = drawRemindDelay(program.random());
        return;
    }

    const auto line = [&content](int index) { return index < content.lines.size() ? content.lines[index] : QString(); };
    state.Remind_Text = firstField(line(0)) == FlagOn;
    state.Remind_Pic = firstField(line(1)) == FlagOn;
    state.Period_Start = firstField(line(2));
    state.Period_End = firstField(line(3));
    // The folder is read as a whole line, so that a folder name with a comma survives.
    state.Export_Dir = line(4);
    state.Read_News = firstField(line(5)) != FlagOn;

    if (!Test_Dir(state.Export_Dir)) {
        state.Export_Dir = defaultExportDir(program);
        repairSettings(program, file, content.lines);
    }
    state.Itogi_Due = resultsDue(program.clock().today().toString(QStringLiteral("dd.MM.yyyy")), state.Period_End);
    if (reminderOn(state))
        switchReminderTimerOn(program);
    state.Remind_Count = 0;
    state.Remind_Delay = drawRemindDelay(program.random());
}

} // namespace core
