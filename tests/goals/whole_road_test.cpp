// The main road of the program in one go: a first start, a new user, wishes
// turned into main goals, and the reminder of those goals above both workspaces.
#include "app/f00.h"
#include "app/reminders.h"
#include "app/settings_page.h"
#include "goals/f02.h"
#include "goals/goals_menu.h"
#include "goals/main_goals.h"
#include "goals/wishes.h"
#include "platform/page_control.h"
#include "selfcorrection/f01.h"
#include "support/test_program.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

TEST(WholeRoad, FromAFirstStartToTheRemindedGoals)
{
    TestProgram test;
    ASSERT_TRUE(test.program().start());
    app::F00 &f00 = test.program().f00();
    selfcorrection::F01 &f01 = test.program().f01();
    goals::F02 &f02 = test.program().f02();

    // A new user without a password.
    test.dialogs().answerText("Анна");
    test.dialogs().answerText("");
    test.dialogs().answerText("");
    f00.XpB4_Click();
    ASSERT_EQ(test.state().User_Name, "Анна");
    ASSERT_TRUE(test.dialogs().allAnswersUsed());

    // The reminder of the goals as a text, switched on and saved.
    f00.XpB5_Click();
    f00.settings().Check1->click();
    test.dialogs().answerOk();   // "Настройки успешно сохранены!"
    f00.settings().XpB86_Click();
    ASSERT_TRUE(test.state().Remind_Text);
    ASSERT_TRUE(f00.Timer2->isActive());

    // Into the goals workspace through the block list.
    f00.XpB1_Click();
    f01.XpB15_Click();
    ASSERT_TRUE(f02.isVisible());
    ASSERT_EQ(f02.ATab->Tab(), 0);

    // Two wishes of the first sphere become the two main goals.
    f02.wishes().XpB5_Click();
    f02.wishes().sphere_Click(1);
    f02.wishes().Text[1]->setText("Выучить Испанский");
    f02.wishes().Text[2]->setText("Пробежать марафон");
    f02.wishes().XpB30_Click();
    f02.wishes().XpB28_Click();
    ASSERT_EQ(f02.ATab->Tab(), goals::Page::WishList);
    f02.mainGoals().XpB40_Click();
    ASSERT_EQ(f02.ATab->Tab(), goals::Page::MainGoals);
    EXPECT_TRUE(test.dialogs().allAnswersUsed()) << test.dialogs().texts().join(" | ").toStdString();

    // Back to the start window.
    f02.menu().XpB2_Click();
    EXPECT_TRUE(f00.isVisible());

    // The reminder, on the tick after the delay, for exactly 20 half seconds.
    const int delay = test.state().Remind_Delay;
    ASSERT_GE(delay, 600);
    ASSERT_LE(delay, 899);
    for (int i = 0; i < delay; ++i)
        f00.Timer2_Timer();
    EXPECT_TRUE(f01.findChild<QLabel *>("Text44")->isHidden());
    f00.Timer2_Timer();
    const QString expected = "Мои главные цели: \n1. выучить испанский\n2. пробежать марафон";
    EXPECT_EQ(f01.findChild<QLabel *>("Text44")->text(), expected);
    EXPECT_EQ(f02.findChild<QLabel *>("Text44")->text(), expected);
    for (int tick = 1; tick <= 20; ++tick) {
        ASSERT_FALSE(f01.findChild<QLabel *>("Text44")->isHidden()) << "tick " << tick;
        ASSERT_FALSE(f02.findChild<QLabel *>("Text44")->isHidden()) << "tick " << tick;
        f00.Timer3_Timer();
    }
    EXPECT_TRUE(f01.findChild<QLabel *>("Text44")->isHidden());
    EXPECT_TRUE(f02.findChild<QLabel *>("Text44")->isHidden());
    EXPECT_FALSE(f00.Timer3->isActive());
    EXPECT_TRUE(test.dialogs().allAnswersUsed());
}
