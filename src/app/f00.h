#pragma once

#include "core/windows.h"
#include "kit/large_window.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QTimer;

namespace platform {
class CaptionButton;
class ClickableLabel;
class PageControl;
}

namespace app {


class HelpPages;
class NewsCheck;
class Program;
class Reminders;
class SettingsPage;
class UsersPage;

// The start window: the menu on the left and the page control on the right
// (pages.h: the greeting, the users, the recommendations, the settings, the
// help and the empty start page).
// Its pages are built by its rooms (UsersPage, HelpPages, SettingsPage); the
// start-up that its load handler runs is Startup's.
class F00 final : public kit::LargeWindow {
    Q_OBJECT
public:
    // The caption: a title of the program ending in its version.
    static const QString Caption;

    explicit F00(Program &program);
    ~F00() override;

    // The whole start-up (Startup); runs once.
    void Form_Load();

    // The window-mode check: full screen when the display already runs at 800 x 600.
    void Check800();
    // The display switch alone, without re-sizing any window.
    void Resize2();

    // Trace points between the statements of the start window's handlers.
    void dbg();

    // The menu, top to bottom: block list, recommendations, log in, register,
    // settings, help, exit.
    void XpB1_Click();
    void XpB2_Click();
    void XpB3_Click();
    void XpB4_Click();
    void XpB5_Click();
    void XpB7_Click();
    void XpB6_Click();
    // Offers to save changed settings; every menu button asks first.
    void Ask_Nastr();

    void UsersList();
    // Shown by the workspaces' "Зарегистрироваться?": the users page to choose a
    // user when there are users, else a registration.
    void showLogInOrRegistration();
    // Asks the question; on Yes opens the goals workspace at the week's results.
    void offerWeeklyResults(const QString &question);
    // The news check; automatic is true at start-up.
    // meanwhile: see NewsCheck::Get_Mes.
    void Get_Mes(bool automatic, std::function<void()> meanwhile = {});
    // The check for a new version of the program.
    void Command1_Click();
    // One second of a wait of the news check.
    void Timer5_Timer();
    // One second of the wait between reminders, and half a second of a reminder shown.
    void Timer2_Timer();
    void Timer3_Timer();

    // Measures the window's texts and lays out its controls, as showing it would;
    // showing it later then only places what is laid out.
    void layOutBeforeShowing();
    // The empty start page, and the version at the bottom left, at start-up.
    void showStartPageAndVersion();
    // The recommendations and help texts, at start-up.
    void loadStartTexts(const QString &recommendationsFile, const QString &helpFile);
    // The workspaces are loaded as soon as the window has been painted; the
    // start-up asks for it as it shows the window.
    void loadWorkspacesAfterFirstPaint() { loadWorkspacesOnPaint_ = true; }
    // Shown again as a workspace goes back to it.
    void showFromWorkspace(core::StartWindowView view);
    // The reminder timer runs from the first time a reminder option is on.
    void switchReminderTimerOn();

    UsersPage &users() { return *users_; }
    HelpPages &helpPages() { return *helpPages_; }
    // The settings page is built when it is first needed.
    SettingsPage &settings();
    Reminders &reminders() { return *reminders_; }

    platform::PageControl *ATab = nullptr;
    std::array<platform::CaptionButton *, 8> XpB{};   // menu buttons 1 to 7
    QLabel *Label18 = nullptr;            // the version, bottom left
    platform::ClickableLabel *Picture2 = nullptr;   // minimise, top right
    QTimer *Timer2 = nullptr;                        // the wait between reminders, 1000 ms
    QTimer *Timer3 = nullptr;                        // a reminder on display, 500 ms
    QTimer *Timer5 = nullptr;                        // the news check's waits, 1000 ms

protected:
    void Form_Resize() override;
    bool event(QEvent *event) override;

private:
    bool loadWorkspacesOnPaint_ = false;

    Program &program_;

    std::unique_ptr<UsersPage> users_;
    std::unique_ptr<HelpPages> helpPages_;
    std::unique_ptr<SettingsPage> settings_;
    std::unique_ptr<Reminders> reminders_;
    std::unique_ptr<NewsCheck> news_;
};

} // namespace app
