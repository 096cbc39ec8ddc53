#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

// Starts outside programs and opens web pages. A program is started from its
// path with a list of arguments, never through a shell command line.
class Launcher {
public:
    virtual ~Launcher() = default;
    // False when the program could not be started (missing, not runnable).
    virtual bool startProgram(const QString &program, const QStringList &arguments = {},
                              const QString &workingFolder = QString()) = 0;
    // Opens the page in the default web browser; only http and https are opened.
    virtual bool openUrl(const QUrl &url) = 0;
};

class SystemLauncher final : public Launcher {
public:
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QString &workingFolder) override;
    bool openUrl(const QUrl &url) override;
};

// Whether a page address may be opened: http or https with a host.
bool isWebAddress(const QUrl &url);

} // namespace platform
