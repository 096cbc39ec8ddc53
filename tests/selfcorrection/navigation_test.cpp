// The block menu, "Назад", the exit and the switches into the goals workspace.
#include "workspace_fixture.h"

#include "app/pages.h"
#include "app/users_page.h"
#include "platform/clickable_label.h"
#include "platform/rich_text_box.h"

namespace {

using Kind = ScriptedDialogs::Kind;

} // namespace

// Checks which window and page each block button, link, return and exit leads to, and what becomes
// of the pending return, seen as the encyclopedia's Command1. The start window f00, the workspace
// f01 and the goals window f02 take turns on screen, while the workspace keeps its page when it is
// hidden. Tables of cases call restart() for each row so that no state leaks between rows. Where
// the way back matters, the shared state's From_Start and User_Name decide what the start window
// shows.
TEST_F(Workspace, FirstOpeningShowsTheStartPageThenABlockShowsItsPage)
{
    openWorkspace();
    EXPECT_TRUE(f01().isVisible());
    EXPECT_FALSE(f00().isVisible());
    EXPECT_EQ(page(), 98);
    EXPECT_TRUE(f01().Image11->isHidden());

    menu().XpB[17]->click();
    EXPECT_EQ(page(), 7);
    EXPECT_TRUE(f01().Image11->isVisible());

    // Back to the start window and in again: the page where the user left,
    // without the picture, until a block button is pressed.
    menu().XpB[2]->click();
    openWorkspace();
    EXPECT_EQ(page(), 7);
    EXPECT_TRUE(f01().Image11->isHidden());
}

TEST_F(Workspace, EachBlockButtonOpensItsPageAndWithdrawsAPendingReturn)
{
    struct Case {
        int button;
        bool namedUser;
        int page;
    };
    // Button 14 appears twice because its target depends on the user: page 10, the registration
    // prompt, with nobody named, and page 11 with a named user.
    const Case cases[] = {
        {1, false, 0},
        {12, false, 3},
        {13, false, 4},
        {14, false, 10},
        {14, true, 11},   // the problems are read before page 11 shows
        {17, false, 7},
        {18, false, 65},
        {19, false, 66},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        restart();
        if (c.namedUser)
            makeNamedUserCurrent();
        // Page 46 is no row's target, so the page found afterwards can only come from the click.
        f01().ATab->setTab(46);
        f01().encyclopedia().Command1->show();
        state().Return_Tab = 23;

        menu().XpB[c.button]->click();

        EXPECT_EQ(page(), c.page);
        EXPECT_FALSE(f01().Image11->isHidden());
        EXPECT_TRUE(f01().encyclopedia().Command1->isHidden());
        // The return is withdrawn by hiding its button; the stored page number is left as it was.
        EXPECT_EQ(state().Return_Tab, 23);
        // The block buttons never show their own window.
        EXPECT_FALSE(f01().isVisible());
        EXPECT_TRUE(f00().isVisible());
    }
}

TEST_F(Workspace, BackReturnsToTheStartWindowByFromStartAndUser)
{
    struct Case {
        bool fromStart;
        QString user;
        bool pageControlShown;
        int startPage;
    };
    // From_Start alone is enough to bring the recommendations back, whoever is current. Without it
    // a named user gets the greeting, while no user and the guest both get the start window with
    // its page control hidden.
    const Case cases[] = {
        {true, "", true, app::Page::Recommendations},
        {true, "Гость", true, app::Page::Recommendations},
        {true, "Анна", true, app::Page::Recommendations},
        {false, "", false, app::Page::Recommendations},
        {false, "Гость", false, app::Page::Recommendations},
        {false, "Анна", true, app::Page::Greeting},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("From_Start=%1 user='%2'").arg(c.fromStart).arg(c.user).toStdString());
        restart();
        f00().XpB2_Click();   // the recommendations page, shown
        openWorkspace();
        menu().XpB[18]->click();
        f01().encyclopedia().Command1->show();
        // Set only now, after the steps that open the workspace, so that the click on the return
        // button sees exactly the row's values.
        state().From_Start = c.fromStart;
        state().User_Name = c.user;

        menu().XpB[2]->click();

        EXPECT_TRUE(f00().isVisible());
        EXPECT_FALSE(f01().isVisible());
        EXPECT_EQ(f00().ATab->isVisible(), c.pageControlShown);
        // The page number is checked even where the control is hidden: it then still holds the
        // recommendations page opened at the start of the row.
        EXPECT_EQ(f00().ATab->Tab(), c.startPage);
        EXPECT_TRUE(f01().encyclopedia().Command1->isHidden());
        EXPECT_EQ(page(), 65);   // the workspace keeps its page
    }
}

TEST_F(Workspace, ALinkOfTheRecommendationsOpensABlockAndBackReturnsToThem)
{
    f00().XpB2_Click();
    // The handler finds the link from the caret position, so the caret must be set before it is
    // called.
    f00().helpPages().RTB1()->setSelStart(1670);   // the books link
    f00().helpPages().RTB1_Click();
    EXPECT_TRUE(f01().isVisible());
    EXPECT_FALSE(f00().isVisible());
    EXPECT_EQ(page(), 0);
    // Following a link sets this flag, and the return below relies on it to reach the
    // recommendations.
    EXPECT_TRUE(state().From_Start);

    menu().XpB[2]->click();
    EXPECT_TRUE(f00().ATab->isVisible());
    EXPECT_EQ(f00().ATab->Tab(), app::Page::Recommendations);
}

TEST_F(Workspace, GoalsBlocksHandOverToTheGoalsWorkspace)
{
    struct Case {
        int button;
        int goalsPage;   // with nobody current
    };
    const Case cases[] = {
        {15, 1},    // goal work: its registration prompt
        {16, 1},    // self-esteem tools: the same prompt
        {67, 31},   // abilities need no user
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        restart();
        openWorkspace();
        menu().XpB[12]->click();
        // Hidden by hand so that finding it shown again proves the button did it, even though the
        // workspace itself goes out of sight.
        f01().Image11->hide();
        f01().encyclopedia().Command1->show();

        menu().XpB[c.button]->click();

        EXPECT_TRUE(f02().isVisible());
        EXPECT_FALSE(f01().isVisible());
        EXPECT_FALSE(f00().isVisible());
        EXPECT_EQ(f02().ATab->Tab(), c.goalsPage);
        EXPECT_TRUE(f01().encyclopedia().Command1->isHidden());
        // isHidden() reads the picture's own flag. isVisible() would be false here in any case,
        // because its window is hidden.
        EXPECT_FALSE(f01().Image11->isHidden());
        EXPECT_EQ(page(), 3);   // the workspace keeps its page
    }
}

TEST_F(Workspace, ALinkToAGoalsBlockEndsInTheGoalsWorkspace)
{
    f00().XpB2_Click();
    f00().helpPages().RTB1()->setSelStart(950);   // the goals link
    f00().helpPages().RTB1_Click();
    EXPECT_TRUE(f02().isVisible());
    EXPECT_FALSE(f01().isVisible());
    EXPECT_FALSE(f00().isVisible());
    EXPECT_TRUE(state().From_Start);
}

TEST_F(Workspace, ExitEndsTheProgramAtOnceWithoutAsking)
{
    openWorkspace();
    state().Nastr_Changed = true;   // the start window's exit would ask; this one does not
    f01().encyclopedia().Command1->show();
    menu().XpB[3]->click();
    EXPECT_TRUE(program().hasEnded());
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_TRUE(f01().encyclopedia().Command1->isHidden());
    EXPECT_FALSE(f01().isVisible());
}

TEST_F(Workspace, MinimisePictureMinimisesTheWindow)
{
    openWorkspace();
    emit f01().Picture19->clicked();
    // The window state is a set of flags, so the minimised bit is tested alone.
    EXPECT_TRUE(f01().windowState() & Qt::WindowMinimized);
}

TEST_F(Workspace, RegistrationPromptOpensTheStartWindowsUserChoiceOrRegistration)
{
    for (const bool usersExist : {true, false}) {
        SCOPED_TRACE(usersExist);
        restart();
        openWorkspace();
        menu().XpB[14]->click();
        ASSERT_EQ(page(), 10);
        f01().encyclopedia().Command1->show();
        // This flag picks the route: with users present their choice opens with no dialog, without
        // them the registration asks for a name first.
        state().Users_Exist = usersExist;
        if (!usersExist)
            dialogs().answerText("");   // the name box of the registration, cancelled

        startPages().XpB[50]->click();

        EXPECT_TRUE(f00().isVisible());
        EXPECT_FALSE(f01().isVisible());
        EXPECT_TRUE(f01().encyclopedia().Command1->isHidden());
        EXPECT_EQ(page(), 10);
        EXPECT_TRUE(f00().ATab->isVisible());
        EXPECT_EQ(f00().ATab->Tab(), app::Page::Users);   // either way
        // Fatal on purpose, since the first box is read right after it.
        ASSERT_EQ(dialogs().boxes().size(), usersExist ? 0u : 1u);
        if (!usersExist) {
            EXPECT_EQ(dialogs().boxes()[0].kind, Kind::Input);
        }
    }
}
