// The settings page of the start window: filling it, the unsaved-changes
// question, saving with the folder test, and the installer button.

#include "app/f00.h"
#include "app/pages.h"
#include "core/settings.h"
#include "app/settings_page.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "platform/text_file.h"
#include "support/file_bytes.h"
#include "support/test_program.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using core::Load_Nastr;
using core::Test_Dir;

namespace {

// The space at the end belongs to the text, and the box is compared exactly.
const QString AskSaveText = QStringLiteral("Сохранить изменения в настройках программы? ");
const QString SavedText = QStringLiteral("Настройки успешно сохранены!");

// The guest with settings loaded from a file of their own, and the settings
// page of the start window.
struct PageUser {
    // Must stay the first member: the paths and references below are initialized from it in the
    // order of declaration.
    TestProgram test;
    QString dir = test.path(QStringLiteral("UserData/Гость"));
    QString file = dir + QStringLiteral("/settings.ini");
    QString exports = test.path(QStringLiteral("exports"));
    app::F00 &f00 = test.program().f00();
    app::SettingsPage &page = f00.settings();
    app::FolderChooser &chooser = page.folderChooser();

    // The order matters: the folders must exist before the file is written, and User_Dir and the
    // file must be in place before Load_Nastr.
    PageUser()
    {
        QDir().mkpath(dir);
        QDir().mkpath(exports);
        test.state().User_Dir = dir;
        // Line by line: text reminders off, picture reminders on, two dates, the export folder
        // with its closing "/", and news reading. The last one is stored inverted, so "1" means
        // that news is not read and Check3 starts unchecked.
        platform::writeLines(file, {"0", "1", "08.03.2024", "14.03.2024", exports + '/', "1"});
        Load_Nastr(test.program());
    }
    core::RunState &state() { return test.state(); }
};

} // namespace

TEST(SettingsPage, OpeningFillsThePageAndClearsTheChange)
{
    PageUser user;
    core::RunState &state = user.state();
    // Set by hand so that the test can see the page's opening clear it.
    state.From_Start = true;
    user.page.XpB5_Click();
    EXPECT_FALSE(user.page.Check1->isChecked());
    EXPECT_TRUE(user.page.Check2->isChecked());
    EXPECT_FALSE(user.page.Check3->isChecked());
    // The chooser gives the folder without the closing "/" that the settings file and Export_Dir
    // carry.
    EXPECT_EQ(user.chooser.folder(), user.exports);
    EXPECT_FALSE(state.Nastr_Changed);
    EXPECT_FALSE(state.From_Start);
    EXPECT_FALSE(user.f00.ATab->isHidden());
    EXPECT_EQ(user.f00.ATab->Tab(), app::Page::Settings);

    // The folder tree filling itself in is no change of the user's.
    for (int i = 0; i < 20; ++i) {
        // The folder tree may load after the page has opened. Twenty rounds with a 10 ms sleep
        // give it at least 200 ms to raise a late change signal.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    EXPECT_FALSE(state.Nastr_Changed);
    user.f00.XpB7_Click();   // leaving the untouched page asks nothing

    // Changes made from code count like the user's.
    auto changes = [&](auto &&change) {
        // Clears the flag before each action, so that every result belongs to that action alone.
        state.Nastr_Changed = false;
        change();
        return state.Nastr_Changed;
    };
    EXPECT_TRUE(changes([&] { user.page.Check1->click(); }));
    EXPECT_TRUE(changes([&] { user.page.Check3->setChecked(true); }));
    EXPECT_TRUE(changes([&] { user.chooser.setFolder(user.test.dir()); }));
    // A folder that does not exist is not taken over, so there is nothing to save.
    EXPECT_FALSE(changes([&] { user.chooser.setFolder(user.test.dir() + "/gone"); }));

    // A stored folder that is gone shows its nearest parent.
    state.Nastr_Changed = false;
    // Neither "gone" nor "deeper" exists, so the chooser has to climb two levels to reach the
    // exports folder.
    state.Export_Dir = user.exports + "/gone/deeper/";
    user.page.XpB5_Click();
    EXPECT_EQ(user.chooser.folder(), user.exports);
}

TEST(SettingsPage, AskNastrAsksOnceAndSavesOnYes)
{
    PageUser user;
    core::RunState &state = user.state();
    ScriptedDialogs &dialogs = user.test.dialogs();
    // Kept to prove that answering No leaves the file byte for byte as it was.
    const QByteArray before = fileBytes(user.file);
    user.page.XpB5_Click();

    user.page.Check1->click();
    dialogs.answerNo();
    user.f00.XpB7_Click();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, AskSaveText);
    EXPECT_EQ(dialogs.boxes()[0].buttons, platform::MessageButtons::YesNo);
    // No clears the flag as well, which is why leaving the page again asks nothing.
    EXPECT_FALSE(state.Nastr_Changed);
    EXPECT_EQ(fileBytes(user.file), before);
    user.f00.XpB7_Click();   // asked once: no second box
    EXPECT_EQ(dialogs.boxes().size(), 1u);

    // Two answers, since Yes leads to a second box that reports the save.
    dialogs.answerYes();
    dialogs.answerOk();
    // Check1 is still ticked from the declined change. Two clicks take it off and on again, so the
    // flag is set and the value saved is "1".
    user.page.Check1->click();
    user.page.Check1->click();
    // Leaves the page through another button than before, so the question is not tied to one way
    // out.
    user.f00.XpB2_Click();
    EXPECT_EQ(dialogs.texts(), QStringList({AskSaveText, AskSaveText, SavedText}));
    EXPECT_FALSE(state.Nastr_Changed);
    EXPECT_TRUE(state.Remind_Text);
    EXPECT_EQ(fileLines(user.file, 2), QStringList({"1", "1"}));
}

TEST(SettingsPage, SavingTestsTheChosenFolder)
{
    PageUser user;
    core::RunState &state = user.state();
    ScriptedDialogs &dialogs = user.test.dialogs();
    user.page.XpB5_Click();
    // Taken after the page is opened, so a later difference can only come from saving.
    const QByteArray before = fileBytes(user.file);

    // A folder that cannot be written changes nothing.
    ASSERT_TRUE(user.chooser.setFolder("/proc"));
    // A second change, beside the folder. It shows that a refused folder holds back the other
    // settings too: Read_News must stay false.
    user.page.Check3->click();
    dialogs.answerOk();
    user.page.XpB86[14]->click();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, "В выбранную директорию или диск невозможно записать данные. "
                                       "Выберите пожалуйста другую директорию или диск.");
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(state.Export_Dir, user.exports + '/');
    EXPECT_FALSE(state.Read_News);
    // The flag stays set after a refused save, so the user is still asked when leaving the page.
    EXPECT_TRUE(state.Nastr_Changed);
    EXPECT_EQ(fileBytes(user.file), before);

    // A writable folder is stored with one "/" at its end.
    dialogs.clear();
    // Given with a closing "/", to show that saving does not end up with two.
    ASSERT_TRUE(user.chooser.setFolder(user.test.dir() + "/"));
    dialogs.answerOk();
    user.page.XpB86_Click();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, SavedText);
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(state.Export_Dir, user.test.dir() + '/');
    // Check3 kept its tick through the refused save, so this second attempt stores it.
    EXPECT_TRUE(state.Read_News);
    EXPECT_FALSE(state.Nastr_Changed);
    // Seven lines are asked for and six come back, which also proves that saving adds none. The
    // last "0" means that news reading is on.
    EXPECT_EQ(fileLines(user.file, 7),
              QStringList({"0", "1", "08.03.2024", "14.03.2024", user.test.dir() + '/', "0"}));

    // The root keeps its own single "/".
    if (!Test_Dir("/"))
        GTEST_SKIP() << "the root folder cannot be written here";
    // Adding a "/" to every chosen folder would turn the root into "//".
    ASSERT_TRUE(user.chooser.setFolder("/"));
    EXPECT_EQ(user.chooser.folder(), "/");
    dialogs.answerOk();
    user.page.XpB86_Click();
    EXPECT_EQ(state.Export_Dir, "/");
    EXPECT_EQ(fileLines(user.file, 5).value(4), "/");
}

TEST(SettingsPage, Command2StartsTheInstallerQuietly)
{
    PageUser user;
    // Makes the launcher report that the start failed. Even then the handler shows no box.
    user.test.launcher().programsStart = false;   // no installer there
    user.page.Command2->click();
    ASSERT_EQ(user.test.launcher().starts.size(), 1u);
    EXPECT_EQ(user.test.launcher().starts[0].program, user.test.path("Data/mpsetup.exe"));
    EXPECT_TRUE(user.test.launcher().starts[0].arguments.isEmpty());
    EXPECT_TRUE(user.test.dialogs().boxes().empty());
}

TEST(SettingsPage, Texts)
{
    PageUser user;
    app::SettingsPage &page = user.page;
    EXPECT_EQ(page.Label9->text(), "Настройки программы ");
    EXPECT_EQ(page.Frame1->title(), "Настройки напоминаний");
    EXPECT_EQ(page.Frame2->title(), "Выбор директории для сохранения данных");
    EXPECT_EQ(page.Check1->text(), "Напоминать периодически о главных целях в текстовом виде");
    EXPECT_EQ(page.Check2->text(), "Напоминать периодически о главных целях в графическом виде");
    EXPECT_EQ(page.Check3->text(), "Считывать новости и уведомления о выходе новых версий программы");
    // The spaces at the front are part of the caption and are compared as well.
    EXPECT_EQ(page.XpB86[14]->caption(), "       Сохранить настройки");
    EXPECT_EQ(page.Command1->caption(), "Проверить появление новой версии программы");
    EXPECT_EQ(page.Command2->caption(), "Установить проигрыватель Windows Media");
    EXPECT_EQ(page.Label11[5]->text(), "При возникновении проблем с прослушиванием аудио файлов - "
                                       "рекомендуем установить проигрыватель Windows Media");
    for (QLabel *label : page.Label11)
        EXPECT_EQ(label->parentWidget()->window(), &user.f00);
    EXPECT_TRUE(user.f00.ATab->page(app::Page::Settings)->isAncestorOf(page.Label9));
}

TEST(SettingsPage, ASaveThatCannotBeWrittenIsReported)
{
    PageUser user;
    ScriptedDialogs &dialogs = user.test.dialogs();
    user.page.XpB5_Click();
    user.page.Check1->click();
    QFile::remove(user.file);
    // With a folder under the name settings.ini the write fails, whatever rights the tests run
    // with.
    ASSERT_TRUE(QDir().mkdir(user.file));   // settings.ini cannot be replaced now
    // A folder that can be written, so the folder test passes and the failure comes from writing
    // the settings file.
    ASSERT_TRUE(user.chooser.setFolder(user.exports));
    dialogs.answerOk();
    user.page.XpB86_Click();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_NE(dialogs.boxes()[0].text, SavedText);
    EXPECT_TRUE(user.state().Nastr_Changed);   // the change is still to be saved
    EXPECT_FALSE(user.state().Remind_Text);    // and not in force either
    // The state takes the new values only after the file is written, so here it still holds what
    // was loaded.
    EXPECT_EQ(user.state().Export_Dir, user.exports + '/');
}

TEST(SettingsPage, AFolderNameTheSettingsFileCannotHoldIsRefused)
{
    PageUser user;
    // The folder exists and can be written, but Windows-1251 has neither "ü" nor the Japanese
    // signs. Stored as "?", they would name a different folder at the next start.
    const QString folder = user.test.path(QString::fromUtf8("Jürgen 日本"));
    ASSERT_TRUE(QDir().mkpath(folder));
    user.page.XpB5_Click();
    ASSERT_TRUE(user.chooser.setFolder(folder));
    const QByteArray before = fileBytes(user.file);
    user.test.dialogs().answerOk();
    user.page.XpB86_Click();
    ASSERT_EQ(user.test.dialogs().boxes().size(), 1u);
    EXPECT_EQ(user.test.dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(user.state().Export_Dir, user.exports + '/');
    EXPECT_EQ(fileBytes(user.file), before);
}

TEST(SettingsPage, AnExportFolderWithACommaSurvivesSavingAndLoading)
{
    PageUser user;
    // A reader that splits a line at commas would cut this path off after "Мои".
    const QString folder = user.test.path("Мои, записи");
    ASSERT_TRUE(QDir().mkpath(folder));
    user.page.XpB5_Click();
    ASSERT_TRUE(user.chooser.setFolder(folder));
    user.test.dialogs().answerOk();
    user.page.XpB86_Click();
    // Emptied first, so that the value compared below can only have come from the file.
    user.state().Export_Dir.clear();
    Load_Nastr(user.test.program());
    EXPECT_EQ(user.state().Export_Dir, folder + '/');
}

TEST(SettingsPageFolder, AProgramFolderTheSettingsFileCannotHoldKeepsTheDefaultExportFolder)
{
    QTemporaryDir parent;
    // The "ü" lies in the program's own folder, so every path below it, the default export folder
    // included, is one the settings file cannot hold.
    const QString programDir = parent.filePath(QStringLiteral("Jürgen"));
    ASSERT_TRUE(QDir().mkpath(programDir));
    const QString settings = programDir + QStringLiteral("/UserData/Гость/settings.ini");

    // The first start makes the guest's folder after reading its settings; the
    // second writes them; no start after that rewrites them.
    QByteArray written;
    for (int start = 1; start <= 4; ++start) {
        SCOPED_TRACE(start);
        TestProgram test(QString(), programDir);
        ASSERT_TRUE(test.program().start());
        // The full path is right at each start although the file never contains it.
        EXPECT_EQ(test.state().Export_Dir, programDir + QStringLiteral("/My Data/"));
        if (start == 2)
            written = fileBytes(settings);
        if (start >= 2) {
            EXPECT_EQ(fileBytes(settings), written);
            EXPECT_EQ(fileLines(settings, 5).value(4, "<none>"), QString());
        }
    }
    // This is what the folder name would look like after a lossy conversion to Windows-1251.
    EXPECT_FALSE(written.contains("J?rgen"));

    // The reminder options save with the untouched default folder.
    TestProgram test(QString(), programDir);
    ASSERT_TRUE(test.program().start());
    app::SettingsPage &page = test.program().f00().settings();
    test.program().f00().XpB5_Click();
    page.Check1->setChecked(true);
    test.dialogs().answerOk();
    page.XpB86_Click();
    ASSERT_EQ(test.dialogs().boxes().size(), 1u);
    EXPECT_EQ(test.dialogs().boxes().front().text, "Настройки успешно сохранены!");
    EXPECT_EQ(fileLines(settings, 1), QStringList{"1"});
    EXPECT_EQ(fileLines(settings, 5).value(4, "<none>"), QString());

    // A folder of the user's own choosing whose path the file cannot hold is still refused.
    const QString own = programDir + QStringLiteral("/Заметки");
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_TRUE(page.folderChooser().setFolder(own));
    test.dialogs().answerOk();
    page.XpB86_Click();
    EXPECT_TRUE(test.dialogs().boxes().back().text.startsWith("В выбранную директорию или диск невозможно записать данные"));
}

TEST(SettingsPageTrace, TheHandlersWriteTheirTracePoints)
{
    TestProgram test("/debug");
    // Set before start(), so that the program finds this screen size when it starts.
    test.screen().runAt(QSize(800, 600));
    ASSERT_TRUE(test.program().start());
    const int before = test.state().Dbg_Count;
    test.program().f00().XpB5_Click();
    const int afterOpening = test.state().Dbg_Count;
    // Opening the page has to add at least three trace points, not merely one for entering the
    // handler.
    EXPECT_GT(afterOpening, before + 2);
    test.dialogs().answerOk();
    test.program().f00().settings().XpB86_Click();
    EXPECT_GT(test.state().Dbg_Count, afterOpening + 2);
    const QStringList lines = fileLines(test.path("debug.txt"), 1000);
    // The count is also the number written with each point, so the highest one must be in the
    // file. The time is the same 12:00:00 at every run.
    EXPECT_TRUE(lines.contains(QString("12:00:00 : %1").arg(test.state().Dbg_Count)));
}
