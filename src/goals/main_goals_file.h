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
// Five goals of the longest text the coder keeps take well under this.
inline constexpr qint64 MaxMainGoalBytes = qint64(1024) * 1024;
inline const QString MainGoalsFileName = QStringLiteral("mainceli.ini");

// The file's path in the user folder; "" while no folder is current.
QString mainGoalsPath(const QString &userDir);
// Whether main goals are stored: the file exists and is not empty.
bool mainGoalsStored(const QString &userDir);
// The goals the file's lines hold, each line decoded whole, in file order (a
// damaged line reads as "").
QStringList mainGoalsFromLines(const QStringList &lines);
// The file's lines for the list: the first five items that are not empty,
// each coded on one line; an empty list gives an empty file.
QStringList mainGoalLines(const QStringList &items);

} // namespace goals
