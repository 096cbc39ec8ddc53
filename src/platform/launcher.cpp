/*
 * Checks a program path or page address first and only then hands it to Qt; what fails the check
 * is refused with false.
 */
#include "platform/launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace platform {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool SystemLauncher::startProgram(const QString &program, const QStringList &arguments,
                                  const QString &workingFolder)
{
    const QFileInfo file(program);
    if (!file.isFile())
        return false;
    // Without a folder given, the program starts in its own: "/opt/a/run" in "/opt/a".
    const QString folder = workingFolder.isEmpty() ? file.absolutePath() : workingFolder;
    return QProcess::startDetached(file.absoluteFilePath(), arguments, folder);
}

bool SystemLauncher::openUrl(const QUrl &url)
{
    if (!isWebAddress(url))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace platform
