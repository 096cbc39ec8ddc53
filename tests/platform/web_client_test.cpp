// The web client: the network module's answers from an HTTP server on 127.0.0.1,
// and the client that stands in when the module cannot be loaded.
#include "platform/web_client.h"
#include "support/http_responder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using Reply = HttpResponder::Reply;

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

void waitFor(platform::WebTransfer &transfer)
{
    waitUntil([&] { return transfer.isFinished(); });
}

// The warnings written while it lives.
class Warnings {
public:
    Warnings() { previous_ = qInstallMessageHandler(&Warnings::record); }
    ~Warnings()
    {
        qInstallMessageHandler(previous_);
        texts().clear();
    }
    static QStringList &texts()
    {
        static QStringList list;
        return list;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg)
            texts() << text;
    }
    QtMessageHandler previous_;
};

} // namespace

TEST(NetworkModule, AnswersWhateverTheStatusAndNothingWithoutAFullBody)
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
    const std::unique_ptr<platform::WebClient> client = platform::networkClient(QStringLiteral(LUMIKET_NETWORK_MODULE));
    for (const auto &c : cases) {
        HttpResponder server;
        if (c.reply)
            server.set("/t.txt", *c.reply);
        const std::unique_ptr<platform::WebTransfer> transfer = client->get(QUrl(server.address() + "/t.txt"));
        waitFor(*transfer);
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

TEST(NetworkModule, ARefusedOrAbortedTransferHasNoAnswer)
{
    const std::unique_ptr<platform::WebClient> client = platform::networkClient(QStringLiteral(LUMIKET_NETWORK_MODULE));
    const std::unique_ptr<platform::WebTransfer> refused = client->get(QUrl(HttpResponder::deadAddress() + "/t.txt"));
    waitFor(*refused);
    EXPECT_TRUE(refused->isFinished());
    EXPECT_FALSE(refused->answer());

    HttpResponder server;
    server.set("/t.txt", Reply{{}, "text/plain", "200 OK", HttpResponder::Mode::Silent});
    const std::unique_ptr<platform::WebTransfer> silent = client->get(QUrl(server.address() + "/t.txt"));
    waitUntil([&] { return !server.requests().isEmpty(); });
    ASSERT_FALSE(silent->isFinished());
    silent->abort();
    waitFor(*silent);
    EXPECT_TRUE(silent->isFinished());
    EXPECT_FALSE(silent->answer());
    silent->abort();   // once finished: nothing
}

TEST(NetworkModule, WithoutALoadableModuleEveryTransferFailsAtOnceWithOneWarning)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("lumiket-network.so");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a module\n");
    file.close();
    const struct {
        const char *name;
        QString path;
    } cases[] = {
        {"no such file", dir.filePath("missing/lumiket-network.so")},
        {"a text file", text},
        {"a library without the client", QStringLiteral(LUMIKET_LIBRARY_WITHOUT_CLIENT)},
    };
    HttpResponder server;
    for (const auto &c : cases) {
        Warnings warnings;
        const std::unique_ptr<platform::WebClient> client = platform::networkClient(c.path);
        for (int i = 0; i < 2; ++i) {
            const std::unique_ptr<platform::WebTransfer> transfer = client->get(QUrl(server.address() + "/t.txt"));
            EXPECT_TRUE(transfer->isFinished()) << c.name;
            EXPECT_FALSE(transfer->answer()) << c.name;
            transfer->abort();
        }
        ASSERT_EQ(Warnings::texts().size(), 1) << c.name;
        EXPECT_TRUE(Warnings::texts()[0].contains(c.path)) << c.name << ": " << Warnings::texts()[0].toStdString();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests().isEmpty());
}
