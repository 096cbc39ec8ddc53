#pragma once

#include <QString>
#include <QStringList>

namespace core {
class Runtime;
struct UserFileLines;
}

// The goal pictures: the program's Pictures folder, shared by all users, and
// each main goal's picture file in the user folder, which names the goal's
// picture. The goals workspace writes these files; the reminders read them.
namespace goals {

inline const QString PicturesFolderName = QStringLiteral("Pictures");
// A picture file holds one short name; a larger file is damaged.
inline constexpr qint64 MaxPictureFileBytes = 64 * 1024;

// The Pictures folder of the program folder.
QString picturesFolder(const core::Runtime &program);
// The picture of that name in the Pictures folder.
QString picturePath(const core::Runtime &program, const QString &name);

// The names of the plain files of the folder (no folders, no hidden files),
// sorted by name with letter case ignored, at most `limit` of them.
QStringList pictureNames(const QString &folder, int limit);
// Rebuilds the index of the Pictures folder, Pic_Names and Pic_Count of the
// run state: a missing folder gives an empty gallery.
void Load_Pictures(core::Runtime &program);

// The name of a goal's picture file in the user folder: the key of the goal's
// item without its "N. " number, and ".pic". "" for an item shorter than
// "N. " or whose text gives no key: such a goal has no picture file.
QString pictureFileName(const QString &goalItem);
// Whether a name can stand in a picture file and name a picture of the
// folder: a bare file name (no folder, not "." or ".."), on one line, every
// character held by Windows-1251.
bool isStorablePictureName(const QString &name);
// The one line of a picture file naming the picture.
QStringList pictureFileLines(const QString &name);
// The picture a picture file names, as read (its first line, whole); "" when
// it names none that may be shown (empty, damaged, a path).
QString pictureNameFrom(const core::UserFileLines &file);
// Reads a picture file quietly.
core::UserFileLines readPictureFile(const QString &path);

} // namespace goals
