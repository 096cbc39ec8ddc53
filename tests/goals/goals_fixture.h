#pragma once

#include "goals/f02.h"
#include "platform/page_control.h"
#include "support/file_bytes.h"
#include "support/test_program.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

// A started program with its goals workspace, and the ways a test makes a
// user current.
class GoalsTest : public testing::Test {
protected:
    void SetUp() override
    {
        holder_ = std::make_unique<TestProgram>();
        ASSERT_TRUE(test().program().start());
        test().dialogs().clear();
    }

    TestProgram &test() { return *holder_; }
    app::Program &program() { return holder_->program(); }
    core::RunState &state() { return holder_->state(); }
    goals::F02 &f02() { return program().f02(); }
    int page() { return f02().ATab->Tab(); }
    QString userDir(const QString &name) const { return holder_->path("UserData/" + name); }

    // Makes the user current as choosing it does: its folder, its name, the notification.
    void becomeUser(const QString &name)
    {
        ASSERT_TRUE(QDir().mkpath(userDir(name)));
        state().User_Name = name;
        state().User_Dir = userDir(name);
        program().notifyUserChanged();
    }

    // Nobody chosen, as at start-up.
    void becomeNobody()
    {
        state().User_Name.clear();
        state().User_Dir = userDir("Гость");
    }

    // Every box shown has had its answer.
    void TearDown() override
    {
        if (holder_) {
            EXPECT_TRUE(test().dialogs().allAnswersUsed());
        }
    }

private:
    std::unique_ptr<TestProgram> holder_;
};
