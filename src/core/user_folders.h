#pragma once

#include <QString>
#include <QStringList>

// The users' folders on disk: the program folder's UserData holds one folder
// per user, named by the user's name, and nothing else records the users.
namespace core {

class Runtime;

// The guest's folder name; also the name shown for the guest in the users list.
inline const QString GuestName = QStringLiteral("Гость");

// False for a name that cannot be one user folder's name: empty, "Гость",
// holding "/" or "\" or a control character, or beginning with "." (which
// covers "." and "..").
bool isUsableUserName(const QString &name);

// The names of the folders in the root, in the order the file system lists
// them; symbolic links are left out.
QStringList userFolderNames(const QString &root);

// Creates the folder, open to its owner only; false on any failure, an
// existing entry of that name included.
bool makeUserFolder(const QString &path);

// Deletes the plain files directly in the folder, and symbolic links as links
// (never what they point to), then the folder itself when it is empty. A
// folder that is itself a symbolic link is left alone, and sub-folders are
// never entered. Every failure is ignored.
void deleteUserFolder(const QString &path);

// The workspaces' work without registration: the guest becomes the current
// user (the settings in force stay as they were) and every window is told.
void makeGuestCurrent(Runtime &program);

} // namespace core
