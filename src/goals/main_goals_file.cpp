#include "goals/main_goals_file.h"

#include "frame/text_coder.h"
#include "platform/text_file.h"

#include <QFileInfo>

namespace goals {

namespace {

// Five goals of the longest text the coder keeps take well under this.
constexpr qint64 MaxMainGoalBytes = qint64(1024) * 1024;

} // namespace

QString mainGoalsPath(const QString &userDir)
{
    if (userDir.isEmpty())
        return QString();
    return userDir + QStringLiteral("/mainceli.ini");
}

bool mainGoalsStored(const QString &userDir)
{
    const QString path = mainGoalsPath(userDir);
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    return file.isFile() && file.size() > 0;
}

QStringList Read_MainCeli(const QString &userDir)
{
    const QString path = mainGoalsPath(userDir);
    if (path.isEmpty())
        return {};
    platform::FieldReader reader = platform::FieldReader::open(path, MaxMainGoalBytes);
    QStringList goals;
    while (!reader.atEnd() && goals.size() < MaxMainGoalLines)
        goals << frame::Decode_Text(reader.nextField());
    return goals;
}

bool Save_MainCeli(const QString &userDir, const QStringList &items)
{
    const QString path = mainGoalsPath(userDir);
    if (path.isEmpty())
        return false;
    QStringList lines;
    for (int i = 0; i < MainGoalCount && i < items.size(); ++i) {
        if (!items.at(i).isEmpty())
            lines << frame::Encode_Text(items.at(i));
    }
    return platform::writeLines(path, lines);
}

} // namespace goals
