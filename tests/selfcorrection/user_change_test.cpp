// Guest mode, the change of the current user, and the window rules of the workspace.
#include "workspace_fixture.h"

#include "kit/window_helpers.h"
#include "core/display_modes.h"

#include <QFileInfo>
#include <QLineEdit>

TEST_F(Workspace, GuestModeMakesTheGuestCurrentAndOpensTheSelfAnalysis)
{
    openWorkspace();
    menu().XpB[14]->click();
    ASSERT_EQ(page(), 10);
    ASSERT_TRUE(QDir(test().path("UserData/Гость")).removeRecursively());
    const bool remindText = state().Remind_Text;

    startPages().XpB[77]->click();

    EXPECT_EQ(state().User_Name, "Гость");
    EXPECT_EQ(state().User_Dir, test().path("UserData/Гость"));
    EXPECT_EQ(userChanges, 1);
    EXPECT_EQ(page(), 11);
    EXPECT_TRUE(f01().isVisible());
    // No folder is made and no settings are read.
    EXPECT_FALSE(QFileInfo::exists(test().path("UserData/Гость")));
    EXPECT_EQ(state().Remind_Text, remindText);
    EXPECT_TRUE(dialogs().boxes().empty());

    // The guest is current now: the block button goes straight to page 11.
    f01().ATab->setTab(3);
    menu().XpB[14]->click();
    EXPECT_EQ(page(), 11);
}

TEST_F(Workspace, AChangeOfUserLeavesThePagesOfThePreviousUsersEntries)
{
    struct Case {
        int page;
        int after;
    };
    const Case cases[] = {
        {10, 98}, {11, 98}, {12, 98}, {46, 98}, {51, 98}, {64, 98},   // self-analysis pages
        {0, 0}, {7, 7}, {65, 65}, {66, 66}, {98, 98},                   // pages of no user's entries
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        f01().ATab->setTab(c.page);
        f01().encyclopedia().Command1->show();
        program().notifyUserChanged();
        EXPECT_EQ(page(), c.after);
        EXPECT_TRUE(f01().encyclopedia().Command1->isHidden());
    }
}

TEST_F(Workspace, RegisteringAUserFromTheWorkspaceResetsItsPage)
{
    makeNamedUserCurrent("Борис");
    openWorkspace();
    menu().XpB[14]->click();
    startPages().XpB[56]->click();
    ASSERT_EQ(page(), 46);
    state().Users_Exist = false;
    dialogs().answerText("Вера");   // the name, then the password twice
    dialogs().answerText("");
    dialogs().answerText("");

    menu().XpB[2]->click();
    f00().XpB4_Click();
    ASSERT_EQ(state().User_Name, "Вера");
    openWorkspace();

    EXPECT_EQ(page(), 98);
}

TEST_F(Workspace, ReminderOverlaysWaitHidden)
{
    openWorkspace();
    EXPECT_TRUE(f01().findChild<QLabel *>("Text44")->isHidden());
    EXPECT_EQ(f01().findChild<QLabel *>("Text44")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(f01().findChild<QLabel *>("Image13")->isHidden());
    EXPECT_TRUE(f01().ATab->isVisible());
}

TEST_F(Workspace, LoadHandlerGivesTheCaptionBarOfWindowedMode)
{
    ASSERT_TRUE(state().Window_Mode);
    openWorkspace();
    const Qt::WindowFlags flags = f01().windowFlags();
    EXPECT_FALSE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(kit::windowStyle(&f01()) & kit::WS_THICKFRAME, 0u);
    EXPECT_EQ(f01().minimumSize(), f01().maximumSize());   // no sizing border
}

TEST_F(Workspace, FullScreenResizeCentresAWideWindowAtItsOwnSize)
{
    restart("/full");
    ASSERT_FALSE(state().Window_Mode);
    openWorkspace();
    EXPECT_TRUE(f01().windowFlags() & Qt::FramelessWindowHint);

    // As a window maximised on a screen wider than 800 pixels.
    f01().setMinimumSize(0, 0);
    f01().setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    f01().setGeometry(0, 0, 1000, 700);
    EXPECT_EQ(f01().size(), QSize(800, 600));
    EXPECT_EQ(f01().pos(), QPoint(100, 50));
    EXPECT_FALSE(f01().windowState() & Qt::WindowMaximized);

    // A window no wider than 12000 twips keeps its place and size.
    f01().setGeometry(10, 20, 795, 595);
    EXPECT_EQ(f01().geometry(), QRect(10, 20, 795, 595));
}
