// Registering and choosing users on the start window's users page.
#include "app/pages.h"
#include "core/text_coder.h"
#include "goals/f02.h"
#include "platform/caption_button.h"
#include "platform/text_file.h"
#include "support/file_bytes.h"
#include "support/no_file_growth.h"
#include "users_fixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextEdit>


using namespace userstest;

namespace {

// Expected texts are compared letter by letter, so the wording and spelling here must stay the
// same as in the program's message. The name appears just as it was typed, even with a tab in it.
QString refusedName(const QString &name)
{
    return "Введенное имя (" + name
           + ") содержит неккоректные символы, пожалуйста введите имя, содержащее только буквы и цифры";
}

QString duplicateName(const QString &name)
{
    return "Введенное имя (" + name + ") уже зарегестрирован в системе, пожалуйста введите другое имя";
}

// This refusal carries no name: by then the name is accepted, and just the two passwords are asked
// for again.
const QString Mismatch = QStringLiteral("Введенные пароли не совпадают, пожалуйста введите пароли ещё раз.");

} // namespace

TEST_F(Users, PageShowsTheUsersAndEnablesTheButtonsForTheEntry)
{
    EXPECT_EQ(listed(), QStringList{"Гость"});
    EXPECT_TRUE(state().Users_Exist);
    EXPECT_EQ(f00().ATab->Tab(), app::Page::Users);
    EXPECT_TRUE(f00().ATab->isVisible());
    EXPECT_EQ(page().Label2->text(), "Зарегистрированные пользователи:");
    EXPECT_EQ(page().XpB8->caption(), "Добавить нового пользователя");
    EXPECT_EQ(page().XpB9->caption(), "Выбрать существуещего пользователя");
    EXPECT_EQ(page().XpB10->caption(), "Удалить пользователя");
    EXPECT_EQ(page().Label3->text(), "Текущий пользователь: (не определен)");
    EXPECT_EQ(page().Label3->palette().color(QPalette::WindowText), Red);
    EXPECT_FALSE(page().XpB9->isEnabled());
    EXPECT_FALSE(page().XpB10->isEnabled());

    // A password.ini of "\r\n" has one line, an empty one, which stands for a user without a
    // password. A file with no line at all counts as damaged when the user is chosen.
    addUser("Анна", QByteArray("\r\n"));
    // The guest can be deleted but not chosen, so the two buttons part ways here. For a registered
    // user both come on.
    select("Гость");
    EXPECT_FALSE(page().XpB9->isEnabled());
    EXPECT_TRUE(page().XpB10->isEnabled());
    select("Анна");
    EXPECT_TRUE(page().XpB9->isEnabled());
    EXPECT_TRUE(page().XpB10->isEnabled());
    page().XpB3_Click();   // filled anew, the buttons off again
    EXPECT_EQ(listed().size(), 2);
    EXPECT_FALSE(page().XpB9->isEnabled());
    EXPECT_FALSE(page().XpB10->isEnabled());
}

// Each row plays one whole registration. A refused name shows a message and the name is asked for
// again, until a name is accepted or an empty answer gives up. Afterwards either everything is as
// before, on disk, in the list and in the state, or the new user is the current one.
TEST_F(Users, RegistrationCases)
{
    struct Case {
        const char *label;
        QStringList answers;
        QStringList refusals;   // the information messages, in order
        QString registered;     // "" when nobody is registered
        QString password;
    };
    // An empty answer to the name box cancels, but to the password boxes it is a valid answer
    // meaning no password. In the last row "один" and "два" differ, Ok closes the message, and
    // "три" twice is accepted; "Галя" stands there once, as the name is not asked for again.
    const Case cases[] = {
        {"cancel", {""}, {}, "", ""},
        {"a listed name", {"Гость", Ok, ""}, {duplicateName("Гость")}, "", ""},
        {"an existing user", {"Анна", Ok, ""}, {duplicateName("Анна")}, "", ""},
        {"other letter case is another name", {"анна", "", ""}, {}, "анна", ""},
        {"slash", {"a/b", Ok, ""}, {refusedName("a/b")}, "", ""},
        {"backslash", {"a\\b", Ok, ""}, {refusedName("a\\b")}, "", ""},
        {"dot", {".", Ok, ""}, {refusedName(".")}, "", ""},
        {"dot dot", {"..", Ok, ""}, {refusedName("..")}, "", ""},
        {"hidden", {".hidden", Ok, ""}, {refusedName(".hidden")}, "", ""},
        {"control character", {"a\tb", Ok, ""}, {refusedName("a\tb")}, "", ""},
        {"an entry that is no folder", {"файл", Ok, ""}, {refusedName("файл")}, "", ""},
        {"refused, then a good name", {"a/b", Ok, "Борис", "", ""}, {refusedName("a/b")}, "Борис", ""},
        {"both passwords empty", {"Вера", "", ""}, {}, "Вера", ""},
        {"mismatch, then a match", {"Галя", "один", "два", Ok, "три", "три"}, {Mismatch}, "Галя", "три"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        restart();
        addUser("Анна", QByteArray("\r\n"));
        // A plain file among the user folders is not listed as a user, yet it occupies the name.
        // The row that asks for "файл" therefore gets the bad-name message and not the duplicate
        // one.
        QFile plain(test().path("UserData/файл"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QStringList before = listed();
        // The list alone could hide a folder left behind by a cancelled registration, so the names
        // on disk are compared as well.
        const QStringList entriesBefore = QDir(test().path("UserData")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // The flag is set by hand so that its clearing after a successful registration can be
        // seen.
        state().From_Start = true;
        answer(c.answers);

        page().XpB8_Click();

        EXPECT_TRUE(test().dialogs().allAnswersUsed());
        EXPECT_EQ(messages(MessageIcon::Information), c.refusals);
        EXPECT_TRUE(messages(MessageIcon::Critical).isEmpty());
        if (c.registered.isEmpty()) {
            // Refused or cancelled rows must leave no trace: same list, same folder entries, the
            // guest still current and no change reported.
            EXPECT_EQ(listed(), before);
            EXPECT_EQ(QDir(test().path("UserData")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
            EXPECT_EQ(state().User_Name, "");
            EXPECT_EQ(state().User_Dir, userDir("Гость"));
            EXPECT_EQ(changes, 0);
            continue;
        }
        EXPECT_FALSE(state().From_Start);
        // The new name comes after those already listed and is not sorted in among them.
        EXPECT_EQ(listed(), before + QStringList{c.registered});
        EXPECT_EQ(state().User_Name, c.registered);
        EXPECT_EQ(state().User_Dir, userDir(c.registered));
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(f00().ATab->Tab(), app::Page::Greeting);
        EXPECT_TRUE(page().Text1->isVisible());
        EXPECT_TRUE(page().Text1->toPlainText().startsWith("Уважаемый " + c.registered + "!\n"));
        EXPECT_TRUE(passwordIs(c.registered, c.password));
        // The first line of password.ini tells the forms apart: empty for no password, a leading
        // '$' for a hashed one. The password itself is tested through passwordIs, since the line
        // does not show it.
        const QString line = fileLines(userDir(c.registered) + "/password.ini", 1).value(0);
        if (c.password.isEmpty())
            EXPECT_EQ(line, "");
        else
            EXPECT_TRUE(line.startsWith('$'));
    }
}

// Checks one plain registration box by box: the name in an open input box, then the password twice
// in hidden ones. Titles are compared exactly, and the first password box has a blank at the end
// of its title that the other two lack.
TEST_F(Users, RegistrationBoxesAndGreeting)
{
    answer({"Дина", "пароль", "пароль"});
    page().XpB8_Click();
    const auto &boxes = test().dialogs().boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].kind, Kind::Input);
    EXPECT_EQ(boxes[0].title, "Регистрация пользователя");
    EXPECT_EQ(boxes[0].text,
              "Вы правильно сделали, что решили зарегистрироваться. В ходе самокоррекции я буду хранить записи "
              "вашей работы над своими целями, анализ ваших переживаний и другие личные материалы. Если вы "
              "введете пароль, то  никто, кроме вас,не будет иметь доступа к этой информации.\r\n\r\n"
              "Прошу вас ввести своё имя:");
    EXPECT_EQ(boxes[1].kind, Kind::Password);
    EXPECT_EQ(boxes[1].title, "Регистрация пользователя ");
    EXPECT_EQ(boxes[1].text, "Дина, прошу вас ввести личный пароль:");
    EXPECT_EQ(boxes[2].kind, Kind::Password);
    EXPECT_EQ(boxes[2].title, "Регистрация пользователя");
    EXPECT_EQ(boxes[2].text, "Дина, прошу вас ввести этот же самый личный пароль еще раз:");
    EXPECT_EQ(page().Text1->toPlainText(),
              "Уважаемый Дина!\n"
              "Поздравляю вас с вступлением на путь к внутренней гармонии и процветанию!\n\n"
              "Теперь вы смело можете:\n"
              "- посмотреть  перечень имеющихся у меня блоков и начать работать с любым из них;\n"
              "- пройти простейшую первичную диагностику, и тогда я подскажу вам, чем вам будет лучше "
              "воспользоваться в первую очередь.");
    EXPECT_TRUE(page().Text1->font().bold());
    EXPECT_TRUE(page().Text1->font().italic());
    EXPECT_EQ(page().Text1->palette().color(QPalette::Text), Green);
    // The greeting for the guest replaces the name with a general form of address. The section
    // call cuts out the first line, all that is compared here.
    EXPECT_EQ(app::UsersPage::greeting("Гость").section('\n', 0, 0), "Уважаемый пользователь!");
}

// The guest's name is reserved even when no such entry is listed. With the entry there the
// duplicate message comes; without it, the refusal of the name does, and no folder may be created.
TEST_F(Users, TheGuestNameIsRefusedWhenTheGuestIsNotListed)
{
    // The folder is removed on disk, and the click that follows makes the page read the folders
    // anew. Without it the old entry would still be listed and the duplicate message would come.
    ASSERT_TRUE(QDir(userDir("Гость")).removeRecursively());
    page().XpB3_Click();
    ASSERT_TRUE(listed().isEmpty());
    answer({"Гость", Ok, ""});
    page().XpB8_Click();
    EXPECT_EQ(messages(MessageIcon::Information), QStringList{refusedName("Гость")});
    EXPECT_FALSE(QFileInfo::exists(userDir("Гость")));
}

// XpB4 on the start window reaches the registration from another page, but unsaved settings are
// asked about first. The queued answers are No to saving, the name, and two empty passwords.
TEST_F(Users, RegisterButtonOffersToSaveSettingsOnceThenRegisters)
{
    state().From_Start = true;
    state().Nastr_Changed = true;
    // Starting on a different tab makes it visible that registering moves to the greeting.
    f00().ATab->setTab(app::Page::Recommendations);
    answer({No, "Ира", "", ""});
    f00().XpB4_Click();
    EXPECT_TRUE(test().dialogs().allAnswersUsed());
    EXPECT_EQ(test().dialogs().boxes()[0].text, "Сохранить изменения в настройках программы? ");
    // Even No clears the flag, so the same changes are not offered for saving a second time.
    EXPECT_FALSE(state().Nastr_Changed);
    EXPECT_FALSE(state().From_Start);
    EXPECT_EQ(state().User_Name, "Ира");
    EXPECT_EQ(listed(), (QStringList{"Гость", "Ира"}));
    EXPECT_EQ(f00().ATab->Tab(), app::Page::Greeting);
}


TEST_F(Users, AFailedPasswordWriteLeavesNoUserBehind)
{
    // The last answer closes the error box that takes the place of the greeting.
    answer({"Жора", "пароль", "пароль", Ok});
    {
        // The guard lives just for the click: the password cannot be written while it exists, and
        // the checks below run without it.
        NoFileGrowth guard;
        page().XpB8_Click();
    }
    EXPECT_EQ(messages(MessageIcon::Critical),
              QStringList{"Не удалось сохранить пароль пользователя Жора. Пользователь не зарегистрирован."});
    EXPECT_TRUE(test().dialogs().allAnswersUsed());
    // The folder is already needed for password.ini, so a failed write has to take it away again.
    // Otherwise a user without a password file would turn up in the list.
    EXPECT_FALSE(QFileInfo::exists(userDir("Жора")));
    EXPECT_EQ(listed(), QStringList{"Гость"});
    EXPECT_EQ(state().User_Name, "");
    EXPECT_EQ(state().User_Dir, userDir("Гость"));
    EXPECT_EQ(changes, 0);
}

// password.ini can hold an empty line, a hashed password or a coded one, and choosing a user must
// deal with each. A wrong password leaves the file as it is, while a right one moves a coded
// password to the hashed form.
TEST_F(Users, ChoosingChecksThePasswordInEveryForm)
{
    // Encode_Text gives the coded form, which has no leading '$' once it is replaced; the hashed
    // rows use passwordLine instead.
    const QByteArray coded = core::Encode_Text("Секрет").toLatin1() + "\r\n";
    struct Case {
        const char *label;
        std::optional<QByteArray> file;   // password.ini; none: missing
        QString answer;                   // "<none>": no password box comes
        bool chosen;
        QString critical;                 // the critical message, if any
    };
    // An empty line still brings up the password box, where "" is right and "x" is wrong. A
    // missing file or one without a line never gets that far: the error comes at once and nobody
    // is chosen.
    const Case cases[] = {
        {"no password, empty answer", QByteArray("\r\n"), "", true, ""},
        {"no password, some answer", QByteArray("\r\n"), "x", false, "Введен неверный пароль для Юля"},
        {"hashed, right", core::passwordLine("Тайна")->toLatin1() + "\r\n", "Тайна", true, ""},
        {"hashed, wrong", core::passwordLine("Тайна")->toLatin1() + "\r\n", "тайна", false,
         "Введен неверный пароль для Юля"},
        {"coded, right", coded, "Секрет", true, ""},
        {"coded, other letter case", coded, "секрет", false, "Введен неверный пароль для Юля"},
        {"missing file", std::nullopt, "<none>", false, "Файл настроек пользователя Юля не найден или поврежден!"},
        {"file without a line", QByteArray(""), "<none>", false,
         "Файл настроек пользователя Юля не найден или поврежден!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        restart();
        addUser("Юля", c.file);
        select("Юля");
        // The order of the queue is the order of the boxes: first the password, where one is asked
        // for, then Ok for the error message.
        if (c.answer != "<none>")
            answer({c.answer});
        if (!c.critical.isEmpty())
            answer({Ok});

        page().XpB9_Click();

        EXPECT_TRUE(test().dialogs().allAnswersUsed());
        EXPECT_EQ(messages(MessageIcon::Critical), c.critical.isEmpty() ? QStringList() : QStringList{c.critical});
        // When no password box is expected, the first box is the error itself, so these checks
        // apply just to the other rows.
        if (c.answer != "<none>") {
            const auto &box = test().dialogs().boxes().front();
            EXPECT_EQ(box.kind, Kind::Password);
            EXPECT_EQ(box.text, "Введите пароль для пользователя Юля");
            EXPECT_EQ(box.title, "Проверка пароля");
        }
        EXPECT_EQ(state().User_Name, c.chosen ? "Юля" : "");
        EXPECT_EQ(state().User_Dir, userDir(c.chosen ? "Юля" : "Гость"));
        EXPECT_EQ(changes, c.chosen ? 1 : 0);
        const QString line = fileLines(userDir("Юля") + "/password.ini", 1).value(0);
        if (c.chosen) {
            EXPECT_EQ(page().Label3->text(), "Текущий пользователь: Юля");
            EXPECT_EQ(page().Label3->palette().color(QPalette::WindowText), Green);
            EXPECT_EQ(f00().ATab->Tab(), app::Page::Greeting);
            EXPECT_TRUE(page().Text1->isVisible());
            EXPECT_TRUE(page().Text1->toPlainText().startsWith("Уважаемый Юля!\n"));
            // A coded password is kept hashed from now on.
            if (c.file && !c.file->startsWith("\r")) {
                EXPECT_TRUE(line.startsWith('$') && passwordIs("Юля", c.answer)) << line.toStdString();
            }
        } else if (c.file) {
            // fileLines gives the line without its ending, so "\r\n" is put back before comparing
            // with the bytes written. An empty file had no ending, and nothing is added.
            EXPECT_EQ(line.toLatin1() + (c.file->isEmpty() ? "" : "\r\n"), *c.file);   // untouched
        }
    }
}

TEST_F(Users, ChoosingAnotherUserAsksFirst)
{
    addUser("Лев", QByteArray("\r\n"));
    addUser("Мия", QByteArray("\r\n"));
    select("Лев");
    // Going from the guest to a user needs no confirmation: the one answer is the empty password.
    answer({""});
    page().XpB9_Click();
    ASSERT_EQ(state().User_Name, "Лев");

    // The current user and the guest: nothing happens, no box comes.
    test().dialogs().clear();
    select("Лев");
    // The handler is called directly, so it has to turn the current user and the guest away by
    // itself; a disabled button would not stop this call. The double-click signal below must meet
    // the same refusal.
    page().XpB9_Click();
    select("Гость");
    page().XpB9_Click();
    emit page().List1->itemDoubleClicked(page().List1->currentItem());
    EXPECT_TRUE(test().dialogs().boxes().empty());
    // The one change is the earlier choice of Лев.
    EXPECT_EQ(changes, 1);

    select("Мия");
    // No ends the matter before the password is asked for, which the count of one box confirms.
    answer({No});
    page().XpB9_Click();
    EXPECT_EQ(state().User_Name, "Лев");
    ASSERT_EQ(test().dialogs().boxes().size(), 1u);
    EXPECT_EQ(test().dialogs().boxes()[0].text, "Сменить пользователя на Мия?");
    EXPECT_EQ(test().dialogs().boxes()[0].title, "Смена пользователя");
    EXPECT_EQ(test().dialogs().boxes()[0].buttons, platform::MessageButtons::YesNo);

    // The question about changing comes first and the password second. Лев stays current until
    // both are answered.
    answer({Yes, ""});   // a double click chooses too
    emit page().List1->itemDoubleClicked(page().List1->currentItem());
    EXPECT_EQ(state().User_Name, "Мия");
    EXPECT_EQ(state().User_Dir, userDir("Мия"));
    EXPECT_EQ(changes, 2);
}

TEST_F(Users, ResultsOfferAfterChoosingAUserWhoseWeekHasEnded)
{
    // Load_Nastr works the offer out from the user's settings: a week long past.
    const QStringList dueWeek = {"0", "0", "01.01.2020", "07.01.2020", test().path("My Data/"), "0"};
    QDir().mkpath(test().path("My Data"));
    for (const QString &name : {QString("Оля"), QString("Петя")}) {
        addUser(name, QByteArray("\r\n"));
        platform::writeLines(userDir(name) + "/settings.ini", dueWeek);
    }
    const QString tail = "Вам пора подвести итоги вашей работы со своими целями за неделю. Не забудьте отметить "
                         "свои достижения. Хотите сразу перейти к подведению итогов?";

    select("Оля");
    state().Itogi_Due = true;
    // The guest is current, so there is no question about changing: the empty answer is the
    // password and No declines the offer.
    answer({"", No});
    page().XpB9_Click();
    ASSERT_EQ(test().dialogs().boxes().size(), 2u);
    // The text opens with twenty blanks before the greeting, and they are part of the comparison.
    EXPECT_EQ(test().dialogs().boxes()[1].text, QString(20, ' ') + "Уважаемый Оля!\r\n" + tail);
    EXPECT_EQ(test().dialogs().boxes()[1].buttons, platform::MessageButtons::YesNo);
    EXPECT_TRUE(test().dialogs().boxes()[1].title.isEmpty());
    EXPECT_TRUE(state().Itogi_Due);   // asked again at the next choice
    EXPECT_TRUE(f00().isVisible());

    goals::F02 &f02 = test().program().f02();
    select("Петя");
    // Now Оля is current, so three boxes come: the change of user, the password and the offer. Yes
    // to the last one opens the weekly results.
    answer({Yes, "", Yes});
    page().XpB9_Click();
    EXPECT_TRUE(test().dialogs().allAnswersUsed());
    EXPECT_EQ(test().dialogs().boxes().back().text, QString(20, ' ') + "Уважаемый Петя!\r\n" + tail);
    // Accepting uses the offer up and swaps the windows: the goals window opens on the results
    // page and the start window hides.
    EXPECT_FALSE(state().Itogi_Due);
    EXPECT_TRUE(f02.isVisible());
    EXPECT_FALSE(f00().isVisible());
    EXPECT_EQ(f02.ATab->Tab(), goals::Page::WeekResults);
    EXPECT_TRUE(f02.ATab->isVisible());
    EXPECT_FALSE(f02.Image11->isHidden());
}


TEST(UsersPageOnFirstNeed, ListsTheFoldersThereWhenItIsFirstOpened)
{
    TestProgram test;
    ASSERT_TRUE(test.program().start());
    EXPECT_TRUE(test.state().Users_Exist);   // the guest's folder, known before the page is shown
    // The folder is made after the start but before the page is first opened. A list filled at
    // start-up would miss it.
    ASSERT_TRUE(QDir().mkpath(test.path("UserData/Анна")));

    app::UsersPage &page = test.program().f00().users();
    page.XpB3_Click();
    ASSERT_TRUE(page.List1);
    QStringList names;
    for (int i = 0; i < page.List1->count(); ++i)
        names << page.List1->item(i)->text();
    // The test is about which folders are found, not about their order, so the names are sorted
    // before comparing.
    names.sort();
    EXPECT_EQ(names, QStringList({"Анна", "Гость"}));
    EXPECT_EQ(test.program().f00().ATab->Tab(), app::Page::Users);
}

// The button for registering is used without the page ever having been opened. The check for
// duplicates must still know the folders on disk, not rely on a list that was never shown.
TEST(UsersPageOnFirstNeed, RegisteringBeforeThePageWasShownKnowsTheUsersThere)
{
    TestProgram test;
    ASSERT_TRUE(test.program().start());
    ASSERT_TRUE(QDir().mkpath(test.path("UserData/Анна")));
    test.dialogs().clear();
    // The name is refused as taken, Ok closes the message, and the empty answer cancels the second
    // request for a name. That makes the three boxes counted below.
    test.dialogs().answerText("Анна");
    test.dialogs().answerOk();
    test.dialogs().answerText("");
    test.program().f00().users().XpB8_Click();
    ASSERT_EQ(test.dialogs().boxes().size(), 3);
    EXPECT_EQ(test.dialogs().boxes()[1].text, duplicateName("Анна"));
}
