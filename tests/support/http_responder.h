#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <optional>

// A small HTTP server on the loopback for the tests: it answers each path with
// what the test set, records the paths asked for, and answers any other path
// with a 404 page. Asked as a proxy, it sees the whole address as the path
// ("http://name/info/update.txt") and answers it the same way.
class HttpResponder final : public QObject {
public:
    enum class Mode {
        Answer,             // status line, headers and body, then the connection closes
        Silent,             // takes the request and never answers
        HeadersThenSilence, // sends the headers of a longer body and nothing more
    };
    struct Reply {
        QByteArray body;
        QByteArray contentType = "text/plain";
        QByteArray status = "200 OK";
        Mode mode = Mode::Answer;
        QByteArray location = {};   // sent as the Location header when not empty
    };

    // On 127.0.0.1 unless told; isListening() says whether the address could be taken.
    explicit HttpResponder(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));

    bool isListening() const { return server_.isListening(); }
    void set(const QByteArray &path, const Reply &reply) { replies_[path] = reply; }
    void set(const QByteArray &path, const QByteArray &body) { replies_[path] = Reply{body}; }
    // Answers path with a redirect to location.
    void redirect(const QByteArray &path, const QByteArray &location, const QByteArray &status = "302 Found")
    {
        replies_[path] = Reply{"moved", "text/plain", status, Mode::Answer, location};
    }
    // Every path asked for, in order.
    const QStringList &requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    // The connections that the other side has not closed yet.
    int openConnections() const { return openConnections_; }
    // "http://127.0.0.1:port", or "http://[::1]:port"
    QString address() const;

    // An address on 127.0.0.1 where nothing listens, whatever other tests run
    // meanwhile: a request there is refused at once.
    static QString deadAddress();

private:
    void answer(QTcpSocket *socket);

    QTcpServer server_;
    QMap<QByteArray, Reply> replies_;
    QStringList requests_;
    int openConnections_ = 0;
};

// While it lives, the system's settings name the responder as the proxy of
// http addresses (http_proxy), with no_proxy as given; the variables are set
// back as they were when it ends.
class AsSystemProxy {
public:
    explicit AsSystemProxy(const HttpResponder &proxy, const QByteArray &noProxy = {});
    ~AsSystemProxy();

    AsSystemProxy(const AsSystemProxy &) = delete;
    AsSystemProxy &operator=(const AsSystemProxy &) = delete;

private:
    struct Saved {
        const char *name;
        std::optional<QByteArray> value;
    };
    Saved saved_[3];
};
