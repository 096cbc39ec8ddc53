#pragma once

#include "platform/dialogs.h"
#include "platform/launcher.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace bench {

// Answers every box with its first button (No where there is a Yes), asks for nothing.
class SilentDialogs final : public platform::Dialogs {
public:
    platform::MessageAnswer message(const QString &, platform::MessageButtons buttons, platform::MessageIcon,
                                    const QString &) override
    {
        return buttons == platform::MessageButtons::YesNo ? platform::MessageAnswer::No
                                                          : platform::MessageAnswer::Ok;
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
    QString password(const QString &, const QString &) override { return {}; }
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
};

// Starts and opens nothing.
class NoLauncher final : public platform::Launcher {
public:
    bool startProgram(const QString &, const QStringList &, const QString &) override { return false; }
    bool openUrl(const QUrl &) override { return false; }
};

} // namespace bench
