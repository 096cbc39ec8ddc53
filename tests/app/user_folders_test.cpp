// Deleting users and the guest's data, and the user folders on disk.
#include "app/pages.h"
#include "platform/caption_button.h"
#include "platform/text_file.h"
#include "users_fixture.h"
#include "platform/page_control.h"

#include <QMouseEvent>

#include <QListWidget>

#include <QCoreApplication>

#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

using namespace userstest;

// Ева is registered and then deleted through the page's own buttons, because a user made straight
// on disk would not be the current one. Deleting the current user takes a confirmation and then
// that user's password.
TEST_F(Users, DeletingTheCurrentUser)
{
    answer({"Ева", "п", "п"});
    page().XpB8_Click();
    // The folder now holds a second file beside password.ini, so its disappearance later shows
    // that the other data went as well.
    platform::writeLines(userDir("Ева") + "/settings.ini", {"0"});
    // Registering left the tab on the greeting. This click fills the list anew with no entry
    // chosen, so select() has to come after it. Clearing the dialogs drops the three registration
    // boxes, which makes boxes[0] the delete question.
    page().XpB3_Click();
    test().dialogs().clear();
    select("Ева");
    answer({Yes, "п"});

    page().XpB10_Click();

    const auto &boxes = test().dialogs().boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Вы уверены что хотите удалить все данные пользователя Ева?");
    EXPECT_EQ(boxes[0].title, "Удаление пользователя");
    EXPECT_EQ(boxes[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(boxes[1].kind, Kind::Password);
    EXPECT_EQ(boxes[1].text, "Введите пароль для пользователя Ева");
    // There is no falling back to the guest: both fields end up empty, while a program just
    // started has the guest's folder in User_Dir.
    EXPECT_EQ(state().User_Name, "");
    EXPECT_EQ(state().User_Dir, "");
    EXPECT_EQ(page().Label3->text(), "Текущий пользователь: (не определен)");
    EXPECT_EQ(page().Label3->palette().color(QPalette::WindowText), Red);
    EXPECT_EQ(changes, 2);   // registered, then deleted
    EXPECT_FALSE(QFileInfo::exists(userDir("Ева")));
    EXPECT_EQ(listed(), QStringList{"Гость"});
    EXPECT_FALSE(page().XpB9->isEnabled());
    EXPECT_FALSE(page().XpB10->isEnabled());
    // The guest's entry still fills the list, so the flag stays set.
    EXPECT_TRUE(state().Users_Exist);
}

TEST_F(Users, DeletionCases)
{
    // file is what password.ini holds, and nullopt means the file is not written at all. critical
    // is the expected error text, empty when no error box may come.
    struct Case {
        const char *label;
        std::optional<QByteArray> file;
        QStringList answers;
        bool deleted;
        QString critical;
    };
    // "Ключ" differs from "ключ" in the case of one letter, so the second row also shows that
    // passwords are compared case by case. Its closing Ok dismisses the error box.
    const Case cases[] = {
        {"answered No", QByteArray("\r\n"), {No}, false, ""},
        {"wrong password", core::passwordLine("ключ")->toLatin1() + "\r\n", {Yes, "Ключ", Ok}, false,
         "Введен неверный пароль для Яна"},
        {"right password", core::passwordLine("ключ")->toLatin1() + "\r\n", {Yes, "ключ"}, true, ""},
        {"no password file: no password asked", std::nullopt, {Yes}, true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each round counts on the guest being current and on changes standing at 0, so the
        // restart has to precede addUser.
        restart();
        addUser("Яна", c.file);
        // Without password.ini the folder would otherwise be empty, and the last row would not
        // show that a user's data is removed.
        platform::writeLines(userDir("Яна") + "/1413.dat", {"x"});
        select("Яна");
        answer(c.answers);

        page().XpB10_Click();

        EXPECT_TRUE(test().dialogs().allAnswersUsed());
        EXPECT_EQ(messages(MessageIcon::Critical), c.critical.isEmpty() ? QStringList() : QStringList{c.critical});
        EXPECT_EQ(QFileInfo::exists(userDir("Яна") + "/1413.dat"), !c.deleted);
        EXPECT_EQ(QFileInfo::exists(userDir("Яна")), !c.deleted);
        EXPECT_EQ(listed().contains("Яна"), !c.deleted);
        // Not the current user: nobody else changes.
        EXPECT_EQ(state().User_Dir, userDir("Гость"));
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(Users, DeletingTheLastEntryLeavesNoUsers)
{
    // The guest is taken away on disk, behind the page's back. The assertion after addUser makes
    // sure that the list has caught up before the last entry is deleted.
    ASSERT_TRUE(QDir(userDir("Гость")).removeRecursively());
    addUser("Рая", std::nullopt);
    ASSERT_EQ(listed(), QStringList{"Рая"});
    select("Рая");
    answer({Yes});
    page().XpB10_Click();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(state().Users_Exist);
}

// For the guest, deleting means emptying: the folder goes, but the entry stays and User_Dir goes
// on naming the folder that is no longer there.
TEST_F(Users, DeletingTheGuestsDataKeepsTheEntry)
{
    platform::writeLines(userDir("Гость") + "/settings.ini", {"0"});
    platform::writeLines(userDir("Гость") + "/1416.dat", {"x"});
    select("Гость");
    answer({No});
    page().XpB10_Click();
    EXPECT_TRUE(QFileInfo::exists(userDir("Гость") + "/1416.dat"));

    // The refused attempt left its question behind. It must go, or boxes[0] and the count of two
    // would take it in.
    test().dialogs().clear();
    answer({Yes, Ok});
    page().XpB10_Click();
    const auto &boxes = test().dialogs().boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text,
              "Вы уверены что хотите удалить все данные введенные в режиме 'Работать без регистрации'?");
    EXPECT_EQ(boxes[0].title, "Удаление пользователя");
    EXPECT_EQ(boxes[1].text, "Данные удалены!");
    EXPECT_EQ(boxes[1].icon, MessageIcon::Information);
    EXPECT_FALSE(QFileInfo::exists(userDir("Гость")));
    EXPECT_EQ(listed(), QStringList{"Гость"});
    EXPECT_FALSE(page().XpB9->isEnabled());
    EXPECT_FALSE(page().XpB10->isEnabled());
    EXPECT_EQ(state().User_Name, "");
    EXPECT_EQ(state().User_Dir, userDir("Гость"));
    EXPECT_EQ(changes, 1);   // the guest's folder was the current one: its pages empty themselves

    // The entry stays chosen; a click on it, as on any entry, enables the delete button.
    f00().ATab->setTab(app::Page::Users);
    f00().ATab->show();
    // The list has to be on show and laid out before visualItemRect can give a rectangle worth
    // clicking.
    QCoreApplication::processEvents();
    QListWidget &list = *page().List1;
    const QList<QListWidgetItem *> found = list.findItems("Гость", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QListWidgetItem *guest = found.first();
    // The entry is already the current one, so choosing it again would change nothing. That is why
    // a real mouse click is needed here instead of select().
    ASSERT_EQ(list.currentItem(), guest);
    const QPoint at = list.visualItemRect(guest).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // An item view gets its mouse events through its viewport, and a press and release on one spot
    // make a click. sendEvent delivers at once, so the buttons can be checked straight after.
    QCoreApplication::sendEvent(list.viewport(), &press);
    QCoreApplication::sendEvent(list.viewport(), &release);
    EXPECT_TRUE(page().XpB10->isEnabled());
    EXPECT_FALSE(page().XpB9->isEnabled());   // the guest is never chosen by name
}

TEST_F(Users, DeletionNeverLeavesTheUserFolder)
{
    QTemporaryDir outside;
    const QString keep = outside.filePath("keep.txt");
    platform::writeLines(keep, {"outside"});
    QDir().mkpath(outside.filePath("folder"));
    platform::writeLines(outside.filePath("folder/inner.txt"), {"outside"});

    // A user entry that is a link to a folder elsewhere is no user.
    ASSERT_TRUE(QFile::link(outside.path(), userDir("Чужой")));
    page().XpB3_Click();
    EXPECT_EQ(listed(), QStringList{"Гость"});
    // The link is not listed and cannot be selected, so KillUser is called directly. With the
    // slash at its end the path leads through the link into the outside folder, and nothing there
    // may vanish.
    page().KillUser(userDir("Чужой") + "/");
    EXPECT_TRUE(QFileInfo::exists(keep));
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("folder/inner.txt")));

    // Inside a user folder: plain files and links go, link targets and sub-folders stay.
    addUser("Соня", QByteArray("\r\n"));
    platform::writeLines(userDir("Соня") + "/celi.ini", {"x"});
    // One link leads to a file and one to a folder. Removing a link must take the link itself and
    // not follow it to its target.
    ASSERT_TRUE(QFile::link(keep, userDir("Соня") + "/link-to-file"));
    ASSERT_TRUE(QFile::link(outside.filePath("folder"), userDir("Соня") + "/link-to-folder"));
    QDir().mkpath(userDir("Соня") + "/sub");
    platform::writeLines(userDir("Соня") + "/sub/inner.txt", {"x"});
    page().KillUser(userDir("Соня") + "/");
    // Hidden and System make the listing include dot files and broken links too, so nothing can be
    // left over unnoticed. The sub-folder stays because KillUser does not descend into it.
    EXPECT_EQ(QDir(userDir("Соня")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"sub"});
    EXPECT_TRUE(QFileInfo::exists(userDir("Соня") + "/sub/inner.txt"));
    EXPECT_TRUE(QFileInfo::exists(keep));
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("folder/inner.txt")));
    page().XpB3_Click();
    EXPECT_TRUE(listed().contains("Соня"));   // a folder that keeps an entry stays listed
}
