/*
 * Registers, chooses and deletes users, each kept as a folder under UserData, and greets the one
 * who has just come in. The button handlers first make sure the page's controls exist, then ask
 * their questions, and change the disk and the shared state only after the answers. User_Name and
 * User_Dir in core::RunState say who is in use: an empty name means that no registered user is
 * chosen. They are changed together, and notifyUserChanged comes after that, so that whoever is
 * told finds the new values in place.
 */
#include "app/users_page.h"

#include "app/f00.h"
#include "app/pages.h"
#include "app/program.h"
#include "core/passwords.h"
#include "core/settings.h"
#include "core/user_file.h"
#include "core/user_folders.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "platform/text_file.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace app {

using core::GuestName;
using core::isUsableUserName;
using core::passwordMatches;
using core::isHashedPasswordLine;
using core::writePasswordFile;
using core::readPasswordLine;
using core::userFolderNames;
using core::makeUserFolder;
using core::deleteUserFolder;

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

const QString RegistrationTitle = QStringLiteral("Регистрация пользователя");
const QString DeletionTitle = QStringLiteral("Удаление пользователя");
const QString PasswordCheckTitle = QStringLiteral("Проверка пароля");
const QString CurrentUserText = QStringLiteral("Текущий пользователь: ");

const QString NamePrompt =
    QStringLiteral("Вы правильно сделали, что решили зарегистрироваться. В ходе самокоррекции я буду хранить "
                   "записи вашей работы над своими целями, анализ ваших переживаний и другие личные материалы. "
                   "Если вы введете пароль, то  никто, кроме вас,не будет иметь доступа к этой информации.")
    + QStringLiteral("\r\n\r\nПрошу вас ввести своё имя:");

const QString ResultsDueTail =
    QStringLiteral("Вам пора подвести итоги вашей работы со своими целями за неделю. "
                   "Не забудьте отметить свои достижения. Хотите сразу перейти к подведению итогов?");

const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

// Sets two palette roles because the callers pass different widgets: a QLabel draws its text with
// WindowText, a QTextEdit with Text.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QLabel *hintLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Only the greeting page is prepared here. List1, Label3 and the buttons stay null until
// buildUsersPage runs, so code that touches them has to call it first or test List1. The widgets
// belong to their pages as Qt children; this class just keeps pointers to them.
UsersPage::UsersPage(Program &program, F00 &f00) : program_(program), f00_(f00)
{
    buildGreetingPage();
}

bool UsersPage::buildUsersPage()
{
    // List1 doubles as the mark that the page has been built, which makes repeated calls harmless:
    // they return false and connect nothing twice.
    if (List1)
        return false;
    layOutUsersPage();
    connect(XpB8, &QPushButton::clicked, this, &UsersPage::XpB8_Click);
    connect(XpB9, &QPushButton::clicked, this, &UsersPage::XpB9_Click);
    connect(XpB10, &QPushButton::clicked, this, &UsersPage::XpB10_Click);
    // The signal also comes when the current entry changes by keyboard, or turns null because the
    // list was emptied; List1_Click has to cope with the latter.
    connect(List1, &QListWidget::currentItemChanged, this, &UsersPage::List1_Click);
    // A click on the entry already chosen acts as a click too.
    connect(List1, &QListWidget::itemClicked, this, &UsersPage::List1_Click);
    // A double click reaches the handler even while the button XpB9 is disabled, so XpB9_Click
    // itself has to turn the guest away.
    connect(List1, &QListWidget::itemDoubleClicked, this, &UsersPage::XpB9_Click);
    // Has to follow layOutUsersPage: without List1, UsersList would only update the state and
    // leave the page empty.
    UsersList();
    return true;
}

void UsersPage::buildGreetingPage()
{
    // The greeting's box is made with the first greeting: until then page 0 is empty.
    new QVBoxLayout(f00_.ATab->page(Page::Greeting));
}

void UsersPage::makeGreetingBox()
{
    if (Text1)
        return;
    QWidget *page = f00_.ATab->page(Page::Greeting);
    Text1 = new QTextEdit(page);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAcceptRichText(false);
    Text1->setReadOnly(true);
    Text1->setFrameStyle(QFrame::NoFrame);
    // The alignment is a default of the document, since the box has no text yet whose paragraphs
    // could be aligned.
    Text1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    QFont font = Text1->font();
    font.setPointSize(14);
    font.setBold(true);
    font.setItalic(true);
    Text1->setFont(font);
    setTextColour(Text1, Green);
    // Stays hidden until showGreeting has put a text into it.
    Text1->hide();
    // Relies on the layout that buildGreetingPage gave the page in the constructor; without it
    // layout() would be null.
    page->layout()->addWidget(Text1);
}

void UsersPage::layOutUsersPage()
{
    QWidget *page = f00_.ATab->page(Page::Users);
    auto *layout = new QVBoxLayout(page);

    Label2 = new QLabel(QStringLiteral("Зарегистрированные пользователи:"), page);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    QFont heading = Label2->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 2);
    Label2->setFont(heading);
    layout->addWidget(Label2);

    List1 = new QListWidget(page);
    List1->setObjectName(QStringLiteral("List1"));
    layout->addWidget(List1, 1);

    Label3 = new QLabel(page);
    Label3->setObjectName(QStringLiteral("Label3"));
    // Plain text matters here because the label shows a user's name: characters that look like
    // markup appear as typed.
    Label3->setTextFormat(Qt::PlainText);
    layout->addWidget(Label3);

    auto *buttons = new QHBoxLayout;
    XpB8 = new platform::CaptionButton(QStringLiteral("Добавить нового пользователя"), page);
    XpB9 = new platform::CaptionButton(QStringLiteral("Выбрать существуещего пользователя"), page);
    XpB10 = new platform::CaptionButton(QStringLiteral("Удалить пользователя"), page);
    XpB8->setObjectName(QStringLiteral("XpB8"));
    XpB9->setObjectName(QStringLiteral("XpB9"));
    XpB10->setObjectName(QStringLiteral("XpB10"));
    for (platform::CaptionButton *button : {XpB8, XpB9, XpB10}) {
        button->setMinimumHeight(48);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    disableEntryButtons();

    Label4 = hintLabel(QStringLiteral("Label4"),
                       QStringLiteral("Подсказка: чтобы выбрать уже зарегестрированного пользователя - "
                                      "щелкните на имени два раза клавишей мыши."),
                       page);
    Label19 = hintLabel(QStringLiteral("Label19"),
                        QStringLiteral("Подсказка: пользователь 'Гость' - это системное имя для хранение "
                                       "информации введенной в режиме 'Работать без регистрации'"),
                        page);
    layout->addWidget(Label4);
    layout->addWidget(Label19);
}

// Joins without checking the name, so a typed name has to pass isUsableUserName before its folder
// is made. The result has no slash at the end; callers of KillUser add one.
QString UsersPage::userFolder(const QString &name) const
{
    return program_.path(QStringLiteral("UserData/") + name);
}

QString UsersPage::greeting(const QString &name)
{
    const QString addressee = name == core::GuestName ? QStringLiteral("пользователь") : name;
    return QStringLiteral("Уважаемый ") + addressee + QStringLiteral("!\n")
           + QStringLiteral("Поздравляю вас с вступлением на путь к внутренней гармонии и процветанию!\n\n")
           + QStringLiteral("Теперь вы смело можете:\n")
           + QStringLiteral("- посмотреть  перечень имеющихся у меня блоков и начать работать с любым из них;\n")
           + QStringLiteral("- пройти простейшую первичную диагностику, и тогда я подскажу вам, "
                            "чем вам будет лучше воспользоваться в первую очередь.");
}

// Needs Label3, so the users page must have been built; the handlers that call this do so first.
// An empty User_Name shows the red "not defined" text, even though User_Dir may then point to the
// guest's folder.
void UsersPage::showCurrentUser()
{
    const QString &name = program_.state().User_Name;
    if (!name.isEmpty()) {
        Label3->setText(CurrentUserText + name);
        setTextColour(Label3, Green);
    } else {
        Label3->setText(CurrentUserText + QStringLiteral("(не определен)"));
        setTextColour(Label3, Red);
    }
}

// The text is in place before the tab is switched, so the page does not come up empty on the first
// greeting.
void UsersPage::showGreeting(const QString &name)
{
    makeGreetingBox();
    Text1->setPlainText(greeting(name));
    Text1->show();
    f00_.ATab->setTab(Page::Greeting);
}

// Gives an empty string when nothing is selected, which XpB9_Click and XpB10_Click take as nothing
// to do.
QString UsersPage::selectedName() const
{
    const QListWidgetItem *item = List1->currentItem();
    return item ? item->text() : QString();
}

void UsersPage::disableEntryButtons()
{
    XpB9->setEnabled(false);
    XpB10->setEnabled(false);
}

void UsersPage::XpB3_Click()
{
    const bool filled = buildUsersPage();
    core::RunState &state = program_.state();
    if (state.Nastr_Changed)
        f00_.Ask_Nastr();
    f00_.dbg();
    showCurrentUser();
    f00_.dbg();
    // A page built just now was filled by buildUsersPage; an older one is read again, so folders
    // added or removed since then show up.
    if (!filled)
        UsersList();
    // Comes after the refill: emptying the list leaves no current entry, and List1_Click returns
    // early in that case without touching the buttons.
    disableEntryButtons();
    f00_.ATab->setTab(Page::Users);
    f00_.ATab->show();
    f00_.dbg();
}

void UsersPage::XpB4_Click()
{
    core::RunState &state = program_.state();
    if (state.Nastr_Changed)
        f00_.Ask_Nastr();
    state.From_Start = false;
    f00_.dbg();
    // The users page is shown before registration starts, so a user who gives up at the name
    // prompt is left on that page.
    XpB3_Click();
    XpB8_Click();
}

void UsersPage::List1_Click()
{
    if (!List1 || !List1->currentItem())
        return;
    // The guest's entry can be deleted, which clears the guest's data, but it cannot be chosen
    // like a registered user.
    XpB9->setEnabled(selectedName() != core::GuestName);
    XpB10->setEnabled(true);
}

void UsersPage::UsersList()
{
    const QStringList names = userFolderNames(program_.path(QStringLiteral("UserData")));
    // The flag is only ever raised here. XpB10_Click lowers it when the last entry leaves the
    // list.
    if (!names.isEmpty())
        program_.state().Users_Exist = true;
    if (!List1)
        return;   // the page is filled when it is first shown
    List1->clear();
    List1->addItems(names);
}

bool UsersPage::MakeUserDir(const QString &path)
{
    return makeUserFolder(path);
}

void UsersPage::KillUser(const QString &folder)
{
    deleteUserFolder(folder);
}

// Works in three stages: a loop until the name is accepted and its folder made, a loop until both
// passwords agree, then the password file. The list and the current user change only when all
// three have succeeded, so a failed registration leaves the previous user in use.
void UsersPage::XpB8_Click()
{
    buildUsersPage();
    core::RunState &state = program_.state();
    platform::Dialogs &dialogs = program_.dialogs();
    QString name;
    for (;;) {
        name = dialogs.input(NamePrompt, RegistrationTitle);
        // An empty name is the way out of the loop; no folder has been made by then.
        if (name.isEmpty())
            return;
        state.From_Start = false;
        f00_.dbg();
        // The comparison heeds case: with "Anna" in the list, "anna" passes this test and it is
        // left to MakeUserDir whether its folder can be made.
        if (!List1->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
            dialogs.message(QStringLiteral("Введенное имя (") + name
                                + QStringLiteral(") уже зарегестрирован в системе, пожалуйста введите другое имя"),
                            MessageButtons::Ok, MessageIcon::Information);
            continue;
        }
        // The order matters: the folder is attempted only for a usable name. A folder that cannot
        // be made for another reason gets the same message about characters. Once this test is
        // passed the folder exists, so a later failure has to remove it again.
        if (!isUsableUserName(name) || !MakeUserDir(userFolder(name))) {
            dialogs.message(QStringLiteral("Введенное имя (") + name
                                + QStringLiteral(") содержит неккоректные символы, пожалуйста введите имя, "
                                                 "содержащее только буквы и цифры"),
                            MessageButtons::Ok, MessageIcon::Information);
            continue;
        }
        break;
    }
    f00_.dbg();

    QString password;
    for (;;) {
        password = dialogs.password(name + QStringLiteral(", прошу вас ввести личный пароль:"),
                                    RegistrationTitle + QLatin1Char(' '));
        const QString again = dialogs.password(
            name + QStringLiteral(", прошу вас ввести этот же самый личный пароль еще раз:"), RegistrationTitle);
        // This is the loop's only exit. Two empty answers agree as well and register the user with
        // an empty password.
        if (password == again)
            break;
        dialogs.message(QStringLiteral("Введенные пароли не совпадают, пожалуйста введите пароли ещё раз."),
                        MessageButtons::Ok, MessageIcon::Information);
    }
    f00_.dbg();

    // The password is kept before the user exists: a user folder without
    // password.ini could be chosen or deleted without any password.
    const QString folder = userFolder(name);
    if (!writePasswordFile(folder + QStringLiteral("/password.ini"), password)) {
        // Takes back the folder made in the name loop; otherwise the name would turn up as a user
        // the next time UserData is read.
        KillUser(folder + QLatin1Char('/'));
        dialogs.message(QStringLiteral("Не удалось сохранить пароль пользователя ") + name
                            + QStringLiteral(". Пользователь не зарегистрирован."),
                        MessageButtons::Ok, MessageIcon::Critical);
        return;
    }
    f00_.dbg();

    List1->addItem(name);
    state.Users_Exist = true;
    state.User_Name = name;
    state.User_Dir = folder;
    // The new folder holds no settings yet: the settings in force are saved
    // into it when the user saves them.
    program_.settingsFile().read();
    f00_.dbg();
    showGreeting(name);
    f00_.dbg();
    program_.notifyUserChanged();
}

// Gives one try: a wrong answer is reported and returns false, and the caller then stops before
// changing anything. The line may be in the hashed or the coded form. XpB10_Click passes false for
// the upgrade, as the file is about to be deleted with its folder.
bool UsersPage::askPassword(const QString &name, const QString &line, bool upgradeCodedLine)
{
    const QString answer =
        program_.dialogs().password(QStringLiteral("Введите пароль для пользователя ") + name, PasswordCheckTitle);
    f00_.dbg();
    if (!passwordMatches(line, answer)) {
        program_.dialogs().message(QStringLiteral("Введен неверный пароль для ") + name, MessageButtons::Ok,
                                   MessageIcon::Critical);
        return false;
    }
    // An empty line is left as it is, and a hashed one needs no rewriting. The upgrade happens
    // here because the password itself is known only at the moment of a right answer.
    if (upgradeCodedLine && !line.isEmpty() && !isHashedPasswordLine(line)) {
        const QString path = userFolder(name) + QStringLiteral("/password.ini");
        // When the hashed line did not get there whole, the coded line goes back.
        if (!writePasswordFile(path, answer))
            platform::writeLines(path, {line});
    }
    return true;
}

void UsersPage::XpB9_Click()
{
    buildUsersPage();
    core::RunState &state = program_.state();
    const QString name = selectedName();
    // Choosing the user already in use does nothing, so neither the password is asked nor the
    // settings are loaded again.
    if (name.isEmpty() || name == state.User_Name || name == core::GuestName)
        return;
    f00_.dbg();
    // The question about changing users is asked only when a registered user is in use; coming
    // from the guest, the password prompt follows at once.
    if (!state.User_Name.isEmpty()
        && program_.dialogs().message(QStringLiteral("Сменить пользователя на ") + name + QLatin1Char('?'),
                                      MessageButtons::YesNo, MessageIcon::None,
                                      QStringLiteral("Смена пользователя"))
               != MessageAnswer::Yes)
        return;
    f00_.dbg();
    const QString folder = userFolder(name);
    const std::optional<QString> line = readPasswordLine(folder + QStringLiteral("/password.ini"));
    // No value means that no password line could be read, which ends the choice. That differs from
    // an empty line, which goes on to askPassword.
    if (!line) {
        program_.dialogs().message(QStringLiteral("Файл настроек пользователя ") + name
                                       + QStringLiteral(" не найден или поврежден!"),
                                   MessageButtons::Ok, MessageIcon::Critical);
        return;
    }
    if (!askPassword(name, *line, true))
        return;
    f00_.dbg();

    // Name and folder are set before Load_Nastr, in the order Startup::run follows too, so that
    // the settings are loaded for the new user. The offer of the week's results comes last, when
    // the settings are in and the change has been announced.
    state.User_Name = name;
    state.User_Dir = folder;
    showCurrentUser();
    showGreeting(name);
    f00_.dbg();
    core::Load_Nastr(program_);
    f00_.dbg();
    program_.notifyUserChanged();
    offerResults(name);
    f00_.dbg();
}

void UsersPage::offerResults(const QString &name)
{
    core::RunState &state = program_.state();
    if (!state.Itogi_Due)
        return;
    const QString text = QString(20, QLatin1Char(' ')) + QStringLiteral("Уважаемый ") + name
                         + QStringLiteral("!\r\n") + ResultsDueTail;
    f00_.offerWeeklyResults(text);
}

void UsersPage::XpB10_Click()
{
    buildUsersPage();
    core::RunState &state = program_.state();
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    // The guest has a separate path: another question, no password, and the entry stays in the
    // list.
    if (name == core::GuestName) {
        Kill_Guest();
        return;
    }
    if (program_.dialogs().message(QStringLiteral("Вы уверены что хотите удалить все данные пользователя ") + name
                                       + QLatin1Char('?'),
                                   MessageButtons::YesNo, MessageIcon::None, DeletionTitle)
        != MessageAnswer::Yes)
        return;
    f00_.dbg();
    const QString folder = userFolder(name);
    const std::optional<QString> line = readPasswordLine(folder + QStringLiteral("/password.ini"));
    // Without a readable line the password question is skipped, so a user whose password.ini is
    // missing can still be removed, though XpB9_Click refuses to choose that user.
    if (line && !askPassword(name, *line, false))
        return;
    f00_.dbg();

    // Remembered now because User_Name is cleared below, yet the answer is needed again at the
    // end. The state lets go of the folder before it is deleted.
    const bool wasCurrent = name == state.User_Name;
    if (wasCurrent) {
        state.User_Name.clear();
        state.User_Dir.clear();
        showCurrentUser();
    }
    f00_.dbg();
    KillUser(folder + QLatin1Char('/'));
    // takeItem hands the item over to the caller, hence the delete. Removing the row can make a
    // neighbour current, and List1_Click then enables the buttons; the two steps that follow undo
    // this, so that the next user is not picked by accident.
    delete List1->takeItem(List1->currentRow());
    List1->setCurrentItem(nullptr);
    // The guest's entry counts too: while it is listed, the flag stays true.
    if (List1->count() == 0)
        state.Users_Exist = false;
    disableEntryButtons();
    f00_.dbg();
    if (wasCurrent)
        program_.notifyUserChanged();
}

// Needs the users page to exist, since disableEntryButtons touches its buttons; XpB10_Click has
// seen to that.
void UsersPage::Kill_Guest()
{
    if (program_.dialogs().message(QStringLiteral("Вы уверены что хотите удалить все данные введенные в режиме "
                                                  "'Работать без регистрации'?"),
                                   MessageButtons::YesNo, MessageIcon::None, DeletionTitle)
        != MessageAnswer::Yes)
        return;
    f00_.dbg();
    const QString folder = userFolder(core::GuestName);
    // The guest's list entry and User_Dir stay as they are; Start_Prog makes the folder and its
    // password file anew at the next start.
    KillUser(folder + QLatin1Char('/'));
    disableEntryButtons();
    f00_.dbg();
    // Pages that show the guest's entries must not keep or save them again.
    if (program_.state().User_Dir == folder)
        program_.notifyUserChanged();
    program_.dialogs().message(QStringLiteral("Данные удалены!"), MessageButtons::Ok, MessageIcon::Information);
}

} // namespace app
