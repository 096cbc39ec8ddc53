#pragma once

#include "core/run_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/mount_table.h"
#include "platform/random.h"
#include "platform/registry_store.h"
#include "platform/screen.h"
#include "platform/web_client.h"

#include <QObject>
#include <QString>

#include <memory>

namespace core {

class UserFile;
class Windows;

// The outside services the program relies on. Each can be replaced, so that a
// test answers the boxes, fixes the date, scripts the random values and sets
// the screen.
struct Services {
    std::unique_ptr<platform::Dialogs> dialogs;
    std::unique_ptr<platform::Clock> clock;
    std::unique_ptr<platform::Random> random;
    std::unique_ptr<platform::Launcher> launcher;
    std::unique_ptr<platform::RegistryStore> registry;
    std::unique_ptr<platform::Screen> screen;
    // The mounted volumes, where the discs are found; the system's own table when not given.
    std::unique_ptr<platform::MountTable> mounts;
    // The web client of the update server's texts; one that never reaches a server when not given.
    std::unique_ptr<platform::WebClient> web;

    // The real services of a running program.
    static Services system();
};

// The addresses of the two web sites the program reaches.
struct WebEndpoints {
    QString updateServer = QStringLiteral("http://www.lumiket.ru");   // news, notices, start page
    QString authorSite = QStringLiteral("http://www.lumiket-author.ru");

    // The defaults, with the update server that LUMIKET_UPDATE_SERVER names when it is set.
    static WebEndpoints fromEnvironment();
};

// Tells every window that the current user has changed (chosen, registered,
// deleted, or the guest mode started), so that pages showing user files
// reload or empty themselves.
class UserEvents : public QObject {
    Q_OBJECT
signals:
    void currentUserChanged();
};

// What every part of the program shares for the whole run: the run-time
// state, the services, the program folder and the windows' interface to each
// other. The program object owns it; nothing of the program lives outside it.
class Runtime {
public:
    // programDir: the folder that holds the executable and its content, no trailing slash.
    // commandLine: the whole text after the program's name.
    Runtime(QString programDir, QString commandLine, Services services);
    virtual ~Runtime();

    Runtime(const Runtime &) = delete;
    Runtime &operator=(const Runtime &) = delete;

    RunState &state() { return state_; }
    const RunState &state() const { return state_; }

    const QString &programDir() const { return programDir_; }
    const QString &commandLine() const { return commandLine_; }
    // A path inside the program folder, e.g. path("Data/4.res").
    QString path(const QString &relative) const { return programDir_ + QLatin1Char('/') + relative; }

    platform::Dialogs &dialogs() { return *services_.dialogs; }
    platform::Clock &clock() { return *services_.clock; }
    platform::Random &random() { return *services_.random; }
    platform::Launcher &launcher() { return *services_.launcher; }
    platform::RegistryStore &registry() { return *services_.registry; }
    const platform::Screen &screen() const { return *services_.screen; }
    const platform::MountTable &mounts() const { return *services_.mounts; }
    platform::WebClient &web() { return *services_.web; }

    WebEndpoints &endpoints() { return endpoints_; }
    UserEvents &userEvents() { return userEvents_; }
    // Announces a change of the current user to every window.
    void notifyUserChanged() { emit userEvents_.currentUserChanged(); }

    // The current user's settings.ini, as Load_Nastr read it.
    UserFile &settingsFile() { return *settingsFile_; }

    // The windows as the other layers reach them.
    Windows &windows() { return *windows_; }

    // The trace of "/debug": the start-up's own trace points (date, time and
    // count), and the points between the statements of the handlers (time and
    // a count of their own). Both write nothing unless the trace is on; a
    // line that cannot be written is lost.
    void Write_Trace();
    void dbg();

    // Lets pending events run (the start-up does so while it reads the jokes).
    void pumpEvents();

    // True from the moment the program began to end.
    bool isExiting() const { return exiting_; }

    // The display cannot be switched here; the attempts are counted.
    void noteDisplaySwitchFailed() { ++displaySwitchFailures_; }
    int displaySwitchFailures() const { return displaySwitchFailures_; }

protected:
    void setWindows(Windows &windows) { windows_ = &windows; }
    void setExiting() { exiting_ = true; }

private:
    QString programDir_;
    QString commandLine_;
    Services services_;
    RunState state_;
    WebEndpoints endpoints_;
    UserEvents userEvents_;
    std::unique_ptr<UserFile> settingsFile_;
    Windows *windows_ = nullptr;
    bool exiting_ = false;
    int displaySwitchFailures_ = 0;
};

} // namespace core
