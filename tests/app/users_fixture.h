/*
 * Runs a started program in a folder of its own, opened on the users page, and answers its dialog
 * boxes from a script. A test queues its answers, calls a button's click method, and then compares
 * the recorded boxes, the list, the run state and the files on disk. Answers have to be queued
 * before the click, since the boxes come up while it runs. The program and the change count are
 * shared by the helpers and replaced together on a restart.
 */
#pragma once

// The users page of a started program, for the tests of registering,
// choosing and deleting users.

#include "app/f00.h"
#include "core/passwords.h"
#include "app/users_page.h"
#include "platform/page_control.h"
#include "support/test_program.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace userstest {

using platform::MessageIcon;
using Kind = ScriptedDialogs::Kind;

inline const QString Ok = QStringLiteral("<ok>");   // in an answer list: press OK
inline const QString Yes = QStringLiteral("<yes>");
inline const QString No = QStringLiteral("<no>");

inline const QColor Green(0, 128, 0);
inline const QColor Red(255, 0, 0);

// A started program with its users page shown.
class Users : public testing::Test {
protected:
    void SetUp() override { restart(); }

    // A fresh program in a fresh folder.
    void restart()
    {
        // The assignment destroys the previous program, so references taken from page(), state()
        // or test() before a restart must not be used after it.
        holder = std::make_unique<TestProgram>();
        changes = 0;
        // A failed ASSERT leaves this function but not the calling test.
        ASSERT_TRUE(test().program().start());
        // Connected after start(), so changes signalled during the start are not counted.
        QObject::connect(&test().program().userEvents(), &core::UserEvents::currentUserChanged,
                         [this] { ++changes; });
        page().XpB3_Click();
        test().dialogs().clear();
    }

    TestProgram &test() { return *holder; }
    core::RunState &state() { return holder->state(); }
    app::F00 &f00() { return holder->program().f00(); }
    app::UsersPage &page() { return f00().users(); }
    QString userDir(const QString &name) const { return holder->path("UserData/" + name); }

    void answer(const QStringList &answers)
    {
        for (const QString &a : answers) {
            if (a == Ok)
                test().dialogs().answerOk();
            else if (a == Yes)
                test().dialogs().answerYes();
            else if (a == No)
                test().dialogs().answerNo();
            else
                test().dialogs().answerText(a);
        }
    }

    // A user folder as an older installation may have left it; the list is filled again.
    void addUser(const QString &name, const std::optional<QByteArray> &passwordFile)
    {
        ASSERT_TRUE(QDir().mkpath(userDir(name)));
        // An empty array still creates a file of zero bytes, while nullopt creates none; the tests
        // tell the two apart.
        if (passwordFile) {
            QFile file(userDir(name) + "/password.ini");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*passwordFile);
        }
        // The refill also switches the buttons off, so select() has to come after addUser().
        page().XpB3_Click();
    }

    void select(const QString &name)
    {
        const auto items = page().List1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        page().List1->setCurrentItem(items.first());
    }

    QStringList listed()
    {
        QStringList names;
        for (int i = 0; i < page().List1->count(); ++i)
            names << page().List1->item(i)->text();
        return names;
    }

    QStringList messages(MessageIcon icon)
    {
        QStringList texts;
        for (const auto &box : test().dialogs().boxes())
            if (box.kind == Kind::Message && box.icon == icon)
                texts << box.text;
        return texts;
    }

    bool passwordIs(const QString &name, const QString &password)
    {
        const std::optional<QString> line = core::readPasswordLine(userDir(name) + "/password.ini");
        // The line is tested first, so a password file without a readable line gives false.
        return line && core::passwordMatches(*line, password);
    }

    std::unique_ptr<TestProgram> holder;
    int changes = 0;   // "current user changed" notifications
};

} // namespace userstest
