/*
 * Fetches a text with HTTP GET without blocking and turns the body into a QString with uniform
 * line ends. get() starts the transfer and hands the caller a request object; Qt's reply signals
 * then drive it, so an event loop must run. Progress signals enforce the size limit, and the end
 * of the transfer runs done(), which decodes the body and only then announces the result. The
 * network manager owns its replies as parent, so the fetcher must outlive the requests it gave
 * out.
 */
#include "app/text_fetcher.h"

#include "platform/windows1251.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

namespace app {

namespace {

constexpr int TransferTimeoutMs = 5000;

// The charset named by a Content-Type value, lower case, without quotes.
QByteArray charsetOf(const QByteArray &contentType)
{
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray item = part.trimmed();
        const qsizetype equals = item.indexOf('=');
        // For 'text/html; Charset="UTF-8"' the first part has no equals sign and is skipped; the
        // second yields utf-8.
        if (equals < 0 || item.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = item.mid(equals + 1).trimmed().toLower();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// CR LF is folded to LF first, so that the pair does not become two line ends: "a\r\nb\rc" turns
// into "a\nb\nc", then "a\r\nb\r\nc".
QString withCrLf(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return lines;
}

std::optional<QString> utf8(const QByteArray &body)
{
    // Stateless makes a sequence cut off at the end an error instead of waiting for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

class NetworkTextRequest final : public TextRequest {
public:
    explicit NetworkTextRequest(QNetworkReply *reply) : reply_(reply)
    {
        connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            if (received > MaxFetchedBytes || total > MaxFetchedBytes) {
                // Set before abort(), which can run done() before it returns.
                tooLong_ = true;
                reply_->abort();
            }
        });
        connect(reply_, &QNetworkReply::finished, this, &NetworkTextRequest::done);
    }
    ~NetworkTextRequest() override
    {
        // Disconnected first, so that abort() cannot call done() on an object being destroyed.
        reply_->disconnect(this);
        if (!finished_)
            reply_->abort();
        delete reply_;
    }

    bool isFinished() const override { return finished_; }
    std::optional<QString> text() const override { return text_; }
    void abort() override
    {
        if (finished_)
            return;
        tooLong_ = true;   // what arrived so far is not the text
        reply_->abort();
    }

private:
    void done()
    {
        finished_ = true;
        if (!tooLong_ && answered()) {
            const QByteArray body = reply_->readAll();
            if (!body.isEmpty() && body.size() <= MaxFetchedBytes)
                text_ = decodeServerText(body, reply_->rawHeader("Content-Type"));
        }
        emit finished();
    }

    // The server answered in full: a status came, and no transfer error broke the body off.
    bool answered() const
    {
        if (!reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return false;
        // A 404 arrives as error 203 and a 500 as 401, and their bodies count; a connection lost
        // midway gives a value below 200, so its partial body is dropped despite the status.
        const int error = reply_->error();
        return error == QNetworkReply::NoError || (error >= 201 && error < 300)   // content errors: 404 ...
               || (error >= 401 && error < 500);                                 // server errors: 500 ...
    }

    QNetworkReply *reply_;
    bool finished_ = false;
    bool tooLong_ = false;
    std::optional<QString> text_;
};

} // namespace

QString decodeServerText(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray charset = charsetOf(contentType);
    QString text;
    if (charset == "windows-1251" || charset == "cp1251") {
        text = platform::fromWindows1251(body);
    } else if (charset == "utf-8" || charset == "utf8") {
        // A named UTF-8 is final: invalid bytes become replacement characters, with no fallback to
        // Windows-1251.
        text = QString::fromUtf8(body);
    } else if (const std::optional<QString> valid = utf8(body)) {
        text = *valid;
    } else {
        text = platform::fromWindows1251(body);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return withCrLf(text);
}

// Defined here because unique_ptr needs the complete QNetworkAccessManager, which the header only
// declares.
NetworkTextFetcher::NetworkTextFetcher() = default;
NetworkTextFetcher::~NetworkTextFetcher() = default;

std::unique_ptr<TextRequest> NetworkTextFetcher::get(const QUrl &url)
{
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        manager_->setTransferTimeout(TransferTimeoutMs);
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(TransferTimeoutMs);
    return std::make_unique<NetworkTextRequest>(manager_->get(request));
}

} // namespace app
