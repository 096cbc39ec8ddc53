// The lectures, the meditations, the relaxation block and the jokes.
#include "workspace_fixture.h"

#include "platform/rich_text_box.h"
#include "selfcorrection/listening.h"

#include <QCoreApplication>
#include <QTimer>

#include <set>

namespace {

// Fixture for the listening pages. Tests fill the joke list in the shared state and script the
// random numbers, so the joke a draw lands on is known beforehand.
class Listening : public Workspace {
protected:
    selfcorrection::Listening &listening() { return f01().listening(); }
    QString joke() { return listening().TextBox9->toPlainText(); }
    void setJokes(const QStringList &jokes)
    {
        // The jokes in the state are counted from 1, so jokes[0] goes to Anekdot[1]. Slots above
        // the new count keep their old text.
        for (int k = 0; k < jokes.size(); ++k)
            state().Anekdot[std::size_t(k + 1)] = jokes[k];
        state().Anekdot_Count = int(jokes.size());
    }
    // Returned by reference, so a test can load the numbers to be drawn and afterwards see how
    // many were left unused.
    std::deque<double> &values() { return test().random().values; }
};

TEST_F(Listening, EveryListeningButtonPlaysItsRecording)
{
    // The lectures are 12 to 19, the meditations 1 to 5, the relaxation 6 to 10.
    const std::vector<std::pair<QString, int>> expected = {
        {"XpB21_1", 12}, {"XpB21_2", 13}, {"XpB21_3", 14}, {"XpB21_4", 15}, {"XpB21_5", 16}, {"XpB21_6", 17},
        {"XpB21_7", 18}, {"XpB21_8", 19}, {"Command4_0", 1}, {"Command4_1", 2}, {"Command4_2", 3},
        {"Command4_3", 4}, {"Command4_4", 5}, {"XpB43_0", 10}, {"XpB43_1", 6}, {"XpB43_2", 7},
        {"XpB43_3", 8}, {"XpB43_4", 9},
    };
    // The loop below indexes Recordings by the position in the expected list, so unequal lengths
    // must stop the test here.
    ASSERT_EQ(selfcorrection::Listening::Recordings.size(), expected.size());
    std::set<int> tracks;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(QString::fromLatin1(selfcorrection::Listening::Recordings[i].button), expected[i].first);
        EXPECT_EQ(selfcorrection::Listening::Recordings[i].track, expected[i].second);
        tracks.insert(expected[i].second);
        // Each button stands on the workspace under its name.
        EXPECT_NE(f01().findChild<platform::CaptionButton *>(expected[i].first), nullptr)
            << expected[i].first.toStdString();
    }
    // Eighteen entries giving eighteen different tracks means that no two buttons share a
    // recording.
    EXPECT_EQ(tracks.size(), 18u);
    EXPECT_EQ(tracks.count(11), 0u);   // the self-esteem recording belongs to the goals workspace
}

TEST_F(Listening, CaptionsStandAsTheCleansingPageAndTheMenuHaveThem)
{
    for (int k = 0; k < 5; ++k) {
        // Members 35 to 39 of the table belong to the five meditation buttons in order, so
        // Command4_2 must carry the caption of member 37.
        EXPECT_EQ(f01().findChild<platform::CaptionButton *>(QStringLiteral("Command4_%1").arg(k))->caption(),
                  QString::fromUtf16(selfcorrection::Dispatchers::XpB74Members[std::size_t(35 + k)].caption));
    }
    const QString back = QStringLiteral("Возврат к списку возможностей для отдыха   ");
    for (int k = 0; k < 5; ++k) {
        // The leading blanks are part of the caption: members 1 and 2 have seven, the others
        // eight.
        const QString blanks(k == 1 || k == 2 ? 7 : 8, ' ');
        EXPECT_EQ(listening().XpB44[std::size_t(k)]->caption(), blanks + back) << k;
    }
    EXPECT_EQ(listening().XpB78[0]->caption(), QStringLiteral("Расслабить мышцы тела "));
}

TEST_F(Listening, TheMenuOpensItsPagesAndEveryBackButtonReturnsToIt)
{
    openWorkspace();
    menu().XpB[19]->click();
    EXPECT_EQ(page(), 66);
    const std::vector<std::pair<int, int>> menuPages = {{0, 8}, {1, 67}, {2, 9}, {3, 68}, {4, 69}};
    // Indexed by the menu member, this is the page that holds its back button, the same page the
    // member opens.
    const std::vector<int> backOn = {8, 67, 9, 68, 69};
    for (const auto &[member, target] : menuPages) {
        listening().XpB78[std::size_t(member)]->click();
        EXPECT_EQ(page(), target) << member;
        listening().XpB44[std::size_t(member)]->click();
        EXPECT_EQ(page(), 66) << member;
        // Clicking works on a button wherever it sits, so its place on the right page is checked
        // through the widget tree.
        EXPECT_TRUE(f01().ATab->page(backOn[std::size_t(member)])->isAncestorOf(listening().XpB44[std::size_t(member)]));
    }
    menu().XpB[13]->click();
    EXPECT_EQ(page(), 4);
    f01().findChild<platform::CaptionButton *>("XpB93_0")->click();
    EXPECT_EQ(page(), 71);
    f01().findChild<platform::CaptionButton *>("XpB93_1")->click();
    EXPECT_EQ(page(), 4);
}

TEST_F(Listening, ThreeJokesComeOutOnceEachThenARepeatCostsAThousandDraws)
{
    openWorkspace();
    setJokes({"Первый\r\nанекдот", "Второй", "Третий"});
    menu().XpB[19]->click();
    // With three jokes, 0.0 falls on the first, 0.5 on the second and 0.9 on the third. A joke
    // already seen is drawn again, so the three showings use up one, two and three numbers, six in
    // all.
    values() = {0.0, 0.0, 0.5, 0.0, 0.5, 0.9};
    // Opening the page already draws a joke, so only two more clicks are needed for the other two.
    listening().XpB78[2]->click();
    EXPECT_EQ(page(), 9);
    std::set<QString> shown = {joke()};
    // The line break stored as "\r\n" comes back from the text box as a single "\n".
    EXPECT_EQ(joke(), QStringLiteral("Первый\nанекдот"));
    f01().findChild<platform::CaptionButton *>("XpB49")->click();
    shown.insert(joke());
    f01().findChild<platform::CaptionButton *>("XpB49")->click();
    shown.insert(joke());
    EXPECT_EQ(shown, (std::set<QString>{"Первый\nанекдот", "Второй", "Третий"}));
    EXPECT_TRUE(values().empty());

    // All three jokes are seen by now, and 0.4 falls on the second. The draw gives up after 1000
    // numbers, so 5 of the 1005 remain and index 999 decides the joke.
    values() = std::deque<double>(1005, 0.4);
    values()[999] = 0.99;   // the last draw's joke is shown, seen or not
    f01().Anekdots();
    EXPECT_EQ(values().size(), 5u);
    EXPECT_EQ(joke(), QStringLiteral("Третий"));
    // The generator is seeded once per showing, not once per number: the page opening, two clicks
    // and the direct call.
    EXPECT_EQ(test().random().seeds, 4);
}

TEST_F(Listening, TheDrawStaysWithinTheJokesAndShowsNothingWithoutThem)
{
    openWorkspace();
    setJokes({"Единственный"});
    // The top end of the range: 1.0 must still give the only joke and not the slot after it.
    values() = {1.0};
    f01().Anekdots();
    EXPECT_EQ(joke(), QStringLiteral("Единственный"));

    state().Anekdot_Count = 0;
    // The slot is emptied along with the count, so no text is left in it that could be shown.
    state().Anekdot[1].clear();
    f01().Anekdots();
    EXPECT_TRUE(joke().isEmpty());
}

TEST_F(Listening, ShownJokesStayShownAcrossAChangeOfUser)
{
    openWorkspace();
    setJokes({"А", "Б"});
    values() = {0.0};
    f01().Anekdots();
    makeNamedUserCurrent();
    program().notifyUserChanged();
    // "А" was seen before the change of user, so both zeros are passed over and 0.7 gives "Б". Had
    // the change cleared the marks, the first zero would show "А" again.
    values() = {0.0, 0.0, 0.7};
    f01().Anekdots();
    EXPECT_EQ(joke(), QStringLiteral("Б"));
}

TEST_F(Listening, TheDrawLetsNoEventsInWhileItRuns)
{
    openWorkspace();
    setJokes({"А", "Б"});
    values() = std::deque<double>(1000, 0.0);
    f01().Anekdots();   // "А" seen
    bool fired = false;
    // A zero timer fires as soon as events are processed, so it would set the flag if the draw let
    // the event loop run.
    QTimer::singleShot(0, [&fired] { fired = true; });
    values() = std::deque<double>(1000, 0.0);
    f01().Anekdots();   // a full thousand draws
    EXPECT_FALSE(fired);
    // Shows that the timer really was pending, without which the check above would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(fired);
}

} // namespace
