// The start window's menu and the links of its recommendations and help texts.
#include "app/f00.h"
#include "app/help_pages.h"
#include "app/pages.h"
#include "app/settings_page.h"
#include "goals/f02.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/f01.h"
#include "support/test_program.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A started program with the shipped texts, nobody chosen.
struct StartWindow {
    // Each StartWindow owns its own program and folder, so a test that needs a clean state builds
    // a new one.
    TestProgram test;
    StartWindow()
    {
        const QString source = QStringLiteral(LUMIKET_CONTENT "/Data");
        QDir().mkpath(test.path("Data"));
        // Just these two files are copied. The target folder has to exist first, as QFile::copy
        // creates no folders.
        for (const char *name : {"7.res", "8.res"})
            QFile::copy(source + '/' + name, test.path(QString("Data/") + name));
        // ASSERT_TRUE returns from the enclosing function with a value expression and cannot be
        // used in a constructor, so a failed start is recorded here and the test body still runs.
        EXPECT_TRUE(test.program().start());
    }
    app::F00 &f00() { return test.program().f00(); }
    selfcorrection::F01 &f01() { return test.program().f01(); }
    goals::F02 &f02() { return test.program().f02(); }
    // Opens the recommendations and clicks at the position; the return flag the
    // recommendations button sets is cleared first, so that only a link sets it.
    void clickRecommendations(int position)
    {
        f00().XpB2_Click();
        test.state().From_Start = false;
        // The signal carries no position, so the caret must be set before it is emitted; the click
        // is judged by where the caret stands.
        f00().helpPages().RTB1()->setSelStart(position);
        emit f00().helpPages().RTB1()->clicked();
    }
};

enum class Shown { Start, SelfCorrection, Goals };

// Start is the fallback and is not tested for visibility here, which is why the link test checks
// f00 separately. If both workspaces were visible, Goals would win.
Shown shownWindow(StartWindow &w)
{
    if (w.f02().isVisible())
        return Shown::Goals;
    if (w.f01().isVisible())
        return Shown::SelfCorrection;
    return Shown::Start;
}

} // namespace

TEST(StartMenu, RecommendationLinksAtBothEndsOfEveryRange)
{
    // Both ends of a range belong to the link: for 325 to 393, clicks at 325 and 393 follow it,
    // while 324 and 394 do not.
    struct Case {
        int first;
        int last;
        Shown shown;
        int page;   // the page of the workspace shown; -1 for the start window
    };
    const Case cases[] = {
        {325, 393, Shown::SelfCorrection, selfcorrection::Page::Registration},  // self-analysis, nobody chosen
        {447, 492, Shown::Start, -1},                                            // e-book 1: the chooser only
        {534, 559, Shown::SelfCorrection, 3},                                    // lectures
        {698, 740, Shown::SelfCorrection, 4},                                    // meditations
        {937, 998, Shown::Goals, 1},                                             // goals: the registration prompt
        {1101, 1137, Shown::SelfCorrection, 66},                                 // relaxation
        {1324, 1380, Shown::Goals, 1},                                           // self-esteem
        {1659, 1690, Shown::SelfCorrection, 0},                                  // books
        {1982, 2029, Shown::SelfCorrection, 7},                                  // questions and answers
        {2054, 2078, Shown::SelfCorrection, 65},                                 // encyclopedia
        {2241, 2265, Shown::Goals, 31},                                          // abilities
    };
    // Ties the table to the program's own list: a link added there without a row here fails at
    // once.
    ASSERT_EQ(std::size(cases), app::RecommendationLinks.size());
    for (const Case &c : cases) {
        for (int position : {c.first, c.last}) {
            SCOPED_TRACE(position);
            // A new program for each position keeps a window or flag left by the previous click
            // out of the result.
            StartWindow w;
            w.clickRecommendations(position);
            EXPECT_EQ(shownWindow(w), c.shown);
            EXPECT_EQ(w.f00().isVisible(), c.shown == Shown::Start);
            if (c.shown == Shown::SelfCorrection) {
                EXPECT_EQ(w.f01().ATab->Tab(), c.page);
            }
            if (c.shown == Shown::Goals) {
                EXPECT_EQ(w.f02().ATab->Tab(), c.page);
            }
            // Also expected for the row that stays on the start window: there the flag is the one
            // sign in this test that the link was hit.
            EXPECT_TRUE(w.test.state().From_Start);
        }
        // The neighbours must fall into no other link. The narrowest gap in the table, between
        // 2029 and 2054, leaves 2030 to 2053 free, so one step outside is enough.
        for (int position : {c.first - 1, c.last + 1}) {
            SCOPED_TRACE(position);
            StartWindow w;
            w.clickRecommendations(position);
            EXPECT_EQ(shownWindow(w), Shown::Start);
            EXPECT_EQ(w.f01().ATab->Tab(), selfcorrection::Page::Start);
            EXPECT_FALSE(w.test.state().From_Start);
        }
    }
}

TEST(StartMenu, AGoalsLinkReturnsToTheRecommendations)
{
    StartWindow w;
    // 950 lies inside the goals range, 937 to 998.
    w.clickRecommendations(950);
    ASSERT_EQ(shownWindow(w), Shown::Goals);
    EXPECT_FALSE(w.f01().isVisible());
    EXPECT_FALSE(w.f00().isVisible());
    EXPECT_TRUE(w.test.state().From_Start);
}

TEST(StartMenu, HelpLinkOpensTheStartPageOfTheServer)
{
    // The link covers 188 to 211, so 187 and 212 are the nearest positions that must open nothing.
    for (int position : {187, 188, 211, 212}) {
        SCOPED_TRACE(position);
        StartWindow w;
        // Has to be set before the click, since the expected address is this server plus
        // /index.htm.
        w.test.program().endpoints().updateServer = "http://127.0.0.1:8765";
        w.f00().XpB7_Click();
        EXPECT_EQ(w.f00().ATab->Tab(), app::Page::Help);
        EXPECT_FALSE(w.test.state().From_Start);
        w.f00().helpPages().RTB2()->setSelStart(position);
        emit w.f00().helpPages().RTB2()->clicked();
        const bool inside = position >= 188 && position <= 211;
        // An assertion that stops the test, because urls[0] is read next and must exist.
        ASSERT_EQ(w.test.launcher().urls.size(), inside ? 1u : 0u);
        if (inside) {
            EXPECT_EQ(w.test.launcher().urls[0].toString(), "http://127.0.0.1:8765/index.htm");
        }
    }
}

TEST(StartMenu, EveryMenuButtonAsksAboutChangedSettingsFirst)
{
    using Press = void (app::F00::*)();
    const std::pair<const char *, Press> buttons[] = {
        {"block list", &app::F00::XpB1_Click}, {"recommendations", &app::F00::XpB2_Click},
        {"log in", &app::F00::XpB3_Click},     {"settings", &app::F00::XpB5_Click},
        {"help", &app::F00::XpB7_Click},       {"exit", &app::F00::XpB6_Click},
    };
    for (const auto &[name, press] : buttons) {
        SCOPED_TRACE(name);
        StartWindow w;
        // The settings page is opened and a box clicked to raise Nastr_Changed; without that there
        // would be nothing to ask about and the button would prove nothing.
        w.f00().XpB5_Click();
        w.f00().settings().Check1->click();
        ASSERT_TRUE(w.test.state().Nastr_Changed);
        // The answer is prepared before the press, because the question comes up during the click
        // handler.
        w.test.dialogs().answerNo();
        (w.f00().*press)();
        // A button may bring further boxes after this one, so the count is a minimum and the first
        // box is the one checked.
        ASSERT_GE(w.test.dialogs().boxes().size(), 1u);
        EXPECT_EQ(w.test.dialogs().boxes()[0].text, "Сохранить изменения в настройках программы? ");
        EXPECT_EQ(w.test.dialogs().boxes()[0].buttons, platform::MessageButtons::YesNo);
        // Answering No also clears the flag.
        EXPECT_FALSE(w.test.state().Nastr_Changed);
    }
}

TEST(StartMenu, ButtonsShowTheirPagesAndSetTheReturn)
{
    StartWindow w;
    EXPECT_FALSE(w.f00().ATab->isVisible());
    w.f00().XpB2_Click();
    EXPECT_TRUE(w.f00().ATab->isVisible());
    EXPECT_EQ(w.f00().ATab->Tab(), app::Page::Recommendations);
    EXPECT_TRUE(w.test.state().From_Start);
    // The recommendations button has just set From_Start, so the false below shows that this
    // button clears it.
    w.f00().XpB1_Click();
    EXPECT_FALSE(w.test.state().From_Start);
    EXPECT_TRUE(w.f01().isVisible());
    EXPECT_FALSE(w.f00().isVisible());
    EXPECT_TRUE(w.f01().Image11->isHidden());
    EXPECT_TRUE(QFileInfo::exists(w.test.path("UserData/Гость")));
}

TEST(StartMenu, TheInstallerButtonStartsTheInstallerFromData)
{
    StartWindow w;
    w.f00().settings().Command2_Click();
    // The start is expected although the fixture put just the two .res files into Data: the
    // request is recorded by the launcher, and no installer has to be there.
    ASSERT_EQ(w.test.launcher().starts.size(), 1u);
    EXPECT_EQ(w.test.launcher().starts[0].program, w.test.path("Data/mpsetup.exe"));
    EXPECT_TRUE(w.test.launcher().starts[0].arguments.isEmpty());
}
