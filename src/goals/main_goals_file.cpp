/*
 * Locates a user's main goals file and converts between its coded lines and the plain texts of the
 * lists; MainGoals does the reading and writing itself.
 */
#include "goals/main_goals_file.h"

#include "core/text_coder.h"

#include <QFileInfo>

namespace goals {

QString mainGoalsPath(const QString &userDir)
{
    if (userDir.isEmpty())
        return QString();
    return userDir + QLatin1Char('/') + MainGoalsFileName;
}

bool mainGoalsStored(const QString &userDir)
{
    const QString path = mainGoalsPath(userDir);
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    return file.isFile() && file.size() > 0;
}

QStringList mainGoalsFromLines(const QStringList &lines)
{
    QStringList goals;
    goals.reserve(lines.size());
    for (const QString &line : lines)
        goals << core::Decode_Text(line);
    return goals;
}

QStringList mainGoalLines(const QStringList &items)
{
    QStringList lines;
    // The limit counts rows, not kept lines: if the second of seven rows is empty, four lines
    // result and the sixth row does not move up.
    for (int i = 0; i < MainGoalCount && i < items.size(); ++i) {
        if (!items.at(i).isEmpty())
            lines << core::Encode_Text(items.at(i));
    }
    return lines;
}

} // namespace goals
