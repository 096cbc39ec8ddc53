#pragma once

#include <QString>
#include <QStringList>

// mainceli.ini, the user's main goals: one coded line per goal, the whole
// numbered item ("N. " included), at most five lines, in list order; no header,
// no empty lines. It is always written whole.
namespace goals {

inline constexpr int MainGoalCount = 5;
// The most lines a reader takes from the file; a longer file is damaged.
inline constexpr int MaxMainGoalLines = 99;

// The file's path in the user folder; "" while no folder is current.
QString mainGoalsPath(const QString &userDir);
// Whether main goals are stored: the file exists and is not empty.
bool mainGoalsStored(const QString &userDir);
// Every line of the file, decoded, in file order (a damaged line reads as "").
// Nothing for a missing file or while no folder is current.
QStringList Read_MainCeli(const QString &userDir);
// Writes the first five items that are not empty, each coded on one line; an
// empty list gives an empty file. False when nothing could be written.
bool Save_MainCeli(const QString &userDir, const QStringList &items);

} // namespace goals
