#include "platform/network_client.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace platform {

namespace {

// The proxies that the system's settings name for each address, for this
// client alone, whatever the process-wide proxy settings are. A proxy cannot
// reach this machine's loopback, so an address there is asked directly, as
// Qt's own process-wide lookup does too.
class SystemProxyFactory final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const QString host = query.peerHostName();
        if (host == QLatin1String("localhost") || QHostAddress(host).isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

// The server answered in full: a status came, and no transfer error broke the
// answer off. A page of the server's own errors (404, 500 ...) counts.
bool answeredInFull(const QNetworkReply &reply)
{
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const int error = reply.error();
    return error == QNetworkReply::NoError
           || (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
           || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

class NetworkTransfer final : public WebTransfer {
public:
    // reply null: an address that is not asked; the transfer is over at once.
    explicit NetworkTransfer(QNetworkReply *reply) : reply_(reply), finished_(!reply)
    {
        if (!reply)
            return;
        QObject::connect(reply, &QNetworkReply::downloadProgress, &context_,
                         [this](qint64 received, qint64 total) { progressed(received, total); });
        QObject::connect(reply, &QNetworkReply::finished, &context_, [this] { done(); });
    }

    ~NetworkTransfer() override
    {
        if (!reply_)
            return;   // freed with its manager
        QObject::disconnect(reply_, nullptr, &context_, nullptr);
        reply_->abort();
        delete reply_;
    }

    bool isFinished() const override { return finished_; }
    std::optional<WebAnswer> answer() const override { return answer_; }

    void abort() override
    {
        if (finished_ || !reply_)
            return;
        givenUp_ = true;   // what came so far is no answer
        reply_->abort();
        finished_ = true;
    }

private:
    void progressed(qint64 received, qint64 total)
    {
        if (received > MaxFetchedBytes || total > MaxFetchedBytes) {
            givenUp_ = true;
            reply_->abort();
        }
    }

    void done()
    {
        finished_ = true;
        if (givenUp_ || !answeredInFull(*reply_))
            return;
        QByteArray body = reply_->readAll();
        if (body.size() <= MaxFetchedBytes)
            answer_ = WebAnswer{std::move(body), reply_->rawHeader("Content-Type")};
    }

    QObject context_;   // the transfer's connections to its reply end with it
    QPointer<QNetworkReply> reply_;   // null once its manager freed it
    bool finished_;
    bool givenUp_ = false;
    std::optional<WebAnswer> answer_;
};

} // namespace

NetworkClient::NetworkClient() = default;

NetworkClient::~NetworkClient() = default;

// Made at the first transfer: a run that never asks a server never sets up
// the network stack.
QNetworkAccessManager &NetworkClient::manager()
{
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        manager_->setProxyFactory(new SystemProxyFactory);   // the manager owns it
        manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        manager_->setTransferTimeout(BackstopMs);
    }
    return *manager_;
}

std::unique_ptr<WebTransfer> NetworkClient::get(const QUrl &url)
{
    const QString scheme = url.scheme();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return std::make_unique<NetworkTransfer>(nullptr);
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("lumiket/1.43"));
    return std::make_unique<NetworkTransfer>(manager().get(request));
}

} // namespace platform
