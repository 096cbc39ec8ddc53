#pragma once

#include "core/runtime.h"
#include "core/windows.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace selfcorrection { class F01; class Ask; class Book5; }
namespace goals { class F02; class Calendar; }
namespace kit { class LargeWindow; }
namespace platform { class InstanceLock; }

namespace app {

class F00;
class Zastavka;

// The whole program: the runtime every part shares and the seven windows,
// which reach each other through it.
class Program final : public core::Runtime, private core::Windows {
public:
    Program(QString programDir, QString commandLine, core::Services services);
    ~Program() override;

    // Runs the start-up; false when the program ended during it (a refusal).
    bool start();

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
    void Exit_All() override;
    bool hasEnded() const { return ended_; }
    // The forms in the order they were unloaded.
    const QStringList &unloadOrder() const { return unloadOrder_; }

    // The window mode is decided: the workspaces loaded get their window set-up
    // now, the others when they are loaded.
    void setUpWorkspaceWindows();
    // Loads both workspaces, as the start window does once it has been shown.
    void loadWorkspaces();

    // The single-instance lock, outside the program folder. False when another
    // live process of the same installation holds it.
    bool lockInstance();
    static QString instanceLockPath(const QString &programDir);

private:
    // What the windows ask of each other.
    void showStartWindow(core::StartWindowView view) override;
    void showLogInOrRegistration() override;
    void switchReminderTimerOn() override;
    void enterSelfCorrectionBlock(core::Block block) override;
    void withdrawEncyclopediaReturn() override;
    void openEncyclopediaWithReturn() override;
    void prepareBook5(const QString &page) override;
    void showBookChooser(int book) override;
    void returnToGoalsPage(int page) override;
    // The large window in sight, which a chooser is shown over: the
    // self-correction workspace, else the goals workspace, else the start window.
    QWidget *largeWindowInSight() const;
    void enterGoalsBlock(core::Block block) override;
    void showCalendar() override;
    void hideCalendar() override;

    struct Forms;

    // A workspace's window set-up of the decided window mode.
    void setUpWindow(kit::LargeWindow &workspace);

    std::unique_ptr<Forms> forms_;
    bool windowModeDecided_ = false;
    std::unique_ptr<platform::InstanceLock> instanceLock_;
    QStringList unloadOrder_;
    bool ended_ = false;
};

} // namespace app
