// The news and new-version check against an HTTP server on 127.0.0.1.
#include "app/f00.h"
#include "app/news.h"
#include "app/settings_page.h"
#include "app/server_text.h"
#include "platform/caption_button.h"
#include "platform/windows1251.h"
#include "support/file_bytes.h"
#include "support/http_responder.h"
#include "support/test_program.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using Reply = HttpResponder::Reply;
using Mode = HttpResponder::Mode;

namespace {

// Expected when a manual check ends without any usable tagged text. An automatic check in the same
// position stays silent. The comparison is exact, so the wording and spaces here must equal the
// program's.
const QString NoConnection = QStringLiteral("Неудается подключиться к серверу, проверьте соединение с Internet.");
// Expected when a manual check did get a tagged text but found nothing new to show, for instance
// when both copies already match.
const QString NoNewVersion = QStringLiteral("Сообщений о выходе новых версий нет.");
// Stands for a file that is not there. It must equal what fileBytes gives for an absent file,
// because copyBytes passes that result straight to the comparisons.
const QByteArray Missing = "<missing>";

QString offer(const QString &version)
{
    return QStringLiteral("Появилась новая версия программы: ") + version + QStringLiteral("\r\n\r\nСкачать новую версию?");
}

QByteArray cp1251(const QString &text)
{
    return platform::toWindows1251(text);
}

const QByteArray Notice = cp1251("[Ver]1.50[Html]http://www.lumiket.ru/download.htm");
// Sent as UTF-8, while the local copies are written in Windows-1251. Cases that use it therefore
// also check the conversion between the two.
const QByteArray News = QStringLiteral("[News]Вышла новая книга").toUtf8();

// A program whose update server is the responder; the check's waits tick fast.
class NewsCheckTest : public ::testing::Test {
protected:
    // The address has to be set before a check runs. At 20 ms a tick the waits pass in a fraction
    // of a second; tests that measure or interrupt a wait set a longer interval themselves.
    NewsCheckTest()
    {
        test.program().endpoints().updateServer = server.address();
        f00().Timer5->setInterval(20);
    }
    app::F00 &f00() { return test.program().f00(); }
    // Queues one answer per letter, in the order the boxes will appear: Y is Yes, N is No, and
    // every other letter is Ok. "OY" thus closes the news box and then accepts the offer.
    void answer(const char *answers)
    {
        for (const char *a = answers; *a; ++a)
            test.dialogs().answerMessage(*a == 'Y'   ? platform::MessageAnswer::Yes
                                         : *a == 'N' ? platform::MessageAnswer::No
                                                     : platform::MessageAnswer::Ok);
    }
    // The cast only takes off the const that this const method puts on the member, so that
    // launcher() can be called. The list is read and not changed.
    QStringList urls() const
    {
        QStringList list;
        for (const QUrl &url : const_cast<TestProgram &>(test).launcher().urls)
            list << url.toString();
        return list;
    }

    // Declared before the program, so it is built first and destroyed last. The program never
    // outlives the server it talks to.
    HttpResponder server;
    TestProgram test;
};

// The defaults describe a manual check with news reading on, no copies, 404 pages for both texts
// and no boxes. A case names just what differs. Designated initializers must follow the order of
// declaration, so a new field goes where the cases can name it in turn.
struct CheckCase {
    const char *name;
    std::optional<Reply> notice = {};  // nothing: the server's 404 page
    std::optional<Reply> news = {};
    // Leaving a copy's "after" field at its default is a check too: it demands that no such file
    // was written.
    QByteArray noticeCopy = Missing;   // the copies before; "<folder>" a folder of that name
    QByteArray newsCopy = Missing;
    bool automatic = false;
    bool readNews = true;
    const char *answers = "";
    QStringList boxes = {};
    QByteArray noticeCopyAfter = Missing;
    QByteArray newsCopyAfter = Missing;
    QStringList urls = {};
    // The notice is requested before the news, although the news box comes before the offer.
    QStringList requests = {"/info/update.txt", "/info/mes.txt"};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CheckCase &c, std::ostream *out) { *out << c.name; }

class NewsCheckCases : public NewsCheckTest, public ::testing::WithParamInterface<CheckCase> {};

// Lays down the copy an earlier check would have left. Missing writes nothing, and "<folder>" puts
// a folder in the file's place so that the copy can be neither read nor replaced.
void putCopy(const QString &path, const QByteArray &bytes)
{
    if (bytes == Missing)
        return;
    if (bytes == "<folder>") {
        QDir().mkpath(path);
        return;
    }
    putBytes(path, bytes);
}

// The folder test comes first, because a folder has no bytes to read. It gives back the same mark
// that putCopy takes, so a case can state that the folder stayed.
QByteArray copyBytes(const QString &path)
{
    return QFileInfo(path).isDir() ? QByteArray("<folder>") : fileBytes(path);
}

// The default type names no charset, which leaves the decoder to tell UTF-8 from Windows-1251 by
// the bytes alone.
Reply text(const QByteArray &body, const QByteArray &contentType = "text/plain")
{
    return Reply{body, contentType};
}

// A copy is the text with CR LF line ends plus one closing CR LF, so a text that already ends in a
// line break leaves two in the file. Copy and new text are compared by length: "1.51" against a
// copy with "1.50", or "карта" against "книга", counts as already seen, and the old copy stays. A
// copy is written even when the offer is declined or its address is not opened. An empty notice
// ends the check before the news is asked, but an oversized one does not.
const CheckCase Cases[] = {
    {.name = "FirstCheckShowsTheNewsAndOffersTheVersion",
     .notice = text(Notice), .news = text(News), .answers = "OY",
     .boxes = {"Вышла новая книга", offer("1.50")},
     .noticeCopyAfter = Notice + "\r\n", .newsCopyAfter = cp1251("[News]Вышла новая книга\r\n"),
     .urls = {"http://www.lumiket.ru/download.htm"}},
    {.name = "SameAgainManualSaysNoNewVersion",
     .notice = text(Notice), .news = text(News),
     .noticeCopy = Notice + "\r\n", .newsCopy = cp1251("[News]Вышла новая книга\r\n"), .answers = "O",
     .boxes = {NoNewVersion},
     .noticeCopyAfter = Notice + "\r\n", .newsCopyAfter = cp1251("[News]Вышла новая книга\r\n")},
    {.name = "SameAgainAutomaticShowsNothing",
     .notice = text(Notice), .news = text(News),
     .noticeCopy = Notice + "\r\n", .newsCopy = cp1251("[News]Вышла новая книга\r\n"), .automatic = true,
     .noticeCopyAfter = Notice + "\r\n", .newsCopyAfter = cp1251("[News]Вышла новая книга\r\n")},
    {.name = "SameLengthIsNotShownAgain",
     .notice = text(cp1251("[Ver]1.51[Html]http://www.lumiket.ru/download.htm")), .news = text(News),
     .noticeCopy = Notice + "\r\n", .newsCopy = cp1251("[News]Вышла новая карта\r\n"), .answers = "O",
     .boxes = {NoNewVersion},
     .noticeCopyAfter = Notice + "\r\n", .newsCopyAfter = cp1251("[News]Вышла новая карта\r\n")},
    {.name = "DeclinedOfferIsRemembered",
     .notice = text(Notice), .news = text("no tag"), .automatic = true, .answers = "N",
     .boxes = {offer("1.50")}, .noticeCopyAfter = Notice + "\r\n"},
    {.name = "LineFeedEndsBecomeCrLf",
     .news = text("[News]Первая\nвторая\n"), .automatic = true, .answers = "O",
     .boxes = {"Первая\r\nвторая\r\n"}, .newsCopyAfter = cp1251("[News]Первая\r\nвторая\r\n\r\n")},
    {.name = "LineFeedEndsMatchTheirCrLfCopy",
     .news = text("[News]Первая\nвторая"), .newsCopy = cp1251("[News]Первая\r\nвторая\r\n"), .automatic = true,
     .newsCopyAfter = cp1251("[News]Первая\r\nвторая\r\n")},
    {.name = "Utf8WithByteOrderMarkAndNoCharset",
     .news = text("\xEF\xBB\xBF" + QStringLiteral("[News]Здравствуйте").toUtf8()), .automatic = true,
     .answers = "O", .boxes = {"Здравствуйте"}, .newsCopyAfter = cp1251("[News]Здравствуйте\r\n")},
    {.name = "Windows1251NamedByItsCharset",
     .news = text(cp1251("[News]Привет"), "text/plain; charset=\"Windows-1251\""), .automatic = true,
     .answers = "O", .boxes = {"Привет"}, .newsCopyAfter = cp1251("[News]Привет\r\n")},
    {.name = "Windows1251WithoutCharset",
     .news = text(cp1251("[News]Привет")), .automatic = true, .answers = "O", .boxes = {"Привет"},
     .newsCopyAfter = cp1251("[News]Привет\r\n")},
    {.name = "MarkupIsShownAsSent",
     .news = text("[News]<b>bold</b> &amp; <a href=\"x\">link</a>", "text/html; charset=utf-8"),
     .automatic = true, .answers = "O", .boxes = {"<b>bold</b> &amp; <a href=\"x\">link</a>"},
     .newsCopyAfter = "[News]<b>bold</b> &amp; <a href=\"x\">link</a>\r\n"},
    {.name = "NoticeWithoutAddressTagIsAllAddress",
     .notice = text("[Ver]http://www.lumiket.ru/new.htm"), .news = text("[News]"), .newsCopy = "[News]\r\n",
     .answers = "Y", .boxes = {offer("")}, .noticeCopyAfter = "[Ver]http://www.lumiket.ru/new.htm\r\n",
     .newsCopyAfter = "[News]\r\n", .urls = {"http://www.lumiket.ru/new.htm"}},
    {.name = "AddressLoosesItsTrailingLineBreak",
     .notice = text("[Ver]2.0[Html]  https://www.lumiket.ru/d.htm \r\n"), .automatic = true, .answers = "Y",
     .boxes = {offer("2.0")}, .noticeCopyAfter = "[Ver]2.0[Html]  https://www.lumiket.ru/d.htm \r\n\r\n",
     .urls = {"https://www.lumiket.ru/d.htm"}},
    {.name = "FileAddressIsAskedButNotOpened",
     .notice = text("[Ver]2.0[Html]file:///etc/passwd"), .automatic = true, .answers = "Y", .boxes = {offer("2.0")},
     .noticeCopyAfter = "[Ver]2.0[Html]file:///etc/passwd\r\n"},
    {.name = "ScriptAddressIsAskedButNotOpened",
     .notice = text("[Ver]2.0[Html]javascript:alert(1)"), .automatic = true, .answers = "Y",
     .boxes = {offer("2.0")}, .noticeCopyAfter = "[Ver]2.0[Html]javascript:alert(1)\r\n"},
    {.name = "BlankAddressIsAskedButNotOpened",
     .notice = text("[Ver]2.0[Html]   "), .automatic = true, .answers = "Y", .boxes = {offer("2.0")},
     .noticeCopyAfter = "[Ver]2.0[Html]   \r\n"},
    {.name = "TextsWithoutTagsAreNoConnection",
     .notice = text("<html>Ver 2.0</html>"), .news = text("News: none"), .answers = "O", .boxes = {NoConnection}},
    {.name = "NotFoundPagesAreNoConnection", .answers = "O", .boxes = {NoConnection}},
    {.name = "TaggedTextOnANotFoundPageCounts",
     .news = Reply{"[News]moved", "text/plain", "404 Not Found"}, .automatic = true, .answers = "O",
     .boxes = {"moved"}, .newsCopyAfter = "[News]moved\r\n"},
    {.name = "EmptyNoticeIsTheBlankPageAndEndsTheCheck",
     .notice = text(""), .news = text(News), .answers = "O", .boxes = {NoConnection},
     .requests = {"/info/update.txt"}},
    {.name = "EmptyNewsIsNoNews",
     .notice = text(Notice), .news = text(""), .noticeCopy = Notice + "\r\n", .answers = "O", .boxes = {NoNewVersion},
     .noticeCopyAfter = Notice + "\r\n"},
    {.name = "NoticeOverTheCapIsNoTextButTheNewsIsAsked",
     .notice = text("[Ver]1.50[Html]" + QByteArray(70000, 'a')), .news = text(News), .automatic = true,
     .answers = "O", .boxes = {"Вышла новая книга"}, .newsCopyAfter = cp1251("[News]Вышла новая книга\r\n")},
    {.name = "NoticeMovedToAnotherSchemeIsNotFollowed",
     .notice = Reply{"moved", "text/plain", "302 Found", Mode::Answer, "ftp://127.0.0.1/info/update.txt"},
     .news = text(News), .automatic = true, .answers = "O", .boxes = {"Вышла новая книга"},
     .newsCopyAfter = cp1251("[News]Вышла новая книга\r\n")},
    {.name = "BodyOverTheCapIsNoText",
     .notice = text(Notice), .news = text("[News]" + QByteArray(70000, 'a')), .noticeCopy = Notice + "\r\n",
     .answers = "O", .boxes = {NoNewVersion}, .noticeCopyAfter = Notice + "\r\n"},
    {.name = "CopyAFolderIsShownAndStaysAFolder",
     .news = text("[News]Новости"), .newsCopy = "<folder>", .automatic = true, .answers = "O", .boxes = {"Новости"},
     .newsCopyAfter = "<folder>"},
    {.name = "CopyOfGarbageIsShownAndRewritten",
     .news = text("[News]Новости"), .newsCopy = QByteArray("\x00\xFF\x98\r\n\r\n\x01", 7), .automatic = true,
     .answers = "O", .boxes = {"Новости"}, .newsCopyAfter = cp1251("[News]Новости\r\n")},
    {.name = "CopyOverTheCapIsShownAndRewritten",
     .news = text("[News]Новости"), .newsCopy = "[News]Новости" + QByteArray(70000, ' ') + "\r\n",
     .automatic = true, .answers = "O", .boxes = {"Новости"}, .newsCopyAfter = cp1251("[News]Новости\r\n")},
    {.name = "ReadNewsOffStartUpAsksNothing",
     .notice = text(Notice), .news = text(News), .automatic = true, .readNews = false, .requests = {}},
    {.name = "ReadNewsOffTheButtonStillChecks",
     .notice = text(Notice), .news = text(News), .readNews = false, .answers = "ON",
     .boxes = {"Вышла новая книга", offer("1.50")},
     .noticeCopyAfter = Notice + "\r\n", .newsCopyAfter = cp1251("[News]Вышла новая книга\r\n")},
};

} // namespace

TEST_P(NewsCheckCases, BoxesCopiesAddressesAndRequests)
{
    const CheckCase &c = GetParam();
    // With no reply set, the responder serves its 404 page, which is what the cases without a
    // notice or news rely on.
    if (c.notice)
        server.set("/info/update.txt", *c.notice);
    if (c.news)
        server.set("/info/mes.txt", *c.news);
    // The copies must be in place before Get_Mes, since the check decides from them whether a text
    // is new.
    putCopy(test.path("update.txt"), c.noticeCopy);
    putCopy(test.path("mes.txt"), c.newsCopy);
    test.state().Read_News = c.readNews;
    answer(c.answers);

    // Returns only when the whole check is over, boxes included, so the results can be compared
    // right after it.
    f00().Get_Mes(c.automatic);

    EXPECT_EQ(test.dialogs().texts(), c.boxes);
    // An answer left over means that an expected box never opened, even if the texts that did
    // appear look right.
    EXPECT_TRUE(test.dialogs().allAnswersUsed());
    EXPECT_EQ(copyBytes(test.path("update.txt")), c.noticeCopyAfter);
    EXPECT_EQ(copyBytes(test.path("mes.txt")), c.newsCopyAfter);
    // Addresses the program tried to open. A "file:" or "javascript:" address may appear in a
    // notice and the offer may be accepted, yet this list has to stay empty.
    EXPECT_EQ(urls(), c.urls);
    EXPECT_EQ(server.requests(), c.requests);
    // The check starts Timer5 for its waits, so each way out of it has to stop the timer again.
    EXPECT_FALSE(f00().Timer5->isActive());
}

// GoogleTest builds the test names from this, so case names must be unique and made of letters and
// digits without spaces.
INSTANTIATE_TEST_SUITE_P(News, NewsCheckCases, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CheckCase> &c) { return std::string(c.param.name); });

TEST_F(NewsCheckTest, BoxesCarryTheInformationIconAndTheOfferNone)
{
    server.set("/info/update.txt", Notice);
    server.set("/info/mes.txt", News);
    answer("ON");
    f00().Get_Mes(false);
    const auto &boxes = test.dialogs().boxes();
    // An ASSERT, because the lines below index both boxes and would read past the end if one were
    // absent.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(boxes[1].icon, platform::MessageIcon::None);
    EXPECT_EQ(boxes[1].buttons, platform::MessageButtons::YesNo);
}

// The character takes two UTF-16 units in the shown text but becomes a single "?" in the copy.
// With its tag the text has 13 units and the copy 12 characters, so comparing those lengths
// directly would call the news new at every check. One answer is queued for two checks: the second
// must open no box.
TEST_F(NewsCheckTest, ACharacterBeyondSixteenBitsIsShownOnceOverTwoChecks)
{
    server.set("/info/mes.txt", Reply{QStringLiteral("[News]Ура 🎉!").toUtf8(), "text/plain; charset=utf-8"});
    test.state().Read_News = true;
    answer("O");
    f00().Get_Mes(true);
    f00().Get_Mes(true);
    EXPECT_EQ(test.dialogs().texts(), QStringList({QStringLiteral("Ура 🎉!")}));
    // One "?" for the whole character, not one for each of its two UTF-16 units.
    EXPECT_EQ(fileBytes(test.path("mes.txt")), cp1251("[News]Ура ?!\r\n"));
}

// Timer5 at its own interval: nothing but the check's wait ends the transfer.
TEST_F(NewsCheckTest, AServerThatNeverAnswersEndsTheCheckWithoutTheNews)
{
    // The connection is accepted but nothing comes back, so no network error can end the transfer
    // early.
    server.set("/info/update.txt", Reply{{}, "text/plain", "200 OK", Mode::Silent});
    server.set("/info/mes.txt", News);
    f00().Timer5->setInterval(1000);
    // The reminders' timer keeps counting while the check waits.
    test.state().Remind_Delay = 100000;
    // A tick every 5 ms gives about a thousand counts in a wait of five seconds, far below the
    // 100000 set above, so the count can grow without reaching the delay.
    f00().Timer2->setInterval(5);
    f00().Timer2->start();
    answer("O");

    QElapsedTimer took;
    took.start();
    f00().Get_Mes(false);

    // Allows some slack below the five one-second ticks that the Net_Wait check further down asks
    // for.
    EXPECT_GE(took.elapsed(), 4000);
    EXPECT_EQ(test.dialogs().texts(), QStringList({NoConnection}));
    // After a notice that timed out the news is not even requested, so a dead server costs one
    // wait instead of two.
    EXPECT_EQ(server.requests(), QStringList({"/info/update.txt"}));
    // Shows that the wait lets other timers run. A wait that blocked the event loop would leave
    // this at 0.
    EXPECT_GT(test.state().Remind_Count, 0);
    EXPECT_GT(test.state().Net_Wait, 4);
    EXPECT_FALSE(f00().Timer5->isActive());
}

// Covers both forms of redirect: the notice moves to a path on the same server, the news to a full
// address.
TEST_F(NewsCheckTest, RedirectsOnTheServerAreFollowed)
{
    server.redirect("/info/update.txt", "/moved/update.txt", "301 Moved Permanently");
    server.redirect("/info/mes.txt", server.address().toLatin1() + "/moved/mes.txt");
    server.set("/moved/update.txt", Notice);
    server.set("/moved/mes.txt", News);
    answer("ON");
    f00().Get_Mes(false);
    EXPECT_EQ(test.dialogs().texts(), QStringList({"Вышла новая книга", offer("1.50")}));
    // Each redirect is followed to its end before the next text is asked, so the four requests
    // come in pairs.
    EXPECT_EQ(server.requests(),
              QStringList({"/info/update.txt", "/moved/update.txt", "/info/mes.txt", "/moved/mes.txt"}));
}

// The update server's name is unknown here: only the proxy can reach it.
TEST_F(NewsCheckTest, TheTextsComeThroughTheSystemsProxy)
{
    // Replies are stored under full addresses because a client sends a plain HTTP proxy the whole
    // address in the request line, not just the path.
    HttpResponder proxy;
    proxy.set("http://update.lumiket.invalid/info/update.txt", Notice);
    proxy.set("http://update.lumiket.invalid/info/mes.txt", News);
    // A named object, so it lasts until the end of the test. Being declared after the proxy, it is
    // destroyed before it.
    const AsSystemProxy proxied(proxy);
    // The ending .invalid is reserved and never resolves, so a direct connection cannot succeed by
    // accident.
    test.program().endpoints().updateServer = QStringLiteral("http://update.lumiket.invalid");
    answer("ON");
    f00().Get_Mes(false);
    EXPECT_EQ(test.dialogs().texts(), QStringList({"Вышла новая книга", offer("1.50")}));
    EXPECT_EQ(proxy.requests(), QStringList({"http://update.lumiket.invalid/info/update.txt",
                                             "http://update.lumiket.invalid/info/mes.txt"}));
}

// Unlike a silent notice, a stalled news text does not undo what was already received: the offer
// still appears. The single answer "N" is for that offer.
TEST_F(NewsCheckTest, NewsThatStopsAfterItsHeadersIsNoTextButTheNoticeCounts)
{
    server.set("/info/update.txt", Notice);
    server.set("/info/mes.txt", Reply{"[News]half", "text/plain", "200 OK", Mode::HeadersThenSilence});
    answer("N");
    f00().Get_Mes(false);
    EXPECT_EQ(test.dialogs().texts(), QStringList({offer("1.50")}));
    // The part that did arrive carries a valid tag, yet it must not be saved. A copy of half a
    // text would take part in later comparisons.
    EXPECT_EQ(fileBytes(test.path("mes.txt")), Missing);
}

TEST_F(NewsCheckTest, AnAddressThatIsNoWebAddressIsNeverAsked)
{
    // Replaces the fixture's http address by another scheme. The check has to end as with no
    // connection instead of trying it.
    test.program().endpoints().updateServer = QStringLiteral("ftp://127.0.0.1");
    answer("O");
    f00().Get_Mes(false);
    EXPECT_EQ(test.dialogs().texts(), QStringList({NoConnection}));
    f00().Get_Mes(true);   // automatic: silent
    // The count is still the one box of the manual check. No answer is queued for a second one.
    EXPECT_EQ(test.dialogs().texts().size(), 1);
}

TEST_F(NewsCheckTest, TheButtonWaitsForTheCheckInProgress)
{
    server.set("/info/update.txt", Reply{{}, "text/plain", "200 OK", Mode::Silent});
    app::SettingsPage &page = f00().settings();
    // Starts as true, so the test also fails if the timer below never fires during the check.
    bool enabledDuring = true;
    // click() does not return until the check is over, so the state in between can only be seen
    // from a timer that fires inside the wait.
    QTimer::singleShot(30, [&] {
        enabledDuring = page.Command1->isEnabled();
        // Calls the handler directly, because a disabled button would swallow a click and hide
        // whether the handler itself refuses a second run.
        f00().Command1_Click();   // a second check while one runs: nothing
    });
    answer("O");
    page.Command1->click();
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(page.Command1->isEnabled());
    // A second check would have asked for the notice again and left two entries here.
    EXPECT_EQ(server.requests(), QStringList({"/info/update.txt"}));
    EXPECT_EQ(test.dialogs().texts(), QStringList({NoConnection}));
}

TEST_F(NewsCheckTest, EndingTheProgramDuringAWaitEndsTheCheck)
{
    server.set("/info/update.txt", Reply{{}, "text/plain", "200 OK", Mode::Silent});
    server.set("/info/mes.txt", News);
    f00().Timer5->setInterval(1000);
    // 50 ms falls well before the first tick of Timer5 at 1000 ms, so the program ends in the
    // middle of the wait.
    QTimer::singleShot(50, [&] { test.program().Exit_All(); });
    f00().Get_Mes(false);
    EXPECT_TRUE(test.program().hasEnded());
    // A manual check would normally report the lack of a connection here. Once the program has
    // ended, no box may open, and none has an answer queued.
    EXPECT_TRUE(test.dialogs().boxes().empty());
    EXPECT_EQ(server.requests(), QStringList({"/info/update.txt"}));
    EXPECT_FALSE(f00().Timer5->isActive());
}

TEST_F(NewsCheckTest, WorkGivenForTheWaitRunsOnceBeforeTheFirstAnswerIsRead)
{
    server.set("/info/update.txt", Notice);
    server.set("/info/mes.txt", News);
    QStringList seen;
    test.state().Read_News = true;
    answer("ON");
    // Notes how many boxes were open at the moment the work ran. A single "0" proves both that it
    // ran once and that it ran before the news was shown.
    f00().Get_Mes(true, [&] { seen << QString::number(test.dialogs().boxes().size()); });
    EXPECT_EQ(seen, QStringList({"0"}));   // once, before any box
    EXPECT_EQ(test.dialogs().texts().size(), 2);

    // An automatic check that does not run does not run it either, nor does a later check.
    seen.clear();
    // With news reading off the automatic check does not start, and the work handed to it is
    // dropped, not kept for the next check.
    test.state().Read_News = false;
    f00().Get_Mes(true, [&] { seen << "off"; });
    // For the box saying there is no new version: the first check saved both copies, so the manual
    // one finds nothing new.
    answer("O");
    f00().Get_Mes(false);
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(NewsCheckTest, TheStartWindowIsLaidOutWhileTheStartUpCheckWaits)
{
    // Keeps the start-up check waiting long enough for the timer below to measure the button while
    // start() is still running.
    server.set("/info/update.txt", Reply{{}, "text/plain", "200 OK", Mode::Silent});
    QSize menuButtonDuringTheWait;
    QTimer::singleShot(30, [&] { menuButtonDuringTheWait = f00().XpB[1]->size(); });
    ASSERT_TRUE(test.program().start());
    // Laid out while still hidden: the menu's buttons had their size before the window showed.
    EXPECT_EQ(menuButtonDuringTheWait.width(), 250);
    EXPECT_EQ(f00().XpB[1]->width(), 250);
}

// Sets no Read_News itself: the start-up alone has to leave news reading on for the guest. The
// notice is the 404 page and adds no box.
TEST_F(NewsCheckTest, TheStartUpChecksForTheGuest)
{
    server.set("/info/mes.txt", News);
    answer("O");
    ASSERT_TRUE(test.program().start());
    EXPECT_EQ(test.dialogs().texts(), QStringList({"Вышла новая книга"}));
    EXPECT_EQ(server.requests(), QStringList({"/info/update.txt", "/info/mes.txt"}));
}

TEST(ServerText, CharsetsByteOrderMarksAndLineEnds)
{
    // A charset that names UTF-8 or Windows-1251 decides, even against the bytes: D0 AF is "Я" in
    // UTF-8 but "РЇ" when cp1251 is named. With no charset, or another one such as koi8-r, valid
    // UTF-8 is taken as UTF-8 and the rest as Windows-1251. DF E1 is not valid UTF-8, since E1
    // cannot follow DF there, so it gives "Яб". Lone CR, lone LF and CR LF each become one CR LF.
    const struct {
        const char *name;
        QByteArray body;
        QByteArray contentType;
        QString text;
    } cases[] = {
        {"utf8 named", "\xD0\xAF\n", "text/plain; charset=UTF-8", "Я\r\n"},
        {"utf8 named, bom", "\xEF\xBB\xBF\xD0\xAF", "text/plain;charset=utf-8", "Я"},
        {"cp1251 named", "\xDF\r", "text/plain; charset=windows-1251", "Я\r\n"},
        {"cp1251 named over valid utf8", "\xD0\xAF", "text/plain; charset=cp1251", "РЇ"},
        {"utf8 guessed", "\xD0\xAF\r\n", "", "Я\r\n"},
        {"cp1251 guessed", "\xDF\xE1", "text/plain", "Яб"},
        {"other charset: guessed", "\xDF", "text/plain; charset=koi8-r", "Я"},
        {"mixed line ends", "a\r\nb\nc\rd", "", "a\r\nb\r\nc\r\nd"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::decodeServerText(c.body, c.contentType), c.text) << c.name;
}

TEST(NewsOffline, TheCheckEndsAsWithNoConnection)
{
    HttpResponder server;
    server.set("/info/update.txt", Notice);
    server.set("/info/mes.txt", News);
    // Declared before the program because its dialogs are still used after take(), and so that it
    // is destroyed later than the program.
    TestServices services;
    core::Services given = services.take();
    // Swapped in before the services are moved into the program. The server below holds good
    // replies, so an empty request list proves that this client sent nothing.
    given.web = platform::offlineClient();
    QTemporaryDir programDir;
    app::Program program(programDir.path(), QString(), std::move(given));
    program.endpoints().updateServer = server.address();
    program.state().Read_News = true;

    services.dialogs().answerMessage(platform::MessageAnswer::Ok);
    program.f00().Get_Mes(false);
    program.f00().Get_Mes(true);   // automatic: silent

    EXPECT_EQ(services.dialogs().texts(), QStringList({NoConnection}));
    EXPECT_TRUE(services.dialogs().allAnswersUsed());
    EXPECT_FALSE(program.f00().Timer5->isActive());
    EXPECT_FALSE(QFile::exists(programDir.filePath("mes.txt")));
    EXPECT_TRUE(server.requests().isEmpty());
}
