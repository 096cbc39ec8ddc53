#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QListWidget;
class QTextEdit;

namespace platform { class CaptionButton; }

namespace frame {

class F00;
class Program;

// The users of the start window: the greeting (page 0) and the users page
// (page 1) with registering, choosing and deleting users.
class UsersPage : public QObject {
    Q_OBJECT
public:
    UsersPage(Program &program, F00 &f00);

    void XpB3_Click();    // show the users page
    void XpB4_Click();    // show the users page and register
    void XpB8_Click();    // register a new user
    void XpB9_Click();    // choose the selected user
    void XpB10_Click();   // delete the selected user, or the guest's data
    void List1_Click();

    void UsersList();
    bool MakeUserDir(const QString &path);
    void KillUser(const QString &folder);
    void Kill_Guest();

    QListWidget *List1 = nullptr;
    QLabel *Label3 = nullptr;
    QTextEdit *Text1 = nullptr;
    platform::CaptionButton *XpB8 = nullptr;
    platform::CaptionButton *XpB9 = nullptr;
    platform::CaptionButton *XpB10 = nullptr;

private:
    Program &program_;
    F00 &f00_;
};

} // namespace frame
