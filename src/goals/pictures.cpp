/*
 * Finds the pictures of the gallery and ties a goal to one of them through a small file.
 * Load_Pictures indexes the folder into the run state. For a single goal, pictureFileName gives
 * the file's name, readPictureFile reads it, and pictureNameFrom accepts its first line only if
 * isStorablePictureName does.
 */
#include "goals/pictures.h"

#include "core/runtime.h"
#include "core/text_coder.h"
#include "core/user_file.h"
#include "platform/windows1251.h"

#include <QDir>

#include <algorithm>

namespace goals {

QString picturesFolder(const core::Runtime &program)
{
    return program.path(PicturesFolderName);
}

QString picturePath(const core::Runtime &program, const QString &name)
{
    return picturesFolder(program) + QLatin1Char('/') + name;
}

QStringList pictureNames(const QString &folder, int limit)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    if (names.size() > limit)
        names.resize(std::max(limit, 0));
    return names;
}

void Load_Pictures(core::Runtime &program)
{
    core::RunState &state = program.state();
    const QStringList names = pictureNames(picturesFolder(program), core::RunState::MaxPictures);
    state.Pic_Count = int(names.size());
    // Pic_Names counts from 1 and slot 0 stays empty. The loop runs over every slot up to
    // MaxPictures, so names from an earlier, longer index are wiped: with two files, slots 1 and 2
    // are filled and the rest are empty.
    for (int i = 0; i <= core::RunState::MaxPictures; ++i)
        state.Pic_Names[i] = i >= 1 && i <= names.size() ? names[i - 1] : QString();
}

QString pictureFileName(const QString &goalItem)
{
    if (goalItem.size() < 3)
        return QString();
    // Skips the three characters of "N. ", so "3. House" is keyed by "House" and the key does not
    // depend on the goal's number.
    const QString key = core::Goal_Key(goalItem.mid(3));
    return key.isEmpty() ? QString() : key + QStringLiteral(".pic");
}

bool isStorablePictureName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'))
        || name.contains(QChar(0)))
        return false;
    // A character that Windows-1251 lacks does not survive the way there and back, so the
    // comparison fails for it.
    return platform::fromWindows1251(platform::toWindows1251(name)) == name;
}

QStringList pictureFileLines(const QString &name)
{
    return {name};
}

QString pictureNameFrom(const core::UserFileLines &file)
{
    if (file.state != core::UserFileState::Read || file.lines.isEmpty())
        return QString();
    const QString &name = file.lines.constFirst();
    // The name is checked again on reading because picturePath appends it to the folder as it
    // stands.
    return isStorablePictureName(name) ? name : QString();
}

core::UserFileLines readPictureFile(const QString &path)
{
    return core::readUserFileLines(path, 1, MaxPictureFileBytes);
}

} // namespace goals
