/*
 * Handles users as plain folders: checks a name, lists, creates and deletes folders, and makes the
 * guest current. Deletion holds the folder open and works relative to that descriptor, so a path
 * changed meanwhile cannot lead it into another folder.
 */
#include "core/user_folders.h"

#include "core/runtime.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace core {

bool isUsableUserName(const QString &name)
{
    if (name.isEmpty() || name == GuestName || name.startsWith(QLatin1Char('.')))
        return false;
    for (QChar ch : name) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QStringList userFolderNames(const QString &root)
{
    return QDir(root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                                QDir::Unsorted);
}

bool makeUserFolder(const QString &path)
{
    // Only the last level is created; the parent has to exist.
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void deleteUserFolder(const QString &path)
{
    QString folder = path;
    // A trailing slash would make open() follow a link despite O_NOFOLLOW. A lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const QByteArray native = QFile::encodeName(folder);
    // O_NOFOLLOW: the folder is entered only when it is no symbolic link, and
    // every entry is then taken relative to what was opened.
    const int folderFd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0)
        return;
    // On success the listing owns the descriptor and closedir() closes it, so folderFd must not be
    // closed separately or used after that.
    DIR *listing = ::fdopendir(folderFd);
    if (!listing) {
        ::close(folderFd);
        return;
    }
    // The names are collected first, because removing entries during readdir() leaves the rest of
    // the listing unspecified.
    std::vector<std::string> entries;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            entries.push_back(name);
    }
    for (const std::string &name : entries) {
        struct stat info {};
        if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))
            ::unlinkat(folderFd, name.c_str(), 0);
    }
    ::closedir(listing);
    ::rmdir(native.constData());   // fails while an entry stays, or when the path became a link
}

void makeGuestCurrent(Runtime &program)
{
    RunState &state = program.state();
    state.User_Name = GuestName;
    state.User_Dir = program.path(QStringLiteral("UserData/") + GuestName);
    // Told last, so listeners already find the guest's name and folder.
    program.notifyUserChanged();
}

} // namespace core
