#pragma once

#include "frame/f00.h"
#include "goals/f02.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "selfcorrection/block_menu.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/start_pages.h"
#include "support/test_program.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

// A started program in a fresh folder, with the operations of the blocks whose
// pages are built elsewhere recorded as "name@page" (the page shown when the
// operation ran).
class Workspace : public testing::Test {
protected:
    void SetUp() override { restart(); }

    void restart(const QString &commandLine = QString())
    {
        holder = std::make_unique<TestProgram>(commandLine);
        layOutContent();
        ASSERT_TRUE(program().start());
        dialogs().clear();
        calls.clear();
        userChanges = 0;
        QObject::connect(&program().userEvents(), &frame::UserEvents::currentUserChanged, [this] { ++userChanges; });
        recordActions();
    }

    TestProgram &test() { return *holder; }
    frame::Program &program() { return holder->program(); }
    frame::RunState &state() { return holder->state(); }
    ScriptedDialogs &dialogs() { return holder->dialogs(); }
    selfcorrection::F01 &f01() { return program().f01(); }
    frame::F00 &f00() { return program().f00(); }
    goals::F02 &f02() { return program().f02(); }
    selfcorrection::BlockMenu &menu() { return f01().menu(); }
    selfcorrection::StartPages &startPages() { return f01().startPages(); }
    selfcorrection::Dispatchers &dispatchers() { return f01().dispatchers(); }
    int page() { return f01().ATab->Tab(); }

    // Opens the workspace from the start window's block-list button.
    void openWorkspace() { f00().XpB1_Click(); }

    void makeNamedUserCurrent(const QString &name = QStringLiteral("Анна"))
    {
        ASSERT_TRUE(QDir().mkpath(test().path("UserData/" + name)));
        state().User_Name = name;
        state().User_Dir = test().path("UserData/" + name);
    }

    QStringList calls;
    int userChanges = 0;

private:
    void record(const QString &name) { calls << name + '@' + QString::number(page()); }

    void recordActions()
    {
        selfcorrection::F01::Actions &actions = f01().actions;
        actions.readProblemsIntoPage12 = [this] { record("problems12"); };
        actions.readProblemsIntoPage16 = [this] { record("problems16"); };
        actions.openTableDiary = [this] { record("open1413"); };
        actions.openExpandedDiary = [this] { record("open1414"); };
        actions.Save_Tab1413 = [this] { record("save1413"); };
        actions.Save_Tab1414 = [this] { record("save1414"); };
        actions.Save_Tab1416 = [this] { record("save1416"); };
        actions.fillForgivenessTable = [this] { record("fill1416"); };
        actions.addTableDiaryRow = [this] { record("row1413"); };
        actions.addExpandedDiaryRow = [this] { record("row1414"); };
        actions.Play_Track = [this](int track) { record("play" + QString::number(track)); };
        actions.hideBookHighlights = [this] { record("highlights"); };
    }

    // The shipped documents, so that the start window's links lie where they belong.
    void layOutContent()
    {
        const QString source = QStringLiteral(LUMIKET_CONTENT "/Data");
        QDir().mkpath(holder->path("Data"));
        for (const QString &name : QDir(source).entryList(QDir::Files))
            QFile::copy(source + '/' + name, holder->path("Data/" + name));
    }

    std::unique_ptr<TestProgram> holder;
};
