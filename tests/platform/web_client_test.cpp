// The program's web client against HTTP servers on the loopback: the answers
// it takes, the ones it refuses, redirects, and transfers given up or dropped.
#include "platform/http_client.h"
#include "support/http_responder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using Reply = HttpResponder::Reply;
using Mode = HttpResponder::Mode;

namespace {

// Runs the events until done() holds; the bound only keeps a broken client from hanging the test.
template <typename Done>
void waitUntil(Done done)
{
    // The time limit ends the loop without reporting anything, so a caller has to check its own
    // condition afterwards. The tests do so with isFinished() or with the answer itself.
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// Can return with the transfer still running after 20 seconds, so isFinished() needs checking
// before the answer says anything about the client.
void waitFor(platform::WebTransfer &transfer)
{
    waitUntil([&] { return transfer.isFinished(); });
}

// Runs the events for a while, so that whatever was left running can end.
void runEvents(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

// Counts the descriptors this process holds. QDir needs the System flag because a socket's link in
// /proc/self/fd points to no file on disk. The count includes everything the process has open, so
// only the difference between two calls means something. Without /proc the list is empty and each
// count is 0.
qsizetype openFiles()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

// A server that answers each path with the bytes given, written piece by piece
// with a pause between the pieces, and then closes unless told to stay open.
class RawServer {
public:
    // One scripted answer. A default one has no pieces and closes, so the client gets an end of
    // connection without a single byte.
    struct Script {
        QList<QByteArray> pieces;
        // The pause follows the last piece too, so a closing script closes one gap after its final
        // write.
        int gapMs = 1;
        // With false the connection stays up after the last piece, so the client has to find the
        // end of the body from the length or the last chunk.
        bool closes = true;
    };

    explicit RawServer(const QHostAddress &address = QHostAddress::LocalHost)
    {
        // Port 0 lets the system pick a free one, which address() then reports. The result is
        // kept, not asserted, so that a test can skip itself where an address family is missing.
        listening_ = server_.listen(address, 0);
        // The handlers capture this, so a RawServer has to stay where it was built. Accepted
        // sockets are children of server_ and go with it, including those a script leaves open.
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                socket->setParent(&server_);
                // One buffer for each connection, held by pointer because the handler runs once
                // per read and has to go on from what earlier reads left.
                auto head = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
                    // After the blank line the request has been answered, and further bytes are
                    // left unread. A connection therefore gets one script at most.
                    if (head->contains("\r\n\r\n"))
                        return;
                    *head += socket->readAll();
                    // The request may arrive in several reads, and nothing is sent or recorded
                    // before its blank line. A connection dropped earlier leaves no trace in
                    // heads.
                    if (!head->contains("\r\n\r\n"))
                        return;
                    // Recorded before the answer starts, so a test that has received an answer
                    // also finds its request here.
                    heads << *head;
                    // "GET /t?x=1 HTTP/1.1" splits into three words, and the second, "/t?x=1", is
                    // the key. value() gives an empty word for a malformed line and a default
                    // Script for an unknown path, which means a close without an answer.
                    const QList<QByteArray> words = head->left(head->indexOf("\r\n")).split(' ');
                    send(socket, scripts_.value(words.value(1)), 0);
                });
            }
        });
    }

    bool isListening() const { return listening_; }
    // The path must be spelled as it goes over the wire, with its query and percent escapes, since
    // it is compared byte for byte. Setting a path again replaces its script.
    void set(const QByteArray &path, const Script &script) { scripts_[path] = script; }
    QString address() const
    {
        const QHostAddress host = server_.serverAddress();
        const QString name = host.protocol() == QAbstractSocket::IPv6Protocol ? "[" + host.toString() + "]"
                                                                               : host.toString();
        return QStringLiteral("http://%1:%2").arg(name).arg(server_.serverPort());
    }
    // The first line of every request, in order.
    QStringList requests() const
    {
        QStringList lines;
        for (const QByteArray &head : heads)
            lines << QString::fromLatin1(head.left(head.indexOf("\r\n")));
        return lines;
    }

    QList<QByteArray> heads;   // every request as received

private:
    // Writes piece number next and leaves the rest to a timer, so the client's code can run in the
    // same thread between the pieces. With three pieces and a gap of g the writes come at about 0,
    // g and 2g, and the close at 3g.
    static void send(QTcpSocket *socket, const Script &script, qsizetype next)
    {
        if (next == script.pieces.size()) {
            if (script.closes)
                socket->disconnectFromHost();
            return;
        }
        socket->write(script.pieces[next]);
        // Without this the piece could sit in the socket's buffer and go out joined with the next
        // one.
        socket->flush();
        // The script is copied into the timer because the reference ends with this call. The
        // socket is the timer's context, so nothing is written once the socket is gone.
        QTimer::singleShot(script.gapMs, socket, [socket, script, next] { send(socket, script, next + 1); });
    }

    QTcpServer server_;
    bool listening_ = false;
    QMap<QByteArray, Script> scripts_;
};

// The bytes in pieces of the given size.
QList<QByteArray> pieces(const QByteArray &bytes, qsizetype size)
{
    // The size must be above zero or the loop never ends. The last piece may be shorter: 10 bytes
    // by 4 give 4, 4 and 2. No bytes give no pieces.
    QList<QByteArray> list;
    for (qsizetype i = 0; i < bytes.size(); i += size)
        list << bytes.mid(i, size);
    return list;
}

QByteArray byLength(const QByteArray &body)
{
    // The length is taken from the body, so a test that wants a false length writes its headers by
    // hand.
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\n\r\n" + body;
}

// Sends the whole body as one chunk, its size in hex: 11 bytes are announced as "b". The body must
// not be empty, because a first chunk of size 0 would already end the message.
QByteArray chunked(const QByteArray &body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n"
           + QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n";
}

QByteArray redirect(const char *status, const QByteArray &location)
{
    // The page has a body of its own, "moved", so a client that returned it instead of following
    // the location would fail the comparison of bodies.
    return "HTTP/1.1 " + QByteArray(status) + " Moved\r\nLocation: " + location + "\r\nContent-Length: 5\r\n\r\nmoved";
}

std::optional<platform::WebAnswer> fetch(const QString &url)
{
    // The client is declared first and so outlives the transfer. The answer is returned as a
    // value, which stays usable after both are gone.
    platform::HttpClient client;
    const std::unique_ptr<platform::WebTransfer> transfer = client.get(QUrl(url));
    waitFor(*transfer);
    EXPECT_TRUE(transfer->isFinished()) << url.toStdString();
    return transfer->answer();
}

} // namespace

TEST(HttpClient, AnswersWhateverTheStatusAndNothingWithoutAFullBody)
{
    // Exactly the limit, which must still be taken. One more byte must turn the result into no
    // answer at all, not a shortened body.
    const QByteArray full(platform::MaxFetchedBytes, 'a');
    const struct {
        const char *name;
        std::optional<Reply> reply;   // nothing: the server's 404 page
        std::optional<platform::WebAnswer> answer;
    } cases[] = {
        {"text with its charset", Reply{"[News]x", "text/plain; charset=\"windows-1251\""},
         platform::WebAnswer{"[News]x", "text/plain; charset=\"windows-1251\""}},
        {"not found page", std::nullopt,
         platform::WebAnswer{"<html><body><h1>404 Not Found</h1></body></html>", "text/html"}},
        {"server error page", Reply{"down", "text/plain", "500 Internal Server Error"},
         platform::WebAnswer{"down", "text/plain"}},
        {"empty body", Reply{"", "text/plain"}, platform::WebAnswer{"", "text/plain"}},
        {"body of the most taken", Reply{full, "text/plain"}, platform::WebAnswer{full, "text/plain"}},
        {"body one byte over", Reply{full + "a", "text/plain"}, std::nullopt},
    };
    platform::HttpClient client;
    for (const auto &c : cases) {
        HttpResponder server;
        // A case without a reply sets nothing, so the request gets the responder's own 404 page.
        if (c.reply)
            server.set("/t.txt", *c.reply);
        const std::unique_ptr<platform::WebTransfer> transfer = client.get(QUrl(server.address() + "/t.txt"));
        waitFor(*transfer);
        ASSERT_TRUE(transfer->isFinished()) << c.name;
        const std::optional<platform::WebAnswer> answer = transfer->answer();
        // Fatal on a mismatch, so the comparisons below can read c.answer whenever there is an
        // answer.
        ASSERT_EQ(answer.has_value(), c.answer.has_value()) << c.name;
        if (answer) {
            EXPECT_EQ(answer->body, c.answer->body) << c.name;
            EXPECT_EQ(answer->contentType, c.answer->contentType) << c.name;
        }
        // A single request, also for the body that is refused: the client doesn't try again.
        EXPECT_EQ(server.requests(), QStringList({"/t.txt"})) << c.name;
    }
}

TEST(HttpClient, ARefusedOrAbortedTransferHasNoAnswer)
{
    platform::HttpClient client;
    const std::unique_ptr<platform::WebTransfer> refused = client.get(QUrl(HttpResponder::deadAddress() + "/t.txt"));
    waitFor(*refused);
    EXPECT_TRUE(refused->isFinished());
    EXPECT_FALSE(refused->answer());

    for (const Mode mode : {Mode::Silent, Mode::HeadersThenSilence}) {
        HttpResponder server;
        server.set("/t.txt", Reply{"part of it", "text/plain", "200 OK", mode});
        const std::unique_ptr<platform::WebTransfer> silent = client.get(QUrl(server.address() + "/t.txt"));
        // The abort has to hit a transfer whose request was sent. Without this wait it could come
        // while the connection is still being made.
        waitUntil([&] { return !server.requests().isEmpty(); });
        runEvents(20);   // what the server sent has come in
        ASSERT_FALSE(silent->isFinished());
        silent->abort();
        // No events run between the abort and this check, so abort() must finish the transfer
        // before it returns.
        EXPECT_TRUE(silent->isFinished());
        EXPECT_FALSE(silent->answer());
        silent->abort();   // once finished: nothing
        EXPECT_FALSE(silent->answer());
    }
}

TEST(HttpClient, TheRequestNamesTheHostAndAsksForThePlainBody)
{
    RawServer server;
    // The client is given a plain space and the server expects "%20", so "v=1 2" has to arrive as
    // "v=1%202".
    server.set("/info/mes.txt?lang=ru&v=1%202", {{byLength("ok")}});
    const std::optional<platform::WebAnswer> answer = fetch(server.address() + "/info/mes.txt?lang=ru&v=1 2");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "ok");
    ASSERT_EQ(server.heads.size(), 1);
    const QUrl url(server.address());
    // The whole request is compared, so adding, reordering or rewording a header in the client
    // fails here. The host carries its port, because the server isn't on the default one.
    EXPECT_EQ(server.heads[0], "GET /info/mes.txt?lang=ru&v=1%202 HTTP/1.1\r\nHost: 127.0.0.1:"
                                   + QByteArray::number(url.port())
                                   + "\r\nConnection: close\r\nAccept-Encoding: identity\r\nUser-Agent: lumiket/1.43\r\n\r\n");

    // An address without a path must still be asked as "/", since a request line can't have an
    // empty target.
    RawServer root;
    root.set("/", {{byLength("root")}});
    const std::optional<platform::WebAnswer> rootAnswer = fetch(root.address());
    ASSERT_TRUE(rootAnswer);
    EXPECT_EQ(rootAnswer->body, "root");
    EXPECT_EQ(root.requests(), QStringList({"GET / HTTP/1.1"}));
}

TEST(HttpClient, AnswersAsTheyComeOverTheWire)
{
    const QByteArray full(platform::MaxFetchedBytes, 'b');
    // Two chunks of 3 and 4 bytes make "abcdefg". Cut into pieces of 7 bytes, the breaks fall
    // inside header names, chunk sizes and the trailer, so the parser has to keep its state
    // between reads.
    const QByteArray chunks = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Type: text/plain\r\n\r\n"
                              "3;ext=1\r\nabc\r\n4\r\ndefg\r\n0\r\nX-Trailer: yes\r\n\r\n";
    const struct {
        const char *name;
        // The scripts cover the three ways a body can end: by length, by the last chunk and by the
        // close. A close counts as an end only where neither of the others was announced;
        // otherwise the body is incomplete and there is no answer. The garbage status line comes
        // with an open connection, so a close can't be what ends that transfer.
        RawServer::Script script;
        std::optional<QByteArray> body;   // nothing: no answer
    } cases[] = {
        {"chunked with extensions and trailers", {pieces(chunks, 7)}, "abcdefg"},
        {"chunked, the server keeps the connection", {{chunks}, 1, false}, "abcdefg"},
        {"by length, the server keeps the connection", {{byLength("kept")}, 1, false}, "kept"},
        {"to the close", {{"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nuntil", " the end"}}, "until the end"},
        {"a byte a write", {pieces(byLength("tiny writes"), 1), 0}, "tiny writes"},
        {"the most by length", {pieces(byLength(full), 4096)}, full},
        {"one over by length", {pieces(byLength(full + "b"), 4096)}, std::nullopt},
        {"the most chunked", {pieces(chunked(full), 4096)}, full},
        {"one over chunked", {pieces(chunked(full + "b"), 4096)}, std::nullopt},
        {"the most to the close", {pieces("HTTP/1.1 200 OK\r\n\r\n" + full, 4096)}, full},
        {"one over to the close", {pieces("HTTP/1.1 200 OK\r\n\r\n" + full + "b", 4096)}, std::nullopt},
        {"closed before the length", {{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly this"}}, std::nullopt},
        {"closed before the last chunk", {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n"}},
         std::nullopt},
        {"closed before the headers end", {{"HTTP/1.1 200 OK\r\nContent-"}}, std::nullopt},
        {"closed without a word", {{}}, std::nullopt},
        {"garbage status line", {{"220 mail.example.org ESMTP\r\n"}, 1, false}, std::nullopt},
    };
    platform::HttpClient client;
    for (const auto &c : cases) {
        RawServer server;
        server.set("/t", c.script);
        const std::unique_ptr<platform::WebTransfer> transfer = client.get(QUrl(server.address() + "/t"));
        waitFor(*transfer);
        ASSERT_TRUE(transfer->isFinished()) << c.name;
        const std::optional<platform::WebAnswer> answer = transfer->answer();
        ASSERT_EQ(answer.has_value(), c.body.has_value()) << c.name;
        if (answer) {
            EXPECT_EQ(answer->body, *c.body) << c.name;
        }
        // Also holds for the broken answers: a connection closed early doesn't make the client ask
        // again.
        EXPECT_EQ(server.heads.size(), 1) << c.name;
    }
}

TEST(HttpClient, FollowsRedirectsOverPlainHttpOnly)
{
    const struct {
        const char *name;
        QMap<QByteArray, QByteArray> paths;   // "*" in a location: the server's own address
        std::optional<QByteArray> body;
        // All requests the server sees, the first included, so one redirect followed makes 2. A
        // refused target leaves 1.
        int requests;
    } cases[] = {
        {"relative 301", {{"/a", redirect("301", "/b")}, {"/b", byLength("at b")}}, "at b", 2},
        {"relative to the folder 302", {{"/a", redirect("302", "c/d")}, {"/c/d", byLength("at c/d")}}, "at c/d", 2},
        {"absolute 303", {{"/a", redirect("303", "*/b?x=1")}, {"/b?x=1", byLength("at b")}}, "at b", 2},
        {"307 then 308",
         {{"/a", redirect("307", "/b")}, {"/b", redirect("308", "*/c")}, {"/c", byLength("at c")}}, "at c", 3},
        {"redirect page without a location is the answer",
         {{"/a", "HTTP/1.1 302 Found\r\nContent-Length: 4\r\n\r\nhere"}}, "here", 1},
        {"other 3xx is the answer", {{"/a", "HTTP/1.1 300 Choices\r\nLocation: /b\r\nContent-Length: 4\r\n\r\nmany"}},
         "many", 1},
        {"to https", {{"/a", redirect("301", "https://127.0.0.1/b")}}, std::nullopt, 1},
        {"to ftp", {{"/a", redirect("302", "ftp://127.0.0.1/b")}}, std::nullopt, 1},
        {"a loop", {{"/a", redirect("302", "/a")}}, std::nullopt, platform::HttpClient::MaxRedirects + 1},
    };
    platform::HttpClient client;
    for (const auto &c : cases) {
        RawServer server;
        // The server's port is known only now, so "*" is filled in here. It is replaced throughout
        // the whole answer, so a body in this table must not contain one.
        for (auto path = c.paths.begin(); path != c.paths.end(); ++path)
            server.set(path.key(), {{QByteArray(path.value()).replace("*", server.address().toLatin1())}});
        const std::optional<platform::WebAnswer> answer = fetch(server.address() + "/a");
        ASSERT_EQ(answer.has_value(), c.body.has_value()) << c.name;
        if (answer) {
            EXPECT_EQ(answer->body, *c.body) << c.name;
        }
        // The loop ends at MaxRedirects + 1: the first request and one for each redirect followed.
        // The redirect in the last answer is given up.
        EXPECT_EQ(server.heads.size(), c.requests) << c.name;
    }
}

TEST(HttpClient, FollowsAtMostTheMostRedirectsInARow)
{
    // The longest chain allowed and the one just beyond it, so a limit that is off by one fails in
    // one of the two rounds.
    for (const int redirects : {platform::HttpClient::MaxRedirects, platform::HttpClient::MaxRedirects + 1}) {
        RawServer server;
        // Page /0 leads to /1, /1 to /2 and so on, with 307 on even numbers and 301 on odd ones,
        // so both kinds count towards the same limit.
        for (int i = 0; i < redirects; ++i)
            server.set("/" + QByteArray::number(i), {{redirect(i % 2 ? "301" : "307", "/" + QByteArray::number(i + 1))}});
        server.set("/" + QByteArray::number(redirects), {{byLength("end")}});
        const std::optional<platform::WebAnswer> answer = fetch(server.address() + "/0");
        EXPECT_EQ(answer.has_value(), redirects <= platform::HttpClient::MaxRedirects) << redirects;
        // The longest allowed chain takes MaxRedirects redirects and the end page. The longer one
        // makes as many requests, but the last of them brings another redirect, and the end page
        // is never asked for.
        EXPECT_EQ(server.heads.size(), std::min(redirects, platform::HttpClient::MaxRedirects) + 1) << redirects;
    }
}

TEST(HttpClient, OnlyPlainHttpAddressesAreAskedAndEndAtOnceOtherwise)
{
    platform::HttpClient client;
    // Other schemes, an http address without a host, and a relative one without a scheme.
    for (const char *url : {"https://127.0.0.1:1/x", "ftp://127.0.0.1/x", "file:///etc/hostname", "http:///x", "x"}) {
        const std::unique_ptr<platform::WebTransfer> transfer = client.get(QUrl(url));
        // No events have run since get(), so the address must be refused before get() returns.
        EXPECT_TRUE(transfer->isFinished()) << url;
        EXPECT_FALSE(transfer->answer()) << url;
    }
}

TEST(HttpClient, AnUnknownNameHasNoAnswer)
{
    // Names under .invalid are reserved and never resolve. fetch() also checks that the transfer
    // finished, so a lookup that hangs fails the test too.
    EXPECT_FALSE(fetch("http://no-such-host.invalid/info/mes.txt"));
}

TEST(HttpClient, AsksOverIpv6)
{
    RawServer server(QHostAddress::LocalHostIPv6);
    // Not listening means the machine has no ::1, which says nothing about the client.
    if (!server.isListening())
        GTEST_SKIP() << "no IPv6 loopback here";
    server.set("/t", {{byLength("over six")}});
    const std::optional<platform::WebAnswer> answer = fetch(server.address() + "/t");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "over six");
    ASSERT_EQ(server.heads.size(), 1);
    // The brackets belong in the Host header as well, where they keep the address apart from the
    // port.
    EXPECT_TRUE(server.heads[0].contains("\r\nHost: [::1]:")) << server.heads[0].toStdString();
}

TEST(HttpClient, TheWaitForDataStartsAgainWithEachRead)
{
    RawServer server;
    // Each pause is short of the time-out, all of them together longer.
    const int gap = platform::TransferTimeoutMs * 2 / 5;
    // With a time-out of T the headers come at 0 and the letters at 0.4T, 0.8T and 1.2T. A limit
    // on the whole transfer would cut off "c", while a limit on each wait lets it through.
    server.set("/slow", {{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n", "a", "b", "c"}, gap});
    // Promises three bytes, sends none and stays open, so only the client's time-out can end this
    // transfer.
    server.set("/silent", {{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n"}, 1, false});
    platform::HttpClient client;
    const std::unique_ptr<platform::WebTransfer> slow = client.get(QUrl(server.address() + "/slow"));
    const std::unique_ptr<platform::WebTransfer> silent = client.get(QUrl(server.address() + "/silent"));
    // Both run side by side on one client. The slow one needs about 1.2 time-outs, so
    // TransferTimeoutMs has to stay below some 16 seconds for this to fit in the 20 that waitUntil
    // allows.
    waitUntil([&] { return slow->isFinished() && silent->isFinished(); });
    ASSERT_TRUE(slow->isFinished());
    ASSERT_TRUE(slow->answer());
    EXPECT_EQ(slow->answer()->body, "abc");
    ASSERT_TRUE(silent->isFinished());
    EXPECT_FALSE(silent->answer());
}

TEST(HttpClient, TransfersGivenUpOrDroppedAtAnyMomentAskNoMoreAndLeaveNothingOpen)
{
    // LookingUp means that no events have run since get(). For the other two the request has
    // reached the server, which then stays silent or sends its headers and stops.
    enum class Moment { LookingUp, Asked, BodyComing };
    const struct {
        const char *name;
        Moment moment;
        bool drop;   // destroyed, else aborted and kept
    } cases[] = {
        {"aborted while looking up", Moment::LookingUp, false},
        {"dropped while looking up", Moment::LookingUp, true},
        {"dropped once asked", Moment::Asked, true},
        {"aborted while the body comes", Moment::BodyComing, false},
        {"dropped while the body comes", Moment::BodyComing, true},
    };
    platform::HttpClient client;
    for (const auto &c : cases) {
        // Taken before the inner block and compared after it, when the server and the transfer are
        // both gone. What remains above this count was left open by the case.
        const qsizetype before = openFiles();
        {
            HttpResponder server;
            server.set("/t", Reply{"body", "text/plain", "200 OK",
                                   c.moment == Moment::Asked ? Mode::Silent : Mode::HeadersThenSilence});
            std::unique_ptr<platform::WebTransfer> transfer = client.get(QUrl(server.address() + "/t"));
            if (c.moment != Moment::LookingUp) {
                waitUntil([&] { return !server.requests().isEmpty(); });
                runEvents(20);
            }
            // Makes sure that the case really interrupts a running transfer.
            ASSERT_FALSE(transfer->isFinished()) << c.name;
            if (c.drop) {
                transfer.reset();
            } else {
                transfer->abort();
                EXPECT_TRUE(transfer->isFinished()) << c.name;
                EXPECT_FALSE(transfer->answer()) << c.name;
            }
            runEvents(100);   // the lookup ends meanwhile
            // A transfer given up during the lookup must not connect when the result arrives, so
            // the server sees no request. In the other cases it has seen exactly one.
            EXPECT_EQ(server.requests().size(), c.moment == Moment::LookingUp ? 0 : 1) << c.name;
            // Only an aborted transfer still exists here. Events that came after the abort must
            // not have given it an answer.
            if (transfer) {
                EXPECT_FALSE(transfer->answer()) << c.name;
            }
        }
        EXPECT_EQ(openFiles(), before) << c.name;
    }
}

TEST(HttpClient, ATransferDroppedWhileItsNameIsLookedUpLeavesTheLookupHarmless)
{
    platform::HttpClient client;
    // The returned transfer isn't kept, so it is destroyed at the end of the statement, before any
    // event could deliver the result of its lookup.
    for (int i = 0; i < 20; ++i)
        client.get(QUrl(QStringLiteral("http://lookup-%1.invalid/x").arg(i)));
    std::unique_ptr<platform::WebTransfer> aborted = client.get(QUrl("http://aborted.invalid/x"));
    aborted->abort();
    // Gives late results time to arrive. For the dropped transfers the check is simply that the
    // process survives them.
    runEvents(200);
    EXPECT_TRUE(aborted->isFinished());
    EXPECT_FALSE(aborted->answer());
}

TEST(HttpClient, ANameIsLookedUpAndItsAddressesTriedInTurn)
{
    // Where the name has an IPv6 address too, one of the two servers is reached only after the other address failed.
    RawServer four(QHostAddress::LocalHost);
    // This server listens on the IPv4 loopback alone. If localhost gives ::1 first, the client has
    // to go on to the next address after that one fails.
    four.set("/t", {{byLength("by name")}});
    const QUrl url(four.address());
    const std::optional<platform::WebAnswer> answer = fetch(QStringLiteral("http://localhost:%1/t").arg(url.port()));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "by name");
    ASSERT_EQ(four.heads.size(), 1);
    // The header keeps the name from the URL, not the address it was resolved to.
    EXPECT_TRUE(four.heads[0].contains("\r\nHost: localhost:" + QByteArray::number(url.port()) + "\r\n"));

    RawServer six(QHostAddress::LocalHostIPv6);
    // With fewer than two addresses localhost may not lead to ::1 at all, so the second half is
    // left out and the test passes on the first.
    if (!six.isListening() || QHostInfo::fromName("localhost").addresses().size() < 2)
        return;
    six.set("/t", {{byLength("by name over six")}});
    const std::optional<platform::WebAnswer> sixAnswer =
        fetch(QStringLiteral("http://localhost:%1/t").arg(QUrl(six.address()).port()));
    EXPECT_TRUE(sixAnswer);
}
