#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A small HTTP server on 127.0.0.1 for the tests: it answers each path with
// what the test set, records the paths asked for, and answers any other path
// with a 404 page.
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
    };

    HttpResponder();

    void set(const QByteArray &path, const Reply &reply) { replies_[path] = reply; }
    void set(const QByteArray &path, const QByteArray &body) { replies_[path] = Reply{body}; }
    // Every path asked for, in order.
    const QStringList &requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    // "http://127.0.0.1:port"
    QString address() const;

    // An address on 127.0.0.1 where nothing listens: a request there is refused at once.
    static QString deadAddress();

private:
    void answer(QTcpSocket *socket);

    QTcpServer server_;
    QMap<QByteArray, Reply> replies_;
    QStringList requests_;
};
