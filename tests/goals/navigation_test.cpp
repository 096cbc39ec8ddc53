/*
 * Checks which page or window the ways into, through and out of the goals workspace lead to,
 * depending on whether nobody, the guest or a named user is current. The navigation tests set the
 * user, open the window through openFromF01, press a handler or button, and compare the page, the
 * visibility of the windows and the shared state. The tests of full-screen mode start a second
 * program of their own beside the one the fixture holds.
 */
#include "app/f00.h"
#include "app/pages.h"
#include "kit/window_helpers.h"
#include "core/display_modes.h"
#include "goals/goals_fixture.h"
#include "support/test_program.h"
#include "goals/goals_menu.h"
#include "goals/wishes.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "selfcorrection/encyclopedia.h"
#include "selfcorrection/f01.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

enum class Who { Nobody, Guest, Named };

const char *whoName(Who who)
{
    // There is no default label, so a compiler can warn when a new enumerator is not handled; the
    // return after the switch serves only a value outside the enumeration.
    switch (who) {
    case Who::Nobody: return "nobody";
    case Who::Guest: return "the guest";
    case Who::Named: return "a named user";
    }
    return "";
}

class Navigation : public GoalsTest {
protected:
    void become(Who who)
    {
        switch (who) {
        case Who::Nobody: becomeNobody(); break;
        // The guest is a current user with this name and a folder of its own, the same state the
        // guest button sets up in the test of guest mode.
        case Who::Guest: becomeUser("Гость"); break;
        case Who::Named: becomeUser("Мария"); break;
        }
    }

    // The way the self-correction workspace opens this one.
    void openFromF01(void (goals::F02::*press)())
    {
        f02().Form_Load();
        f02().show();
        (f02().*press)();
    }

    selfcorrection::F01 &f01() { return program().f01(); }
    app::F00 &f00() { return program().f00(); }
};

TEST_F(Navigation, EntryButtonsShowTheirBlockOrThePromptByUser)
{
    struct Case {
        void (goals::F02::*press)();
        const char *button;
        Who who;
        int page;
        int workSection;   // -1: not touched
    };
    // With nobody current, XpB15 and XpB16 both stop at the prompt on page 1 but leave a different
    // Work_Section, 0 or 1. The guest mode test shows the two going on to pages 0 and 20. XpB78
    // opens page 31 for all three kinds of user.
    const Case cases[] = {
        {&goals::F02::XpB15_Click, "XpB15", Who::Nobody, 1, 0},
        {&goals::F02::XpB15_Click, "XpB15", Who::Guest, 0, 0},
        {&goals::F02::XpB15_Click, "XpB15", Who::Named, 0, 0},
        {&goals::F02::XpB16_Click, "XpB16", Who::Nobody, 1, 1},
        {&goals::F02::XpB16_Click, "XpB16", Who::Guest, 20, 1},
        {&goals::F02::XpB16_Click, "XpB16", Who::Named, 20, 1},
        {&goals::F02::XpB78_Click, "XpB78", Who::Nobody, 31, -1},
        {&goals::F02::XpB78_Click, "XpB78", Who::Guest, 31, -1},
        {&goals::F02::XpB78_Click, "XpB78", Who::Named, 31, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " for " + whoName(c.who));
        become(c.who);
        // Values that none of the buttons sets: a 7 or 5 still there afterwards means the press
        // left the field alone, a 0 or 1 that it wrote it.
        f02().menu().Work_Section = 7;
        f02().wishes().Cur_Sphere = 5;
        openFromF01(c.press);
        EXPECT_EQ(page(), c.page);
        EXPECT_EQ(f02().menu().Work_Section, c.workSection < 0 ? 7 : c.workSection);
        // Only the goal work starts the wishes afresh.
        EXPECT_EQ(f02().wishes().Cur_Sphere, c.press == &goals::F02::XpB15_Click ? 0 : 5);
    }
}

TEST_F(Navigation, BackGoesToTheStartWindowByWhereItCameFromAndWho)
{
    struct Case {
        bool fromStart;
        Who who;
        bool pageControlShown;
        int f00Page;
    };
    const Case cases[] = {
        {true, Who::Named, true, app::Page::Recommendations},   // the page it was opened from
        {true, Who::Guest, true, app::Page::Recommendations},
        {true, Who::Nobody, true, app::Page::Recommendations},
        {false, Who::Named, true, app::Page::Greeting},
        {false, Who::Guest, false, app::Page::Recommendations},  // the bare menu
        {false, Who::Nobody, false, app::Page::Recommendations},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.fromStart ? "from the recommendations, " : "") + whoName(c.who));
        become(c.who);
        // The page control starts hidden on the recommendations page, so the rows expecting it
        // hidden there find it untouched, while the others show that Back brought it out. The
        // greeting is reached only by a named user who did not come from the start window.
        f00().ATab->setTab(app::Page::Recommendations);
        f00().ATab->hide();
        state().From_Start = c.fromStart;
        openFromF01(&goals::F02::XpB15_Click);
        f00().hide();

        f02().XpB2->click();
        EXPECT_TRUE(f00().isVisible());
        EXPECT_FALSE(f02().isVisible());
        EXPECT_EQ(f00().ATab->isVisibleTo(&f00()), c.pageControlShown);
        EXPECT_EQ(f00().ATab->Tab(), c.f00Page);
    }
}

TEST_F(Navigation, GuestModeMakesTheGuestCurrentAndLandsInTheBlockThatAsked)
{
    struct Case {
        void (goals::F02::*press)();
        int page;
    };
    for (const Case &c : {Case{&goals::F02::XpB15_Click, 0}, Case{&goals::F02::XpB16_Click, 20}}) {
        // The previous round left the guest current. This comes before the counter is connected,
        // so only the change made by the button is counted.
        becomeNobody();
        state().Remind_Text = true;   // the settings in force stay
        int changes = 0;
        QMetaObject::Connection counting = QObject::connect(
            &program().userEvents(), &core::UserEvents::currentUserChanged, [&changes] { ++changes; });
        openFromF01(c.press);
        ASSERT_EQ(page(), 1);

        f02().menu().XpB77->click();
        EXPECT_EQ(state().User_Name, QStringLiteral("Гость"));
        EXPECT_EQ(state().User_Dir, userDir("Гость"));
        EXPECT_EQ(page(), c.page);
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(state().Remind_Text);
        // The lambda holds a reference to this round's counter and has to be cut off before the
        // counter goes out of scope.
        QObject::disconnect(counting);
    }
}

TEST_F(Navigation, RegistrationPromptChoosesOrRegistersByWhetherUsersExist)
{
    becomeNobody();
    openFromF01(&goals::F02::XpB15_Click);
    state().Users_Exist = true;
    f02().menu().XpB4->click();
    EXPECT_TRUE(f00().isVisible());
    EXPECT_FALSE(f02().isVisible());
    EXPECT_EQ(f00().ATab->Tab(), app::Page::Users);   // to choose a user
    EXPECT_TRUE(test().dialogs().boxes().empty());

    openFromF01(&goals::F02::XpB15_Click);
    state().Users_Exist = false;
    test().dialogs().answerText(QString());   // the new user's name: cancelled
    f02().menu().XpB4->click();
    // The first half raised no box, so this one is the question for the name. Cancelling it does
    // not bring the goals window back.
    ASSERT_EQ(test().dialogs().boxes().size(), 1u);
    EXPECT_EQ(test().dialogs().boxes().front().kind, ScriptedDialogs::Kind::Input);
    EXPECT_FALSE(f02().isVisible());
}

TEST_F(Navigation, HandingOverShowsTheOtherWorkspaceAndKeepsThisPage)
{
    becomeUser("Мария");
    openFromF01(&goals::F02::XpB15_Click);
    f02().ATab->setTab(15);
    // The window is shown again for each handler because the one before hid it. The other window
    // is hidden at the end of the round so that its visibility is tested afresh.
    for (goals::F02 *form = &f02(); auto press : {&goals::F02::XpB1_Click, &goals::F02::XpB12_Click,
                                                  &goals::F02::XpB13_Click, &goals::F02::XpB14_Click,
                                                  &goals::F02::XpB17_Click, &goals::F02::XpB18_Click,
                                                  &goals::F02::XpB19_Click}) {
        form->show();
        (form->*press)();
        EXPECT_TRUE(f01().isVisible());
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(page(), 15);
        f01().hide();
    }
}

TEST_F(Navigation, EncyclopediaJumpRemembersThePageAndTheSideMenuWithdrawsTheReturn)
{
    becomeUser("Мария");
    openFromF01(&goals::F02::XpB15_Click);
    f02().XpB85_Click();   // page 8, whose heading is the link
    ASSERT_EQ(page(), 8);

    emit f02().findChild<platform::ClickableLabel *>(QStringLiteral("Label30(0)"))->clicked();
    // The page left, 8, is remembered as 108. Whether a return is on offer is told by the button's
    // visibility and not by this value, which is why the two are checked apart.
    EXPECT_EQ(state().Return_Tab, 108);
    EXPECT_EQ(f01().ATab->Tab(), 65);
    EXPECT_TRUE(f01().isVisible());
    EXPECT_FALSE(f02().isVisible());
    QWidget *button = f01().encyclopedia().Command1;
    EXPECT_TRUE(button->isVisibleTo(&f01()));

    // Any side-menu button withdraws the return; Return_Tab keeps its value.
    f02().show();
    f02().XpB16->click();
    EXPECT_FALSE(button->isVisibleTo(&f01()));
    EXPECT_EQ(state().Return_Tab, 108);
}

TEST_F(Navigation, ObstaclesPageAndBack)
{
    becomeUser("Мария");
    openFromF01(&goals::F02::XpB15_Click);
    f02().menu().XpB33->click();
    EXPECT_EQ(page(), 15);
    f02().findChild<platform::CaptionButton *>(QStringLiteral("XpB76"))->click();
    EXPECT_EQ(page(), 0);
}

TEST_F(Navigation, SideMenuCaptionsAreExact)
{
    // The runs of spaces inside and around the captions belong to the expected text; tidying them
    // here makes the comparison fail.
    const std::pair<platform::CaptionButton *, QString> captions[] = {
        {f02().XpB13, QStringLiteral("Послушать аудиозаписи специальных медитаций и настроев")},
        {f02().XpB14, QStringLiteral("Начать (или продолжить)  самоанализ причин возникновения   ваших переживаний")},
        {f02().XpB15, QStringLiteral("Начать (или продолжить) практическую  работу  со своими целями")},
        {f02().XpB16, QStringLiteral("Поработать с инструментом  для поднятия своей самооценки")},
        {f02().XpB17, QStringLiteral("Почитать ответы на вопросы по разным  ситуациям  из личной жизни, сферы "
                                     "отношений между людьми, бизнеса, здоровья...")},
        {f02().XpB18, QStringLiteral("Поработать с Энциклопедией идеализаций")},
        {f02().XpB19, QStringLiteral("Расслабиться, отдохнуть, улыбнуться  ")},
        {f02().XpB78, QStringLiteral("Развить свои способности")},
        {f02().XpB2, QStringLiteral("                 Назад                            ")},
        {f02().XpB3, QStringLiteral("           Завершение работы")},
    };
    for (const auto &[button, caption] : captions)
        EXPECT_EQ(button->caption(), caption) << button->objectName().toStdString();
    // These two captions are checked for one phrase only, so the rest of their wording is free.
    EXPECT_TRUE(f02().XpB1->caption().contains(QStringLiteral("А. Лумикет")));
    EXPECT_TRUE(f02().XpB12->caption().contains(QStringLiteral("А. Лумикет")));
}

TEST_F(Navigation, TheLoadHandlerGivesTheStyleOfTheWindowModeEveryTime)
{
    using namespace kit;
    {
        // A second program in full-screen mode, confined to this block so that it is gone before
        // the windowed checks.
        TestProgram full("/full");
        ASSERT_TRUE(full.program().start());
        full.program().f02().Form_Load();
        EXPECT_EQ(windowStyle(&full.program().f02()) & (WS_THICKFRAME | WS_CAPTION | WS_MAXIMIZEBOX), 0u);
    }
    ASSERT_TRUE(state().Window_Mode);
    // The second run applies the load handler to a window that already has the style, to show that
    // repeating it changes nothing.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        openFromF01(&goals::F02::XpB15_Click);
        const std::uint32_t style = windowStyle(&f02());
        EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
        // WS_CAPTION stands for two bits, so the masked value is compared with the whole mask; a
        // test for non-zero would pass with one of them missing.
        EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
        EXPECT_FALSE(f02().isMaximized());
    }
}

TEST_F(Navigation, FullScreenResizingPlacesAWideWindowAtTheWorkspaceSize)
{
    TestProgram full("/full");
    ASSERT_TRUE(full.program().start());
    goals::F02 &window = full.program().f02();
    window.setWindowState(Qt::WindowNoState);
    window.show();
    window.resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(800, 600));

    // Windowed, the size is left alone.
    window.setMinimumSize(0, 0);
    // The limits are lifted first, since a maximum of 800 by 600 left over from the full-screen
    // half would clamp the resize and hide what the mode does.
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    full.state().Window_Mode = true;
    window.resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(1000, 700));
}

TEST_F(Navigation, ExitEndsTheProgramWithoutAsking)
{
    // Set so that a question before ending, if there were one, would have cause to appear.
    state().Nastr_Changed = true;
    f02().XpB3->click();
    EXPECT_TRUE(program().hasEnded());
    EXPECT_TRUE(test().dialogs().boxes().empty());
}

} // namespace
