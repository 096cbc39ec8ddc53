// A change of user while the pages still show the previous user's entries:
// whatever save button is pressed next, the new user's files stay as they were.
#include "app/f00.h"
#include "app/settings_page.h"
#include "core/settings.h"
#include "core/text_coder.h"
#include "goals/f02.h"
#include "goals/main_goals.h"
#include "goals/main_goals_file.h"
#include "goals/goal_drag.h"
#include "goals/near_and_far_goals.h"
#include "goals/numbered_list.h"
#include "goals/week.h"
#include "goals/self_esteem.h"
#include "goals/self_esteem_journals.h"
#include "goals/text_cell.h"
#include "goals/wishes.h"
#include "platform/caption_button.h"
#include "support/file_bytes.h"
#include "support/test_program.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the table below. The action takes the program as a parameter because each row runs in
// a program of its own.
struct SaveButton {
    const char *name;
    int yesAnswers;   // questions the button asks first, answered Yes
    int okAnswers;    // notices it shows
    std::function<void(app::Program &)> press;
};

// Makes the user current as choosing the user does: the folder, the settings, the notification.
void choose(TestProgram &test, const QString &name)
{
    // Name and folder are set before the settings are loaded, and the notification comes last, so
    // whoever hears it finds the new user already in the state.
    test.state().User_Name = name;
    test.state().User_Dir = test.path("UserData/" + name);
    core::Load_Nastr(test.program());
    test.program().notifyUserChanged();
}

} // namespace

// For each save button, the first user fills the pages, the next user is chosen without any page
// being opened again, and the button is pressed. The next user's folder must then hold the same
// bytes as before.
TEST(UserChange, NoSaveButtonWritesThePreviousUsersEntriesForTheNextUser)
{
    using goals::F02;
    // The answer counts have to match what a button asks, as they are queued before the press and
    // checked after it. XpB73 needs one OK because it goes on to the week, which shows a notice to
    // a user with neither near nor far goals, and the next user's folder holds no such files.
    const SaveButton buttons[] = {
        {"XpB28 wishes, on", 0, 0, [](app::Program &p) { p.f02().wishes().XpB28->click(); }},
        {"XpB29 wishes, back", 1, 0, [](app::Program &p) { p.f02().wishes().XpB29->click(); }},
        {"XpB30 sphere, back", 0, 0, [](app::Program &p) { p.f02().wishes().XpB30->click(); }},
        {"XpB34 sphere, next", 0, 0, [](app::Program &p) { p.f02().wishes().XpB34->click(); }},
        {"XpB40 wish list, on", 0, 0, [](app::Program &p) { p.f02().mainGoals().XpB40->click(); }},
        {"XpB44 main goals, back", 1, 0, [](app::Program &p) { p.f02().mainGoals().XpB44->click(); }},
        {"XpB45 main goals, on", 0, 0, [](app::Program &p) { p.f02().mainGoals().XpB45->click(); }},
        {"XpB53 goal edit, back", 1, 0, [](app::Program &p) { p.f02().mainGoals().XpB53->click(); }},
        {"XpB46 near and far goals, back", 1, 0, [](app::Program &p) { p.f02().nearAndFarGoals().XpB46->click(); }},
        {"XpB47 near and far goals, on", 0, 0, [](app::Program &p) { p.f02().nearAndFarGoals().XpB47->click(); }},
        {"XpB54 stages, next", 0, 0, [](app::Program &p) { p.f02().nearAndFarGoals().XpB54->click(); }},
        {"XpB55 stages, back", 0, 0, [](app::Program &p) { p.f02().nearAndFarGoals().XpB55->click(); }},
        {"XpB56 stages, on", 0, 0, [](app::Program &p) { p.f02().nearAndFarGoals().XpB56->click(); }},
        {"XpB69 week plan, back", 0, 0, [](app::Program &p) { p.f02().week().XpB69->click(); }},
        {"XpB73 results, next week", 0, 1, [](app::Program &p) { p.f02().week().XpB73->click(); }},
        {"XpB75(0) results, obstacles", 0, 0, [](app::Program &p) { p.f02().week().XpB75[0]->click(); }},
        {"XpB86 settings", 0, 1, [](app::Program &p) { p.f00().settings().XpB86[14]->click(); }},
        {"XpB91(0) traits, on", 0, 0, [](app::Program &p) { p.f02().selfEsteem().XpB91_Click(0); }},
        {"XpB91(1) motto, on", 0, 0, [](app::Program &p) { p.f02().selfEsteem().XpB91_Click(1); }},
        {"XpB91(2) roles, on", 0, 0, [](app::Program &p) { p.f02().selfEsteem().XpB91_Click(2); }},
        {"XpB91(3) negative thoughts, on", 0, 0, [](app::Program &p) { p.f02().selfEsteem().XpB91_Click(3); }},
        {"XpB91(4) joys, on", 0, 0, [](app::Program &p) { p.f02().selfEsteem().XpB91_Click(4); }},
        {"XpB91(6) needs, on", 0, 0, [](app::Program &p) { p.f02().selfEsteem().XpB91_Click(6); }},
        {"XpB91(5) spending, on", 0, 0, [](app::Program &p) { p.f02().selfEsteem().XpB91_Click(5); }},
        {"XpB91(7) achievements, on", 0, 0, [](app::Program &p) { p.f02().selfEsteem().XpB91_Click(7); }},
        {"XpB92(0) motto, back", 0, 0, [](app::Program &p) { p.f02().selfEsteem().XpB92_Click(0); }},
        {"XpB92(2) joys, back", 0, 0, [](app::Program &p) { p.f02().selfEsteem().XpB92_Click(2); }},
        {"XpB93(4) needs, previous page", 0, 0, [](app::Program &p) { p.f02().selfEsteemJournals().XpB93_Click(4); }},
    };
    for (const SaveButton &button : buttons) {
        SCOPED_TRACE(button.name);
        // A new program for each button, since a press may save, turn the page or empty cells and
        // so hide what the following button would do.
        TestProgram test;
        ASSERT_TRUE(test.program().start());
        test.dialogs().clear();
        QDir().mkpath(test.path("UserData/Анна"));
        QDir().mkpath(test.path("UserData/Борис"));
        QDir().mkpath(test.path("exports"));

        // Boris's files, as the program writes them.
        const QString boris = test.path("UserData/Борис");
        // The next user needs files with content: a save of emptied cells would then show as a
        // change, just like a save of the first user's entries.
        putBytes(boris + "/celi.ini",
                 ("2,1," + core::Encode_Text("Найти работу") + "\r\n9,3," + core::Encode_Text("Бегать") + "\r\n").toLatin1());
        putBytes(goals::mainGoalsPath(boris), codedLines({"1. Найти работу", "2. Бегать"}));
        // The path in the settings leads to the exports folder created above, inside the test's
        // own directory.
        putBytes(boris + "/settings.ini",
                 "1\r\n0\r\n01.12.2026\r\n07.12.2026\r\n" + (test.path("exports") + '/').toUtf8() + "\r\n1\r\n");
        // Taken before the first user does anything, so a write into the wrong folder during that
        // work is caught too.
        const QByteArray before = folderBytes(boris);

        // Anna at work: every page of the goal work and the settings page hold her entries.
        putBytes(goals::mainGoalsPath(test.path("UserData/Анна")), codedLines({"1. Аннина цель"}));
        choose(test, "Анна");
        F02 &f02 = test.program().f02();
        f02.XpB5_Click();
        f02.wishes().sphere_Click(1);
        // The same text goes into nearly every page, so one search at the end finds it whichever
        // page it came from.
        f02.wishes().Text[1]->setText(QStringLiteral("Аннино желание"));
        f02.XpB6_Click();
        f02.Udal_Izm(10);
        f02.mainGoals().showWishList({"1. Аннино желание", "2. Ещё одно"});
        f02.XpB7_Click();
        f02.nearAndFarGoals().List3->addItem(QStringLiteral("1. Аннино желание"));
        f02.nearAndFarGoals().List4->addItem(QStringLiteral("1. Аннино желание"));
        f02.nearAndFarGoals().List4->addItem(QStringLiteral("2. Ещё одно"));
        f02.nearAndFarGoals().List5->addItem(QStringLiteral("3 года"));
        // Stores the near and far goals for the first user. Without them the week would answer
        // with a notice below instead of opening.
        f02.nearAndFarGoals().XpB47->click();
        f02.nearAndFarGoals().setStageText(1, QStringLiteral("Аннино желание"));
        f02.XpB31_Click();
        // Typed after the week is opened, because opening reads the plan anew and replaces what
        // the cells held.
        f02.week().setCellText(0, QStringLiteral("Аннино желание"));
        f02.week().XpB89->click();
        // Saves the plan, which XpB32_Click needs: without a stored plan the results page does not
        // open.
        f02.week().XpB69->click();
        f02.XpB32_Click();
        // Left unsaved on purpose, so this text is still waiting in the cells when the user
        // changes.
        f02.week().setCellText(goals::Week::Results, QStringLiteral("Аннино желание"));
        test.program().f00().settings().XpB5_Click();
        test.program().f00().settings().Check2->setChecked(true);
        f02.selfEsteem().XpB90_Click(1);
        // Set after the page's menu button has read the data, so that the page counts as read and
        // a save would really write.
        f02.selfEsteem().Text6[2]->setPlainText(QStringLiteral("Аннино желание"));
        f02.selfEsteem().XpB90_Click(2);
        f02.selfEsteem().Text6[24]->setPlainText(QStringLiteral("Аннино желание"));
        for (int member : {4, 5, 6, 7}) {
            f02.selfEsteem().XpB90_Click(member);
            // Members 4, 5, 6 and 7 are followed by 1, 3, 5 and 6 of XpB93, so each of these
            // journals is read and used before the user changes.
            f02.selfEsteemJournals().XpB93_Click(member == 4 ? 1 : member == 5 ? 3 : member == 6 ? 5 : 6);
        }
        // This journal is loaded directly, as the loop above does not call its loader, and then
        // gets an unsaved entry as well.
        f02.selfEsteemJournals().Load_Scrol1();
        f02.selfEsteemJournals().Text6[33]->setPlainText(QStringLiteral("Аннино желание"));

        choose(test, "Борис");
        // Answers are queued first because the questions come up during the press itself.
        for (int i = 0; i < button.yesAnswers; ++i)
            test.dialogs().answerYes();
        for (int i = 0; i < button.okAnswers; ++i)
            test.dialogs().answerOk();
        button.press(test.program());

        EXPECT_EQ(folderBytes(boris), before);
        // Shows that the button got as far as its question or notice. A button that did nothing
        // would leave the folder unchanged as well, but its answers would remain.
        EXPECT_TRUE(test.dialogs().allAnswersUsed());
        // Names the worst case separately: the first user's text, in its encoded form, inside the
        // next user's files.
        EXPECT_FALSE(folderBytes(boris).contains(core::Encode_Text(QStringLiteral("Аннино желание")).toUtf8()));
    }
}
