#pragma once

#include "frame/run_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/random.h"
#include "platform/registry_store.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;

namespace selfcorrection { class F01; class Ask; class Book5; }
namespace goals { class F02; class Calendar; }

namespace frame {

class F00;
class Zastavka;

// The outside services the program relies on. Each can be replaced, so that a
// test answers the boxes, fixes the date and scripts the random values.
struct Services {
    std::unique_ptr<platform::Dialogs> dialogs;
    std::unique_ptr<platform::Clock> clock;
    std::unique_ptr<platform::Random> random;
    std::unique_ptr<platform::Launcher> launcher;
    std::unique_ptr<platform::RegistryStore> registry;
    // The screen's logical dots per inch.
    std::function<double()> screenDpi;

    // The real services of a running program.
    static Services system();
};

// The addresses of the two web sites the program reaches.
struct WebEndpoints {
    QString updateServer = QStringLiteral("http://www.lumiket.ru");   // news, notices, start page
    QString authorSite = QStringLiteral("http://www.lumiket-author.ru");
};

// Tells every window that the current user has changed (chosen, registered,
// deleted, or the guest mode started), so that pages showing user files
// empty or reload themselves.
class UserEvents : public QObject {
    Q_OBJECT
signals:
    void currentUserChanged();
};

// The whole program: the shared run-time state, the services and the seven
// windows. Nothing of the program lives outside this object.
class Program {
public:
    // programDir: the folder that holds the executable and its content, no trailing slash.
    // commandLine: the whole text after the program's name.
    Program(QString programDir, QString commandLine, Services services);
    ~Program();

    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Runs the start-up; false when the program ended during it (a refusal).
    bool start();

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
    double screenDpi() const { return services_.screenDpi(); }

    WebEndpoints &endpoints() { return endpoints_; }
    UserEvents &userEvents() { return userEvents_; }
    // Announces a change of the current user to every window.
    void notifyUserChanged() { emit userEvents_.currentUserChanged(); }

    // The windows. The first use of a window loads it, which runs its load
    // handler where it has one.
    F00 &f00();
    Zastavka &zastavka();
    selfcorrection::F01 &f01();
    goals::F02 &f02();
    selfcorrection::Ask &ask();
    selfcorrection::Book5 &book5();
    goals::Calendar &calendar();
    bool isLoaded(const char *formName) const;

    // Unloads the seven windows in order and ends the program; runs once.
    void Exit_All();
    bool isExiting() const { return exiting_; }
    bool hasEnded() const { return ended_; }
    // The forms in the order they were unloaded.
    const QStringList &unloadOrder() const { return unloadOrder_; }

    // The single-instance lock, outside the program folder. False when another
    // live process of the same installation holds it.
    bool lockInstance();
    static QString instanceLockPath(const QString &programDir);

    // The display cannot be switched here; the attempts are counted.
    void noteDisplaySwitchFailed() { ++displaySwitchFailures_; }
    int displaySwitchFailures() const { return displaySwitchFailures_; }

    // Lets pending events run (the start-up does so while it reads the jokes).
    void pumpEvents();

private:
    struct Forms;

    QString programDir_;
    QString commandLine_;
    Services services_;
    RunState state_;
    WebEndpoints endpoints_;
    UserEvents userEvents_;
    std::unique_ptr<Forms> forms_;
    std::unique_ptr<QLockFile> instanceLock_;
    QStringList unloadOrder_;
    bool exiting_ = false;
    bool ended_ = false;
    int displaySwitchFailures_ = 0;
};

} // namespace frame
