#pragma once

#include "core/windows.h"

#include <QString>

#include <array>

class QBoxLayout;
class QWidget;

namespace platform { class CaptionButton; }

namespace kit {

// The side menu both workspaces show beside their pages: the ten blocks of
// the method, then "Назад" and "Завершение работы", with the same captions
// in the same places.
enum class SideMenuEntry {
    Books,
    Lectures,
    Meditations,
    SelfAnalysis,
    Goals,
    SelfEsteem,
    Questions,
    Encyclopedia,
    Relaxation,
    Abilities,
    Back,
    Exit,
};
inline constexpr int SideMenuEntryCount = 12;
inline constexpr int SideMenuWidth = 260;

// The entry of a block, and the block of an entry (Back and Exit have none).
SideMenuEntry sideMenuEntry(core::Block block);

// The caption, exactly as the menus show it.
QString sideMenuCaption(SideMenuEntry entry);
// The number of the entry's button: XpB1, XpB12 ... The abilities button is
// numbered by its workspace.
int sideMenuButtonNumber(SideMenuEntry entry, int abilitiesNumber);

using SideMenuButtons = std::array<platform::CaptionButton *, SideMenuEntryCount>;

// Builds the menu's buttons into the column, top to bottom, each named
// "XpB<number>" and as tall as its caption's lines at the menu's width.
SideMenuButtons buildSideMenu(QWidget *window, QBoxLayout &column, int abilitiesNumber);

} // namespace kit
