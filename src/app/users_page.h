#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QListWidget;
class QTextEdit;

namespace platform { class CaptionButton; }

namespace app {

class F00;
class Program;

// The users of the start window: the greeting (page 0) and the users page
// (page 1) with registering, choosing and deleting users. The page's controls
// exist once it has been shown (XpB3_Click) or a handler of it has run.
// A user is a folder in UserData (user_folders.h) holding all of the user's
// files, password.ini (passwords.h) among them.
class UsersPage : public QObject {
    Q_OBJECT
public:
    UsersPage(Program &program, F00 &f00);

    void XpB3_Click();    // show the users page
    void XpB4_Click();    // show the users page and register
    void XpB8_Click();    // register a new user
    void XpB9_Click();    // choose the selected user (also a double click in the list)
    void XpB10_Click();   // delete the selected user, or the guest's data
    void List1_Click();   // enable the buttons for the selected entry

    // Fills the list with the folders in UserData; symbolic links are left out.
    // Before the page is first shown only the state learns whether there are any.
    void UsersList();
    // Creates the folder; false on any failure (makeUserFolder).
    bool MakeUserDir(const QString &path);
    // Deletes the folder's files, then the folder (deleteUserFolder); the
    // path ends in "/".
    void KillUser(const QString &folder);
    // Deletes the guest's data after asking.
    void Kill_Guest();

    // The folder of a user: the program folder, "/UserData/" and the name.
    QString userFolder(const QString &name) const;
    // The greeting that registering and choosing write into Text1.
    static QString greeting(const QString &name);

    QLabel *Label2 = nullptr;    // the heading
    QListWidget *List1 = nullptr;
    QLabel *Label3 = nullptr;    // the current user
    QLabel *Label4 = nullptr;    // hints
    QLabel *Label19 = nullptr;
    QTextEdit *Text1 = nullptr;  // the greeting, page 0
    platform::CaptionButton *XpB8 = nullptr;
    platform::CaptionButton *XpB9 = nullptr;
    platform::CaptionButton *XpB10 = nullptr;

private:
    // The users page is made when it is first needed, and filled then; true
    // when this call made it.
    bool buildUsersPage();
    void layOutUsersPage();
    void buildGreetingPage();
    void makeGreetingBox();
    void showCurrentUser();
    void showGreeting(const QString &name);
    QString selectedName() const;
    // Asks the user's password and checks it against the line of the file;
    // a right answer to a line in the coded form rewrites the file hashed.
    bool askPassword(const QString &name, const QString &line, bool upgradeCodedLine);
    void offerResults(const QString &name);
    void disableEntryButtons();

    Program &program_;
    F00 &f00_;
};

} // namespace app
