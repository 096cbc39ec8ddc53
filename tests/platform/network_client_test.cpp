// The program's web client against HTTP servers on the loopback: the answers
// it takes and the ones it refuses, redirects, the system's proxy, and
// transfers given up or dropped.
#include "platform/network_client.h"
#include "support/http_responder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <optional>

using Reply = HttpResponder::Reply;
using Mode = HttpResponder::Mode;

namespace {

// Runs the events until done() holds; the bound only keeps a broken client from hanging the test.
template <typename Done>
void waitUntil(Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// Runs the events for a while, so that whatever was left running can go on.
void runEvents(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

std::optional<QByteArray> fetch(platform::WebClient &client, const QString &url)
{
    const std::unique_ptr<platform::WebTransfer> transfer = client.get(QUrl(url));
    waitUntil([&] { return transfer->isFinished(); });
    EXPECT_TRUE(transfer->isFinished()) << url.toStdString();
    const std::optional<platform::WebAnswer> answer = transfer->answer();
    return answer ? std::optional<QByteArray>(answer->body) : std::nullopt;
}

} // namespace

TEST(NetworkClient, AnswersWhateverTheStatusAndNothingOverTheCap)
{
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
    platform::NetworkClient client;
    for (const auto &c : cases) {
        HttpResponder server;
        if (c.reply)
            server.set("/t.txt", *c.reply);
        const std::unique_ptr<platform::WebTransfer> transfer = client.get(QUrl(server.address() + "/t.txt"));
        waitUntil([&] { return transfer->isFinished(); });
        ASSERT_TRUE(transfer->isFinished()) << c.name;
        const std::optional<platform::WebAnswer> answer = transfer->answer();
        ASSERT_EQ(answer.has_value(), c.answer.has_value()) << c.name;
        if (answer) {
            EXPECT_EQ(answer->body, c.answer->body) << c.name;
            EXPECT_EQ(answer->contentType, c.answer->contentType) << c.name;
        }
        EXPECT_EQ(server.requests(), QStringList({"/t.txt"})) << c.name;
    }
}

TEST(NetworkClient, ARefusedOrAbortedTransferHasNoAnswer)
{
    platform::NetworkClient client;
    EXPECT_FALSE(fetch(client, HttpResponder::deadAddress() + "/t.txt"));

    for (const Mode mode : {Mode::Silent, Mode::HeadersThenSilence}) {
        HttpResponder server;
        server.set("/t.txt", Reply{"part of it", "text/plain", "200 OK", mode});
        const std::unique_ptr<platform::WebTransfer> silent = client.get(QUrl(server.address() + "/t.txt"));
        waitUntil([&] { return !server.requests().isEmpty(); });
        runEvents(20);   // what the server sent has come in
        ASSERT_FALSE(silent->isFinished());
        silent->abort();
        EXPECT_TRUE(silent->isFinished());
        EXPECT_FALSE(silent->answer());
        silent->abort();   // once finished: nothing
        EXPECT_FALSE(silent->answer());
    }
}

// The news check waits five seconds at most; the client must not end the transfer sooner on its own.
TEST(NetworkClient, ASilentServerIsWaitedForUntilTheCallerGivesUp)
{
    HttpResponder server;
    server.set("/t.txt", Reply{{}, "text/plain", "200 OK", Mode::Silent});
    platform::NetworkClient client;
    const std::unique_ptr<platform::WebTransfer> transfer = client.get(QUrl(server.address() + "/t.txt"));
    runEvents(6000);
    EXPECT_EQ(server.requests(), QStringList({"/t.txt"}));
    EXPECT_FALSE(transfer->isFinished());
}

TEST(NetworkClient, OnlyWebAddressesAreAskedAndOthersEndAtOnce)
{
    platform::NetworkClient client;
    for (const char *url : {"ftp://127.0.0.1/x", "file:///etc/hostname", "data:,x", "about:blank", "http:///x", "x"}) {
        const std::unique_ptr<platform::WebTransfer> transfer = client.get(QUrl(url));
        EXPECT_TRUE(transfer->isFinished()) << url;
        EXPECT_FALSE(transfer->answer()) << url;
    }
}

TEST(NetworkClient, AnUnknownNameHasNoAnswer)
{
    platform::NetworkClient client;
    EXPECT_FALSE(fetch(client, "http://no-such-host.invalid/info/mes.txt"));
}

TEST(NetworkClient, AsksOverIpv6)
{
    HttpResponder server(QHostAddress(QHostAddress::LocalHostIPv6));
    if (!server.isListening())
        GTEST_SKIP() << "no IPv6 loopback here";
    server.set("/t", "over six");
    platform::NetworkClient client;
    EXPECT_EQ(fetch(client, server.address() + "/t"), "over six");
}

TEST(NetworkClient, FollowsRedirectsToWebAddressesOnly)
{
    const struct {
        const char *name;
        QList<std::pair<QByteArray, QByteArray>> redirects;   // "*" in a location: the server's own address
        std::optional<QByteArray> body;                       // what the last address answers
        QStringList requests;
    } cases[] = {
        {"relative 301", {{"/a", "/b"}}, "at the end", {"/a", "/b"}},
        {"relative to the folder", {{"/x/a", "c"}}, "at the end", {"/x/a", "/x/c"}},
        {"absolute with a query", {{"/a", "*/b?x=1%202"}}, "at the end", {"/a", "/b?x=1%202"}},
        {"two in a row", {{"/a", "/b"}, {"/b", "*/c"}}, "at the end", {"/a", "/b", "/c"}},
        {"to another scheme", {{"/a", "ftp://127.0.0.1/b"}}, std::nullopt, {"/a"}},
        {"to a file", {{"/a", "file:///etc/hostname"}}, std::nullopt, {"/a"}},
        {"a loop", {{"/a", "/a"}}, std::nullopt, QStringList(platform::NetworkClient::MaxRedirects + 1, "/a")},
    };
    const QByteArray statuses[] = {"301 Moved Permanently", "302 Found", "303 See Other", "307 Temporary Redirect",
                                   "308 Permanent Redirect"};
    platform::NetworkClient client;
    int next = 0;
    for (const auto &c : cases) {
        HttpResponder server;
        for (const char *end : {"/b", "/b?x=1%202", "/x/c", "/c"})
            server.set(end, "at the end");
        for (const auto &[path, location] : c.redirects)
            server.redirect(path, QByteArray(location).replace("*", server.address().toLatin1()),
                            statuses[next++ % std::size(statuses)]);
        const std::optional<QByteArray> body = fetch(client, server.address() + c.redirects[0].first);
        EXPECT_EQ(body, c.body) << c.name;
        EXPECT_EQ(server.requests(), c.requests) << c.name;
    }
}

TEST(NetworkClient, FollowsAtMostTenRedirectsInARow)
{
    platform::NetworkClient client;
    for (const int redirects : {platform::NetworkClient::MaxRedirects, platform::NetworkClient::MaxRedirects + 1}) {
        HttpResponder server;
        for (int i = 0; i < redirects; ++i)
            server.redirect("/" + QByteArray::number(i), "/" + QByteArray::number(i + 1));
        server.set("/" + QByteArray::number(redirects), "end");
        const std::optional<QByteArray> body = fetch(client, server.address() + "/0");
        EXPECT_EQ(body.has_value(), redirects <= platform::NetworkClient::MaxRedirects) << redirects;
        EXPECT_EQ(server.requests().size(), std::min(redirects, platform::NetworkClient::MaxRedirects) + 1)
            << redirects;
    }
}

TEST(NetworkClient, FollowsARedirectFromHttpToHttps)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS here";
    // Stands in for the https server: it takes the connection and reads what comes.
    QByteArray greeting;
    QTcpServer secure;
    ASSERT_TRUE(secure.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&secure, &QTcpServer::newConnection, &secure, [&] {
        QTcpSocket *socket = secure.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [&greeting, socket] { greeting += socket->readAll(); });
    });
    HttpResponder server;
    server.redirect("/a", QStringLiteral("https://127.0.0.1:%1/b").arg(secure.serverPort()).toLatin1());
    platform::NetworkClient client;
    const std::unique_ptr<platform::WebTransfer> transfer = client.get(QUrl(server.address() + "/a"));
    waitUntil([&] { return !greeting.isEmpty() || transfer->isFinished(); });
    ASSERT_FALSE(greeting.isEmpty());
    EXPECT_EQ(greeting.at(0), '\x16');   // a TLS handshake
    transfer->abort();
    EXPECT_FALSE(transfer->answer());
}

TEST(NetworkClient, AsksThroughTheSystemsProxyButNeverForTheLoopback)
{
    HttpResponder proxy;
    proxy.set("http://lumiket.invalid/info/update.txt", "[Ver]by the proxy");
    HttpResponder server;
    server.set("/t", "direct");
    const AsSystemProxy proxied(proxy);
    platform::NetworkClient client;

    EXPECT_EQ(fetch(client, "http://lumiket.invalid/info/update.txt"), "[Ver]by the proxy");
    EXPECT_EQ(fetch(client, server.address() + "/t"), "direct");
    EXPECT_EQ(fetch(client, QStringLiteral("http://localhost:%1/t").arg(QUrl(server.address()).port())), "direct");
    EXPECT_EQ(proxy.requests(), QStringList({"http://lumiket.invalid/info/update.txt"}));
    EXPECT_EQ(server.requests(), QStringList({"/t", "/t"}));
}

TEST(NetworkClient, AnAddressTheSystemExemptsIsAskedDirectly)
{
    HttpResponder proxy;
    proxy.set("http://lumiket.invalid/info/update.txt", "[Ver]by the proxy");
    const AsSystemProxy proxied(proxy, "example.org,lumiket.invalid");
    platform::NetworkClient client;
    EXPECT_FALSE(fetch(client, "http://lumiket.invalid/info/update.txt"));   // no such name
    EXPECT_TRUE(proxy.requests().isEmpty());
}

TEST(NetworkClient, TransfersGivenUpOrDroppedCloseTheirConnection)
{
    enum class End { Aborted, Dropped, ClientDroppedFirst };
    const struct {
        const char *name;
        Mode mode;
        End end;
    } cases[] = {
        {"aborted once asked", Mode::Silent, End::Aborted},
        {"dropped once asked", Mode::Silent, End::Dropped},
        {"aborted while the body comes", Mode::HeadersThenSilence, End::Aborted},
        {"dropped while the body comes", Mode::HeadersThenSilence, End::Dropped},
        {"its client dropped first", Mode::HeadersThenSilence, End::ClientDroppedFirst},
    };
    for (const auto &c : cases) {
        HttpResponder server;
        server.set("/t", Reply{"body", "text/plain", "200 OK", c.mode});
        auto client = std::make_unique<platform::NetworkClient>();
        std::unique_ptr<platform::WebTransfer> transfer = client->get(QUrl(server.address() + "/t"));
        waitUntil([&] { return !server.requests().isEmpty(); });
        runEvents(20);
        ASSERT_FALSE(transfer->isFinished()) << c.name;
        ASSERT_EQ(server.openConnections(), 1) << c.name;
        if (c.end == End::Aborted) {
            transfer->abort();
            EXPECT_TRUE(transfer->isFinished()) << c.name;
        } else if (c.end == End::Dropped) {
            transfer.reset();
        } else {
            client.reset();
            EXPECT_FALSE(transfer->answer()) << c.name;
            transfer->abort();   // nothing left to abort
            transfer.reset();
        }
        waitUntil([&] { return server.openConnections() == 0; });
        EXPECT_EQ(server.openConnections(), 0) << c.name;
        EXPECT_EQ(server.requests(), QStringList({"/t"})) << c.name;
        if (transfer) {
            EXPECT_FALSE(transfer->answer()) << c.name;
        }
    }
}
