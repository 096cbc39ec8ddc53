#pragma once

#include <QString>

namespace core {

// The blocks of the method, in the order both workspaces' side menus list them.
enum class Block {
    Books,
    Lectures,
    Meditations,
    SelfAnalysis,
    Goals,
    SelfEsteem,
    Questions,
    Encyclopedia,
    Relaxation,
    Abilities,   // the last block
};
inline constexpr int BlockCount = int(Block::Abilities) + 1;

// How the start window shows itself when a workspace goes back to it.
enum class StartWindowView {
    AsLeft,        // its pages as they were: the recommendations the workspace was entered from
    Menu,          // its menu alone, the pages hidden
    GreetingPage,  // its pages set to the greeting, shown or hidden as they were
    Greeting,      // its pages shown at the greeting
};

// What one window asks of another across the layers: the workspaces of each
// other and of the start window, the core of the windows. The program object
// implements it and hands it down; no lower layer knows the windows' classes.
class Windows {
public:
    virtual ~Windows() = default;

    // The start window, shown as asked; the workspace hides itself.
    virtual void showStartWindow(StartWindowView view) = 0;
    // The start window at its users page to choose a user, or registering a
    // new one when there are no users.
    virtual void showLogInOrRegistration() = 0;
    // The reminder timer runs from the first time a reminder option is on.
    virtual void switchReminderTimerOn() = 0;

    // Shows the self-correction workspace without its load handler, hides the
    // goals workspace and presses the self-correction workspace's button of the block.
    virtual void enterSelfCorrectionBlock(Block block) = 0;
    // Hides the encyclopedia's return button; the page to return to stays kept.
    virtual void withdrawEncyclopediaReturn() = 0;
    // The jump from the goals workspace into the encyclopedia: its list page
    // with the return button, shown in place of the goals workspace.
    virtual void openEncyclopediaWithReturn() = 0;
    // Offers to read or to listen to the chapter of the fifth e-book at the page.
    virtual void prepareBook5(const QString &page) = 0;
    // Offers to read or to listen to e-book 1 or 5, over the large window in sight.
    virtual void showBookChooser(int book) = 0;
    // The return from the encyclopedia into the goals workspace: shows it at
    // the page in place of the self-correction workspace.
    virtual void returnToGoalsPage(int page) = 0;

    // Runs the goals workspace's load handler, shows it in place of the
    // self-correction workspace and presses its button of the block.
    virtual void enterGoalsBlock(Block block) = 0;

    // The goals workspace's date picker: shown without waiting (made the first
    // time), or hidden when it has been made.
    virtual void showCalendar() = 0;
    virtual void hideCalendar() = 0;

    // Unloads every window and ends the program; runs once.
    virtual void Exit_All() = 0;
};

} // namespace core
