/*
 * Answers HTTP requests from a table of prepared replies and can pose as the system's proxy. Each
 * connection collects bytes until the request's header ends, keeps the path as a property on its
 * socket and passes the socket to answer, which records the path and writes the reply. It all
 * hangs on Qt signals, so replies go out while Qt processes events.
 */
#include "support/http_responder.h"

#include <QTcpSocket>

HttpResponder::HttpResponder(const QHostAddress &address)
{
    // Port 0 lets the system pick a free port; address() reports the one taken.
    server_.listen(address, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            ++openConnections_;
            connect(socket, &QTcpSocket::disconnected, this, [this] { --openConnections_; });
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                // A request may arrive in pieces, so nothing happens until the blank line is in;
                // bytes after the first answer are ignored.
                if (!buffer->contains("\r\n\r\n") || socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                // "GET /info/update.txt HTTP/1.1" gives "/info/update.txt" as words[1].
                const QList<QByteArray> words = buffer->left(buffer->indexOf("\r\n")).split(' ');
                socket->setProperty("path", words.size() > 1 ? words[1] : QByteArray());
                answer(socket);
            });
        }
    });
}

QString HttpResponder::address() const
{
    const QHostAddress host = server_.serverAddress();
    const QString name =
        host.protocol() == QAbstractSocket::IPv6Protocol ? "[" + host.toString() + "]" : host.toString();
    return QStringLiteral("http://%1:%2").arg(name).arg(server_.serverPort());
}

QString HttpResponder::deadAddress()
{
    // A port below 1024, which no test's server can take: a port that was
    // free a moment ago may be any other test's server by the time it is asked.
    return QStringLiteral("http://127.0.0.1:1");
}

void HttpResponder::answer(QTcpSocket *socket)
{
    const QByteArray path = socket->property("path").toByteArray();
    requests_ << QString::fromLatin1(path);
    const Reply reply = replies_.value(path, Reply{"<html><body><h1>404 Not Found</h1></body></html>", "text/html",
                                                   "404 Not Found", Mode::Answer});
    if (reply.mode == Mode::Silent)
        return;
    // In HeadersThenSilence a body of 20 bytes is announced as 120 and the connection stays open,
    // so the client keeps waiting for the other 100.
    const qsizetype length = reply.mode == Mode::HeadersThenSilence ? reply.body.size() + 100 : reply.body.size();
    QByteArray head = "HTTP/1.1 " + reply.status + "\r\nContent-Type: " + reply.contentType
                      + "\r\nContent-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n";
    if (!reply.location.isEmpty())
        head += "Location: " + reply.location + "\r\n";
    socket->write(head + "\r\n" + reply.body);
    if (reply.mode == Mode::Answer)
        socket->disconnectFromHost();
}

AsSystemProxy::AsSystemProxy(const HttpResponder &proxy, const QByteArray &noProxy)
    : saved_{{"http_proxy", {}}, {"no_proxy", {}}, {"NO_PROXY", {}}}
{
    // Both spellings of no_proxy are cleared so that an inherited exclusion cannot bypass the
    // responder. A variable that was not set keeps an empty optional, which differs from one set
    // to an empty text.
    for (Saved &saved : saved_) {
        if (qEnvironmentVariableIsSet(saved.name))
            saved.value = qgetenv(saved.name);
        qunsetenv(saved.name);
    }
    qputenv("http_proxy", proxy.address().toLatin1());
    if (!noProxy.isEmpty())
        qputenv("no_proxy", noProxy);
}

AsSystemProxy::~AsSystemProxy()
{
    for (const Saved &saved : saved_) {
        if (saved.value)
            qputenv(saved.name, *saved.value);
        else
            qunsetenv(saved.name);
    }
}
