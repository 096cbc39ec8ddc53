/*
 * Gives each test a running program in a folder of its own, with scripted dialogs in place of real
 * ones. SetUp goes through restart, which copies the documents, starts the program and then clears
 * what the start left behind. The accessors reach through holder into the current program, so
 * references taken from them end with the next restart.
 */
#pragma once

#include "app/f00.h"
#include "app/help_pages.h"
#include "goals/f02.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "selfcorrection/block_menu.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/encyclopedia.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/start_pages.h"
#include "support/test_program.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

// A started program in a fresh folder with the shipped documents.
class Workspace : public testing::Test {
protected:
    void SetUp() override { restart(); }

    void restart(const QString &commandLine = QString())
    {
        holder = std::make_unique<TestProgram>(commandLine);
        layOutContent();
        ASSERT_TRUE(program().start());
        // Boxes shown during the start are dropped, and the counter is connected only after it, so
        // user changes made by the start itself are not counted.
        dialogs().clear();
        userChanges = 0;
        QObject::connect(&program().userEvents(), &core::UserEvents::currentUserChanged, [this] { ++userChanges; });
    }

    TestProgram &test() { return *holder; }
    app::Program &program() { return holder->program(); }
    core::RunState &state() { return holder->state(); }
    ScriptedDialogs &dialogs() { return holder->dialogs(); }
    selfcorrection::F01 &f01() { return program().f01(); }
    app::F00 &f00() { return program().f00(); }
    goals::F02 &f02() { return program().f02(); }
    selfcorrection::BlockMenu &menu() { return f01().menu(); }
    selfcorrection::StartPages &startPages() { return f01().startPages(); }
    selfcorrection::Dispatchers &dispatchers() { return f01().dispatchers(); }
    int page() { return f01().ATab->Tab(); }

    // Opens the workspace from the start window's block-list button.
    void openWorkspace() { f00().XpB1_Click(); }

    void makeNamedUserCurrent(const QString &name = QStringLiteral("Анна"))
    {
        // With the default name the folder is UserData/Анна; it is created before the state points
        // to it.
        ASSERT_TRUE(QDir().mkpath(test().path("UserData/" + name)));
        state().User_Name = name;
        state().User_Dir = test().path("UserData/" + name);
    }

    int userChanges = 0;

private:
    // The shipped documents, so that the start window's links lie where they belong.
    void layOutContent()
    {
        // entryList does not descend into subfolders, so Id gets a loop of its own; mkpath comes
        // before each loop because QFile::copy creates no folders.
        const QString source = QStringLiteral(LUMIKET_CONTENT "/Data");
        QDir().mkpath(holder->path("Data"));
        for (const QString &name : QDir(source).entryList(QDir::Files))
            QFile::copy(source + '/' + name, holder->path("Data/" + name));
        QDir().mkpath(holder->path("Data/Id"));
        for (const QString &name : QDir(source + "/Id").entryList(QDir::Files))
            QFile::copy(source + "/Id/" + name, holder->path("Data/Id/" + name));
    }

    std::unique_ptr<TestProgram> holder;
};
