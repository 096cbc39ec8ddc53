#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace app {

// The most of a text the update server may send; a longer body is cut off and counts as no text.
inline constexpr qint64 MaxFetchedBytes = 64 * 1024;

// A server's text decoded: by the charset the Content-Type names when it is
// UTF-8 or Windows-1251, else as UTF-8 when the bytes are valid UTF-8, else as
// Windows-1251; a byte-order mark is dropped and every line ends in CR LF.
QString decodeServerText(const QByteArray &body, const QByteArray &contentType);

// One text on its way from a web server.
class TextRequest : public QObject {
    Q_OBJECT
public:
    virtual bool isFinished() const = 0;
    // Once finished: the body of the server's answer, whatever its status, or
    // nothing when no answer came (refused, broken off, too long) or it was empty.
    virtual std::optional<QString> text() const = 0;
    // Gives up on an unfinished request; it then has no text.
    virtual void abort() = 0;

signals:
    void finished();
};

// Fetches texts with HTTP GET.
class TextFetcher {
public:
    virtual ~TextFetcher() = default;
    virtual std::unique_ptr<TextRequest> get(const QUrl &url) = 0;
};

// Fetches over the network, each transfer given up after 5 seconds without data.
class NetworkTextFetcher final : public TextFetcher {
public:
    NetworkTextFetcher();
    ~NetworkTextFetcher() override;
    std::unique_ptr<TextRequest> get(const QUrl &url) override;

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};

} // namespace app
