#pragma once

#include "core/windows.h"

#include <QString>

#include <array>

class QBoxLayout;
class QWidget;

namespace platform { class CaptionButton; }

namespace kit {

// The two entries below the blocks, standing apart from them.
enum class SideMenuCommand {
    Back,   // "Назад"
    Exit,   // "Завершение работы"
};

// An entry of the side menu both workspaces show beside their pages: the
// blocks of the method in their order, then the two commands, with the same
// captions in the same places.
class SideMenuEntry {
public:
    constexpr SideMenuEntry(core::Block block) : index_(int(block)) {}
    constexpr SideMenuEntry(SideMenuCommand command) : index_(core::BlockCount + int(command)) {}
    // The entry at a place of the menu, 0 at the top.
    static constexpr SideMenuEntry at(int index) { return SideMenuEntry(index); }

    // Its place in the menu, 0 at the top.
    constexpr int index() const { return index_; }
    constexpr bool operator==(const SideMenuEntry &) const = default;

private:
    explicit constexpr SideMenuEntry(int index) : index_(index) {}

    int index_;
};
inline constexpr int SideMenuEntryCount = core::BlockCount + 2;
inline constexpr int SideMenuWidth = 260;

// The caption, exactly as the menus show it.
QString sideMenuCaption(SideMenuEntry entry);
// The number of the entry's button: XpB1, XpB12 ... The abilities button is
// numbered by its workspace.
int sideMenuButtonNumber(SideMenuEntry entry, int abilitiesNumber);

// The buttons at their entries' places.
using SideMenuButtons = std::array<platform::CaptionButton *, SideMenuEntryCount>;

// Builds the menu's buttons into the column, top to bottom, each named
// "XpB<number>" and as tall as its caption's lines at the menu's width.
SideMenuButtons buildSideMenu(QWidget *window, QBoxLayout &column, int abilitiesNumber);

} // namespace kit
