// The shared icons at the edges of the workspaces' buttons, and the side
// menu's pictures.
#include "app/f00.h"
#include "goals/f02.h"
#include "kit/button_icons.h"
#include "kit/side_menu.h"
#include "platform/caption_button.h"
#include "selfcorrection/f01.h"
#include "support/test_program.h"

#include <QLabel>
#include <gtest/gtest.h>

using kit::ButtonRole;
using platform::CaptionButton;

// Checks the link from a button's caption to its role and from the role to its icon, first on bare
// captions and then on the buttons of a started program. The first test covers kit::buttonRole and
// kit::buttonIcon alone. The second walks the caption buttons of both workspaces through
// checkDressed, which skips captions without a role and the side menu's own Back button. The third
// compares the side menus of the two workspaces entry by entry with the shared pictures.
TEST(ButtonIcons, CaptionsChooseTheirRoleByTheirStart)
{
    // The rows without a role mark the limits: "Сохранить данные" is a Save caption, but
    // "Сохранить" alone is not, and neither is an empty one. Spaces around a caption must not
    // matter, as in "  Назад  ".
    const struct {
        const char *caption;
        std::optional<ButtonRole> role;
    } table[] = {
        {"  Назад  ", ButtonRole::Back},
        {"Вернуться к списку", ButtonRole::Back},
        {"Возврат к началу работы с переживаниями", ButtonRole::Back},
        {"Далее", ButtonRole::On},
        {" Идем дальше ", ButtonRole::On},
        {"Теперь идем дальше", ButtonRole::On},
        {"Переход к следующему  пункту", ButtonRole::On},
        {"Предыдущая страница", ButtonRole::Previous},
        {"Поднять цель на уровень вверх", ButtonRole::Previous},
        {"Следующая страница", ButtonRole::Next},
        {"Переход к следующей проблеме", ButtonRole::Next},
        {"Опустить цель на уровень вниз", ButtonRole::Next},
        {"Сохранить данные", ButtonRole::Save},
        {"Завершение работы", std::nullopt},
        {"Сохранить", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(kit::buttonRole(QString::fromUtf8(row.caption)), row.role);
    }
    // The five pictures differ.
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            EXPECT_NE(kit::buttonIcon(ButtonRole(a)).toImage(), kit::buttonIcon(ButtonRole(b)).toImage());
}

namespace {

// Checks every caption button of the window: a role's button shows exactly its
// role's icon at its edge and keeps its caption; returns how many per role.
std::array<int, 5> checkDressed(QWidget &window)
{
    // One counter a role, indexed by the role's enum value from 0 to 4 and starting at zero.
    std::array<int, 5> counts{};
    // findChildren searches the whole tree below the window, so buttons on pages not shown at the
    // moment are checked too.
    for (CaptionButton *button : window.findChildren<CaptionButton *>()) {
        const auto role = kit::buttonRole(button->caption());
        if (!role)
            continue;
        SCOPED_TRACE(button->objectName().toStdString() + " " + button->caption().toStdString());
        // The side menu's Back has a caption with a role but carries the menu's own picture.
        // Caption and picture must both match for the skip, so another button with this caption
        // still has to show the role's icon. A skipped button is not counted.
        const bool sideMenuBack = button->caption() == kit::sideMenuCaption(kit::SideMenuCommand::Back) &&
                                  button->edgePicture().toImage() ==
                                      kit::sideMenuPicture(kit::SideMenuCommand::Back).toImage();
        if (sideMenuBack)
            continue;
        ++counts[static_cast<int>(*role)];
        EXPECT_EQ(button->edgePicture().toImage(), kit::buttonIcon(*role).toImage());
        EXPECT_EQ(button->edgePictureEdge(),
                  kit::iconAtRight(*role) ? CaptionButton::Edge::Right : CaptionButton::Edge::Left);
        // The caption stays; the label shows its words.
        const auto labels = button->findChildren<QLabel *>();
        // One label with the trimmed caption is enough, as a button may have other labels besides.
        // A caption "  Назад  " has to appear as "Назад".
        bool captionShown = false;
        for (QLabel *label : labels)
            captionShown = captionShown || label->text() == button->caption().trimmed();
        EXPECT_TRUE(captionShown);
        EXPECT_EQ(button->accessibleName(), button->caption().trimmed());
    }
    return counts;
}

} // namespace

TEST(ButtonIcons, EveryButtonOfARoleShowsItsRolesPictureAfterStartUp)
{
    TestProgram test;
    ASSERT_TRUE(test.program().start());
    for (QWidget *window : {static_cast<QWidget *>(&test.program().f01()),
                            static_cast<QWidget *>(&test.program().f02())}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // The counts guard against an empty pass: if no button of a role were found, the checks
        // inside checkDressed would not run and nothing would fail.
        const std::array<int, 5> counts = checkDressed(*window);
        // Every family is present in each workspace.
        for (int role = 0; role < 5; ++role)
            EXPECT_GT(counts[role], 0) << "role " << role;
    }
    // A button without a role carries no picture.
    for (CaptionButton *button : test.program().f01().findChildren<CaptionButton *>()) {
        // Buttons named XpB are left out because the side menu's buttons bear such names and may
        // have a picture without a role, as "Завершение работы" does.
        if (!kit::buttonRole(button->caption()) && !button->objectName().startsWith(QStringLiteral("XpB"))) {
            EXPECT_TRUE(button->edgePicture().isNull()) << button->caption().toStdString();
        }
    }
}

TEST(ButtonIcons, BothSideMenusShowTheSamePictures)
{
    TestProgram test;
    ASSERT_TRUE(test.program().start());
    selfcorrection::F01 &f01 = test.program().f01();
    goals::F02 &f02 = test.program().f02();
    for (int i = 0; i < kit::SideMenuEntryCount; ++i) {
        const auto entry = kit::SideMenuEntry::at(i);
        SCOPED_TRACE(i);
        const QString caption = kit::sideMenuCaption(entry);
        // The button's number depends on the entry and on a second number that differs between the
        // windows, so the same entry is looked up separately in each.
        auto find = [&](QWidget &window, int abilities) {
            return window.findChild<CaptionButton *>(
                QStringLiteral("XpB%1").arg(kit::sideMenuButtonNumber(entry, abilities)));
        };
        CaptionButton *own = find(f01, 67);
        CaptionButton *goals = find(f02, 78);
        // Stops the test here when a button is not found, since the checks below use both
        // pointers.
        ASSERT_TRUE(own && goals);
        EXPECT_EQ(own->caption(), caption);
        EXPECT_FALSE(own->edgePicture().isNull());
        // The goals button is compared with the other one, and that one with the kit's picture, so
        // both are tied to the same source. The comparison goes through toImage because QPixmap
        // has no equality operator.
        EXPECT_EQ(goals->edgePicture().toImage(), own->edgePicture().toImage());
        EXPECT_EQ(own->edgePicture().toImage(), kit::sideMenuPicture(entry).toImage());
    }
    // Ten blocks, "Назад" and "Завершение работы": twelve different pictures.
    for (int a = 0; a < kit::SideMenuEntryCount; ++a)
        for (int b = a + 1; b < kit::SideMenuEntryCount; ++b)
            EXPECT_NE(kit::sideMenuPicture(kit::SideMenuEntry::at(a)).toImage(),
                      kit::sideMenuPicture(kit::SideMenuEntry::at(b)).toImage());
    // The minimise pictures are the start window's.
    const QImage minimise =
        test.program().f00().findChild<QLabel *>(QStringLiteral("Picture2"))->pixmap().toImage();
    // Two null images compare equal, so without this check the comparisons below could pass with
    // no picture at all.
    EXPECT_FALSE(minimise.isNull());
    EXPECT_EQ(f01.findChild<QLabel *>(QStringLiteral("Picture19"))->pixmap().toImage(), minimise);
    EXPECT_EQ(f02.findChild<QLabel *>(QStringLiteral("Picture19"))->pixmap().toImage(), minimise);
    EXPECT_EQ(f02.findChild<QLabel *>(QStringLiteral("Image11"))->pixmap().toImage(),
              kit::sideMenuBackdrop().toImage());
}
