#pragma once

#include "kit/side_menu.h"

#include <QPixmap>
#include <QString>

#include <optional>

class QWidget;

namespace kit {

// The five kinds of button that carry a shared icon.
enum class ButtonRole {
    Back,       // "Назад", "Вернуться", "Возврат ..."
    On,         // "Далее", "Идем дальше", "Переход к следующему ..."
    Previous,   // "Предыдущая страница", "Поднять цель ..."
    Next,       // "Следующая страница", "Переход к следующей ...", "Опустить цель ..."
    Save,       // "Сохранить данные"
};

// The role a caption gives its button, read from the start of the trimmed
// caption; nothing for any other button.
std::optional<ButtonRole> buttonRole(const QString &caption);

// The role's icon, drawn once and shared by every button of the role.
QPixmap buttonIcon(ButtonRole role);
// Going on shows its icon at the right end, every other role at the left.
bool iconAtRight(ButtonRole role);

// Puts each role's icon on every caption button of the window whose caption
// has a role, once; a button that already shows a picture keeps it.
void dressButtons(QWidget &window);

// The side menu's pictures, drawn once and shared by both workspaces: one for
// each entry (the blocks, "Назад" and "Завершение работы"), and the
// picture behind the menu.
QPixmap sideMenuPicture(SideMenuEntry entry);
QPixmap sideMenuBackdrop();

} // namespace kit
