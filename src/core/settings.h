#pragma once

#include <QString>

#include <memory>

namespace platform { class Random; }

namespace core {

class Runtime;
class UserFile;

// Each user's six settings live in settings.ini of the user's folder, one plain
// line each:
//   1 "1" remind with the goals as text, else "0"
//   2 "1" remind with a goal's picture, else "0"
//   3 first day of the plan week, "dd.MM.yyyy" or empty
//   4 last day of the plan week
//   5 the export folder, ending in "/"
//   6 "0" read the news at start, "1" do not (the sense is inverted)

// The file's path in the user folder; "" when no folder is current.
QString settingsFile(const QString &userDir);
// The settings file as the runtime keeps it (settings.ini, six lines).
std::unique_ptr<UserFile> makeSettingsFile(Runtime &program);

// Reads the current user's settings.ini into the settings, or makes it with the
// defaults when the user has none. Works out Itogi_Due, repairs an export folder
// that cannot be written, starts the reminder timer when a reminder is on (it
// is never stopped) and draws the next Remind_Delay.
void Load_Nastr(Runtime &program);

// Writes the settings into the current user's settings.ini (nothing while no
// folder is current); true when written. Either way, when a reminder option is
// on, restarts the reminder count and switches the reminder timer on.
bool Save_Nastr(Runtime &program);

// Whether settings.ini can hold the folder's path: Windows-1251 on one line.
bool storableInSettings(const QString &folder);

// Whether a file can be written into the folder and read back. The folder is
// an absolute path ending in "/" of an existing folder; anything else is false.
// A file of the user's named like the probe is left alone.
bool Test_Dir(const QString &folder);

// Whether the week's results are due: today ("dd.MM.yyyy") is on or after the
// week's last day. Both dates are read by position (day from characters 1-2,
// month 4-5, year 7-10) and compared year first; a part that is not a number
// counts as 0, so an unreadable last day is due. An empty last day is not due.
bool resultsDue(const QString &today, const QString &periodEnd);

// The seconds to the next reminder, 600 to 899, from the next random value.
int drawRemindDelay(platform::Random &random);

// The export folder of a user without one of their own: "My Data/" in the
// program folder, which is made when missing.
QString defaultExportDir(Runtime &program);

} // namespace core
